// View captures that leave the job: the view's picture on the clipboard, in an image file or in the
// Word job report. They draw the view again offscreen, so that windows over the view do not show.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CDibSection.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UiHost.h"
#include "quillon/ReportWord.h"
#include "view/CTView.h"
#include "view/output/ImageCapture.h"
#include "view/output/ImageFiles.h"
#include "view/output/ViewCaptureDialogs.h"

#include <cerrno>

namespace
{
constexpr const char* kImageFilter = "JPG Files (*.jpg)|*.jpg|Bitmap Files (*.bmp)|*.bmp|PNG Files (*.png)|*.png|"
                                     "GIF Files (*.gif)|*.gif|TIFF Files (*.tiff)|*.tiff|All Files (*.*)|*.*||";
} // namespace

bool ChooseImageFile(const char* initialName, CString& path)
{
    CFileDialog dialog(FALSE, ".jpg", initialName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       kImageFilter);
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    return true;
}

void ShowSystemError(const char* text)
{
    CString message;
    message.Format("%s %d", BKWLang.Get(text).GetString(), errno);
    AfxMessageBox(message, MB_OK);
}

bool CTView::RenderToImage(std::unique_ptr<CDibSection>& image, int overlay)
{
    CDibSection picture;
    if (!RenderToDibSection(picture, overlay))
        return false;
    image = std::make_unique<CDibSection>(picture);
    return true;
}

void CTView::CopyViewToClipboard()
{
    std::unique_ptr<CDibSection> image;
    if (!GetDocument() || !RenderToImage(image, 0))
        return;
    if (!platform::UiHost::Get().SetClipboardImage(image->EncodePng())) {
        AfxMessageBox(BKWLang.Get("Cannot open the Clipboard!"), MB_OK);
        return;
    }
    RecordLastCommand(1);
    const CString done = BKWLang.Get("Bitmap copied to clipboard.");
    ShowStatusText(done);
    GetDocument()->AddLogEntry(done, LogEntry::eOperation);
}

void CTView::SaveViewCaptureAs()
{
    CString path;
    if (!ChooseImageFile("VX Window.jpg", path))
        return;
    errno = 0;
    if (!SaveViewToImageFile(path))
        ShowSystemError("Unable to save the window contents to a file.\n\nSystem Error =");
}

int CTView::AddViewImageToWordReport(const CString& caption, int size)
{
    CTApp* app = GetTheApp();
    ReportWord* report = app ? app->GetWordReport(false, true) : nullptr;
    std::unique_ptr<CDibSection> image;
    if (!report || !RenderToImage(image, 0))
        return 0;
    return report->AddImage(image->EncodePng(), image->GetWidth(), image->GetHeight(), caption, size) ? 1 : 0;
}

bool SaveViewToImageFile(const CString& path, CString* error)
{
    CTDoc* document = GetCurrentDoc();
    CTView* view = GetCurrentView();
    if (!document || !view)
        return false;
    document->UpdateView();
    std::unique_ptr<CDibSection> image;
    return view->RenderToImage(image, 0) && SaveImageFile(*image, path, error);
}
