// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regional date pictures of the dialogs: the date separator and the
// short and long pictures (d, dd, ddd, dddd, M, MM, MMM, MMMM, yy, yyyy,
// 'quoted literal'), each turned into a text template plus the order of its
// day, month and year. The values come from the "Intl" section of the
// settings store (sDate, sShortDate, sLongDate) when present, else from the
// regional-settings seam; unusable pictures fall back to "M/d/yy" and
// "MMMM dd, yyyy".

#include "Date.h"

#include <string>
#include <vector>

// The text kinds in which a date is written.
enum DateTextKind { dtkLong = 0, dtkShort = 1, dtkShortYY = 3, dtkShortYYYY = 4 };

// The date text kind of the dialogs' date edits for a DateFormat value.
int DateTextKindForSetting(int nDateFormat);

inline constexpr const char* kFallbackShortPicture = "M/d/yy";
inline constexpr const char* kFallbackLongPicture = "MMMM dd, yyyy";
inline constexpr const char* kFallbackSeparator = "/";

class CIntlDateFormat {
public:
    enum DateField { dfDay = 0, dfMonth = 1, dfYear = 2 };

    // Starts from the fallback pictures; Load() reads the real ones.
    CIntlDateFormat();

    // Reads the separator and both pictures from the settings store's
    // "Intl" section, each missing value from the regional settings, and
    // parses them. Called once at start-up, after the settings store is
    // attached.
    void Load();
    // Parses the given separator and pictures (an empty separator is "/").
    void Build(const std::string& strSeparator, const std::string& strShortPicture,
               const std::string& strLongPicture);

    // Builds the short (bShort) or long template; an unusable picture is
    // replaced in strPicture by its fallback, which is parsed instead.
    void ParsePicture(bool bShort, std::string& strPicture);
    // Checks one element of a picture, appends its field to the template
    // and marks which field it is.
    bool ParseElement(const std::string& strToken, bool* pbMonth, bool* pbDay, bool* pbYear, bool bShort);
    // Cuts the next token (an element run or a literal) off the front of
    // strPicture into strOut.
    static void NextPictureToken(std::string& strOut, std::string& strPicture, bool bLiteral);

    // Writes date in nTextKind into pszBuf (at most nBufSize - 1 bytes and a
    // terminator) and returns its length. A long text needs a buffer of at
    // least 28; a smaller one, or an unknown kind, leaves zero bytes and 0.
    int FormatDateText(CDate date, char* pszBuf, int nBufSize, int nTextKind) const;
    // The same text without a buffer limit ("" for an unknown kind).
    std::string FormatDateText(CDate date, int nTextKind) const;
    // The month as the long text writes it, by m_nMonthStyle: a number, or
    // the short or long name of the regional settings.
    std::string FormatMonthText(CDate date) const;
    std::string FormatLongText(CDate date) const;
    std::string FormatShortText(CDate date, bool bYear4) const;

    std::string m_szSeparator = kFallbackSeparator; // one character
    // Templates: "%d" a plain number, "%0.2d" at least two digits, "%s" the
    // month text, "%%" a literal percent sign; any other text is literal.
    std::string m_szShortFormat;
    std::string m_szLongFormat;
    int m_nMonthStyle = 4; // 1 "%d", 2 "%0.2d", 3 "Mar", 4 "March"
    bool m_bShortYear4 = true;
    int m_nShortOrder = 2; // 0 day first, 1 year first, 2 month first
    int m_nLongOrder = 2;
    // The field of each directive of the long template, in picture order.
    std::vector<int> m_arrLongFields;

private:
    bool TryShortPicture(const std::string& strPicture);
    bool TryLongPicture(const std::string& strPicture);
    void AppendLiteral(std::string& strTemplate, const std::string& strText);

    int m_nFirstField = -1; // of the picture being parsed
};

// The program's one instance, read by the parser and the date edits.
extern CIntlDateFormat g_IntlDateFormat;
