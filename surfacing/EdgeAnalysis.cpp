// The edge inspection: binning the cloud points near the edge curve, choosing a scan per bin and
// judging the bins' mean deviations.
#include "surfacing/EdgeAnalysis.h"

#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwError.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StopNow.h"
#include "surfacing/Cloud.h"
#include "surfacing/KernelValues.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

namespace
{

// The point group of the name made unique with "*", found or made with a new colour.
Container& ResultGroup(CollectionBlobs& blobs, CString& name)
{
    name = blobs.MakeUniqueGroupName(name, FALSE);
    return *static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, true)));
}

} // namespace

// The curve, the surface and the cloud list are held by reference, so they must outlive this
// object.
EdgeAnalysis::EdgeAnalysis(BSCurve& curve, TrimmedSurf& surface, const BKWObArray<BlobRef>& clouds, double increment,
                           int minimumHits)
    : m_curve(curve), m_surface(surface), m_clouds(clouds), m_increment(increment), m_minimumHits(minimumHits)
{
}

// Defined here because destroying m_worldCurve needs the complete IwBSplineCurve, which the header
// only declares.
EdgeAnalysis::~EdgeAnalysis() = default;

// Lays the bins along the placed curve's natural interval and gives every entry of the cloud list
// a scan with one empty EdgeBin per bin. Earlier bins and scans are dropped first, so each
// Evaluate starts afresh.
bool EdgeAnalysis::BuildBins()
{
    m_bins.clear();
    m_scans.clear();
    m_curve.GetPlacedKernelCurve(m_worldCurve);
    // Written as a negated comparison so that an increment that is not a number is refused too.
    if (!m_worldCurve || m_worldCurve->IsEmpty() || !(m_increment > 0.0))
        return false;
    double first, last;
    m_worldCurve->GetNaturalInterval(first, last);
    // An interval from 0 to 10 with increment 3 gives 4 bins: 0-3, 3-6, 6-9 and the shorter 9-10.
    // With increment 2.5 it gives 5, the last being 10-10, which is removed below.
    const double count = std::floor((last - first) / m_increment) + 1.0;
    // Tested while still a double, because converting an infinite or huge count to an integer
    // would be undefined.
    if (!(count <= double(kMaximumBins)))
        return false;
    m_bins.resize(std::size_t(count));
    double start = first;
    for (Bin& bin : m_bins) {
        bin.start = start;
        // Each bin starts exactly where the one before it ended, so rounding leaves no gap between
        // them.
        bin.end = std::fmin(start + m_increment, last);
        start = bin.end;
    }
    // A whole multiple of the increment would leave a last bin [last, last] that no point inside
    // the curve reaches, failing every inspection.
    if (m_bins.size() > 1 && !(m_bins.back().end - m_bins.back().start > 1e-9 * m_increment))
        m_bins.pop_back();
    // Sized by the whole list, not by the clouds found in it, so that a scan index is also an
    // index into m_clouds.
    m_scans.resize(m_clouds.GetSize());
    for (EdgeScan& scan : m_scans)
        for (std::size_t b = 0; b < m_bins.size(); ++b)
            scan.bins.push_back(std::make_unique<EdgeScan::EdgeBin>());
    return true;
}

int EdgeAnalysis::FindBin(double t) const
{
    if (m_bins.empty() || !(t >= m_bins.front().start && t <= m_bins.back().end))
        return -1;
    // The division only estimates the bin, as the bounds were summed step by step and may differ
    // by rounding; the two loops then correct it. With bins 0-3, 3-6 and 6-9, t = 6 is estimated
    // as bin 2 and moved down to bin 1. The minimum keeps the curve's end within the array after
    // an empty last bin was removed.
    std::size_t bin = std::min(std::size_t((t - m_bins.front().start) / m_increment), m_bins.size() - 1);
    // A parameter on a common bound belongs to the lower bin.
    while (bin > 0 && t <= m_bins[bin - 1].end)
        --bin;
    while (bin + 1 < m_bins.size() && t > m_bins[bin].end)
        ++bin;
    return int(bin);
}

bool EdgeAnalysis::ProjectToBin(const Vector& point, int& bin, double& distance) const
{
    double t = 0.0;
    // The parameter comes from m_curve while the bins were cut from m_worldCurve, so both must
    // share one parametrisation.
    if (!m_curve.GetClosestParameter(point, distance, t))
        return false;
    bin = FindBin(t);
    return bin >= 0;
}

double EdgeAnalysis::Deviation(const Vector& point, double d) const
{
    Vector closest, normal;
    double deviation = d;
    // Without cosine projection the surface's closest point distance is taken as it is.
    if (!m_cosineProjection) {
        m_surface.ClosestPoint(point, deviation, closest, normal, 0.0, nullptr);
        return deviation;
    }
    Vector offsetSurfacePoint, compensated;
    int onEdge = 0;
    if (!m_surface.ProjectPointWithOffset(point, 0.0, closest, offsetSurfacePoint, compensated, normal, deviation, onEdge))
        return d;
    // At an edge the direction to the surface need not follow the normal, so only the part along
    // the normal counts: a deviation of 0.5 at 60 degrees to the normal becomes 0.25. The absolute
    // value keeps the deviation's sign.
    if (onEdge) {
        Vector towardsSurface = closest - point;
        towardsSurface.Normalize();
        deviation *= std::fabs(towardsSurface.Dot(normal));
    }
    return deviation;
}

// Runs the whole inspection: cuts the bins, files each nearby cloud point under its scan and bin,
// then has EvaluateBins judge the bins and MakeBinResults draw them. Everything that can refuse
// the job is tested before the first group is made.
bool EdgeAnalysis::Evaluate(double errorTolerance, double proximity, const CString& prefix, CString& summary,
                            Collection* collection)
{
    CollectionArray* job = m_surface.GetDatabase();
    if (!job)
        return false;
    CollectionArray& database = *job;
    Collection* into = collection ? collection : database.GetActiveCollection();
    if (!into || !BuildBins())
        return false;
    Collection& target = *into;
    BKWProgress progress(BKWLang.Get("Edge Analysis"));
    CollectionBlobs& blobs = target.GetBlobs();
    CString goodName = prefix + BKWLang.Get("Good");
    CString badName = prefix + BKWLang.Get("Bad");
    CString resultsName = prefix + BKWLang.Get("Results");
    // ResultGroup rewrites the name it is given, and EvaluateBins later finds the same groups by
    // these final names.
    ResultGroup(blobs, goodName);
    ResultGroup(blobs, badName);
    Container& results = ResultGroup(blobs, resultsName);
    const CString vectorsName =
        blobs.MakeUniqueName(prefix + BKWLang.Get("Results"), RUNTIME_CLASS(VectorContainer), TRUE);
    blobs.FindOrCreateVectorGroup(vectorsName);

    // An object that is no cloud leaves a null entry, so positions here still match those in
    // m_scans.
    std::vector<Cloud*> clouds(m_clouds.GetSize(), nullptr);
    long total = 0;
    for (std::size_t i = 0; i < clouds.size(); ++i)
        if ((clouds[i] = dynamic_cast<Cloud*>(database.GetBlob(*m_clouds.GetAt(i)))))
            total += clouds[i]->GetPointCount();
    // The number of pieces passed to the bounds test, which runs first so that the points it
    // rejects skip the distance test.
    constexpr int kPieces = 20;
    long position = 0;
    int hits = 0;
    for (std::size_t scan = 0; scan < clouds.size() && !StopNow; ++scan) {
        if (!clouds[scan])
            continue;
        const int count = clouds[scan]->GetPointCount();
        for (int i = 0; i < count && !StopNow; ++i) {
            const CloudPoint& record = clouds[scan]->GetPoint(std::size_t(i));
            const Vector point(record.x, record.y, record.z);
            progress.Update(++position, total);
            // The curve as placed in the job, where the clouds' points are.
            if (!m_curve.IsNearPieceBounds(point, proximity, false, kPieces) ||
                !m_curve.IsWithinDistance(point, proximity))
                continue;
            CString name;
            name.Format("p%d", hits++);
            // The point joins the results group before it is binned, since the bins store
            // references to targets and not coordinates. A point that no bin takes therefore still
            // appears in that group.
            const TargetRef hit(results.GetRef(), results.AddTarget(point, name, 0.0));
            int bin = -1;
            double d = 0.0;
            if (!ProjectToBin(point, bin, d))
                continue;
            EdgeScan::EdgeBin& filed = *m_scans[scan].bins[std::size_t(bin)];
            // The deviation and the hit are added together, which keeps both arrays of the bin in
            // the same order.
            filed.deviations.Add(Deviation(point, d));
            filed.Add(hit);
        }
    }
    results.SetVisible(false, false);
    // The bins must be judged first, because MakeBinResults reads the m_binResults filled here.
    EvaluateBins(target, goodName, badName, errorTolerance, summary);
    MakeBinResults(target, resultsName, vectorsName);
    progress.Kill();
    return true;
}

int EdgeAnalysis::ChooseScan(int bin) const
{
    int chosen = -1;
    double best = 1e9;
    for (std::size_t i = 0; i < m_scans.size(); ++i) {
        const EdgeScan::EdgeBin* filed = m_scans[i].bins[std::size_t(bin)].get();
        const int hits = int(filed->GetSize());
        // The test for zero matters when the minimum is zero or less, as the count's root is a
        // divisor below.
        if (hits < m_minimumHits || hits == 0)
            continue;
        // A small spread and many hits both help: 0.02 over 4 hits gives 0.01, while 0.03 over 25
        // hits gives 0.006 and wins. As the spread is taken about zero, a constant offset from the
        // surface counts against a scan.
        const double quality = filed->deviations.StandardDeviationMeanZero() / SafeSqrt(double(hits));
        if (quality < best) {
            best = quality;
            chosen = int(i);
        }
    }
    return chosen;
}

void EdgeAnalysis::EvaluateBins(Collection& collection, const CString& goodName, const CString& badName,
                                double errorTolerance, CString& summary)
{
    m_binResults.RemoveAll();
    // Evaluate has already made sure that the surface is in a job.
    const CollectionArray& database = *m_surface.GetDatabase();
    CollectionBlobs& blobs = collection.GetBlobs();
    Container& good = *static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(goodName, false)));
    Container& bad = *static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(badName, false)));
    good.GetColor().SetColorRef(0x0000FF);
    bad.GetColor().SetColorRef(0x00FF00);
    DoubleArray means;
    int passed = 0;
    for (std::size_t b = 0; b < m_bins.size(); ++b) {
        const int scan = ChooseScan(int(b));
        if (scan < 0) {
            // This marker for a bin without a usable scan keeps m_binResults in step with m_bins.
            // MakeBinResults and Passed recognise it as a value below -1e8.
            m_binResults.Add(-1e9);
            continue;
        }
        const EdgeScan::EdgeBin& filed = *m_scans[std::size_t(scan)].bins[b];
        // The bias shifts the mean before it is judged: a mean of 0.04 with a bias of -0.01 is
        // tested as 0.03.
        const double mean = filed.deviations.Average() + m_edgeBias;
        m_binResults.Add(mean);
        means.Add(mean);
        const bool within = std::fabs(mean) <= errorTolerance;
        passed += within ? 1 : 0;
        Container& into = within ? good : bad;
        for (unsigned long k = 0; k < filed.GetSize(); ++k) {
            const Target* hit = database.GetTarget(filed[k]);
            if (!hit)
                continue;
            CString name;
            name.Format("bin%d-%d", int(b), int(k));
            into.AddTarget(*hit->GetPosition(), name, 0.0);
        }
    }
    // The mean covers the judged bins only, but the count covers all of them: with 10 bins, 2
    // lacking hits and 7 within the tolerance, the text reads 7 of 10.
    summary.Format("%.4f: %d %s %d %s", means.Average(), passed, BKWLang.Get("of").GetString(), int(m_bins.size()),
                   BKWLang.Get("bins passed").GetString());
}

void EdgeAnalysis::MakeBinResults(Collection& collection, const CString& groupName, const CString& vectorGroupName)
{
    CollectionBlobs& blobs = collection.GetBlobs();
    Container& results = *static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(groupName, false)));
    auto& vectors = *static_cast<VectorContainer*>(blobs.GetAt(blobs.FindOrCreateVectorGroup(vectorGroupName)));
    for (std::size_t i = 0; i < m_bins.size(); ++i) {
        const double result = m_binResults[INT_PTR(i)];
        if (result < -1e8)
            continue;
        // A bin is shown at the middle of its parameter range, so bin 3-6 is evaluated at 4.5.
        const Vector onCurve = FromIw(m_worldCurve->EvaluatePoint((m_bins[i].start + m_bins[i].end) / 2));
        Vector onSurface, normal;
        int face = 0;
        if (!m_surface.ProjectPointOnFace(onCurve, onSurface, normal, face))
            continue;
        // A negative mean moves the point against the surface normal; the vector's last argument
        // below records the sign.
        const Vector moved = onCurve + normal * result;
        CString name;
        name.Format("bin%d", int(i));
        results.AddTarget(moved, name, 0.0);
        vectors.AddVectorBetweenPoints(name, onCurve, moved, result >= 0 ? 1 : 0);
    }
}

// An empty result list passes, so the answer means something only after Evaluate has returned
// true.
bool EdgeAnalysis::Passed(double errorTolerance) const
{
    for (INT_PTR i = 0; i < m_binResults.GetSize(); ++i)
        if (m_binResults[i] < -1e8 || std::fabs(m_binResults[i]) > errorTolerance)
            return false;
    return true;
}

bool EdgeAnalysis::WriteReport() const
{
    FILE* file = std::fopen(m_reportFile.GetString(), "w");
    if (!file)
        return false;
    for (std::size_t i = 0; i < m_scans.size(); ++i) {
        for (std::size_t j = 0; j < m_bins.size(); ++j) {
            const EdgeScan::EdgeBin& filed = *m_scans[i].bins[j];
            std::fprintf(file, "Scan = %3d  Bin = %3d   Hits = %5d    Mean = %12.5f    StdDev = %12.5f \n", int(i),
                         int(j), int(filed.GetSize()), filed.deviations.Average(),
                         filed.deviations.StandardDeviation());
        }
        std::fprintf(file, "\n\n");
    }
    for (std::size_t k = 0; k < m_bins.size(); ++k) {
        // The bins are unchanged since Evaluate, so this repeats the choice made there. The means
        // printed are those of the deviations alone, without the edge bias.
        const int scan = ChooseScan(int(k));
        if (scan < 0) {
            std::fprintf(file, "Bin = %3d   Insufficient hits \n", int(k));
            continue;
        }
        const EdgeScan::EdgeBin& filed = *m_scans[std::size_t(scan)].bins[k];
        std::fprintf(file, "Bin = %3d   Scan = %3d  Hits = %5d    Mean = %12.5f    StdDev = %12.5f \n", int(k), scan,
                     int(filed.GetSize()), filed.deviations.Average(), filed.deviations.StandardDeviation());
    }
    // The stream's error flag stays set once a write fails, so one test covers all the output
    // above.
    const bool written = !std::ferror(file);
    // Saved because fclose may overwrite errno even when it succeeds.
    const int why = errno;
    // Buffered text may reach the disk only here, so closing can be the step that fails.
    if (std::fclose(file) != 0)
        return false;
    errno = why;
    return written;
}
