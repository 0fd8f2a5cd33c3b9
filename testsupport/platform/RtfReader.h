#pragma once
// Reads back the text and the pictures of an RTF file that a test had written.
#include <string>
#include <vector>

struct ReadRtf {
    std::vector<std::string> paragraphs; // text of each \par, \row cell text joined with " | "
    std::vector<std::string> pictures;   // bytes of each \pict group
    int pageBreaks = 0;
    int sectionBreaks = 0;
    int landscapeSections = 0;
    // The texts of the paragraphs (and of the rows, their cells joined) kept on the page of what
    // follows them; a picture's paragraph reads as "".
    std::vector<std::string> keptWithNext;
    int headerRows = 0; // rows that repeat at the top of every page their table runs onto
};

// The file's content; fails the calling test when it cannot be read or is no RTF file.
ReadRtf ReadRtfFile(const std::string& path);
// The same for RTF text.
ReadRtf ParseRtf(const std::string& text);
