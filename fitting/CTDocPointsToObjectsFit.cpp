// CTDoc: measured points, or points of point clouds, fitted onto job objects. The motion becomes the
// job's last best fit; the operator then picks the objects and instruments it moves.
#include "document/CTDoc.h"

#include "cad/DResiduals.h"
#include "document/ViewHint.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "fitting/DPts2SurfFitOptions.h"
#include "fitting/DSurfTargetOffset.h"
#include "fitting/GSIPt2SurfFitTest.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/Buck.h"
#include "olmarek/GenVec.h"
#include "olmarek/MonitorDuration.h"
#include "olmarek/StopNow.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/AskUser.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBeep.h"
#include "relationships/ObjectCluster.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudIndex.h"
#include "surfacing/CloudPoint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

namespace
{
// The initialiser runs while the program's static objects are constructed, so both handlers are
// registered under their command names without any explicit call. The returned true only gives the
// constant a value to hold.
const bool g_pointsToObjectsFitBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnAnalysisBestFitTransformationPointsToSurfacesObjectsN",
                              [](SelectionBodyCall& call) { call.doc.FitPointsToObjectsFromSelection(); });
    SelectionBodies::Register("CTDoc::OnAnalysisBestFitTransformationPointCloudsToObjects", [](SelectionBodyCall& call) {
        CTDoc& doc = call.doc;
        // The clouds come from the first-stage picks and the objects from the later ones. Both
        // lists get their own copies of the references, and picks whose blob is not valid in the
        // database are dropped. If either list ends up empty, FitCloudsToObjects returns false
        // before it asks anything.
        BKWObArray<BlobRef> clouds, objects;
        for (unsigned long i = 0; i < doc.m_pSelection->firstStagePicks.GetSize(); ++i)
            if (const auto* pick = dynamic_cast<const BlobRef*>(doc.m_pSelection->firstStagePicks.GetAt(i));
                pick && doc.GetDatabase().IsValidBlobRef(*pick) && dynamic_cast<Cloud*>(doc.GetDatabase().GetBlob(*pick)))
                clouds.Add(new BlobRef(*pick));
        for (unsigned long i = 0; i < doc.m_pSelection->picks.GetSize(); ++i)
            if (const auto* pick = dynamic_cast<const BlobRef*>(doc.m_pSelection->picks.GetAt(i));
                pick && !dynamic_cast<const TargetRef*>(pick) && doc.GetDatabase().IsValidBlobRef(*pick))
                objects.Add(new BlobRef(*pick));
        doc.FitCloudsToObjects(clouds, objects, 1, 1, nullptr, nullptr, nullptr);
    });
    return true;
}();

// The settings of the options dialog on a fit point.
void ApplyFitOptionsToPoint(const DPts2SurfFitOptions& options, FitPoint& point)
{
    // Every point of one fit gets the same settings. The offset is not among them; the callers set
    // it per point after this call.
    point.m_nominalOn = options.m_nominalOn;
    point.m_goal = options.m_goal;
    point.m_nominalWeight = options.m_nominalWeight;
    point.m_lowOn = options.m_lowOn;
    point.m_lowTolerance = options.m_lowTolerance;
    point.m_lowPenalty = options.m_lowPenalty;
    point.m_lowWeight = options.m_lowWeight;
    point.m_highOn = options.m_highOn;
    point.m_highTolerance = options.m_highTolerance;
    point.m_highPenalty = options.m_highPenalty;
    point.m_highWeight = options.m_highWeight;
    point.m_edgePenalty = options.m_edgePenalty;
}

// Presets the count to all points. A run without the dialog therefore uses every point, since
// nothing else changes m_pointCount before the callers read it.
void PrepareFitOptions(DPts2SurfFitOptions& options, const char* countLabel, int count,
                       const char* fileName = "ObjectFit.txt")
{
    options.m_countText.Format("%s   %d", BKWLang.Get(countLabel).GetString(), count);
    options.m_pointCount = count;
    options.m_outputPath.Format("%s%s", platform::GetAppFolder(platform::AppFolder::Data).GetString(),
                                BKWLang.Get(fileName).GetString());
}

// An index from low to high inclusive.
int RandomFitIndex(RandomDataGenerator& random, int low, int high)
{
    // The range is widened by one so that high can be drawn: with low 0 and high 4, a draw of 0.5
    // gives int(2.5) = 2. A draw of exactly 1.0 would give 5, which the clamp brings back to 4.
    const int drawn = low + int(random.Random() * double(high - low + 1));
    return std::clamp(drawn, low, high);
}

CString FitResultNumber(const char* label, double value)
{
    CString line;
    line.Format("%s %f", BKWLang.Get(label).GetString(), value);
    return line;
}

// The optimisation settings of the fit, as the result lines give them.
void AddFitSettingsLines(const DPts2SurfFitOptions& options, CStringArray& lines)
{
    lines.Add(BKWLang.Get("------------- Optimization Parameters ------------"));
    CString line;
    // The drive values are listed only when the drive is on; when it is off, one line says so and
    // the stored goal and weight stay out of the report.
    if (options.m_nominalOn) {
        lines.Add(BKWLang.Get("  Nominal Drive ON"));
        line.Format("    %s %f%s %f", BKWLang.Get("Drive to").GetString(), options.m_goal,
                    BKWLang.Get(", Weight").GetString(), options.m_nominalWeight);
        lines.Add(line);
    } else {
        lines.Add(BKWLang.Get("  Nominal Drive OFF"));
    }
    // Shared by the low and high limits so that both have the same layout: two lines when the
    // limit is on, one when it is off. It writes into the enclosing line buffer and appends to
    // lines, both captured by reference.
    auto tolerance = [&](int on, const char* onText, const char* offText, double value, double penalty,
                         double weight) {
        if (!on) {
            lines.Add(BKWLang.Get(offText));
            return;
        }
        lines.Add(BKWLang.Get(onText));
        line.Format("    %s %f%s %f%s %f", BKWLang.Get("Tolerance").GetString(), value,
                    BKWLang.Get(", Penalty").GetString(), penalty, BKWLang.Get(", Weight").GetString(), weight);
        lines.Add(line);
    };
    tolerance(options.m_lowOn, "  Low Tolerance ON", "  Low Tolerance OFF", options.m_lowTolerance,
              options.m_lowPenalty, options.m_lowWeight);
    tolerance(options.m_highOn, "  High Tolerance ON", "  High Tolerance OFF", options.m_highTolerance,
              options.m_highPenalty, options.m_highWeight);
    line.Format("  %s %f", BKWLang.Get("Edge Projection Penalty =").GetString(), options.m_edgePenalty);
    lines.Add(line);
}
} // namespace

// Adds up what the clouds show at their display stride, without walking the points. The division
// rounds down per cloud: 1000 points at stride 3 count as 333. References that are invalid or not
// clouds add nothing.
int CTDoc::CountVisibleCloudPoints(const BKWObArray<BlobRef>& clouds) const
{
    int total = 0;
    for (unsigned long i = 0; i < clouds.GetSize(); ++i)
        if (m_pCollections->IsValidBlobRef(*clouds.GetAt(i)))
            if (const auto* cloud = dynamic_cast<const Cloud*>(m_pCollections->GetBlob(*clouds.GetAt(i))))
                total += cloud->GetPointCount() / std::max(1, cloud->GetDisplayStride());
    return total;
}

// Splits the current selection into the two lists the fit needs. Objects come from the general
// picks, where point references are passed over, and points come from pointPicks, as far as the
// database still finds them.
void CTDoc::FitPointsToObjectsFromSelection()
{
    const SelectionWrapper& selection = *m_pSelection;
    BKWObArray<BlobRef> objects;
    for (unsigned long i = 0; i < selection.picks.GetSize(); ++i)
        if (const auto* pick = dynamic_cast<const BlobRef*>(selection.picks.GetAt(i));
            pick && !dynamic_cast<const TargetRef*>(pick) && m_pCollections->IsValidBlobRef(*pick))
            objects.Add(new BlobRef(*pick));
    BKWObArray<TargetRef> points;
    for (unsigned long i = 0; i < selection.pointPicks.GetSize(); ++i)
        if (m_pCollections->GetTarget(*selection.pointPicks.GetAt(i)))
            points.Add(new TargetRef(*selection.pointPicks.GetAt(i)));
    if (objects.GetSize() == 0 || points.GetSize() == 0)
        return;
    // The two ones ask for the dialogs and for the results window; the null outputs mean that the
    // outcome is kept in the best-fit record alone.
    FitPointsToObjects(objects, points, 1, 1, nullptr, nullptr, nullptr);
}

namespace
{
// The range of the points' offsets in the offset dialog, shown when asked; false on Cancel.
bool AskTargetOffsets(CTDoc& doc, const BKWObArray<TargetRef>& points, int ask, DSurfTargetOffset& offsets)
{
    double smallest = 0.0, largest = 0.0;
    // A false return is taken to mean that there is no range to show, and the text then says that
    // the offsets are all 0.0.
    if (doc.GetTargetOffsetRange(points, smallest, largest))
        offsets.m_text.Format("%s %f %s %f", BKWLang.Get("The selected points' offsets range from").GetString(),
                              smallest, BKWLang.Get("to").GetString(), largest);
    else
        offsets.m_text = BKWLang.Get("All selected points have a 0.0 offset.");
    // Without asking, the text is still prepared but the dialog is not opened, so the override
    // fields keep the values the dialog object was constructed with. The callers read them either
    // way.
    return !ask || offsets.DoModal() == IDOK;
}

// Declared ahead because the two CTDoc methods below call it before its definition. Both unnamed
// namespace blocks are the same namespace within this source file, so this names the later
// function.
bool FitTargetsToObjects(CTDoc& doc, const BKWObArray<BlobRef>& objects, const BKWObArray<TargetRef>& points,
                         int interactive, int showResults, Transform* outTransform, double* outMax, double* outRms,
                         bool surfaceFit);
} // namespace

// Drops the success flag of the shared routine. A caller that passes outTransform finds it written
// only when the fit went through to the end; a cancelled dialog leaves it as it was.
void CTDoc::FitPointsToObjects(const BKWObArray<BlobRef>& objects, const BKWObArray<TargetRef>& points,
                               int interactive, int showResults, Transform* outTransform, double* outMax,
                               double* outRms)
{
    FitTargetsToObjects(*this, objects, points, interactive, showResults, outTransform, outMax, outRms, false);
}

// Takes the same path as FitPointsToObjects with the surface flag set. The flag changes the preset
// output file and the results heading, and leaves out the wait cursor, the fit time line and the
// log entry.
bool CTDoc::FitPointsToSurfaces(const BKWObArray<BlobRef>& objects, const BKWObArray<TargetRef>& points,
                                int interactive, int showResults, Transform* outTransform, double* outMax,
                                double* outRms)
{
    return FitTargetsToObjects(*this, objects, points, interactive, showResults, outTransform, outMax, outRms, true);
}

namespace
{
// Turns job points into fit points and passes them to the run. The order is offsets, options,
// thinning, then building the points; a Cancel in either dialog returns false before the wait
// cursor is shown or anything is computed.
bool FitTargetsToObjects(CTDoc& doc, const BKWObArray<BlobRef>& objects, const BKWObArray<TargetRef>& points,
                         int interactive, int showResults, Transform* outTransform, double* outMax, double* outRms,
                         bool surfaceFit)
{
    if (objects.GetSize() == 0 || points.GetSize() == 0)
        return false;
    DSurfTargetOffset offsets;
    if (!AskTargetOffsets(doc, points, interactive, offsets))
        return false;

    const int total = int(points.GetSize());
    DPts2SurfFitOptions options;
    PrepareFitOptions(options, "Total Selected Points:", total, surfaceFit ? "SurfFit.txt" : "ObjectFit.txt");
    if (interactive && options.DoModal() != IDOK)
        return false;
    // The operator can change the count in the dialog. Values below 1 end here, which also
    // protects the division by count further down.
    if (options.m_pointCount < 1)
        return false;
    if (!surfaceFit)
        doc.BeginWaitCursor();
    const int count = std::min(options.m_pointCount, total);
    std::vector<int> chosen;
    if (count >= total) {
        for (int i = 0; i < total; ++i)
            chosen.push_back(i);
    } else if (options.m_thinRandomly) {
        // Draws until enough different indices are found; the set rejects repeats. The loop can
        // end because count is below total in this branch, though more draws are rejected the
        // closer the two are. The upper bound of total - 1 covers a draw of 1.0.
        std::set<int> taken;
        while (int(chosen.size()) < count) {
            const int index = std::min(total - 1, int(doc.GetRandomGenerator().Random() * total));
            if (taken.insert(index).second)
                chosen.push_back(index);
        }
    } else {
        // The step rounds down, so the selection never falls short of the count but can exceed it.
        // With 10 points and 4 wanted, the step is 2 and the indices 0, 2, 4, 6 and 8 are taken,
        // five points.
        const int step = total / count;
        for (int i = 0; i < total; i += step)
            chosen.push_back(i);
    }

    GSIPt2SurfFitTest fit(doc.m_optimizationParameters);
    for (int index : chosen) {
        const Target* target = doc.GetDatabase().GetTarget(*points.GetAt(static_cast<unsigned long>(index)));
        // A point that is no longer in the database is passed over, so the fit may hold fewer
        // points than were chosen.
        if (!target)
            continue;
        // Allocated here and handed to the fit; the run routine calls DeleteFitPoints once the
        // results have been read.
        auto* point = new FitPoint;
        point->m_name = target->GetName();
        const Vector& position = *target->GetPosition();
        point->m_x = position.x;
        point->m_y = position.y;
        point->m_z = position.z;
        ApplyFitOptionsToPoint(options, *point);
        // An override in the offset dialog replaces the offsets of all points; otherwise each
        // point keeps its own first offset.
        point->m_offset = offsets.m_override ? offsets.m_value : target->GetOffset1();
        fit.m_points.Add(point);
    }
    // Matches the BeginWaitCursor above. No return lies between the two, so the pair stays
    // balanced; a return added there would have to end the cursor first.
    if (!surfaceFit)
        doc.EndWaitCursor();
    if (!surfaceFit)
        return doc.RunPointsToObjectsFit(fit, options, objects, interactive, showResults, outTransform, outMax, outRms);
    return doc.RunPointsToObjectsOrSurfacesFit(fit, options, objects, interactive, showResults, outTransform, outMax,
                                               outRms, true);
}
} // namespace


// The cloud counterpart of the point fit. Cloud points carry no offset of their own here, so one
// value is asked for and applied to all of them; without dialogs it stays 0.
bool CTDoc::FitCloudsToObjects(const BKWObArray<BlobRef>& clouds, const BKWObArray<BlobRef>& objects,
                               int interactive, int showResults, Transform* outTransform, double* outMax,
                               double* outRms)
{
    if (clouds.GetSize() == 0 || objects.GetSize() == 0)
        return false;
    const int total = CountVisibleCloudPoints(clouds);
    DPts2SurfFitOptions options;
    PrepareFitOptions(options, "Total Visible Cloud Points:", total);
    double offset = 0.0;
    if (interactive) {
        if (!AskUser(BKWLang.Get("Target offset value for cloud points"), offset))
            return false;
        if (options.DoModal() != IDOK)
            return false;
    }
    if (options.m_pointCount < 1)
        return false;
    // The total is the estimate from the display strides, not the number of points collected
    // below, so the loops that follow are bounded by the list itself as well.
    const int count = std::min(options.m_pointCount, total);

    BKWProgress progress(BKWLang.Get("Preparing data..."));
    std::vector<Vector> available;
    for (unsigned long i = 0; i < clouds.GetSize(); ++i) {
        if (!m_pCollections->IsValidBlobRef(*clouds.GetAt(i)))
            continue;
        auto* cloud = dynamic_cast<Cloud*>(m_pCollections->GetBlob(*clouds.GetAt(i)));
        if (!cloud)
            continue;
        // Walking with the display stride collects the points as they are shown, not the full
        // cloud. The walk ends when GetNextPoint returns null.
        CloudIndex cursor(cloud->GetDisplayStride());
        while (const CloudPoint* point = cloud->GetNextPoint(cursor))
            available.push_back(Vector(double(point->x), double(point->y), double(point->z)));
    }
    progress.Update(1, 3);
    std::vector<Vector> chosen;
    if (options.m_thinRandomly) {
        // Each drawn point is removed from the list, so none is taken twice and the range of the
        // next draw shrinks by one. The test for an empty list ends the loop if fewer points were
        // collected than the estimate promised.
        for (int i = 0; i < count && !available.empty(); ++i) {
            const int index = RandomFitIndex(GetRandomGenerator(), 0, int(available.size()) - 1);
            chosen.push_back(available[size_t(index)]);
            available.erase(available.begin() + index);
        }
    } else {
        // Rounds down as for the job points: 300 wanted out of 1000 gives step 3. The comparison
        // also covers a total of 0, where count is 0 too and the division is skipped.
        const size_t step = count < total ? size_t(total / count) : 1;
        for (size_t i = 0; i < available.size(); i += step)
            chosen.push_back(available[i]);
    }
    progress.Update(2, 3);

    GSIPt2SurfFitTest fit(m_optimizationParameters);
    for (size_t i = 0; i < chosen.size(); ++i) {
        auto* point = new FitPoint;
        // The name is the position in the thinned list, starting at 0; it does not lead back to
        // the point's index in its cloud.
        point->m_name.Format("%d", int(i));
        point->m_x = chosen[i].x;
        point->m_y = chosen[i].y;
        point->m_z = chosen[i].z;
        ApplyFitOptionsToPoint(options, *point);
        point->m_offset = offset;
        fit.m_points.Add(point);
    }
    progress.Update(3, 3);
    // The progress window is closed before the run, which shows its own wait cursor and may open
    // message boxes and the results dialog.
    progress.Kill();
    return RunPointsToObjectsFit(fit, options, objects, interactive, showResults, outTransform, outMax, outRms);
}

bool CTDoc::RunPointsToObjectsFit(GSIPt2SurfFitTest& fit, DPts2SurfFitOptions& options,
                                  const BKWObArray<BlobRef>& objects, int interactive, int showResults,
                                  Transform* outTransform, double* outMax, double* outRms)
{
    return RunPointsToObjectsOrSurfacesFit(fit, options, objects, interactive, showResults, outTransform, outMax,
                                           outRms, false);
}

// Common end of the target and cloud fits: it builds the geometry, runs the fit, stores the
// motion, writes the optional file and the report, and finally starts the selection of what to
// move. It empties the fit's point list, so the caller cannot read the points afterwards.
bool CTDoc::RunPointsToObjectsOrSurfacesFit(GSIPt2SurfFitTest& fit, DPts2SurfFitOptions& options,
                                            const BKWObArray<BlobRef>& objects, int interactive, int showResults,
                                            Transform* outTransform, double* outMax, double* outRms,
                                            bool surfaceFit)
{
    if (!surfaceFit)
        BeginWaitCursor();
    BKWObArray<BlobRef> chosenObjects;
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        chosenObjects.Add(new BlobRef(*objects.GetAt(i)));
    ObjectCluster cluster(this, chosenObjects, &m_optimizationParameters.m_lengthTolerance);
    cluster.Build();
    fit.m_fitScale = options.m_fitScale;
    // The fit is the caller's and outlives this local cluster, so the pointer is cleared again
    // before the function returns.
    fit.m_cluster = &cluster;

    double matrix[4][4];
    // Matrix and scale get defined starting values, so the code after the fit has something valid
    // to read even if the fit ends without writing them.
    Transform().Get(matrix);
    double scale = 1.0;
    CStringArray lines;
    // The result lines go to the log or the results window; a silent surface fit shows neither.
    const bool reported = showResults || !surfaceFit;
    // The flag is global and is tested after the fit. A stop left over from an earlier operation
    // would otherwise make this run count as stopped.
    StopNow = 0;
    MonitorDuration duration("Points to Objects Fit");
    const int finished = fit.Fit(matrix, &scale, reported ? &lines : nullptr, options.m_directSearch != 0);
    // Read directly after the fit, so that the time the operator spends in message boxes is not
    // included.
    const CString fitTime = duration.GetTimeIntervalString();
    if (!surfaceFit)
        EndWaitCursor();
    // Informs the operator without leaving the function: the matrix as it stands is still recorded
    // and reported, and the results dialog gives the chance to decline.
    if (!finished || StopNow)
        AfxMessageBox(BKWLang.Get("Best-fit operation stopped prematurely."), MB_OK);

    MessageBeep(MB_ICONEXCLAMATION);
    Transform motion;
    motion.Set(matrix);
    // The reference leads to the document's own record, so the assignments take effect at once,
    // before the results dialog is shown.
    BestFitOperationWrapper& record = GetBestFitOperation();
    record.m_transform = motion;
    record.m_scale = scale;
    if (scale != 1.0)
        record.m_description.Format("%s: %lf", BKWLang.Get("Points to Surface Fit Scale").GetString(), scale);

    if (options.m_writeFile) {
        // Opening with "w" replaces an earlier file. If the file cannot be opened, the output is
        // skipped and the fit goes on. The points are written before the sort below, with their
        // coordinates moved by the fitted motion and their deviation last.
        if (FILE* file = std::fopen(options.m_outputPath.GetString(), "w")) {
            for (unsigned long i = 0; i < fit.m_points.GetSize(); ++i) {
                const FitPoint& point = *fit.m_points.GetAt(i);
                const Vector moved = motion.Multiply(Vector(point.m_x, point.m_y, point.m_z));
                std::fprintf(file, "%s %f %f %f   %f\n", point.m_name.GetString(), moved.x, moved.y, moved.z,
                             point.m_deviation);
            }
            std::fclose(file);
        }
    }

    Vector translation, rotation;
    // The report gives the motion in the working frame, while the record and outTransform keep the
    // motion as it came from the fit.
    GetMotionInWorkingFrame(motion, translation, rotation);
    CString line;
    line.Format("%s %s", BKWLang.Get("Motion Components expressed in WORKING frame:").GetString(),
                m_strWorkingFrameName.GetString());
    lines.Add(line);
    line.Format("  %s %f, %f, %f", BKWLang.Get("Translation:").GetString(), translation.x, translation.y,
                translation.z);
    lines.Add(line);
    line.Format("  %s    %f, %f, %f", BKWLang.Get("Rotation:").GetString(), rotation.x, rotation.y, rotation.z);
    lines.Add(line);
    if (options.m_fitScale)
        lines.Add(FitResultNumber("Scale ADJUSTED during fit.  Scale =", record.m_scale));
    if (!surfaceFit) {
        line.Format("Fit time: %s", fitTime.GetString());
        lines.Add(line);
    }
    AddFitSettingsLines(options, lines);
    // Remembers where the RMS line belongs, above the list of distances. The value is known only
    // after the loop, so the line is inserted later at this index; lines added in between must
    // come after it.
    const INT_PTR rmsLine = lines.GetSize();

    fit.SortByDeviation();
    lines.Add(BKWLang.Get(" Distance (compensated for offset),  Point Name"));
    double sum = 0.0, largest = 0.0;
    for (unsigned long i = 0; i < fit.m_points.GetSize(); ++i) {
        const FitPoint& point = *fit.m_points.GetAt(i);
        if (reported) {
            line.Format("%10.6f  %s", point.m_deviation, point.m_name.GetString());
            lines.Add(line);
        }
        // The sums run for silent fits too, because outMax and outRms need them. Deviations of 0.3
        // and -0.4 give a sum of 0.25, an RMS of sqrt(0.125) = 0.354 and a largest value of 0.4,
        // taken without its sign.
        sum += point.m_deviation * point.m_deviation;
        largest = std::max(largest, std::fabs(point.m_deviation));
    }
    // An empty point list gives an RMS of 0 instead of a division by zero.
    const double rms = fit.m_points.GetSize() ? std::sqrt(sum / double(fit.m_points.GetSize())) : 0.0;
    lines.InsertAt(rmsLine, FitResultNumber("RMS =", rms));
    if (outMax)
        *outMax = largest;
    if (outRms)
        *outRms = rms;
    // Must follow the loop and the file output, which both read the points.
    fit.DeleteFitPoints();
    fit.m_cluster = nullptr;

    if (!surfaceFit)
        AddLogEntryWithLines(BKWLang.Get("Best-Fit: Points to Objects"), lines, LogEntry::eDataChange);
    if (showResults) {
        DResiduals results;
        // The dialog gets a pointer to the local list, which works because DoModal returns before
        // the list goes out of scope.
        results.m_pLines = &lines;
        results.m_strHeading =
            BKWLang.Get(surfaceFit ? "Points to Surface Fit Results" : "Points to Objects Fit Results");
        // Declining returns false before outTransform is written and before the record's lists are
        // cleared; outMax and outRms have already been set by then.
        if (results.DoModal() != IDOK)
            return false;
    }
    // Objects and instruments left from the previous best fit would not belong to this motion, so
    // the lists start empty for the operator's new picks.
    record.m_objects.DeleteAll();
    record.m_instruments.DeleteAll();
    record.m_instrumentsMoved = 1;
    if (outTransform)
        *outTransform = motion;
    if (interactive) {
        ViewHint::SelectionStart start(SelectionMode::TransformSelectedObjects, nullptr);
        // UpdateAllViews calls the views before it returns, so the local hint object lives long
        // enough.
        UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
    }
    return true;
}

// Fits in two stages: the paired points give a starting transform, and the surface fit refines it
// against the real geometry. There is no options dialog and no results window, and the best-fit
// record is left alone; the outcome goes to the output pointers.
bool CTDoc::FitPointsToPairedSurfacePoints(const BKWObArray<TargetRef>& points, const VectorArray& surfacePoints,
                                           const BKWObArray<BlobRef>& surfaces, Transform* outTransform,
                                           int askOffsets, double* outRms, double* outMax)
{
    CollectionArray& database = GetDatabase();
    VectorArray measured;
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const Target* target = database.GetTarget(*points.GetAt(i));
        // A missing point ends the whole fit instead of being skipped. The points are paired with
        // surfacePoints by index, and a gap would shift all later pairs. The second loop also
        // relies on this check when it dereferences the target.
        if (!target)
            return false;
        measured.Add(*target->GetPosition());
    }
    DSurfTargetOffset offsets;
    if (!AskTargetOffsets(*this, points, askOffsets, offsets))
        return false;

    BKWProgress progress(BKWLang.Get("Computing Transformation..."));
    progress.SetMsg(BKWLang.Get("Best-fitting the points to the surface points."));
    Buck pairs(surfacePoints, measured, m_optimizationParameters);
    VectorArray pairResiduals;
    Transform start;
    // The sizes are compared first, so Compute is not called on lists that cannot be paired one to
    // one.
    if (measured.GetSize() != surfacePoints.GetSize() || !pairs.Compute(start, pairResiduals, 1.0)) {
        progress.Kill();
        AfxMessageBox(BKWLang.Get("Unable to transform the point sets together."), MB_OK);
        return false;
    }
    progress.Update(1, 3);
    progress.SetMsg(BKWLang.Get("Building surface geometry collection."));
    BKWObArray<BlobRef> chosenSurfaces;
    for (unsigned long i = 0; i < surfaces.GetSize(); ++i)
        chosenSurfaces.Add(new BlobRef(*surfaces.GetAt(i)));
    ObjectCluster cluster(this, chosenSurfaces, &m_optimizationParameters.m_lengthTolerance);
    cluster.Build();
    progress.Update(2, 3);
    progress.SetMsg(BKWLang.Get("Fitting points to surface geometry."));

    GSIPt2SurfFitTest fit(m_optimizationParameters);
    fit.m_cluster = &cluster;
    // Hands the paired result to the surface fit as its starting position.
    fit.m_start = start;
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const Target& target = *database.GetTarget(*points.GetAt(i));
        auto* point = new FitPoint;
        point->m_name = target.GetName();
        // Takes the position gathered above, at the same index as the point reference. The
        // tolerance and drive settings are not touched, so they keep the defaults of a new
        // FitPoint.
        point->m_x = measured[INT_PTR(i)].x;
        point->m_y = measured[INT_PTR(i)].y;
        point->m_z = measured[INT_PTR(i)].z;
        point->m_offset = offsets.m_override ? offsets.m_value : target.GetOffset1();
        fit.m_points.Add(point);
    }
    StopNow = 0;
    double matrix[4][4];
    double scale = 1.0;
    // No line list is passed, so no report is collected, and the direct search is off. A stop is
    // announced, and the function still goes on to its outputs.
    if (!fit.Fit(matrix, &scale, nullptr, false) || StopNow)
        AfxMessageBox(BKWLang.Get("Best-fit operation stopped prematurely."), MB_OK);
    progress.Update(3, 3);
    progress.Kill();

    GenVec deviations;
    // The deviations have to be fetched before DeleteFitPoints removes the points. Both figures
    // are 0 when there are none.
    fit.GetDeviations(deviations);
    if (outRms)
        *outRms = deviations.GetSize() ? deviations.StandardDeviationMeanZero() : 0.0;
    if (outMax)
        *outMax = deviations.GetSize() ? deviations.AbsMax() : 0.0;
    fit.DeleteFitPoints();
    fit.m_cluster = nullptr;
    if (outTransform)
        outTransform->Set(matrix);
    return true;
}
