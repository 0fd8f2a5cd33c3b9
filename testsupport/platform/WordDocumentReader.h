#pragma once
// Reads back the paragraphs of a word-processing document (.docx) that a test had written.
#include <string>
#include <vector>

struct ReadParagraph {
    std::string style; // the paragraph's style id; "" for the default style
    std::string text;  // tab stops read as '\t'
    bool operator==(const ReadParagraph&) const = default;
};

// The body's paragraphs in order; fails the calling test when the file is no such document.
std::vector<ReadParagraph> ReadWordParagraphs(const std::string& path);
// The package's entry, or "" when it has none.
std::string ReadWordPackageEntry(const std::string& path, const std::string& entry);
