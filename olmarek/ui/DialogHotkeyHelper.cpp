#include "olmarek/ui/DialogHotkeyHelper.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinMessages.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr UINT kFirstFunctionKey = 0x70; // F1

// The virtual key of the first "[Fn]" in the caption (n from 1 to 24); 0 when it names none.
UINT FunctionKeyOf(const CString& caption)
{
    const std::string text = caption.GetString();
    for (std::size_t at = text.find("[F"); at != std::string::npos; at = text.find("[F", at + 1)) {
        const std::size_t close = text.find(']', at + 2);
        if (close == std::string::npos || close == at + 2 || close > at + 4)
            continue;
        const std::string digits = text.substr(at + 2, close - at - 2);
        if (digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int number = std::atoi(digits.c_str());
        if (number >= 1 && number <= 24)
            return kFirstFunctionKey + UINT(number - 1);
    }
    return 0;
}

} // namespace

void CDialogHotkeyHelper::Init(CWnd* dialog)
{
    m_dialog = dialog;
    m_buttons.clear();
    if (!dialog)
        return;
    for (CWnd* child : dialog->GetChildren()) {
        if (!dynamic_cast<CButton*>(child))
            continue;
        CString caption;
        child->GetWindowText(caption);
        if (const UINT key = FunctionKeyOf(caption); key && !m_buttons.count(key))
            m_buttons[key] = child->GetDlgCtrlID();
    }
}

bool CDialogHotkeyHelper::ProcessMessage(const MSG* msg)
{
    if (!m_dialog || !msg || msg->message != WM_KEYDOWN)
        return false;
    const auto found = m_buttons.find(UINT(msg->wParam));
    if (found == m_buttons.end())
        return false;
    CWnd* button = m_dialog->GetDlgItem(found->second);
    if (button && (button->GetStyle() & WS_VISIBLE) && button->IsWindowEnabled())
        m_dialog->SendMessage(WM_COMMAND, WPARAM(found->second), LPARAM(button->m_hWnd));
    return true;
}
