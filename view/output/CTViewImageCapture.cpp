// View captures that leave the job: the view's picture on the clipboard or in an image file. Both
// draw the view again offscreen, so that windows over the view do not show.
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CDibSection.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UiHost.h"
#include "view/CTView.h"
#include "view/output/ImageCapture.h"
#include "view/output/ImageFiles.h"

#include <cerrno>

namespace
{
constexpr const char* kImageFilter = "JPG Files (*.jpg)|*.jpg|Bitmap Files (*.bmp)|*.bmp|PNG Files (*.png)|*.png|"
                                     "GIF Files (*.gif)|*.gif|TIFF Files (*.tiff)|*.tiff|All Files (*.*)|*.*||";
} // namespace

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
    GetDocument()->AddLogEntry(done, 100);
}

void CTView::SaveViewCaptureAs()
{
    CFileDialog dialog(FALSE, ".jpg", "VX Window.jpg", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       kImageFilter);
    if (dialog.DoModal() != IDOK)
        return;
    errno = 0;
    if (!SaveViewToImageFile(dialog.GetPathName())) {
        CString message;
        message.Format("%s %d", BKWLang.Get("Unable to save the window contents to a file.\n\nSystem Error =").GetString(),
                       errno);
        AfxMessageBox(message, MB_OK);
    }
    RecordLastCommand(1);
}

bool SaveViewToImageFile(const CString& path)
{
    CTDoc* document = GetCurrentDoc();
    CTView* view = GetCurrentView();
    if (!document || !view)
        return false;
    document->UpdateView();
    std::unique_ptr<CDibSection> image;
    return view->RenderToImage(image, 0) && SaveImageFile(*image, path);
}
