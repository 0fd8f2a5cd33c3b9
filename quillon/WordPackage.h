#pragma once
// A word-processing document (Office Open XML, .docx) as the parts of its package. New paragraphs go
// at the end of the main document's body; every other part is written as it was read.
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct WordTable;

// The text width of a page between its margins (6.5 inches) in twentieths of a point.
constexpr int kWordTextTwips = 1440 * 13 / 2;

struct WordParagraph {
    std::string styleId; // "Normal", "Title", "Heading1" ...
    std::string text;    // UTF-8; tabs become tab stops
    std::string png;     // a picture shown in the paragraph, after the text; none when empty
    long long widthEmu = 0; // the picture's size on the page (914400 a inch)
    long long heightEmu = 0;
    bool pageBreak = false; // a page break follows the text
    bool keepWithNext = false; // stays on the page of what follows it (headings do by their style)
    int sectionEnd = -1;    // ends a continuous section of this orientation (0 portrait, 1 landscape)
    std::shared_ptr<const WordTable> table; // the paragraph's place holds this table instead
};

// A table of rows x columns cells, row by row; each cell is one paragraph (text or picture).
struct WordTable {
    int rows = 0;
    int columns = 0;
    std::vector<WordParagraph> cells;
    std::vector<int> widthPercent; // of the text width, per column; columns beyond it share the rest
    std::string caption;           // a paragraph after the table; none when empty
    bool headerRow = false;        // the first row is bold and repeats on every page
    bool gridLines = false;
};

// Paragraphs, pictures in them and pictures in table cells, in document order.
std::vector<const WordParagraph*> FlattenParagraphs(const std::vector<WordParagraph>& paragraphs);
// A table's column widths in twentieths of a point over the given text width.
std::vector<int> TableColumnTwips(const WordTable& table, int textTwips);

class WordPackage
{
public:
    // An empty document with the paragraph styles Normal, Title and Heading 1 to 4.
    WordPackage();

    // Takes the parts of a template (.docx or .dotx); a template's main part becomes a document's.
    // False with the reason when the file is no readable word-processing package.
    bool ReadTemplate(const std::string& path, std::string& error);

    // Writes the package with the paragraphs after the body's own content (their pictures as media
    // parts of the main document): first to a temporary file beside the path, which then replaces
    // the file (platform::ReplacingFile), so a failed write leaves the file as it was.
    // The last section (after the last section end) is landscape when asked.
    bool Write(const std::string& path, const std::vector<WordParagraph>& paragraphs, bool landscape,
               std::string& error) const;

private:
    std::vector<std::pair<std::string, std::string>> m_parts; // name in the package, content
};
