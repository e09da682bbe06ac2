#pragma once
// The texts of every units combo box; the selected index is a TimeUnit
// (0 minutes, 1 hours, 2 days).

#include <QComboBox>
#include <QString>

inline constexpr const char* UNIT_NAMES[] = {"minute(s)", "hour(s)", "day(s)"};
inline constexpr int kUnitNameCount = int(sizeof(UNIT_NAMES) / sizeof(UNIT_NAMES[0]));

// Adds the unit texts, in order, to a units combo box.
inline void AddUnitNames(QComboBox* pCombo)
{
    for (const char* pszName : UNIT_NAMES)
        pCombo->addItem(QString::fromLatin1(pszName));
}
