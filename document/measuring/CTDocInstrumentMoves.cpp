// CTDoc: the objects associated with an instrument follow its relocation, and its interface program
// learns every new placement.
#include "document/CTDoc.h"

#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "olmarek/Transform.h"
#include "surfacing/Cloud.h"

namespace
{
// Turns a reference into a pointer, with nullptr standing for any reference the database does not
// accept, so the movers below have one test to make.
Instrument* FindInstrument(CollectionArray& database, const InstrumentRef& reference)
{
    return database.IsValidInstrumentRef(reference) ? database.GetInstrument(reference) : nullptr;
}

// Collections in job order, objects in list order; only those associated with the instrument.
template <class Visit> void ForEachAssociated(CollectionArray& database, const InstrumentRef& instrument, Visit visit)
{
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            // A slot in the list can be empty, so the pointer is tested before it is used.
            Blob* object = objects.GetAt(BlobIndex(int(i)));
            if (!object)
                continue;
            // Validity is tested before equality, so an object with no association is left out
            // even when the reference passed in is itself invalid.
            const InstrumentRef association = object->GetInstrumentAssociation();
            if (association.IsValid() && association == instrument)
                visit(*object);
        }
    }
}

// The downcast gives null for anything that is not a Container, so other objects pass through
// unchanged.
void RecomputeIfGroup(Blob& object)
{
    if (auto* group = DYNAMIC_DOWNCAST(Container, &object))
        group->RecomputeTargets();
}
} // namespace

// Opens a move in steps: BeginMove here, then ApplyInstrumentMove or CancelInstrumentMove on the
// same objects. The option to move objects is not looked at here, only in those two.
void CTDoc::BeginInstrumentMove(const InstrumentRef& instrument)
{
    ForEachAssociated(GetDatabase(), instrument, [](Blob& object) { object.BeginMove(); });
}

void CTDoc::ApplyInstrumentMove(const InstrumentRef& reference, const Transform& delta, double factor,
                                const Vector& centre)
{
    Instrument* instrument = FindInstrument(GetDatabase(), reference);
    if (!instrument)
        return;
    // Sent ahead of the option test, so the interface program hears of the placement even when the
    // objects stay where they are.
    instrument->SendBaseAndWorking();
    if (!m_bMoveObjectsWithInstrument)
        return;
    ForEachAssociated(GetDatabase(), reference, [&](Blob& object) {
        object.MoveScaledFromOriginal(delta, factor, centre);
        RecomputeIfGroup(object);
    });
    instrument->RecomputeMeasuredTargets();
}

void CTDoc::CancelInstrumentMove(const InstrumentRef& reference)
{
    Instrument* instrument = FindInstrument(GetDatabase(), reference);
    if (!instrument)
        return;
    // As when applying a move, the interface program is told first and whatever the option says.
    instrument->SendBaseAndWorking();
    if (!m_bMoveObjectsWithInstrument)
        return;
    ForEachAssociated(GetDatabase(), reference, [](Blob& object) {
        object.CancelMove();
        RecomputeIfGroup(object);
    });
    instrument->RecomputeMeasuredTargets();
}

// The whole move in one call, with no separate begin. The result says whether the objects were
// taken along: it is false for an unknown instrument, and also when the option is off, although
// the placement has been sent by then.
bool CTDoc::MoveObjectsWithInstrument(const InstrumentRef& reference, const Transform& delta, double scale)
{
    Instrument* instrument = FindInstrument(GetDatabase(), reference);
    if (!instrument)
        return false;
    instrument->SendBaseAndWorking();
    // Scaling is about the instrument's new position.
    const Vector centre = instrument->GetPlacement().GetTranslation();
    if (!m_bMoveObjectsWithInstrument)
        return false;
    ForEachAssociated(GetDatabase(), reference, [&](Blob& object) {
        // A cloud is moved through its blocks, without BeginMove, and announces the change itself.
        // The return leaves only the lambda, so the walk goes on to the next object.
        if (auto* cloud = DYNAMIC_DOWNCAST(Cloud, &object)) {
            cloud->MoveBlocks(delta, scale, centre);
            cloud->NotifyChanged();
            return;
        }
        // BeginMove comes directly before the move because MoveScaledFromOriginal works from the
        // original placement, not from the last step.
        object.BeginMove();
        object.MoveScaledFromOriginal(delta, scale, centre);
        RecomputeIfGroup(object);
    });
    // Runs once, after every associated object has reached its new place.
    instrument->RecomputeMeasuredTargets();
    return true;
}
