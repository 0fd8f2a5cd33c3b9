// CTDoc: new point groups from picks: picked points moved into a new group, and points at the base
// points of picked vectors.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"

namespace point_group_commands
{
// The picked points into a new group of the active collection, each renamed "<group>-<point>".
void MovePointsToNewGroup(CTDoc& doc)
{
    // This is a reference to the live pick list, not a copy, so the same picks are read for the
    // names and then given to MoveTargets.
    const BKWObArray<TargetRef>& picked = doc.m_pSelection->pointPicks;
    CStringArray names;
    // The new names are collected before anything moves, because they are built from the group
    // each point is in now. After the move that old group can no longer be looked up from the
    // point.
    for (unsigned long i = 0; i < picked.GetSize(); ++i) {
        const Target* point = doc.GetDatabase().GetTarget(picked[i]);
        Container* group = point ? doc.GetDatabase().GetTargetGroup(picked[i]) : nullptr;
        // One pick that does not resolve to a point and its group ends the whole command. Nothing
        // has been created or moved yet, so the job stays as it was.
        if (!group)
            return;
        // A point "P1" in group "A" becomes "A-P1". The group part keeps points apart that had the
        // same name in different groups.
        names.Add(group->GetName() + "-" + point->GetName());
    }
    if (names.GetSize() == 0)
        return;
    CollectionBlobs& active = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    CString name = active.MakeUniqueGroupName(BKWLang.Get("New"), FALSE);
    if (!AskUser(BKWLang.Get("Name for new group"), name))
        return;
    CWaitCursor wait;
    // The proposed name was unique, but the operator may have typed another one, so it is tested
    // again before the group is created.
    if (active.HasGroup(name)) {
        AfxMessageBox(BKWLang.Get("You must specify a new groupname"), MB_OK);
        return;
    }
    Container& group = *active.CreateGroup(name);
    // The size before the move is the index the first moved point will get. It has to be read
    // before MoveTargets, which makes the group grow.
    const TargetIndex first(int(group.GetTargets().GetSize()));
    if (!doc.GetDatabase().MoveTargets(picked, group.GetRef()))
        return;
    // This relies on the moved points standing in pick order from first on. With first at 0 and
    // three picks, names[0] to names[2] go to the points 0, 1 and 2.
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        group.RenameTarget(TargetIndex(first.GetIndex() + int(i)), names[i]);
    doc.UpdateTreeAndView();
}

// A point at each picked vector's base point, named after the vector, in a new group.
void MakePointsFromVectors(CTDoc& doc)
{
    const BKWObArray<VectorRef>& picked = doc.m_pSelection->vectorPicks;
    if (picked.GetSize() == 0)
        return;
    CollectionBlobs& active = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    CString name = active.MakeUniqueGroupName(BKWLang.Get("Vector Points"), TRUE);
    if (!AskUser(BKWLang.Get("Group to contain points"), name))
        return;
    Container& group = *active.CreateGroup(name);
    // Unlike the move above, a pick that no longer resolves is passed over and the others still
    // give points. The target name is made unique within the group on each pass, so two vectors of
    // the same name give two distinct points.
    for (unsigned long i = 0; i < picked.GetSize(); ++i)
        if (const GVector* vector = doc.GetDatabase().GetVector(picked[i]))
            group.AddTarget(vector->m_base, group.GetTargets().MakeUniqueTargetName(vector->m_name), 0.0);
    doc.UpdateTreeAndView();
}

// The constant exists for its initializer: running the lambda during static initialization enters
// both commands in SelectionBodies. The strings are the keys they are registered under, so a
// changed key must be changed wherever it is looked up as well.
const bool g_pointGroupCommandsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsFromExistingPointsMove",
                              [](SelectionBodyCall& call) { MovePointsToNewGroup(call.doc); });
    SelectionBodies::Register("CTDoc::OnConstructPointsFromVectors",
                              [](SelectionBodyCall& call) { MakePointsFromVectors(call.doc); });
    return true;
}();
} // namespace point_group_commands
