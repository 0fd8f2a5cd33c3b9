// Container: the group's "Group" dialog, its Point List and the multi-point properties command.
#include "objects/Container.h"
#include "objects/ContainerDialog.h"

#include "document/CTDoc.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ui/DlgFontCode.h"

void Container::OpenPropertiesDialog()
{
    if (GetPropertiesTracker().IsAlreadyPopped())
        return;
    auto* dialog = new ContainerDialog(&GetPropertiesTracker());
    // Group and count text are set before creation because OnInitDialog and the first data
    // exchange read them. The count is plain text and does not follow later changes to the group.
    dialog->SetGroup(this);
    CString count;
    count.Format("%s %d %s", BKWLang.Get("Contains").GetString(), int(m_targets.GetSize()),
                 BKWLang.Get("points.").GetString());
    dialog->SetCountText(count);
    // Once its window exists the dialog frees itself in PostNcDestroy, so it is deleted here only
    // when creation fails.
    if (!DlgFontCode::PreModelessWithFont(dialog, ContainerDialog::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}

void Container::RefreshPropertiesDialog()
{
    // The cast gives null when the tracker has no dialog or one of another type, and the call then
    // does nothing.
    if (auto* dialog = dynamic_cast<ContainerDialog*>(GetPropertiesTracker().GetDlg()))
        dialog->Refresh();
}

void Container::SetPointProperties()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    BKWObArray<TargetRef> points;
    m_targets.GetTargetRefs(points);
    doc->SetPropertiesOfPoints(points);
}
