#include "quillon/WordRtf.h"

#include "platform/doc/ReplacingFile.h"

#include <cstdint>
#include <cstdio>

namespace
{
constexpr long long kEmuPerTwip = 635;

// Backslashes and braces escaped, tabs as tab stops, control characters dropped and every character
// beyond ASCII as a Unicode control word (UTF-16 units).
std::string RtfEscape(const std::string& utf8)
{
    std::string out;
    const auto unit = [&out](uint32_t value) {
        char word[24];
        std::snprintf(word, sizeof word, "\\u%d?", int(int16_t(uint16_t(value))));
        out += word;
    };
    for (std::size_t at = 0; at < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[at]);
        const int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        const bool sequence = lead >= 0x80 && extra > 0 && at + std::size_t(extra) < utf8.size();
        uint32_t code = lead;
        if (sequence) {
            code = lead & (0x3Fu >> extra);
            for (int i = 1; i <= extra; ++i)
                code = (code << 6) | (static_cast<unsigned char>(utf8[at + std::size_t(i)]) & 0x3Fu);
        }
        at += sequence ? std::size_t(extra) + 1 : 1;
        if (code == '\\' || code == '{' || code == '}')
            out += '\\', out += char(code);
        else if (code == '\t')
            out += "\\tab ";
        else if (code < 0x20)
            continue;
        else if (code < 0x80)
            out += char(code);
        else if (code < 0x10000)
            unit(code);
        else
            unit(0xD800 + ((code - 0x10000) >> 10)), unit(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
    return out;
}

// Character formatting of a paragraph style: size in half points, bold.
std::string StyleFormat(const std::string& style)
{
    if (style == "Title")
        return "\\b\\fs48 ";
    const char* const headings[] = {"Heading1", "Heading2", "Heading3", "Heading4"};
    const int sizes[] = {32, 28, 26, 24};
    for (int level = 0; level < 4; ++level)
        if (style == headings[level])
            return "\\b\\fs" + std::to_string(sizes[level]) + " ";
    return "\\fs22 ";
}

std::string Picture(const WordParagraph& paragraph)
{
    static const char digits[] = "0123456789abcdef";
    std::string out = "{\\pict\\pngblip\\picwgoal" + std::to_string(paragraph.widthEmu / kEmuPerTwip) + "\\pichgoal" +
                      std::to_string(paragraph.heightEmu / kEmuPerTwip) + "\n";
    out.reserve(out.size() + paragraph.png.size() * 2 + paragraph.png.size() / 32 + 2);
    for (std::size_t i = 0; i < paragraph.png.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(paragraph.png[i]);
        out += digits[byte >> 4];
        out += digits[byte & 15];
        if (i % 64 == 63)
            out += '\n';
    }
    return out + "}";
}

// A heading, or a paragraph asked to, stays on the page of what follows it.
std::string KeepWords(const WordParagraph& paragraph)
{
    const bool heading = paragraph.styleId == "Title" || paragraph.styleId.rfind("Heading", 0) == 0;
    return heading || paragraph.keepWithNext ? "\\keepn " : "";
}

std::string Runs(const WordParagraph& paragraph, bool bold)
{
    std::string out = "{" + StyleFormat(paragraph.styleId) + (bold ? "\\b " : "");
    if (!paragraph.png.empty())
        out += Picture(paragraph);
    out += RtfEscape(paragraph.text) + "}";
    if (paragraph.pageBreak)
        out += "\\page ";
    return out;
}

std::string Orientation(bool landscape)
{
    return landscape ? "\\lndscpsxn\\pgwsxn15840\\pghsxn12240 " : "\\pgwsxn12240\\pghsxn15840 ";
}

std::string Table(const WordTable& table)
{
    const std::vector<int> twips = TableColumnTwips(table, kWordTextTwips);
    std::string out;
    for (int row = 0; row < table.rows; ++row) {
        out += "\\trowd\\trgaph108";
        if (row == 0 && table.headerRow)
            out += "\\trhdr";
        int edge = 0;
        for (int width : twips) {
            if (table.gridLines)
                out += "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs";
            out += "\\cellx" + std::to_string(edge += width);
        }
        out += "\n";
        const bool header = row == 0 && table.headerRow;
        for (int column = 0; column < table.columns; ++column)
            out += "\\pard\\intbl " + std::string(header && table.rows > 1 ? "\\keepn " : "") +
                   Runs(table.cells[std::size_t(row * table.columns + column)], header) + "\\cell\n";
        out += "\\row\n";
    }
    out += "\\pard\n";
    if (!table.caption.empty())
        out += "{\\fs22 " + RtfEscape(table.caption) + "}\\par\n";
    return out;
}
} // namespace

std::string WordRtfText(const std::vector<WordParagraph>& paragraphs, bool landscape)
{
    // Each section's orientation: that of its end, the last one's as asked.
    std::vector<bool> sections;
    for (const WordParagraph& paragraph : paragraphs)
        if (!paragraph.table && paragraph.sectionEnd >= 0)
            sections.push_back(paragraph.sectionEnd == 1);
    sections.push_back(landscape);
    std::size_t section = 0;
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n"
                      "\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440\n\\sectd" +
                      Orientation(sections[0]) + "\n";
    for (const WordParagraph& paragraph : paragraphs) {
        if (paragraph.table) {
            out += Table(*paragraph.table);
            continue;
        }
        out += "\\pard\\plain " + KeepWords(paragraph) + Runs(paragraph, false);
        if (paragraph.sectionEnd >= 0)
            out += "\\sect\\sectd\\sbknone" + Orientation(sections[++section]) + "\n";
        else
            out += "\\par\n";
    }
    return out + "}\n";
}

bool WriteWordRtf(const std::string& path, const std::vector<WordParagraph>& paragraphs, bool landscape,
                  std::string& error)
{
    platform::ReplacingFile file(path.c_str());
    if (!file.Write(WordRtfText(paragraphs, landscape))) {
        error = file.GetError().str();
        return false;
    }
    return true;
}
