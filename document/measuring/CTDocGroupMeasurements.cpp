// CTDoc: point groups made from the measurements of others: several groups combined into one
// composite group for bundling, and a group dissected into one group per measuring instrument.
// The new records name their groups; the synchronisation of points and records makes the points.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/AskUser.h"

#include <functional>
#include <memory>

namespace
{
BKWObArray<BlobRef> PickedGroups(const CTDoc& doc)
{
    BKWObArray<BlobRef> groups;
    const SelectionWrapper& selection = *doc.m_pSelection;
    for (int i = 0; i < selection.GetSelectedCount(); ++i) {
        const auto* group = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i));
        if (group && doc.GetDatabase().IsValidGroupRef(*group))
            groups.Add(*group);
    }
    return groups;
}

const bool g_groupMeasurementBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentMeasurementGroupingCombineGroupsForBundling",
                              [](SelectionBodyCall& call) { call.doc.CombineGroups(PickedGroups(call.doc)); });
    SelectionBodies::Register("CTDoc::OnInstrumentMeasurementGroupingDissectGroupsForBestFit",
                              [](SelectionBodyCall& call) {
                                  const BKWObArray<BlobRef> groups = PickedGroups(call.doc);
                                  if (groups.GetSize() > 0)
                                      call.doc.DissectGroupByInstrument(groups[0]);
                              });
    return true;
}();

// Copies every measurement of the group's points, in point and list order, into a new record of
// its instrument's own kind; the names of the copy are set by the caller.
void CopyGroupMeasurements(const CollectionArray& database, const Container& group,
                           const std::function<void(Measurement& copy, const Instrument& instrument)>& rename)
{
    const ContainerTargetArray& targets = group.GetTargets();
    for (unsigned long t = 0; t < targets.GetSize(); ++t) {
        const TargetShotList& shots = targets.GetAt(t)->GetMeasurementList();
        for (unsigned long m = 0; m < shots.GetSize(); ++m) {
            const MeasurementRef& shot = *shots.GetAt(m);
            if (!database.IsValidMeasurementRef(shot))
                continue;
            Instrument* instrument = database.GetInstrument(shot);
            std::unique_ptr<Measurement> copy(instrument->NewMeasurement());
            if (!copy)
                continue;
            copy->CopyFrom(*database.GetMeasurement(shot));
            rename(*copy, *instrument);
            instrument->GetMeasurements().Add(copy.release());
        }
    }
}

void RecomputeGroup(CTDoc& doc, Container& group)
{
    ContainerTargetArray& targets = group.GetTargets();
    for (unsigned long t = 0; t < targets.GetSize(); ++t)
        doc.ComputeTargetFromMeasurements(*targets.GetAt(t), nullptr, true);
}
} // namespace

bool CTDoc::CombineGroups(const BKWObArray<BlobRef>& groups)
{
    Collection* active = GetDatabase().GetActiveCollection();
    if (groups.GetSize() == 0 || !active)
        return false;
    CString name;
    for (unsigned long i = 0; i < groups.GetSize(); ++i) {
        // A reference that names no point group makes nothing.
        if (!GetDatabase().IsValidGroupRef(groups[i]))
            return false;
        if (i > 0)
            name += "+";
        name += GetDatabase().GetTargetGroup(groups[i])->GetName();
    }
    name = active->GetBlobs().MakeUniqueGroupName(name, FALSE);
    if (!AskUser(BKWLang.Get("Name for new composite group."), name))
        return false;
    Container* composite = static_cast<Container*>(active->GetBlobs().CreateGroup(name));
    if (!composite || !CombineGroupMeasurements(groups, *composite))
        return false;
    SyncTargetsAndMeasurements();
    RecomputeGroup(*this, *composite);
    Container::RefreshAllGroups();
    UpdateTreeAndView();
    return true;
}

bool CTDoc::CombineGroupMeasurements(const BKWObArray<BlobRef>& groups, const Container& composite)
{
    const CollectionArray& database = GetDatabase();
    const Collection* owner = database.GetCollection(composite.GetRef());
    if (!owner)
        return false;
    const CString collectionName = owner->GetName();
    const CString groupName = composite.GetName();
    for (unsigned long i = 0; i < groups.GetSize(); ++i)
        if (const Container* group = database.GetTargetGroup(groups[i]))
            CopyGroupMeasurements(database, *group, [&](Measurement& copy, const Instrument&) {
                copy.SetCollectionName(collectionName);
                copy.SetGroupName(groupName);
            });
    return true;
}

bool CTDoc::DissectGroupByInstrument(const BlobRef& groupRef)
{
    const Container* group = GetDatabase().GetTargetGroup(groupRef);
    if (!group)
        return false;
    CString prefix = group->GetName();
    if (!AskUser(BKWLang.Get("Each instrument's measurements will be placed in a separate group.  Name prefix:"),
                 prefix))
        return false;
    return SplitGroupMeasurementsByInstrument(*group, prefix);
}

bool CTDoc::SplitGroupMeasurementsByInstrument(const Container& group, const CString& prefix)
{
    CStringArray newNames;
    CopyGroupMeasurements(GetDatabase(), group, [&](Measurement& copy, const Instrument& instrument) {
        CString name;
        name.Format("%s-Inst %s", prefix.GetString(), instrument.GetShortName().GetString());
        copy.SetGroupName(name);
        for (int i = 0; i < int(newNames.GetSize()); ++i)
            if (StringHelper::NameCompare(newNames[i], name))
                return;
        newNames.Add(name);
    });
    SyncTargetsAndMeasurements();
    if (Collection* active = GetDatabase().GetActiveCollection())
        for (int i = 0; i < int(newNames.GetSize()); ++i) {
            BlobIndex found;
            if (active->GetBlobs().FindGroup(newNames[i], found))
                RecomputeGroup(*this, *static_cast<Container*>(active->GetBlobs().GetAt(found)));
        }
    Container::RefreshAllGroups();
    UpdateTreeAndView();
    return true;
}
