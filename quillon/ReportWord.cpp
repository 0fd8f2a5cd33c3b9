#include "quillon/ReportWord.h"

#include <algorithm>
#include <cstdio>

namespace
{
const char* const kBodyTextStyle = "Normal";
constexpr long long kTextWidthEmu = 914400 * 13 / 2; // 6.5 inches between the margins

WordParagraph BodyParagraph()
{
    WordParagraph paragraph;
    paragraph.styleId = kBodyTextStyle;
    return paragraph;
}
} // namespace

ReportWord::~ReportWord()
{
    if (m_bOpen && !Close())
        std::fprintf(stderr, "Word report %s: %s\n", m_strDocPath.GetString(), m_strLastError.GetString());
}

bool ReportWord::Initialize(const CString& documentPath)
{
    return Initialize(documentPath, CString());
}

bool ReportWord::Initialize(const CString& documentPath, const CString& templatePath)
{
    m_bOpen = false;
    m_package = WordPackage();
    m_styleId = kBodyTextStyle;
    m_paragraphs.assign(1, BodyParagraph());
    m_strDocPath = documentPath;
    m_strTemplatePath = templatePath;
    m_strLastError.Empty();
    std::string error;
    if (!templatePath.IsEmpty() && !m_package.ReadTemplate(templatePath.str(), error)) {
        m_strLastError = error;
        return false;
    }
    if (!Save())
        return false;
    m_bOpen = true;
    return true;
}

bool ReportWord::AddTitle(const CString& text)
{
    if (!m_bOpen)
        return false;
    m_paragraphs.back().styleId = "Title";
    return AddText(text);
}

WordParagraph ReportWord::NextParagraph() const
{
    WordParagraph paragraph;
    paragraph.styleId = m_styleId;
    return paragraph;
}

bool ReportWord::SetTextStyle(const CString& styleName)
{
    if (!m_bOpen)
        return false;
    std::string id = styleName.str();
    id.erase(std::remove(id.begin(), id.end(), ' '), id.end());
    const bool known = id == "Normal" || id == "Title" || (id.size() == 8 && id.compare(0, 7, "Heading") == 0 &&
                                                           id[7] >= '1' && id[7] <= '4');
    if (!known)
        return false;
    m_styleId = id;
    m_paragraphs.back().styleId = id;
    return true;
}

bool ReportWord::AddTable(const std::vector<std::vector<CString>>& rows)
{
    if (!m_bOpen || rows.empty())
        return false;
    WordParagraph table;
    for (const std::vector<CString>& row : rows) {
        table.table.emplace_back();
        for (const CString& cell : row)
            table.table.back().push_back(cell.str());
    }
    // The table goes after the paragraph being typed, which stays in the text when it holds any.
    WordParagraph current = m_paragraphs.back();
    m_paragraphs.pop_back();
    if (!current.text.empty() || !current.png.empty())
        m_paragraphs.push_back(current);
    m_paragraphs.push_back(table);
    m_paragraphs.push_back(NextParagraph());
    return true;
}

bool ReportWord::AddText(const CString& text)
{
    if (!m_bOpen)
        return false;
    const std::string& typed = text.str();
    std::size_t start = 0;
    for (std::size_t end; (end = typed.find('\n', start)) != std::string::npos; start = end + 1) {
        m_paragraphs.back().text += typed.substr(start, end - start);
        m_paragraphs.push_back(NextParagraph());
    }
    m_paragraphs.back().text += typed.substr(start);
    return true;
}

bool ReportWord::AddImage(const std::string& png, int width, int height, const CString& caption, int size)
{
    if (!m_bOpen || png.empty() || width <= 0 || height <= 0 || size <= 0)
        return false;
    if (!m_paragraphs.back().text.empty())
        m_paragraphs.push_back(BodyParagraph());
    WordParagraph& picture = m_paragraphs.back();
    picture.png = png;
    picture.widthEmu = kTextWidthEmu * size / 100;
    picture.heightEmu = picture.widthEmu * height / width;
    m_paragraphs.push_back(BodyParagraph());
    if (!caption.IsEmpty())
        AddText(caption + "\n");
    return true;
}

bool ReportWord::Close()
{
    if (!m_bOpen)
        return false;
    m_bOpen = false;
    return Save();
}

bool ReportWord::Save()
{
    std::vector<WordParagraph> written(m_paragraphs.begin(), m_paragraphs.end() - 1);
    if (!m_paragraphs.back().text.empty() || !m_paragraphs.back().png.empty())
        written.push_back(m_paragraphs.back());
    std::string error;
    if (!m_package.Write(m_strDocPath.str(), written, error)) {
        m_strLastError = error;
        return false;
    }
    return true;
}
