#pragma once
// "Frame": the modeless property dialog of a frame: its name (unique among the frames of its
// collection), notes and colour; it makes the frame the working frame, opens its context menu and
// its placement's transform dialog ("Frame Position").
#include "objects/DynamicDialogUpdate.h"
#include "document/transform/TransformDialogTracker.h"
#include "olmarek/ui/CForceFitStatic.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Frame;

class FrameDialog : public CDialog, public TransformDialogTracker, public DynamicDialogUpdate, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_FRAME;

    FrameDialog(ModelessDialogTracker* tracker, Frame* frame);

    // The frame changed elsewhere: its name, collection, status and open placement are shown again.
    void RefreshFromFrame();
    // The job changed: as RefreshFromFrame.
    void UpdateDialog() override { RefreshFromFrame(); }
    // The placement applied in "Frame Position": the frame takes it.
    void OnTransformChanged(const Transform& transform) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Update": the edits are applied and the dialog stays.
    void OnOK() override;
    // Escape: as "Close".
    void OnCancel() override;
    // The rectangle kept under "windows" / "FrameDialog": restored when shown, saved when destroyed.
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    // The name read from the dialog: refused when empty or when another frame of the collection has
    // it; otherwise the frame takes it. False when refused.
    bool ValidateName();
    void ApplyEdits();
    void UpdateStatusLine();
    void OnCloseButton();
    void OnMakeWorking();
    void OnTransform();
    void OnColor();
    void OnMenu();
    void OnAxis(UINT id);

    Frame* m_pFrame;
    CString m_strName;
    MultiLineEdit m_notes;
    CString m_strCollection;
    CForceFitStatic m_collectionStatic;
};
