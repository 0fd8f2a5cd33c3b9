#pragma once
// What the screen and view captures to files share: the image file dialog and the failure message.
#include "platform/core/CString.h"

// The save dialog of image files (JPG, BMP, PNG, GIF, TIFF) starting at the name; false when cancelled.
bool ChooseImageFile(const char* initialName, CString& path);
// The translated text and errno, as "%s %d", in an OK box.
void ShowSystemError(const char* text);
