// CTDoc: new point groups from picks: picked points moved into a new group, and points at the base
// points of picked vectors.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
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

namespace
{
const bool g_pointGroupCommandsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsFromExistingPointsMove",
                              [](SelectionBodyCall& call) { call.doc.MovePointsToNewGroup(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsFromVectors", [](SelectionBodyCall& call) {
        call.doc.MakePointsFromVectors(call.doc.m_pSelection->vectorPicks);
    });
    return true;
}();
} // namespace

void CTDoc::MovePointsToNewGroup()
{
    const BKWObArray<TargetRef>& picked = m_pSelection->pointPicks;
    CStringArray names;
    for (unsigned long i = 0; i < picked.GetSize(); ++i) {
        const Target* point = GetDatabase().GetTarget(picked[i]);
        Container* group = point ? GetDatabase().GetTargetGroup(picked[i]) : nullptr;
        if (!group)
            return;
        CString name;
        name.Format("%s-%s", group->GetName().GetString(), point->GetName().GetString());
        names.Add(name);
    }
    if (names.GetSize() == 0)
        return;
    CollectionBlobs& active = GetDatabase().GetActiveCollection()->GetBlobs();
    CString name = active.MakeUniqueGroupName(BKWLang.Get("New"), FALSE);
    if (!AskUser(BKWLang.Get("Name for new group"), name))
        return;
    CWaitCursor wait;
    if (active.HasGroup(name)) {
        AfxMessageBox(BKWLang.Get("You must specify a new groupname"), MB_OK);
        return;
    }
    Container& group = *static_cast<Container*>(active.CreateGroup(name));
    const TargetIndex first(int(group.GetTargets().GetSize()));
    if (!GetDatabase().MoveTargets(picked, group.GetRef()))
        return;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        group.RenameTarget(TargetIndex(first.GetIndex() + int(i)), names[i]);
    UpdateTreeAndView();
}

void CTDoc::MakePointsFromVectors(const BKWObArray<VectorRef>& vectors)
{
    if (vectors.GetSize() == 0)
        return;
    CollectionBlobs& active = GetDatabase().GetActiveCollection()->GetBlobs();
    CString name = active.MakeUniqueGroupName(BKWLang.Get("Vector Points"), TRUE);
    if (!AskUser(BKWLang.Get("Group to contain points"), name))
        return;
    AddVectorPointsToGroup(vectors, *static_cast<Container*>(active.CreateGroup(name)));
}

void CTDoc::AddVectorPointsToGroup(const BKWObArray<VectorRef>& vectors, Container& group)
{
    if (vectors.GetSize() == 0)
        return;
    for (unsigned long i = 0; i < vectors.GetSize(); ++i)
        if (const GVector* vector = GetDatabase().GetVector(vectors[i]))
            group.AddTargetWithUniqueName(vector->m_base, vector->m_name);
    UpdateTreeAndView();
}
