#include "app/DUIProfiles.h"

#include "app/CMainFrame.h"
#include "app/UIProfileFiles.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxTypes.h"

namespace
{
const platform::DialogRegistration profilesDialog([] {
    return platform::DialogTemplate(DUIProfiles::IDD, "User Interface Profiles", CRect(0, 0, 220, 200))
        .Group("Select Existing Saved Profile")
        .List(IDC_UI_PROFILE_LIST, LBS_NOTIFY | LBS_SORT)
        .Button(IDC_UI_PROFILE_DELETE, "Delete")
        .EndGroup()
        .Group("Make New Profile")
        .Button(IDC_UI_PROFILE_SAVE, "Save Current Profile")
        .Button(IDC_UI_PROFILE_CUSTOMIZE, "Customize Current Profile")
        .EndGroup()
        .Button(IDC_UI_PROFILE_HELP, "UIProfiles.htm")
        .Button(IDC_UI_PROFILES, "Button1");
});

const platform::DialogRegistration nameDialog([] {
    return platform::DialogTemplate(DUIProfileName::IDD, "Profile Name", CRect(0, 0, 200, 60))
        .Edit(IDC_UI_PROFILE_NAME)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

const char* const kFactoryText = "< Factory Defaults >";
} // namespace

DUIProfiles::DUIProfiles(CMainFrame& frame) : CDialog(IDD, &frame), m_frame(frame)
{
    MapControl(LBN_SELCHANGE, IDC_UI_PROFILE_LIST, &DUIProfiles::OnSelchangeProfile);
    for (UINT code : {LBN_SELCANCEL, LBN_SETFOCUS, LBN_KILLFOCUS})
        MapControl(code, IDC_UI_PROFILE_LIST, &DUIProfiles::UpdateDeleteButton);
    MapCommand(IDC_UI_PROFILE_SAVE, &DUIProfiles::OnSaveCurrent);
    MapCommand(IDC_UI_PROFILE_DELETE, &DUIProfiles::OnDelete);
    MapCommand(IDC_UI_PROFILE_CUSTOMIZE, &DUIProfiles::OnCustomize);
}

BOOL DUIProfiles::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (CWnd* unused = GetDlgItem(IDC_UI_PROFILES)) // a button of the template that is never shown
        unused->ShowWindow(SW_HIDE);
    FillProfileList();
    UpdateDeleteButton();
    return TRUE;
}

void DUIProfiles::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_UI_PROFILE_LIST, m_profiles);
    DDX_Control(dx, IDC_UI_PROFILE_HELP, m_help);
}

void DUIProfiles::FillProfileList()
{
    m_profiles.ResetContent();
    m_profiles.SetItemData(m_profiles.AddString(kFactoryText), kFactoryEntry);
    const CStringArray names = UIProfileFiles::Names(UIProfileFiles::Folder());
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        m_profiles.AddString(names[i]);
}

bool DUIProfiles::IsSavedProfileSelected() const
{
    const int selected = m_profiles.GetCurSel();
    return selected >= 0 && m_profiles.GetItemData(selected) != kFactoryEntry;
}

void DUIProfiles::UpdateDeleteButton()
{
    if (CWnd* button = GetDlgItem(IDC_UI_PROFILE_DELETE))
        button->EnableWindow(IsSavedProfileSelected());
}

void DUIProfiles::OnSelchangeProfile()
{
    UpdateDeleteButton();
    const int selected = m_profiles.GetCurSel();
    if (selected < 0)
        return;
    if (m_profiles.GetItemData(selected) == kFactoryEntry) {
        m_frame.LoadFactoryDefaultUI();
        AfxGetApp()->WriteProfileString("GUI", "SelectedProfile", "");
        return;
    }
    CString name;
    m_profiles.GetText(selected, name);
    m_frame.LoadUIProfile(name);
}

void DUIProfiles::OnSaveCurrent()
{
    DUIProfileName dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    m_frame.SaveUIProfile(dialog.m_strName);
    FillProfileList();
    m_profiles.SelectString(-1, dialog.m_strName);
    OnSelchangeProfile();
}

void DUIProfiles::OnCustomize() { m_frame.ShowCustomizationDialog(); }

void DUIProfiles::OnDelete()
{
    const int selected = m_profiles.GetCurSel();
    if (selected < 0)
        return;
    CString name, question;
    m_profiles.GetText(selected, name);
    question.Format("Are you sure you want to delete the saved profile?\nProfile Name: %s", name.GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    const CString folder = UIProfileFiles::Folder();
    if (folder.IsEmpty())
        return;
    platform::DeleteFile(UIProfileFiles::PathOf(folder, name));
    FillProfileList();
    UpdateDeleteButton();
}

BOOL DUIProfileName::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetDlgItemText(IDC_UI_PROFILE_NAME, m_strName);
    GotoDlgCtrl(GetDlgItem(IDC_UI_PROFILE_NAME));
    return FALSE;
}

void DUIProfileName::OnOK()
{
    GetDlgItemText(IDC_UI_PROFILE_NAME, m_strName);
    if (m_strName.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("You must provide a name for the profile."), MB_OK);
        return;
    }
    const bool purified = StringHelper::PurifyPathname(m_strName);
    if (StringHelper::RemoveCharacters(m_strName, "\\/") > 0 || purified) {
        CString notice;
        notice.Format("%s\n%s: %s", BKWLang.Get("Invalid characters have been removed from the entered profile name").GetString(),
                      BKWLang.Get("New Profile Name").GetString(), m_strName.GetString());
        AfxMessageBox(notice, MB_OK);
    }
    if (UIProfileFiles::FindName(UIProfileFiles::Folder(), m_strName)) {
        CString question;
        question.Format("%s.  %s\n%s: %s", BKWLang.Get("A profile already exists with that name").GetString(),
                        BKWLang.Get("Do you want to overwrite the existing profile?").GetString(),
                        BKWLang.Get("Profile Name").GetString(), m_strName.GetString());
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return;
    }
    CDialog::OnOK();
}
