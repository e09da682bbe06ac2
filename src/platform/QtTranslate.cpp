// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTranslate.h"

#include "Translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

// The .qm files compiled into the program (translations/CMakeLists.txt).
static void RegisterTranslationsQrc() { Q_INIT_RESOURCE(orvane_translations); }

namespace {
std::unique_ptr<QTranslator> g_pOwn;
std::unique_ptr<QTranslator> g_pQt;

std::string QtTranslate(const char* pszContext, const char* pszText, const char* pszDisambiguation, int n)
{
    return QCoreApplication::translate(pszContext, pszText, pszDisambiguation, n).toStdString();
}

std::unique_ptr<QTranslator> Load(const QLocale& locale, const QString& strName, const QString& strFolder)
{
    auto pTranslator = std::make_unique<QTranslator>();
    if (!pTranslator->load(locale, strName, QStringLiteral("_"), strFolder) ||
        !QCoreApplication::installTranslator(pTranslator.get()))
        return nullptr;
    return pTranslator;
}
} // namespace

bool InstallTranslations(const QLocale& locale)
{
    RemoveTranslations();
    RegisterTranslationsQrc();
    SetTranslateFunction(QtTranslate);
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return false;
    g_pQt = Load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    g_pOwn = Load(locale, QStringLiteral("orvane"), QStringLiteral(":/translations"));
    return g_pOwn != nullptr;
}

void RemoveTranslations()
{
    if (g_pOwn)
        QCoreApplication::removeTranslator(g_pOwn.get());
    if (g_pQt)
        QCoreApplication::removeTranslator(g_pQt.get());
    g_pOwn.reset();
    g_pQt.reset();
    SetTranslateFunction(nullptr);
}
