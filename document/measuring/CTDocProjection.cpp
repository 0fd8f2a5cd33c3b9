// Outlines for the laser projectors, cleaned before they are sent, and the commands that project objects.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/projector/LaserProjector.h"
#include "instruments/devices/projector/PaintMeasurementsWithLaserProjectorWrapper.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ProjectorPoints.h"
#include "olmarek/ProjectorToolCal.h"
#include "platform/ui/CWinApp.h"

namespace
{
// Points this close to the point before them are drawn once.
constexpr double kSamePoint = 0.001;

// The initialiser runs once at program start and ties each command name to its body; the constant
// exists only to trigger it.
const bool g_projectObjectsBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentLaserProjectorProjectObjects",
                              [](SelectionBodyCall& call) { call.doc.ProjectObjects(); });
    SelectionBodies::Register("CTDoc::OnInstrumentLaserProjectorAlignment",
                              [](SelectionBodyCall& call) { call.doc.AlignProjectorToGroup(); });
    SelectionBodies::Register("CTDoc::OnInstrumentLaserProjectorPaintMeasurementsDynamically", [](SelectionBodyCall& call) {
        CTDoc& doc = call.doc;
        doc.EndSelectionMode();
        SelectionWrapper& picks = *doc.m_pSelection;
        // The count is tested before the picks are read, and a failed first cast skips the second,
        // so one test below covers too few picks and picks of the wrong kind.
        const auto* projector = picks.GetSelectedCount() > 1 ? dynamic_cast<InstrumentRef*>(picks.GetSelectedRef(0)) : nullptr;
        const auto* instrument = projector ? dynamic_cast<InstrumentRef*>(picks.GetSelectedRef(1)) : nullptr;
        if (!projector || !instrument) {
            AfxMessageBox(BKWLang.Get("Must select a laser projector instrument."));
            return;
        }
        // Passes copies, so the call does not depend on the selection's own entries staying in
        // place.
        doc.PaintMeasurementsWithProjector(InstrumentRef(*projector), InstrumentRef(*instrument));
    });
    return true;
}();

// Returns null for an empty selection, a first pick that is not an instrument, a reference that is
// no longer valid, or an instrument of another kind. Callers need just one test.
LaserProjector* PickedProjector(CTDoc& doc)
{
    CollectionArray& database = doc.GetDatabase();
    SelectionWrapper& picks = *doc.m_pSelection;
    auto* instrument = picks.GetSelectedCount() ? dynamic_cast<InstrumentRef*>(picks.GetSelectedRef(0)) : nullptr;
    return instrument && database.IsValidInstrumentRef(*instrument)
               ? DYNAMIC_DOWNCAST(LaserProjector, database.GetInstrument(*instrument))
               : nullptr;
}
} // namespace

// Works in place and in list order, removing repeated points and merging outlines that meet end to
// start. For A = (0,0,0), (1,0,0) and B = (1,0,0), (1,1,0), the first point of B is dropped, its
// other point moves to A, and B leaves the list. A then holds three points. Outlines are not
// reversed or reordered to make them meet.
void CTDoc::JoinProjectionPolylines(BKWObArray<ProjectorCommandItem>& items) const
{
    Vector last;
    bool hasLast = false;
    ProjectorPoints* previous = nullptr;
    for (unsigned long i = 0; i < items.GetSize();) {
        auto* line = DYNAMIC_DOWNCAST(ProjectorPoints, items.GetAt(i));
        if (!line) {
            ++i;
            continue;
        }
        BKWObArray<ProjectorPointAndNormal>& points = line->m_points;
        bool continues = false;
        for (unsigned long p = 0; p < points.GetSize();) {
            // The comparison is with the last point kept, not the last one seen, so a run of tiny
            // steps cannot be dropped as a whole once it adds up to more than kSamePoint.
            if (hasLast && points[p].m_point.Distance(last) <= kSamePoint) {
                // Only a match at the start of an outline joins it to an earlier one. A repeat
                // further along is just deleted. After a deletion p stays, as the next point has
                // moved into its place.
                continues = continues || (p == 0 && previous);
                points.DeleteAt(p);
                continue;
            }
            last = points[p].m_point;
            hasLast = true;
            // While an outline is being joined, previous must keep naming the earlier one, because
            // that is where the points go.
            if (!continues)
                previous = line; // the outline of the last point: an empty one between joins nothing
            ++p;
        }
        if (continues) {
            // The outline goes on where the one before ended: one outline of both.
            points.MoveAllTo(previous->m_points);
            // The points have to be moved out before the outline is deleted. The index stays,
            // since the next item has slid into this position.
            items.DeleteAt(i);
            continue;
        }
        ++i;
    }
}

// Scales the outlines in place, so a second call would scale them again. The result counts all
// items, including those that are not outlines.
int CTDoc::ConvertProjectionPointsToInches(BKWObArray<ProjectorCommandItem>& items) const
{
    const double toInches = UnitsToInchesFactor();
    for (unsigned long i = 0; i < items.GetSize(); ++i)
        if (auto* line = DYNAMIC_DOWNCAST(ProjectorPoints, items.GetAt(i)))
            line->ScaleLengths(toInches);
    return int(items.GetSize());
}

// Returns 0 when no object offers an outline and nothing is sent, 1 when the projector took the
// list, and -1 when sending failed. References that no longer resolve are skipped.
int CTDoc::ProjectObjectOutlines(LaserProjector& projector, const BKWObArray<BlobRef>& objects)
{
    const CollectionArray& database = GetDatabase();
    BKWObArray<ProjectorPoints> outlines;
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (Blob* object = database.GetBlob(objects[i]); object && object->HasProjectionPoints())
            object->GetProjectionPoints(outlines);
    if (!outlines.GetSize())
        return 0;
    BKWObArray<ProjectorCommandItem> items;
    for (unsigned long i = 0; i < outlines.GetSize(); ++i)
        items.Add(outlines.GetAt(i));
    // Until here both lists hold the same pointers. This one lets go before the joining, which
    // deletes merged outlines from items.
    outlines.RemoveAll();
    JoinProjectionPolylines(items);
    return projector.SendProjectionList(items) ? 1 : -1;
}

bool CTDoc::StopProjection(LaserProjector& projector)
{
    BKWObArray<ProjectorCommandItem> items;
    // The list sent holds one outline without points, which replaces a drawing with nothing to
    // draw.
    items.Add(new ProjectorPoints);
    return projector.SendProjectionList(items) != 0;
}

void CTDoc::ProjectObjects()
{
    EndSelectionMode();
    LaserProjector* projector = PickedProjector(*this);
    if (!projector) {
        AfxMessageBox(BKWLang.Get("Invalid instrument type."));
        return;
    }
    BKWObArray<BlobRef> objects;
    // Starts at 1 because pick 0 is the projector. Picks that are not objects give null and are
    // passed over.
    for (int i = 1; i < m_pSelection->GetSelectedCount(); ++i)
        if (BlobRef* object = m_pSelection->GetSelectedBlobRef(i))
            objects.Add(*object);
    ProjectObjectOutlines(*projector, objects);
}

void CTDoc::AlignProjectorToGroup()
{
    EndSelectionMode();
    LaserProjector* projector = PickedProjector(*this);
    if (!projector) {
        AfxMessageBox(BKWLang.Get("Invalid instrument type."));
        return;
    }
    if (m_pSelection->GetSelectedCount() < 2)
        return;
    BKWObArray<ProjectorToolCal> tools;
    auto* tool = new ProjectorToolCal;
    // The list stores the pointer, so the tool can still be filled through it after being added.
    tools.Add(tool);
    const double toInches = UnitsToInchesFactor();
    const auto* pick = dynamic_cast<BlobRef*>(m_pSelection->GetSelectedRef(1));
    CollectionArray& database = GetDatabase();
    if (pick && database.IsValidBlobRef(*pick))
        if (const auto* group = dynamic_cast<const Container*>(database.GetBlob(*pick))) {
            const ContainerTargetArray& targets = group->GetTargets();
            // Positions go out in inches under the target's name: 50.8 in a millimetre job becomes
            // 2.
            for (unsigned long i = 0; i < targets.GetSize(); ++i)
                tool->AddPoint(targets.GetAt(i)->GetName(), *targets.GetAt(i)->GetPosition() * toInches);
        }
    projector->SendProjectorCalibration(tools);
}

// Checks both references itself, so it can be called without a selection. The projector must be of
// the projector kind, while the measuring instrument may be of any kind.
bool CTDoc::PaintMeasurementsWithProjector(const InstrumentRef& projector, const InstrumentRef& instrument)
{
    CollectionArray& database = GetDatabase();
    const bool isProjector = database.IsValidInstrumentRef(projector) &&
                             DYNAMIC_DOWNCAST(LaserProjector, database.GetInstrument(projector)) != nullptr;
    if (!isProjector || !database.IsValidInstrumentRef(instrument)) {
        AfxMessageBox(BKWLang.Get("Must select a laser projector instrument."));
        return false;
    }
    // The painter belongs to the measuring instrument and is told which projector to draw with.
    database.GetInstrument(instrument)->GetMeasurementPainter().Start(projector);
    return true;
}
