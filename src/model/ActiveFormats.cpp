#include "ActiveFormats.h"

#include "OrvaneDoc.h"

CString FormatDateForDisplay(const CTime& time)
{
    const COrvaneDoc* pDoc = GetActiveDocument();
    return FormatDateForDisplay(time, pDoc ? pDoc->m_nDateFormat : 0);
}

CString FormatTimeForDisplay(const CTime& time, bool bForEdit, bool bWithSeconds)
{
    const COrvaneDoc* pDoc = GetActiveDocument();
    return FormatTimeForDisplay(time, pDoc ? pDoc->m_nTimeFormat : 0, bForEdit, bWithSeconds);
}
