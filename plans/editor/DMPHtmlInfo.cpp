#include "plans/editor/DMPHtmlInfo.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

#include <cctype>
#include <cstring>

namespace
{
constexpr int kTextId = 1001;

// The dialog keeps the template it runs from.
const platform::DialogTemplate& PageTemplate()
{
    static const platform::DialogTemplate page = platform::DialogTemplate(0, "Information", CRect(0, 0, 320, 220))
                                                     .Edit(kTextId, ES_MULTILINE | ES_READONLY, CRect(7, 7, 313, 190))
                                                     .DefButton(IDOK, "OK", 0, CRect(100, 198, 155, 212))
                                                     .Button(IDCANCEL, "Cancel", 0, CRect(165, 198, 220, 212));
    return page;
}

std::string LowerTagName(const std::string& tag)
{
    std::string name;
    for (char c : tag) {
        if (c == '/' && name.empty())
            continue;
        if (!std::isalnum(static_cast<unsigned char>(c)))
            break;
        name += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

bool EndsLine(const std::string& name)
{
    for (const char* block : {"br", "p", "div", "tr", "li", "h1", "h2", "h3", "h4", "h5", "h6", "table", "title"}) {
        if (name == block)
            return true;
    }
    return false;
}
} // namespace

DMPHtmlInfo::DMPHtmlInfo(const CString& text, CWnd* parent) : CDialog(0u, parent), m_text(text) {}

INT_PTR DMPHtmlInfo::DoModal()
{
    InitModalIndirect(PageTemplate(), m_pParentWnd);
    return CDialog::DoModal();
}

BOOL DMPHtmlInfo::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetDlgItemText(kTextId, m_text);
    return TRUE;
}

CString DMPHtmlInfo::PageText(const std::string& html)
{
    static const std::pair<const char*, char> entities[] = {{"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},
                                                            {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};
    std::string text;
    bool skipping = false; // inside <script> or <style>
    for (size_t i = 0; i < html.size();) {
        if (html[i] == '<') {
            const size_t close = html.find('>', i);
            const std::string tag = html.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            const std::string name = LowerTagName(tag);
            if (name == "script" || name == "style")
                skipping = tag.empty() || tag[0] != '/';
            if (EndsLine(name) && !text.empty() && text.back() != '\n')
                text += '\n';
            if (close == std::string::npos)
                break;
            i = close + 1;
            continue;
        }
        if (skipping) {
            ++i;
            continue;
        }
        bool decoded = false;
        for (const auto& [entity, character] : entities) {
            if (html.compare(i, std::strlen(entity), entity) == 0) {
                text += character;
                i += std::strlen(entity);
                decoded = true;
                break;
            }
        }
        if (decoded)
            continue;
        const char c = html[i++];
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!text.empty() && text.back() != ' ' && text.back() != '\n')
                text += ' ';
        } else {
            text += c;
        }
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n'))
        text.pop_back();
    return CString(text.c_str());
}
