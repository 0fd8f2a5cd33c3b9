// Frame: its node in the job tree, its context menu, its property dialog and the working-frame command.
#include "objects/Frame.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/tree/JobTreePopup.h"
#include "objects/FrameDialog.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MonitorDuration.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CTreeCtrl.h"
#include "res/resource.h"

// The suffix follows the frame's current handedness, so whatever changes that must call
// UpdateTreeLabel to keep the node's text in step.
CString Frame::GetTreeLabel()
{
    return IsLeftHanded() ? m_name + BKWLang.Get(" (Left-Handed)") : m_name;
}

void Frame::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    // A frame without a node, or without a tree, skips its own text; the base class update runs
    // either way.
    if (m_treeItem && tree)
        tree->SetItemText(m_treeItem, GetTreeLabel());
    DatabaseItem::UpdateTreeLabel();
}

int Frame::InsertIntoTree(HTREEITEM parent)
{
    // A frame that already has a node keeps it, so a repeated call adds no duplicate.
    if (GetTreeCtrl() && !m_treeItem)
        m_treeItem = InsertTreeItem(parent, TVI_LAST, GetTreeLabel(), -1, this, false);
    return 0;
}

int Frame::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup("Frame");
    if (!screenPos || !popup.Get())
        return 0;
    popup.CheckStates(IsVisible(), IsHighlighted(), IsInCompositeReport());
    return popup.Track(*screenPos, tree);
}

void Frame::MakeActive()
{
    CTDoc* doc = GetDoc();
    if (!doc)
        return;
    {
        // The inner scope ends the monitor before the views are updated, so it covers only the
        // change of working frame.
        MonitorDuration monitor("\nMakedefault\n");
        doc->SetWorkingFrame(GetRef());
    }
    doc->UpdateView();
}

bool Frame::IsHighlighted()
{
    // The working frame counts as highlighted even when its own flag is off, which also sets the
    // context menu's check.
    return Blob::IsHighlighted() || IsWorkingFrame();
}

void Frame::RefreshTreeChildren()
{
    if (GetPropertiesTracker().IsAlreadyPopped(false))
        static_cast<FrameDialog*>(GetPropertiesTracker().GetDlg())->RefreshFromFrame();
}

void Frame::OpenPropertiesDialog()
{
    if (GetPropertiesTracker().IsAlreadyPopped())
        return;
    auto* dialog = new FrameDialog(&GetPropertiesTracker(), this);
    // A modeless dialog outlives this call, hence the heap; it is deleted here only when it could
    // not be created.
    if (!DlgFontCode::PreModelessWithFont(dialog, FrameDialog::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}
