// CTDoc: frames in the working frame's orientation with X tipped through a point, the average of
// other objects' frames, a left-handed copy of a frame, the frame in which three points have known
// coordinates, and the four frames fitted to points of which one coordinate each is known.
#include "document/CTDoc.h"

#include "cad/DResiduals.h"
#include "document/constructions/DMakeLeftHandedFrame.h"
#include "document/constructions/FrameConstructionLog.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/DCoordinateComponents.h"
#include "fitting/DKnownPointFit.h"
#include "objects/Blob.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Buck.h"
#include "olmarek/BuckComponents.h"
#include "olmarek/TransformArray.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

#include <vector>

namespace frame_constructions
{
// Below this length the clock point gives no X axis, or X runs along the working Z axis.
constexpr double kDegenerate = 1e-12;

// Null when there is no such pick or it is not a point. The pointer refers to the selection's own
// reference, not to a copy.
const TargetRef* PickedPoint(const CTDoc& doc, int i)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    return i < selection.GetSelectedCount() ? dynamic_cast<const TargetRef*>(selection.GetSelectedRef(i)) : nullptr;
}

// One message for both refusals of ComputeTippedXFrame: points that coincide, and an X axis
// running along the working Z axis.
void RefuseTippedFrame()
{
    AfxMessageBox(BKWLang.Get("The point to clock X must lie beside the origin, off the working Z axis."), MB_OK);
}

// The points of a pick list, in pick order.
void PointsOfPicks(const BKWObArray<CollectionRef>& picks, std::vector<TargetRef>& points)
{
    // Picks of other kinds are passed over and points are appended, so a list can come out empty;
    // the caller tests for that.
    for (unsigned long i = 0; i < picks.GetSize(); ++i)
        if (const auto* point = dynamic_cast<const TargetRef*>(&picks[i]))
            points.push_back(*point);
}

// "Translation (x, y, z):" and "Rotation (rx, ry, rz):" lines of a motion.
void AddMotionLines(CStringArray& lines, const Vector& translation, const Vector& rotation)
{
    // The same string is filled twice, and each line is added before the next Format overwrites
    // it. A translation of (1.5, 0, -2) reads 1.500000  0.000000  -2.000000 after its label.
    CString line;
    line.Format("%s  %f  %f  %f", BKWLang.Get("Translation (x, y, z):").GetString(), translation.x, translation.y,
                translation.z);
    lines.Add(line);
    line.Format("%s  %f  %f  %f", BKWLang.Get("Rotation (rx, ry, rz):").GetString(), rotation.x, rotation.y,
                rotation.z);
    lines.Add(line);
}

void AddTransformLines(CTDoc& doc, CStringArray& lines, const char* title, const Transform& frame)
{
    // Converted first, so that the reported numbers are relative to the working frame and not to
    // the document.
    Transform working;
    doc.ToWorkingTransform(frame, working);
    Vector rotation;
    working.GetRotation(rotation);
    lines.Add(BKWLang.Get(title));
    AddMotionLines(lines, working.GetTranslation(), rotation);
}

// A half turn about the line through the known values parallel to an axis of the fitted frame.
Transform HalfTurn(const Vector& xAxis, const Vector& yAxis, const Vector& zAxis, const Vector& translation)
{
    // Maps p to R p + t. Reversing two axes and moving by twice the known values leaves the known
    // planes where they are: with a known y of 3, y becomes 6 - y, and 3 stays 3.
    Transform turn;
    turn.SetAxes(xAxis, yAxis, zAxis);
    turn.SetTranslation(translation);
    return turn;
}

// Enters the frame commands by name during static initialisation. Most bodies just call a method
// that reads the picks itself; the average is handed a list.
const bool g_frameConstructionsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructFrameFitToCoordinateComponents",
                              [](SelectionBodyCall& call) { call.doc.FitFrameToCoordinateComponents(); });
    SelectionBodies::Register("CTDoc::OnConstructFrame3PointsThreeKnownPoints",
                              [](SelectionBodyCall& call) { call.doc.ConstructFrameFromKnownPoints(); });
    SelectionBodies::Register("CTDoc::OnConstructFrameCopyAndMakeLeftHanded",
                              [](SelectionBodyCall& call) { call.doc.CopyFrameLeftHanded(); });
    SelectionBodies::Register("CTDoc::OnConstructFrameUsingWorkingFrameOrientationPickOriginAnd136",
                              [](SelectionBodyCall& call) { call.doc.ConstructFrameTippedX(); });
    SelectionBodies::Register("CTDoc::OnConstructFrameAverageOfOtherObjectFrames", [](SelectionBodyCall& call) {
        BKWObArray<BlobRef> objects;
        const SelectionWrapper& selection = *call.doc.m_pSelection;
        // The whole selection is walked and picks that are not objects are dropped, so the list
        // can be shorter than the selection. ConstructFrameFromAverage checks the remaining count.
        for (int i = 0; i < selection.GetSelectedCount(); ++i)
            if (const auto* ref = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)))
                objects.Add(*ref);
        call.doc.ConstructFrameFromAverage(objects);
    });
    return true;
}();
} // namespace frame_constructions

// X runs exactly through the clock point, Y is kept square to the working Z axis, and Z follows
// from both. With working Z (0, 0, 1), origin (0, 0, 0) and clock point (1, 0, 1), X is (0.707, 0,
// 0.707), Y is (0, 1, 0) and Z is (-0.707, 0, 0.707). On false the frame is left untouched.
bool CTDoc::ComputeTippedXFrame(const Vector& origin, const Vector& clockPoint, Transform& frame) const
{
    Vector z;
    FromWorkingRot(Vector(0, 0, 1), z);
    Vector x = clockPoint - origin;
    if (!x.Normalize())
        return false;
    Vector y = z.Cross(x);
    // For unit vectors this length is the sine of the angle between X and the working Z axis. Near
    // zero the cross product has no usable direction, so it is refused before being scaled up.
    if (y.Length() < frame_constructions::kDegenerate || !y.Normalize())
        return false;
    // The third axis is computed anew rather than taken from the working Z, which in general is
    // not square to the tipped X.
    frame.SetAxes(x, y, x.Cross(y));
    frame.SetTranslation(origin);
    return true;
}

// Origin first, clock point second. Picks that are not points end the command silently; points
// that give no frame bring the message.
void CTDoc::ConstructFrameTippedX()
{
    const TargetRef* refs[2] = {frame_constructions::PickedPoint(*this, 0), frame_constructions::PickedPoint(*this, 1)};
    const Target* origin = refs[0] ? GetDatabase().GetTarget(*refs[0]) : nullptr;
    const Target* clock = refs[1] ? GetDatabase().GetTarget(*refs[1]) : nullptr;
    if (!origin || !clock)
        return;
    Transform placement;
    if (!ComputeTippedXFrame(*origin->GetPosition(), *clock->GetPosition(), placement)) {
        frame_constructions::RefuseTippedFrame();
        return;
    }
    // Zero makes it right-handed and null means no notes. The picks go into the construction log
    // below instead.
    const BlobRef added = AddNumberedFrame(placement, 0, nullptr);
    CStringArray lines;
    AddPointLines(*this, lines, "Origin:", *refs[0]);
    AddPointLines(*this, lines, "Point to Clock X Axis:", *refs[1]);
    CString title;
    title.Format("%s", BKWLang.Get("Constructed Using Working Frame Orientation With X Axis Tipped about Y").GetString());
    RecordFrameConstruction(*this, added, title, lines);
}

// The operator gives three picked points their known coordinates and weights. A weighted fit finds
// the motion from measured to known positions, and its inverse places the new frame. Nothing is
// added until the results have been accepted.
void CTDoc::ConstructFrameFromKnownPoints()
{
    const TargetRef* refs[3];
    const Target* points[3];
    for (int i = 0; i < 3; ++i) {
        refs[i] = frame_constructions::PickedPoint(*this, i);
        points[i] = refs[i] ? GetDatabase().GetTarget(*refs[i]) : nullptr;
        if (!points[i])
            return;
    }
    // Compares references, not positions: the same point picked twice leaves fewer than the three
    // distinct points the fit is meant to have.
    if (*refs[0] == *refs[1] || *refs[0] == *refs[2] || *refs[1] == *refs[2]) {
        AfxMessageBox(BKWLang.Get("Same point selected twice!\n\t Insufficient information."), MB_OK);
        return;
    }
    DKnownPointFit dialog;
    dialog.m_pDoc = this;
    for (int i = 0; i < 3; ++i) {
        dialog.m_names[i] = GetTargetName(*refs[i]);
        Vector working;
        // The dialog starts from the measured positions in the working frame, so a value the
        // operator leaves alone stays at its current working coordinate.
        ToWorking(*points[i]->GetPosition(), working);
        dialog.m_values[i][0] = working.x, dialog.m_values[i][1] = working.y, dialog.m_values[i][2] = working.z;
    }
    DlgFontCode::PreModalWithFont(&dialog, DKnownPointFit::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    VectorArray measured, nominal, weights, residuals;
    for (int i = 0; i < 3; ++i) {
        // Measured positions are in document coordinates, the known ones are those of the frame
        // sought. Index i means the same point in all the arrays, which the results table below
        // relies on.
        measured.Add(*points[i]->GetPosition());
        nominal.Add(Vector(dialog.m_values[i][0], dialog.m_values[i][1], dialog.m_values[i][2]));
        // Each coordinate of each point has a weight of its own.
        weights.Add(Vector(dialog.m_weights[i][0], dialog.m_weights[i][1], dialog.m_weights[i][2]));
    }
    BuckWW fit(nominal, measured, m_optimizationParameters, weights);
    Transform motion;
    // The table below reads residuals 0 to 2, so any other count is treated as a failed fit.
    if (!fit.Compute(motion, residuals, 1.0) || residuals.GetSize() != 3) {
        AfxMessageBox(BKWLang.Get("Could not fit frame!"), MB_OK);
        return;
    }
    CStringArray results;
    results.Add("                name                Residuals                          Weights");
    for (int i = 0; i < 3; ++i) {
        CString line;
        line.Format(" %20s  %10.5f %10.5f %10.5f    %3.1f   %3.1f   %3.1f", GetTargetName(*refs[i]).GetString(),
                    residuals[i].x, residuals[i].y, residuals[i].z, dialog.m_weights[i][0], dialog.m_weights[i][1],
                    dialog.m_weights[i][2]);
        results.Add(line);
    }
    // Reached only after a successful fit. The earlier returns, a cancelled dialog included, do
    // not end the selection mode.
    EndSelectionMode();
    CString line;
    line.Format("%s  %s", BKWLang.Get("Results in working frame:").GetString(), m_strWorkingFrameName.GetString());
    results.Add(line);
    Vector translation, rotation;
    GetMotionInWorkingFrame(motion, translation, rotation);
    frame_constructions::AddMotionLines(results, translation, rotation);
    DResiduals report;
    // The report is given a pointer, so the array has to live until DoModal returns.
    report.m_pLines = &results;
    report.m_strHeading = BKWLang.Get("Three Known Point Frame Fit Results:");
    // OK here is the consent to make the frame; otherwise the fit is dropped and nothing is added.
    if (report.DoModal() != IDOK)
        return;
    // The motion takes measured points into the frame, while a placement goes the other way. If
    // the fit moves points by -10 along X, the frame's origin lies at +10.
    const BlobRef added = AddNumberedFrame(motion.GetInverse(), 0, nullptr);
    CStringArray lines;
    AddPointLines(*this, lines, "First Point:", *refs[0]);
    AddPointLines(*this, lines, "Second Point:", *refs[1]);
    AddPointLines(*this, lines, "Third Point:", *refs[2]);
    RecordFrameConstruction(*this, added, BKWLang.Get("Constructed From Three Known Points"), lines);
}

void CTDoc::ConstructFrameFromAverage(const BKWObArray<BlobRef>& objects)
{
    // Counts what was picked; the second test below counts what could still be resolved. Three
    // picks of which two are no longer valid pass here and fail there.
    if (objects.GetSize() < 2) {
        AfxMessageBox(BKWLang.Get("Must select at least 2 objects."), MB_OK);
        return;
    }
    TransformArray transforms;
    CStringArray lines;
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        Blob* object = GetDatabase().IsValidBlobRef(objects[i]) ? GetDatabase().GetBlob(objects[i]) : nullptr;
        if (!object)
            continue;
        // The transform and the name are added together, so the log lists exactly the objects that
        // went into the average.
        transforms.Add(object->GetTransform());
        lines.Add(object->GetFullName());
    }
    if (transforms.GetSize() < 2) {
        AfxMessageBox(BKWLang.Get("Must select at least 2 objects."), MB_OK);
        return;
    }
    const int count = int(transforms.GetSize());
    CStringArray notes;
    CString note;
    // The translated text is itself the format, so a translation must keep its %d. The same holds
    // for the headline below with %s and %d.
    note.Format(BKWLang.Get("From average of %d object frames").GetString(), count);
    notes.Add(note);
    const BlobRef added = AddNumberedFrame(transforms.Average(), 0, &notes);
    Blob* frame = GetDatabase().IsValidBlobRef(added) ? GetDatabase().GetBlob(added) : nullptr;
    // AddNumberedFrame returns an invalid reference when there is no valid active collection; then
    // there is nothing to log.
    if (!frame)
        return;
    CString first;
    first.Format(BKWLang.Get("New Frame '%s' from average of %d object frames").GetString(),
                 frame->GetFullName().GetString(), count);
    // Inserted at the front because it needs the new frame's name, which is known only after the
    // object names were gathered.
    lines.InsertAt(0, first);
    // The same lines go into the frame's own history and into the document's log, under different
    // entry kinds.
    frame->GetHistory().AddEntry(lines, LogEntry::eHistory);
    AddLogLines(lines, LogEntry::eOperation);
}

// Copies a right-handed frame and reverses the axis the operator chooses. A pick that is not a
// frame ends it silently, a left-handed one with a message.
void CTDoc::CopyFrameLeftHanded()
{
    const SelectionWrapper& selection = *m_pSelection;
    const auto* ref = selection.GetSelectedCount() ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0)) : nullptr;
    auto* source =
        ref && GetDatabase().IsValidBlobRef(*ref) ? dynamic_cast<Frame*>(GetDatabase().GetBlob(*ref)) : nullptr;
    if (!source)
        return;
    if (source->IsLeftHanded()) {
        AfxMessageBox(BKWLang.Get("Must use a Right-Handed frame as the source frame."), MB_OK);
        return;
    }
    const CollectionBlobs& active = GetDatabase().GetActiveCollection()->GetBlobs();
    DMakeLeftHandedFrame dialog;
    dialog.m_strName = active.MakeUniqueName(source->GetName() + " LH", RUNTIME_CLASS(Frame), TRUE);
    DlgFontCode::PreModalWithFont(&dialog, DMakeLeftHandedFrame::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    // Made unique a second time because the operator may have typed a name already in use.
    const CString name = active.MakeUniqueName(dialog.m_strName, RUNTIME_CLASS(Frame), TRUE);
    // Stored right-handed: the flag reverses Y, so a half turn about Z (X chosen) or about X (Z chosen)
    // leaves exactly the chosen axis reversed.
    Transform turn;
    // The source axes are (x, y, z). For X the half turn about Z gives (-x, -y, z), and the flag
    // turns this into (-x, y, z). For Z the half turn about X gives (x, -y, -z), and the flag
    // leaves (x, y, -z). For Y no turn is needed, as the flag alone does it.
    if (DMakeLeftHandedFrame::s_axis == 0)
        turn.SetRotation(0, 0, -180);
    else if (DMakeLeftHandedFrame::s_axis == 2)
        turn.SetRotation(180, 0, 0);
    // Multiplied on the right, so the turn is about the source frame's own axes and the origin
    // stays where it is.
    Transform placement = source->GetTransform() * turn;
    placement.Normalize();
    BlobRef added;
    AddNamedFrame(added, placement, name);
    auto* copy = dynamic_cast<Frame*>(GetDatabase().GetBlob(added));
    if (!copy)
        return;
    // The flag is set once the frame exists, so the geometry has to be updated again before it is
    // shown.
    copy->SetLeftHanded(true);
    copy->UpdateGeometry();
    copy->ShowProperties();
    UpdateTreeAndView();
}

// Each list holds points of which one coordinate is known: X, Y or Z. The fit yields one frame,
// three more follow from it by half turns, and after the report is accepted all four are added.
void CTDoc::FitFrameToCoordinateComponents()
{
    const SelectionWrapper& selection = *m_pSelection;
    std::vector<TargetRef> lists[3];
    // The lists are filled from the later stage to the earlier: X from the second stage, Y from
    // the first, Z from the point picks. The axis order 0, 1, 2 is used throughout below.
    frame_constructions::PointsOfPicks(selection.secondStagePicks, lists[0]);
    frame_constructions::PointsOfPicks(selection.firstStagePicks, lists[1]);
    for (unsigned long i = 0; i < selection.pointPicks.GetSize(); ++i)
        lists[2].push_back(selection.pointPicks[i]);
    const char* empty[3] = {"Not enough points for X value!", "Not enough points for Y value!",
                            "Not enough points for Z value!"};
    for (int axis = 0; axis < 3; ++axis)
        if (lists[axis].empty()) {
            AfxMessageBox(BKWLang.Get(empty[axis]), MB_OK);
            return;
        }
    DCoordinateComponents dialog;
    DlgFontCode::PreModalWithFont(&dialog, DCoordinateComponents::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    VectorArray positions[3];
    for (int axis = 0; axis < 3; ++axis)
        for (const TargetRef& ref : lists[axis]) {
            const Target* point = GetDatabase().GetTarget(ref);
            // One point that cannot be resolved ends the whole command. Skipping it would also
            // shift the residuals against the names in the report.
            if (!point)
                return;
            positions[axis].Add(*point->GetPosition());
        }
    // From here on the method uses its own lists and positions, no longer the selection.
    EndSelectionMode();
    const Vector known(dialog.m_knownX, dialog.m_knownY, dialog.m_knownZ);
    Transform toFrame;
    std::vector<double> residuals;
    if (!BuckComponents(positions[0], positions[1], positions[2], known, m_optimizationParameters)
             .Compute(toFrame, residuals)) {
        AfxMessageBox(BKWLang.Get("Could not fit frame!"), MB_OK);
        return;
    }
    // The fit takes document points into the frame, so the inverse is the frame's placement.
    const Transform first = toFrame.GetInverse();
    // With one coordinate known per point, a half turn about a line through the known values fits
    // equally well. With known values (2, 3, 4) the second solution maps (x, y, z) to (x, 6 - y, 8
    // - z): x is unchanged, 3 stays 3 and 4 stays 4. The third and fourth do the same about the
    // lines parallel to Y and Z.
    const Transform solutions[4] = {
        first,
        first * frame_constructions::HalfTurn({1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {0, 2 * known.y, 2 * known.z}),
        first * frame_constructions::HalfTurn({-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {2 * known.x, 0, 2 * known.z}),
        first * frame_constructions::HalfTurn({-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {2 * known.x, 2 * known.y, 0})};
    CStringArray lines;
    const char* headings[3] = {"X Points", "Y Points", "Z Points"};
    // Runs on across the three lists, as the residuals form one sequence of X, Y and Z points.
    // With three X points and two Y points the first Z residual is number 5. A missing residual
    // prints as 0.
    size_t k = 0;
    for (int axis = 0; axis < 3; ++axis) {
        lines.Add(BKWLang.Get(headings[axis]));
        for (const TargetRef& ref : lists[axis]) {
            CString name, line;
            FormatTargetName(ref, name);
            line.Format(" %s  %f", name.GetString(), k < residuals.size() ? residuals[k] : 0.0);
            ++k;
            lines.Add(line);
        }
    }
    CString line;
    lines.Add("");
    line.Format("%s  %s", BKWLang.Get("Results in working frame:").GetString(), m_strWorkingFrameName.GetString());
    lines.Add(line);
    lines.Add("");
    const char* titles[4] = {"First Solution", "Second Solution", "Third Solution", "Forth Solution"};
    for (int i = 0; i < 4; ++i) {
        if (i)
            lines.Add("");
        frame_constructions::AddTransformLines(*this, lines, titles[i], solutions[i]);
    }
    DResiduals report;
    report.m_pLines = &lines;
    report.m_strHeading = BKWLang.Get("Coordinate Component Fit Results:");
    // Anything but OK leaves the document without new frames.
    if (report.DoModal() != IDOK)
        return;
    const CString title = BKWLang.Get("Constructed From Fit to Coordinate Components");
    // AddNumberedFrame opens the properties dialog for each frame, so the operator sees four in
    // turn. No point lines are recorded.
    for (const Transform& solution : solutions)
        RecordFrameConstruction(*this, AddNumberedFrame(solution, 0, nullptr), title, CStringArray());
}
