#include "ActiveFormats.h"

#include "OrvaneDoc.h"

CString FormatDateForDisplay(const CTime& time)
{
    const COrvaneDoc* pDoc = GetActiveDocument();
    return FormatDateForDisplay(time, pDoc ? pDoc->GetDisplayFormats() : DisplayFormats{});
}

CString FormatTimeForDisplay(const CTime& time, bool bForEdit, bool bWithSeconds)
{
    const COrvaneDoc* pDoc = GetActiveDocument();
    return FormatTimeForDisplay(time, pDoc ? pDoc->GetDisplayFormats() : DisplayFormats{}, bForEdit, bWithSeconds);
}
