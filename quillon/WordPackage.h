#pragma once
// A word-processing document (Office Open XML, .docx) as the parts of its package. New paragraphs go
// at the end of the main document's body; every other part is written as it was read.
#include <string>
#include <utility>
#include <vector>

struct WordParagraph {
    std::string styleId; // "Normal", "Title", "Heading1" ...
    std::string text;    // UTF-8; tabs become tab stops
    std::string png;     // a picture shown in the paragraph, after the text; none when empty
    long long widthEmu = 0; // the picture's size on the page (914400 a inch)
    long long heightEmu = 0;
    // When not empty the element is a table of these rows of cell texts in place of a paragraph.
    std::vector<std::vector<std::string>> table;
};

class WordPackage
{
public:
    // An empty document with the paragraph styles Normal, Title and Heading 1 to 4.
    WordPackage();

    // Takes the parts of a template (.docx or .dotx); a template's main part becomes a document's.
    // False with the reason when the file is no readable word-processing package.
    bool ReadTemplate(const std::string& path, std::string& error);

    // Writes the package with the paragraphs after the body's own content (their pictures as media
    // parts of the main document): first to a temporary file
    // beside the path, which then replaces the file, so a failed write leaves the file as it was.
    bool Write(const std::string& path, const std::vector<WordParagraph>& paragraphs, std::string& error) const;

private:
    std::vector<std::pair<std::string, std::string>> m_parts; // name in the package, content
};
