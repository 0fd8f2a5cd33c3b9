// CTDoc: lines from picks: between two points, the mutual perpendicular of two lines, from a point to
// its foot on a line, a cylinder's axis, along a frame's axes, parallel to a line through a point, along
// the cross product of two directions, one per vector of a vector group, and along the mean sighting
// of a theodolite's shots of a point.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/theo/Theodolite.h"
#include "instruments/dialogs/DShotSelDlg.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "objects/VectorContainerGVectorArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Ray.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

#include <cmath>
#include <memory>

namespace line_constructions
{
// The pick as a reference of the kind, or null.
template <class Ref> const Ref* PickedRef(const CTDoc& doc, int i)
{
    // The index is checked before GetSelectedRef is called, so asking for a pick past the end of
    // the selection gives null. A reference of another kind fails the cast and gives null too,
    // which leaves callers a single test for both cases.
    const SelectionWrapper& selection = *doc.m_pSelection;
    return i < selection.GetSelectedCount() ? dynamic_cast<const Ref*>(selection.GetSelectedRef(i)) : nullptr;
}

// The picked object itself, or null when the pick is absent, is no object reference, no longer
// refers to a valid object, or refers to an object of another kind. The database keeps ownership,
// so callers must not delete the result.
template <class Kind> Kind* PickedObject(const CTDoc& doc, int i)
{
    const BlobRef* ref = PickedRef<BlobRef>(doc, i);
    // IsValidBlobRef has to come before GetBlob, so a stale reference ends as null here without
    // being looked up.
    return ref && doc.GetDatabase().IsValidBlobRef(*ref) ? dynamic_cast<Kind*>(doc.GetDatabase().GetBlob(*ref))
                                                         : nullptr;
}

// The picked point's position, or false.
bool PickedPosition(const CTDoc& doc, int i, Vector& position)
{
    // On false the caller's position is left untouched, so it may be used only after a true
    // result.
    const TargetRef* ref = PickedRef<TargetRef>(doc, i);
    const Target* target = ref ? doc.GetDatabase().GetTarget(*ref) : nullptr;
    if (!target)
        return false;
    position = *target->GetPosition();
    return true;
}

// A new line from begin to end in the active collection, in the next working colour; an empty name
// leaves the line's default name. Tree and view are refreshed and the line's properties shown.
void AddShownLine(CTDoc& doc, const Vector& begin, const Vector& end, const CString& name = CString())
{
    auto line = std::make_unique<Line>();
    line->SetName(name);
    line->SetFromPoints(begin, end);
    line->GetColor() = doc.m_pWorkingColor->GetNewObjectColor();
    // The reference is taken before release() empties the unique_ptr. From the Add on, the
    // collection holds the line, and this reference is the only way left to reach it here.
    Line& added = *line;
    doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(line.release());
    // Geometry is updated only once the line is in the collection, and before the view is redrawn
    // and the dialog opens on it.
    added.UpdateGeometry();
    doc.UpdateTreeAndView();
    added.OpenPropertiesDialog();
}

// Picks: two points.
void LineBetweenPickedPoints(CTDoc& doc)
{
    Vector begin, end;
    // The pick order sets the line's direction, from the first point to the second. If either pick
    // is no existing point, nothing is created.
    if (PickedPosition(doc, 0, begin) && PickedPosition(doc, 1, end))
        AddShownLine(doc, begin, end);
}

// Picks: two lines; the segment between their closest points, from the first line to the second, the
// lines taken as rays from their origins along their directions. Parallel lines give the
// perpendicular at the first line's origin.
void MutualPerpendicularOfPickedLines(CTDoc& doc)
{
    Line* first = PickedObject<Line>(doc, 0);
    Line* second = PickedObject<Line>(doc, 1);
    if (!first || !second)
        return;
    Vector firstDirection, secondDirection;
    first->GetAxisDirection(firstDirection);
    second->GetAxisDirection(secondDirection);
    const Ray firstRay(first->GetTransform().GetTranslation(), firstDirection);
    const Ray secondRay(second->GetTransform().GetTranslation(), secondDirection);
    // onFirst starts at the first ray's origin because that value is still needed when RayCompare
    // finds no closest points. Example: a line through (0,0,0) along X and one through (0,0,5)
    // along Y give (0,0,0) and (0,0,5).
    Vector onFirst = firstRay.GetOrigin(), onSecond;
    // For parallel lines the end is the foot of the first origin on the second line. With the
    // first through (0,0,0) and the second through (3,4,0), both along X, that foot is (0,4,0),
    // not the second line's origin.
    if (!firstRay.RayCompare(secondRay, onFirst, onSecond))
        onSecond = second->GetFootPoint(onFirst);
    AddShownLine(doc, onFirst, onSecond);
}

// Picks: a cylinder; the line from its base point to its top point.
void CenterLineOfPickedCylinder(CTDoc& doc)
{
    Cylinder* cylinder = PickedObject<Cylinder>(doc, 0);
    if (!cylinder)
        return;
    Vector begin, end;
    cylinder->GetAxisEndPoints(begin, end);
    AddShownLine(doc, begin, end);
    // Reached only when a cylinder was picked and its line added; the early return above leaves
    // selection mode as it is.
    doc.EndSelectionMode();
}

// Picks: a frame; three arrows from its origin along the axes of its stored transform (a
// left-handed frame's too), of the length the operator gives, named after the frame and the axis.
void LinesAlongPickedFrameAxes(CTDoc& doc)
{
    Frame* frame = PickedObject<Frame>(doc, 0);
    double length = 1.0;
    // The operator is asked only if a frame was picked, since the test stops at the first failure.
    // Cancelling creates no lines at all.
    if (!frame || !AskUser(BKWLang.Get("Length for Lines"), length))
        return;
    Vector axes[3];
    // The placement is copied once, so the three axes and the origin below come from the same
    // state of the frame.
    const Transform placement = frame->GetTransform();
    placement.GetAxes(axes[0], axes[1], axes[2]);
    const char* suffixes[3] = {" X", " Y", " Z"};
    const Vector origin = placement.GetTranslation();
    for (int i = 0; i < 3; ++i) {
        auto line = std::make_unique<Line>();
        line->SetName(frame->GetName() + BKWLang.Get(suffixes[i]));
        // With origin (10,0,0), X axis (1,0,0) and length 2, the first arrow ends at (12,0,0).
        line->SetFromPoints(origin, origin + axes[i] * length);
        line->SetArrowDrawn(true);
        line->GetColor() = doc.m_pWorkingColor->GetNewObjectColor();
        Line& added = *line;
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(line.release());
        added.UpdateGeometry();
    }
    // One refresh serves all three lines, which is why the loop adds them directly and does not
    // call AddShownLine, which would also open three dialogs.
    doc.UpdateTreeAndView();
}

// Picks: a theodolite, a point; a line from the instrument along the mean of the shots of the point
// that the operator chooses, as long as their mean distance (angle-only shots: to the computed point,
// else one metre).
void LineAlongPickedShots(CTDoc& doc)
{
    const InstrumentRef* instrumentRef = PickedRef<InstrumentRef>(doc, 0);
    const TargetRef* pointRef = PickedRef<TargetRef>(doc, 1);
    CollectionArray& database = doc.GetDatabase();
    Instrument* instrument = instrumentRef ? database.GetInstrument(*instrumentRef) : nullptr;
    const Target* point = pointRef ? database.GetTarget(*pointRef) : nullptr;
    if (!instrument || !point)
        return;
    // The pick may be an instrument of another type. It is refused with a message, while a missing
    // instrument or point returned silently above.
    if (!dynamic_cast<Theodolite*>(instrument)) {
        AfxMessageBox(BKWLang.Get("This option not available with this instrument type!"), MB_OK);
        return;
    }
    const Vector station = instrument->GetPlacement().GetTranslation();
    BKWObArray<MeasurementRef> all, shots;
    point->GetMeasurementList().GetMeasurementRefs(database, all, false);
    // A measurement reference also carries its instrument reference. The cast compares only that
    // part, so every shot of the point taken from the picked instrument is kept, whichever shot it
    // is.
    for (unsigned long i = 0; i < all.GetSize(); ++i)
        if (static_cast<const InstrumentRef&>(all[i]) == *instrumentRef)
            shots.Add(all[i]);
    doc.UpdateTreeAndView();
    if (shots.GetSize() == 0)
        return;
    DShotSelDlg dialog;
    // The dialog works on the local array through this pointer, so the array must outlive it.
    // After OK the array holds the shots to average, and its size is tested again because the
    // operator may have left none.
    dialog.m_pShots = &shots;
    dialog.m_pDoc = &doc;
    DlgFontCode::PreModalWithFont(&dialog, DShotSelDlg::IDD);
    if (dialog.DoModal() != IDOK || shots.GetSize() == 0)
        return;
    // Sums of the report values in their order: two angles, then the distance.
    double sums[3] = {0.0, 0.0, 0.0};
    int count = 0;
    for (unsigned long i = 0; i < shots.GetSize(); ++i) {
        // A shot that can't be found is skipped before it is counted, so the divisor matches the
        // number of values summed. If none is found, the function returns before dividing by zero.
        const Measurement* shot = database.GetMeasurement(shots[i]);
        if (!shot)
            continue;
        double values[3];
        CString time, user, active;
        int xyz = 0;
        shot->GetReportFields(values, time, user, active, xyz);
        for (int k = 0; k < 3; ++k)
            sums[k] += values[k];
        ++count;
    }
    if (count == 0)
        return;
    double distance = sums[2] / count;
    // Written as a negated comparison so that a NaN mean takes the fallback as well as zero or a
    // negative one. Shots of 4.0 and 4.2 give 4.1 and keep their own distance.
    if (!(distance > 0.0))
        distance = point->IsComputed() ? station.Distance(*point->GetPosition())
                                       : CTDoc::UnitConversionFactor(0, doc.m_nUnits);
    // The polar values are relative to the instrument, and its placement carries the result into
    // the document's coordinates. The first angle changes sign because the report counts it in the
    // opposite sense to RTPtoXYZ.
    const Vector end = instrument->GetPlacement() * Vector::RTPtoXYZ(distance, -sums[0] / count, sums[1] / count);
    auto line = std::make_unique<Line>();
    line->SetFromPoints(station, end);
    line->GetColor() = doc.m_pWorkingColor->GetNewObjectColor();
    line->SetArrowDrawn(true);
    line->GetNoteLines().Add(BKWLang.Get("Generated from Instrument shot"));
    Collection* active = database.GetActiveCollection();
    // Tested before release(), so without an active collection the unique_ptr still owns the line
    // and deletes it.
    if (!active)
        return;
    Line& added = *line;
    active->GetBlobs().Add(line.release());
    added.UpdateGeometry();
    doc.UpdateTreeAndView();
    added.OpenPropertiesDialog();
}

// Gets the object's direction, or tells the operator by name which object has none. On false the
// caller should stop without a further message.
bool DirectionOrRefuse(Blob& object, Vector& direction)
{
    if (object.GetDirection(direction))
        return true;
    CString text;
    text.Format(BKWLang.Get("Object '%s' does not have direction information.").GetString(),
                object.GetName().GetString());
    AfxMessageBox(text, MB_OK);
    return false;
}

// Initialising this constant runs the lambda once at program start and registers the handlers; its
// value carries no information. The strings are lookup keys, so changing one detaches its command.
// Registration happens during static initialisation, whose order relative to other source files'
// globals C++ leaves open.
const bool g_lineConstructionsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructLines2Points",
                              [](SelectionBodyCall& call) { call.doc.LineFromTwoPoints(); });
    SelectionBodies::Register("CTDoc::OnConstructLinesMutualPerpendicular",
                              [](SelectionBodyCall& call) { call.doc.LineOfClosestApproach(); });
    SelectionBodies::Register("CTDoc::OnConstructLinesBetweenAPointAndALine",
                              [](SelectionBodyCall& call) { call.doc.MakeLinePointToLine(); });
    SelectionBodies::Register("CTDoc::OnConstructLinesCenterOfCylinder",
                              [](SelectionBodyCall& call) { call.doc.LineFromCylinderAxis(); });
    SelectionBodies::Register("CTDoc::OnConstructLinesAlongFrameAxes",
                              [](SelectionBodyCall& call) { call.doc.LinesFromFrameAxes(); });
    SelectionBodies::Register("CTDoc::OnConstructLinesParallelToLineThroughPoint",
                              [](SelectionBodyCall& call) { call.doc.ParallelLineThroughPoint(); });
    SelectionBodies::Register("CTDoc::OnConstructLinesCrossProduct", [](SelectionBodyCall& call) {
        // MakeCrossProductLine takes references, so both pointers must be tested before they are
        // dereferenced.
        const BlobRef* first = PickedRef<BlobRef>(call.doc, 0);
        const BlobRef* second = PickedRef<BlobRef>(call.doc, 1);
        if (first && second)
            call.doc.MakeCrossProductLine(*first, *second);
    });
    SelectionBodies::Register("CTDoc::OnConstructLinesFromInstrumentShot",
                              [](SelectionBodyCall& call) { call.doc.LineFromInstrumentShot(); });
    SelectionBodies::Register("CTDoc::OnConstructLinesFromVectorGroup", [](SelectionBodyCall& call) {
        if (const BlobRef* group = PickedRef<BlobRef>(call.doc, 0))
            call.doc.CreateLinesFromVectorGroup(*group);
    });
    return true;
}();
} // namespace line_constructions

void CTDoc::LineFromTwoPoints() { line_constructions::LineBetweenPickedPoints(*this); }

void CTDoc::LineOfClosestApproach() { line_constructions::MutualPerpendicularOfPickedLines(*this); }

void CTDoc::LineFromCylinderAxis() { line_constructions::CenterLineOfPickedCylinder(*this); }

void CTDoc::LinesFromFrameAxes() { line_constructions::LinesAlongPickedFrameAxes(*this); }

void CTDoc::LineFromInstrumentShot() { line_constructions::LineAlongPickedShots(*this); }

// Picks: a line, a point; the parallel is named after both.
void CTDoc::ParallelLineThroughPoint()
{
    Line* line = line_constructions::PickedObject<Line>(*this, 0);
    const TargetRef* pointRef = line_constructions::PickedRef<TargetRef>(*this, 1);
    const Target* point = pointRef ? GetDatabase().GetTarget(*pointRef) : nullptr;
    // A non-null point implies a non-null pointRef, which makes the dereference in the call below
    // valid.
    if (!line || !point)
        return;
    // Line "L1" and point "P7" give "L1-P7-Parallel" when the last word is untranslated.
    // CreateParallelLine alters the name if it is already taken.
    CreateParallelLine(line->GetName() + "-" + point->GetName() + "-" + BKWLang.Get("Parallel"), *line, *pointRef, true);
}

// Adds a line that starts at the point and has the given line's direction and length. It returns
// false, with nothing added, if the point or an active collection is missing. The dialog is
// optional so that callers can run it without operator input.
bool CTDoc::CreateParallelLine(const CString& name, const Line& line, const TargetRef& point, bool openProperties)
{
    const Target* target = GetDatabase().GetTarget(point);
    Collection* collection = GetDatabase().GetActiveCollection();
    if (!target || !collection)
        return false;
    const Vector start = *target->GetPosition();
    auto parallel = std::make_unique<Line>();
    Vector direction;
    line.GetAxisDirection(direction);
    // The axis direction is scaled by the length, so it has to be a unit vector. A line of length
    // 3 along X and the point (1,2,0) give (1,2,0) to (4,2,0).
    parallel->SetFromPoints(start, start + direction * line.GetLength());
    parallel->SetArrowDrawn(true);
    parallel->GetColor() = m_pWorkingColor->GetNewObjectColor();
    CollectionBlobs& active = collection->GetBlobs();
    // The unique name is sought in the same collection that receives the line, and before the line
    // is added, so the line can't clash with itself.
    parallel->SetName(active.MakeUniqueName(name, RUNTIME_CLASS(Line), FALSE));
    Line& added = *parallel;
    active.Add(parallel.release());
    added.UpdateGeometry();
    UpdateTreeAndView();
    if (openProperties)
        added.OpenPropertiesDialog();
    return true;
}

void CTDoc::MakeLinePointToLine()
{
    EndSelectionMode();
    Vector point;
    // Here the point is pick 0 and the line pick 1, the reverse of ParallelLineThroughPoint.
    Line* line = line_constructions::PickedObject<Line>(*this, 1);
    if (!line || !line_constructions::PickedPosition(*this, 0, point))
        return;
    Vector offset;
    // The offset runs from the point to its foot on the line. For the point (2,3,0) and a line
    // along the X axis it is (0,-3,0), so the new line ends at (2,0,0).
    line->GetOffsetToLine(point, offset);
    line_constructions::AddShownLine(*this, point, point + offset);
}

// Draws a line along the cross product of the two objects' directions, starting where the first
// object's ray passes closest to the second's. Swapping the objects reverses the line and moves
// its start to the other ray.
void CTDoc::MakeCrossProductLine(const BlobRef& first, const BlobRef& second)
{
    CollectionArray& database = GetDatabase();
    Blob* objects[2] = {database.IsValidBlobRef(first) ? database.GetBlob(first) : nullptr,
                        database.IsValidBlobRef(second) ? database.GetBlob(second) : nullptr};
    if (!objects[0] || !objects[1])
        return;
    Vector directions[2];
    for (int i = 0; i < 2; ++i)
        if (!line_constructions::DirectionOrRefuse(*objects[i], directions[i]))
            return;
    const Ray firstRay(objects[0]->GetTransform().GetTranslation(), directions[0]);
    const Ray secondRay(objects[1]->GetTransform().GetTranslation(), directions[1]);
    // Parallel directions leave the start at the first object's origin.
    Vector start = firstRay.GetOrigin();
    firstRay.RayCompare(secondRay, start);
    // The product is not normalised, so the line's length depends on the angle between the
    // directions. Two unit directions 30 degrees apart, with a Z axis length of 10, give a line of
    // length 5; at right angles it would be 10.
    const Vector cross = directions[0].Cross(directions[1]);
    CString name;
    name.Format("%s <cross> %s", objects[0]->GetName().GetString(), objects[1]->GetName().GetString());
    CreateLine(name, start, start + cross * m_frameAxisLengths.z, true, nullptr);
    UpdateTreeAndView();
}

// Makes one line per vector, from the vector's base to its tip. An invalid reference, or one that
// is no vector group, creates nothing.
void CTDoc::CreateLinesFromVectorGroup(const BlobRef& group)
{
    VectorContainer* vectors = GetDatabase().IsValidBlobRef(group) ? GetDatabase().GetVectorGroup(group) : nullptr;
    Collection* home = GetDatabase().GetCollection(group);
    if (!vectors || !home)
        return;
    const VectorContainerGVectorArray& list = vectors->GetVectors();
    for (int i = 0; i < list.GetCount(); ++i) {
        // An empty slot is skipped, and the remaining vectors still get their lines.
        const GVector* vector = list.GetVector(VectorIndex(i));
        if (!vector)
            continue;
        // Vector names may repeat within a group, hence the request for a unique one. A base of
        // (1,1,0) with vector (0,2,0) gives a line from (1,1,0) to (1,3,0).
        CreateLine(home->GetBlobs().MakeUniqueName(vector->m_name, RUNTIME_CLASS(Line), FALSE), vector->m_base,
                   vector->m_base + vector->m_vector, true, nullptr);
    }
    // The refresh follows the loop, so a large group redraws the tree and view here once and not
    // after each vector.
    UpdateTreeAndView();
}
