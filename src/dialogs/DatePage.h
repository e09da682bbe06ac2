// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Date page of Options (template 146): the DateFormat value as one of
// six radio buttons, from "System Long Format" (0) to "2/28/71" (5).

#include "PropertyPage.h"

inline constexpr int IDD_DATE_PAGE = 146;
inline constexpr int IDC_DATE_SYSTEM_LONG = 1024; // first of the group
inline constexpr int IDC_DATE_SYSTEM_SHORT = 1015;
inline constexpr int IDC_DATE_WEEKDAY_MONTH = 1027;
inline constexpr int IDC_DATE_ABBREVIATED = 1028;
inline constexpr int IDC_DATE_MDYYYY = 1029;
inline constexpr int IDC_DATE_MDYY = 1018;

class CDatePage : public CPropertyPage {
    Q_OBJECT
public:
    CDatePage();

    int m_nDateFormat = -1; // radio group from 1024; -1 none on

protected:
    bool DoDataExchange(bool bSaveAndValidate) override;
};
