// The language object's translation of windows and menus.
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CWinApp.h"

namespace {

// The text now on the window is the lookup key, so a window that already shows a translation
// changes again only if that text is itself a key. Empty and unknown texts stay.
void TranslateText(const BKWLanguageSupport& language, CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    if (!text.IsEmpty() && language.HasTranslation(text))
        window.SetWindowText(language.Get(text));
}

} // namespace

void BKWLanguageSupport::Translate(CWnd* window) const
{
    if (!window)
        return;
    TranslateText(*this, *window);
    // Only statics and buttons are translated, classes derived from them included. Other children,
    // such as edit fields, hold data that could happen to match a key.
    for (CWnd* child : window->GetChildren())
        if (dynamic_cast<CStatic*>(child) || dynamic_cast<CButton*>(child))
            TranslateText(*this, *child);
}

void BKWLanguageSupport::ShowMessage(const char* text) const
{
    AfxMessageBox(Get(text), MB_OK);
}

void BKWLanguageSupport::TranslateMenu(CMenu* menu) const
{
    if (!menu)
        return;
    for (int position = 0; position < menu->GetMenuItemCount(); ++position) {
        const UINT state = menu->GetMenuState(UINT(position), MF_BYPOSITION);
        // A submenu's state carries its item count in the high byte, which can look like the separator bit.
        if ((state & MF_SEPARATOR) && !(state & MF_POPUP))
            continue;
        CString text;
        menu->GetMenuString(UINT(position), text, MF_BYPOSITION);
        // The entries of a submenu are translated even when its own title has no translation.
        if (CMenu* popup = menu->GetSubMenu(position)) {
            TranslateMenu(popup);
            if (HasTranslation(text))
                menu->ModifyMenu(UINT(position), MF_BYPOSITION | MF_POPUP | (state & (MF_GRAYED | MF_DISABLED)),
                                 UINT_PTR(popup->m_hMenu), Get(text));
        } else if (HasTranslation(text)) {
            // ModifyMenu sets the item's state anew, so the flags are passed along; without them a
            // checked or greyed item would come back plain and enabled.
            const UINT keep = state & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_DEFAULT | MFT_RADIOCHECK);
            menu->ModifyMenu(UINT(position), MF_BYPOSITION | MF_STRING | keep,
                             menu->GetMenuItemID(position), Get(text));
        }
    }
}

void BKWLanguageSupport::SetChangeNotify(CWnd* window, UINT message)
{
    // The handle is kept rather than the pointer and is looked up again at each change. A null
    // window turns the notice off.
    m_notifyWindow = window ? window->m_hWnd : nullptr;
    m_notifyMessage = message;
}

bool BKWLanguageSupport::ChangeLanguage(CWnd* parent)
{
    CFileDialog dialog(TRUE, "txt", nullptr, OFN_FILEMUSTEXIST, "Language Files (*.txt)|*.txt|All Files (*.*)|*.*||",
                       parent);
    if (dialog.DoModal() != IDOK)
        return false;
    CString error;
    if (!LoadLanguage(dialog.GetPathName(), &error)) {
        AfxMessageBox(error, MB_OK | MB_ICONWARNING);
        return false;
    }
    // Reached only after a successful load. The message is posted, so this method does not wait
    // for the window to handle it.
    if (CWnd* window = CWnd::FromHandle(m_notifyWindow))
        window->PostMessage(m_notifyMessage);
    return true;
}
