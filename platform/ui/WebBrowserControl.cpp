#include "platform/ui/WebBrowserControl.h"

#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintDialog.h"
#include "platform/print/PrintFile.h"
#include "platform/print/PrintOutput.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/PageElements.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>

IMPLEMENT_DYNAMIC(WebBrowserControl, CWnd)

namespace
{

constexpr UINT_PTR kLoadTimer = 1;

// The file a URL names: "file://" and "file:" are taken off.
std::string FileOfUrl(const CString& url)
{
    std::string path = url.GetString();
    for (const char* prefix : {"file://", "file:"})
        if (path.rfind(prefix, 0) == 0)
            return path.substr(std::char_traits<char>::length(prefix));
    return path;
}

// The page's file, or false when it cannot be read or is too large.
bool ReadPage(const std::string& path, std::string& html)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    const std::streamoff size = file.tellg();
    if (size < 0 || std::size_t(size) > WebBrowserControl::kMaxPageBytes)
        return false;
    html.resize(std::size_t(size));
    file.seekg(0);
    return bool(file.read(html.data(), size));
}

CString ErrorPage(const CString& url)
{
    CString html;
    html.Format("<html><body><p>The page cannot be displayed:</p><p>%s</p></body></html>", url.GetString());
    return html;
}

// The tags after which the text goes on on a new line.
bool BreaksLine(const std::string& tag)
{
    for (const char* name : {"br", "p", "/p", "div", "/div", "li", "tr", "h1", "h2", "h3", "h4", "/h1", "/h2", "/h3",
                             "/h4", "title", "/title"})
        if (tag == name)
            return true;
    return false;
}

// A character reference ("&amp;", "&#65;") at the position; the position moves past it.
std::string Entity(const std::string& html, std::size_t& at)
{
    const std::size_t end = html.find(';', at);
    if (end == std::string::npos || end - at > 10)
        return std::string(1, html[at++]);
    const std::string name = html.substr(at + 1, end - at - 1);
    at = end + 1;
    if (name == "amp") return "&";
    if (name == "lt") return "<";
    if (name == "gt") return ">";
    if (name == "quot") return "\"";
    if (name == "nbsp") return " ";
    if (name.size() > 1 && name[0] == '#') {
        const long code = std::strtol(name.c_str() + 1, nullptr, 10);
        if (code > 31 && code < 127)
            return std::string(1, char(code));
    }
    return "&" + name + ";";
}

// "Printing failed" with the printer's reason on the next line.

} // namespace

bool WebBrowserControl::Invoke(long dispid, const std::vector<Argument>& arguments)
{
    switch (dispid) {
    case kNavigate: {
        const CString* url = arguments.empty() ? nullptr : std::get_if<CString>(&arguments[0]);
        if (!url)
            return false;
        StartNavigation(*url);
        return true;
    }
    case kGoBack:
        if (!CanGoBack())
            return false;
        Go(m_current - 1);
        return true;
    case kGoForward:
        if (!CanGoForward())
            return false;
        Go(m_current + 1);
        return true;
    case kStop:
        KillTimer(kLoadTimer);
        m_loading = false;
        return true;
    case kExecWB: {
        const long* command = arguments.empty() ? nullptr : std::get_if<long>(&arguments[0]);
        if (!command || *command != kPrintCommand)
            return false;
        Print();
        return true;
    }
    default:
        return false;
    }
}

void WebBrowserControl::StartNavigation(const CString& url)
{
    // A new page ends the pages that were ahead of the one shown.
    if (!m_history.empty())
        m_history.resize(m_current + 1);
    m_history.push_back(url);
    Go(m_history.size() - 1);
}

void WebBrowserControl::Go(std::size_t position)
{
    m_current = position;
    m_loading = true;
    SetTimer(kLoadTimer, 0);
}

void WebBrowserControl::OnTimer(UINT_PTR id)
{
    if (id != kLoadTimer) {
        CWnd::OnTimer(id);
        return;
    }
    KillTimer(kLoadTimer);
    Load();
}

void WebBrowserControl::Load()
{
    m_loading = false;
    m_location = m_history[m_current];
    std::string html;
    // An empty address shows a blank page.
    if (m_location.IsEmpty())
        m_html.Empty();
    else
        m_html = ReadPage(FileOfUrl(m_location), html) ? CString(html.c_str()) : ErrorPage(m_location);
    Invalidate();
    if (m_sink)
        m_sink(kDocumentComplete);
}

void WebBrowserControl::SetDocumentHtml(const CString& html)
{
    m_html = html;
    Invalidate();
}

bool WebBrowserControl::TypeIntoInput(std::size_t index, const CString& value)
{
    CString html = m_html;
    if (!platform::page_elements::SetInputValue(html, index, value))
        return false;
    SetDocumentHtml(html);
    return true;
}

bool WebBrowserControl::ClickInput(std::size_t index, bool checked)
{
    CString html = m_html;
    if (!platform::page_elements::SetInputChecked(html, index, checked))
        return false;
    SetDocumentHtml(html);
    return true;
}

CString WebBrowserControl::GetDocumentText() const
{
    const std::string html = m_html.GetString();
    std::string text;
    bool blank = false;
    for (std::size_t at = 0; at < html.size();) {
        const char c = html[at];
        if (c == '<') {
            const std::size_t end = html.find('>', at);
            if (end == std::string::npos)
                break;
            std::string tag;
            for (std::size_t i = at + 1; i < end && !std::isspace(static_cast<unsigned char>(html[i])); ++i)
                tag += char(std::tolower(static_cast<unsigned char>(html[i])));
            at = end + 1;
            // Scripts and styles show nothing.
            if (tag == "script" || tag == "style") {
                const std::size_t close = html.find("</" + tag, at);
                at = close == std::string::npos ? html.size() : close;
            } else if (BreaksLine(tag) && !text.empty() && text.back() != '\n') {
                text += '\n';
                blank = false;
            }
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            blank = !text.empty() && text.back() != '\n';
            ++at;
        } else {
            if (blank)
                text += ' ';
            blank = false;
            text += c == '&' ? Entity(html, at) : std::string(1, html[at++]);
        }
    }
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return CString(text.c_str());
}

void WebBrowserControl::Print()
{
    CPrintDialog dialog;
    dialog.m_pParentWnd = this;
    dialog.m_flags = CPrintDialog::kNoSelection | CPrintDialog::kNoPageNums;
    if (dialog.DoModal() != IDOK)
        return;
    dialog.SelectAsApplicationPrinter();
    platform::PrintOutput output;
    if (!dialog.GetPrinterDC()) {
        platform::ReportPrintFailure(CString());
        return;
    }
    if (!output.Choose(this, dialog.GetPrinter(), dialog.PrintToFile()))
        return;
    CPdfDocument document;
    document.SetPageSize(dialog.GetPrinterDC()->GetDeviceCaps(CPrintDC::PHYSICALWIDTH),
                         dialog.GetPrinterDC()->GetDeviceCaps(CPrintDC::PHYSICALHEIGHT));
    CString error;
    if (!document.BeginDoc(output.GetPath(), &error, m_location)) {
        platform::ReportPrintFailure(error);
        return;
    }
    // An inch of margin; each paragraph starts on a new page when it does not fit below the last.
    const int margin = CPdfDocument::kDotsPerInch;
    const int width = document.GetPageWidth() - 2 * margin;
    const int bottom = document.GetPageHeight() - margin;
    const CPrintFont font;
    std::unique_ptr<CPrintDC> page;
    int top = bottom;
    const CString text = GetDocumentText();
    int start = 0;
    while (start <= text.GetLength()) {
        int end = text.Find('\n', start);
        if (end < 0)
            end = text.GetLength();
        const CString paragraph = text.Mid(start, end - start);
        start = end + 1;
        if (!page) {
            page = document.StartPage();
            top = margin;
        }
        if (!page)
            break; // the output failed: the document says why
        const int height = std::max(page->MeasureTextHeight(paragraph.IsEmpty() ? CString(" ") : paragraph, width,
                                                            CPrintDC::DT_WORDBREAK, font),
                                    1);
        if (top + height > bottom && top > margin) {
            document.EndPage(*page);
            page = document.StartPage();
            top = margin;
            if (!page)
                break;
        }
        page->DrawText(paragraph, CRect(margin, top, margin + width, std::min(top + height, bottom)),
                       CPrintDC::DT_WORDBREAK, font);
        top += height;
    }
    if (page)
        document.EndPage(*page);
    if (!document.EndDoc(&error) || !output.Deliver(m_location, dialog.GetPrinterMode(), &error))
        platform::ReportPrintFailure(error);
}
