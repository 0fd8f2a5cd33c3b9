/*
 * Holds what the operator may customise on a frame as plain data beside live bar windows, and
 * turns the whole of it to and from one archive record. Setup comes first: menu informations and
 * categories are copied from the resources, then EnableCustomization notes the frame's bars and
 * their buttons as the layouts to reset to. The dialog then edits that state through the methods
 * here, and a byte snapshot taken when it opens tells at closing whether anything changed. Reading
 * a stored state relies on that setup, since bars, menu informations and known commands are
 * matched against it. The frame translates keys through the table inside the first menu
 * information, so that table is edited in place.
 */
#include "platform/ui/docking/CExtCustomizeSite.h"

#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/StringResources.h"
#include "platform/ui/docking/CExtCmdManager.h"
#include "platform/ui/docking/CExtCustomizeDialog.h"
#include "platform/ui/docking/CExtMenuControlBar.h"

#include <algorithm>
#include <set>

namespace
{
// 1: tool bars and keys; 2: and the operator's new menus; 3: and the menu informations' menus; 4: those
// as a part of their own, with its length.
constexpr LONG kCustomizeStateVersion = 4;
constexpr DWORD kUserBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY;

// A doubled ampersand stands for a literal one, so it is parked as \x01 while the mnemonic marks
// are removed: "Save && &Exit" becomes "Save & Exit". Without the parking both characters of the
// pair would go.
CString WithoutAmpersands(CString text)
{
    text.Replace("&&", "\x01");
    text.Remove('&');
    text.Replace("\x01", "&");
    return text;
}

// Walks depth first, so the commands come out in menu order with nested popups in their place.
// Separators without an id and popups without items add nothing; a command found twice is added
// twice.
void CollectCommands(const std::vector<platform::MenuEntry>& entries, std::vector<UINT>& commands)
{
    for (const platform::MenuEntry& entry : entries) {
        if (!entry.items.empty())
            CollectCommands(entry.items, commands);
        else if (entry.id && !(entry.flags & MF_POPUP))
            commands.push_back(entry.id);
    }
}

void StoreButtonIds(CArchive& ar, const std::vector<UINT>& ids)
{
    ar.WriteCount(DWORD(ids.size()));
    for (UINT id : ids)
        ar << DWORD(id);
}

// Reads what StoreButtonIds wrote: a count, then a DWORD per id, hence the 4. Command ids are 16
// bits wide, so a larger value means a damaged stream and ends the read.
std::vector<UINT> LoadButtonIds(CArchive& ar)
{
    const DWORD count = ar.ReadCount(4);
    std::vector<UINT> ids;
    for (DWORD i = 0; i < count; ++i) {
        DWORD id = 0;
        ar >> id;
        if (id > 0xFFFF)
            throw CArchiveException(CArchiveException::badSchema, "A tool bar button without a command.");
        ids.push_back(UINT(id));
    }
    return ids;
}

// Two keys are the same when the key code and the modifiers agree. The command is left out on
// purpose of the comparison, and so are other fVirt bits such as FNOINVERT.
bool SameKey(const ACCEL& a, const ACCEL& b)
{
    return a.key == b.key &&
           (a.fVirt & (FVIRTKEY | FSHIFT | FCONTROL | FALT)) == (b.fVirt & (FVIRTKEY | FSHIFT | FCONTROL | FALT));
}
} // namespace

CExtCustomizeSite::CExtCustomizeSite() = default;

// The dialog holds a reference to this site, so its window is taken down while the site's members
// still exist. A virtual call made from here reaches this class's version, as the derived frame is
// already gone.
CExtCustomizeSite::~CExtCustomizeSite()
{
    if (m_pDialog && m_pDialog->GetSafeHwnd())
        m_pDialog->DestroyWindow();
}

// Names are unique, and an empty or known one is refused. The resource tables are copied, so later
// edits leave the resources as they were and the resets can go back to them. Adding may move the
// vector's elements: pointers got from MenuInfoFind or MenuInfoGetDefault before the call must not
// be used after it.
bool CExtCustomizeSite::MenuInfoAdd(const CString& name, UINT menuId, UINT accelId)
{
    if (name.IsEmpty() || MenuInfoFind(name))
        return false;
    MenuInfo info;
    info.name = name;
    info.menuId = menuId;
    info.accelId = accelId;
    if (const platform::AcceleratorTable* keys = platform::AcceleratorTables::Find(accelId))
        info.keys = *keys;
    if (const std::vector<platform::MenuEntry>* menu = platform::MenuTemplates::Find(menuId))
        info.menu = *menu;
    m_menuInfos.push_back(std::move(info));
    KeepFrameKeys();
    return true;
}

CExtCustomizeSite::MenuInfo* CExtCustomizeSite::MenuInfoFind(const CString& name)
{
    for (MenuInfo& info : m_menuInfos)
        if (info.name == name)
            return &info;
    return nullptr;
}

CExtCustomizeSite::MenuInfo* CExtCustomizeSite::MenuInfoGetDefault()
{
    return m_menuInfos.empty() ? nullptr : &m_menuInfos.front();
}

bool CExtCustomizeSite::MenuInfoResetAccelerators(const CString& name)
{
    MenuInfo* info = MenuInfoFind(name);
    if (!info)
        return false;
    const platform::AcceleratorTable* keys = platform::AcceleratorTables::Find(info->accelId);
    info->keys = keys ? *keys : platform::AcceleratorTable();
    return true;
}

// Called both when a menu information is added and when a frame is given, so the two may come in
// either order; until both are there it does nothing.
void CExtCustomizeSite::KeepFrameKeys()
{
    // The vector of menu informations may have moved: the frame follows the default one again.
    if (m_pFrame && !m_menuInfos.empty())
        m_pFrame->SetAccelerators(&m_menuInfos.front().keys);
}

// Call it once the frame's bars exist and before a stored state is read: the buttons found now
// become the reset layouts, so a layout already customised would be taken for the original. A
// second call collects the bars afresh.
bool CExtCustomizeSite::EnableCustomization(CFrameWnd* frame, DWORD flags)
{
    if (!frame || !frame->GetSafeHwnd())
        return false;
    m_pFrame = frame;
    m_flags = flags;
    m_strCommandProfile = CExtCmdManager::Get().ProfileNameFromWnd(frame->GetSafeHwnd());
    m_basicBars.clear();
    m_basicLayouts.clear();
    m_pMenuBar = nullptr;
    for (CWnd* child : frame->GetChildren()) {
        if (auto* menuBar = dynamic_cast<CExtMenuControlBar*>(child); menuBar && !m_pMenuBar)
            m_pMenuBar = menuBar;
        auto* bar = dynamic_cast<CExtToolControlBar*>(child);
        if (!bar || dynamic_cast<CExtMenuControlBar*>(bar) || IsUserToolBar(bar))
            continue;
        // The two vectors run in parallel: the layout of a bar stands at the bar's own index,
        // which BasicToolBarReset relies on.
        m_basicBars.push_back(bar);
        m_basicLayouts.push_back(bar->GetButtonIds());
    }
    KeepFrameKeys();
    return true;
}

// Popups of the same name share a category, also across menus: "&File" of one menu and "File" of
// another both fill "File". Commands are appended without looking for repeats, so
// CategoryMakeCmdsUnique belongs after the last update. The menu id is kept for ResourceMenuText,
// which looks up menu texts in it.
bool CExtCustomizeSite::CategoryUpdate(UINT menuId)
{
    const std::vector<platform::MenuEntry>* menu = platform::MenuTemplates::Find(menuId);
    if (!menu)
        return false;
    m_categoryMenuIds.push_back(menuId);
    for (const platform::MenuEntry& popup : *menu) {
        if (popup.items.empty())
            continue;
        const CString name = WithoutAmpersands(popup.text);
        auto category = std::find_if(m_categories.begin(), m_categories.end(),
                                     [&](const Category& known) { return known.name == name; });
        if (category == m_categories.end())
            category = m_categories.insert(m_categories.end(), Category{name, {}});
        CollectCommands(popup.items, category->commands);
    }
    return true;
}

// Keeps the first place of a repeated command, so the menu order survives: 5, 7, 5, 9 becomes 5,
// 7, 9. The set alone would sort the ids.
void CExtCustomizeSite::CategoryMakeCmdsUnique()
{
    for (Category& category : m_categories) {
        std::set<UINT> seen;
        std::vector<UINT> unique;
        for (UINT id : category.commands)
            if (seen.insert(id).second)
                unique.push_back(id);
        category.commands = std::move(unique);
    }
}

// Gathers from the categories present at the time of the call, so it comes after the
// CategoryUpdate calls. The new category is added after the loop, as adding to the vector during
// it would invalidate the iteration.
void CExtCustomizeSite::CategoryAppendAllCommands()
{
    std::set<UINT> seen;
    Category all{"All Commands", {}};
    for (const Category& category : m_categories)
        for (UINT id : category.commands)
            if (seen.insert(id).second)
                all.commands.push_back(id);
    std::stable_sort(all.commands.begin(), all.commands.end(),
                     [this](UINT a, UINT b) { return GetCommandName(a).CompareNoCase(GetCommandName(b)) < 0; });
    m_categories.push_back(std::move(all));
}

// Takes the first source that has a name: the operator's own menu, the command profile's menu
// text, its tool tip, then the string resources. With none of them, command 100 is called "Command
// 100", so the result is not left empty for lack of a source.
CString CExtCustomizeSite::GetCommandName(UINT id) const
{
    if (id == __ECSF_NEW_MENU_ITEM)
        return "New Menu";
    if (const NewMenu* menu = NewMenuFind(id))
        return menu->name;
    if (const CExtCmdItem* item = CExtCmdManager::Get().CmdGetPtr(m_strCommandProfile, id)) {
        if (!item->m_sMenuText.IsEmpty())
            return WithoutAmpersands(item->m_sMenuText);
        if (!item->m_sTipTool.IsEmpty())
            return item->m_sTipTool;
    }
    const CString tip = platform::StringResources::ToolTip(id);
    if (!tip.IsEmpty())
        return tip;
    CString name;
    name.Format("Command %u", id);
    return name;
}

std::vector<CExtToolControlBar*> CExtCustomizeSite::GetUserToolBars() const
{
    std::vector<CExtToolControlBar*> bars;
    for (const auto& bar : m_userBars)
        bars.push_back(bar.get());
    return bars;
}

bool CExtCustomizeSite::IsUserToolBar(const CExtToolControlBar* bar) const
{
    return std::any_of(m_userBars.begin(), m_userBars.end(), [bar](const auto& user) { return user.get() == bar; });
}

// With an id of 0 the lowest free one is taken: when 0xEB00 and 0xEB02 are in use, the new bar
// gets 0xEB01. If none is free the id stays 0 and fails the range check below. Reading a state
// passes the stored id instead, which must be in range and unused. The site owns the bar; the
// caller gets a plain pointer that ends with UserToolBarDelete.
CExtToolControlBar* CExtCustomizeSite::UserToolBarCreate(const CString& name, UINT id)
{
    if (!m_pFrame || name.IsEmpty())
        return nullptr;
    std::set<UINT> taken;
    for (const auto& bar : m_userBars)
        taken.insert(UINT(bar->GetDlgCtrlID()));
    if (!id)
        for (UINT free = __ECSF_USER_BAR_FIRST; free <= __ECSF_USER_BAR_LAST && !id; ++free)
            if (!taken.count(free))
                id = free;
    if (id < __ECSF_USER_BAR_FIRST || id > __ECSF_USER_BAR_LAST || taken.count(id))
        return nullptr;
    auto bar = std::make_unique<CExtToolControlBar>();
    if (!bar->Create(name, m_pFrame, id, kUserBarStyle))
        return nullptr;
    bar->EnableDocking(CBRS_ALIGN_ANY);
    bar->DockAt(AFX_IDW_DOCKBAR_TOP);
    m_userBars.push_back(std::move(bar));
    return m_userBars.back().get();
}

// The pointer is compared with the list before it is used, so null, a basic bar or a bar already
// deleted is refused without being touched.
bool CExtCustomizeSite::UserToolBarRename(CExtToolControlBar* bar, const CString& name)
{
    if (!IsUserToolBar(bar) || name.IsEmpty())
        return false;
    bar->SetWindowText(name);
    return true;
}

bool CExtCustomizeSite::UserToolBarDelete(CExtToolControlBar* bar)
{
    auto it = std::find_if(m_userBars.begin(), m_userBars.end(), [bar](const auto& user) { return user.get() == bar; });
    if (it == m_userBars.end())
        return false;
    // The bar leaves the list before its window is destroyed, so code that runs during the
    // destruction no longer finds it there. The local pointer keeps the object alive until the
    // function returns; after that the caller's pointer is invalid.
    std::unique_ptr<CExtToolControlBar> gone = std::move(*it);
    m_userBars.erase(it);
    gone->DestroyWindow();
    return true;
}

void CExtCustomizeSite::UserToolBarsDeleteAll()
{
    while (!m_userBars.empty())
        UserToolBarDelete(m_userBars.back().get());
}

bool CExtCustomizeSite::BasicToolBarReset(CExtToolControlBar* bar)
{
    auto it = std::find(m_basicBars.begin(), m_basicBars.end(), bar);
    if (it == m_basicBars.end())
        return false;
    bar->ArrangeButtons(m_basicLayouts[std::size_t(it - m_basicBars.begin())]);
    return true;
}

// Keys come in table order. MenuBarInsertCommand shows the first of them beside a command's text.
std::vector<ACCEL> CExtCustomizeSite::GetCommandKeys(UINT id) const
{
    std::vector<ACCEL> keys;
    if (!m_menuInfos.empty())
        for (const ACCEL& key : m_menuInfos.front().keys)
            if (key.cmd == id)
                keys.push_back(key);
    return keys;
}

// A key gives one command: if Ctrl+S gave 100 and is now assigned to 101, the entry of 100 is
// removed first. Assigning a key again to its own command therefore leaves one entry, moved to the
// end. ACCEL keeps the command in a WORD, hence the limit of 0xFFFF.
bool CExtCustomizeSite::AssignCommandKey(UINT id, ACCEL key)
{
    MenuInfo* info = MenuInfoGetDefault();
    if (!info || !id || id > 0xFFFF || !key.key)
        return false;
    // Set before the comparison, since SameKey counts this flag; a key passed without it would
    // otherwise miss its equal in the table.
    key.fVirt |= FVIRTKEY;
    key.cmd = WORD(id);
    auto& keys = info->keys;
    keys.erase(std::remove_if(keys.begin(), keys.end(), [&](const ACCEL& known) { return SameKey(known, key); }),
               keys.end());
    keys.push_back(key);
    return true;
}

// The key is compared with its flags as given, so pass one in the form GetCommandKeys returns. The
// result is true when an entry was really removed.
bool CExtCustomizeSite::RemoveCommandKey(UINT id, const ACCEL& key)
{
    MenuInfo* info = MenuInfoGetDefault();
    if (!info)
        return false;
    auto& keys = info->keys;
    const auto before = keys.size();
    keys.erase(std::remove_if(keys.begin(), keys.end(),
                              [&](const ACCEL& known) { return known.cmd == id && SameKey(known, key); }),
               keys.end());
    return keys.size() != before;
}

// Both directions must keep the same order of fields: version, user bars, basic bars, keys, new
// menus, menus. A change to that order needs a new version number and a branch in the reading
// half. Enable customisation before reading, as without a frame no user bar can be made and no
// basic bar is known.
void CExtCustomizeSite::CustomizeStateSerialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kCustomizeStateVersion;
        ar.WriteCount(DWORD(m_userBars.size()));
        for (const auto& bar : m_userBars) {
            CString caption;
            bar->GetWindowText(caption);
            ar << DWORD(bar->GetDlgCtrlID()) << caption;
            StoreButtonIds(ar, bar->GetButtonIds());
        }
        ar.WriteCount(DWORD(m_basicBars.size()));
        for (const CExtToolControlBar* bar : m_basicBars) {
            ar << DWORD(bar->GetDlgCtrlID());
            StoreButtonIds(ar, bar->GetButtonIds());
        }
        ar.WriteCount(DWORD(m_menuInfos.size()));
        for (const MenuInfo& info : m_menuInfos) {
            ar << info.name;
            ar.WriteCount(DWORD(info.keys.size()));
            for (const ACCEL& key : info.keys)
                ar << key.fVirt << key.key << key.cmd;
        }
        // Runs before the count is written, so count and entries agree. It also means that
        // storing, and with it StateBytes, may change the list of new menus.
        DropUnusedNewMenus();
        ar.WriteCount(DWORD(m_newMenus.size()));
        for (const NewMenu& menu : m_newMenus) {
            ar << DWORD(menu.id) << menu.name;
            StoreButtonIds(ar, menu.commands);
        }
        // The length stands before the menus in the stream, so they are written to memory first to
        // learn it.
        CMemFile menus;
        {
            CArchive part(&menus, CArchive::store);
            part.WriteCount(DWORD(m_menuInfos.size()));
            for (const MenuInfo& info : m_menuInfos) {
                part << info.name;
                StoreMenuEntries(part, info.menu);
            }
            // Closing flushes the archive's buffer into the memory file; its size and bytes are
            // taken after that.
            part.Close();
        }
        ar << DWORD(menus.Data().size());
        ar.Write(menus.Data().data(), UINT(menus.Data().size()));
        return;
    }
    // Notes of an earlier read are cleared at once, so they do not linger when this read throws or
    // finds no state.
    m_lastRead = {};
    LONG version = 0;
    ar >> version;
    if (version == 0) // a profile of a program that stored no customisation
        return;
    if (version < 1 || version > kCustomizeStateVersion)
        throw CArchiveException(CArchiveException::badSchema, "Unknown customisation state.");
    // From here on everything goes into locals. An exception while reading them leaves bars, keys
    // and menus untouched.
    struct UserBar {
        UINT id;
        CString caption;
        std::vector<UINT> buttons;
    };
    std::vector<UserBar> userBars;
    std::set<UINT> userIds;
    for (DWORD i = 0, count = ar.ReadCount(12); i < count; ++i) {
        DWORD id = 0;
        UserBar bar;
        ar >> id >> bar.caption;
        bar.id = UINT(id);
        bar.buttons = LoadButtonIds(ar);
        if (id < __ECSF_USER_BAR_FIRST || id > __ECSF_USER_BAR_LAST || !userIds.insert(bar.id).second ||
            bar.caption.IsEmpty())
            throw CArchiveException(CArchiveException::badSchema, "A damaged user tool bar.");
        userBars.push_back(std::move(bar));
    }
    std::vector<std::pair<UINT, std::vector<UINT>>> basicBars;
    for (DWORD i = 0, count = ar.ReadCount(6); i < count; ++i) {
        DWORD id = 0;
        ar >> id;
        basicBars.emplace_back(UINT(id), LoadButtonIds(ar));
    }
    std::vector<std::pair<CString, platform::AcceleratorTable>> menuKeys;
    for (DWORD i = 0, count = ar.ReadCount(3); i < count; ++i) {
        CString name;
        ar >> name;
        // A key takes 5 bytes: one for the flags and two each for the key code and the command.
        platform::AcceleratorTable keys(ar.ReadCount(5));
        for (ACCEL& key : keys)
            ar >> key.fVirt >> key.key >> key.cmd;
        menuKeys.emplace_back(name, std::move(keys));
    }
    std::vector<NewMenu> newMenus;
    // Version 1 has no new menus, so the count is 0 and nothing is read. The commands must pass
    // IsMenuCommand, which keeps a new menu from holding another one.
    for (DWORD i = 0, count = version >= 2 ? ar.ReadCount(6) : 0; i < count; ++i) {
        DWORD id = 0;
        NewMenu menu;
        ar >> id >> menu.name;
        menu.id = UINT(id);
        menu.commands = LoadButtonIds(ar);
        const bool known = std::any_of(newMenus.begin(), newMenus.end(), [&](const NewMenu& m) { return m.id == id; });
        if (id < __ECSF_NEW_MENU_FIRST || id > __ECSF_NEW_MENU_LAST || known || menu.name.IsEmpty() ||
            !std::all_of(menu.commands.begin(), menu.commands.end(), IsMenuCommand))
            throw CArchiveException(CArchiveException::badSchema, "A damaged new menu.");
        newMenus.push_back(std::move(menu));
    }
    // A damaged menu part leaves the menus as they are; the rest of the state is taken.
    StoredMenus menus;
    StateReadNotes notes;
    if (version >= 4) {
        DWORD bytes = 0;
        ar >> bytes;
        // The length is checked against the stream before the buffer is allocated, so a damaged
        // one does not ask for a huge block.
        ar.EnsureAvailable(bytes, "the menus' part");
        std::vector<BYTE> data(bytes);
        ar.ReadExact(data.data(), UINT(bytes));
        // The part's bytes are already out of the outer stream, so damage inside costs the menus
        // alone and whatever follows can still be read. Version 3 below has no such boundary:
        // after an error there, the stream's position is unknown.
        try {
            CMemFile partFile(std::move(data));
            CArchive part(&partFile, CArchive::load);
            menus = LoadMenus(part);
        } catch (const CArchiveException&) {
            menus.clear();
            notes.menusDamaged = true;
        }
    } else if (version == 3) {
        try {
            menus = LoadMenus(ar);
        } catch (const CArchiveException&) {
            menus.clear();
            notes.menusDamaged = true;
            notes.restOfStreamLost = true;
        }
    }
    // Looks commands up in the resources, the command profile and the categories, so these must be
    // set up by now, or their commands would be dropped as unknown.
    for (auto& [name, entries] : menus)
        DropUnknownCommands(entries, notes.unknownCommands);

    // The stream has been read in full, and the site's state is replaced from here on. The old
    // user bars go before new ones are made, because the stored ids may be the same as theirs.
    m_newMenus = std::move(newMenus);
    UserToolBarsDeleteAll();
    for (const UserBar& read : userBars)
        if (CExtToolControlBar* bar = UserToolBarCreate(read.caption, read.id))
            bar->ArrangeButtons(read.buttons);
    // Bars are matched by id. A stored bar the frame lacks is ignored, and a bar missing in the
    // stream keeps its buttons.
    for (const auto& [id, buttons] : basicBars)
        for (CExtToolControlBar* bar : m_basicBars)
            if (UINT(bar->GetDlgCtrlID()) == id)
                bar->ArrangeButtons(buttons);
    // The table's contents are replaced inside the existing menu information, so the frame's
    // pointer to the first table stays valid.
    for (auto& [name, keys] : menuKeys)
        if (MenuInfo* info = MenuInfoFind(name))
            info->keys = std::move(keys);
    for (auto& [name, menu] : menus)
        if (MenuInfo* info = MenuInfoFind(name))
            info->menu = std::move(menu);
    // Comes after both kinds of bar have their final buttons, as it works on the buttons of new
    // menus that stand on them.
    NewMenusAttach();
    MenuBarRebuild();
    m_lastRead = std::move(notes);
}

bool CExtCustomizeSite::DoFormCustomization(bool)
{
    if (!m_pFrame)
        return false;
    if (!m_pDialog || !m_pDialog->GetSafeHwnd()) {
        // Taken before the dialog exists, so whatever is done through the dialog counts as a
        // change.
        m_stateAtOpen = StateBytes();
        m_pDialog = std::make_unique<CExtCustomizeDialog>(*this, m_pFrame);
        if (!m_pDialog->Create(CExtCustomizeDialog::IDD, m_pFrame)) {
            m_pDialog.reset();
            return false;
        }
    }
    m_pDialog->ShowWindow(SW_SHOW);
    return true;
}

// The dialog object can outlive its window, so the window handle decides and not the pointer
// alone.
bool CExtCustomizeSite::IsCustomizeMode() const
{
    return m_pDialog && m_pDialog->GetSafeHwnd();
}

std::vector<BYTE> CExtCustomizeSite::StateBytes()
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    CustomizeStateSerialize(ar);
    // The archive is closed first so that its buffered bytes are in the file when they are
    // detached.
    ar.Close();
    return file.Detach();
}

// Compares whole stored states, so a change that was undone before closing counts as none. It
// needs the snapshot DoFormCustomization took.
void CExtCustomizeSite::CustomizationClosed()
{
    const bool changed = StateBytes() != m_stateAtOpen;
    m_stateAtOpen.clear();
    OnCustomizationClosed(changed);
}

void CExtCustomizeSite::OnCustomizationClosed(bool) {}
