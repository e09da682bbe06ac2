// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's translations and Qt's own for the user's language: the
// program's from its resources (":/translations/orvane_<lang>.qm", built from
// translations/*.ts), Qt's (qtbase_<lang>.qm, for its standard buttons and
// its file and print dialogs) from Qt's translations folder. The text seam
// then looks its texts up in them.

#include <QLocale>

// Installs the translations for locale in the running application (none for
// English, the source language) and hands them to the text seam. True when
// the program's own translation was found.
bool InstallTranslations(const QLocale& locale);
// Removes what InstallTranslations put in place.
void RemoveTranslations();
