// Copies of picked point groups or vector groups, into a collection the operator names, without the
// points (vectors) that surfaces of the job hide from a picked instrument.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "document/surfaces/ShapeManager.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Container.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"

#include <memory>

namespace
{
// The instrument of the first pick and the groups of the kind among the others; the destination
// collection the operator names ("new", made unique, offered). False without an instrument or on Cancel.
template <class Group>
bool TakeObscuredCopyPicks(CTDoc& doc, InstrumentRef& instrument, BKWObArray<BlobRef>& groups, CString& destination)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    const auto* instrumentRef =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(0)) : nullptr;
    CollectionArray& database = doc.GetDatabase();
    if (!instrumentRef || !database.IsValidInstrumentRef(*instrumentRef))
        return false;
    instrument = *instrumentRef;
    for (int i = 1; i < selection.GetSelectedCount(); ++i)
        if (Group* group = picked::ObjectOfKind<Group>(doc, i))
            groups.Add(new BlobRef(group->GetRef()));
    destination = database.MakeUniqueCollectionName(BKWLang.Get("new"));
    return AskUser(BKWLang.Get("Enter destination collection name"), destination) != 0;
}

// Each group of the kind cloned into the destination collection under its name made unique there,
// its source hidden; the clone loses every point whose position the instrument cannot see.
template <class Group, class Prune>
bool CopyVisibleFrom(CTDoc& doc, const CString& collection, const InstrumentRef& instrument,
                     const BKWObArray<BlobRef>& groups, Prune prune)
{
    CollectionArray& database = doc.GetDatabase();
    Collection* destination = database.GetCollection(database.FindOrCreateCollection(collection));
    const Instrument* station = database.GetInstrument(instrument);
    if (!destination || !station)
        return false;
    const Vector position = station->GetPlacement().GetTranslation();
    for (unsigned long g = 0; g < groups.GetSize(); ++g) {
        if (!database.IsValidBlobRef(*groups.GetAt(g)))
            continue;
        auto* source = dynamic_cast<Group*>(database.GetBlob(*groups.GetAt(g)));
        if (!source)
            continue;
        std::unique_ptr<Group> copy(static_cast<Group*>(source->Clone()));
        source->SetVisible(false, false);
        copy->SetName(destination->GetBlobs().MakeUniqueName(source->GetName(), source->GetRuntimeClass(), TRUE));
        prune(*copy, [&](const Vector& point) { return doc.IsLineOfSightBlocked(position, point); });
        destination->GetBlobs().Add(copy.release());
    }
    doc.UpdateTreeAndView();
    return true;
}

const bool g_obscuredCopyBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsCopyGroupsExcludingObscurredPoints",
                              [](SelectionBodyCall& call) { call.doc.CopyGroupsExcludingObscured(); });
    SelectionBodies::Register("CTDoc::OnConstructVectorGroupCopyVectorGroupsExcludingObscurred",
                              [](SelectionBodyCall& call) { call.doc.CopyVectorGroupsExcludingObscured(); });
    return true;
}();
} // namespace

bool CTDoc::IsLineOfSightBlocked(const Vector& from, const Vector& to)
{
    if (!m_pShapeManager->IsBuilt() && !m_pShapeManager->Build())
        return false;
    if (m_pShapeManager->GetSurfaceCount() == 0)
        return false;
    Vector hit, normal;
    if (!m_pShapeManager->ProjectPoint(from, to, hit, normal))
        return false;
    const double clearance = 0.001 * UnitConversionFactor(0, m_nUnits);
    return from.Distance(hit) + clearance < from.Distance(to);
}

void CTDoc::CopyGroupsExcludingObscured()
{
    InstrumentRef instrument;
    BKWObArray<BlobRef> groups;
    CString destination;
    if (TakeObscuredCopyPicks<Container>(*this, instrument, groups, destination))
        CopyGroupsToCollectionVisibleFrom(destination, instrument, groups);
}

void CTDoc::CopyVectorGroupsExcludingObscured()
{
    InstrumentRef instrument;
    BKWObArray<BlobRef> groups;
    CString destination;
    if (TakeObscuredCopyPicks<VectorContainer>(*this, instrument, groups, destination))
        CopyVectorGroupsToCollectionVisibleFrom(destination, instrument, groups);
}

bool CTDoc::CopyGroupsToCollectionVisibleFrom(const CString& collection, const InstrumentRef& instrument,
                                              const BKWObArray<BlobRef>& groups)
{
    return CopyVisibleFrom<Container>(*this, collection, instrument, groups, [](Container& copy, auto hidden) {
        ContainerTargetArray& points = copy.GetTargets();
        for (unsigned long i = 0; i < points.GetSize();) {
            if (hidden(*points.GetAt(i)->GetPosition()))
                points.DeleteAt(i);
            else
                ++i;
        }
    });
}

bool CTDoc::CopyVectorGroupsToCollectionVisibleFrom(const CString& collection, const InstrumentRef& instrument,
                                                    const BKWObArray<BlobRef>& groups)
{
    return CopyVisibleFrom<VectorContainer>(*this, collection, instrument, groups,
                                            [](VectorContainer& copy, auto hidden) {
                                                for (int i = 0; i < copy.GetVectors().GetCount();) {
                                                    if (hidden(copy.GetVectors().GetAt(i)->m_base))
                                                        copy.RemoveVector(VectorIndex(i));
                                                    else
                                                        ++i;
                                                }
                                            });
}
