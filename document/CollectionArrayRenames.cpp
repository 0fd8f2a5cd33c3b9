// CollectionArray: points moved to another group and groups renamed, with the names their
// measurements keep.
#include "document/CollectionArray.h"

#include "document/Collection.h"
#include "document/CollectionBlobs.h"
#include "instruments/Measurement.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRemoval.h"
#include "olmarek/StringHelper.h"

// All references are tested before anything changes, so a single stale one refuses the whole move
// and leaves both groups as they were.
bool CollectionArray::MoveTargets(const BKWObArray<TargetRef>& targets, const BlobRef& group)
{
    Container* destination = IsValidBlobRef(group) ? GetTargetGroup(group) : nullptr;
    if (!destination)
        return false;
    for (unsigned long i = 0; i < targets.GetSize(); ++i)
        if (!IsValidTargetRef(targets[i]))
            return false;

    // Each point's copy takes over its measurements; the originals then leave as a removal of points
    // without measurements, whose broadcast also renumbers the copies when they share a group.
    const TargetRemoval moved(targets);
    BKWObArray<TargetRef> originals;
    for (unsigned long i = 0; i < moved.GetCount(); ++i) {
        const TargetRef from = moved.GetAt(i);
        Target& source = *GetTarget(from);
        // The name is made unique against the group as it stands now, including copies added
        // earlier in this loop. Two points called P1 therefore arrive under different names.
        const CString name = destination->GetTargets().MakeUniqueTargetName(source.GetName());
        const TargetIndex added = destination->AddTargetCopy(source, name);
        Target& copy = *destination->GetTargets().GetTarget(added);
        source.GetMeasurementList().MoveAllTo(copy.GetMeasurementList());
        const TargetShotList& measurements = copy.GetMeasurementList();
        // A measurement holds its point's reference and both names itself. All three are
        // rewritten, or it would still refer to the original that is about to go.
        for (unsigned long m = 0; m < measurements.GetSize(); ++m) {
            Measurement* measurement = GetMeasurement(measurements[m]);
            measurement->SetTargetRef(TargetRef(group, added));
            measurement->SetGroupName(destination->GetName());
            measurement->SetTargetName(name);
        }
        copy.SetMeasured(source.IsMeasured());
        originals.Add(new TargetRef(from));
    }
    // The originals leave together after the loop. Removing point 0 earlier would shift point 1 to
    // position 0 and spoil the references still to be read.
    RemoveTargets(originals);
    return true;
}

// Only another group in the same collection blocks the name; objects of other kinds do not. The
// group itself is left out of the comparison, so giving it its present name succeeds. The search
// ends before the first change.
bool CollectionArray::RenameGroup(const BlobRef& group, const CString& name)
{
    Container* renamed = IsValidBlobRef(group) ? GetTargetGroup(group) : nullptr;
    if (!renamed)
        return false;
    const CollectionBlobs& blobs = GetCollection(group)->GetBlobs();
    for (BlobIndex i(0); i < BlobIndex(int(blobs.GetSize())); i++) {
        const auto* other = DYNAMIC_DOWNCAST(Container, blobs.GetAt(i));
        if (other && other != renamed && StringHelper::NameCompare(other->GetName(), name))
            return false;
    }
    renamed->SetName(name);
    // Measurements keep their own copy of the group's name, so each one is updated along with the
    // group.
    const ContainerTargetArray& points = renamed->GetTargets();
    for (unsigned long p = 0; p < points.GetSize(); ++p) {
        const TargetShotList& measurements = points.GetAt(p)->GetMeasurementList();
        for (unsigned long m = 0; m < measurements.GetSize(); ++m)
            GetMeasurement(measurements[m])->SetGroupName(name);
    }
    return true;
}
