// The text windows of the point-to-point, point-to-object, points-to-objects and group-to-group
// relationships.
#include "relationships/RelationshipTextBoxes.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/MathHelpers.h"
#include "relationships/GroupToGroupRel.h"
#include "relationships/PointToObjectRel.h"
#include "relationships/PointToPointRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "olmarek/BKWObArray.h"

TextBoxData RelationshipLabelBox(const char* label)
{
    TextBoxData box;
    box.rightAligned = 1;
    box.lines.Add(BKWLang.Get(label));
    return box;
}

TextBoxData RelationshipValueBox(const Relationship& owner, double value, bool alarm)
{
    const CTDoc* doc = owner.GetDocument();
    CString text;
    text.Format("% 10.*f", doc ? doc->m_nWatchPrecision : 4, AdjustDoubleForRounding(value));
    TextBoxData box;
    box.rightAligned = 1;
    box.lines.Add(text);
    box.highlighted = alarm;
    return box;
}

namespace
{
void SetFractions(DoubleArray& array, std::initializer_list<double> values)
{
    array.RemoveAll();
    for (double value : values)
        array.Add(value);
}

void SetBoxes(CWordArray& array, std::initializer_list<WORD> values)
{
    array.RemoveAll();
    for (WORD value : values)
        array.Add(value);
}
} // namespace

// Labels in a thin top row, the values X, Y, Z, D below them.
void PointToPointRel::GetTextWindowLayout(DoubleArray& widths, DoubleArray& heights)
{
    SetFractions(widths, {0.25, 0.25, 0.25});
    SetFractions(heights, {0.1});
}

void PointToPointRel::GetTextWindowFontGroup(CWordArray& boxes)
{
    SetBoxes(boxes, {1, 3, 5, 7});
}

void PointToPointRel::BuildTextBoxes(BKWObArray<TextBoxData>& boxes)
{
    VectorTolerance tolerance;
    GetEffectiveTolerance(tolerance);
    const double values[4] = {m_delta.x, m_delta.y, m_delta.z, m_delta.Length()};
    const char* labels[4] = {"X", "Y", "Z", "D"};
    for (int i = 0; i < 4; ++i) {
        boxes.Add(RelationshipLabelBox(labels[i]));
        boxes.Add(RelationshipValueBox(*this, values[i], tolerance.m_tolerance[i].Check(values[i]) != 0));
    }
}

// Labels dX, dY, dZ, dMag in a thin top row, the delta and the signed deviation below them.
void PointToObjectRel::GetTextWindowLayout(DoubleArray& widths, DoubleArray& heights)
{
    SetFractions(widths, {0.25, 0.25, 0.25});
    SetFractions(heights, {0.15});
}

void PointToObjectRel::GetTextWindowFontGroup(CWordArray& boxes)
{
    SetBoxes(boxes, {1, 3, 5, 7});
}

void PointToObjectRel::BuildTextBoxes(BKWObArray<TextBoxData>& boxes)
{
    const std::pair<const char*, double> columns[3] = {{"dX", m_delta.x}, {"dY", m_delta.y}, {"dZ", m_delta.z}};
    for (const auto& [label, value] : columns) {
        boxes.Add(RelationshipLabelBox(label));
        boxes.Add(RelationshipValueBox(*this, value, false));
    }
    boxes.Add(RelationshipLabelBox("dMag"));
    boxes.Add(RelationshipValueBox(*this, m_deviation, m_distanceTolerance.Check(m_deviation) != 0));
}

void PointsToObjectsRel::GetTextWindowLayout(DoubleArray& widths, DoubleArray& heights)
{
    SetFractions(widths, {0.5});
    SetFractions(heights, {0.2});
}

void PointsToObjectsRel::GetTextWindowFontGroup(CWordArray& boxes)
{
    SetBoxes(boxes, {1, 3});
}

namespace
{
// "Max:" with AbsMax and its alarm, and "RMS:" with the RMS.
void AddMaxAndRmsBoxes(const Relationship& owner, BKWObArray<TextBoxData>& boxes, double absMax, bool alarm,
                       double rms)
{
    TextBoxData max = RelationshipValueBox(owner, absMax, alarm);
    max.lines.InsertAt(0, BKWLang.Get("Max:"));
    TextBoxData spread = RelationshipValueBox(owner, rms, false);
    spread.lines.InsertAt(0, BKWLang.Get("RMS:"));
    boxes.Add(max);
    boxes.Add(spread);
}
} // namespace

// The alarm of AbsMax from the result tolerance.
void PointsToObjectsRel::BuildTextBoxes(BKWObArray<TextBoxData>& boxes)
{
    AddMaxAndRmsBoxes(*this, boxes, m_absMax, m_resultTolerance.Check(m_absMax) != 0, m_rms);
}

// Two boxes side by side, as for points to objects.
void GroupToGroupRel::GetTextWindowLayout(DoubleArray& widths, DoubleArray& heights)
{
    SetFractions(widths, {0.5});
    SetFractions(heights, {0.2});
}

void GroupToGroupRel::GetTextWindowFontGroup(CWordArray& boxes)
{
    SetBoxes(boxes, {1, 3});
}

// The alarm of AbsMax from the group's magnitude tolerance.
void GroupToGroupRel::BuildTextBoxes(BKWObArray<TextBoxData>& boxes)
{
    const Tolerance& magnitude = m_groupTolerance.m_tolerance[VectorTolerance::magnitude];
    AddMaxAndRmsBoxes(*this, boxes, m_absMax, magnitude.Check(m_absMax) != 0, m_rms);
}
