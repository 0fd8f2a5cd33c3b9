// Plan commands that inspect a part's edge from scanned clouds against its surface and edge
// curves; each writes a one-line summary into its last argument and leaves its point groups in
// the job. A failed inspection fails the step without a message: the summary says why.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "surfacing/EdgeAnalysis.h"

#include <cerrno>
#include <climits>
#include <cstring>

namespace
{

// The prefix argument's collection and object name; null after the read failed.
const MPObjectName* PrefixArgument(MPStep& step, int argument)
{
    // The pointer returned reaches into the argument's own value, so nothing is copied and the
    // caller must not free it or keep it beyond the argument.
    auto* value = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    return value ? &value->m_value : nullptr;
}

// The prefix's collection, found or made.
Collection& PrefixCollection(CTDoc& doc, const MPObjectName& prefix)
{
    // This can add a collection to the job, so both inspections call it only after their input
    // arguments have been read; a bad input then leaves no empty collection behind.
    CollectionArray& database = doc.GetDatabase();
    return *database.GetCollection(database.FindOrCreateCollection(prefix.m_collection));
}

// The summed arc length of the listed B-spline curves.
double TotalEdgeLength(const CollectionArray& database, const BKWObArray<BlobRef>& curves)
{
    // The sum runs over list entries, not distinct curves: a curve listed twice counts twice, and
    // this lowers the points per unit length worked out from it.
    double length = 0.0;
    for (unsigned long i = 0; i < curves.GetSize(); ++i) {
        auto* curve = dynamic_cast<BSCurve*>(database.GetBlob(*curves.GetAt(i)));
        const IwBSplineCurve* kernelCurve = curve ? curve->GetCurve() : nullptr;
        // An entry that is not a BSCurve, or has no kernel curve, adds no length and does not fail
        // the step.
        if (!kernelCurve)
            continue;
        double first, last;
        // The natural interval covers the curve's whole parameter range, so each curve counts with
        // its full length.
        kernelCurve->GetNaturalInterval(first, last);
        length += kernelCurve->GetLength(first, last, 0.0001);
    }
    return length;
}

// Good points per unit length, truncated; 0 for edges without length.
int PointsPerUnitLength(int good, double length)
{
    // Written as a negated test so that a NaN length is caught along with zero and negative ones,
    // before the division.
    if (!(length > 0.0))
        return 0;
    const double rate = good / length;
    // Converting a double outside the range of int is undefined, so a huge rate over a tiny length
    // is capped first. 250 points over a length of 100.0 give 2.5, returned as 2.
    return rate >= double(INT_MAX) ? INT_MAX : int(rate);
}

int PointCount(const CollectionArray& database, const BlobRef& group)
{
    // The reference is tested before it is followed, so a group that was not made counts as zero
    // points and callers need no test of their own.
    const Container* found = database.IsValidGroupRef(group) ? database.GetTargetGroup(group) : nullptr;
    return found ? int(found->GetTargets().GetSize()) : 0;
}

// Writes the summary into the string result argument; false when it cannot be read.
bool WriteSummary(MPStep& step, int argument, const CString& summary)
{
    auto* result = step.GetArgumentAs<MPArgReturnString>(argument, 103);
    if (!result)
        return false;
    result->m_value = summary;
    return true;
}

// Writes the analysis' report to the path; false after failing the step with the path and why
// when it cannot.
bool WriteReportFile(CTDoc& doc, MPStep& step, EdgeAnalysis& analysis, const CString& path)
{
    // The path has to be set before WriteReport, which takes no path itself.
    analysis.SetReportFile(path);
    // Cleared first so that a code left by some earlier call is not reported as the reason for
    // this failure.
    errno = 0;
    if (analysis.WriteReport())
        return true;
    // Saved at once, because the text lookups and formatting below may change errno. If it is
    // still zero, the general text stands in for the system's reason.
    const int why = errno;
    CString text;
    text.Format("%s%s: %s", BKWLang.Get("Unable to open file: \n").GetString(), path.GetString(),
                why ? std::strerror(why) : BKWLang.Get("the file could not be written").GetString());
    FailStep(doc, step, text);
    return false;
}

// Writes the report into the job under the embedded-file value; false after failing the step.
bool EmbedReport(CTDoc& doc, MPStep& step, EdgeAnalysis& analysis, const CString& value)
{
    // The report goes through a temporary file because WriteReportFile needs a path on disk, while
    // the job stores the file under its embedded value.
    CTempFile temporary("edg", "txt", true);
    if (!WriteReportFile(doc, step, analysis, temporary.GetPathName()))
        return false;
    CString error;
    // The wrapper is used without a test here: the caller takes this path only after finding that
    // the step has one.
    if (!step.GetWrapper()->EmbedFile(value, temporary.GetPathName(), error)) {
        FailStep(doc, step, BKWLang.Get(error));
        return false;
    }
    doc.DeferTreeUpdate();
    return true;
}

} // namespace

// Points up to one tolerance from the curves count as good; those between one and two tolerances
// are split by the surface into good and bad. The step passes when the good points are dense
// enough and the bad share is low enough. It returns 0 when an argument cannot be read and 1 once
// the summary is written, whether the inspection passed or failed.
int CTDoc::MPRasterScanEdgeInspection(MPStep& step)
{
    BKWObArray<BlobRef> clouds, curves;
    bool cloudsMissing = false, curvesMissing = false;
    if (!ObjectListArgument(*this, step, 0, "No Cloud objects found", clouds, cloudsMissing))
        return 0;
    // The downcast relies on the runtime class handed to NamedObjectArgument; the two must be
    // changed together.
    auto* surface = static_cast<TrimmedSurf*>(
        NamedObjectArgument(*this, step, 1, RUNTIME_CLASS(TrimmedSurf), "Unable to locate Surface"));
    if (!surface || !ObjectListArgument(*this, step, 2, "No BSplines found", curves, curvesMissing))
        return 0;
    CollectionArray& database = GetDatabase();
    const double length = TotalEdgeLength(database, curves);
    const MPObjectName* prefixName = PrefixArgument(step, 3);
    // Each read depends on the one before, so the final test of maximumBad covers the prefix and
    // all three figures.
    auto* tolerance = prefixName ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    auto* minimumRate = tolerance ? step.GetArgumentAs<MPArgReturnInt>(5, 100) : nullptr;
    auto* maximumBad = minimumRate ? step.GetArgumentAs<MPArgReturnDouble>(6, 101) : nullptr;
    if (!maximumBad)
        return 0;
    Collection* collection = &PrefixCollection(*this, *prefixName);
    const CString prefix = prefixName->m_object;
    const double band = tolerance->m_value;
    CString innerName = prefix + BKWLang.Get(" inner");
    // The inner group needs no surface analysis: its whole count goes straight into the good
    // points.
    const int inner = FilterCloudsToBSplines(curves, clouds, innerName, 0.0, band, collection);
    CString outerName = prefix + BKWLang.Get(" outer");
    FilterCloudsToBSplines(curves, clouds, outerName, band, 2 * band, collection);
    BlobRef high, low;
    BlobIndex outerIndex;
    // The outer group is looked up by name because filtering may have left none. In that case high
    // and low stay as constructed and PointCount is left to judge them.
    if (collection->GetBlobs().FindGroup(outerName, outerIndex))
        surface->AnalyseEdgePoints(*database.GetTargetGroup(BlobRef(collection->GetRef(), outerIndex)), outerName, 0.0,
                                   high, low);
    // Points on the high side are the bad ones; those on the low side join the inner points. With
    // 180 inner, 15 low and 5 high points, good is 195, bad is 5 and the bad share is 2.5 percent.
    const int bad = PointCount(database, high);
    const int good = inner + PointCount(database, low);
    const int rate = PointsPerUnitLength(good, length);
    // No points at all counts as entirely bad, which also avoids dividing zero by zero.
    const double badPercentage = good + bad == 0 ? 100.0 : 100.0 * bad / double(good + bad);
    CString summary;
    // Density is judged first, so an edge that fails both tests is reported only for too few
    // points. The rate is already truncated: 195 points over a length of 50 give 3, which fails a
    // minimum of 4.
    if (rate < minimumRate->m_value) {
        summary.Format("%s %d", BKWLang.Get("Failure - Insufficient Edge Points per unit length - ").GetString(), rate);
    } else if (badPercentage > maximumBad->m_value) {
        summary.Format("%s %f",
                       BKWLang.Get("Failure - Percentage of bad points exceeds acceptance limit - ").GetString(),
                       badPercentage);
    } else {
        summary.Format("%s%d %s%f", BKWLang.Get("Success - Points Sampled per unit length = ").GetString(), rate,
                       BKWLang.Get(" - % Bad = ").GetString(), badPercentage);
        if (!WriteSummary(step, 7, summary))
            return 0;
        DeferUpdateAll();
        // List entries that were not found lower a pass to a partial success; they do not change a
        // failed inspection.
        if (cloudsMissing || curvesMissing)
            step.ReportPartialSuccess();
        else
            step.ReportSuccess();
        return 1;
    }
    if (!WriteSummary(step, 7, summary))
        return 0;
    step.ReportFailure();
    return 1;
}

// EdgeAnalysis does the measuring here. The order matters: settings, evaluation, the optional
// report, then the summary and the verdict, so a report that cannot be written ends the step
// before the summary is set.
int CTDoc::MPNewRasterScanEdgeInspection(MPStep& step)
{
    BKWObArray<BlobRef> clouds;
    bool missing = false;
    if (!ObjectListArgument(*this, step, 0, "No Cloud objects found", clouds, missing))
        return 0;
    auto* surface = static_cast<TrimmedSurf*>(
        NamedObjectArgument(*this, step, 1, RUNTIME_CLASS(TrimmedSurf), "Unable to locate Surface"));
    auto* curve = surface ? static_cast<BSCurve*>(
                                NamedObjectArgument(*this, step, 2, RUNTIME_CLASS(BSCurve), "Unable to locate Curve"))
                          : nullptr;
    const MPObjectName* prefix = curve ? PrefixArgument(step, 3) : nullptr;
    if (!prefix)
        return 0;
    // Arguments 4 to 7 are, in order, the increment, the proximity, the edge bias and the error
    // tolerance.
    MPArgReturnDouble* figures[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!(figures[i] = step.GetArgumentAs<MPArgReturnDouble>(4 + i, 101)))
            return 0;
    auto* cosine = step.GetArgumentAs<MPArgReturnBool>(8, 104);
    auto* minimumHits = cosine ? step.GetArgumentAs<MPArgReturnInt>(9, 100) : nullptr;
    if (!minimumHits)
        return 0;
    Collection& collection = PrefixCollection(*this, *prefix);
    const double increment = figures[0]->m_value, proximity = figures[1]->m_value, errorTolerance = figures[3]->m_value;
    EdgeAnalysis analysis(*curve, *surface, clouds, increment, minimumHits->m_value);
    // Projection and bias must be set before Evaluate runs, since the constructor is not given
    // them.
    analysis.m_cosineProjection = cosine->m_value ? 1 : 0;
    analysis.SetEdgeBias(figures[2]->m_value);
    CString summary;
    if (!analysis.Evaluate(errorTolerance, proximity, prefix->m_object, summary, &collection)) {
        // The step fails whether or not this text can be written, so the result of WriteSummary is
        // not tested.
        WriteSummary(step, 11, BKWLang.Get("Error Evaluating Edge"));
        step.ReportFailure();
        return 0;
    }
    auto* resultsFile = step.GetArgumentAs<MPArgReturnString>(10, 120);
    if (!resultsFile)
        return 0;
    const CString value = resultsFile->m_value;
    if (!value.IsEmpty()) {
        // The wrapper test comes first because a step without one cannot embed; its value is then
        // taken as a plain path. Argument 10 was read just above, so its mode can be asked for
        // directly.
        const bool embedded =
            step.GetWrapper() && step.GetWrapper()->IsEmbeddedFileValue(value, step.GetArgumentAt(10)->GetMode(), true);
        // Either writer has already failed the step with its own text when it returns false, so
        // nothing more is reported here.
        if (embedded ? !EmbedReport(*this, step, analysis, value) : !WriteReportFile(*this, step, analysis, value))
            return 0;
    }
    if (!WriteSummary(step, 11, summary))
        return 0;
    DeferViewUpdate();
    // The verdict uses the same tolerance as Evaluate. A failed inspection still leaves its report
    // and summary and returns 1.
    if (analysis.Passed(errorTolerance))
        step.ReportSuccess();
    else
        step.ReportFailure();
    return 1;
}

namespace
{

// These objects register the commands from their constructors during static initialisation, so no
// function here has to be called for it.
const MPCommandRegistration rasterScanEdgeInspection(2850, &DocumentMember<&CTDoc::MPRasterScanEdgeInspection>);
const MPCommandRegistration newRasterScanEdgeInspection(2853, &DocumentMember<&CTDoc::MPNewRasterScanEdgeInspection>);

} // namespace
