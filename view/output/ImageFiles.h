#pragma once
// Image files of captured pictures, in the format the file's extension names: JPG (libjpeg), BMP
// (24-bit, uncompressed), PNG, GIF (252 colours) and TIFF (uncompressed RGB); false for an empty
// image, and for any other extension or a file that cannot be written (then with why, "<path>:
// <reason>", when asked). The file is written in full before it takes the path's place (platform::ReplacingFile).
#include "platform/core/CString.h"

class CDibSection;

bool SaveImageFile(const CDibSection& image, const CString& path, CString* error = nullptr);
