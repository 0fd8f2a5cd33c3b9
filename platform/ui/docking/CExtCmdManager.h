#pragma once
// The kit's command manager: named command profiles, each serving the windows set up with it and
// holding one command item per command it learned from menus and tool bars (the texts menus, tool
// bars and tool tips show). A profile's items and their settings are stored in UI profiles.
#include "platform/core/CString.h"
#include "platform/loop/Msg.h"

#include <map>
#include <set>
#include <vector>

class CArchive;

struct CExtCmdItem {
    UINT m_nCmdID = 0;
    CString m_sMenuText;    // as the menu shows it, without the key text
    CString m_sAccelText;   // the key text after the menu text's tab
    CString m_sToolbarText; // the button's caption
    CString m_sTipTool;     // the tool tip: the part of the string resource after its line break
};

class CExtCmdManager
{
public:
    // The program's one command manager.
    static CExtCmdManager& Get();

    // Makes the profile when there is none of that name and serves the window from it.
    bool ProfileSetup(const CString& profile, HWND wnd);
    // The window leaves the profile that serves it; false when none did.
    bool ProfileWndRemove(HWND wnd);
    // The profile and its items go; false when there is none.
    bool ProfileDestroy(const CString& profile);
    bool ProfileExists(const CString& profile) const { return m_profiles.count(profile) != 0; }
    // The name of the profile serving the window, empty when none does.
    CString ProfileNameFromWnd(HWND wnd) const;

    // Learns every command of the menu resource (popups included): its menu and key texts.
    bool UpdateFromMenu(const CString& profile, UINT menuId);
    // Learns every button command of the tool bar resource with its tool tip.
    bool UpdateFromToolBar(const CString& profile, UINT toolBarId);

    // The item of the command, made when the profile has none; null without the profile or for id 0.
    CExtCmdItem* CmdAllocPtr(const CString& profile, UINT id);
    // The item of the command, null when the profile has none.
    CExtCmdItem* CmdGetPtr(const CString& profile, UINT id);
    // Every item of the profile, in command order; none without the profile.
    std::vector<CExtCmdItem*> CmdItems(const CString& profile);

    // Writes or reads the profile's items and their texts. A read takes over the stored texts of
    // the items it lists (making them when missing) only once the whole state was read; a bad
    // stream throws CArchiveException and changes nothing. False without the profile.
    bool SerializeState(const CString& profile, CArchive& ar);

private:
    struct Profile {
        std::set<HWND> windows;
        std::map<UINT, CExtCmdItem> items;
    };
    Profile* Find(const CString& profile);

    std::map<CString, Profile> m_profiles;
};
