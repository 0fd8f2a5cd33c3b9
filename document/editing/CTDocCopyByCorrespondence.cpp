// CTDoc: copies of a group's points under the names of the reference points a matcher pairs them with,
// by proximity or by the distances between the points.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DAutoCorrespondGroups.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/AutoCorrespondVectors.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

namespace
{
// The flag exists for its initialiser, which runs during static initialisation and enters both
// commands in the table under their names. The names are lookup keys, so a changed spelling here
// detaches the command.
const bool g_copyByCorrespondenceBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsAutoCorrespond2GroupsInterPointDistance",
                              [](SelectionBodyCall& call) { call.doc.CopyGroupByInterPointDistance(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsAutoCorrespond2GroupsProximity",
                              [](SelectionBodyCall& call) { call.doc.CopyGroupByProximity(); });
    return true;
}();
} // namespace

void CTDoc::CopyGroupByInterPointDistance()
{
    InterPointDistanceAutoCorrespondVectors matcher;
    CopyGroupByCorrespondence(matcher, InterPointDistanceAutoCorrespondVectors::kDefaultTolerance);
}

void CTDoc::CopyGroupByProximity()
{
    ProximityAutoCorrespondVectors matcher;
    CopyGroupByCorrespondence(matcher, ProximityAutoCorrespondVectors::kDefaultTolerance);
}

// Shared by both commands, which differ only in the matcher and its default tolerance. Pick 0 is
// the group that lends the names, pick 1 the group whose points are copied. Until the user has
// accepted both the settings and the proposed names, no group is created, so each early return
// leaves the job's groups as they were.
void CTDoc::CopyGroupByCorrespondence(AutoCorrespondVectors& matcher, double defaultInches)
{
    EndSelectionMode();
    const BlobRef* reference = m_pSelection->GetSelectedBlobRef(0);
    const BlobRef* copied = m_pSelection->GetSelectedBlobRef(1);
    Collection* active = m_pCollections->GetActiveCollection();
    if (!active || !reference || !copied || !m_pCollections->IsValidGroupRef(*reference) ||
        !m_pCollections->IsValidGroupRef(*copied))
        return;
    const Container& references = *m_pCollections->GetTargetGroup(*reference);
    const Container& group = *m_pCollections->GetTargetGroup(*copied);

    DAutoCorrespondGroups dialog;
    // The default is in inches and the dialog works in the job's units: 0.1 inch would be offered
    // as 2.54 in millimetres.
    dialog.m_tolerance = defaultInches * InchesToUnitsFactor();
    dialog.m_groupName = group.GetName() + BKWLang.Get(" Auto-Cor.");
    DlgFontCode::PreModalWithFont(&dialog, DAutoCorrespondGroups::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    // The name is made unique after the dialog, because the user may have typed one already in
    // use. FindOrCreateGroup below then makes a new group instead of adding to an existing one.
    const CString name = active->GetBlobs().MakeUniqueGroupName(dialog.m_groupName, FALSE);

    CStringArray names;
    if (!ProposeCorrespondingNames(references, group, dialog.m_tolerance, matcher, names)) {
        AfxMessageBox(BKWLang.Get("No matching points found."), MB_OK);
        return;
    }
    if (!ReviewProposedNames(group, names))
        return;
    Container& copies =
        *static_cast<Container*>(active->GetBlobs().GetAt(active->GetBlobs().FindOrCreateGroup(name, true)));
    const ContainerTargetArray& points = group.GetTargets();
    // The names run parallel to the group's points, names[i] belonging to point i, so neither list
    // may be reordered or filtered on its own before this loop.
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        copies.AddTarget(*points.GetAt(i)->GetPosition(), names[INT_PTR(i)], 0.0);
    UpdateTreeAndView();
}
