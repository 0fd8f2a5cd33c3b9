#pragma once
// The paragraphs of a word-processing report as a Rich Text Format file: styles as fonts, page and
// section breaks, orientation, tables and PNG pictures.
#include "quillon/WordPackage.h"

#include <string>
#include <vector>

// The RTF text; the last section is landscape when asked.
std::string WordRtfText(const std::vector<WordParagraph>& paragraphs, bool landscape);
// Writes WordRtfText to the path, in full before it takes the file's place (platform::ReplacingFile);
// false with the reason ("<path>: <reason>") when the file cannot be written.
bool WriteWordRtf(const std::string& path, const std::vector<WordParagraph>& paragraphs, bool landscape,
                  std::string& error);
