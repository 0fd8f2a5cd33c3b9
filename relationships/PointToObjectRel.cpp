/*
 * Keeps a reference to one point and one to one object, and turns them into a deviation on demand.
 * Setters and change notifications only raise m_needsEvaluation; Evaluate then resolves both
 * references and passes them to ComputePointToObject, which hands the numbers back through
 * TakeResult before the text lines are assembled. The report table evaluates first if needed and
 * then reads those stored numbers. Deletions, moves and merges rewrite the references in place,
 * and a reference whose item is gone is invalidated, which the next evaluation reports as not
 * specified.
 */
#include "relationships/PointToObjectRel.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "objects/Blob.h"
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

#include <cmath>

IMPLEMENT_SERIAL(PointToObjectRel, Relationship, 0)

PointToObjectRel::PointToObjectRel()
{
    // Both references start invalid, so an evaluation before any pick yields the two "Not
    // Specified" lines instead of looking up an arbitrary item.
    m_object.Invalidate();
    m_point.Invalidate();
    m_trapAllowed = 1;
}

// The fields carry no tags, so reading must follow the writing order exactly, and a new field
// needs a higher kVersion and its own version test. A version 2 record, for example, has the
// constraint but no switch, so m_ignoreOffset keeps the value it had; the tolerance is read for
// every version.
void PointToObjectRel::Serialize(CArchive& ar)
{
    Relationship::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion;
        m_object.Serialize(ar);
        m_point.Serialize(ar);
        m_constraint.Serialize(ar);
        ar << m_ignoreOffset;
        m_distanceTolerance.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    if (version >= 1) {
        m_object.Serialize(ar);
        m_point.Serialize(ar);
    } else {
        // Collection 0: the object's index; the point group in the low 16 bits, the point in the high.
        LONG objectIndex;
        DWORD packedPoint;
        ar >> objectIndex >> packedPoint;
        m_object = BlobRef(CollectionIndex(0), BlobIndex(int(objectIndex)));
        // For example 0x00030002 gives group 2 and point 3. The value is unsigned, so the shift
        // brings in zeros and a high point number cannot turn negative.
        m_point = TargetRef(CollectionIndex(0), BlobIndex(int(packedPoint & 0xFFFF)), TargetIndex(int(packedPoint >> 16)));
    }
    if (version >= 2)
        m_constraint.Serialize(ar);
    if (version >= 3)
        ar >> m_ignoreOffset;
    m_distanceTolerance.Serialize(ar);
}

void PointToObjectRel::SetReferences(const TargetRef& point, const BlobRef& object)
{
    m_point = point;
    m_object = object;
    m_needsEvaluation = 1;
}

void PointToObjectRel::SetIgnoreOffset(bool ignore)
{
    m_ignoreOffset = ignore ? 1 : 0;
    m_needsEvaluation = 1;
}

// Two separate conditions: the reference has been set, and the document's database still resolves
// it. A true answer also implies that there is a document, which callers rely on when they use
// GetDocument() without a test.
bool PointToObjectRel::HasPoint() const
{
    const CTDoc* doc = GetDocument();
    return m_point.IsValid() && doc && doc->GetDatabase().IsValidTargetRef(m_point);
}

bool PointToObjectRel::HasObject() const
{
    const CTDoc* doc = GetDocument();
    return m_object.IsValid() && doc && doc->GetDatabase().IsValidBlobRef(m_object);
}

// Called from ComputePointToObject while Evaluate runs. The single value is the raw signed
// deviation; the single residual is what the constraint makes of that deviation, so value and
// residual can differ.
void PointToObjectRel::TakeResult(const Vector& projection, const Vector& delta, double deviation)
{
    m_projectedInFrame = projection;
    m_delta = delta;
    m_deviation = deviation;
    m_values.Create(1);
    m_values[0] = deviation;
    m_residuals.Create(1);
    m_residuals[0] = m_constraint.Excess(deviation);
}

void PointToObjectRel::ForgetResult()
{
    m_projectedInFrame = m_delta = Vector();
    m_deviation = 0.0;
    ClearResults();
}

// Reads the point's position at the moment of the call, not the one used by the last evaluation.
// The document is dereferenced only after HasPoint() has succeeded.
bool PointToObjectRel::GetActualInFrame(Vector& actual) const
{
    CTDoc* doc = GetDocument();
    if (!HasPoint())
        return false;
    GetReportingFrame().PointToFrame(*doc, *doc->GetDatabase().GetTarget(m_point)->GetPosition(), actual);
    return true;
}

// If the lock is not acquired, the call returns 0 and leaves the earlier lines and numbers alone.
// Both references are checked before giving up, so a relationship with neither reports both
// messages.
int PointToObjectRel::Evaluate()
{
    ProcessLocker lock(*this);
    if (!lock.Acquired())
        return 0;
    m_resultLines.RemoveAll();
    const bool hasPoint = HasPoint(), hasObject = HasObject();
    if (!hasPoint)
        m_resultLines.Add(BKWLang.Get("Point Not Specified."));
    if (!hasObject)
        m_resultLines.Add(BKWLang.Get("Object Not Specified."));
    if (!hasPoint || !hasObject) {
        ForgetResult();
        return 0;
    }
    // A separate array is needed because ComputePointToObject empties the one it receives, and
    // because the header has to come before its lines.
    CStringArray lines;
    // Passing this makes the computation use the reporting frame and store its numbers here; delta
    // is null because TakeResult already delivers it.
    const int result = ComputePointToObject(m_point, m_object, nullptr, lines, this, m_ignoreOffset != 0);
    // An object that cannot project a point must not leave the numbers of an earlier object on show.
    if (!result)
        ForgetResult();
    CTDoc* doc = GetDocument();
    CString pointName, header;
    doc->FormatTargetName(m_point, pointName);
    header.Format("%s %s %s", pointName.GetString(), BKWLang.Get("TO Object").GetString(),
                  doc->GetDatabase().GetBlob(m_object)->GetFullName().GetString());
    m_resultLines.Add(header);
    m_resultLines.Append(lines);
    // Runs on success and on a failed projection alike, after the numbers have been stored or
    // cleared and the lines are complete.
    Relationship::Evaluate();
    return result;
}

void PointToObjectRel::ScaleLengths(double factor)
{
    m_distanceTolerance.Scale(factor);
    m_constraint.Scale(factor);
}

bool PointToObjectRel::GetToleranceRange(double& range)
{
    return ToleranceRange(m_distanceTolerance, range);
}

int PointToObjectRel::GetDeviation(double& value, double& magnitude)
{
    value = magnitude = m_delta.Length();
    return 1;
}

// The title and decimals are filled in even when the answer is false. The actual position is
// fetched after the evaluation, for the same reporting frame as the stored projection and delta.
bool PointToObjectRel::GetReportTable(GReportTable& table)
{
    EvaluateIfNeeded();
    table.title = GetReportTitle();
    if (const CTDoc* doc = GetDocument())
        table.decimals = doc->m_nDecimalPlaces;
    Vector actual;
    if (!HasObject() || !GetActualInFrame(actual))
        return false;
    table.AddEmptyCell(0, 0);
    table.AddTextCell(0, 1, BKWLang.Get("X"));
    table.AddTextCell(0, 2, BKWLang.Get("Y"));
    table.AddTextCell(0, 3, BKWLang.Get("Z"));
    table.AddTextCell(0, 4, "Mag");
    const std::pair<const char*, const Vector*> rows[] = {
        {"Actual", &actual}, {"Projected", &m_projectedInFrame}, {"Delta", &m_delta}};
    UINT row = 1;
    for (const auto& [label, values] : rows) {
        table.AddTextCell(row, 0, BKWLang.Get(label));
        table.AddDoubleCell(row, 1, values->x);
        table.AddDoubleCell(row, 2, values->y);
        table.AddDoubleCell(row, 3, values->z);
        ++row;
    }
    // After the three rows, row is 4, so row - 1 addresses the Delta row; it is the only one with
    // an entry under Mag, and that entry keeps its sign.
    table.AddDoubleCell(row - 1, 4, m_deviation);
    return true;
}

void PointToObjectRel::ToggleHighlight()
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    if (HasPoint())
        doc->GetDatabase().GetTarget(m_point)->SetHighlighted(true);
    if (HasObject())
        doc->GetDatabase().GetBlob(m_object)->SetHighlighted(true);
    doc->RepaintTreeAndUpdateView();
}

void PointToObjectRel::EditTolerance()
{
    // Changed limits are a change to save; the reports refresh either way.
    const Tolerance before(m_distanceTolerance);
    m_distanceTolerance.EditDialog();
    if (!(m_distanceTolerance == before))
        OnRelationshipEdited();
    else
        OnRelationshipChanged();
}

void PointToObjectRel::EditFitConstraints()
{
    m_constraint.EditDialog();
    Update(true);
}

// The remembered command tells SetFromSelection which reference the coming pick replaces. Other
// commands return early and leave a pending pick as it was.
void PointToObjectRel::HandleCommand(int& commandId)
{
    if (commandId == int(ID_REPICK_FIRST))
        BeginRelationshipPicks(*this, SelectionMode::RelationshipPoint);
    else if (commandId == int(ID_REPICK_SECOND))
        BeginRelationshipPicks(*this, SelectionMode::RelationshipObject);
    else
        return;
    m_pendingCommand = commandId;
}

bool PointToObjectRel::HandleContextMenu(UINT commandId, CMenu* menu)
{
    return AttachPickMenu(menu, commandId, "Point to Object");
}

// Only the first pick counts. A command of -1 means "use the one remembered by HandleCommand"; any
// other value replaces it. A pick of the wrong kind changes neither reference, yet the pending
// command is still cleared, the relationship updated and true returned.
bool PointToObjectRel::SetFromSelection(const std::vector<const CollectionRef*>& picks, int command)
{
    if (picks.empty())
        return false;
    if (command != -1)
        m_pendingCommand = command;
    const CollectionRef* picked = picks.front();
    const auto* point = dynamic_cast<const TargetRef*>(picked);
    const auto* object = dynamic_cast<const BlobRef*>(picked);
    if (point && m_pendingCommand == int(ID_REPICK_FIRST))
        m_point = *point;
    else if (object && !point && m_pendingCommand == int(ID_REPICK_SECOND))
        m_object = *object;
    if (CTDoc* doc = GetDocument())
        doc->UpdateTree();
    m_pendingCommand = -1;
    Update(true);
    return true;
}

void PointToObjectRel::AddAssociation(const CollectionRef& item)
{
    const auto* point = dynamic_cast<const TargetRef*>(&item);
    // Only the point can be replaced this way; an item that is not a point leaves both references
    // unchanged, but the update still runs.
    if (point && *point != m_point)
        m_point = *point;
    Update(true);
}

// ---- Reference upkeep ----

bool PointToObjectRel::OnCollectionDeleted(const CollectionRef& removed)
{
    Relationship::OnCollectionDeleted(removed);
    bool lost = false;
    // A true answer from the adjustment means the reference itself is gone; on false it stays
    // valid, with any correction made in place. Both references are handled before returning,
    // because losing one does not spare the other its adjustment.
    if (m_point.IsValid() && m_point.AdjustForRemovedCollection(removed)) {
        m_point.Invalidate();
        lost = true;
    }
    if (m_object.IsValid() && m_object.AdjustForRemovedCollection(removed)) {
        m_object.Invalidate();
        lost = true;
    }
    if (lost)
        m_needsEvaluation = 1;
    return lost;
}

bool PointToObjectRel::OnObjectDeleted(const BlobRef& removed)
{
    Relationship::OnObjectDeleted(removed);
    bool lost = false;
    if (m_point.IsValid() && m_point.AdjustForRemovedItem(removed)) {
        m_point.Invalidate();
        lost = true;
    }
    if (m_object.IsValid() && m_object.AdjustForRemovedItem(removed)) {
        m_object.Invalidate();
        lost = true;
    }
    if (lost)
        m_needsEvaluation = 1;
    return lost;
}

bool PointToObjectRel::OnTargetDeleted(const TargetRemoval& removed)
{
    // On false the removal may still have adjusted m_point in place, so the call is more than a
    // test.
    if (!m_point.IsValid() || !removed.Adjust(m_point))
        return false;
    m_point.Invalidate();
    m_needsEvaluation = 1;
    return true;
}

void PointToObjectRel::OnTargetRenumbered(const TargetRef& group, const TargetIndex& index)
{
    m_point.AdjustForSwappedTargets(group, index);
}

void PointToObjectRel::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    Relationship::OnObjectMoved(from, to);
    // Assigning through the base class replaces only the group part and keeps the target index:
    // point 7 of the old group becomes point 7 of the new one.
    if (m_point.IsValid() && BlobRef(m_point) == from)
        m_point.BlobRef::operator=(to);
    if (m_object.IsValid() && m_object == from)
        m_object = to;
}

void PointToObjectRel::RemapReferences(MergeHelper& tables)
{
    Relationship::RemapReferences(tables);
    tables.ConvertCollectionRef(m_point);
    tables.ConvertCollectionRef(m_object);
}

void PointToObjectRel::OnObjectChanged(const BlobRef& changed)
{
    Relationship::OnObjectChanged(changed);
    // The comparison is by group, so a change to the point's group asks for a new evaluation even
    // if this particular point did not move.
    if (!m_needsEvaluation && (m_object == changed || BlobRef(m_point) == changed))
        m_needsEvaluation = 1;
}

void PointToObjectRel::OnTargetChanged(const TargetRef& changed)
{
    // The object can itself be a group of points, so a change to one of its members also makes the
    // projection out of date.
    if (!m_needsEvaluation && (m_point == changed || (m_object.IsValid() && BlobRef(changed) == m_object)))
        m_needsEvaluation = 1;
}
