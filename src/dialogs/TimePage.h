// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Time page of Options (template 147): the TimeFormat value as one of
// four radio buttons, from "System Format" (0) to "1700 (24 Hour)" (3).

#include "PropertyPage.h"

inline constexpr int IDD_TIME_PAGE = 147;
inline constexpr int IDC_TIME_SYSTEM = 1025; // first of the group
inline constexpr int IDC_TIME_12_HOUR = 1030;
inline constexpr int IDC_TIME_24_HOUR = 1031;
inline constexpr int IDC_TIME_24_HOUR_NO_COLON = 1032;

class CTimePage : public CPropertyPage {
    Q_OBJECT
public:
    CTimePage();

    int m_nTimeFormat = -1; // radio group from 1025; -1 none on

protected:
    bool DoDataExchange(bool bSaveAndValidate) override;
};
