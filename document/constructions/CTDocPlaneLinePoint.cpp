// The plane, line and point (3-2-1) frame: its computation, the frame construction and the instrument
// locate built on it.
#include "document/CTDoc.h"
#include "document/constructions/DPlaneLinePoint.h"
#include "document/constructions/FrameConstructionLog.h"
#include "document/constructions/FrameReorientation.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/GenVec.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"
#include "tessagar/LineFit.h"
#include "tessagar/PlaneFit.h"

#include <initializer_list>
#include <vector>

namespace
{
// Runs during static initialization and binds the two selection commands to the methods below,
// which share the same dialog and point checks.
const bool g_planeLinePointBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructFramePlaneLinePoint321",
                              [](SelectionBodyCall& call) { call.doc.ConstructPlaneLinePointFrame(); });
    SelectionBodies::Register("CTDoc::OnInstrumentLocateTransformToPartPlaneLinePoint321",
                              [](SelectionBodyCall& call) { call.doc.LocateInstrumentPlaneLinePoint(); });
    return true;
}();

const char* const kAxisLetters[3] = {"X", "Y", "Z"};

// Shared setup of the plane and line fits, so that both report in the working frame, or under
// WORLD when no working frame object is set, and use the document's optimization parameters.
void PrepareAxisFit(const CTDoc& doc, GeomFit& fit)
{
    Blob* frame = doc.GetWorkingFrameObject();
    fit.SetOutputParams(frame ? frame->GetFullName() : CString("WORLD"), doc.GetWorkingTransform(),
                        BKWLang.Get(CTDoc::m_strUnitNames[doc.m_nUnits < 5 ? doc.m_nUnits : 4]), 1.0, "");
    fit.SetOptParams(doc.m_optimizationParameters);
    fit.ShowProgress(0);
}

void AddPointLines(CStringArray& report, const char* label, const VectorArray& points, const Transform& toFrame)
{
    report.Add(BKWLang.Get(label));
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const Vector p = toFrame * points[i];
        CString line;
        line.Format("    %d:  %f, %f, %f", int(i), p.x, p.y, p.z);
        report.Add(line);
    }
}

// Handles exactly three or five parts: any count other than three takes the branch that reads five
// entries. The collected pointers stay valid because the strings in the list outlive the call to
// Format.
CString Sentence(const char* format, std::initializer_list<CString> parts)
{
    std::vector<const char*> texts;
    for (const CString& part : parts)
        texts.push_back(part.GetString());
    CString line;
    if (texts.size() == 3)
        line.Format(format, texts[0], texts[1], texts[2]);
    else
        line.Format(format, texts[0], texts[1], texts[2], texts[3], texts[4]);
    return line;
}

// The picked points of the dialog's lists, each checked; false when one no longer exists.
bool FillDialogPoints(const CTDoc& doc, DPlaneLinePoint& dialog, const TargetRef* locator)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    const CollectionArray& database = doc.GetDatabase();
    if (!locator || !database.GetTarget(*locator))
        return false;
    // The dialog lists are filled while checking, so after a false return the dialog may be partly
    // filled and must not be shown.
    dialog.m_locatorPoint = *locator;
    // The line points come from the first picking stage, whose references are of a general kind
    // and need the cast; the plane points come from the point picks, which are already target
    // references.
    for (unsigned long i = 0; i < selection.firstStagePicks.GetSize(); ++i) {
        const auto* point = dynamic_cast<const TargetRef*>(&selection.firstStagePicks[i]);
        if (!point || !database.GetTarget(*point))
            return false;
        dialog.m_linePoints.Add(*point);
    }
    for (unsigned long i = 0; i < selection.pointPicks.GetSize(); ++i) {
        if (!database.GetTarget(selection.pointPicks[i]))
            return false;
        dialog.m_planePoints.Add(selection.pointPicks[i]);
    }
    // Two points are the least that define a line and three the least that define a plane.
    return dialog.m_linePoints.GetSize() >= 2 && dialog.m_planePoints.GetSize() >= 3;
}

// The target of each reference is used without a null check, so the points must have passed
// FillDialogPoints first.
void AddPickLines(const CTDoc& doc, CStringArray& lines, const char* label, const BKWObArray<TargetRef>& points)
{
    lines.Add(BKWLang.Get(label));
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        CString line;
        line.Format("   %s (%s)", doc.GetTargetName(points[i]).GetString(),
                    doc.GetDatabase().GetTarget(points[i])->FormatCoordinates(doc).GetString());
        lines.Add(line);
    }
}
} // namespace

// Builds the frame in steps: the fitted plane gives one axis and the origin along it, the fitted
// line gives the second axis, and the locator fixes the two remaining origin coordinates. All
// failure returns come before result and report are written, so a caller keeps its earlier values
// when this returns false.
bool CTDoc::ComputePlaneLinePointTransform(int planeAxis, const VectorArray& planePoints, const GenVec& planeValues,
                                           int planeReverse, int lineAxis, const VectorArray& linePoints,
                                           int lineReverse, const Vector& locator, const Vector& locatorValues,
                                           Transform& result, CStringArray& report) const
{
    // The two axes must differ and lie in 0 to 2, since they also index kAxisLetters, and there
    // must be at least one plane value per plane point.
    if (planeAxis == lineAxis || planeAxis < 0 || planeAxis > 2 || lineAxis < 0 || lineAxis > 2 ||
        planeValues.GetSize() < planePoints.GetSize())
        return false;
    PlaneFit planeFit;
    PrepareAxisFit(*this, planeFit);
    // A plane fit alone leaves the sign of the normal open; the working frame's origin settles it,
    // and planeReverse then flips the outcome on request.
    planeFit.SetPointOnPositiveSide(GetWorkingTransform().GetTranslation());
    for (INT_PTR i = 0; i < planePoints.GetSize(); ++i)
        planeFit.AddData("", planePoints[i], planeValues[int(i)], 0.0);
    if (!planeFit.Fit(1, nullptr))
        return false;
    const auto* plane = static_cast<const GFPlane*>(planeFit.GetGeometry());
    Vector normal = plane->normal;
    normal.Normalize();
    if (planeReverse)
        normal = -normal;

    LineFit lineFit;
    PrepareAxisFit(*this, lineFit);
    for (INT_PTR i = 0; i < linePoints.GetSize(); ++i)
        lineFit.AddData("", linePoints[i], 0.0, 0.0);
    if (!lineFit.Fit(1, nullptr))
        return false;
    const auto* line = static_cast<const GFLine*>(lineFit.GetGeometry());
    // The sense of the axis follows the fitted line from its first to its second point, unless
    // lineReverse turns it round.
    Vector direction = line->second - line->first;
    direction.Normalize();
    if (lineReverse)
        direction = -direction;

    // The cross product vanishes when the line runs along the plane normal, in which case the line
    // gives no direction within the plane and no frame can be built.
    Vector y = normal.Cross(direction);
    if (y.Length() < 1e-12)
        return false;
    y.Normalize();
    // The fitted line need not lie exactly in the plane. This second cross product keeps the part
    // of its direction that does, so x, y and normal are mutually perpendicular. For normal
    // (0,0,1) and direction (0.6,0,0.8), y becomes (0,1,0) and x becomes (1,0,0).
    Vector x = y.Cross(normal);
    x.Normalize();
    Transform frame;
    frame.SetAxes(x, y, normal);
    frame.SetTranslation(plane->point);
    Transform reorientation;
    reorientation.SetRotation(FrameReorientation(planeAxis, lineAxis));
    // So far the normal is the third axis and the line the first. Multiplying the rotation on the
    // right turns the axes about the frame's own origin, to suit the requested planeAxis and
    // lineAxis.
    frame = frame * reorientation;
    frame.Normalize();

    // The locator reads its values on the two axes other than the plane axis.
    const Vector q = frame.GetInverse() * locator;
    // The plane axis gets a zero shift because the plane has already fixed that coordinate. With
    // planeAxis 2, a locator at (3,4,1) and wanted values of 0 and 0, the shift is (-3,-4,0);
    // subtracting it moves the origin by 3 and 4 along the frame's own axes, so the locator then
    // reads (0,0,1).
    const Vector shift(planeAxis == 0 ? 0.0 : locatorValues.x - q.x, planeAxis == 1 ? 0.0 : locatorValues.y - q.y,
                       planeAxis == 2 ? 0.0 : locatorValues.z - q.z);
    frame.SetTranslation(frame.GetTranslation() - frame.MultiplyRot(shift));
    result = frame;

    const CString planeLetter = BKWLang.Get(kAxisLetters[planeAxis]);
    const CString lineLetter = BKWLang.Get(kAxisLetters[lineAxis]);
    report.RemoveAll();
    report.Add(BKWLang.Get("Plane, Line, Point Transformation"));
    report.Add("");
    report.Add(Sentence("%s %s %s %s %s",
                        {BKWLang.Get("Plane Fitted to define the"), planeLetter, BKWLang.Get("Axis Direction and"),
                         planeLetter, BKWLang.Get("value for the Origin.")}));
    planeFit.ReportStats(&report);
    report.Add("");
    report.Add(
        Sentence("%s %s %s", {BKWLang.Get("Line Fitted to define the"), lineLetter, BKWLang.Get("Axis Direction.")}));
    lineFit.ReportStats(&report);
    report.Add("");
    Blob* working = GetWorkingFrameObject();
    report.Add(Sentence("%s %s %s", {BKWLang.Get("Resulting Transformation expressed in the"),
                                     working ? working->GetFullName() : CString("WORLD"), BKWLang.Get("frame:")}));
    Transform inWorking;
    // The result itself stays in document coordinates; this copy relative to the working frame
    // serves the report.
    ToWorkingTransform(result, inWorking);
    Vector translation, angles;
    inWorking.GetTranslationRotation(translation, angles);
    CString text;
    text.Format("  %s %f%s %f%s %f", "X", translation.x, ", Y", translation.y, ", Z", translation.z);
    report.Add(text);
    text.Format("  %s %f%s %f%s %f", "Rx", angles.x, ", Ry", angles.y, ", Rz", angles.z);
    report.Add(text);
    report.Add("");
    report.Add(BKWLang.Get("Point values in the new coordinate frame:"));
    // The inverse takes document coordinates into the new frame, so the listed points show
    // directly how well the plane and line values were met.
    const Transform toFrame = result.GetInverse();
    AddPointLines(report, "  Plane Points:", planePoints, toFrame);
    AddPointLines(report, "  Line Points:", linePoints, toFrame);
    report.Add(BKWLang.Get("  Locator Point:"));
    const Vector p = toFrame * locator;
    text.Format("    %f, %f, %f", p.x, p.y, p.z);
    report.Add(text);
    return true;
}

void CTDoc::ConstructPlaneLinePointFrame()
{
    EndSelectionMode();
    DPlaneLinePoint dialog(*this, AfxGetMainWnd());
    // Here the locator is the first ordinary pick, whereas the instrument command below uses the
    // first pick for the instrument and the second for the locator.
    if (!FillDialogPoints(*this, dialog, m_pSelection->GetSelectedTargetRef(0)))
        return;
    DlgFontCode::PreModalWithFont(&dialog, DPlaneLinePoint::IDD);
    // Confirming the dialog is not enough: without a computed transform there is no result to use.
    if (dialog.DoModal() != IDOK || !dialog.m_computed)
        return;
    const BlobRef added = AddNumberedFrame(dialog.m_result, 0, &dialog.m_report);
    CStringArray lines;
    AddPickLines(*this, lines, "Plane:", dialog.m_planePoints);
    AddPickLines(*this, lines, "Line:", dialog.m_linePoints);
    // The single locator is wrapped in an array so that AddPickLines can write it like the other
    // two lists.
    BKWObArray<TargetRef> locator;
    locator.Add(dialog.m_locatorPoint);
    AddPickLines(*this, lines, "Point:", locator);
    RecordFrameConstruction(*this, added, BKWLang.Get("Constructed From Plane, Line, Point (3-2-1)"), lines);
    UpdateTreeAndView();
}

void CTDoc::LocateInstrumentPlaneLinePoint()
{
    EndSelectionMode();
    CollectionArray& database = GetDatabase();
    const InstrumentRef* instrumentRef = m_pSelection->GetSelectedInstrumentRef(0);
    Instrument* instrument = instrumentRef && database.IsValidInstrumentRef(*instrumentRef)
                                 ? database.GetInstrument(*instrumentRef)
                                 : nullptr;
    DPlaneLinePoint dialog(*this, AfxGetMainWnd());
    if (!instrument || !FillDialogPoints(*this, dialog, m_pSelection->GetSelectedTargetRef(1)))
        return;
    DlgFontCode::PreModalWithFont(&dialog, DPlaneLinePoint::IDD);
    if (dialog.DoModal() != IDOK || !dialog.m_computed)
        return;
    // This is the move that carries the computed part frame onto the working frame. With the
    // working frame at the identity and the part frame shifted by 5 along X without rotation,
    // delta is a shift of -5 along X.
    const Transform delta = GetWorkingTransform() * dialog.m_result.GetInverse();
    RecordLastLocated(instrument->GetRef());
    instrument->BeginMove();
    instrument->ApplyMove(delta);
    instrument->GetLog().AddEntry(BKWLang.Get("Instrument Located using Plane, Line, Point"), LogEntry::eHistory);
    UpdateTreeAndView();
}
