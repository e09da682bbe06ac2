// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes a locale QLocale's default for the life of the object, as if it
// were the user's, and puts the one before it back.

#include <QLocale>

class ScopedDefaultLocale {
public:
    explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(m_saved); }
    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

private:
    QLocale m_saved;
};
