#include "plans/ButtonCaptionTip.h"

#include "platform/ui/CButton.h"
#include "platform/ui/WinMessages.h"

#include <algorithm>
#include <string>

void ButtonCaptionTip(const CWnd& dialog, NMHDR* header, LRESULT* result)
{
    auto* tip = reinterpret_cast<TOOLTIPTEXT*>(header);
    *result = 0;
    if (!(tip->uFlags & TTF_IDISHWND))
        return;
    const CWnd* tool = CWnd::FromHandle(reinterpret_cast<HWND>(header->idFrom));
    const CWnd* control = tool ? dialog.GetDlgItem(tool->GetDlgCtrlID()) : nullptr;
    if (!control || !dynamic_cast<const CButton*>(control))
        return;
    CString caption;
    control->GetWindowText(caption);
    // The tip buffer holds 79 characters and the end.
    const std::string text = caption.str().substr(0, sizeof(tip->szText) - 1);
    std::copy(text.begin(), text.end(), tip->szText);
    tip->szText[text.size()] = '\0';
}
