// Geometry fits of picked points: the fit's preparation, the dialog or the direct fit, and what the
// profile asks for afterwards (report lines, log, fit report item, offset and cardinal point
// groups, the new object, removal of discarded points); refits of existing objects; spaced subsets.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/FitReportItem.h"
#include "instruments/Measurement.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Cone.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Ellips.h"
#include "objects/Line.h"
#include "objects/Paraboloid.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/StringHelper.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWinApp.h"
#include "tessagar/CircleFit.h"
#include "tessagar/ConeFit.h"
#include "tessagar/CylinderFit.h"
#include "tessagar/DBaseFitDlg.h"
#include "tessagar/EllipseFit.h"
#include "tessagar/GFitProfileWrapper.h"
#include "tessagar/LineFit.h"
#include "tessagar/ParaboloidFit.h"
#include "tessagar/PlaneFit.h"
#include "tessagar/SphereFit.h"

#include <memory>

namespace
{

// Above this many points the dialog is offered to be bypassed.
constexpr INT_PTR kDialogPointLimit = 30000;

// The caller owns the returned fit. These numbers are the callers' fit type codes and are separate
// from the GFitProfile kinds that NewObjectOfKind takes. An unknown code, such as the -1 handed
// over when the command has no value, gives null, which FitGeometry reports to the operator.
GeomFit* NewFitOfType(int fitType)
{
    switch (fitType) {
    case 0:
        return new SphereFit;
    case 1:
        return new CircleFit;
    case 2:
        return new PlaneFit;
    case 3:
        return new ParaboloidFit;
    case 4:
        return new CylinderFit;
    case 5:
        return new ConeFit;
    case 6:
        return new LineFit;
    case 7:
        return new EllipseFit;
    default:
        return nullptr;
    }
}

// The kind comes from the fit's profile, not from the fit type code, and is read when the object
// is made. The caller owns the result, and null means that no object exists for the kind.
Blob* NewObjectOfKind(int kind)
{
    switch (kind) {
    case GFitProfile::circle:
        return new Circle;
    case GFitProfile::cylinder:
        return new Cylinder;
    case GFitProfile::plane:
        return new Plane;
    case GFitProfile::sphere:
        return new Ball;
    case GFitProfile::cone:
        return new Cone;
    case GFitProfile::paraboloid:
        return new Paraboloid;
    case GFitProfile::ellipse:
        return new Ellips;
    case GFitProfile::line:
        return new Line;
    default:
        return nullptr;
    }
}

// Translates the message itself, so callers pass the untranslated text.
void Tell(const char* message)
{
    AfxMessageBox(BKWLang.Get(message), MB_OK);
}

// The fit's deviations as vectors named "Object Fit Results: <object>": from each used point, its
// probe offset taken off, to its projection on the object. The plain profile gives the radial and
// planar deviations from the fitted circle instead.
void MakeDeviationPlot(CTDoc& doc, const GFitProfile& profile, const GeomFit& fit, Blob& made,
                       const BKWObArray<TargetRef>& points, bool dialogShown)
{
    const CString plotName = BKWLang.Get("Object Fit Results: ") + made.GetName();
    BKWObArray<TargetRef> used;
    // Points the fit left out get no vector. The loop stops at the smaller of the two counts,
    // which keeps points[i] in range.
    for (int i = 0; i < fit.GetNumPoints() && i < int(points.GetSize()); ++i)
        if (fit.IsPointUsed(i))
            used.Add(points[i]);
    // Profile type 0 is finished in this branch: ComputePointsToCircle receives the names of both
    // plots, and the vector group below is not created.
    if (profile.GetProfileType() == 0) {
        // The plain profile's radial-or-planar choice (1 planar) is the inside flag of the circle query.
        const bool planarChoice = !profile.m_bRadialDeviations;
        doc.ComputePointsToCircle(made.GetRef(), used, planarChoice, 40.0, plotName + " - radial",
                                  plotName + " - planar", "");
        return;
    }
    CString name = plotName;
    auto& plot = static_cast<VectorContainer&>(*doc.GetDatabase().GetActiveCollection()->GetBlobs().CreateVectorGroup(name));
    for (unsigned long i = 0; i < used.GetSize(); ++i) {
        const Target* point = doc.GetDatabase().GetTarget(used[i]);
        if (!point)
            continue;
        // An offset set in the profile overrides the point's own, and profile type 7 sets aside
        // both. With a point offset of 0.75 and a profile offset of 0.5 in use, 0.5 is taken off;
        // for type 7 it is 0.
        double offset = profile.m_bUseProfileOffset ? profile.m_dOffset : point->GetOffset1();
        if (profile.GetProfileType() == 7)
            offset = 0.0;
        Vector projected, offsetSurfacePoint, compensated, normal;
        double distance = 0.0;
        int face = 0;
        // The vector runs from the compensated point to its projection, and the last argument
        // keeps the side: 1 for a distance of zero or more, 0 for a negative one. A point that
        // cannot be projected adds no vector.
        if (made.ProjectPointWithOffset(*point->GetPosition(), offset, projected, offsetSurfacePoint, compensated,
                                        normal, distance, face))
            plot.AddVectorBetweenPoints(doc.GetTargetName(used[i]), compensated, projected, distance >= 0.0 ? 1 : 0);
    }
    // The plot shows at once only when the operator worked in the dialog; a direct fit leaves it
    // in the collection, hidden.
    plot.SetVisible(dialogShown, false);
}

// Working frame, options and the points (with their averaged probing directions) go to the fit.
void PrepareFit(CTDoc& doc, GeomFit& fit, BKWObArray<TargetRef>& points, bool scaleGuess, bool refitting)
{
    fit.SetPointOnPositiveSide(doc.GetWorkingTransform().GetTranslation());
    fit.SetOptParams(doc.m_optimizationParameters);
    // The flag is true from FitGeometry and false from RefitGeometry, whose fit was created by an
    // existing object.
    if (scaleGuess)
        fit.ScaleGuessParamsToJobUnits(doc.InchesToUnitsFactor());
    Blob* frame = doc.GetWorkingFrameObject();
    // Without a working frame object the reports name the frame WORLD. A unit number of 5 or more
    // falls back to entry 4, so the table is not read beyond that entry.
    fit.SetOutputParams(frame ? frame->GetFullName() : CString("WORLD"), doc.GetWorkingTransform(),
                        BKWLang.Get(CTDoc::m_strUnitNames[doc.m_nUnits < 5 ? doc.m_nUnits : 4]), 1.0, "");
    if (refitting)
        fit.SetRefittingMode(true);
    // Refs whose target is gone are skipped, so the fit can hold fewer points than were picked. A
    // point with a usable probing direction goes in with it; any other goes in with its position
    // and its two offsets alone.
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const Target* target = doc.GetDatabase().GetTarget(points[i]);
        if (!target)
            continue;
        const CString name = doc.GetTargetName(points[i]);
        Vector direction;
        if (doc.GetAverageShotDirection(points[i], direction))
            fit.AddData(name, *target->GetPosition(), direction, target->GetOffset1(), target->GetOffset2());
        else
            fit.AddData(name, *target->GetPosition(), target->GetOffset1(), target->GetOffset2());
    }
}

// A group of derived points named after the object, the operator editing the name when the
// dialog was shown; false (nothing made) when the operator cancels.
void AddPointGroup(Collection& target, const VectorNamedArray& points, const CString& objectName,
                   const char* word, const char* prompt, bool dialogShown)
{
    CString name = target.GetBlobs().MakeUniqueGroupName(objectName + BKWLang.Get(word), TRUE);
    // The operator is asked only when the dialog was shown and the object has a name. A cancel
    // returns before the group is looked up or created, so no empty group stays behind.
    if (!StringHelper::NameCompare(objectName, "") && dialogShown && !AskUser(BKWLang.Get(prompt), name))
        return;
    const BlobIndex index = target.GetBlobs().FindOrCreateGroup(name, true);
    auto* group = dynamic_cast<Container*>(target.GetBlobs().GetAt(index));
    if (!group)
        return;
    // The points keep the names the fit gave them; only the group is named after the object.
    for (int i = 0; i < points.GetSize(); ++i)
        group->AddTarget(points.GetAt(i), points.GetName(i), 0.0);
}

} // namespace

// Adds up the probing vectors of the point's measurements and scales the sum to unit length: (0,
// 0, 1) and (0, 1, 0) give about (0, 0.707, 0.707). The output is written only on success, so a
// caller's vector is unchanged when this returns false.
bool CTDoc::GetAverageShotDirection(const TargetRef& point, Vector& direction) const
{
    const Target* target = GetDatabase().GetTarget(point);
    if (!target)
        return false;
    BKWObArray<MeasurementRef> measurements;
    target->GetMeasurementList().GetMeasurementRefs(GetDatabase(), measurements, true);
    Vector sum;
    for (unsigned long i = 0; i < measurements.GetSize(); ++i) {
        const Measurement* measurement = GetDatabase().GetMeasurement(measurements[i]);
        Vector probing;
        if (measurement && measurement->GetProbingVector(probing))
            sum += probing;
    }
    // The sum stays zero when no measurement has a probing vector, and opposite vectors cancel to
    // zero as well. Neither gives a direction, and PrepareFit then adds the point without one.
    if (!sum.Normalize())
        return false;
    direction = sum;
    return true;
}

// Makes the fit, loads the named profile, checks the number of points, prepares the data and
// leaves the rest to ShowGeometryFitResults. The true return means that the fit has geometry;
// whether an object was made is told by result.
bool CTDoc::FitGeometry(Collection* target, int fitType, BKWObArray<TargetRef>& points, BlobRef& result,
                        int showDialog, CString profileName, CString objectName, double tolerance, Blob* refitObject,
                        bool* ignoreOutOfTolerance, FitSummary* summary)
{
    // Stays invalid unless the fit makes an object.
    result = BlobRef();
    result.Invalidate();
    // An object to refit chooses the fit class itself, and fitType is then ignored. The unique_ptr
    // keeps ownership through all the early returns, as the functions called below only borrow the
    // fit.
    std::unique_ptr<GeomFit> fit(refitObject ? refitObject->CreateGeomFit() : NewFitOfType(fitType));
    if (!fit) {
        Tell("This fit type not currently supported buy the new fit interface.");
        return false;
    }
    // An empty profile name leaves the fit with the settings it was created with. A name that
    // cannot be loaded ends the call before any data is added, with no message from here.
    if (!profileName.IsEmpty() && !m_pFitProfiles->SetProfileFromName(profileName, fit.get()))
        return false;
    if (int(points.GetSize()) < fit->GetMinPoints()) {
        Tell("Not enough points selected for fit.");
        return false;
    }
    PrepareFit(*this, *fit, points, true, refitObject != nullptr);
    // The default name comes from the first point alone: its collection, the separator, its group
    // and a trailing space. Points from other groups do not change it. objectName is a copy, so
    // the caller's string is not touched.
    if (objectName.IsEmpty() && points.GetSize() > 0) {
        const Collection* owner = GetDatabase().GetCollection(points[0]);
        const Blob* group = GetDatabase().GetBlob(static_cast<const BlobRef&>(points[0]));
        objectName.Format("%s%s%s ", owner ? owner->GetName() : CString(), m_strNameSeparator,
                          group ? group->GetName() : CString());
    }
    // Both are locals because ShowGeometryFitResults takes them by reference and may turn bypass
    // on. Any negative tolerance is passed as -1, which means that none is given.
    bool bypass = !showDialog;
    bool ignore = ignoreOutOfTolerance && *ignoreOutOfTolerance;
    const bool fitted = ShowGeometryFitResults(target ? target : GetDatabase().GetActiveCollection(), fit.get(),
                                               objectName, points, result, bypass, ignore,
                                               tolerance >= 0.0 ? tolerance : -1.0);
    // The statistics are taken whatever the outcome, so the summary is also filled after a
    // cancelled dialog or a failed fit; the return value tells these apart.
    if (summary)
        fit->Stats(summary);
    return fitted;
}

// Fits the points again with the existing object as the start. The outcome is a new object in the
// active collection, and this path does not change the old one. A null object is allowed and gets
// the same message as a kind that cannot be fitted.
bool CTDoc::RefitGeometry(Blob* object, BKWObArray<TargetRef>& points, int showDialog)
{
    std::unique_ptr<GeomFit> fit(object ? object->CreateGeomFit() : nullptr);
    if (!fit) {
        Tell("Fit unavailable for selected geometry type.");
        return false;
    }
    if (int(points.GetSize()) < fit->GetMinPoints()) {
        Tell("Not enough points selected for fit.");
        return false;
    }
    PrepareFit(*this, *fit, points, false, true);
    Collection* active = GetDatabase().GetActiveCollection();
    CString name;
    name.Format("%s - ReFit", object->GetName());
    // An object named P gives "P - ReFit", made unique in the active collection for the object's
    // class. The object cannot be null here, since without it there would be no fit.
    name = active->GetBlobs().MakeUniqueName(name, object->GetRuntimeClass(), TRUE);
    BlobRef result;
    bool bypass = !showDialog, ignore = false;
    return ShowGeometryFitResults(active, fit.get(), name, points, result, bypass, ignore, -1.0);
}

// Runs the fit, by dialog or directly, and then carries out what the profile asks for. The fit
// stays the caller's. The order matters: the object must exist before the deviation plot, and the
// discarded points are deleted last because the plot still looks up targets.
bool CTDoc::ShowGeometryFitResults(Collection* target, GeomFit* fit, CString& objectName,
                                   BKWObArray<TargetRef>& points, BlobRef& result, bool& bypassDialog,
                                   bool& ignoreOutOfTolerance, double tolerance)
{
    // The limit itself still opens the dialog: 30,000 points raise no question, 30,001 do. A yes
    // is written back through the reference and also counts as a dialog not shown in the steps
    // below.
    if (!bypassDialog && fit->GetNumPoints() > kDialogPointLimit &&
        AfxMessageBox(BKWLang.Get("This fit contains more than 30,000 points.  It is recommended that you\nbypass the "
                                  "fit interface and perform the fit directly.\n\nFit immediately, bypassing the fit "
                                  "interface?"),
                      MB_YESNO) == IDYES)
        bypassDialog = true;
    // The dialog object is needed even when it is not shown, because the direct fit runs through
    // its Fit method.
    DBaseFitDlg dialog(fit, m_pFitProfiles.get());
    // A reference to the fit's own profile, not a copy, so a flag set here is also seen by code
    // that asks the fit for its profile.
    GFitProfile& profile = *fit->Getfp();
    if (bypassDialog) {
        if (tolerance >= 0.0)
            fit->SetTolerance(tolerance);
        // A fit that failed or was stopped has no residuals to judge points by: no refit.
        if (dialog.Fit() && ignoreOutOfTolerance) {
            // The first fit supplies the residuals, the points out of tolerance are then ignored,
            // and the second fit uses what is left. This happens once; points that only the second
            // fit puts out of tolerance stay in.
            dialog.IgnoreAllOOT();
            dialog.Fit();
        }
    } else {
        // The dialog opens with object creation switched on. Any answer other than 1 leaves before
        // the log, so a cancelled fit adds no report, group or object.
        profile.m_bMakeGeometry = 1;
        if (dialog.PopDialogModal(m_bFitImmediately != 0, tolerance) != 1)
            return false;
    }
    const bool dialogShown = !bypassDialog;

    // One set of lines feeds the log, the report item, and the new object's history and notes, so
    // all of them show the same results.
    CStringArray lines;
    CString header;
    fit->ReportWorkingFrameAndUnits(&header);
    lines.Add(header);
    fit->ReportGeom(&lines);
    fit->ReportStats(&lines);
    fit->ReportPtsUsed(&lines);
    fit->ReportInputParams(&lines);
    fit->ReportPointResults(&lines);
    const CString title = BKWLang.Get("Geometry Fit Results");
    AddLogEntryWithLines(title, lines, LogEntry::eReferenceChange);

    if (profile.m_bMakeReportItem) {
        // The report item gets its own copy of the lines, since the local array is still needed
        // for the object's history and notes.
        auto* item = new FitReportItem;
        item->m_strName = "Geometry Fit Results";
        item->m_lines.Copy(lines);
        m_fitReportItems.Add(item);
    }
    VectorNamedArray derived;
    if (profile.m_bOffsetPoints && fit->MakeOffsetPts(derived))
        AddPointGroup(*target, derived, objectName, "Offset Points", "Enter Group Name for Offset Points",
                      dialogShown);
    if (profile.m_bCardinalPoints && fit->GetCardinalPts(derived))
        AddPointGroup(*target, derived, objectName, "Cardinal Points", "Enter Group Name for Cardinal Points",
                      dialogShown);
    // Stays null when the profile asks for no object or when none could be made. The deviation
    // plot depends on it, because the points are projected on the made object.
    Blob* made = nullptr;
    if (profile.m_bMakeGeometry && CreateObjectFromFit(target, fit, result, true)) {
        made = GetDatabase().GetBlob(result);
        // The object is renamed after it has joined the collection. With an empty name it keeps
        // the name it has.
        if (!StringHelper::NameCompare(objectName, ""))
            made->SetName(target->GetBlobs().MakeUniqueName(objectName, made->GetRuntimeClass(), TRUE));
        made->GetHistory().AddEntry(title, lines, LogEntry::eDataChange);
        made->GetNoteLines().Append(lines);
        if (dialogShown)
            made->OpenPropertiesDialog();
    }
    if (profile.m_bDeviationPlot && !made)
        Tell("Cannot create whisker plot unless you make the geometry.");
    else if (profile.m_bDeviationPlot)
        MakeDeviationPlot(*this, profile, *fit, *made, points, dialogShown);
    CDWordArray trashed;
    // The fit reports discarded points by index, and an index past the end is ignored: with five
    // points, 4 is the last one accepted.
    if (profile.m_bDeleteDiscardedPoints && fit->GetTrashedIndices(trashed)) {
        BKWObArray<TargetRef> discarded;
        for (INT_PTR i = 0; i < trashed.GetSize(); ++i)
            if (trashed[i] < points.GetSize())
                discarded.Add(points[trashed[i]]);
        DeleteTargets(discarded, true);
    }
    UpdateTreeAndView();
    // Tells whether the fit has geometry, not whether an object was made. With object creation
    // switched off this can be true while result is still invalid.
    return fit->GetGeometry() != nullptr;
}

// Writes result only on success; on each failure path the caller's ref stays as it was and the
// collection gains nothing.
bool CTDoc::CreateObjectFromFit(Collection* target, GeomFit* fit, BlobRef& result, bool newColour)
{
    if (!fit->GetGeometry())
        return false;
    // The unique_ptr frees the object if the fit's values cannot be applied; the collection
    // becomes its owner only at Add.
    std::unique_ptr<Blob> object(NewObjectOfKind(fit->Getfp()->m_nGeometryKind));
    if (!object)
        return false;
    if (!object->ApplyGeomFit(fit)) {
        Tell("Trouble creating object from fit parameters.");
        return false;
    }
    object->GetColor() = newColour ? m_pWorkingColor->GetNewObjectColor() : m_pWorkingColor->GetWorkingColor();
    // Keeps the object reachable after release() has emptied the unique_ptr. Its ref is read only
    // after it has been added.
    Blob& added = *object;
    target->GetBlobs().Add(object.release());
    added.UpdateGeometry();
    result = added.GetRef();
    return true;
}

unsigned CTDoc::CollectTargetPositions(const BKWObArray<TargetRef>& points, VectorArray& positions) const
{
    // Positions are appended, and an invalid ref leaves no gap. Indices into the two arrays
    // therefore agree only when every ref is valid, which ExtractSpacedPoints ensures by filtering
    // first.
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        if (GetDatabase().IsValidTargetRef(points[i]))
            positions.Add(*GetDatabase().GetTarget(points[i])->GetPosition());
    return unsigned(points.GetSize());
}

void CTDoc::ExtractSpacedPoints(BKWObArray<TargetRef>& points)
{
    const int available = int(points.GetSize());
    // A subset needs at least two points to choose from; with fewer the command ends without a
    // message.
    if (available < 2)
        return;
    int count = 10;
    CString prompt;
    prompt.Format("How many of the %d points do you want?", available);
    if (!AskUser(prompt, count))
        return;
    // Both questions come before anything is created, so a cancel at either leaves the document
    // unchanged.
    Collection* active = GetDatabase().GetActiveCollection();
    CString group = active->GetBlobs().MakeUniqueGroupName(BKWLang.Get("Spaced Points"), FALSE);
    if (!AskUser(BKWLang.Get("Group to contain subset?"), group))
        return;
    // Each exit from here on has to end the wait cursor, and the failure path does so before its
    // message appears.
    BeginWaitCursor();
    // Only the points that exist take part, so that a position and its point keep one index.
    BKWObArray<TargetRef> found;
    for (int i = 0; i < available; ++i)
        if (GetDatabase().IsValidTargetRef(points[static_cast<unsigned long>(i)]))
            found.Add(points[static_cast<unsigned long>(i)]);
    VectorArray positions;
    CollectTargetPositions(found, positions);
    CDWordArray chosen;
    // The chosen numbers index both positions and found. If A and C exist and B between them is
    // gone, found holds A and C, and a chosen 1 means C in both arrays; the original list would
    // give B.
    if (!positions.GetFarthestPoints(count, chosen)) {
        EndWaitCursor();
        Tell("Unable to obtain subset.");
        return;
    }
    // The subset consists of new targets at the same positions, each named with the full name of
    // its source point; the source points stay in place. If the group is not a Container the loop
    // does not run.
    auto* container = dynamic_cast<Container*>(active->GetBlobs().GetAt(active->GetBlobs().FindOrCreateGroup(group, true)));
    for (INT_PTR i = 0; container && i < chosen.GetSize(); ++i)
        container->AddTarget(positions[INT_PTR(chosen[i])], GetTargetName(found[chosen[i]]), 0.0);
    EndWaitCursor();
    UpdateTreeAndView();
}

namespace
{

// Runs during static initialisation, like the other registrations, and stands last in an anonymous
// namespace of its own. The bodies take the points from pointPicks and other objects from picks.
const bool g_geomFitBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::FitPointsToNewObject", [](SelectionBodyCall& call) {
        BlobRef result;
        // A command without a value passes -1, which matches no fit type and ends with the
        // unsupported message. The dialog is asked for, and the empty names and the -1.0 leave the
        // profile, the object name and the tolerance to the defaults.
        call.doc.FitGeometry(call.doc.GetDatabase().GetActiveCollection(),
                             call.values.empty() ? -1 : int(call.values[0]), call.doc.m_pSelection->pointPicks, result,
                             1, "", "", -1.0, nullptr, nullptr, nullptr);
    });
    SelectionBodies::Register("CTDoc::OnConstructReFitGeometryUsingExistingGeometryForStarting",
                              [](SelectionBodyCall& call) {
                                  SelectionWrapper& s = *call.doc.m_pSelection;
                                  Blob* object = nullptr;
                                  // Takes the first pick that refers to an object and not to a
                                  // point. The second cast is needed because a TargetRef is also a
                                  // BlobRef, and a picked point could otherwise be taken for the
                                  // geometry to refit.
                                  for (unsigned long i = 0; !object && i < s.picks.GetSize(); ++i)
                                      if (auto* ref = dynamic_cast<const BlobRef*>(s.picks.GetAt(i));
                                          ref && !dynamic_cast<const TargetRef*>(ref))
                                          object = call.doc.GetDatabase().GetBlob(*ref);
                                  // Without a value the dialog is shown. If no object was picked
                                  // the pointer is still null, and RefitGeometry tells the
                                  // operator.
                                  call.doc.RefitGeometry(object, s.pointPicks,
                                                         call.values.empty() ? 1 : int(call.values[0]));
                              });
    SelectionBodies::Register("CTDoc::OnConstructPointsFromExistingPointsSubsetWithGreatest",
                              [](SelectionBodyCall& call) { call.doc.ExtractSpacedPoints(call.doc.m_pSelection->pointPicks); });
    return true;
}();

} // namespace
