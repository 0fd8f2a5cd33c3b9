#include "platform/ui/UserActions.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CTabCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ToolTips.h"

namespace platform {

namespace {

bool Usable(CWnd& control) { return control.IsWindowEnabled() && control.IsWindowVisible(); }

} // namespace

CWnd& UserActions::Control(CWnd& dialog, int id)
{
    CWnd* control = dialog.GetDlgItem(id);
    if (!control) {
        CString message;
        message.Format("There is no control %d to act on.", id);
        throw CInvalidArgException(message);
    }
    return *control;
}

bool UserActions::Focus(CWnd& dialog, int id)
{
    CWnd& control = Control(dialog, id);
    if (!Usable(control))
        return false;
    control.SetFocus();
    return true;
}

bool UserActions::Click(CWnd& dialog, int id)
{
    CWnd& control = Control(dialog, id);
    if (!Usable(control))
        return false;
    if (auto* button = dynamic_cast<CButton*>(&control)) {
        if ((button->GetStyle() & BS_TYPEMASK) != BS_GROUPBOX)
            button->SetFocus();
        button->Click();
        return true;
    }
    if (dynamic_cast<CStatic*>(&control) && (control.GetStyle() & SS_NOTIFY)) {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), STN_CLICKED), LPARAM(control.m_hWnd));
        return true;
    }
    return false;
}

bool UserActions::Type(CWnd& dialog, int id, const CString& text)
{
    CWnd& control = Control(dialog, id);
    if (!Usable(control))
        return false;
    control.SetFocus();
    if (auto* edit = dynamic_cast<CEdit*>(&control)) {
        if (edit->GetStyle() & ES_READONLY)
            return false;
        edit->TypeText(text);
        return true;
    }
    if (auto* combo = dynamic_cast<CComboBox*>(&control)) {
        if (!combo->HasEdit())
            return false;
        combo->TypeText(text);
        return true;
    }
    return false;
}

bool UserActions::Select(CWnd& dialog, int id, int index)
{
    CWnd& control = Control(dialog, id);
    if (!Usable(control))
        return false;
    if (auto* combo = dynamic_cast<CComboBox*>(&control)) {
        if (index < 0 || index >= combo->GetCount())
            return false;
        combo->SetFocus();
        combo->SelectByOperator(index);
        return true;
    }
    if (auto* list = dynamic_cast<CListBox*>(&control)) {
        if (index < 0 || index >= list->GetCount())
            return false;
        list->SetFocus();
        list->SelectByOperator(index);
        return true;
    }
    if (auto* tab = dynamic_cast<CTabCtrl*>(&control)) {
        if (index < 0 || index >= tab->GetItemCount())
            return false;
        tab->SelectByOperator(index);
        return true;
    }
    return false;
}

bool UserActions::SelectText(CWnd& dialog, int id, const CString& text)
{
    CWnd& control = Control(dialog, id);
    if (auto* combo = dynamic_cast<CComboBox*>(&control))
        return Select(dialog, id, combo->FindStringExact(-1, text));
    if (auto* list = dynamic_cast<CListBox*>(&control))
        return Select(dialog, id, list->FindStringExact(-1, text));
    return false;
}

bool UserActions::Spin(CWnd& dialog, int id, int delta)
{
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(&Control(dialog, id));
    if (!spin || !Usable(*spin))
        return false;
    spin->SpinByOperator(delta);
    return true;
}

bool UserActions::Slide(CWnd& dialog, int id, int pos)
{
    auto* slider = dynamic_cast<CSliderCtrl*>(&Control(dialog, id));
    if (!slider || !Usable(*slider))
        return false;
    slider->MoveByOperator(pos);
    return true;
}

void UserActions::PressKey(CWnd& window, UINT key)
{
    CWnd* focus = CWnd::GetFocus();
    CWnd* target = focus && focus->GetTopLevelParent() == window.GetTopLevelParent() ? focus : &window;
    MSG msg;
    msg.hwnd = target->m_hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    msg.lParam = 1;
    CWinApp* app = AfxGetApp();
    if (app ? app->PreTranslateMessage(&msg) : WalkPreTranslateTree(&msg))
        return;
    target = CWnd::FromHandle(msg.hwnd);
    if (!target)
        return;
    auto* dialog = dynamic_cast<CDialog*>(target->GetTopLevelParent());
    if (dialog) {
        auto* edit = dynamic_cast<CEdit*>(target);
        const bool editWantsReturn = edit && (edit->GetStyle() & ES_MULTILINE) && (edit->GetStyle() & ES_WANTRETURN);
        if (key == VK_RETURN && editWantsReturn) {
            if (!(edit->GetStyle() & ES_READONLY))
                edit->ReplaceSel("\r\n");
            return;
        }
        if (key == VK_RETURN) {
            const int id = int(dialog->GetDefID());
            CWnd* button = id ? dialog->GetDlgItem(id) : nullptr;
            if (button && !button->IsWindowEnabled())
                return;
            dialog->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id ? id : IDOK), BN_CLICKED),
                                button ? LPARAM(button->m_hWnd) : 0);
            return;
        }
        if (key == VK_ESCAPE) {
            CWnd* cancel = dialog->GetDlgItem(IDCANCEL);
            dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), cancel ? LPARAM(cancel->m_hWnd) : 0);
            return;
        }
        if (key == VK_TAB) {
            dialog->NextDlgCtrl();
            return;
        }
    }
    target->SendMessage(WM_KEYDOWN, key, 1);
}

void UserActions::Close(CWnd& window) { window.SendMessage(WM_CLOSE); }

CString UserActions::Hover(CWnd& dialog, int id) { return AskToolTip(Control(dialog, id)); }

void UserActions::Resize(CWnd& window, int width, int height)
{
    window.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace platform
