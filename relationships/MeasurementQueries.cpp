// CTDoc: the queries that answer one measurement about the picks as text: the length of a line, the
// angles between lines and planes, a point's deviation from a circle and the spread of the distance
// between two points' uncertainty samples. The answer is shown, offered for the fit report and
// logged.
#include "document/CTDoc.h"

#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "fitting/FitReportItem.h"
#include "objects/Circle.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/VectorArray.h"
#include "platform/ui/CWinApp.h"
#include "uncertainty/TarvoUncertaintyField.h"

#include <algorithm>

namespace
{
// Filling this constant runs the registrations while static objects are initialised, so the query
// bodies can be found by name without any call from CTDoc. The value itself carries nothing. Each
// body forwards to the document in the call, and the line-to-plane body passes a null nominal, so
// that query reports the plain angle.
const bool g_measurementQueryBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnQueryLineLengthOfLine",
                              [](SelectionBodyCall& call) { call.doc.QueryLineLength(); });
    SelectionBodies::Register("CTDoc::OnQueryLineToLineAngle",
                              [](SelectionBodyCall& call) { call.doc.QueryLineToLineAngle(); });
    SelectionBodies::Register("CTDoc::OnQueryLineToPlaneAngle",
                              [](SelectionBodyCall& call) { call.doc.QueryLineToPlaneAngle(nullptr); });
    SelectionBodies::Register("CTDoc::OnQueryPlaneToPlaneAngleBetweenNormals",
                              [](SelectionBodyCall& call) { call.doc.QueryPlaneToPlaneAngle(); });
    SelectionBodies::Register("CTDoc::OnQueryPointToCircleIgnoreOffsets",
                              [](SelectionBodyCall& call) { call.doc.QueryPointToCircle(); });
    SelectionBodies::Register("CTDoc::OnQuerySensitivityCloudToSensitivityCloud",
                              [](SelectionBodyCall& call) { call.doc.QuerySensitivityClouds(); });
    return true;
}();

// Returns the looked-up text by value. The GetString pointers taken from these temporaries stay
// valid until the end of the full expression, so they may be passed straight into a Format call
// but must not be kept after it.
CString Words(const char* words)
{
    return BKWLang.Get(words);
}
} // namespace

// Common ending of the queries that report a title and a text. The user's answer decides only
// about the fit report; the log entry is written either way.
void CTDoc::ReportQueryResult(const CString& title, const CString& text)
{
    SetMainWindowText(text);
    CString question;
    question.Format("%s\n%s%s", title.GetString(), text.GetString(),
                    Words("\nWould you like to add this result to the Fit Report Page?").GetString());
    if (AfxMessageBox(question, MB_YESNO) == IDYES) {
        // The item is allocated here and handed to m_fitReportItems, which holds it from then on;
        // nothing in this method deletes it.
        auto* item = new FitReportItem;
        item->m_strName = title;
        item->m_strKind = Words("Query");
        item->m_lines.Add(text);
        m_fitReportItems.Add(item);
    }
    CStringArray lines;
    lines.Add(text);
    AddLogEntryWithLines(Words("Query: ") + title, lines, LogEntry::eOperation);
}

// Mag is computed from the vector passed in, so it always agrees with the three components shown:
// (3, 4, 0) gives Mag 5.000000.
void CTDoc::ReportQueryVector(const CString& title, const Vector& vector)
{
    CString text;
    text.Format("%s %f  %s %f  %s %f  %s %f", Words("X =").GetString(), vector.x, Words("Y =").GetString(), vector.y,
                Words("Z =").GetString(), vector.z, Words("Mag =").GetString(), vector.Length());
    ReportQueryResult(title, text);
}

void CTDoc::ReportQueryDistance(const CString& title, double distance)
{
    CString text;
    text.Format("%s %f", Words("Dist =").GetString(), distance);
    ReportQueryResult(title, text);
}

// The angle is printed as given with the degree word behind it, so callers must pass degrees, not
// radians.
void CTDoc::ReportQueryAngle(const CString& title, double degrees)
{
    CString text;
    text.Format("%s %f %s", Words("Angle =").GetString(), degrees, Words("deg.").GetString());
    ReportQueryResult(title, text);
}

// Reports the vector from the line's begin to its end, so the components carry the line's sense
// and change sign if its end points are swapped. A first pick that is not a line returns early,
// before selection mode is ended.
void CTDoc::QueryLineLength()
{
    Line* line = picked::ObjectOfKind<Line>(*this, 0);
    if (!line)
        return;
    Vector begin, end, working;
    line->GetEndPoints(begin, end);
    // The difference is converted before reporting, so X, Y, Z and Mag all describe the converted
    // vector rather than the line's stored end points.
    ToWorkingRot(end - begin, working);
    CString title;
    title.Format("%s %s", Words("Length of Line:").GetString(), line->GetName().GetString());
    ReportQueryVector(title, working);
    EndSelectionMode();
}

void CTDoc::QueryLineToLineAngle()
{
    // Selection mode ends before the picks are checked, so it is over even when the picks turn out
    // not to be two lines. The picks are read afterwards and must still be available then.
    EndSelectionMode();
    Line* first = picked::ObjectOfKind<Line>(*this, 0);
    Line* second = picked::ObjectOfKind<Line>(*this, 1);
    if (!first || !second)
        return;
    CString title;
    title.Format("%s %s %s %s", Words("Angle between lines:").GetString(), first->GetName().GetString(),
                 Words("and").GetString(), second->GetName().GetString());
    Vector firstDirection, secondDirection;
    first->GetAxisDirection(firstDirection);
    second->GetAxisDirection(secondDirection);
    ReportQueryAngle(title, firstDirection.AngleBetween(secondDirection));
}

// With a nominal, the reported angle is the measured angle minus the nominal, and the nominal is
// written into the title. A line that rises 1 over a run of 1 measures 45; with a nominal of 40
// the text shows 5 and the title ends in the nominal 40.000000. LineToPlaneAngle takes the rise
// without its sign, so the measured angle lies between 0 and 90 whichever way the line runs.
void CTDoc::QueryLineToPlaneAngle(const double* nominal)
{
    EndSelectionMode();
    Line* line = picked::ObjectOfKind<Line>(*this, 0);
    Plane* plane = picked::ObjectOfKind<Plane>(*this, 1);
    if (!line || !plane)
        return;
    CString title;
    title.Format("%s %s %s %s", Words("Angle between line").GetString(), line->GetName().GetString(),
                 Words("and plane").GetString(), plane->GetName().GetString());
    const double angle = LineToPlaneAngle(*line, *plane, nominal);
    // The same pointer decides both the subtraction and this title text, so a difference is never
    // shown without the nominal it refers to.
    if (nominal) {
        CString written;
        written.Format("%s %f", Words(", Nominally:").GetString(), *nominal);
        title += written;
    }
    CString text;
    text.Format("%s %f %s", Words("Angle =").GetString(), angle, Words("deg.").GetString());
    ReportQueryResult(title, text);
}

void CTDoc::QueryPlaneToPlaneAngle()
{
    Plane* first = picked::ObjectOfKind<Plane>(*this, 0);
    Plane* second = picked::ObjectOfKind<Plane>(*this, 1);
    if (!first || !second)
        return;
    CString title;
    title.Format("%s %s  %s %s", Words("Plane").GetString(), first->GetName().GetString(),
                 Words("to  Plane").GetString(), second->GetName().GetString());
    // The angle is taken between the direction vectors the two planes return, so it depends on
    // which way each plane faces.
    ReportQueryAngle(title, AngleBetweenDirections(*first, *second));
    EndSelectionMode();
}

void CTDoc::QueryPointToCircle()
{
    // Pick order matters: the point is expected first and the circle second. Any other order
    // leaves one of the pointers null and the query ends without a result.
    const TargetRef* pointRef = picked::PointRef(*this, 0);
    Circle* circle = picked::ObjectOfKind<Circle>(*this, 1);
    if (!pointRef || !circle)
        return;
    // The probe offset is not applied: the deviation is the nominal position's.
    double radial = 0.0, planar = 0.0;
    // One call gives all three numbers: the return value is the total, while the radial and planar
    // parts come back through the last two arguments.
    const double total = circle->DistanceToCircle(*GetDatabase().GetTarget(*pointRef)->GetPosition(), radial, planar);
    CString title, text;
    title.Format("%s %s %s %s", Words("Point").GetString(), GetTargetName(*pointRef).GetString(),
                 Words("to Circle").GetString(), circle->GetName().GetString());
    text.Format("%s %f  %s %f   %s %f", Words("Radial =").GetString(), radial, Words("Plane =").GetString(), planar,
                Words("Mag =").GetString(), total);
    ReportQueryResult(title, text);
    EndSelectionMode();
}

// Pairs sample i of the first point with sample i of the second and measures the distance for each
// pair. The result goes to a message box directly, not through ReportQueryResult, so this query
// makes no log entry and no fit report offer.
void CTDoc::QuerySensitivityClouds()
{
    const Target* a = picked::Point(*this, 0);
    const Target* b = picked::Point(*this, 1);
    if (!a || !b)
        return;
    const TarvoUncertaintyField& samplesA = a->GetUncertaintyField();
    const TarvoUncertaintyField& samplesB = b->GetUncertaintyField();
    // Only indexes present in both fields can be paired, so surplus samples of the larger field
    // are ignored: 1000 and 800 samples give 800 distances.
    const int count = std::min(samplesA.GetSampleCount(), samplesB.GetSampleCount());
    const Vector& positionA = *a->GetPosition();
    const Vector& positionB = *b->GetPosition();
    const double nominal = positionA.Distance(positionB);
    double largest = -1000000.0, smallest = 1000000.0;
    VectorArray differences;
    for (int i = 0; i < count; ++i) {
        // A sample is an offset from its point's nominal position, so it is added to the position
        // before measuring.
        const double d = (positionA + samplesA.GetSample(i)).Distance(positionB + samplesB.GetSample(i));
        // The scalar goes into x so that VectorArray can compute the deviation, which is read back
        // from x below. Subtracting the nominal does not change the spread. With a nominal of 10
        // and distances 9.98 and 10.03, the stored values are -0.02 and 0.03, and the range shown
        // is 0.05.
        differences.Add(Vector(d - nominal, 0.0, 0.0));
        largest = std::max(largest, d);
        smallest = std::min(smallest, d);
    }
    const double sigma = differences.StandardDeviation().x * GetConfidenceFactor();
    CString text;
    text.Format("%s %f%s %f  %s %f  %s %f%s %f", Words("Nominal Length =").GetString(), nominal,
                Words("\nMin").GetString(), smallest, Words("Max").GetString(), largest, Words("Range").GetString(),
                largest - smallest, Words("\nUncertainty +-").GetString(), sigma);
    AfxMessageBox(text, MB_OK);
    EndSelectionMode();
}
