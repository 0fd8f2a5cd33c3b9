// CTDoc: vector groups built from picks: copies of picked vectors, a point group measured along a
// vector group's directions, and the probing directions of measured points.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "objects/Container.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ui/AskUser.h"

namespace
{
const bool g_vectorGroupsFromPicksBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructVectorGroupFromExistingVectors", [](SelectionBodyCall& call) {
        call.doc.MakeVectorGroupFromVectors(call.doc.m_pSelection->vectorPicks);
    });
    SelectionBodies::Register("CTDoc::OnQueryGroupToVectorGroupOriginsAlongVectorDirections",
                              [](SelectionBodyCall& call) { call.doc.ProjectGroupOntoVectors(); });
    SelectionBodies::Register("CTDoc::OnConstructVectorGroupFromPointMeasurementProbing", [](SelectionBodyCall& call) {
        call.doc.VectorsFromProbingDirections(call.doc.m_pSelection->pointPicks);
    });
    return true;
}();

// The vector a reference designates; null when its group or position is gone.
const GVector* PickedVectorOf(const CollectionArray& database, const VectorRef& vector)
{
    auto* group =
        database.IsValidBlobRef(vector) ? dynamic_cast<VectorContainer*>(database.GetBlob(vector)) : nullptr;
    const int position = vector.GetVectorIndex().GetIndex();
    return group && position >= 0 && position < group->GetVectors().GetCount()
               ? group->GetVectors().GetVector(vector.GetVectorIndex())
               : nullptr;
}

// A new vector group of the active collection under the name ("*" appended while taken).
VectorContainer& NewVectorGroupNamed(CTDoc& doc, CString name)
{
    return *static_cast<VectorContainer*>(doc.GetDatabase().GetActiveCollection()->GetBlobs().CreateVectorGroup(name));
}
} // namespace

bool CTDoc::MakeVectorGroupFromVectors(const BKWObArray<VectorRef>& vectors)
{
    if (vectors.GetSize() == 0)
        return false;
    CString name = GetDatabase().GetActiveCollection()->GetBlobs().MakeUniqueName(
        BKWLang.Get("Selected Vectors"), RUNTIME_CLASS(VectorContainer), TRUE);
    if (!AskUser(BKWLang.Get("Name for new Vector Group"), name))
        return false;
    VectorContainer& group = NewVectorGroupNamed(*this, name);
    for (unsigned long i = 0; i < vectors.GetSize(); ++i)
        if (const GVector* vector = PickedVectorOf(GetDatabase(), *vectors.GetAt(i)))
            group.AddVector(vector->Clone());
    UpdateTreeAndView();
    return true;
}

void CTDoc::ProjectGroupOntoVectors()
{
    Container* points = picked::ObjectOfKind<Container>(*this, 0);
    VectorContainer* directions = picked::ObjectOfKind<VectorContainer>(*this, 1);
    if (!points || !directions)
        return;
    CString name;
    name.Format("%s%s%s", points->GetName().GetString(), BKWLang.Get(" to ").GetString(),
                directions->GetName().GetString());
    if (!AskUser(BKWLang.Get("Name for results vector group"), name))
        return;
    VectorContainer& results = NewVectorGroupNamed(*this, name);
    results.m_dMagnification = 1.0;
    BKWProgress progress(BKWLang.Get("Computing projected distances..."));
    const int count = directions->GetVectors().GetCount();
    for (int i = 0; i < count; ++i) {
        progress.Update(i, count);
        const GVector& along = *directions->GetVectors().GetAt(i);
        TargetIndex found;
        if (!points->GetTargets().FindTarget(along.m_name, found))
            continue;
        const Target& point = *points->GetTargets().GetAt(found.GetIndex());
        Vector d = along.m_vector;
        d.Normalize();
        const double s = Vector::DistanceAlongAxisToPoint(along.m_base, d, *point.GetPosition());
        results.AddVector(new GVector(point.GetName(), along.m_base, d * s, s >= 0.0 ? 1 : 0));
    }
    UpdateTreeAndView();
}

void CTDoc::VectorsFromProbingDirections(const BKWObArray<TargetRef>& points)
{
    if (points.GetSize() == 0)
        return;
    VectorContainer& group = NewVectorGroupNamed(*this, "ProbingDirections");
    CStringArray lines;
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const TargetRef& pointRef = *points.GetAt(i);
        const Target* point = GetDatabase().GetTarget(pointRef);
        Vector direction;
        if (!point || !GetAverageShotDirection(pointRef, direction))
            continue;
        group.AddNamedVector(point->GetName(), *point->GetPosition(), direction);
        lines.Add("   " + GetTargetName(pointRef));
    }
    if (lines.GetSize() > 0)
        group.GetHistory().AddEntry(BKWLang.Get("Construct Vectors from Probing Directions"), lines,
                                    LogEntry::eHistory);
    UpdateTreeAndView();
}
