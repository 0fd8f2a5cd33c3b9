// CTDoc: finding collections, groups, points, objects and feature checks by the names an
// operator types, and the sweeps over every collection of the job.
#include "document/CTDoc.h"

#include "document/ProgramServices.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/FeatureCheckRef.h"
#include "instruments/BuildWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentGraphics.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentType.h"
#include "instruments/Measurement.h"
#include "instruments/cribsheets/CribSheetProcessHandler.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorRef.h"
#include "olmarek/WeatherMan.h"
#include "plans/values/MPNames.h"

namespace
{
// The first instrument of the job, collections and instruments in stored order, that passes the test.
template <class Test> Instrument* FirstInstrument(const CollectionArray& database, Test passes)
{
    // The counter is a plain number for collections and an InstrumentIndex for instruments, as
    // each list expects. The search stops at the first match: with matching instruments in
    // collections 0 and 2, the one in collection 0 is returned. Null means that none passed.
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const CollectionInstruments& instruments = database.GetAt(c)->GetInstruments();
        for (InstrumentIndex i(0); i < InstrumentIndex(int(instruments.GetSize())); i++) {
            if (passes(*instruments.GetAt(i)))
                return instruments.GetAt(i);
        }
    }
    return nullptr;
}
} // namespace

// Both outputs are optional and are written only after the names have been resolved, so a failed
// search leaves the caller's values as they were. The position is copied from the point that the
// resolved reference designates.
bool CTDoc::FindTarget(const CString& collection, const CString& group, const CString& point, Vector* position,
                       TargetRef* found)
{
    TargetRef target;
    if (!m_pCollections->FindTarget(collection, group, point, target))
        return false;
    if (position)
        *position = *m_pCollections->GetTarget(target)->GetPosition();
    if (found)
        *found = target;
    return true;
}

bool CTDoc::FindTargetByMPName(const MPPointName& name, Vector* position, TargetRef* found)
{
    return FindTarget(name.m_collection, name.m_group, name.m_target, position, found);
}

// Follows the same rule as FindTarget: the output may be null and stays untouched when the names
// lead nowhere.
bool CTDoc::FindVector(const CString& collection, const CString& group, const CString& vector, VectorRef* found)
{
    VectorRef reference;
    if (!m_pCollections->FindVector(collection, group, vector, reference))
        return false;
    if (found)
        *found = reference;
    return true;
}

bool CTDoc::FindVectorByMPName(const MPVectorName& name, VectorRef* found)
{
    return FindVector(name.m_collection, name.m_group, name.m_vector, found);
}

// The name search yields only a position in the active collection's object list. Pairing it with
// that collection's own reference makes a result that still designates the same object after
// another collection becomes active. A failed search leaves the output alone.
bool CTDoc::FindObjectInActiveCollection(const CString& name, const CRuntimeClass* kind, BlobRef& found)
{
    const Collection* active = m_pCollections->GetActiveCollection();
    BlobIndex index;
    if (!active->GetBlobs().FindByName(name, index, kind))
        return false;
    found = BlobRef(active->GetRef(), index);
    return true;
}

bool CTDoc::FindGroupInActiveCollection(const CString& name, BlobRef& found)
{
    return FindObjectInActiveCollection(name, RUNTIME_CLASS(Container), found);
}

// The order of the two tests matters: the first fills the owner reference that the second needs to
// reach the feature checks. An unknown collection name ends the search there.
bool CTDoc::FindFeatureCheck(const CString& collection, const CString& name, FeatureCheckRef& found)
{
    CollectionRef owner;
    return m_pCollections->FindCollection(collection, owner) &&
           m_pCollections->GetCollection(owner)->GetFeatureChecks().FindByName(name, found);
}

// A null collection means the active one. Both outputs are emptied first and then grow together,
// so entry n of the names and entry n of the references describe the same group. The references
// keep the position in the object list: for a surface followed by groups A and B, the names are A
// and B while the references hold indices 1 and 2.
void CTDoc::ListPointGroups(CStringArray& names, BKWObArray<BlobRef>* groups, const CollectionRef* collection)
{
    names.RemoveAll();
    if (groups)
        groups->DeleteAll();
    const Collection* owner =
        collection ? m_pCollections->GetCollection(*collection) : m_pCollections->GetActiveCollection();
    const CollectionBlobs& blobs = owner->GetBlobs();
    for (BlobIndex i(0); i < BlobIndex(int(blobs.GetSize())); i++) {
        const Blob* object = blobs.GetAt(i);
        if (!object->IsKindOf(RUNTIME_CLASS(Container)))
            continue;
        names.Add(object->GetName());
        if (groups)
            groups->Add(new BlobRef(owner->GetRef(), i));
    }
}

// The collection is fetched once, so the reference and the index inside it belong to the same
// collection even when the group has just been created.
BlobRef CTDoc::GetOrCreateGroup(const CString& name, bool newColour)
{
    Collection* active = m_pCollections->GetActiveCollection();
    return BlobRef(active->GetRef(), active->GetBlobs().FindOrCreateGroup(name, newColour));
}

// Both the code and the graphics must fit: an instrument of the right type whose graphics have no
// moving parts is passed over, and the search goes on to later ones. The search by model code asks
// only that a model exists.
Instrument* CTDoc::FindModelledInstrumentByType(WORD typeCode)
{
    return FirstInstrument(*m_pCollections, [typeCode](const Instrument& instrument) {
        return instrument.GetTypeCode() == typeCode && instrument.GetGraphics().HasMovingParts();
    });
}

Instrument* CTDoc::FindModelledInstrumentByModel(WORD modelCode)
{
    return FirstInstrument(*m_pCollections, [modelCode](const Instrument& instrument) {
        return instrument.GetModelCode() == modelCode && instrument.GetGraphics().HasModel();
    });
}

// Both lists are emptied before the program services are looked up, so without them the caller
// gets two empty lists and no leftovers.
void CTDoc::ListInstrumentTypeNames(CStringArray& types, CStringArray& variants)
{
    types.RemoveAll();
    variants.RemoveAll();
    const ProgramServices* program = ProgramServices::Get();
    if (!program)
        return;
    const InstrumentListWrapper& list = program->GetInstrumentList();
    // An entry goes to exactly one list: a base model row of 0 makes it a type, anything else a
    // variant. Rows 0, 0 and 1 give two types and one variant.
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        (list.GetAt(i)->m_baseModelRow ? variants : types).Add(list.GetAt(i)->m_name);
}

// Returns the weather of the first usable measurement in list order. If the first is inactive, the
// second has no weather and the third has both, the third supplies the result and later ones are
// not read.
bool CTDoc::GetTargetWeather(const TargetRef& point, WeatherMan& weather)
{
    if (!m_pCollections->IsValidTargetRef(point))
        return false;
    const TargetShotList& measurements = m_pCollections->GetTarget(point)->GetMeasurementList();
    for (unsigned long i = 0; i < measurements.GetSize(); ++i) {
        if (!m_pCollections->IsValidMeasurementRef(measurements[i]))
            continue; // its instrument or record has gone
        const Measurement* record = m_pCollections->GetMeasurement(measurements[i]);
        if (record->IsActive() && record->GetWeather(weather))
            return true;
    }
    return false;
}

void CTDoc::HighlightAllObjects(bool highlight)
{
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c)
        m_pCollections->GetAt(c)->GetBlobs().SetHighlightedAll(highlight);
    RepaintTreeAndUpdateView();
}

// DYNAMIC_DOWNCAST gives null for an object that is not a Container, so other objects keep their
// highlight. The repaint comes once, after the whole sweep.
void CTDoc::ClearPointHighlights()
{
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
        const CollectionBlobs& blobs = m_pCollections->GetAt(c)->GetBlobs();
        for (BlobIndex i(0); i < BlobIndex(int(blobs.GetSize())); i++) {
            if (auto* group = DYNAMIC_DOWNCAST(Container, blobs.GetAt(i)))
                group->SetHighlighted(false);
        }
    }
    RepaintTreeAndUpdateView();
}

void CTDoc::UpdateAllInstrumentPoses()
{
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
        const CollectionInstruments& instruments = m_pCollections->GetAt(c)->GetInstruments();
        for (InstrumentIndex i(0); i < InstrumentIndex(int(instruments.GetSize())); i++)
            instruments.GetAt(i)->UpdateModelPose();
    }
}

// While the process lock is held the notice is dropped, not queued for later. The reference is
// checked before the crib sheet handler sees it.
void CTDoc::OnInstrumentDisconnected(const InstrumentRef& instrument)
{
    if (m_processLock.IsLocked() || !m_pCollections->IsValidInstrumentRef(instrument))
        return;
    m_pCribSheetHandler->DetachInstrument(instrument);
    DeferViewUpdate();
}

// The name is built only when collection, group and point are all found. With "::" as separator,
// collection A, group Main and point P1 give "A::Main::P1".
void CTDoc::FormatTargetName(const TargetRef& point, CString& name) const
{
    const Collection* collection = m_pCollections->GetCollection(point);
    const Container* group = m_pCollections->GetTargetGroup(point);
    const Target* target = m_pCollections->GetTarget(point);
    if (!collection || !group || !target) {
        name.Empty(); // a reference that designates no point
        return;
    }
    name.Format("%s%s%s%s%s", collection->GetName(), m_strNameSeparator, group->GetName(), m_strNameSeparator,
                target->GetName());
}

CString CTDoc::GetTargetName(const TargetRef& point) const
{
    CString name;
    FormatTargetName(point, name);
    return name;
}
