/*
 * Measures the motion between two frames and supplies it to the text window, the report table and
 * the fit. Evaluate checks the references and runs the computation, TakeResult stores the six
 * components and the residuals, and the display methods read them back through GetTranslation and
 * GetRotation. GetReportedMotion stands apart: it works the motion out afresh from the frames'
 * present placements. Edits to tolerance or constraint therefore show in stored results only after
 * a new evaluation.
 */
#include "relationships/FrameToFrameRel.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/RelationshipComputations.h"
#include "relationships/RelationshipPicks.h"
#include "relationships/RelationshipTextBoxes.h"
#include "reports/GReportTable.h"
#include "res/resource.h"
#include "olmarek/BKWObArray.h"

IMPLEMENT_SERIAL(FrameToFrameRel, ObjectToObjectRelationship, 0)

void FrameToFrameRel::Serialize(CArchive& ar)
{
    ObjectToObjectRelationship::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion;
        m_tolerance.Serialize(ar);
        m_constraint.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    // A version 0 record ends at the version byte, so tolerance and constraint keep the values
    // they already have. Reading them regardless would consume bytes of whatever follows in the
    // archive.
    if (version >= 1) {
        m_tolerance.Serialize(ar);
        m_constraint.Serialize(ar);
    }
}

int FrameToFrameRel::Evaluate()
{
    ProcessLocker lock(*this);
    // A refused lock returns before anything is cleared, so the existing lines and values stay as
    // they are.
    if (!lock.Acquired())
        return 0;
    m_resultLines.RemoveAll();
    // Both references are tested before leaving, so two missing frames give two messages in one
    // evaluation.
    const bool hasReference = Resolves(m_first), hasCorresponding = Resolves(m_second);
    if (!hasReference)
        m_resultLines.Add(BKWLang.Get("Reference Frame Not Specified."));
    if (!hasCorresponding)
        m_resultLines.Add(BKWLang.Get("Corresponding Frame Not Specified."));
    if (!hasReference || !hasCorresponding) {
        // Clearing keeps the motion of an earlier evaluation from being shown for frames that no
        // longer resolve.
        ClearResults();
        return 0;
    }
    Transform relative;
    const int result = ComputeFrameToFrame(m_first, m_second, &relative, m_resultLines, this);
    CString header;
    header.Format("%s: %s %s %s", BKWLang.Get("Frames").GetString(), GetFirstObject()->GetName().GetString(),
                  BKWLang.Get("to").GetString(), GetSecondObject()->GetName().GetString());
    // The computation has already been given m_resultLines to write to, so the heading is inserted
    // at index 0 instead of appended.
    m_resultLines.InsertAt(0, header);
    Vector axis;
    // Only the angle is wanted; the axis is a required output that is dropped. The angle comes
    // from m_relative, so this has to follow the computation.
    m_relative.GetRotation(axis, m_totalAngle);
    Relationship::Evaluate();
    return result;
}

void FrameToFrameRel::TakeResult(const Transform& relative, const Vector& translation, const Vector& rotation,
                                 double totalAngle)
{
    m_relative = relative;
    // A size of six doubles as the sign that a result exists; GetTranslation and GetRotation test
    // for it before indexing.
    m_values.Create(6);
    const double components[6] = {translation.x, translation.y, translation.z, rotation.x, rotation.y, rotation.z};
    for (int i = 0; i < 6; ++i)
        m_values[i] = components[i];
    // The residuals are formed here, from the constraint as it stands now, and not when the
    // constraint is edited.
    m_constraint.GetResiduals(translation, rotation, totalAngle, m_residuals);
}

Vector FrameToFrameRel::GetTranslation() const
{
    // Without six values the default vector is returned, so callers can use the result before any
    // evaluation.
    return m_values.GetSize() == 6 ? Vector(m_values[0], m_values[1], m_values[2]) : Vector();
}

Vector FrameToFrameRel::GetRotation() const
{
    return m_values.GetSize() == 6 ? Vector(m_values[3], m_values[4], m_values[5]) : Vector();
}

void FrameToFrameRel::EditTolerance()
{
    m_tolerance.Edit();
    OnRelationshipEdited();
}

void FrameToFrameRel::EditFitConstraints()
{
    // An accepted edit is unsaved work of the job.
    if (m_constraint.Edit())
        if (CTDoc* doc = GetDocument())
            doc->SetModifiedFlag(TRUE);
    // The stored residuals still belong to the previous constraint, so a new evaluation is
    // requested; this happens after a cancelled dialog too.
    SetNeedsEvaluation(true);
}

void FrameToFrameRel::ScaleLengths(double factor)
{
    // Factor 2 turns a position limit of 0.5 into 1.0, while the constraint's orientation limits
    // are angles and stay unchanged.
    ObjectToObjectRelationship::ScaleLengths(factor);
    m_tolerance.ScaleLengths(factor);
    m_constraint.ScaleLengths(factor);
}

int FrameToFrameRel::GetDeviation(double& value, double& magnitude)
{
    // Both outputs receive the translation length, so the value is never negative and rotation
    // plays no part: a translation of (3, 4, 0) gives 5 for each.
    value = magnitude = GetTranslation().Length();
    return 1;
}

// Four rows of label, value, label, value; the last row and column take what is left.
void FrameToFrameRel::GetTextWindowLayout(DoubleArray& widths, DoubleArray& heights)
{
    // The widths add up to 0.6, leaving 0.4 for the fourth column; the heights add up to 0.75,
    // leaving 0.25 for the fourth row.
    widths.RemoveAll();
    for (double width : {0.1, 0.4, 0.1})
        widths.Add(width);
    heights.RemoveAll();
    for (double height : {0.25, 0.25, 0.25})
        heights.Add(height);
}

// The six component values (boxes are numbered column by column).
void FrameToFrameRel::GetTextWindowFontGroup(CWordArray& boxes)
{
    boxes.RemoveAll();
    // With four rows, boxes 0 to 3 are labels, 4 to 7 values, 8 to 11 labels and 12 to 15 values.
    // The list thus picks X, Y, Z and Rx, Ry, Rz, and leaves out D (7) and TAng (15). It has to
    // change along with the order in BuildTextBoxes.
    for (WORD box : {4, 5, 6, 12, 13, 14})
        boxes.Add(box);
}

void FrameToFrameRel::BuildTextBoxes(BKWObArray<TextBoxData>& boxes)
{
    if (!m_first.IsValid() || !m_second.IsValid())
        return;
    const Vector t = GetTranslation(), r = GetRotation();
    const Tolerance* position = m_tolerance.m_position.m_tolerance;
    const Tolerance& orientation = m_tolerance.m_orientation;
    // Boxes are added down each column in turn, which is the numbering that GetTextWindowFontGroup
    // relies on.
    for (const char* label : {" X ", " Y ", " Z ", " D "})
        boxes.Add(RelationshipLabelBox(label));
    // The last argument is true when the tolerance check gives a non-zero result for the value
    // shown.
    boxes.Add(RelationshipValueBox(*this, t.x, position[VectorTolerance::x].Check(t.x) != 0));
    boxes.Add(RelationshipValueBox(*this, t.y, position[VectorTolerance::y].Check(t.y) != 0));
    boxes.Add(RelationshipValueBox(*this, t.z, position[VectorTolerance::z].Check(t.z) != 0));
    boxes.Add(RelationshipValueBox(*this, t.Length(), position[VectorTolerance::magnitude].Check(t.Length()) != 0));
    for (const char* label : {" Rx", " Ry", " Rz", "TAng"})
        boxes.Add(RelationshipLabelBox(label));
    // The three rotation components are checked against one shared orientation tolerance, whereas
    // each translation component has its own.
    for (double component : {r.x, r.y, r.z})
        boxes.Add(RelationshipValueBox(*this, component, orientation.Check(component) != 0));
    // The total angle is shown without a tolerance check, hence the fixed false.
    boxes.Add(RelationshipValueBox(*this, m_totalAngle, false));
}

bool FrameToFrameRel::GetReportTable(GReportTable& table)
{
    // Evaluation comes first so that the rows below are filled from current values.
    EvaluateIfNeeded();
    table.title = GetReportTitle();
    if (const CTDoc* doc = GetDocument())
        table.decimals = doc->m_nDecimalPlaces;
    // Title and decimals are already set when this returns false, but no cells have been added.
    if (!m_first.IsValid() || !m_second.IsValid())
        return false;
    table.AddEmptyCell(0, 0);
    table.AddTextCell(0, 1, BKWLang.Get("X"));
    table.AddTextCell(0, 2, BKWLang.Get("Y"));
    table.AddTextCell(0, 3, BKWLang.Get("Z"));
    table.SetHeaderRowCount(1);
    // Each pair becomes one table row, starting at row 1 because row 0 holds the axis headings.
    const std::pair<const char*, Vector> rows[] = {{"Translation", GetTranslation()}, {"Rotation deg.", GetRotation()}};
    UINT row = 1;
    for (const auto& [label, vector] : rows) {
        table.AddTextCell(row, 0, BKWLang.Get(label));
        table.AddDoubleCell(row, 1, vector.x);
        table.AddDoubleCell(row, 2, vector.y);
        table.AddDoubleCell(row, 3, vector.z);
        ++row;
    }
    return true;
}

void FrameToFrameRel::HandleCommand(int& commandId)
{
    // The command is stored even when negative, which replaces any earlier pending command without
    // starting a pick.
    m_pendingCommand = commandId;
    if (commandId < 0)
        return;
    BeginRelationshipPicks(*this, SelectionMode::RelationshipFrame);
}

bool FrameToFrameRel::HandleContextMenu(UINT commandId, CMenu* menu)
{
    AttachPickMenu(menu, commandId, "Frame to Frame");
    return true;
}

bool FrameToFrameRel::SetFromSelection(const std::vector<const CollectionRef*>& picks, int command)
{
    return TakePickedReference(picks, command, m_pendingCommand, [](CTDoc& doc, const BlobRef& picked) {
        CollectionArray& database = doc.GetDatabase();
        // The reference is validated before the object is fetched, and the short-circuit keeps
        // GetBlob from being called with an invalid one. A picked object that is not a Frame is
        // turned down.
        return database.IsValidBlobRef(picked) && database.GetBlob(picked)->IsKindOf(RUNTIME_CLASS(Frame));
    });
}

bool FrameToFrameRel::GetReportedMotion(ReportedMotion& out)
{
    const CTDoc* doc = GetDocument();
    // The objects are dereferenced below, so both references must resolve first; on false, out is
    // left untouched.
    if (!doc || !Resolves(GetFirstRef()) || !Resolves(GetSecondRef()))
        return false;
    Transform a, b, reporting;
    // The placements are read from the objects themselves, not from m_relative, so the figures
    // follow frames that have moved since the last evaluation.
    GetFirstObject()->CopyTransformTo(a);
    GetSecondObject()->CopyTransformTo(b);
    const FrameOfReferenceWrapper& frame = GetReportingFrame();
    frame.GetTransform(*doc, reporting);
    reporting.ReportMotionComponentsInThisFrame(a, b, out.translation, out.rotation, out.totalAngle);
    // The motion is rebuilt from the components in the reporting frame, so the tolerance check
    // below judges the same numbers that are reported.
    out.motion.SetTranslationRotation(out.translation, out.rotation);
    frame.TransformToFrame(*doc, a, out.aInFrame);
    frame.TransformToFrame(*doc, b, out.bInFrame);
    // The orientations are taken after both placements have been converted, so they are relative
    // to the reporting frame and not to the world.
    out.aInFrame.GetRotation(out.orientationA);
    out.bInFrame.GetRotation(out.orientationB);
    double excesses[5];
    // Check needs room for five excesses, but only the flags are passed on to the caller.
    m_tolerance.Check(out.motion, out.flags, excesses);
    return true;
}
