/*
 * Measures the vector between two referenced points and judges it against a tolerance. Setters and
 * change notifications raise m_needsEvaluation; Evaluate resolves both points, lets
 * ComputePointToPoint work out the lines, and puts a header with the point names before them.
 * TakeResult is the single place that stores the frame coordinates, the delta, the three values
 * and the fit residuals, and the report table reads them after evaluating if needed. The upkeep
 * methods treat both points alike, adjusting each reference in place and invalidating one whose
 * point is gone.
 */
#include "relationships/PointToPointRel.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/PointToleranceWrapper.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRemoval.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CMenu.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/RelationshipComputations.h"
#include "relationships/RelationshipPicks.h"
#include "reports/GReportTable.h"
#include "res/resource.h"

IMPLEMENT_SERIAL(PointToPointRel, Relationship, 0)

namespace
{
// Versions 0 and 1: the point group in the low 16 bits, the point in the high 16 bits, collection 0.
TargetRef UnpackPoint(DWORD packed)
{
    // For example 0x00050001 gives group 1 and point 5; the unsigned shift keeps the point index
    // from turning negative.
    return TargetRef(CollectionIndex(0), BlobIndex(int(packed & 0xFFFF)), TargetIndex(int(packed >> 16)));
}
} // namespace

PointToPointRel::PointToPointRel()
{
    // Invalid references make Resolves() fail until points are set, so an early evaluation only
    // reports what is missing.
    m_pointA.Invalidate();
    m_pointB.Invalidate();
    m_trapAllowed = 1;
}

// The fields are untagged and must be read in the order they were written. Version 0 holds just
// the packed points, 1 adds the tolerance, 2 stores full references and 3 adds the constraint;
// whatever a record lacks keeps its present value. The tolerance comes before the constraint here.
void PointToPointRel::Serialize(CArchive& ar)
{
    Relationship::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion;
        m_pointA.Serialize(ar);
        m_pointB.Serialize(ar);
        m_tolerance.Serialize(ar);
        m_constraint.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    if (version >= 2) {
        m_pointA.Serialize(ar);
        m_pointB.Serialize(ar);
    } else {
        DWORD a, b;
        ar >> a >> b;
        m_pointA = UnpackPoint(a);
        m_pointB = UnpackPoint(b);
    }
    if (version >= 1)
        m_tolerance.Serialize(ar);
    if (version >= 3)
        m_constraint.Serialize(ar);
}

void PointToPointRel::SetPoints(const TargetRef& a, const TargetRef& b)
{
    m_pointA = a;
    m_pointB = b;
    m_needsEvaluation = 1;
}

// True only for a reference that is set and that the database can still find. It also guarantees a
// document, so callers may dereference GetDocument() afterwards.
bool PointToPointRel::Resolves(const TargetRef& point) const
{
    const CTDoc* doc = GetDocument();
    return point.IsValid() && doc && doc->GetDatabase().IsValidTargetRef(point);
}

// The values are the three signed components; the length is not among them and is derived from
// m_delta wherever it is needed. The constraint receives the whole vector and fills the residuals
// itself.
void PointToPointRel::TakeResult(const Vector& a, const Vector& b, const Vector& delta)
{
    m_pointAInFrame = a;
    m_pointBInFrame = b;
    m_delta = delta;
    m_values.Create(3);
    m_values[0] = delta.x;
    m_values[1] = delta.y;
    m_values[2] = delta.z;
    m_constraint.ComputeResiduals(delta, m_residuals);
}

// A failed lock returns 0 with the earlier lines and results intact. Both points are resolved
// before the early return, so two missing points give two messages.
int PointToPointRel::Evaluate()
{
    ProcessLocker lock(*this);
    if (!lock.Acquired())
        return 0;
    m_resultLines.RemoveAll();
    const bool hasA = Resolves(m_pointA), hasB = Resolves(m_pointB);
    if (!hasA)
        m_resultLines.Add(BKWLang.Get("Point A Not Specified."));
    if (!hasB)
        m_resultLines.Add(BKWLang.Get("Point B Not Specified."));
    if (!hasA || !hasB) {
        ClearResults();
        return 0;
    }
    // Collected apart from m_resultLines so that the header with the two names can be placed
    // first.
    CStringArray lines;
    const int result = ComputePointToPoint(m_pointA, m_pointB, nullptr, lines, this);
    CTDoc* doc = GetDocument();
    CString nameA, nameB, header;
    doc->FormatTargetName(m_pointA, nameA);
    doc->FormatTargetName(m_pointB, nameB);
    header.Format("%s %s %s", nameA.GetString(), BKWLang.Get("to").GetString(), nameB.GetString());
    m_resultLines.Add(header);
    m_resultLines.Append(lines);
    Relationship::Evaluate();
    return result;
}

bool PointToPointRel::GetPointTolerance(const TargetRef& point, VectorTolerance& tolerance)
{
    CTDoc* doc = GetDocument();
    if (!Resolves(point))
        return false;
    const PointToleranceWrapper& own = doc->GetDatabase().GetTarget(point)->GetTolerance();
    // The tolerance is requested in this relationship's reporting frame, because the delta's
    // components are expressed there. The request is made only if the point has a tolerance at
    // all, and false sends the caller on to the next source.
    return own.HasTolerance() && own.GetToleranceInFrame(m_reportingFrame->GetFrameRef(*doc), tolerance);
}

int PointToPointRel::GetEffectiveTolerance(VectorTolerance& tolerance)
{
    // The && stops at the first success: if point A supplies a tolerance, point B is not asked and
    // m_tolerance is not copied. One source supplies the whole tolerance; components are not mixed
    // between sources.
    if (!GetPointTolerance(m_pointA, tolerance) && !GetPointTolerance(m_pointB, tolerance))
        tolerance = m_tolerance;
    return 1;
}

void PointToPointRel::ScaleLengths(double factor)
{
    m_tolerance.Scale(factor);
    m_constraint.Scale(factor);
}

bool PointToPointRel::GetToleranceRange(double& range)
{
    // Takes the magnitude limits of the relationship's own tolerance; tolerances belonging to the
    // points play no part in this range.
    return ToleranceRange(m_tolerance.m_tolerance[VectorTolerance::magnitude], range);
}

int PointToPointRel::GetDeviation(double& value, double& magnitude)
{
    // A length has no sign, so both outputs are equal and never negative.
    value = magnitude = m_delta.Length();
    return 1;
}

bool PointToPointRel::GetReportTable(GReportTable& table)
{
    EvaluateIfNeeded();
    table.title = GetReportTitle();
    if (const CTDoc* doc = GetDocument())
        table.decimals = doc->m_nDecimalPlaces;
    VectorTolerance tolerance;
    GetEffectiveTolerance(tolerance);
    // The order must match that of tolerance.m_tolerance, because one index selects both the
    // number and its limits. A delta of (3, 4, 0) gives the entries 3, 4, 0 and 5, the last being
    // the length.
    const double deltaValues[4] = {m_delta.x, m_delta.y, m_delta.z, m_delta.Length()};
    table.AddEmptyCell(0, 0);
    table.AddTextCell(0, 1, BKWLang.Get("X"));
    table.AddTextCell(0, 2, BKWLang.Get("Y"));
    table.AddTextCell(0, 3, BKWLang.Get("Z"));
    table.AddTextCell(0, 4, "Mag");
    const std::pair<const char*, const Vector*> points[] = {{"Point A", &m_pointAInFrame},
                                                            {"Point B", &m_pointBInFrame}};
    UINT row = 1;
    for (const auto& [label, point] : points) {
        table.AddTextCell(row, 0, BKWLang.Get(label));
        table.AddDoubleCell(row, 1, point->x);
        table.AddDoubleCell(row, 2, point->y);
        table.AddDoubleCell(row, 3, point->z);
        ++row;
    }
    table.AddTextCell(row, 0, BKWLang.Get("Delta"));
    for (int i = 0; i < 4; ++i)
        table.AddDoubleCell(row, UINT(i + 1), deltaValues[i], 1, tolerance.m_tolerance[i].IsOutside(deltaValues[i]));
    return true;
}

void PointToPointRel::EditTolerance()
{
    m_tolerance.Edit();
    // Reported as an edit after the dialog closes, without comparing the tolerance before and
    // after.
    OnRelationshipEdited();
}

void PointToPointRel::EditFitConstraints()
{
    m_constraint.Edit();
    Update(true);
}

void PointToPointRel::ToggleHighlight()
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    for (const TargetRef* point : {&m_pointA, &m_pointB}) {
        // Each point is tested on its own, so one missing point does not keep the other from being
        // highlighted.
        if (Resolves(*point))
            doc->GetDatabase().GetTarget(*point)->SetHighlighted(true);
    }
    doc->RepaintTreeAndUpdateView();
}

void PointToPointRel::HandleCommand(int& commandId)
{
    if (commandId != int(ID_REPICK_FIRST) && commandId != int(ID_REPICK_SECOND))
        return;
    // Both commands start the same kind of pick, so this value alone tells SetFromSelection
    // whether point A or point B is meant. It is stored before the picks begin.
    m_pendingCommand = commandId;
    BeginRelationshipPicks(*this, SelectionMode::RelationshipPoint);
}

bool PointToPointRel::HandleContextMenu(UINT commandId, CMenu* menu)
{
    return AttachPickMenu(menu, commandId, "Point to Point");
}

// Uses the first pick only; a command of -1 falls back on the one stored by HandleCommand. If the
// pick is not a point, both references stay as they are, but the call still updates and returns
// true.
bool PointToPointRel::SetFromSelection(const std::vector<const CollectionRef*>& picks, int command)
{
    if (picks.empty())
        return false;
    if (command != -1)
        m_pendingCommand = command;
    const auto* picked = dynamic_cast<const TargetRef*>(picks.front());
    if (picked && m_pendingCommand == int(ID_REPICK_FIRST))
        m_pointA = *picked;
    else if (picked && m_pendingCommand == int(ID_REPICK_SECOND))
        m_pointB = *picked;
    // Cleared so that a later selection arriving without a command cannot overwrite a point again.
    m_pendingCommand = -1;
    Update(true);
    return true;
}

void PointToPointRel::AddAssociation(const CollectionRef& item)
{
    const auto* point = dynamic_cast<const TargetRef*>(&item);
    // An associated point always goes to point A; point B can be changed only through SetPoints or
    // a repick, apart from loading and reference upkeep.
    if (point && *point != m_pointA)
        m_pointA = *point;
    Update(true);
}

// ---- Reference upkeep ----

bool PointToPointRel::OnCollectionDeleted(const CollectionRef& removed)
{
    Relationship::OnCollectionDeleted(removed);
    bool lost = false;
    // The loop runs over pointers to the members, so adjustments reach m_pointA and m_pointB
    // themselves. It does not stop at the first loss, since the remaining reference may still need
    // its index corrected.
    for (TargetRef* point : {&m_pointA, &m_pointB}) {
        if (point->IsValid() && point->AdjustForRemovedCollection(removed)) {
            point->Invalidate();
            lost = true;
        }
    }
    if (lost)
        m_needsEvaluation = 1;
    return lost;
}

bool PointToPointRel::OnObjectDeleted(const BlobRef& removed)
{
    Relationship::OnObjectDeleted(removed);
    bool lost = false;
    for (TargetRef* point : {&m_pointA, &m_pointB}) {
        if (point->IsValid() && point->AdjustForRemovedItem(removed)) {
            point->Invalidate();
            lost = true;
        }
    }
    if (lost)
        m_needsEvaluation = 1;
    return lost;
}

bool PointToPointRel::OnTargetDeleted(const TargetRemoval& removed)
{
    bool lost = false;
    for (TargetRef* point : {&m_pointA, &m_pointB}) {
        // Both points are offered to the removal; if both refer to the same deleted point, both
        // are invalidated.
        if (point->IsValid() && removed.Adjust(*point)) {
            point->Invalidate();
            lost = true;
        }
    }
    if (lost)
        m_needsEvaluation = 1;
    return lost;
}

void PointToPointRel::OnTargetRenumbered(const TargetRef& group, const TargetIndex& index)
{
    // The two references are corrected independently, as the points may belong to different
    // groups. The evaluation flag is left as it is.
    m_pointA.AdjustForSwappedTargets(group, index);
    m_pointB.AdjustForSwappedTargets(group, index);
}

void PointToPointRel::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    Relationship::OnObjectMoved(from, to);
    for (TargetRef* point : {&m_pointA, &m_pointB}) {
        // Only the group part of the reference is replaced; the target index is kept, so point 4
        // of the moved group is still point 4.
        if (point->IsValid() && BlobRef(*point) == from)
            point->BlobRef::operator=(to);
    }
}

void PointToPointRel::RemapReferences(MergeHelper& tables)
{
    Relationship::RemapReferences(tables);
    tables.ConvertCollectionRef(m_pointA);
    tables.ConvertCollectionRef(m_pointB);
}

void PointToPointRel::OnObjectChanged(const BlobRef& changed)
{
    Relationship::OnObjectChanged(changed);
    // Compared by group, so a change to either point's group is enough, whichever of its points
    // was affected.
    if (!m_needsEvaluation && (BlobRef(m_pointA) == changed || BlobRef(m_pointB) == changed))
        m_needsEvaluation = 1;
}

void PointToPointRel::OnTargetChanged(const TargetRef& changed)
{
    // Here the whole reference must match, so a change to another point of the same group does not
    // ask for an evaluation.
    if (!m_needsEvaluation && (m_pointA == changed || m_pointB == changed))
        m_needsEvaluation = 1;
}
