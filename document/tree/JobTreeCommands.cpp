#include "document/tree/JobTreeCommands.h"

#include "olmarek/BKWLanguageSupport.h"

JobTreePopup::JobTreePopup(int position)
{
    if (m_menu.LoadMenu(kJobTreeMenu))
        m_popup = m_menu.GetSubMenu(position);
    Translate();
}

JobTreePopup::JobTreePopup(const char* title)
{
    if (!m_menu.LoadMenu(kJobTreeMenu))
        return;
    for (int i = 0; i < m_menu.GetMenuItemCount() && !m_popup; ++i) {
        CString text;
        m_menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
        if (text == title)
            m_popup = m_menu.GetSubMenu(i);
    }
    Translate();
}

JobTreePopup::~JobTreePopup()
{
    m_menu.DestroyMenu();
}

void JobTreePopup::Translate()
{
    if (m_popup)
        BKWLang.TranslateMenu(m_popup);
}

void JobTreePopup::CheckStates(bool shown, bool highlighted, bool inCompositeReport)
{
    m_popup->CheckMenuItem(kShowCommand, CheckFlags(shown));
    m_popup->CheckMenuItem(kHighlightCommand, CheckFlags(highlighted));
    m_popup->CheckMenuItem(kIncludeInCompositeCommand, CheckFlags(inCompositeReport));
}

int JobTreePopup::Track(const POINT& screenPos, CWnd* tree)
{
    return m_popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPos.x, screenPos.y, tree);
}
