// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPage.h"

#include "DataExchange.h"
#include "controls/SpinButtonCtrl.h"
#include "model/AppSettings.h"
#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QString ChooseSoundFile(QWidget* pParent, const QString& strStart)
{
    //: The title of the file dialog of Browse on the Sound page.
    const QString strTitle = QCoreApplication::translate("CSoundPage", "Alarm Sound");
    //: A file type of the file dialog; %1 is the file name patterns.
    const QString strSounds =
        QCoreApplication::translate("CSoundPage", "Sounds (%1)").arg(QStringLiteral("*.oga *.ogg *.wav"));
    //: A file type of the file dialog; %1 is the file name pattern of every file.
    const QString strAll = QCoreApplication::translate("CSoundPage", "All files (%1)").arg(QStringLiteral("*"));
    return QFileDialog::getOpenFileName(pParent, strTitle, strStart, strSounds + QStringLiteral(";;") + strAll);
}
} // namespace

CSoundPage::CSoundPage(ISound& sound)
    : CPropertyPage(IDD_SOUND_PAGE), m_chooseFile(ChooseSoundFile), m_sound(sound)
{
    const auto button = [this](int nId, auto fn) {
        if (auto* pButton = GetDlgItem<QPushButton>(nId))
            connect(pButton, &QPushButton::clicked, this, fn);
    };
    button(IDC_SOUND_BROWSE, [this] { OnBrowse(); });
    button(IDC_SOUND_DEFAULT, [this] { Choose(QString::fromStdString(FindThemeAlarmSound())); });
    button(IDC_SOUND_NONE, [this] { SetPath(QString()); });
    button(IDC_SOUND_PLAY, [this] { OnPlay(); });
    button(IDC_SOUND_STOP, [this] { OnStop(); });
}

bool CSoundPage::DoDataExchange(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DDX_Text(&dx, IDC_SOUND_FILE, m_strSoundPath);
    DDX_Text(&dx, IDC_SOUND_STOP_AFTER, m_nStopAfter);
    DDV_MinMaxUInt(&dx, m_nStopAfter, 0, kMaxStopSoundAfter);
    DDX_Check(&dx, IDC_SOUND_REMIND_UNANSWERED, m_bRemindUnanswered);
    return dx.Succeeded();
}

bool CSoundPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (auto* pSpin = GetDlgItem<CSpinButtonCtrl>(IDC_SOUND_STOP_AFTER_SPIN))
        pSpin->SetRange(0, kMaxStopSoundAfter);
    SetPath(QString::fromStdString(m_strSoundPath));
    return true;
}

void CSoundPage::SetPath(const QString& strPath)
{
    if (auto* pFile = GetDlgItem<QLineEdit>(IDC_SOUND_FILE)) {
        pFile->setText(strPath);
        pFile->setCursorPosition(0);
        pFile->setToolTip(strPath);
    }
    // The file's name below its path, which a long folder may hide.
    if (auto* pNote = GetDlgItem<QLabel>(IDC_SOUND_NOTE))
        pNote->setText(strPath.isEmpty() ? tr(kSilenceNote) : QFileInfo(strPath).fileName());
    if (QWidget* pPlay = GetDlgItem(IDC_SOUND_PLAY))
        pPlay->setEnabled(!strPath.isEmpty());
}

void CSoundPage::OnBrowse()
{
    const auto* pFile = GetDlgItem<QLineEdit>(IDC_SOUND_FILE);
    const QString strCurrent = pFile ? pFile->text() : QString();
    const QString strChosen = m_chooseFile(this, strCurrent.isEmpty() ? QString() : QFileInfo(strCurrent).path());
    if (!strChosen.isEmpty())
        Choose(strChosen);
}

void CSoundPage::Choose(const QString& strPath)
{
    std::string strWhy;
    if (strPath.isEmpty() || m_sound.CanPlay(strPath.toStdString(), strWhy)) {
        SetPath(strPath);
        return;
    }
    //: %1 is the file's path, %2 the player's reason.
    const QString strText = tr("The sound file %1 cannot be played: %2. Choose a WAV file of 8- or 16-bit samples, "
                               "or an Ogg Vorbis file (.ogg, .oga).")
                                .arg(strPath, QString::fromStdString(strWhy));
    AfxMessageBox(strText.toStdString(), MbButtons::Ok, MbIcon::Exclamation);
}

void CSoundPage::OnPlay()
{
    const auto* pFile = GetDlgItem<QLineEdit>(IDC_SOUND_FILE);
    if (pFile == nullptr || pFile->text().isEmpty())
        return;
    OnStop();
    m_bPlaying = m_sound.Play(pFile->text().toStdString(), false);
    if (!m_bPlaying)
        AfxMessageBox(SoundFailedText(), MbButtons::Ok, MbIcon::None);
}

void CSoundPage::OnStop()
{
    if (m_bPlaying)
        m_sound.Stop();
    m_bPlaying = false;
}

void CSoundPage::hideEvent(QHideEvent* pEvent)
{
    // Leaving the page or closing the sheet ends what it plays.
    OnStop();
    CPropertyPage::hideEvent(pEvent);
}
