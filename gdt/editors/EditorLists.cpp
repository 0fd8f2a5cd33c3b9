/*
 * Splits comma-separated lists and words selection counts for the editors.
 */
#include "gdt/editors/EditorLists.h"

#include "olmarek/BKWLanguageSupport.h"

// Parts are not trimmed and empty ones are kept: "12,34" gives "12" and "34", while "12," gives
// "12" and an empty part.
std::vector<CString> SplitList(const CString& list)
{
    std::vector<CString> parts;
    if (list.IsEmpty())
        return parts;
    int start = 0;
    for (;;) {
        const int comma = list.Find(',', start);
        if (comma < 0) {
            parts.push_back(list.Mid(start));
            return parts;
        }
        parts.push_back(list.Mid(start, comma - start));
        start = comma + 1;
    }
}

// Zero and negative counts both give an empty text.
CString CountText(int count, const char* one, const char* many)
{
    CString text;
    if (count == 1)
        text.Format("1 %s", BKWLang.Get(one).GetString());
    else if (count > 1)
        text.Format("%d %s", count, BKWLang.Get(many).GetString());
    return text;
}
