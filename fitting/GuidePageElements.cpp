/*
 * Reads and edits a page held as one string by searching its text, without building an element
 * tree. The readers and writers locate an element through FindTag, directly or by way of FindInput
 * and FindInner, and the writers splice the changed piece back between the untouched text before
 * and after it. Spans are half-open: begin is the first character and end the one just past the
 * last. An edit can shift everything behind it, so a span is good for one splice only and each
 * call searches anew.
 */
#include "fitting/GuidePageElements.h"

#include <cctype>

namespace guide_page
{
namespace
{

// The opening tag of the first element whose id or name attribute is the given one: the span from its
// '<' to its '>' and its tag name; false when there is none.
bool FindTag(const CString& page, const char* name, int& begin, int& end, CString& tag)
{
    // Holds the earliest match of the two attributes, so an element named by id and another by
    // name resolve to whichever comes first in the page.
    int at = -1;
    for (const char* attribute : {"id", "name"}) {
        const CString wanted = CString(attribute) + "=\"" + name + "\"";
        for (int from = page.Find(wanted); from >= 0; from = page.Find(wanted, from + 1)) {
            // The character before the match must be white space, which rejects longer attribute
            // names: data-id="x" contains id="x" but has a hyphen in front of it.
            if (from > 0 && std::isspace(static_cast<unsigned char>(page[from - 1]))) {
                if (at < 0 || from < at)
                    at = from;
                break;
            }
        }
    }
    if (at < 0)
        return false;
    // The match lies inside the tag, so the nearest '<' before it opens the tag and the first '>'
    // after it closes it. As end is the index of that '>', the tag text cut out by callers does
    // not include it.
    begin = page.Left(at).ReverseFind('<');
    end = page.Find('>', at);
    if (begin < 0 || end < 0)
        return false;
    int nameEnd = begin + 1;
    while (nameEnd < end && std::isalnum(static_cast<unsigned char>(page[nameEnd])))
        ++nameEnd;
    tag = page.Mid(begin + 1, nameEnd - begin - 1);
    return true;
}

// The same for an input element only.
bool FindInput(const CString& page, const char* name, int& begin, int& end)
{
    CString tag;
    return FindTag(page, name, begin, end, tag) && tag.CompareNoCase("input") == 0;
}

// The span of the element's inner HTML, past nested elements of the same kind; false when its end tag
// is missing.
bool FindInner(const CString& page, const char* name, int& begin, int& end)
{
    int open = 0, close = 0;
    CString tag;
    if (!FindTag(page, name, open, close, tag))
        return false;
    const CString opening = "<" + tag;
    const CString closing = "</" + tag;
    // Depth counts the elements still open. In <div id="a"><div>x</div>y</div> the first end tag
    // has one nested opening before it, so depth goes 1, 2, 1; the second brings it to 0 and the
    // inner HTML is <div>x</div>y.
    int depth = 1;
    for (int scan = close + 1;;) {
        const int nextClose = page.Find(closing, scan);
        if (nextClose < 0)
            return false;
        for (int nextOpen = page.Find(opening, scan); nextOpen >= 0 && nextOpen < nextClose;
             nextOpen = page.Find(opening, nextOpen + 1)) {
            const int after = nextOpen + opening.GetLength();
            // A tag name that merely starts with the same letters is not counted: for a b element,
            // <body> has an 'o' here.
            if (after < page.GetLength() && (page[after] == '>' || page[after] == ' '))
                ++depth;
        }
        if (--depth == 0) {
            begin = close + 1;
            end = nextClose;
            return true;
        }
        // Openings before this end tag are already counted, so the next round starts behind it and
        // counts none twice.
        scan = nextClose + 1;
    }
}

// The span of the attribute's value (between its quotes) inside the tag; false when absent.
bool FindAttribute(const CString& tag, const char* name, int& begin, int& end)
{
    // The leading space keeps a longer attribute name with the same ending from matching. The span
    // found counts from the start of the tag, not of the page.
    const CString opening = CString(" ") + name + "=\"";
    const int at = tag.Find(opening);
    if (at < 0)
        return false;
    begin = at + opening.GetLength();
    end = tag.Find('"', begin);
    return end >= 0;
}

// The tag with an attribute added at its end, before the slash of an empty element.
CString WithAttribute(CString tag, const CString& attribute)
{
    tag.TrimRight();
    // The tag comes without its '>', so an empty element ends in a slash here: <input name="a" /
    // becomes <input name="a" checked="checked" /.
    const bool empty = tag.Right(1) == "/";
    if (empty)
        tag = tag.Left(tag.GetLength() - 1).TrimRight();
    return tag + " " + attribute + (empty ? " /" : "");
}

CString EscapeAttribute(const char* text)
{
    CString escaped = text ? text : "";
    // The ampersand goes first; later it would also escape the ampersands of the entities just
    // written, turning a quote into &amp;quot;.
    escaped.Replace("&", "&amp;");
    escaped.Replace("\"", "&quot;");
    escaped.Replace("<", "&lt;");
    escaped.Replace(">", "&gt;");
    return escaped;
}

CString UnescapeAttribute(CString text)
{
    text.Replace("&quot;", "\"");
    text.Replace("&lt;", "<");
    text.Replace("&gt;", ">");
    // The ampersand goes last, the reverse of escaping. The stored &amp;lt; must give back the
    // text &lt;, but decoding the ampersand first would make it a '<'.
    text.Replace("&amp;", "&");
    return text;
}

} // namespace

bool GetChecked(const CString& page, const char* name)
{
    int begin = 0, end = 0;
    if (!FindInput(page, name, begin, end))
        return false;
    int from = 0, to = 0;
    // The presence of the quoted attribute decides; its value is not looked at.
    return FindAttribute(page.Mid(begin, end - begin), "checked", from, to);
}

bool SetChecked(CString& page, const char* name, bool checked)
{
    int begin = 0, end = 0;
    if (!FindInput(page, name, begin, end))
        return false;
    CString tag = page.Mid(begin, end - begin);
    // Removing the attribute first keeps a second SetChecked with true from adding it twice.
    tag.Replace(" checked=\"checked\"", "");
    if (checked)
        tag = WithAttribute(tag, "checked=\"checked\"");
    page = page.Left(begin) + tag + page.Mid(end);
    return true;
}

CString GetValue(const CString& page, const char* name)
{
    int begin = 0, end = 0;
    if (!FindInput(page, name, begin, end))
        return CString();
    const CString tag = page.Mid(begin, end - begin);
    int from = 0, to = 0;
    return FindAttribute(tag, "value", from, to) ? UnescapeAttribute(tag.Mid(from, to - from)) : CString();
}

bool SetValue(CString& page, const char* name, const char* value)
{
    int begin = 0, end = 0;
    if (!FindInput(page, name, begin, end))
        return false;
    CString tag = page.Mid(begin, end - begin);
    int from = 0, to = 0;
    // The span excludes both quotes, so they survive the replacement. A null value is written as
    // an empty one.
    if (FindAttribute(tag, "value", from, to))
        tag = tag.Left(from) + EscapeAttribute(value) + tag.Mid(to);
    else
        tag = WithAttribute(tag, "value=\"" + EscapeAttribute(value) + "\"");
    page = page.Left(begin) + tag + page.Mid(end);
    return true;
}

CString GetInnerHtml(const CString& page, const char* name)
{
    int begin = 0, end = 0;
    return FindInner(page, name, begin, end) ? page.Mid(begin, end - begin) : CString();
}

bool SetInnerHtml(CString& page, const char* name, const char* html)
{
    int begin = 0, end = 0;
    if (!FindInner(page, name, begin, end))
        return false;
    page = page.Left(begin) + (html ? html : "") + page.Mid(end);
    return true;
}

} // namespace guide_page
