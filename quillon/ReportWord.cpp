/*
 * Collects a report as a list of paragraphs and writes the whole list on saving. Initialize opens
 * the report, and the calls that add to it are refused while it is not open. Text is typed into
 * the last paragraph, so the list never becomes empty once opened, and pictures, tables and breaks
 * finish by opening a new paragraph. Saving works on a copy of the list and leaves the report as
 * it was, so more can be added until Close.
 */
#include "quillon/ReportWord.h"

#include "platform/doc/ReplacingFile.h"
#include "quillon/PngFile.h"
#include "quillon/ReportTable.h"
#include "quillon/WordRtf.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
// Multiplied before dividing, for 13 / 2 alone would give 6; the result is 5943600.
constexpr long long kTextWidthEmu = 914400 * 13 / 2; // 6.5 inches between the margins
} // namespace

WordParagraph ReportWord::NewParagraph() const
{
    WordParagraph paragraph;
    paragraph.styleId = m_style;
    return paragraph;
}

// A destructor cannot return a failure, so the reason goes to the error output.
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
    // Closed until every step has succeeded, so that after a failure the other calls refuse to
    // work.
    m_bOpen = false;
    m_package = WordPackage();
    m_style = "Normal";
    m_nOrientation = 0;
    m_nDocFormat = kWordPackage;
    // One empty paragraph to type into; the other methods call back() without asking whether there
    // is one.
    m_paragraphs.assign(1, NewParagraph());
    m_strDocPath = documentPath;
    m_strTemplatePath = templatePath;
    m_strLastError.Empty();
    if (documentPath.IsEmpty()) {
        m_strLastError = "no file is named for the report";
        return false;
    }
    std::string error;
    if (!templatePath.IsEmpty() && !m_package.ReadTemplate(templatePath.str(), error)) {
        m_strLastError = error;
        return false;
    }
    // Opened only to learn now, rather than at Close, whether the path can be written; it is gone
    // again after the if.
    if (const platform::ReplacingFile probe(documentPath); probe.Failed()) {
        m_strLastError = probe.GetError();
        return false;
    }
    m_bOpen = true;
    return true;
}

bool ReportWord::AddTitle(const CString& text)
{
    if (!m_bOpen)
        return false;
    // Only this paragraph changes. After "Summary\n" the next one has the style of SetTextStyle
    // again.
    m_paragraphs.back().styleId = "Title";
    return AddText(text);
}

bool ReportWord::AddText(const CString& text)
{
    if (!m_bOpen)
        return false;
    const std::string& typed = text.str();
    std::size_t start = 0;
    // "a\nb" ends the current paragraph with "a" and leaves "b" in a new one; "a\n" leaves a new
    // empty one.
    for (std::size_t end; (end = typed.find('\n', start)) != std::string::npos; start = end + 1) {
        m_paragraphs.back().text += typed.substr(start, end - start);
        m_paragraphs.push_back(NewParagraph());
    }
    m_paragraphs.back().text += typed.substr(start);
    return true;
}

bool ReportWord::AddImage(const std::string& png, int width, int height, const CString& caption, int size)
{
    if (!m_bOpen || png.empty() || width <= 0 || height <= 0 || size <= 0)
        return false;
    // Looking at the text is enough: a picture or table is always followed by a new paragraph, so
    // the last one holds neither.
    if (!m_paragraphs.back().text.empty())
        m_paragraphs.push_back(NewParagraph());
    WordParagraph& picture = m_paragraphs.back();
    picture.png = png;
    // 400 x 200 pixels at size 50 become 2971800 wide and 1485900 high.
    picture.widthEmu = kTextWidthEmu * size / 100;
    picture.heightEmu = picture.widthEmu * height / width;
    // This may move the list in memory, so the reference to the picture's paragraph must not be
    // used from here on.
    m_paragraphs.push_back(NewParagraph());
    if (!caption.IsEmpty())
        AddText(caption + "\n");
    return true;
}

bool ReportWord::AddImageFromFile(const CString& path, const CString& caption, int size)
{
    if (!m_bOpen)
        return false;
    std::string png, error;
    int width = 0, height = 0;
    if (!ReadPngFile(path.str(), png, width, height, error)) {
        m_strLastError = error;
        return false;
    }
    return AddImage(png, width, height, caption, size);
}

bool ReportWord::SetTextStyle(const CString& style)
{
    // The id is the name without its blanks: "Heading 1" becomes "Heading1".
    std::string id;
    for (char c : style.str())
        if (c != ' ')
            id += c;
    if (!m_bOpen || id.empty())
        return false;
    m_style = id;
    if (m_paragraphs.back().text.empty() && m_paragraphs.back().png.empty())
        m_paragraphs.back().styleId = id;
    return true;
}

bool ReportWord::AddPageBreak()
{
    if (!m_bOpen)
        return false;
    m_paragraphs.back().pageBreak = true;
    m_paragraphs.push_back(NewParagraph());
    return true;
}

bool ReportWord::AddNewSectionContinuous()
{
    if (!m_bOpen)
        return false;
    // The orientation is noted only where a section ends, so SetPageOrientation counts for the
    // whole section even when called in its middle. The last section gets its orientation in
    // Write.
    m_paragraphs.back().sectionEnd = m_nOrientation;
    m_paragraphs.push_back(NewParagraph());
    return true;
}

bool ReportWord::SetPageOrientation(int orientation)
{
    if (!m_bOpen)
        return false;
    m_nOrientation = orientation == 0 ? 0 : 1;
    return true;
}

bool ReportWord::AddTable(const ReportTable& table)
{
    const std::vector<std::string>& headers = table.GetHeaderList();
    if (!m_bOpen || table.GetColumns() <= 0 || (table.GetRows() <= 0 && headers.empty()))
        return false;
    auto word = std::make_shared<WordTable>();
    // Three rows and a header list make four rows here; the headings are pushed first, then the
    // cells row by row.
    word->rows = table.GetRows() + (headers.empty() ? 0 : 1);
    word->columns = table.GetColumns();
    word->widthPercent = table.GetColumnWidths();
    word->caption = table.GetCaption();
    // A header list becomes the first row, formatted as the report formats a table's first row.
    word->headerRow = GetTableHeaderFormatting();
    word->gridLines = m_nTableType == 1;
    const std::vector<int> twips = TableColumnTwips(*word, kWordTextTwips);
    for (const std::string& heading : headers) {
        WordParagraph paragraph;
        paragraph.text = heading;
        word->cells.push_back(std::move(paragraph));
    }
    for (int row = 0; row < table.GetRows(); ++row)
        for (int column = 0; column < word->columns; ++column) {
            const ReportTable::Cell& cell = table.GetCell(row, column);
            WordParagraph paragraph;
            paragraph.text = cell.text;
            if (!cell.png.empty()) {
                paragraph.png = cell.png;
                // A twip is 635 of these units. In a column of 4680 twips a picture of size 50
                // becomes 1485900 wide; the lower bound of 1 keeps a tiny one from vanishing.
                paragraph.widthEmu = std::max(1LL, 635LL * twips[std::size_t(column)] * cell.pictureSize / 100);
                paragraph.heightEmu = std::max(1LL, paragraph.widthEmu * cell.pictureHeight / cell.pictureWidth);
            }
            word->cells.push_back(std::move(paragraph));
        }
    if (!m_paragraphs.back().text.empty() || !m_paragraphs.back().png.empty())
        m_paragraphs.push_back(NewParagraph());
    // The lines that lead up to the table (from the last empty line, picture, table or break on) stay
    // on the page of its first rows.
    for (std::size_t i = m_paragraphs.size() - 1; i-- > 0;) {
        // The first one looked at is the paragraph before the last, since the last is the empty
        // one that the table takes over.
        WordParagraph& leading = m_paragraphs[i];
        if (leading.text.empty() || leading.table || !leading.png.empty() || leading.pageBreak ||
            leading.sectionEnd >= 0)
            break;
        leading.keepWithNext = true;
    }
    WordParagraph holder;
    holder.table = std::move(word);
    m_paragraphs.back() = std::move(holder);
    // Text after the table needs a paragraph of its own, as the last one now holds the table.
    m_paragraphs.push_back(NewParagraph());
    return true;
}

bool ReportWord::SaveReport()
{
    return m_bOpen && Write(m_strDocPath, m_nDocFormat);
}

bool ReportWord::SaveReport(const CString& path, int format)
{
    return m_bOpen && Write(path, format);
}

bool ReportWord::Close()
{
    if (!m_bOpen)
        return false;
    // Closed before saving, so that the destructor does not save a second time after a failure.
    m_bOpen = false;
    return Save();
}

bool ReportWord::Save()
{
    return Write(m_strDocPath, m_nDocFormat);
}

bool ReportWord::Write(const CString& path, int format)
{
    // The paragraph being typed is left out while it holds nothing, or each report would end in an
    // empty line.
    std::vector<WordParagraph> written(m_paragraphs.begin(), m_paragraphs.end() - 1);
    const WordParagraph& last = m_paragraphs.back();
    if (!last.text.empty() || !last.png.empty() || last.pageBreak || last.sectionEnd >= 0)
        written.push_back(last);
    std::string error;
    const bool landscape = m_nOrientation == 1;
    // Every format other than kRtf is written as a package.
    if (format == kRtf ? !WriteWordRtf(path.str(), written, landscape, error)
                       : !m_package.Write(path.str(), written, landscape, error)) {
        m_strLastError = error;
        return false;
    }
    return true;
}
