// CTDoc: frames in the working frame's orientation with X tipped through a point, and the average of
// other objects' frames.
#include "document/CTDoc.h"

#include "document/CollectionArray.h"
#include "document/FrameConstructionLog.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/GenVec.h"
#include "platform/ui/CWinApp.h"

namespace frame_constructions
{
// Below this length the clock point gives no X axis, or X runs along the working Z axis.
constexpr double kDegenerate = 1e-12;

// Null when there are too few picks or when pick i is not a point, so callers need a single test
// for both.
const TargetRef* PickedPoint(const CTDoc& doc, int i)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    return i < selection.GetSelectedCount() ? dynamic_cast<const TargetRef*>(selection.GetSelectedRef(i)) : nullptr;
}

void RefuseTippedFrame()
{
    AfxMessageBox(BKWLang.Get("The point to clock X must lie beside the origin, off the working Z axis."), MB_OK);
}

// The initialiser runs at program start and ties the two command names to their bodies; the bool
// exists only to make that happen.
const bool g_frameConstructionsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructFrameUsingWorkingFrameOrientationPickOriginAnd136",
                              [](SelectionBodyCall& call) { call.doc.ConstructFrameTippedX(); });
    SelectionBodies::Register("CTDoc::OnConstructFrameAverageOfOtherObjectFrames", [](SelectionBodyCall& call) {
        BKWObArray<BlobRef> objects;
        const SelectionWrapper& selection = *call.doc.m_pSelection;
        // Picks that do not cast to BlobRef are left out; the others keep their pick order.
        for (int i = 0; i < selection.GetSelectedCount(); ++i)
            if (const auto* ref = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)))
                objects.Add(*ref);
        call.doc.ConstructFrameFromAverage(objects);
    });
    return true;
}();
} // namespace frame_constructions

// X runs exactly from the origin to the clock point, Y is square to X and the working Z, and the
// final Z is recomputed from both, so it tilts with X. With working Z (0,0,1), origin (0,0,0) and
// clock point (3,0,4), X is (0.6,0,0.8), Y is (0,1,0) and Z becomes (-0.8,0,0.6). On false the
// frame is left untouched.
bool CTDoc::ComputeTippedXFrame(const Vector& origin, const Vector& clockPoint, Transform& frame) const
{
    Vector z;
    FromWorkingRot(Vector(0, 0, 1), z);
    Vector x = clockPoint - origin;
    if (!x.Normalize())
        return false;
    Vector y = z.Cross(x);
    // Between unit vectors this length is the sine of their angle, so it nears zero when X points
    // along the working Z in either sense. The test comes before Normalize, which would otherwise
    // scale up rounding noise into an axis.
    if (y.Length() < frame_constructions::kDegenerate || !y.Normalize())
        return false;
    frame.SetAxes(x, y, x.Cross(y));
    frame.SetTranslation(origin);
    return true;
}

// The first pick is the origin and the second the clock point. A pick that is missing or no longer
// resolves ends the command silently; only a degenerate direction brings up the message.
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
    const BlobRef added = AddNumberedFrame(placement, 0, nullptr);
    CStringArray lines;
    AddPointLines(*this, lines, "Origin:", *refs[0]);
    AddPointLines(*this, lines, "Point to Clock X Axis:", *refs[1]);
    CString title;
    // The text goes through "%s" so that a percent sign in a translation is not read as a format
    // directive.
    title.Format("%s", BKWLang.Get("Constructed Using Working Frame Orientation With X Axis Tipped about Y").GetString());
    RecordFrameConstruction(*this, added, title, lines);
}

Transform CTDoc::AverageTransform(const std::vector<Transform>& transforms)
{
    // Translations are averaged; rotations as unit quaternions turned into the first one's hemisphere.
    Vector translation(0, 0, 0);
    GenVec sum(4), first;
    for (const Transform& transform : transforms) {
        translation += transform.GetTranslation();
        GenVec rotation;
        transform.GetRotation(rotation);
        // The first rotation stays the reference for all the others, so the result of the sign
        // test does not depend on the running sum.
        if (first.GetSize() == 0)
            first = rotation;
        double dot = 0;
        for (int k = 0; k < 4; ++k)
            dot += rotation[k] * first[k];
        // A quaternion and its negative describe the same rotation. For (1,0,0,0) and (-1,0,0,0)
        // the dot product is -1, so the second is added negated and the sum is (2,0,0,0); without
        // the flip the two would cancel to zero.
        for (int k = 0; k < 4; ++k)
            sum[k] += dot < 0 ? -rotation[k] : rotation[k];
    }
    Transform average;
    // Returns before the division by the number of transforms, which would be zero here.
    if (transforms.empty())
        return average;
    // If the sum cannot be normalised, the average keeps its default rotation but still gets the
    // averaged translation.
    if (sum.Normalize())
        average.SetRotation(sum);
    average.SetTranslation(translation / double(transforms.size()));
    return average;
}

void CTDoc::ConstructFrameFromAverage(const BKWObArray<BlobRef>& objects)
{
    if (objects.GetSize() < 2) {
        AfxMessageBox(BKWLang.Get("Must select at least 2 objects."), MB_OK);
        return;
    }
    std::vector<Transform> transforms;
    CStringArray lines;
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        Blob* object = GetDatabase().IsValidBlobRef(objects[i]) ? GetDatabase().GetBlob(objects[i]) : nullptr;
        if (!object)
            continue;
        transforms.push_back(object->GetTransform());
        lines.Add(object->GetFullName());
    }
    // Counted again because references that do not resolve were skipped: three references with two
    // stale ones leave a single transform.
    if (transforms.size() < 2) {
        AfxMessageBox(BKWLang.Get("Must select at least 2 objects."), MB_OK);
        return;
    }
    const int count = int(transforms.size());
    CStringArray notes;
    CString note;
    note.Format(BKWLang.Get("From average of %d object frames").GetString(), count);
    notes.Add(note);
    const BlobRef added = AddNumberedFrame(AverageTransform(transforms), 0, &notes);
    Blob* frame = GetDatabase().GetBlob(added);
    // The frame has been requested from AddNumberedFrame by now, so this skips only the history
    // and log entries.
    if (!frame)
        return;
    CString first;
    first.Format(BKWLang.Get("New Frame '%s' from average of %d object frames").GetString(),
                 frame->GetFullName().GetString(), count);
    // The heading needs the new frame's name, so it is put in front of the object names only now;
    // the same lines then go to the frame's history and the log.
    lines.InsertAt(0, first);
    frame->GetHistory().AddEntry(lines, LogEntry::eHistory);
    AddLogLines(lines, LogEntry::eOperation);
}
