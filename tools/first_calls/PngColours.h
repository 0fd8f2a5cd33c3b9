#pragma once
// The colours of a PNG picture, read with zlib alone: whether a drawn picture shows anything.
#include <string>

namespace first_calls
{

struct PngPicture {
    int width = 0, height = 0;
    int colours = 0; // how many different colours its pixels have (counted up to 256)
};

// Reads an 8-bit RGB or RGBA picture that is not interlaced; false, with the reason, otherwise.
bool ReadPngColours(const std::string& path, PngPicture& picture, std::string& error);

} // namespace first_calls
