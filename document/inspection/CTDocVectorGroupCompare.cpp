// CTDoc: vector groups that compare data: point group to point group by matching names, and the area
// profile check of vector groups against reference vectors.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <memory>

namespace
{

// Picks of mode 298: the reference vectors, then the vector groups; asks radius and tolerance with the
// completion's defaults (job units); Cancel at either prompt ends the command.
void AreaProfileCheckFromPicks(SelectionBodyCall& call)
{
    // A value passed with the call replaces its own default only. With one value, the radius
    // starts from that value and the tolerance still starts from 0.01 inch in job units.
    double radius = call.values.size() > 0 ? call.values[0] : 1.0 * call.doc.InchesToUnitsFactor();
    double tolerance = call.values.size() > 1 ? call.values[1] : 0.01 * call.doc.InchesToUnitsFactor();
    // The || short-circuits, so cancelling the radius prompt skips the tolerance prompt, and
    // nothing has been created by then.
    if (!AskUser(BKWLang.Get("Enter Area Radius"), radius) || !AskUser(BKWLang.Get("Enter Area Tolerance"), tolerance))
        return;
    const SelectionWrapper& selection = *call.doc.m_pSelection;
    BKWObArray<BlobRef> groups;
    // A VectorRef also passes the cast to BlobRef, so the second cast keeps single picked vectors
    // out of the group list. Accepted references are copied, which leaves the selection's own
    // entries alone.
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        if (const auto* group = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i));
            group && !dynamic_cast<const VectorRef*>(group))
            groups.Add(new BlobRef(*group));
    // With no result name given, the name is built from the first usable group.
    call.doc.AreaProfileCheck(selection.vectorPicks, groups, radius, tolerance, CString(), nullptr);
}

// The vector a reference designates; null when its group or position is gone.
const GVector* DesignatedVector(const CollectionArray& database, const VectorRef& vector)
{
    // The reference is validated before the lookup, and a blob of another class becomes null
    // through the downcast, so both cases end in a null result.
    auto* group =
        database.IsValidBlobRef(vector) ? DYNAMIC_DOWNCAST(VectorContainer, database.GetBlob(vector)) : nullptr;
    // The position may outlive the vector it was taken for, hence the range test: in a group of 4
    // vectors, positions 0 to 3 pass and 4 gives null.
    const int position = vector.GetVectorIndex().GetIndex();
    return group && position >= 0 && position < group->GetVectors().GetCount()
               ? group->GetVectors().GetVector(vector.GetVectorIndex())
               : nullptr;
}

// The constant exists for its initialiser, which registers the body during static initialisation.
// The string is the lookup key, so it has to stay in step with whoever asks for the command.
const bool g_vectorGroupCompareBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructVectorGroupAreaProfileCheck", &AreaProfileCheckFromPicks);
    return true;
}();

} // namespace

// Compares each point of the first group with each point of the second, so the work grows with the
// product of the sizes. True means the vector group was made, even if no name matched and it
// stayed empty.
bool CTDoc::MakeGroupToGroupVectors(const BlobRef& groupA, const BlobRef& groupB, const CString& name,
                                    bool openProperties)
{
    CollectionArray& database = *m_pCollections;
    // A plan step may name a group that no longer exists: nothing is made.
    auto* first = database.IsValidBlobRef(groupA) ? DYNAMIC_DOWNCAST(Container, database.GetBlob(groupA)) : nullptr;
    auto* second = database.IsValidBlobRef(groupB) ? DYNAMIC_DOWNCAST(Container, database.GetBlob(groupB)) : nullptr;
    // Tested before anything is allocated, so a missing group or one that is not a Container
    // leaves the document unchanged.
    if (!first || !second)
        return false;
    // The new group goes to the active collection, whichever collections the two point groups
    // belong to.
    CollectionBlobs& objects = database.GetActiveCollection()->GetBlobs();
    auto group = std::make_unique<VectorContainer>(this);
    group->SetName(objects.MakeUniqueName(name, RUNTIME_CLASS(VectorContainer), FALSE));
    group->GetColor() = m_pWorkingColor->GetNewObjectColor();
    // Ownership passes to the collection with release(), so this plain pointer is what the rest of
    // the method works through.
    VectorContainer* made = group.get();
    objects.Add(group.release());
    CString line;
    line.Format("%s: %s - %s", BKWLang.Get("Group to Group").GetString(), first->GetFullName().GetString(),
                second->GetFullName().GetString());
    made->GetHistory().AddEntry(line, LogEntry::eHistory);
    made->UpdateGeometry();
    const ContainerTargetArray& pointsA = first->GetTargets();
    const ContainerTargetArray& pointsB = second->GetTargets();
    for (unsigned long a = 0; a < pointsA.GetSize(); ++a) {
        const Target& from = *pointsA.GetAt(a);
        // The inner loop does not stop at a match, so repeated names multiply: two points "P1" in
        // the first group and three in the second give six vectors. Each runs from the first
        // group's point to the second's and takes the first one's name.
        for (unsigned long b = 0; b < pointsB.GetSize(); ++b) {
            const Target& to = *pointsB.GetAt(b);
            if (StringHelper::NameCompare(from.GetName(), to.GetName()))
                made->AddVectorBetweenPoints(from.GetName(), *from.GetPosition(), *to.GetPosition(), 1);
        }
    }
    EndSelectionMode();
    UpdateTree();
    if (openProperties)
        made->OpenPropertiesDialog();
    return true;
}

// Measures how far the deviation of nearby vectors differs from that of each reference vector. A
// vector within the radius of two references yields two result vectors, one for each. True is
// returned even if no vector was near enough.
bool CTDoc::AreaProfileCheck(const BKWObArray<VectorRef>& references, const BKWObArray<BlobRef>& groups, double radius,
                             double tolerance, const CString& collection, const CString* resultName)
{
    if (references.GetSize() == 0 || groups.GetSize() == 0)
        return false;
    CollectionArray& database = *m_pCollections;
    auto result = std::make_unique<VectorContainer>(this);
    result->GetColor() = m_pWorkingColor->GetNewObjectColor();
    result->SetVisible(true, false);
    const VectorContainer* templateGroup = nullptr;
    for (unsigned long r = 0; r < references.GetSize(); ++r) {
        // A reference whose vector has gone is skipped, and the others are still checked.
        const GVector* found = DesignatedVector(database, *references.GetAt(r));
        if (!found)
            continue;
        const GVector& reference = *found;
        const double referenceDeviation = reference.GetSignedLength();
        for (unsigned long g = 0; g < groups.GetSize(); ++g) {
            const BlobRef& groupRef = *groups.GetAt(g);
            auto* group = database.IsValidBlobRef(groupRef)
                              ? DYNAMIC_DOWNCAST(VectorContainer, database.GetBlob(groupRef))
                              : nullptr;
            if (!group)
                continue;
            // The first group that resolves supplies the display settings and the base of the
            // default name further down.
            if (!templateGroup)
                templateGroup = group;
            // Vectors of a result hold differences of deviations, not deviations, so such a group
            // is passed over and the loop goes on with the next.
            if (group->m_bAreaProfileResult) {
                AfxMessageBox(BKWLang.Get("Can't perform this operation on an Area Profile Check result"), MB_OK);
                continue;
            }
            const VectorContainerGVectorArray& vectors = group->GetVectors();
            for (unsigned long k = 0; k < vectors.GetSize(); ++k) {
                const GVector& near = *vectors.GetAt(k);
                // Distance is taken between base points, and one exactly at the radius still
                // counts. A reference whose own group is among the groups also meets itself,
                // giving a delta of 0.
                if (near.m_base.Distance(reference.m_base) > radius)
                    continue;
                const double deviation = near.GetSignedLength();
                Vector direction = near.m_vector;
                direction.Normalize();
                // A negative signed length means the vector points against its positive side, so
                // flipping it makes the direction the positive one before it is scaled by the
                // delta.
                if (deviation < 0)
                    direction = -direction;
                // With a reference at 0.010 and a near vector at -0.005, delta is -0.015. The
                // flipped direction times -0.015 points the way the near vector did, with length
                // 0.015 and a last argument of 0. A near vector at 0.030 gives 0.020 and 1.
                const double delta = deviation - referenceDeviation;
                result->AddVector(new GVector(near.m_name + BKWLang.Get(" to ") + reference.m_name, near.m_base,
                                              direction * delta, delta >= 0 ? 1 : 0));
            }
        }
    }
    // A blank name selects the active collection; any other name is looked up and created if need
    // be.
    Collection* owner = StringHelper::IsBlank(collection)
                            ? database.GetActiveCollection()
                            : database.GetCollection(database.FindOrCreateCollection(collection));
    // Taken before release() empties the unique_ptr, because the group is still updated after the
    // collection has received it.
    VectorContainer* made = result.get();
    if (templateGroup) {
        made->m_dBlotchSize = templateGroup->m_dBlotchSize;
        made->m_bProjectorArrowheads = templateGroup->m_bProjectorArrowheads;
        made->m_dMagnification = templateGroup->m_dMagnification;
        made->m_nVectorWidth = templateGroup->m_nVectorWidth;
        made->m_bIndicateValues = templateGroup->m_bIndicateValues;
        made->SetName(resultName ? *resultName : templateGroup->GetName() + BKWLang.Get(" - Area Profile Result"));
    }
    made->m_beginLabel = BKWLang.Get("Dev Begin");
    made->m_endLabel = BKWLang.Get("Dev End");
    made->m_deltaLabel = BKWLang.Get("Dev Delta");
    made->m_bLegacyBlotches = 0;
    ColorObVX& scale = made->GetColorScale();
    ColorObOpt& options = scale.GetOptions();
    // The saturation limits are widened to at least the tolerance: with tolerance 0.01, a maximum
    // of 0.004 becomes 0.01 while 0.03 stays.
    options.m_dHighSaturation = std::max(scale.GetMax(), tolerance);
    options.m_dLowSaturation = std::min(scale.GetMin(), -tolerance);
    // The tolerance is the full width of the band around zero, so 0.01 accepts deltas from -0.005
    // to 0.005.
    options.m_dHighTolerance = tolerance / 2;
    options.m_dLowTolerance = -tolerance / 2;
    options.m_nRangingMethod = ColorObOpt::toleranceGoNoGo;
    // This mark is what makes a later check refuse the group as input.
    made->m_bAreaProfileResult = true;
    owner->GetBlobs().Add(result.release());
    made->UpdateGeometry();
    UpdateTreeAndView();
    return true;
}
