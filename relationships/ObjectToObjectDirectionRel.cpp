/*
 * Evaluates, stores, edits and reports the direction angle and distance between two objects.
 * Evaluate checks both references before it hands them, the result lines and itself to
 * ComputeObjectToObjectDirection. TakeResult puts an angle and a distance into the members that
 * the text boxes and the report read, and derives the fit residuals from the axis constraint. A
 * pick spans two calls: HandleCommand remembers the command in m_pendingCommand, and
 * SetFromSelection uses it to choose the reference to replace, then resets it to -1.
 */
#include "relationships/ObjectToObjectDirectionRel.h"

#include "document/CTDoc.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"
#include "relationships/DObjectToObjectDirectionRelationshipProp.h"
#include "relationships/DObjectDirectionTolerance.h"
#include "relationships/RelationshipComputations.h"
#include "relationships/RelationshipPicks.h"
#include "relationships/RelationshipTextBoxes.h"
#include "reports/GReportTable.h"
#include "res/resource.h"
#include "olmarek/BKWObArray.h"

IMPLEMENT_SERIAL(ObjectToObjectDirectionRel, ObjectToObjectRelationship, 0)

namespace
{
// The value under its label.
TextBoxData DirectionBox(const Relationship& owner, const char* label, double value, bool alarm)
{
    TextBoxData box = RelationshipValueBox(owner, value, alarm);
    box.lines.InsertAt(0, BKWLang.Get(label));
    return box;
}
} // namespace

void ObjectToObjectDirectionRel::Serialize(CArchive& ar)
{
    ObjectToObjectRelationship::Serialize(ar);
    if (ar.IsStoring()) {
        // Loading reads in exactly this order, so a new field needs a higher kVersion and a
        // matching version test below.
        ar << kVersion;
        m_constraint.Serialize(ar);
        ar << m_nominalAngle;
        m_distanceTolerance.Serialize(ar);
        m_angleTolerance.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    // The tolerances are in the record of every version, the other two fields are not. A version 1
    // record holds the constraint but no nominal angle, so m_nominalAngle keeps its value, 0.0 in
    // a new object.
    if (version >= 1)
        m_constraint.Serialize(ar);
    if (version >= 2)
        ar >> m_nominalAngle;
    m_distanceTolerance.Serialize(ar);
    m_angleTolerance.Serialize(ar);
}

int ObjectToObjectDirectionRel::Evaluate()
{
    // Without the lock the method leaves before it touches the result lines, so the earlier text
    // and values stay.
    ProcessLocker lock(*this);
    if (!lock.Acquired())
        return 0;
    m_resultLines.RemoveAll();
    // Both references are tested before returning, so two missing objects give two messages.
    const bool hasFirst = Resolves(m_first), hasSecond = Resolves(m_second);
    if (!hasFirst)
        m_resultLines.Add(BKWLang.Get("First Object Not Specified."));
    if (!hasSecond)
        m_resultLines.Add(BKWLang.Get("Second Object Not Specified."));
    if (!hasFirst || !hasSecond) {
        ClearResults();
        return 0;
    }
    const int result = ComputeObjectToObjectDirection(m_first, m_second, m_resultLines, this);
    CString header;
    header.Format("%s: %s %s %s", BKWLang.Get("Direction").GetString(), GetFirstObject()->GetName().GetString(),
                  BKWLang.Get("to").GetString(), GetSecondObject()->GetName().GetString());
    // The header goes in last but at index 0, above the lines the computation added. Both names
    // can be read because both references resolved above.
    m_resultLines.InsertAt(0, header);
    Relationship::Evaluate();
    return result;
}

void ObjectToObjectDirectionRel::TakeResult(double angle, double distance)
{
    m_angle = angle;
    m_distance = distance;
    // Index 0 is the angle and index 1 the distance. SetAngleAndDistance, by contrast, leaves the
    // values and residuals alone.
    m_values.Create(2);
    m_values[0] = angle;
    m_values[1] = distance;
    m_constraint.GetResiduals(angle, distance, m_residuals);
}

// The nominal angle and the angle tolerance are left out because angles do not change with the
// length unit.
void ObjectToObjectDirectionRel::ScaleLengths(double factor)
{
    ObjectToObjectRelationship::ScaleLengths(factor);
    m_distanceTolerance.Scale(factor);
    m_constraint.ScaleLengths(factor);
}

void ObjectToObjectDirectionRel::EditTolerance()
{
    DObjectDirectionTolerance dialog;
    dialog.m_angle.Load(m_angleTolerance);
    dialog.m_distance.Load(m_distanceTolerance);
    if (dialog.DoModal() != IDOK)
        return;
    dialog.m_angle.Store(m_angleTolerance);
    dialog.m_distance.Store(m_distanceTolerance);
    OnRelationshipEdited();
}

void ObjectToObjectDirectionRel::EditFitConstraints()
{
    m_constraint.Edit();
    // Runs after a cancelled edit too, since the outcome of Edit is not looked at.
    Update(true);
}

void ObjectToObjectDirectionRel::ShowProperties()
{
    DObjectToObjectDirectionRelationshipProp dialog;
    dialog.m_nominalAngle = m_nominalAngle;
    if (dialog.DoModal() != IDOK)
        return;
    m_nominalAngle = dialog.m_nominalAngle;
    Update(true);
}

void ObjectToObjectDirectionRel::GetTextWindowLayout(DoubleArray& widths, DoubleArray& heights)
{
    widths.RemoveAll();
    widths.Add(0.5);
    heights.RemoveAll();
}

void ObjectToObjectDirectionRel::BuildTextBoxes(BKWObArray<TextBoxData>& boxes)
{
    boxes.Add(DirectionBox(*this, "Angle Bet", m_angle, m_angleTolerance.Check(m_angle) != 0));
    boxes.Add(DirectionBox(*this, "Mutual Perp", m_distance, m_distanceTolerance.Check(m_distance) != 0));
}

bool ObjectToObjectDirectionRel::GetReportTable(GReportTable& table)
{
    // Must come before the rows are built, because they copy m_angle and m_distance by value.
    EvaluateIfNeeded();
    table.title = GetReportTitle();
    if (const CTDoc* doc = GetDocument())
        table.decimals = doc->m_nDecimalPlaces;
    const std::pair<const char*, std::pair<double, const Tolerance*>> rows[] = {
        {"Angle Between (deg.)", {m_angle, &m_angleTolerance}},
        {"Mutual Perp. Dist.", {m_distance, &m_distanceTolerance}}};
    UINT row = 0;
    for (const auto& [label, value] : rows) {
        const bool outside = value.second->Check(value.first) != 0;
        table.AddTextCell(row, 0, BKWLang.Get(label), 2);
        table.AddDoubleCell(row, 2, value.first, 1, outside);
        // The remark cell is added in either case, with empty text when the value is within
        // tolerance.
        table.AddTextCell(row, 3, outside ? BKWLang.Get("Out of Tol.") : CString());
        ++row;
    }
    return true;
}

void ObjectToObjectDirectionRel::HandleCommand(int& commandId)
{
    // A negative command is stored as well, which drops a pending pick without starting a new one.
    m_pendingCommand = commandId;
    if (commandId < 0)
        return;
    BeginRelationshipPicks(*this, SelectionMode::RelationshipObject);
}

bool ObjectToObjectDirectionRel::HandleContextMenu(UINT commandId, CMenu* menu)
{
    AttachPickMenu(menu, commandId, "Object to Object Direction");
    return true;
}

bool ObjectToObjectDirectionRel::SetFromSelection(const std::vector<const CollectionRef*>& picks, int command)
{
    if (picks.empty())
        return false;
    // A command of -1 means that the one remembered by HandleCommand still applies.
    if (command != -1)
        m_pendingCommand = command;
    // The cast gives null when the pick is no object reference. Neither reference changes then,
    // but the pending command is still cleared and the relationship updated.
    const auto* picked = dynamic_cast<const BlobRef*>(picks.front());
    if (picked && m_pendingCommand == int(ID_REPICK_FIRST))
        m_first = *picked;
    else if (picked && m_pendingCommand == int(ID_REPICK_SECOND))
        m_second = *picked;
    if (CTDoc* doc = GetDocument())
        doc->UpdateTree();
    m_pendingCommand = -1;
    Update(true);
    return true;
}
