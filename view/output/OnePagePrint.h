#pragma once
// A print run of one page for the view's and the screen's pictures: the print dialog (page 1 only,
// no selection), the printer's output (the file asked for, or the queue the page goes to), the
// document on the printer's paper and its page.
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/PrintOutput.h"

#include <memory>

class CDibSection;
class CPrintDialog;
class CWnd;

class OnePagePrint
{
public:
    enum class Choice { cancelled, noPrinter, chosen };
    // The print dialog, the printer's device context and the printer's output: cancelled when the
    // dialog or the file prompt is, noPrinter when the chosen printer gives no device context.
    Choice Choose(CWnd* owner);
    // The printer of a print dialog that has its device context (a direct print's): its output, the
    // file asked for when it prints to one; false when the file prompt was cancelled.
    bool Take(CWnd* owner, const CPrintDialog& dialog);
    bool StartDoc(const CString& name);
    // The page's device context; null when the page cannot be started.
    CPrintDC* StartPage();
    void EndPage();
    // Finishes the file and hands it to the printer; false, with the reason in error, when it could
    // not be written or the printer did not take it.
    bool EndDoc(CString* error = nullptr);
    void AbortDoc();
    // The picture stretched onto the page at 0, 0 with the size; false when nothing was drawn.
    bool DrawPicture(const CDibSection& picture, int width, int height);
    // The printable size: the physical page less its unprintable margins.
    CSize PrintableSize() const;
    // The printed size of a picture: a wide one fills the printable width, any other the printable
    // height, the other side by the picture's ratio (no second fit: it may pass the printable size).
    static CSize FitPicture(CSize picture, CSize printable);
    // The same with the ratio in single precision, as the screen's picture is fitted.
    static CSize FitScreenPicture(CSize picture, CSize printable);
    const CString& GetPath() const { return m_output.GetPath(); }

private:
    platform::PrintOutput m_output;
    CPrinterMode m_mode;
    CString m_name;
    CPdfDocument m_document;
    std::unique_ptr<CPrintDC> m_page;
};
