#pragma once
// A picture held by an image cell: 32-bit pixels (0xAARRGGBB), top row first.
#include "platform/core/CString.h"

#include <cstdint>
#include <vector>

struct CGXImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Reads a PNG file; false, leaving the image empty, when it cannot be read.
    bool LoadPngFile(const CString& path);
};
