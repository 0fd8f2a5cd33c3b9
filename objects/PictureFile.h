#pragma once
// Reading picture files into images: PNG, JPEG and Windows bitmaps (BMP, uncompressed 8, 24 and
// 32 bits per pixel), told apart by their first bytes, not by the file's extension.
#include "platform/core/CString.h"

class CDibSection;

// Pictures with more pixels than this are refused rather than read.
constexpr long long kLargestPicturePixels = 64LL << 20;

// Reads the file into the image; false, leaving the image empty, when the file cannot be read, is
// of no known kind, is damaged or is too large.
bool LoadPictureFile(const CString& path, CDibSection& image);
