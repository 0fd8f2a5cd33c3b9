#include "reports/outputs/database/ChooserFilter.h"

#include "platform/ui/CEdit.h"

bool ChooserShows(const CString& name, const CString& upperFilter)
{
    if (upperFilter.IsEmpty())
        return true;
    CString upper = name;
    upper.MakeUpper();
    return upper.Find(upperFilter) >= 0;
}

CString ChooserFilterText(CEdit& filter)
{
    CString text;
    filter.GetWindowText(text);
    text.MakeUpper();
    return text;
}
