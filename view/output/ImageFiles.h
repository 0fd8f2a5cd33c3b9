#pragma once
// Image files of captured pictures, in the format the file's extension names: JPG (libjpeg), BMP
// (24-bit, uncompressed) and PNG. GIF and TIFF have no encoder in this build and fail like an unknown
// extension.
#include "platform/core/CString.h"

class CDibSection;

bool SaveImageFile(const CDibSection& image, const CString& path);
