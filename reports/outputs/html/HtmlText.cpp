/*
 * Replaces the five mark-up characters in a single pass over the text, so the ampersand of an
 * entity just written is not escaped again.
 */
#include "reports/outputs/html/HtmlText.h"

#include <string>

namespace html
{
CString Escape(const CString& text)
{
    std::string out;
    const char* s = text;
    for (; *s; ++s) {
        switch (*s) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += *s; break;
        }
    }
    return CString(out.c_str());
}
} // namespace html
