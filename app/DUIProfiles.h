#pragma once
// "User Interface Profiles": the saved UI profiles and the factory UI in a list; choosing an entry
// applies it at once. Profiles are saved under a name asked in "Profile Name", and deleted.
#include "controls/HelpButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

class CMainFrame;

class DUIProfiles : public CDialog
{
public:
    static constexpr UINT IDD = IDD_UI_PROFILES;
    // Item data of the factory entry.
    static constexpr DWORD_PTR kFactoryEntry = DWORD_PTR(-1);

    explicit DUIProfiles(CMainFrame& frame);

    // "< Factory Defaults >" and the saved profiles, sorted.
    void FillProfileList();
    void UpdateDeleteButton();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The close box hides the dialog; the frame keeps it.
    void OnCancel() override { ShowWindow(SW_HIDE); }

private:
    void OnSelchangeProfile();
    void OnSaveCurrent();
    void OnDelete();
    // The main frame's customisation dialog.
    void OnCustomize();
    bool IsSavedProfileSelected() const;

    CMainFrame& m_frame;
    CListBox m_profiles;
    HelpButton m_help;
};

// "Profile Name": the name of a profile to save, cleaned of characters a file name cannot hold;
// an existing profile of that name is overwritten only when the operator agrees.
class DUIProfileName : public CDialog
{
public:
    static constexpr UINT IDD = IDD_UI_PROFILE_NAME;

    explicit DUIProfileName(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    CString m_strName;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
