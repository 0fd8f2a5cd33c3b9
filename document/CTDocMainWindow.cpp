/*
 * Sets the main window's title text, doing nothing without such a window.
 */
#include "document/CTDoc.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"

void CTDoc::SetMainWindowText(const CString& text) const
{
    if (CWnd* main = AfxGetMainWnd())
        main->SetWindowText(text);
}
