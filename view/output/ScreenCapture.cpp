// Screen captures: the pixels already on the screen, windows over the view included.
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CDibSection.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScreenGrab.h"
#include "view/output/ImageCapture.h"
#include "view/output/ImageFiles.h"
#include "view/output/OnePagePrint.h"
#include "view/output/ViewCaptureDialogs.h"

#include <cerrno>

namespace
{
// The grabbed screen copied into the picture; false when the picture cannot hold it.
bool CopyScreenPicture(const platform::ScreenPicture& screen, CDibSection& picture)
{
    if (!picture.Create(screen.width, screen.height))
        return false;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            const uint32_t p = screen.pixels[size_t(y) * size_t(screen.width) + size_t(x)];
            picture.SetPixel(x, y, RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
        }
    return true;
}
} // namespace

bool GrabScreenPicture(CDibSection& picture)
{
    platform::ScreenPicture screen;
    if (!platform::ScreenGrab::Grab(screen) || !CopyScreenPicture(screen, picture)) {
        errno = ENODEV;
        return false;
    }
    return true;
}

bool SaveScreenToImageFile(const CString& path, CString* error)
{
    CDibSection screen;
    return GrabScreenPicture(screen) && SaveImageFile(screen, path, error);
}

void SaveScreenCaptureAs()
{
    CString path;
    if (!ChooseImageFile("VX Screen.jpg", path))
        return;
    ProcessWaitingMessages();
    errno = 0;
    if (!SaveScreenToImageFile(path))
        ShowSystemError("Unable to save the screen contents to a file.\n\nSystem Error =");
}

void PrintScreenCapture()
{
    platform::ScreenPicture grabbed;
    if (!platform::ScreenGrab::Grab(grabbed)) {
        AfxMessageBox(BKWLang.Get("Unable to capture screen."), MB_OK);
        return;
    }
    CDibSection screen;
    if (!CopyScreenPicture(grabbed, screen)) {
        AfxMessageBox(BKWLang.Get("Unable to create offscreen copy of the screen."), MB_OK);
        return;
    }
    OnePagePrint print;
    if (print.Choose(nullptr) != OnePagePrint::Choice::chosen || !print.StartDoc(BKWLang.Get("Screen Capture")))
        return;
    if (!print.StartPage()) {
        print.AbortDoc();
        return;
    }
    const CSize printed =
        OnePagePrint::FitScreenPicture(CSize(screen.GetWidth(), screen.GetHeight()), print.PrintableSize());
    if (!print.DrawPicture(screen, printed.cx, printed.cy)) {
        AfxMessageBox(BKWLang.Get("Unable to blit the screen contents onto the printer."), MB_OK);
        print.EndPage();
        print.AbortDoc();
        return;
    }
    print.EndPage();
    CString error;
    if (!print.EndDoc(&error))
        AfxMessageBox(error, MB_OK);
}
