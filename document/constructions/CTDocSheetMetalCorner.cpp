// CTDoc: a frame at the corner of a sheet-metal part, from the face plane and two edge lines
// measured with a probe of known offset.
#include "document/CTDoc.h"

#include "document/constructions/DPickAxis.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/FramesByPointsAndVectors.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Ray.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{
const bool g_sheetMetalCornerBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructFramePlaneLineLineSheetMetalCorner",
                              [](SelectionBodyCall& call) { call.doc.SheetMetalCornerFrameCommand(); });
    return true;
}();

// Returns null for a missing, stale or wrong-kind pick, so the command can fetch all its picks
// first and test them together.
template <class Kind> Kind* PickedObjectOfKind(const CTDoc& doc, int i)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    const auto* ref =
        i < selection.GetSelectedCount() ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)) : nullptr;
    return ref && doc.GetDatabase().IsValidBlobRef(*ref) ? dynamic_cast<Kind*>(doc.GetDatabase().GetBlob(*ref))
                                                         : nullptr;
}

// The line through the ends of the line projected onto the plane; false when they coincide (the
// line stands normal to the plane) and give no direction.
bool LineOnPlane(const Line& line, const Plane& plane, Line& projected)
{
    Vector begin, end;
    line.GetEndPoints(begin, end);
    begin = plane.ProjectPoint(begin);
    end = plane.ProjectPoint(end);
    // The tolerance grows with the distance from the origin, as rounding errors do: 1e-12 at the
    // origin, 1e-9 for a point 999 away.
    if (begin.Distance(end) <= 1e-12 * (1.0 + begin.Length()))
        return false;
    projected.SetFromPoints(begin, end);
    return true;
}

// The axis (0 X, 1 Y, 2 Z) the operator assigns under the prompt; false on Cancel.
bool AskAxis(const char* prompt, int preset, int& axis)
{
    DPickAxis dialog;
    dialog.m_strPrompt = BKWLang.Get(prompt);
    // The preset is the axis shown at first. The caller's axis is written only on OK, so a Cancel
    // leaves it as it was.
    dialog.m_nAxis = preset;
    DlgFontCode::PreModalWithFont(&dialog, DPickAxis::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    axis = dialog.m_nAxis;
    return true;
}
} // namespace

// Expects the picks in the order plane, first line, second line, point. The point serves just to
// supply the probe offset through GetOffset1; its position is not used.
void CTDoc::SheetMetalCornerFrameCommand()
{
    Plane* plane = PickedObjectOfKind<Plane>(*this, 0);
    Line* first = PickedObjectOfKind<Line>(*this, 1);
    Line* second = PickedObjectOfKind<Line>(*this, 2);
    const auto* pointRef = m_pSelection->GetSelectedCount() > 3
                               ? dynamic_cast<const TargetRef*>(m_pSelection->GetSelectedRef(3))
                               : nullptr;
    const Target* point = pointRef ? m_pCollections->GetTarget(*pointRef) : nullptr;
    if (!plane || !first || !second || !point)
        return;
    MakeSheetMetalCornerFrame(*plane, *first, *second, point->GetOffset1());
}

// Returns 1 when a valid frame was constructed and 0 on refusal or Cancel. The geometry is tested
// before the operator is asked about axes.
int CTDoc::MakeSheetMetalCornerFrame(Plane& plane, Line& first, Line& second, double probeOffset)
{
    // Measured edges seldom lie exactly in the face or cross in space, so both are projected and
    // the corner is sought within the plane.
    Line firstOnPlane, secondOnPlane;
    Vector corner;
    Vector normal;
    // Lines that stand normal to the plane or run parallel on it make no corner.
    if (!LineOnPlane(first, plane, firstOnPlane) || !LineOnPlane(second, plane, secondOnPlane) ||
        !IntersectLines(firstOnPlane, secondOnPlane, corner) || !plane.GetDirection(normal)) {
        BKWLang.ShowMessage("The lines, projected onto the plane, do not meet at a corner.");
        return 0;
    }
    Vector firstDirection, secondDirection;
    firstOnPlane.GetAxisDirection(firstDirection);
    secondOnPlane.GetAxisDirection(secondDirection);
    FramesByPointsAndVectors construction;
    // Moves the corner by the offset along both lines, in the sense of each line's direction. With
    // unit directions along X and Y, a corner at (0, 0, 0) and an offset of 0.25 give (0.25, 0.25,
    // 0).
    construction.m_anchorPoint = corner + firstDirection * probeOffset + secondDirection * probeOffset;
    // Zero coordinates for the anchor make the shifted corner the origin of the frame.
    construction.m_anchorValues = Vector(0, 0, 0);
    construction.m_primaryDirection = normal;
    construction.m_secondaryDirection = firstDirection;

    // Axis numbers are 0 for X, 1 for Y and 2 for Z. The prompts propose Z for the plane normal
    // and X for the first line.
    int primary = 0;
    int secondary = 0;
    if (!AskAxis("Plane Normal Defines Primary Axis as...", 2, primary) ||
        !AskAxis("First Line Defines Secondary Axis as...", 0, secondary))
        return 0;
    // One axis cannot follow both the normal and the line, so equal answers are refused before
    // anything is constructed.
    if (primary == secondary) {
        BKWLang.ShowMessage("Invalid Axis specification!");
        return 0;
    }
    // The construction takes the axis codes doubled: X, Y and Z become 0, 2 and 4.
    construction.m_nPrimaryAxis = 2 * primary;
    construction.m_nSecondaryAxis = 2 * secondary;
    const BlobRef added = construction.Construct(*this, nullptr, 1);
    UpdateTreeAndView();
    return added.IsValid() ? 1 : 0;
}

// Compares the lines as rays, each given by its begin point and direction, so the lengths of the
// lines play no part. RayCompare fills the point and decides the result; the caller should use the
// point only when 1 is returned.
int CTDoc::IntersectLines(const Line& first, const Line& second, Vector& point) const
{
    Vector firstBegin, firstEnd, secondBegin, secondEnd;
    first.GetEndPoints(firstBegin, firstEnd);
    second.GetEndPoints(secondBegin, secondEnd);
    Vector firstDirection, secondDirection;
    first.GetAxisDirection(firstDirection);
    second.GetAxisDirection(secondDirection);
    const Ray firstRay(firstBegin, firstDirection);
    const Ray secondRay(secondBegin, secondDirection);
    return firstRay.RayCompare(secondRay, point) ? 1 : 0;
}
