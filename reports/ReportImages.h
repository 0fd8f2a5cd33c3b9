#pragma once
// The pictures of report headers and banners: the company logo the report settings name,
// and the program's own logo (bitmap 160).
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CDibSection;

// Reads a picture file (PNG, JPEG or BMP) into the image; false, leaving the image empty, when it
// cannot be read.
bool LoadImageFile(const CString& path, CDibSection& image);

// The program's bitmap resource of the id; false, leaving the image empty, for an id the program
// has no bitmap for.
bool LoadBitmapResource(UINT id, CDibSection& image);
