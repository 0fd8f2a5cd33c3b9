#pragma once
// Image files of captured pictures, in the format the file's extension names: JPG (libjpeg), BMP
// (24-bit, uncompressed), PNG, GIF (252 colours) and TIFF (uncompressed RGB); false for any other
// extension, an empty image or a file that cannot be written.
#include "platform/core/CString.h"

class CDibSection;

bool SaveImageFile(const CDibSection& image, const CString& path);
