// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncPage.h"

#include "DataExchange.h"
#include "controls/SpinButtonCtrl.h"
#include "model/SyncSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

std::string FingerprintText(const std::string& strHex)
{
    std::string out;
    for (std::size_t i = 0; i < strHex.size(); i += 2) {
        if (!out.empty())
            out += ':';
        out += strHex.substr(i, 2);
    }
    for (char& c : out)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

CSyncPage::CSyncPage() : CPropertyPage(IDD_SYNC_PAGE)
{
    if (auto* pEnabled = GetDlgItem<QCheckBox>(IDC_SYNC_ENABLED))
        connect(pEnabled, &QCheckBox::toggled, this, [this] { ShowState(); });
}

bool CSyncPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (auto* pSpin = GetDlgItem<CSpinButtonCtrl>(IDC_SYNC_MINUTES_SPIN))
        pSpin->SetRange(kMinSyncMinutes, kMaxSyncMinutes);
    // A password is kept only with a user name: without one, the field shows nothing.
    if (auto* pPassword = GetDlgItem<QLineEdit>(IDC_SYNC_PASSWORD); pPassword && !m_strUser.empty())
        //: Shown in the empty password field of the Sync page.
        pPassword->setPlaceholderText(tr("kept in the keyring"));
    if (auto* pStatus = GetDlgItem<QLabel>(IDC_SYNC_STATUS)) {
        if (!m_strRefusedCertificate.empty()) {
            //: %1 is the certificate's SHA-256 fingerprint.
            pStatus->setText(tr("The server's certificate is not trusted by this system. Trust it only if its "
                                "fingerprint is %1.")
                                 .arg(QString::fromStdString(FingerprintText(m_strRefusedCertificate))));
            pStatus->setToolTip(pStatus->text());
        } else {
            pStatus->setText(QString::fromStdString(m_strStatus));
        }
    }
    ShowState();
    return true;
}

// The fields follow the box; the certificate's box shows only for one refused.
void CSyncPage::ShowState()
{
    const auto* pEnabled = GetDlgItem<QCheckBox>(IDC_SYNC_ENABLED);
    const bool bOn = pEnabled && pEnabled->isChecked();
    for (int nId : {IDC_SYNC_URL, IDC_SYNC_USER, IDC_SYNC_PASSWORD, IDC_SYNC_MINUTES, IDC_SYNC_MINUTES_SPIN}) {
        if (QWidget* p = GetDlgItem(nId))
            p->setEnabled(bOn);
    }
    if (QWidget* pTrust = GetDlgItem(IDC_SYNC_TRUST)) {
        pTrust->setVisible(!m_strRefusedCertificate.empty());
        pTrust->setEnabled(bOn);
    }
}

bool CSyncPage::DoDataExchange(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DDX_Check(&dx, IDC_SYNC_ENABLED, m_bEnabled);
    DDX_Text(&dx, IDC_SYNC_URL, m_strUrl);
    if (bSaveAndValidate && m_bEnabled && dx.Succeeded()) {
        const QUrl url(QString::fromStdString(m_strUrl).trimmed(), QUrl::StrictMode);
        const bool bHttps = url.scheme() == QLatin1String("https");
        const bool bLocalHttp = url.scheme() == QLatin1String("http") && IsThisComputer(url.host().toStdString());
        if (!url.isValid() || url.host().isEmpty() || !(bHttps || bLocalHttp)) {
            dx.PrepareEditCtrl(IDC_SYNC_URL);
            dx.Fail(tr("Enter the calendar's address, beginning with https:// (http:// only for this computer).")
                        .toStdString());
        }
        m_strUrl = url.toString().toStdString();
    }
    DDX_Text(&dx, IDC_SYNC_USER, m_strUser);
    if (bSaveAndValidate && m_bEnabled && dx.Succeeded() && QString::fromStdString(m_strUser).trimmed().isEmpty()) {
        dx.PrepareEditCtrl(IDC_SYNC_USER);
        dx.Fail(tr("Enter the user name of the calendar.").toStdString());
    }
    DDX_Text(&dx, IDC_SYNC_PASSWORD, m_strPassword);
    DDX_Text(&dx, IDC_SYNC_MINUTES, m_nMinutes);
    DDV_MinMaxUInt(&dx, m_nMinutes, kMinSyncMinutes, kMaxSyncMinutes);
    DDX_Check(&dx, IDC_SYNC_TRUST, m_bTrust);
    return dx.Succeeded();
}
