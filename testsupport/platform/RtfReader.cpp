#include "testsupport/platform/RtfReader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

namespace
{
int HexDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}
} // namespace

ReadRtf ParseRtf(const std::string& text)
{
    ReadRtf read;
    EXPECT_EQ(text.rfind("{\\rtf1", 0), 0u) << "no RTF text";
    std::string paragraph, cells;
    int cellCount = 0;
    bool keep = false, rowKept = false;               // the paragraph's, and any cell's of the row, keep-with-next
    int depth = 0, pictureDepth = -1, skipDepth = -1; // skipped: tables of fonts, colours and styles
    std::string picture;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '{') {
            ++depth;
            ++at;
        } else if (c == '}') {
            if (depth == pictureDepth) {
                std::string bytes;
                for (std::size_t i = 0; i + 1 < picture.size(); i += 2)
                    bytes += char(HexDigit(picture[i]) * 16 + HexDigit(picture[i + 1]));
                read.pictures.push_back(bytes);
                picture.clear();
                pictureDepth = -1;
            }
            if (depth == skipDepth)
                skipDepth = -1;
            --depth;
            ++at;
        } else if (c == '\\' && at + 1 < text.size() && !std::isalpha(static_cast<unsigned char>(text[at + 1]))) {
            if (pictureDepth < 0 && skipDepth < 0)
                paragraph += text[at + 1];
            at += 2;
        } else if (c == '\\') {
            std::size_t end = at + 1;
            while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
                ++end;
            const std::string word = text.substr(at + 1, end - at - 1);
            std::size_t number = end;
            while (number < text.size() && (text[number] == '-' || std::isdigit(static_cast<unsigned char>(text[number]))))
                ++number;
            const std::string argument = text.substr(end, number - end);
            at = number < text.size() && text[number] == ' ' ? number + 1 : number;
            if (skipDepth >= 0)
                continue;
            if (word == "pict")
                pictureDepth = depth;
            else if (word == "fonttbl" || word == "colortbl" || word == "stylesheet")
                skipDepth = depth;
            else if (word == "pard")
                keep = false;
            else if (word == "keepn")
                keep = true;
            else if (word == "trhdr")
                ++read.headerRows;
            else if (word == "par") {
                read.paragraphs.push_back(paragraph);
                if (keep)
                    read.keptWithNext.push_back(paragraph);
                paragraph.clear();
            } else if (word == "cell") {
                cells += (cellCount++ == 0 ? "" : " | ") + paragraph;
                rowKept = rowKept || keep;
                paragraph.clear();
            } else if (word == "row") {
                read.paragraphs.push_back(cells);
                if (rowKept)
                    read.keptWithNext.push_back(cells);
                cells.clear();
                cellCount = 0;
                rowKept = false;
            } else if (word == "tab")
                paragraph += '\t';
            else if (word == "page")
                ++read.pageBreaks;
            else if (word == "sect") {
                ++read.sectionBreaks;
                read.paragraphs.push_back(paragraph);
                paragraph.clear();
            } else if (word == "lndscpsxn")
                ++read.landscapeSections;
            else if (word == "u" && !argument.empty()) {
                const int unit = std::stoi(argument) & 0xFFFF;
                if (unit < 0x800)
                    paragraph += char(0xC0 | (unit >> 6)), paragraph += char(0x80 | (unit & 0x3F));
                else
                    paragraph += char(0xE0 | (unit >> 12)), paragraph += char(0x80 | ((unit >> 6) & 0x3F)),
                        paragraph += char(0x80 | (unit & 0x3F));
                if (at < text.size() && text[at] == '?')
                    ++at;
            }
        } else {
            if (pictureDepth >= 0) {
                if (std::isxdigit(static_cast<unsigned char>(c)))
                    picture += c;
            } else if (c != '\n' && c != '\r' && skipDepth < 0)
                paragraph += c;
            ++at;
        }
    }
    return read;
}

ReadRtf ReadRtfFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << path << " cannot be read";
    std::ostringstream text;
    text << file.rdbuf();
    return ParseRtf(text.str());
}
