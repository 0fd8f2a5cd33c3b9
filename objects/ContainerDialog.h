#pragma once
// "Group": the modeless property dialog of a point group, one per group on its properties tracker.
// It edits the group's name and notes ("Close" applies them too), shows how many points it held
// when it opened, and opens the group's point list, colour and context menu.
#include "olmarek/ui/CForceFitStatic.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "res/resource.h"

class Container;

class ContainerDialog : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_POINT_GROUP;

    explicit ContainerDialog(ModelessDialogTracker* tracker);

    // The group, its name and its collection's name.
    void SetGroup(Container* group);
    void SetCountText(const CString& text) { m_countText = text; }
    // The group was changed elsewhere: the notes typed here are kept in the group, and the name and
    // collection shown again.
    void Refresh();
    // The notes and name into the group, which is relabelled; the document is marked changed.
    void Apply();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    void ReadNotes();
    void ApplyName();
    void OnViewPointList();
    void OnColor();
    void OnMenu();

    MultiLineEdit m_notesEdit;
    CString m_nameText;
    CString m_collectionName;
    CString m_countText;
    CForceFitStatic m_collectionStatic;
    CEdit m_nameEdit;
    Container* m_group = nullptr;
};
