/*
 * Measures how well two pipes meet at a cut and hands the mismatch to the relationship fit as
 * residuals. Evaluate refreshes the placements and axes, then takes one of three paths, depending
 * on which pipes have a cut applied: search for a common plane, test the uncut pipe against the
 * other's cut, or compare both cuts. Each path stores raw numbers in m_values, weighted ones in
 * m_residuals and two result lines for the report. The number of residuals differs between the
 * paths, so it can change when a cut is applied or removed.
 */
#include "relationships/RelPipeToPipe.h"

#include "document/CTDoc.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/Vector.h"
#include "platform/archive/CArchive.h"
#include "relationships/DRelPipeToPipe.h"
#include "relationships/DRelPipeToPipeWeights.h"
#include "relationships/PipeSegment.h"
#include "relationships/PipeToPipeCutPlaneSystem.h"
#include "reports/GReportTable.h"

#include <cmath>

IMPLEMENT_SERIAL(RelPipeToPipe, ObjectToObjectDirectionRel, 0)

namespace
{
// The end of an axis: its origin plus its length along its direction.
Vector PipeAxisEnd(const Ray& axis) { return axis.GetOrigin() + axis.GetNormal() * axis.GetLength(); }

// Places the axis on the stretch of pipe the segment covers. The direction is normalized first
// because the segment's limits are distances: limits 2 and 10 give an origin 2 along the direction
// and a length of 8.
void FillPipeAxis(Ray& axis, const Transform& placement, const Vector& direction, const PipeSegment& segment)
{
    Vector unit = direction;
    unit.Normalize();
    axis.SetOrigin(placement.GetTranslation() + unit * segment.m_begin);
    axis.SetNormal(unit);
    axis.SetLength(std::fabs(segment.m_end - segment.m_begin));
}
} // namespace

// Both segments exist from construction on, which is why the other methods use them without a null
// check.
RelPipeToPipe::RelPipeToPipe()
    : m_firstSegment(std::make_unique<PipeSegment>(this, true)),
      m_secondSegment(std::make_unique<PipeSegment>(this, false))
{
}

// Defaulted here, where PipeSegment.h is included, because unique_ptr needs the complete type to
// delete the segments.
RelPipeToPipe::~RelPipeToPipe() = default;

void RelPipeToPipe::Serialize(CArchive& ar)
{
    ObjectToObjectDirectionRel::Serialize(ar);
    if (ar.IsStoring()) {
        // The order of the fields is the file format and must match the reading branch. The two
        // segments follow the weights in both directions.
        ar << kVersion << m_axisOffsetWeight << m_axisAlignmentWeight << m_centrePullWeight;
        ar << m_outOfMaterialWeight << m_outOfMaterialOffset;
    } else {
        BYTE version = 0;
        ar >> version;
        // A newer record may hold fields this code cannot place, and reading on would shift
        // everything after them.
        if (version > kVersion)
            ar.ThrowError(CArchiveException::badSchema, "pipe relationship record of an unknown version");
        // A version 0 record has no weights, so the members keep the values they had before
        // loading.
        if (version >= 1) {
            ar >> m_axisOffsetWeight >> m_axisAlignmentWeight >> m_centrePullWeight;
            ar >> m_outOfMaterialWeight >> m_outOfMaterialOffset;
        }
    }
    m_firstSegment->Serialize(ar);
    m_secondSegment->Serialize(ar);
}

void RelPipeToPipe::ShowProperties()
{
    DRelPipeToPipe dialog(*this, *m_firstSegment, *m_secondSegment);
    const CString caption = BKWLang.Get("Object: %s");
    dialog.m_firstCaption.Format(caption, m_firstSegment->GetObjectName().GetString());
    dialog.m_secondCaption.Format(caption, m_secondSegment->GetObjectName().GetString());
    DlgFontCode::PreModalWithFont(&dialog, DRelPipeToPipe::IDD);
    dialog.DoModal();
    // Runs however the dialog was closed, so the result follows whatever the dialog changed in the
    // relationship or its segments.
    Update(true);
    if (CTDoc* doc = GetDocument())
        doc->UpdateTreeAndView();
}

bool RelPipeToPipe::EditWeights()
{
    // The dialog edits copies, so cancelling leaves all six weights as they were. The caller has
    // to evaluate again after true, as nothing here does.
    DRelPipeToPipeWeights dialog;
    dialog.m_axisOffset = m_axisOffsetWeight;
    dialog.m_axisAlignment = m_axisAlignmentWeight;
    dialog.m_centrePull = m_centrePullWeight;
    dialog.m_materialWeight = m_outOfMaterialWeight;
    dialog.m_staticOffset = m_outOfMaterialOffset;
    dialog.m_overallWeight = m_fitWeight;
    DlgFontCode::PreModalWithFont(&dialog, DRelPipeToPipeWeights::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    m_axisOffsetWeight = dialog.m_axisOffset;
    m_axisAlignmentWeight = dialog.m_axisAlignment;
    m_centrePullWeight = dialog.m_centrePull;
    m_outOfMaterialWeight = dialog.m_materialWeight;
    m_outOfMaterialOffset = dialog.m_staticOffset;
    m_fitWeight = dialog.m_overallWeight;
    return true;
}

bool RelPipeToPipe::GetReportTable(GReportTable& table)
{
    // The table is made of the lines the last evaluation wrote, so that evaluation has to be
    // current.
    EvaluateIfNeeded();
    table.title = GetReportTitle();
    if (const CTDoc* doc = GetDocument())
        table.decimals = doc->m_nDecimalPlaces;
    for (int i = 0; i < m_resultLines.GetSize(); ++i) {
        table.AddTextCell(UINT(i), 0, m_resultLines[i], 7);
        table.SetCellAlignment(UINT(i), 0, 0);
    }
    return true;
}

void RelPipeToPipe::ScaleLengths(double factor)
{
    ObjectToObjectDirectionRel::ScaleLengths(factor);
    m_firstSegment->Scale(factor);
    m_secondSegment->Scale(factor);
}

void RelPipeToPipe::DrawInView(CTView* view)
{
    m_firstSegment->Draw(view);
    m_secondSegment->Draw(view);
}

bool RelPipeToPipe::IsResultDisplayed()
{
    if (m_firstSegment->IsObjectShown() || m_secondSegment->IsObjectShown())
        return true;
    return ObjectToObjectDirectionRel::IsResultDisplayed();
}

// Weights one pipe's residuals in place: 0 and 1 offset, 2 and 3 alignment, 4 centre pull, 5 and 6
// out of material. Callers that need the raw values must copy them first. A shorter vector is left
// unweighted.
void RelPipeToPipe::ApplyWeights(GenVec& residuals) const
{
    if (residuals.GetSize() < PipeSegment::kResidualCount)
        return;
    residuals[0] *= m_axisOffsetWeight;
    residuals[1] *= m_axisOffsetWeight;
    residuals[2] *= m_axisAlignmentWeight;
    residuals[3] *= m_axisAlignmentWeight;
    residuals[4] *= m_centrePullWeight;
    // Only positive values are penalized, and the static offset is added as soon as there is any
    // excess. With weight 2 and offset 0.5, 3 becomes 6.5, 0.001 becomes 0.502 and -3 becomes 0.
    for (int i : {5, 6}) {
        const double x = residuals[i];
        residuals[i] = x > 0.0 ? m_outOfMaterialWeight * x + m_outOfMaterialOffset : 0.0;
    }
}

int RelPipeToPipe::Evaluate()
{
    // A call that cannot get the lock returns 0 before touching any result, so a running
    // evaluation is not disturbed.
    ProcessLocker lock(*this);
    if (!lock.Acquired())
        return 0;
    m_resultLines.RemoveAll();
    Blob* first = Resolves(m_first) ? GetFirstObject() : nullptr;
    Blob* second = Resolves(m_second) ? GetSecondObject() : nullptr;
    Vector firstDirection, secondDirection;
    // The null tests come first so that GetDirection is only called on objects that exist.
    if (!first || !second || !first->GetDirection(firstDirection) || !second->GetDirection(secondDirection)) {
        m_resultLines.Add(BKWLang.Get("One of the objects does not contain a direction vector."));
        // The empty second line keeps the result at two lines.
        m_resultLines.Add("");
        return 0;
    }
    // Taken anew on each evaluation because a fit moves the objects between calls.
    m_firstPlacement = first->GetTransform();
    m_secondPlacement = second->GetTransform();
    FillPipeAxis(m_firstAxis, m_firstPlacement, firstDirection, *m_firstSegment);
    FillPipeAxis(m_secondAxis, m_secondPlacement, secondDirection, *m_secondSegment);

    bool result = false;
    if (m_firstSegment->m_cutApplied && m_secondSegment->m_cutApplied)
        result = EvaluateBothCut();
    else if (m_firstSegment->m_cutApplied)
        result = EvaluateOneCut(*m_firstSegment, *m_secondSegment);
    else if (m_secondSegment->m_cutApplied)
        result = EvaluateOneCut(*m_secondSegment, *m_firstSegment);
    else
        result = ProposeCut();

    // Whatever path was taken, the result ends up with exactly two lines; any other number is
    // replaced by two empty ones.
    if (m_resultLines.GetSize() != 2) {
        m_resultLines.RemoveAll();
        m_resultLines.Add("");
        m_resultLines.Add("");
    }
    // Comes last, when the values and residuals of this evaluation are in place.
    Relationship::Evaluate();
    return result ? 1 : 0;
}

bool RelPipeToPipe::ProposeCut()
{
    PipeSegment& first = *m_firstSegment;
    PipeSegment& second = *m_secondSegment;
    // Cleared first so that a proposal from an earlier placement does not survive a search that
    // finds no feasible plane.
    first.m_proposalValid = 0;
    second.m_proposalValid = 0;

    // The difference of the two unit directions is the normal of the plane that mirrors one onto
    // the other. Pipes facing each other along (1, 0, 0) and (-1, 0, 0) give (1, 0, 0), a square
    // cut; (1, 0, 0) and (0, 1, 0) give a mitre along (1, -1, 0).
    Vector normal = m_firstAxis.GetNormal() - m_secondAxis.GetNormal();
    normal.Normalize();
    // The search starts at the mean of the four axis ends, which lies near the joint when the
    // pipes are similar in length.
    const Vector start =
        (m_firstAxis.GetOrigin() + PipeAxisEnd(m_firstAxis) + m_secondAxis.GetOrigin() + PipeAxisEnd(m_secondAxis)) / 4.0;

    const CTDoc* doc = GetDocument();
    const OptimizationParameters settings =
        doc ? doc->m_optimizationParameters : OptimizationParameters();
    PipeToPipeCutPlaneSystem system(*this);
    system.SetParameters(settings, 0);
    system.Prepare(PipeToPipeCutPlaneSystem::kResidualCount, PipeToPipeCutPlaneSystem::kParameterCount);
    Vector polar;
    normal.XYZtoRTP(polar);
    // Five parameters: two angles for the normal and a point on the plane. The normal's length
    // means nothing to a plane, so polar.x is left out. The perturbations below must stay in the
    // same order, angles before lengths.
    system.m_parameters = {polar.y, polar.z, start.x, start.y, start.z};
    system.m_perturbations = {settings.m_angularPerturbation, settings.m_angularPerturbation,
                              settings.m_lengthPerturbation, settings.m_lengthPerturbation,
                              settings.m_lengthPerturbation};
    system.SolveHookeAndJeeves();

    const Transform plane = system.GetPlane();
    if (system.IsFirstFeasible()) {
        first.m_proposalValid = 1;
        // Stored in the pipe's own frame, so the proposal follows the pipe when it moves; the
        // placement times this cut gives the world plane again.
        first.m_proposedCut = m_firstPlacement.GetInverse() * plane;
    }
    if (system.IsSecondFeasible()) {
        second.m_proposalValid = 1;
        second.m_proposedCut = m_secondPlacement.GetInverse() * plane;
    }

    GenVec firstResiduals, secondResiduals;
    // Errors are computed for an infeasible pipe too, so the fit still gets residuals and the
    // report shows numbers beside INVALID.
    first.ComputeCutErrors(plane, second, first.GetErrors(), firstResiduals);
    second.ComputeCutErrors(plane, first, second.GetErrors(), secondResiduals);
    // The first pipe fills the first half and the second pipe the second half. The raw values are
    // copied before ApplyWeights changes the vectors in place.
    m_values.Create(2 * PipeSegment::kResidualCount);
    for (int i = 0; i < PipeSegment::kResidualCount; ++i) {
        m_values[i] = firstResiduals[i];
        m_values[PipeSegment::kResidualCount + i] = secondResiduals[i];
    }
    ApplyWeights(firstResiduals);
    ApplyWeights(secondResiduals);
    m_residuals.Create(2 * PipeSegment::kResidualCount);
    for (int i = 0; i < PipeSegment::kResidualCount; ++i) {
        m_residuals[i] = firstResiduals[i];
        m_residuals[PipeSegment::kResidualCount + i] = secondResiduals[i];
    }

    for (const PipeSegment* segment : {&first, &second}) {
        const PipeSegmentErrors& errors = segment->GetErrors();
        CString line;
        line.Format("%s: (%s) Offset %f, Align %f, Beyond %f", segment->GetObjectName().GetString(),
                    BKWLang.Get(segment->m_proposalValid ? "Proposed" : "INVALID").GetString(), errors.Offset,
                    errors.Align, errors.Beyond);
        m_resultLines.Add(line);
    }
    // The second axis is reversed so that pipes meeting head on, which point in opposite
    // directions, show an angle of 0 and not 180.
    SetAngleAndDistance(m_firstAxis.GetNormal().AngleBetween(-m_secondAxis.GetNormal()),
                        first.GetErrors().Offset + second.GetErrors().Offset);
    return true;
}

bool RelPipeToPipe::EvaluateOneCut(PipeSegment& cut, PipeSegment& uncut)
{
    // The applied cut is kept in the frame of its pipe, so this product gives the plane in world
    // coordinates at the pipe's current placement.
    const Transform plane = cut.GetObjectTransform() * cut.m_appliedCut;
    GenVec residuals;
    const bool valid = uncut.ComputeCutErrors(plane, cut, uncut.GetErrors(), residuals);
    // An infeasible cut withdraws the proposal and leaves the angle at 0, but its residuals are
    // still stored below.
    uncut.m_proposalValid = valid ? 1 : 0;

    double angle = 0.0;
    if (valid) {
        const Transform placement = uncut.GetObjectTransform();
        const Vector axis = placement.GetZAxis();
        const Vector origin = placement.GetTranslation();
        Vector normal = plane.GetZAxis();
        // A plane has two normals; the one within 90 degrees of the axis is taken. For the axis
        // (0, 0, 1), a normal of (0, 0, -1) is turned round and gives an angle of 0, not 180.
        if (normal.Dot(axis) < 0.0)
            normal = -normal;
        // A feasible cut is never parallel to the axis: its tilt would put it out of the material.
        const double along = normal.Dot(axis);
        // Finds where the pipe's axis pierces the plane. With the origin at zero, the axis along
        // Z, the normal (0, 0.6, 0.8) and the plane through (0, 0, 5), it is 4 / 0.8 = 5 along the
        // axis.
        const Vector crossing =
            along != 0.0 ? origin + axis * (normal.Dot(plane.GetTranslation() - origin) / along) : origin;
        angle = normal.AngleBetween(axis);
        Transform proposal;
        proposal.Set(crossing, normal);
        uncut.m_proposedCut = placement.GetInverse() * proposal;
    }

    // Keeps the raw values before the weights are applied in place.
    m_values = residuals;
    ApplyWeights(residuals);
    m_residuals = residuals;

    CString cutLine, uncutLine;
    cutLine.Format("%s: **CUT**", cut.GetObjectName().GetString());
    const PipeSegmentErrors& errors = uncut.GetErrors();
    uncutLine.Format("%s: Offset %f, Align %f, Beyond %f", uncut.GetObjectName().GetString(), errors.Offset,
                     errors.Align, errors.Beyond);
    m_resultLines.Add(cutLine);
    m_resultLines.Add(uncutLine);
    SetAngleAndDistance(angle, uncut.GetErrors().Offset);
    return true;
}

bool RelPipeToPipe::EvaluateBothCut()
{
    const Transform firstCut = m_firstPlacement * m_firstSegment->m_appliedCut;
    const Transform secondCut = m_secondPlacement * m_secondSegment->m_appliedCut;
    // The second cut seen from the first: for a perfect joint it has no sideways shift and its Z
    // axis lies along the first cut's.
    const Transform relative = firstCut.GetInverse() * secondCut;

    Vector offset = relative.GetTranslation();
    // A gap along the cut's normal is not counted, only the sideways shift. An offset of (3, 4,
    // 12) therefore has the length 5, and the fit does not pull the cuts together along the
    // normal.
    offset.z = 0.0;
    const double offsetLength = offset.Length();

    Vector normal = relative.GetZAxis();
    // Cuts whose normals point in opposite directions count as aligned.
    if (normal.z < 0.0)
        normal = -normal;
    const double radius = m_firstSegment->m_outerDiameter / 2.0;
    // The tilt becomes a length at the first pipe's outer radius, comparable with the offsets:
    // normal.x of 0.1 and a diameter of 100 give about 5.03. Clamping keeps a component rounded
    // slightly above 1 from making asin return NaN.
    const double tiltX = std::tan(std::asin(std::fmin(1.0, std::fmax(-1.0, normal.x)))) * radius;
    const double tiltY = std::tan(std::asin(std::fmin(1.0, std::fmax(-1.0, normal.y)))) * radius;
    const double angle = Vector(0, 0, 1).AngleBetween(normal);
    // The angle is in degrees and tan needs radians.
    const double align = std::tan(angle * DTR) * radius;

    m_values.Create(4);
    m_values[0] = offset.x;
    m_values[1] = offset.y;
    m_values[2] = tiltX;
    m_values[3] = tiltY;
    // Weighted by hand because these four values have no centre pull or material part, and
    // ApplyWeights leaves vectors shorter than the full layout alone.
    m_residuals.Create(4);
    m_residuals[0] = offset.x * m_axisOffsetWeight;
    m_residuals[1] = offset.y * m_axisOffsetWeight;
    m_residuals[2] = tiltX * m_axisAlignmentWeight;
    m_residuals[3] = tiltY * m_axisAlignmentWeight;

    CString names, errors;
    names.Format("%s: **CUT**, %s: **CUT**", m_firstSegment->GetObjectName().GetString(),
                 m_secondSegment->GetObjectName().GetString());
    errors.Format("Offset %f, Align %f", offsetLength, align);
    m_resultLines.Add(names);
    m_resultLines.Add(errors);
    SetAngleAndDistance(angle, offsetLength);
    return true;
}
