// CTDoc: queries answered with a new vector group of the active collection: "whiskers" from one
// picked point to many, from a picked point to each point of a group, and between the like-named
// points of two groups.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "objects/Container.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"

#include <memory>

namespace
{
// The flag only gives the lambda an initializer to run in, so the three handlers are registered
// during static initialization, before any code asks for them by name.
const bool g_queryVectorGroupBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnQueryPointsToSinglePoint",
                              [](SelectionBodyCall& call) { call.doc.MakePointsToSinglePointVectors(); });
    SelectionBodies::Register("CTDoc::OnQueryGroupToPoint",
                              [](SelectionBodyCall& call) { call.doc.MakeGroupToPointVectors(); });
    SelectionBodies::Register("CTDoc::OnQueryGroupToGroupMakeVectorGroupWhiskers",
                              [](SelectionBodyCall& call) { call.doc.MakeGroupToGroupVectorsCommand(); });
    return true;
}();

// A new vector group in the next working colour.
std::unique_ptr<VectorContainer> NewQueryVectorGroup(CTDoc& doc)
{
    // The group comes back unowned by any collection. Until a caller releases it into one, the
    // unique_ptr deletes it on an early exit.
    auto group = std::make_unique<VectorContainer>(&doc);
    group->GetColor() = doc.m_pWorkingColor->GetNewObjectColor();
    return group;
}
} // namespace

void CTDoc::MakePointsToSinglePointVectors()
{
    // Both picks are checked before anything changes, so an incomplete selection returns with
    // selection mode still on and no group made.
    const TargetRef* referenceRef = picked::PointRef(*this, 0);
    const BKWObArray<TargetRef>& points = m_pSelection->pointPicks;
    if (!referenceRef || points.GetSize() == 0)
        return;
    EndSelectionMode();
    const TargetRef reference = *referenceRef;
    const Vector origin = *GetDatabase().GetTarget(reference)->GetPosition();
    const CString referenceName = GetTargetName(reference);
    std::unique_ptr<VectorContainer> group = NewQueryVectorGroup(*this);
    CStringArray lines;
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        // A picked point that no longer resolves is skipped and leaves neither a vector nor a
        // history line.
        const Target* point = GetDatabase().GetTarget(*points.GetAt(i));
        if (!point)
            continue;
        const CString name = GetTargetName(*points.GetAt(i));
        // All vectors share the one origin and carry the name of their own point. Points A and B
        // picked against R give vectors A and B and the history lines "A - R" and "B - R".
        group->AddVectorBetweenPoints(name, origin, *point->GetPosition(), 1);
        CString line;
        line.Format("%s - %s", name.GetString(), referenceName.GetString());
        lines.Add(line);
    }
    group->GetHistory().AddEntry(BKWLang.Get("Points to Single Point"), lines, LogEntry::eHistory);
    // release() empties the unique_ptr, so this reference is taken first to reach the group once
    // the collection holds it.
    VectorContainer& made = *group;
    GetDatabase().GetActiveCollection()->GetBlobs().Add(group.release());
    made.UpdateGeometry();
    UpdateTreeAndView();
}

void CTDoc::MakeGroupToPointVectors()
{
    // Pick 0 must be the group and pick 1 the single point. An empty group ends the command here,
    // so no empty vector group is added.
    Container* points = picked::ObjectOfKind<Container>(*this, 0);
    const TargetRef* pointRef = picked::PointRef(*this, 1);
    if (!points || !pointRef || points->GetTargets().GetSize() == 0)
        return;
    const Vector origin = *GetDatabase().GetTarget(*pointRef)->GetPosition();
    std::unique_ptr<VectorContainer> group = NewQueryVectorGroup(*this);
    const ContainerTargetArray& targets = points->GetTargets();
    for (unsigned long i = 0; i < targets.GetSize(); ++i)
        group->AddVectorBetweenPoints(targets.GetAt(i)->GetName(), origin, *targets.GetAt(i)->GetPosition(), 1);
    // One line names the whole group and the point, unlike the points query, which logs a line per
    // vector.
    CString line;
    line.Format("%s: %s - %s", BKWLang.Get("Group to Point").GetString(), points->GetFullName().GetString(),
                GetTargetName(*pointRef).GetString());
    group->GetHistory().AddEntry(line, LogEntry::eHistory);
    VectorContainer& made = *group;
    GetDatabase().GetActiveCollection()->GetBlobs().Add(group.release());
    made.UpdateGeometry();
    // Selection mode ends only here because pointRef, which comes from the picks, is read up to
    // the history line.
    EndSelectionMode();
    UpdateTree();
}

void CTDoc::MakeGroupToGroupVectorsCommand()
{
    Container* first = picked::ObjectOfKind<Container>(*this, 0);
    Container* second = picked::ObjectOfKind<Container>(*this, 1);
    if (!first || !second)
        return;
    // Groups A and B give a vector group named "A-B".
    CString name;
    name.Format("%s-%s", first->GetName().GetString(), second->GetName().GetString());
    MakeGroupToGroupVectors(first->GetRef(), second->GetRef(), name, true);
}
