// Outlines for the laser projectors, cleaned before they are sent, and the commands that project objects.
#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/projector/LaserProjector.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ProjectorPoints.h"
#include "platform/ui/CWinApp.h"

namespace
{
// Points this close to the point before them are drawn once.
constexpr double kSamePoint = 0.001;

// Initializing this constant registers the command during static initialization; the value itself
// carries no information.
const bool g_projectObjectsBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentLaserProjectorProjectObjects",
                              [](SelectionBodyCall& call) { call.doc.ProjectObjectsFromSelection(); });
    return true;
}();
} // namespace

// Drops repeated points and joins outlines that touch end to start, changing both the list and the
// outlines in place. Items that are not outlines stay where they are.
void CTDoc::CleanProjectionItems(BKWObArray<ProjectorCommandItem>& items) const
{
    // The last point kept, carried across outlines. That is how the start of one outline is
    // compared with the end of the one before.
    Vector last;
    bool hasLast = false;
    ProjectorPoints* previous = nullptr;
    // The header has no increment because deleting an item moves the next one to index i; only the
    // paths that keep an item step on.
    for (unsigned long i = 0; i < items.GetSize();) {
        auto* line = DYNAMIC_DOWNCAST(ProjectorPoints, items.GetAt(i));
        if (!line) {
            ++i;
            continue;
        }
        BKWObArray<ProjectorPointAndNormal>& points = line->m_points;
        bool continues = false;
        for (unsigned long p = 0; p < points.GetSize();) {
            // The distance is measured to the last point kept, not to the last one seen. With
            // points at 0, 0.0006 and 0.0012 the second is dropped and the third stays, as it is
            // 0.0012 from the first, so a slow run of close points cannot vanish altogether.
            if (hasLast && points[p].m_point.Distance(last) <= kSamePoint) {
                // p is still 0 only while no point of this outline has been kept, so this detects
                // a start that coincides with the previous end, not a repeat further along.
                continues = continues || (p == 0 && previous);
                points.DeleteAt(p);
                continue;
            }
            last = points[p].m_point;
            hasLast = true;
            ++p;
        }
        // Take one outline from (0,0) to (1,0) and the next from (1,0) to (1,1). The second loses
        // its first point, (1,1) is appended to the first, and the emptied item is removed.
        // previous stays the same, so a third outline can be joined to it too.
        if (continues) {
            // The outline goes on where the one before ended: one outline of both.
            points.MoveAllTo(previous->m_points);
            items.DeleteAt(i);
            continue;
        }
        previous = line;
        ++i;
    }
}

// Returns 1 when the list was sent, 0 when no object had anything to project, and -1 when sending
// failed.
int CTDoc::ProjectObjects(LaserProjector& projector, const BKWObArray<BlobRef>& objects)
{
    const CollectionArray& database = GetDatabase();
    BKWObArray<ProjectorPoints> outlines;
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (Blob* object = database.GetBlob(objects[i]); object && object->HasProjectionPoints())
            object->GetProjectionPoints(outlines);
    if (!outlines.GetSize())
        return 0;
    BKWObArray<ProjectorCommandItem> items;
    // items receives the same outline pointers under their command type. outlines is emptied
    // before the cleaning, so it keeps no pointer to an entry that the cleaning takes out.
    for (unsigned long i = 0; i < outlines.GetSize(); ++i)
        items.Add(outlines.GetAt(i));
    outlines.RemoveAll();
    CleanProjectionItems(items);
    return projector.SendProjectionList(items) ? 1 : -1;
}

// Sends a list holding a single outline without points, in place of whatever was projected.
bool CTDoc::StopProjection(LaserProjector& projector)
{
    BKWObArray<ProjectorCommandItem> items;
    items.Add(new ProjectorPoints);
    return projector.SendProjectionList(items) != 0;
}

void CTDoc::ProjectObjectsFromSelection()
{
    EndSelectionMode();
    CollectionArray& database = GetDatabase();
    // Pick 0 is the instrument and the picks from 1 on are the objects, so the loop below starts
    // at 1.
    InstrumentRef* instrument = m_pSelection->GetSelectedInstrumentRef(0);
    // The reference is checked before it is resolved. A missing pick, a stale reference and an
    // instrument of another type all end as null and share one message.
    auto* projector = instrument && database.IsValidInstrumentRef(*instrument)
                          ? DYNAMIC_DOWNCAST(LaserProjector, database.GetInstrument(*instrument))
                          : nullptr;
    if (!projector) {
        AfxMessageBox(BKWLang.Get("Invalid instrument type."));
        return;
    }
    BKWObArray<BlobRef> objects;
    for (int i = 1; i < m_pSelection->GetSelectedCount(); ++i)
        if (BlobRef* object = m_pSelection->GetSelectedBlobRef(i))
            objects.Add(*object);
    ProjectObjects(*projector, objects);
}
