/*
 * Maps page numbers to functions that make the text, which is made anew at each load.
 */
#include "olmarek/HTMLResource.h"

#include <map>

namespace
{
std::map<UINT, HTMLResourceText>& Pages()
{
    // Built on first use, so registrations during static initialisation find it ready.
    static std::map<UINT, HTMLResourceText> pages;
    return pages;
}
} // namespace

void RegisterHTMLResource(UINT id, HTMLResourceText text)
{
    Pages()[id] = text;
}

BOOL LoadHTMLResource(UINT id, CString& html)
{
    html.Empty();
    const auto found = Pages().find(id);
    if (found == Pages().end() || !found->second)
        return FALSE;
    html = found->second();
    return TRUE;
}
