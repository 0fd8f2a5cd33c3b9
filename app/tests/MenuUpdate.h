#pragma once
// A popup of the given commands as the frame's update pass leaves it when it opens.
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"

#include <initializer_list>

class UpdatedPopup
{
public:
    UpdatedPopup(CFrameWnd& frame, std::initializer_list<UINT> commands)
    {
        m_menu.CreatePopupMenu();
        for (UINT command : commands)
            m_menu.AppendMenu(MF_STRING, command, "?");
        frame.SendMessage(WM_INITMENUPOPUP, WPARAM(m_menu.GetSafeHmenu()), 0);
    }
    bool Enabled(UINT command) const { return !(m_menu.GetMenuState(command, MF_BYCOMMAND) & MF_GRAYED); }
    bool Checked(UINT command) const { return m_menu.GetMenuState(command, MF_BYCOMMAND) & MF_CHECKED; }
    CString Text(UINT command) const
    {
        CString text;
        m_menu.GetMenuString(command, text, MF_BYCOMMAND);
        return text;
    }

private:
    CMenu m_menu;
};
