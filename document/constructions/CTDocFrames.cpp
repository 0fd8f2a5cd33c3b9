// CTDoc: the creators of frames and the frames constructed from picked points.
#include "document/CTDoc.h"
#include "document/constructions/FrameConstructionLog.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWinApp.h"

#include <memory>

namespace
{
// Below this a pick is taken as coinciding with another, or as lying on the line of two others.
constexpr double kDegenerate = 1e-9;

// Works on its own copy and ignores the result of Normalize, so the caller must rule out a zero
// vector. SpanAPlane does this for the axis builders below.
Vector Unit(Vector v)
{
    v.Normalize();
    return v;
}

// Takes the axes as they come. They must already be unit length, square to each other and
// right-handed.
Transform FromAxes(const Vector& x, const Vector& y, const Vector& z, const Vector& origin)
{
    Transform transform;
    transform.SetRotation(x, y, z);
    transform.SetTranslation(origin);
    return transform;
}

// The axis point apart from the origin and the plane point off their line.
bool SpanAPlane(const Vector points[3])
{
    // The cross product's length is the axis length times the distance of the plane point from the
    // axis line, so the second test compares that distance with kDegenerate whatever the axis
    // length. With axis (1000, 0, 0) and plane point (5, 0.001, 0) the product is 1 against a
    // limit of 0.000001. A plane point on the origin gives zero and is refused.
    const Vector axis = points[1] - points[0];
    const Vector plane = points[2] - points[0];
    return axis.Length() > kDegenerate && axis.Cross(plane).Length() > kDegenerate * axis.Length();
}

// The rotations of the three-point orders from a = unit(p1 - p0) and v = p2 - p0, origin p0.
Transform XZAxes(const Vector p[3])
{
    // The operand order puts the plane point on the positive Z side. With origin (0, 0, 0), axis
    // point (2, 0, 0) and plane point (1, 0, 3), Y is (0, 1, 0) and Z is (0, 0, 1). Swapping the
    // operands would turn both round.
    const Vector a = Unit(p[1] - p[0]);
    const Vector y = Unit((p[2] - p[0]).Cross(a));
    return FromAxes(a, y, a.Cross(y), p[0]);
}

Transform YXAxes(const Vector p[3])
{
    // Here a is Y. Plane point cross axis gives Z, since X cross Y is Z, and the plane point gets
    // a positive X.
    const Vector a = Unit(p[1] - p[0]);
    const Vector z = Unit((p[2] - p[0]).Cross(a));
    return FromAxes(a.Cross(z), a, z, p[0]);
}

Transform YZAxes(const Vector p[3])
{
    // Here a is Y and the plane point lies towards Z, so the axis comes first in the product: Y
    // cross Z is X.
    const Vector a = Unit(p[1] - p[0]);
    const Vector x = Unit(a.Cross(p[2] - p[0]));
    return FromAxes(x, a, x.Cross(a), p[0]);
}

Transform ZXAxes(const Vector p[3])
{
    // Here a is Z and the plane point lies towards X: Z cross X is Y, and Y cross Z then gives X.
    const Vector a = Unit(p[1] - p[0]);
    const Vector y = Unit(a.Cross(p[2] - p[0]));
    return FromAxes(y.Cross(a), y, a, p[0]);
}

Transform ZYAxes(const Vector p[3])
{
    // Here a is Z and the plane point lies towards Y: Y cross Z is X, and Z cross X then gives Y.
    const Vector a = Unit(p[1] - p[0]);
    const Vector x = Unit((p[2] - p[0]).Cross(a));
    return FromAxes(x, a.Cross(x), a, p[0]);
}

// The frame of an order from origin, axis point and plane point; false when they span no plane.
template <Transform (*axes)(const Vector p[3])>
bool BuildChecked(const Vector points[3], Transform& transform)
{
    // Must come before the axes are built, because they normalise without checking. On false the
    // transform is left untouched.
    if (!SpanAPlane(points))
        return false;
    transform = axes(points);
    return true;
}

// X, XY is the class library's own three-point frame.
bool BuildXY(const Vector points[3], Transform& transform)
{
    // Set has a verdict of its own, and both must agree.
    return SpanAPlane(points) && transform.Set(points[0], points[1], points[2]);
}

// One axis order: how its frame is built, the notes text and the labels of the three points.
struct AxisOrder {
    // Goes through translation into the new frame's notes, which is where the axis order is
    // recorded.
    const char* method;
    const char* axisLabel;
    const char* planeLabel;
    // Takes origin, axis point and plane point in this order. False means that they give no frame.
    bool (*build)(const Vector points[3], Transform& transform);
};

const AxisOrder kXY{"From 3 Point, X, XY Method", "Point along X Axis:", "Point on XY Plane:", &BuildXY};
const AxisOrder kXZ{"From 3 Point, X, XZ Method", "Point along X Axis:", "Point on XZ Plane:",
                    &BuildChecked<XZAxes>};
// This order and the two Z orders go through static methods of CTDoc, which other code can call
// too; they wrap the same BuildChecked as the others.
const AxisOrder kYX{"From 3 Point, Y, YX Method", "Point Along Y Axis:", "Point on YX Plane:",
                    &CTDoc::TransformFrom3PointsYX};
const AxisOrder kYZ{"From 3 Point, Y, YZ Method", "Point Along Y Axis:", "Point on YZ Plane:",
                    &BuildChecked<YZAxes>};
const AxisOrder kZX{"From 3 Point, Z, ZX Method", "Point Along Z Axis:", "Point on ZX Plane:",
                    &CTDoc::TransformFrom3PointsZX};
const AxisOrder kZY{"From 3 Point, Z, ZY Method", "Point Along Z Axis:", "Point on ZY Plane:",
                    &CTDoc::TransformFrom3PointsZY};

const bool g_frameBodiesRegistered = [] {
    // Turns a method pointer into a command body. Each run starts with an empty name, so AddFrame
    // falls back to its default, and the 1 opens the properties dialog.
    auto interactive = [](bool (CTDoc::*body)(CString&, int)) {
        return [body](SelectionBodyCall& call) {
            CString name;
            (call.doc.*body)(name, 1);
        };
    };
    SelectionBodies::Register("CTDoc::OnConstructFrame3PointsOriginXAxisPointOnXYPlane",
                              interactive(&CTDoc::FrameFrom3PointsXY));
    SelectionBodies::Register("CTDoc::OnConstructFrame3PointsOriginXAxisPointOnXZPlane",
                              interactive(&CTDoc::FrameFrom3PointsXZ));
    SelectionBodies::Register("CTDoc::OnConstructFrame3PointsOriginYAxisPointOnYXPlane",
                              interactive(&CTDoc::FrameFrom3PointsYX));
    SelectionBodies::Register("CTDoc::OnConstructFrame3PointsOriginYAxisPointOnYZPlane",
                              interactive(&CTDoc::FrameFrom3PointsYZ));
    SelectionBodies::Register("CTDoc::OnConstructFrame3PointsOriginZAxisPointOnZXPlane",
                              interactive(&CTDoc::FrameFrom3PointsZX));
    SelectionBodies::Register("CTDoc::OnConstructFrame3PointsOriginZAxisPointOnZYPlane",
                              interactive(&CTDoc::FrameFrom3PointsZY));
    SelectionBodies::Register("CTDoc::OnConstructFrame3PointsOriginXAxisZRotatedVerticalAboutX",
                              [](SelectionBodyCall& call) { call.doc.FrameFrom2PointsZVertical(); });
    return true;
}();

// The picked points in pick order; false, with the operator told, when a pick is not a point.
bool PickedPoints(const CTDoc& doc, int count, Vector points[], TargetRef refs[])
{
    // Both arrays need room for count entries. On failure the entries before the bad pick are
    // already filled, so the caller must not use them.
    const SelectionWrapper& selection = *doc.m_pSelection;
    for (int i = 0; i < count; ++i) {
        const TargetRef* ref =
            i < selection.GetSelectedCount() ? dynamic_cast<const TargetRef*>(selection.GetSelectedRef(i)) : nullptr;
        const Target* target = ref ? doc.GetDatabase().GetTarget(*ref) : nullptr;
        if (!target) {
            AfxMessageBox(BKWLang.Get("Please select points to construct the frame."));
            return false;
        }
        refs[i] = *ref;
        points[i] = *target->GetPosition();
    }
    return true;
}

// The common path of the three-point commands: picks, placement, frame, log. False comes only
// after a message, so callers need not report it.
bool FrameFromPicks(CTDoc& doc, const AxisOrder& order, CString& name, int openProperties)
{
    Vector points[3];
    TargetRef refs[3];
    if (!PickedPoints(doc, 3, points, refs))
        return false;
    Transform placement;
    if (!order.build(points, placement)) {
        AfxMessageBox(BKWLang.Get("The three points must be apart and not in a line.\nNo frame was made."));
        return false;
    }
    CStringArray notes;
    notes.Add(BKWLang.Get(order.method));
    // The last argument asks for a new object colour. The name may come back changed, as AddFrame
    // describes.
    const BlobRef added = doc.AddFrame(placement, name, openProperties, &notes, 1);
    CStringArray lines;
    AddPointLines(doc, lines, "Origin:", refs[0]);
    AddPointLines(doc, lines, order.axisLabel, refs[1]);
    AddPointLines(doc, lines, order.planeLabel, refs[2]);
    // The title is the same for every axis order; the labels of the points tell them apart.
    RecordFrameConstruction(doc, added, BKWLang.Get("Constructed From 3 Points"), lines);
    return true;
}
} // namespace

// Names the frame after its index in the collection, so it has to be added before the name can be
// formed: index 7 gives "Frame 7", which is then made unique. The properties dialog opens every
// time. Callers must allow for an invalid reference.
BlobRef CTDoc::AddNumberedFrame(const Transform& placement, BYTE leftHanded, const CStringArray* notes)
{
    // A job read from a file may have no collection to take the frame: nothing is made.
    if (!m_pCollections->IsValidCollection(m_pCollections->GetActiveCollectionRef())) {
        BlobRef none;
        none.Invalidate();
        return none;
    }
    auto created = std::make_unique<Frame>();
    Frame& frame = *created;
    frame.GetColor() = m_pWorkingColor->GetNewObjectColor();
    frame.SetLeftHanded(leftHanded != 0);
    frame.SetTransform(placement);
    CollectionBlobs& list = m_pCollections->GetActiveCollection()->GetBlobs();
    const BlobIndex index = list.Add(created.release());
    CString name;
    name.Format("%s %d", BKWLang.Get("Frame"), index.GetIndex());
    frame.SetName(name);
    frame.SetName(list.MakeUniqueName(name, RUNTIME_CLASS(Frame), TRUE));
    if (notes)
        frame.GetNoteLines().Append(*notes);
    frame.UpdateGeometry();
    UpdateTreeAndView();
    frame.OpenPropertiesDialog();
    return frame.GetRef();
}

// Unlike AddNumberedFrame, this takes the name, the collection and the choice of dialog from the
// caller. A null collection means the active one. With advanceColour zero the frame gets the
// current working colour instead of a new object colour.
BlobRef CTDoc::AddFrame(const Transform& placement, CString& name, int openProperties, const CStringArray* notes,
                        BYTE advanceColour, Collection* collection)
{
    auto created = std::make_unique<Frame>();
    Frame& frame = *created;
    frame.GetColor() = advanceColour ? m_pWorkingColor->GetNewObjectColor() : m_pWorkingColor->GetWorkingColor();
    frame.SetTransform(placement);
    CollectionBlobs& list = (collection ? collection : m_pCollections->GetActiveCollection())->GetBlobs();
    list.Add(created.release());
    // The default is written into the caller's variable. The unique form goes to the frame alone,
    // so a caller that needs the final name has to ask the frame.
    if (StringHelper::NameCompare(name, ""))
        name = BKWLang.Get("Frame");
    frame.SetName(list.MakeUniqueName(name, RUNTIME_CLASS(Frame), TRUE));
    if (notes)
        frame.GetNoteLines().Append(*notes);
    frame.UpdateGeometry();
    UpdateTreeAndView();
    if (openProperties)
        frame.OpenPropertiesDialog();
    return frame.GetRef();
}

// This and the five methods after it differ only in the AxisOrder they pass. False means unusable
// picks or points that span no plane.
bool CTDoc::FrameFrom3PointsXY(CString& name, int openProperties)
{
    return FrameFromPicks(*this, kXY, name, openProperties);
}

bool CTDoc::FrameFrom3PointsXZ(CString& name, int openProperties)
{
    return FrameFromPicks(*this, kXZ, name, openProperties);
}

bool CTDoc::FrameFrom3PointsYX(CString& name, int openProperties)
{
    return FrameFromPicks(*this, kYX, name, openProperties);
}

bool CTDoc::FrameFrom3PointsYZ(CString& name, int openProperties)
{
    return FrameFromPicks(*this, kYZ, name, openProperties);
}

bool CTDoc::FrameFrom3PointsZX(CString& name, int openProperties)
{
    return FrameFromPicks(*this, kZX, name, openProperties);
}

bool CTDoc::FrameFrom3PointsZY(CString& name, int openProperties)
{
    return FrameFromPicks(*this, kZY, name, openProperties);
}

// X runs from the first pick to the second, and Z is turned about X to come as near to the working
// Z axis as a right angle allows. The missing third point is derived, so the X, XZ order can be
// used as it stands.
void CTDoc::FrameFrom2PointsZVertical()
{
    Vector points[3];
    TargetRef refs[2];
    if (!PickedPoints(*this, 2, points, refs))
        return;
    Vector vertical;
    FromWorkingRot(Vector(0, 0, 1), vertical);
    // One step along working Z from the origin. For origin (0, 0, 0) and X point (1, 0, 1) this
    // gives (0, 0, 1), and the frame's Z becomes (-0.707, 0, 0.707).
    points[2] = points[0] + vertical;
    Transform placement;
    // Fails when the two picks coincide, or when X runs along working Z and the derived point
    // falls on its line.
    if (!kXZ.build(points, placement)) {
        AfxMessageBox(
            BKWLang.Get("The X axis points must be apart and not along the working Z axis.\nNo frame was made."));
        return;
    }
    const BlobRef added = AddNumberedFrame(placement, 0, nullptr);
    CStringArray lines;
    AddPointLines(*this, lines, "Origin:", refs[0]);
    AddPointLines(*this, lines, "Point Along X Axis:", refs[1]);
    // The derived point has no reference that AddPointLines could take, so its lines are written
    // by hand, in working coordinates.
    lines.Add(BKWLang.Get("Z Rotated Vertical (about X):"));
    Vector calculated;
    ToWorking(points[2], calculated);
    CString coordinates, line;
    // Each %.*f takes two arguments, the number of decimals and then the value, so they must stay
    // in pairs.
    coordinates.Format("%.*f %.*f %.*f", m_nDecimalPlaces, AdjustDoubleForRounding(calculated.x), m_nDecimalPlaces,
                       AdjustDoubleForRounding(calculated.y), m_nDecimalPlaces, AdjustDoubleForRounding(calculated.z));
    line.Format("   (calculated) (%s)", coordinates.GetString());
    lines.Add(line);
    RecordFrameConstruction(*this, added, BKWLang.Get("Constructed From 3 Points"), lines);
}

// Computes only: no message and no frame. This and the two methods below leave the transform
// untouched when they return false.
bool CTDoc::TransformFrom3PointsYX(const Vector points[3], Transform& transform)
{
    return BuildChecked<YXAxes>(points, transform);
}

bool CTDoc::TransformFrom3PointsZX(const Vector points[3], Transform& transform)
{
    return BuildChecked<ZXAxes>(points, transform);
}

bool CTDoc::TransformFrom3PointsZY(const Vector points[3], Transform& transform)
{
    return BuildChecked<ZYAxes>(points, transform);
}
