// Copies of picked point groups or vector groups, into a collection the operator names, without the
// points (vectors) that surfaces of the job hide from a picked instrument.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Container.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"

#include <memory>
#include <vector>

namespace
{
// Job length units per metre.
double MetresToUnits(const CTDoc& doc)
{
    return CTDoc::UnitConversionFactor(0, doc.m_nUnits);
}

// True when a surface of the job meets the line of sight from the instrument to the point more than
// a millimetre before the point.
bool IsPointObscured(const CTDoc& doc, const Vector& instrument, const Vector& point)
{
    const double clearance = instrument.Distance(point) - 0.001 * MetresToUnits(doc);
    const CollectionArray& database = doc.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            auto* surface = dynamic_cast<TrimmedSurf*>(objects.GetAt(i));
            Vector hit;
            if (surface && surface->IntersectSegment(instrument, point, hit) && instrument.Distance(hit) < clearance)
                return true;
        }
    }
    return false;
}

// The instrument of the first pick and the groups of the kind among the others; the destination
// collection the operator names ("new", made unique, offered). False when there is nothing to do or
// on Cancel.
template <class Group>
bool TakeObscuredCopyPicks(CTDoc& doc, Vector& station, std::vector<Group*>& groups, Collection*& destination)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    const auto* instrumentRef =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(0)) : nullptr;
    CollectionArray& database = doc.GetDatabase();
    if (!instrumentRef || !database.IsValidInstrumentRef(*instrumentRef))
        return false;
    station = database.GetInstrument(*instrumentRef)->GetPlacement().GetTranslation();
    for (int i = 1; i < selection.GetSelectedCount(); ++i)
        if (Group* group = picked::ObjectOfKind<Group>(doc, i))
            groups.push_back(group);
    if (groups.empty())
        return false;
    CString name = database.MakeUniqueCollectionName(BKWLang.Get("new"));
    if (!AskUser(BKWLang.Get("Enter destination collection name"), name))
        return false;
    destination = database.GetCollection(database.FindOrCreateCollection(name));
    return destination != nullptr;
}

// The clone of the source under its name made unique in the destination; the source is hidden.
template <class Group> std::unique_ptr<Group> CloneHidingSource(Group& source, Collection& destination)
{
    std::unique_ptr<Group> copy(static_cast<Group*>(source.Clone()));
    source.SetVisible(false, false);
    copy->SetName(destination.GetBlobs().MakeUniqueName(source.GetName(), source.GetRuntimeClass(), TRUE));
    return copy;
}

void CopyGroupsExcludingObscured(CTDoc& doc)
{
    Vector station;
    std::vector<Container*> groups;
    Collection* destination = nullptr;
    if (!TakeObscuredCopyPicks(doc, station, groups, destination))
        return;
    for (Container* source : groups) {
        std::unique_ptr<Container> copy = CloneHidingSource(*source, *destination);
        ContainerTargetArray& points = copy->GetTargets();
        for (unsigned long i = 0; i < points.GetSize();) {
            if (IsPointObscured(doc, station, *points.GetAt(i)->GetPosition()))
                points.DeleteAt(i);
            else
                ++i;
        }
        destination->GetBlobs().Add(copy.release());
    }
    doc.UpdateTreeAndView();
}

void CopyVectorGroupsExcludingObscured(CTDoc& doc)
{
    Vector station;
    std::vector<VectorContainer*> groups;
    Collection* destination = nullptr;
    if (!TakeObscuredCopyPicks(doc, station, groups, destination))
        return;
    for (VectorContainer* source : groups) {
        std::unique_ptr<VectorContainer> copy = CloneHidingSource(*source, *destination);
        for (int i = 0; i < copy->GetVectors().GetCount();) {
            if (IsPointObscured(doc, station, copy->GetVectors().GetAt(i)->m_base))
                copy->RemoveVector(VectorIndex(i));
            else
                ++i;
        }
        destination->GetBlobs().Add(copy.release());
    }
    doc.UpdateTreeAndView();
}

const bool g_obscuredCopyBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsCopyGroupsExcludingObscurredPoints",
                              [](SelectionBodyCall& call) { CopyGroupsExcludingObscured(call.doc); });
    SelectionBodies::Register("CTDoc::OnConstructVectorGroupCopyVectorGroupsExcludingObscurred",
                              [](SelectionBodyCall& call) { CopyVectorGroupsExcludingObscured(call.doc); });
    return true;
}();
} // namespace
