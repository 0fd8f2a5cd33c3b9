// CMainFrame: UI profiles (the customisation, bar layout and quick plan slots stored under a name), the factory UI,
// the profile restored at start-up and the interface language.
#include "app/CMainFrame.h"

#include "app/CTApp.h"
#include "app/DUIProfiles.h"
#include "app/UIProfileFiles.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/QuickMPAssignments.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/doc/ReplacingFile.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/docking/CExtCmdManager.h"
#include "platform/ui/docking/CExtToolControlBar.h"
#include "res/resource.h"

#include <string>

namespace
{
// Stored as the first value of a profile. Quick plan slots are read only from version 1 on.
constexpr LONG kProfileVersion = 1;
constexpr UINT kMsgLoadPendingProfile = WM_APP + 1;
constexpr UINT kMsgLanguageChanged = WM_APP + 2;

// With one argument the second stays empty, and a format with a single %s ignores it.
void Tell(const char* format, const CString& first, const CString& second = "")
{
    CString text;
    text.Format(format, first.GetString(), second.GetString());
    AfxMessageBox(text, MB_OK);
}

// The command items of the program's command profile.
void SerializeCommandState(CArchive& ar)
{
    // A missing profile becomes an exception, so that it ends in SerializeUIProfile's handler like
    // any failure of the archive.
    if (!CExtCmdManager::Get().SerializeState(AfxGetAppName(), ar))
        throw CArchiveException(CArchiveException::genericException, "The program has no command profile.");
}

// The stored name decides what the next start loads; an empty one stands for the factory UI.
void SetSelectedProfile(const CString& name) { AfxGetApp()->WriteProfileString("GUI", "SelectedProfile", name); }

CString SelectedProfile() { return AfxGetApp()->GetProfileString("GUI", "SelectedProfile", ""); }

// Nothing while the customisation dialog is open; else the templates folder, or the message that
// there is none.
bool ProfileFolder(const CMainFrame& frame, CString& folder)
{
    if (frame.IsCustomizeMode()) {
        AfxMessageBox("Please close the Customization dialog first", MB_OK);
        return false;
    }
    folder = UIProfileFiles::Folder();
    if (folder.IsEmpty())
        AfxMessageBox("Unable to determine VX Templates directory location", MB_OK);
    return !folder.IsEmpty();
}
} // namespace

// Lays the profile over a fresh factory UI. A missing or unopenable file is reported before
// anything is changed; a failure while reading ends with the factory UI again.
void CMainFrame::LoadUIProfile(const CString& name)
{
    CString folder;
    if (!ProfileFolder(*this, folder))
        return;
    const CString path = UIProfileFiles::PathOf(folder, name);
    if (!platform::FileExists(path)) {
        Tell("The specified profile file does not exist.\nProfile File: %s", path);
        return;
    }
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareExclusive | CFile::typeBinary, &error)) {
        Tell("Unable to read from the profile file:\nProfile File: %s\nError: %s", path, error.GetErrorMessage());
        return;
    }
    // Resetting first removes what the previous profile had set, so any part this file cannot
    // supply shows the factory state and not a leftover.
    LoadFactoryDefaultUI();
    CArchive ar(&file, CArchive::load, 4096);
    // Set inside SerializeUIProfile when the operator prefers the factory UI to an outdated
    // profile. That also reads as success, so the flag is needed to tell the two apart.
    m_bProfileDroppedForFactory = false;
    if (SerializeUIProfileSafe(ar)) {
        if (!m_bProfileDroppedForFactory) {
            // Skipped for a dropped profile: its selection was just cleared, and writing the name
            // would bring it back at the next start.
            SetSelectedProfile(name);
            TellWhatTheProfileLeftOut(path);
        }
    } else {
        Tell("Unable to load the profile.  The profile file may be corrupt.\nProfile File: %s\n\nWill revert to "
             "factory default settings.",
             path);
        // Cleared so that the next start does not try the same unreadable profile, and the UI is
        // reset because the failed read may have applied part of it.
        SetSelectedProfile("");
        LoadFactoryDefaultUI();
    }
    // Reading may have stopped anywhere in the file. Abort closes the archive without throwing,
    // whatever state it is in.
    ar.Abort();
    file.Close();
}

void CMainFrame::SaveUIProfile(const CString& name)
{
    CString folder;
    if (!ProfileFolder(*this, folder))
        return;
    const CString path = UIProfileFiles::PathOf(folder, name);
    // Written in full beside the profile before it takes its place: a save that fails leaves the
    // profile as it was.
    platform::ReplacingFile target(path);
    CFile file;
    CFileException error;
    // Failed is tested first, so no file is opened on a target that could not be set up. The
    // message takes its reason from whichever of the two steps failed.
    if (target.Failed() || !file.Open(target.GetPath(),
                                      CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary,
                                      &error)) {
        Tell("Unable to write to the profile file:\nProfile File: %s\nError: %s", path,
             target.Failed() ? target.GetReason() : error.GetErrorMessage());
        return;
    }
    bool written = false;
    {
        // The block ends the archive's life before the file is closed. Up to 4096 bytes may still
        // wait in its buffer, and Close writes them, so a full disk can show up only there and
        // counts as a failed save.
        CArchive ar(&file, CArchive::store, 4096);
        written = SerializeUIProfileSafe(ar);
        try {
            ar.Close();
        } catch (const CException&) {
            written = false;
        }
    }
    // Closing the file can fail as well, and must happen before Commit puts the new file in the
    // profile's place.
    try {
        file.Close();
    } catch (const CException&) {
        written = false;
    }
    // Commit is reached only when every step before it succeeded.
    if (!written || !target.Commit())
        Tell("The profile was not saved correctly and the profile file may be corrupt.\nProfile File: %s", path);
}

void CMainFrame::TellWhatTheProfileLeftOut(const CString& path)
{
    // Describes the read that has just finished, so this must run before another state is read.
    const StateReadNotes& notes = LastStateRead();
    CString text;
    // The wider damage is tested first, since it also costs the bar layout; otherwise only the
    // menu bar is mentioned.
    if (notes.restOfStreamLost)
        text = "The profile's menu bar is damaged, and the bar layout stored after it cannot be read: the "
               "profile's tool bars and keys were loaded, with the factory menu bar and bar layout.";
    else if (notes.menusDamaged)
        text = "The profile's menu bar is damaged: the rest of the profile was loaded, with the factory menu bar.";
    if (!notes.unknownCommands.empty()) {
        CString ids;
        // The comma goes before each id but the first: 501 and 502 give "501, 502".
        for (const UINT id : notes.unknownCommands)
            ids += (ids.IsEmpty() ? "" : ", ") + CString(std::to_string(id));
        CString unknown;
        unknown.Format("The profile's menu bar names commands this program does not have (%s): they were left out.",
                       ids.GetString());
        text += (text.IsEmpty() ? "" : "\n") + unknown;
    }
    // A profile that was read in full gives no message.
    if (!text.IsEmpty())
        Tell("%s\nProfile File: %s", text, path);
}

// Resets everything a profile can set: tool bars, menu bar, keys, bar layout and quick plan slots.
// The operator's own tool bars are deleted first, so that only the basic ones are left to reset.
void CMainFrame::LoadFactoryDefaultUI()
{
    UserToolBarsDeleteAll();
    for (CExtToolControlBar* bar : GetBasicToolBars())
        BasicToolBarReset(bar);
    ResetMenuBar();
    if (MenuInfo* info = MenuInfoGetDefault())
        MenuInfoResetAccelerators(info->name);
    ResetBarLayout();
    // The slots are stored in the profile, so they are emptied with the rest. A caller that loads
    // the factory UI loses the current assignments unless they were saved.
    m_pQuickMPs->Clear();
    m_wndMenuBar.UpdateMenuBar();
}

void CMainFrame::ResetMenuBar()
{
    if (MenuInfo* info = MenuInfoGetDefault())
        MenuInfoResetMenu(info->name);
}

void CMainFrame::OnMenuBarBuilt(CMenu& menu) { BKWLang.TranslateMenu(&menu); }

void CMainFrame::OnCustomizationClosed(bool changed)
{
    // A dialog closed without changes needs no reminder.
    if (!changed)
        return;
    // Without a saved profile the next start shows the factory UI, and with one it applies the
    // profile as it was saved.
    const CString profile = SelectedProfile();
    CString text = "The changed menus, tool bars and keys are kept until the program ends";
    if (profile.IsEmpty())
        text += "; the next start shows the factory ones.";
    else
        text += "; the next start applies the profile \"" + profile + "\" as it was saved.";
    text += "\nTo keep them, save them as a profile: View > User Interface Customization..., \"Save Current "
            "Profile\".";
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

// Stores or reads a profile, depending on the archive's direction. The archive has no tags, so
// both branches must handle the same values in the same order: header, quick plan slots,
// customisation, bar layout, command items.
bool CMainFrame::SerializeUIProfile(CArchive& ar)
{
    try {
        const CTApp* app = GetTheApp();
        if (ar.IsStoring()) {
            // The header is the profile version, the UI layout version, the program's version
            // text, then a WORD and two strings that are kept as fillers. The reading branch takes
            // them off again to reach the slots.
            ar << kProfileVersion << LONG(app ? app->GetUILayoutVersion() : 18)
               << (app ? app->GetVersion() : CString()) << WORD(0) << CString() << CString();
            m_pQuickMPs->Serialize(ar);
            CustomizeStateSerialize(ar);
            CExtControlBar::ProfileBarStateSerialize(this, ar);
            SerializeCommandState(ar);
            return true;
        }
        LONG profileVersion = 0, uiVersion = 0;
        ar >> profileVersion >> uiVersion;
        // Asked before anything else is read. A profile stored with layout 17 and opened where the
        // current one is 18 raises the question; equal numbers do not. After No, reading goes on
        // as usual.
        if (uiVersion != (app ? app->GetUILayoutVersion() : 18) &&
            AfxMessageBox("The application user interface has been updated since this profile\nwas last loaded.  "
                          "Would you like to switch the user interface to\nfactory defaults to ensure you're not "
                          "missing new features?\nDoing so will not affect previously saved profiles.",
                          MB_YESNO) == IDYES) {
            SetSelectedProfile("");
            LoadFactoryDefaultUI();
            m_bProfileDroppedForFactory = true;
            // The rest of the archive stays unread. The result is true because nothing failed, and
            // LoadUIProfile learns of the choice from the flag.
            return true;
        }
        CString versionText, reserved1, reserved2;
        WORD reserved = 0;
        ar >> versionText >> reserved >> reserved1 >> reserved2;
        // Cleared whatever the version, so a profile of version 0, which has no slots, leaves them
        // empty.
        m_pQuickMPs->Clear();
        if (profileVersion >= 1)
            m_pQuickMPs->Serialize(ar);
        m_bProfileLoading = 1; // the frame keeps its place and size while the bars are placed
        CustomizeStateSerialize(ar);
        // Once the position in the stream is lost, the following bytes cannot be matched to the
        // bar layout and command items. Both are skipped and keep the factory state loaded
        // beforehand.
        if (!LastStateRead().restOfStreamLost) {
            CExtControlBar::ProfileBarStateSerialize(this, ar);
            SerializeCommandState(ar);
        }
        // The menu bar is rebuilt before the layout, which needs its final size, and the redraws
        // follow the layout.
        m_wndMenuBar.UpdateMenuBar();
        RecalcLayout();
        RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        RedrawFloatingFrames();
        m_bProfileLoading = 0;
        return true;
    } catch (...) {
        // An exception may come while the flag is set; left at 1, it would keep the frame in its
        // loading state after the failure.
        m_bProfileLoading = 0;
        AfxMessageBox("Profile I/O error.", MB_OK);
        return false;
    }
}

// Catches whatever still leaves SerializeUIProfile, such as an exception out of its own handler.
// The callers rely on a plain true or false, because they still have an archive and a file to
// close.
bool CMainFrame::SerializeUIProfileSafe(CArchive& ar)
{
    try {
        return SerializeUIProfile(ar);
    } catch (...) {
        m_bProfileLoading = 0;
        AfxMessageBox("Low-level Profile I/O error.", MB_OK);
        return false;
    }
}

void CMainFrame::ShowUIProfilesDialog()
{
    // The dialog is made at the first call and kept. Later calls only refill its list, since
    // profiles may have been added or removed meanwhile.
    if (!m_pUIProfiles) {
        m_pUIProfiles = std::make_unique<DUIProfiles>(*this);
        if (!m_pUIProfiles->Create(DUIProfiles::IDD, this)) {
            // Dropped again after a failed Create, so that the next call tries anew and does not
            // show a dialog without a window.
            m_pUIProfiles.reset();
            return;
        }
    } else {
        m_pUIProfiles->FillProfileList();
    }
    m_pUIProfiles->ShowWindow(SW_SHOW);
}

LRESULT CMainFrame::OnLoadPendingProfile(WPARAM, LPARAM)
{
    // Without a selected profile the name is empty and the factory UI from StartProfileServices
    // stays.
    if (!m_strPendingProfile.IsEmpty())
        LoadUIProfile(m_strPendingProfile);
    // Emptied after use, so a repeated message does not load the profile a second time.
    m_strPendingProfile.Empty();
    return 0;
}

LRESULT CMainFrame::OnLanguageChanged(WPARAM, LPARAM)
{
    // The command texts are translated whatever the operator answers below.
    TranslateCommandTree();
    // Without a profile the factory UI is reloaded unasked. With one, the operator decides,
    // because the reload would discard the profile's menus, bars and quick plan slots; No keeps it
    // selected and in use.
    if (SelectedProfile().IsEmpty()) {
        LoadFactoryDefaultUI();
    } else if (AfxMessageBox("Language Settings have changed, but a custom UI profile is currently in use.\nWould "
                             "you like to revert to the factory default UI profile to\ntake advantage of the "
                             "Language Settings changes?",
                             MB_YESNO) == IDYES) {
        SetSelectedProfile("");
        LoadFactoryDefaultUI();
    }
    return 0;
}

void CMainFrame::OnLanguageTranslationSettings() { BKWLang.ChangeLanguage(this); }

void CMainFrame::MapProfileCommands()
{
    MapMessage(kMsgLoadPendingProfile, &CMainFrame::OnLoadPendingProfile);
    MapMessage(kMsgLanguageChanged, &CMainFrame::OnLanguageChanged);
    MapCommand(ID_VIEW_UI_CUSTOMIZATION, &CMainFrame::ShowUIProfilesDialog);
    MapCommand(IDC_UI_PROFILES, &CMainFrame::ShowUIProfilesDialog);
    MapCommand(ID_FILE_LANGUAGE_SETTINGS, &CMainFrame::OnLanguageTranslationSettings);
}

// Brings up the translated factory UI, which is the base for the profile loaded later at the first
// activation. Change notices are requested last, when the texts and bars they would rebuild exist.
void CMainFrame::StartProfileServices()
{
    TranslateCommandTree();
    LoadFactoryDefaultUI();
    BKWLang.SetChangeNotify(this, kMsgLanguageChanged);
}

void CMainFrame::OnFirstActivation()
{
    // The name is noted now and the loading left to a posted message, so that the activation
    // finishes first and the profile is applied from the message loop.
    m_strPendingProfile = SelectedProfile();
    PostMessage(kMsgLoadPendingProfile);
}
