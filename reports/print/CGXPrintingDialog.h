#pragma once
// The status window of a print run: the document, the printer, the port or file, and the page
// being sent. Cancel closes it; the print run goes on.
#include "platform/ui/CDialog.h"

class CGXPrintingDialog : public CDialog
{
public:
    CGXPrintingDialog();

    // Made as a child of the printing window, showing the document, printer and port texts.
    BOOL Open(CWnd* parent, const CString& document, const CString& printer, const CString& port);
    void ShowPage(UINT page);

protected:
    BOOL OnInitDialog() override;
};
