#pragma once
// Pictures that leave the job: the current view's offscreen picture and the screen's pixels, saved
// in image files or printed (also plan commands' services).
#include "platform/core/CString.h"

class CDibSection;

// Redraws the current view and writes its offscreen picture; false without a current job or view,
// or when the picture cannot be drawn or written (then with why the file could not be, when asked).
bool SaveViewToImageFile(const CString& path, CString* error = nullptr);

// The whole screen as the desktop shows it; false (errno ENODEV) where no screen can be read.
bool GrabScreenPicture(CDibSection& picture);
// The whole screen in an image file; false when the screen cannot be read or the file written (then
// with why, when asked).
bool SaveScreenToImageFile(const CString& path, CString* error = nullptr);
// File > Capture Screen > To File: asks for the image file and saves the screen into it.
void SaveScreenCaptureAs();
// File > Capture Screen > To Printer: prints the whole screen on one page.
void PrintScreenCapture();
