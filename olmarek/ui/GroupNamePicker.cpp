#include "olmarek/ui/GroupNamePicker.h"

#include "olmarek/inst/VXInstBase.h"
#include "platform/core/Arrays.h"

void GroupNamePicker::RefreshNames()
{
    CStringArray names;
    if (!m_instrument || !m_instrument->IsConnectedToVX() || !m_instrument->RequestPointGroupNames(names))
        return;
    CString typed;
    GetWindowText(typed);
    ResetContent();
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        AddString(names[i]);
    SetWindowText(typed);
}
