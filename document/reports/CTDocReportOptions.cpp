// CTDoc: copying per-item report options into every item of their kinds.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/VectorContainer.h"
#include "relationships/GroupToGroupRel.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/ReportOptionsABDelta.h"
#include "reports/ReportOptionsAxis.h"
#include "reports/ReportOptionsFrame.h"
#include "reports/ReportOptionsInstrument.h"
#include "reports/ReportOptionsXYZUncert.h"

namespace
{
// Calls visit once for each object, collection by collection. The visitor picks out its own kinds
// by dynamic_cast, so one walk serves several option types. Sizes are read afresh at each step: a
// visitor that added or removed objects could make the walk skip some or meet them twice.
template <class Visit> void ForEachObject(CollectionArray& database, Visit visit)
{
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            visit(objects.GetAt(i));
    }
}
} // namespace

// These options belong to two kinds kept in separate lists. ForEachObject reaches just the
// objects, so the relationships need a walk of their own.
void CTDoc::ApplyDeltaReportOptionsToAll(const ReportOptionsABDelta& options)
{
    // Collection by collection: its vector groups, then its group-to-group relationships.
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        Collection& collection = *database.GetAt(c);
        CollectionBlobs& objects = collection.GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (auto* group = dynamic_cast<VectorContainer*>(objects.GetAt(i)))
                group->GetReportOptions().CopyFrom(options);
        RelationshipWrapper& relationships = collection.GetRelationships();
        // Other kinds of relationship give null in the cast and keep their options.
        for (int i = 0; i < relationships.GetCount(); ++i)
            if (auto* relationship = dynamic_cast<GroupToGroupRel*>(relationships.GetAt(i)))
                relationship->GetReportOptions().CopyFrom(options);
    }
}

// One set of options serves four kinds of object. The tests stop at the first match, so an object
// is written at most once, and an object of no listed kind is left alone. A class derived from one
// of the four matches its base's test, so a branch of its own would have to come earlier.
void CTDoc::ApplyAxisReportOptionsToAll(const ReportOptionsAxis& options)
{
    ForEachObject(GetDatabase(), [&options](Blob* object) {
        if (auto* circle = dynamic_cast<Circle*>(object))
            circle->GetReportOptions().CopyFrom(options);
        else if (auto* cylinder = dynamic_cast<Cylinder*>(object))
            cylinder->GetReportOptions().CopyFrom(options);
        else if (auto* line = dynamic_cast<Line*>(object))
            line->GetReportOptions().CopyFrom(options);
        else if (auto* plane = dynamic_cast<Plane*>(object))
            plane->GetReportOptions().CopyFrom(options);
    });
}

// Frames in every collection take the options, not just those of the active one.
void CTDoc::ApplyFrameReportOptionsToAll(const ReportOptionsFrame& options)
{
    ForEachObject(GetDatabase(), [&options](Blob* object) {
        if (auto* frame = dynamic_cast<Frame*>(object))
            frame->GetReportOptions().CopyFrom(options);
    });
}

// Instruments are found through their references rather than by the object walk: the references
// are gathered first, then each is resolved to its instrument. One that resolves to null is passed
// over and the rest are still updated.
void CTDoc::ApplyInstrumentReportOptionsToAll(const ReportOptionsInstrument& options)
{
    CollectionArray& database = GetDatabase();
    BKWObArray<InstrumentRef> instruments;
    database.GetAllInstrumentRefs(instruments);
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        if (Instrument* instrument = database.GetInstrument(*instruments.GetAt(i)))
            instrument->GetReportOptions().CopyFrom(options);
}

// The cast also matches classes derived from Container, so those take the options too.
void CTDoc::ApplyUncertaintyReportOptionsToAll(const ReportOptionsXYZUncert& options)
{
    ForEachObject(GetDatabase(), [&options](Blob* object) {
        if (auto* group = dynamic_cast<Container*>(object))
            group->GetReportOptions().CopyFrom(options);
    });
}
