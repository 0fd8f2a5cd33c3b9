/*
 * Holds the state of one interactive selection and hands it on to the code that completes it.
 * Picks are owned copies of references gathered by stage, while the receivers say where a result
 * should go. Clear empties the picks and MoveTo transfers them to another wrapper, and both leave
 * the mode of this one alone, which ResetMode resets separately. The instrument and relationship
 * receivers are also checked against the database when one is set.
 */
#include "document/selection/SelectionWrapper.h"

#include "document/database/ArrayIndex.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "document/display/PresetViewArray.h"
#include "document/selection/References.h"
#include "instruments/MeasurementRef.h"

// The receiver objects exist for the wrapper's whole life and start invalid, so "not set" is an
// invalid reference and never a null pointer.
SelectionWrapper::SelectionWrapper()
    : pickViews(std::make_unique<PresetViewArray>()), instrumentRef(std::make_unique<InstrumentRef>()),
      datumRef(std::make_unique<DatumRef>()), featureCheckRef(std::make_unique<FeatureCheckRef>()),
      relationshipRef(std::make_unique<RelationshipRef>())
{
    instrumentRef->Invalidate();
    datumRef->Invalidate();
    featureCheckRef->Invalidate();
    relationshipRef->Invalidate();
}

// Defined here because the header only declares PresetViewArray, and destroying its unique_ptr
// needs the complete type.
SelectionWrapper::~SelectionWrapper() = default;

void SelectionWrapper::ResetMode()
{
    mode = SelectionMode::None;
    step = 0;
    recordFaceValues = 0;
}

void SelectionWrapper::Clear()
{
    picks.DeleteAll();
    firstStagePicks.DeleteAll();
    secondStagePicks.DeleteAll();
    pointPicks.DeleteAll();
    // RemoveAll only forgets these pointers: the point records belong to their clouds and must not
    // be deleted here, unlike the references in the lists emptied by DeleteAll.
    cloudPointPicks.RemoveAll();
    pickLocations.RemoveAll();
    vectorPicks.DeleteAll();
    facePicks.clear();
    instrumentRef->Invalidate();
    datumRef->Invalidate();
    featureCheckRef->Invalidate();
    relationshipRef->Invalidate();
    pickViews->RemoveAll();
    faceValues.RemoveAll();
}

CollectionRef* SelectionWrapper::GetSelectedRefAt(const ArrayIndex& index) const
{
    return GetSelectedRef(index.GetIndex());
}

BlobRef* SelectionWrapper::GetSelectedBlobRef(int i) const
{
    return static_cast<BlobRef*>(GetSelectedRef(i));
}

TargetRef* SelectionWrapper::GetSelectedTargetRef(int i) const
{
    return static_cast<TargetRef*>(GetSelectedRef(i));
}

InstrumentRef* SelectionWrapper::GetSelectedInstrumentRef(int i) const
{
    return static_cast<InstrumentRef*>(GetSelectedRef(i));
}

RelationshipRef* SelectionWrapper::GetSelectedRelationshipRef(int i) const
{
    return static_cast<RelationshipRef*>(GetSelectedRef(i));
}

void SelectionWrapper::SetSelectedRefAt(int i, const CollectionRef& reference)
{
    // Without this check the cast below would turn -1 into a huge index and the loop would go on
    // adding gaps.
    if (i < 0)
        throw CInvalidArgException("array index out of range");
    // Slots skipped on the way hold invalid references, never null pointers.
    while (picks.GetSize() < static_cast<unsigned long>(i)) {
        CollectionRef* gap = new CollectionRef;
        gap->Invalidate();
        picks.Add(gap);
    }
    // Copied before the old element is deleted, because the reference passed in may be that very
    // element. If copying throws, the old element also stays in place.
    CollectionRef* copy = CopyReference(reference);
    if (picks.GetSize() == static_cast<unsigned long>(i)) {
        picks.Add(copy);
        return;
    }
    delete picks.GetAt(static_cast<unsigned long>(i));
    picks.SetAt(static_cast<unsigned long>(i), copy);
}

bool SelectionWrapper::IsPicked(const BlobRef& object) const
{
    for (unsigned long i = 0; i < picks.GetSize(); ++i) {
        const BlobRef* picked = dynamic_cast<const BlobRef*>(picks.GetAt(i));
        // Only the BlobRef part is compared, so a pick of a derived kind, such as a point, counts
        // as a pick of its object.
        if (picked && static_cast<const BlobRef&>(*picked) == object)
            return true;
    }
    return false;
}

namespace
{

// Equality by the most specific reference kind that the first element is.
bool SameReference(const CollectionRef& a, const CollectionRef& b)
{
    // Equal classes also make the casts of b below valid, as only a is tested for its kind.
    if (a.GetRuntimeClass() != b.GetRuntimeClass())
        return false;
    // IsKindOf is true for base classes too, so derived kinds must be tested before their bases.
    // With BlobRef first, two different points of one group would pass as the same pick.
    if (a.IsKindOf(RUNTIME_CLASS(TargetRef)))
        return static_cast<const TargetRef&>(a) == static_cast<const TargetRef&>(b);
    if (a.IsKindOf(RUNTIME_CLASS(VectorRef)))
        return static_cast<const VectorRef&>(a) == static_cast<const VectorRef&>(b);
    if (a.IsKindOf(RUNTIME_CLASS(BlobRef)))
        return static_cast<const BlobRef&>(a) == static_cast<const BlobRef&>(b);
    if (a.IsKindOf(RUNTIME_CLASS(MeasurementRef)))
        return static_cast<const MeasurementRef&>(a) == static_cast<const MeasurementRef&>(b);
    if (a.IsKindOf(RUNTIME_CLASS(InstrumentRef)))
        return static_cast<const InstrumentRef&>(a) == static_cast<const InstrumentRef&>(b);
    return a == b;
}

} // namespace

bool SelectionWrapper::HasDuplicatePicks()
{
    bool found = false;
    for (unsigned long i = 0; i < picks.GetSize(); ++i) {
        for (unsigned long j = i + 1; j < picks.GetSize(); ++j) {
            if (SameReference(*picks.GetAt(i), *picks.GetAt(j))) {
                // The next element moves into place j, so j steps back to be compared too. For A,
                // B, A, A the third is deleted, the former fourth is then found at index 2 and
                // deleted as well, leaving A, B. The earliest of equal picks stays, and j never
                // drops below i.
                picks.DeleteAt(j--);
                found = true;
            }
        }
    }
    return found;
}

void SelectionWrapper::SetInstrumentRef(const CollectionRef* reference)
{
    // A null pointer and a reference of another kind both fail the cast and invalidate the
    // receiver.
    const InstrumentRef* instrument = dynamic_cast<const InstrumentRef*>(reference);
    if (instrument)
        *instrumentRef = *instrument;
    else
        instrumentRef->Invalidate();
}

bool SelectionWrapper::IsInstrumentRefValid() const
{
    if (!instrumentRef->IsValid())
        return false;
    // Without a database the reference's own validity decides; with one, the instrument must also
    // exist in the job.
    return !m_database || m_database->IsValidInstrumentRef(*instrumentRef);
}

bool SelectionWrapper::GetInstrumentRef(InstrumentRef& out) const
{
    // Written even when the result is false, so callers must go by the return value and not by
    // out.
    out = *instrumentRef;
    return IsInstrumentRefValid();
}

void SelectionWrapper::SetDatumRef(const DatumRef* reference)
{
    if (reference)
        *datumRef = *reference;
    else
        datumRef->Invalidate();
}

bool SelectionWrapper::GetDatumRef(DatumRef& out) const
{
    // Unlike the instrument and relationship, a datum is judged by the reference alone, without
    // asking the database.
    out = *datumRef;
    return datumRef->IsValid();
}

void SelectionWrapper::SetFeatureCheckRef(const FeatureCheckRef* reference)
{
    if (reference)
        *featureCheckRef = *reference;
    else
        featureCheckRef->Invalidate();
}

bool SelectionWrapper::GetFeatureCheckRef(FeatureCheckRef& out) const
{
    out = *featureCheckRef;
    return featureCheckRef->IsValid();
}

void SelectionWrapper::SetRelationshipRef(const RelationshipRef* reference)
{
    if (reference)
        *relationshipRef = *reference;
    else
        relationshipRef->Invalidate();
}

bool SelectionWrapper::IsRelationshipRefValid() const
{
    if (!relationshipRef->IsValid())
        return false;
    return !m_database || m_database->IsValidRelationshipRef(*relationshipRef);
}

bool SelectionWrapper::GetRelationshipRef(RelationshipRef& out) const
{
    out = *relationshipRef;
    return IsRelationshipRefValid();
}

bool SelectionWrapper::GetTrapItem(DatabaseItem** out) const
{
    // A null out is accepted here, so a caller can ask just whether an item is set.
    if (out)
        *out = trapItem;
    return trapItem != nullptr;
}

bool SelectionWrapper::GetDatumDialog(DDatumProps** out) const
{
    if (!out)
        return false;
    *out = datumDialog;
    return datumDialog != nullptr;
}

bool SelectionWrapper::GetCheckDialog(DCheckProps** out) const
{
    if (!out)
        return false;
    *out = checkDialog;
    return checkDialog != nullptr;
}

// The target must be another wrapper, since its lists are emptied before they are filled. Its
// database and last finished mode stay its own, and this wrapper keeps its mode and step.
void SelectionWrapper::MoveTo(SelectionWrapper& target)
{
    target.mode = mode;
    target.step = step;
    // The target's old picks are deleted first, so they neither leak nor mix with those moved in.
    target.picks.DeleteAll();
    picks.MoveAllTo(target.picks);
    target.firstStagePicks.DeleteAll();
    firstStagePicks.MoveAllTo(target.firstStagePicks);
    target.secondStagePicks.DeleteAll();
    secondStagePicks.MoveAllTo(target.secondStagePicks);
    target.pointPicks.DeleteAll();
    pointPicks.MoveAllTo(target.pointPicks);
    target.vectorPicks.DeleteAll();
    vectorPicks.MoveAllTo(target.vectorPicks);
    target.facePicks = std::move(facePicks);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    facePicks.clear();
    target.cloudPointPicks.RemoveAll();
    // Copies pointers only, which is enough because neither wrapper owns the point records.
    target.cloudPointPicks.Append(cloudPointPicks);
    cloudPointPicks.RemoveAll();
    target.pickLocations.RemoveAll();
    target.pickLocations.Append(pickLocations);
    pickLocations.RemoveAll();
    target.pickViews->RemoveAll();
    target.pickViews->CopyFrom(*pickViews);
    pickViews->RemoveAll();
    *target.instrumentRef = *instrumentRef;
    *target.datumRef = *datumRef;
    *target.featureCheckRef = *featureCheckRef;
    *target.relationshipRef = *relationshipRef;
    target.trapItem = trapItem;
    target.datumDialog = datumDialog;
    target.checkDialog = checkDialog;
    target.recordFaceValues = recordFaceValues;
    target.faceValues.RemoveAll();
    target.faceValues.Append(faceValues);
    faceValues.RemoveAll();
}
