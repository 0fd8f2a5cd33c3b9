#include "document/tree/JobTreePopup.h"

#include "olmarek/BKWLanguageSupport.h"
#include "res/resource.h"

JobTreePopup::JobTreePopup(int position)
{
    if (m_menu.LoadMenu(IDR_JOB_TREE_MENU))
        m_popup = m_menu.GetSubMenu(position);
    Translate();
}

JobTreePopup::JobTreePopup(const char* title)
{
    if (!m_menu.LoadMenu(IDR_JOB_TREE_MENU))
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
    m_popup->CheckMenuItem(ID_SHOW, CheckFlags(shown));
    m_popup->CheckMenuItem(ID_HIGHLIGHT, CheckFlags(highlighted));
    m_popup->CheckMenuItem(ID_INCLUDE_IN_COMPOSITE, CheckFlags(inCompositeReport));
}

int JobTreePopup::Track(const POINT& screenPos, CWnd* tree)
{
    return m_popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPos.x, screenPos.y, tree);
}
