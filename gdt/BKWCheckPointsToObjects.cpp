/*
 * Judges measured points against nominal objects, keeping one result per object. Evaluate checks
 * its inputs, aligns the points, has AssignPoints move each usable point to the result of its
 * nearest object, and then ComputeStatistics reduces the deviations to the values held against the
 * tolerances. Results share their index with m_objects, and tolerances share theirs with the
 * statistics, so neither order may change alone. Points left in m_gatheredPoints afterwards are
 * the ones no object took. UpdateAnnotation later formats the stored results without projecting
 * again.
 */
#include "gdt/BKWCheckPointsToObjects.h"

#include "document/CTDoc.h"
#include "gdt/AnnotationTextRecord.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/DoubleArray.h"
#include "platform/archive/CArchive.h"
#include "relationships/ObjectCluster.h"
#include "surfacing/SurfProjOpts.h"

#include <cmath>

IMPLEMENT_SERIAL(BKWCheckPointsToObjects, BKWFeatureCheckBase, 0)

namespace
{
// Glyphs of the GD&T symbol font, in component order, and the statistic prefixes.
const char* const kComponentSymbols[BKWCheckPointsToObjects::ComponentCount] = {
    "\u222B", "\u220F", "\u2211", "\u2202", "\u2210", "\u00AA", "\u00BA"};
// Indexed by statistic in the order maximum, average, RMS, the same order that the tolerance index
// uses.
const char* const kStatisticPrefixes[3] = {"\u00AC", "\u221A", "\u0192"};

// Joins three texts with a blank after each one that is not empty.
CString JoinThree(const CString& a, const CString& b, const CString& c)
{
    // With "a", "" and "c" this gives "a c". The blank belongs to the text before it, so "a" alone
    // becomes "a " with a trailing blank.
    CString text;
    text.Format("%s%s%s%s%s", a.GetString(), a.IsEmpty() ? "" : " ", b.GetString(), b.IsEmpty() ? "" : " ",
                c.GetString());
    return text;
}
} // namespace

double BKWCheckPointsToObjects::BlobResult::GetStatistic(int index) const
{
    // An index outside 0 to 20 falls back to the first entry, the maximum of the magnitude, and
    // not to a zero value.
    return index >= 0 && index < ToleranceCount ? Statistics[size_t(index)] : Statistics[0];
}

BKWCheckPointsToObjects::BKWCheckPointsToObjects()
{
    m_checkKind = PointsToObjects;
}

BKWCheckPointsToObjects& BKWCheckPointsToObjects::operator=(const BKWCheckPointsToObjects& other)
{
    if (this == &other)
        return *this;
    BKWFeatureCheckBase::operator=(other);
    m_symmetric = other.m_symmetric;
    // Were the two switches to differ, PropertiesOutOfDate would report a change and the next grid
    // build would treat it as a pending switch. Results and alignment are not copied.
    m_symmetricProperty = m_symmetric;
    for (int i = 0; i < ToleranceCount; ++i)
        m_tolerances[size_t(i)].Copy(other.m_tolerances[size_t(i)]);
    return *this;
}

void BKWCheckPointsToObjects::Serialize(CArchive& ar)
{
    BKWFeatureCheckBase::Serialize(ar);
    if (ar.IsStoring()) {
        // No count is stored with the tolerances, so the loading branch must read the same number
        // in the same order.
        ar << BYTE(0) << m_symmetric;
        for (Tolerance& tolerance : m_tolerances)
            tolerance.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_symmetric;
    for (Tolerance& tolerance : m_tolerances)
        tolerance.Serialize(ar);
    // The grid's switch follows the stored one, so that the next grid build keeps low/high limits.
    m_symmetricProperty = m_symmetric;
}

void BKWCheckPointsToObjects::GetTypeName(CString& name) const
{
    name = BKWLang.Get("Points to Objects");
}

// Theta is the direction within the XY plane and phi the elevation out of it. A deviation of (3,
// 4, 12) gives magnitude 13, radial magnitude 5, theta about 53.13 and phi about 67.38 degrees.
// Phi reads the radial entry, which must be filled first.
std::array<double, BKWCheckPointsToObjects::ComponentCount> BKWCheckPointsToObjects::Components(const Vector& d)
{
    std::array<double, ComponentCount> components{};
    components[Magnitude] = d.Length();
    components[X] = d.x;
    components[Y] = d.y;
    components[Z] = d.z;
    components[RadialMagnitude] = std::sqrt(d.x * d.x + d.y * d.y);
    components[ThetaAngle] = FoldedDegrees(std::atan2(d.y, d.x));
    components[PhiAngle] = FoldedDegrees(std::atan2(d.z, components[RadialMagnitude]));
    return components;
}

int BKWCheckPointsToObjects::Evaluate()
{
    if (!BKWFeatureCheckBase::Evaluate())
        return 0;
    // What the previous evaluation left is dropped before the checks, so an early return cannot
    // leave old results on show.
    m_alignmentTransform.SetIdentity();
    m_alignmentValid = 0;
    m_results.DeleteAll();
    m_gatheredPoints.DeleteAll();

    CTDoc* document = GetDocument();
    if (m_objects.GetSize() == 0)
        m_messages.Add(BKWLang.Get("no objects selected"));
    if (m_measuredPoints->GetPointCount() == 0)
        m_messages.Add(BKWLang.Get("no measurements for check"));
    AddMessagesForDatumsWithoutPoints();
    ObjectCluster cluster;
    if (document)
        cluster.SetObjects(document, m_objects);
    if (!document || !cluster.Build())
        m_messages.Add(BKWLang.Get("unable to initialize object cluster"));
    // The checks above collect their messages instead of returning at once, so the user sees all
    // the reasons together. Any message present at this point ends the evaluation.
    if (m_messages.GetSize() > 0)
        return 0;

    // Must precede AssignPoints, which applies this transform to each gathered point.
    AlignForEvaluation(m_alignmentTransform, m_alignmentValid);

    // One empty result per object, in the same order, because AssignPoints uses an object's
    // position in m_objects as the index into m_results.
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        m_results.Add(new BlobResult);
    m_pointsAssociated = 1;
    m_measuredPoints->GatherPoints(m_gatheredPoints, &GetCloudThinner());
    if (!AssignPoints(cluster)) {
        m_messages.Add(BKWLang.Get("One or more objects did not receive at least 1 measurement"));
        return 0;
    }
    ComputeStatistics();

    m_status = passed;
    // The first value outside its tolerance settles the verdict: the break leaves the inner loop
    // and the status test ends the outer one.
    for (unsigned long r = 0; r < m_results.GetSize() && m_status == passed; ++r)
        for (int i = 0; i < ToleranceCount; ++i)
            if (m_tolerances[size_t(i)].Check(m_results[r].Statistics[size_t(i)]) != 0) {
                m_status = failed;
                break;
            }
    return 1;
}

// Points that are taken move out of m_gatheredPoints into a result, while those that fail, have no
// owner or are ignored stay behind. The messages are written before the final test, so they also
// explain a false return.
bool BKWCheckPointsToObjects::AssignPoints(ObjectCluster& cluster)
{
    const SurfProjOpts& options = *GetDocument()->m_pSurfProjOpts;
    int failedToProject = 0, onEdge = 0, notAssociated = 0;
    std::vector<int> edgeCounts(m_results.GetSize(), 0);
    // The index advances only when a point stays. After a removal the next point slides into slot
    // j, and stepping on would skip it.
    for (unsigned long j = 0; j < m_gatheredPoints.GetSize();) {
        const PointBucketPoint& entry = m_gatheredPoints[j];
        const Vector p = m_alignmentTransform * entry.m_position;
        double offset = entry.m_offset1;
        if (options.m_bOverrideTargetValue)
            offset = options.m_dOverrideValue;
        // The extra thickness comes on top of whichever offset was chosen. A point offset of 5
        // with an extra of 2 gives 7; with an override of 10 it gives 12.
        if (options.m_bAddExtraThickness)
            offset += options.m_dExtraThickness;

        Vector q, surfaceSide, compensated, normal;
        double deviation = 0.0;
        int edge = 0;
        const BlobRef* owner = nullptr;
        if (!cluster.FindNearest(p, &offset, q, surfaceSide, compensated, normal, deviation, edge, nullptr, &owner)) {
            ++failedToProject;
            ++j;
            continue;
        }
        Vector m, offsetSurfacePoint;
        double signedDistance = 0.0;
        Blob::CompensateOffset(p, q, &normal, offset, m, offsetSurfacePoint, signedDistance);

        unsigned long e = 0;
        // A null owner, or one that is not in the list, runs e up to the size, which marks the
        // point as not associated.
        while (e < m_objects.GetSize() && !(owner && m_objects[e] == *owner))
            ++e;
        const bool valid = e < m_objects.GetSize();
        // Counted before the point is accepted or skipped, so a point without an owner can appear
        // in both the edge count and the unassociated count.
        if (edge) {
            ++onEdge;
            if (valid)
                ++edgeCounts[e];
        }
        if (!valid) {
            ++notAssociated;
            ++j;
            continue;
        }
        // The skipped point counts for nothing here: an object whose points all fell on edges ends
        // up empty and makes the method return false.
        if (options.m_bIgnoreEdgeProjections && edge) {
            ++j;
            continue;
        }
        BlobResult& result = m_results[e];
        // The pointer is fetched before its slot is removed, then handed to the result, so the
        // point ends up in one array only. The three arrays of a result grow together and share an
        // index.
        PointBucketPoint* taken = m_gatheredPoints.GetAt(j);
        m_gatheredPoints.RemoveAt(j);
        result.Points.Add(taken);
        result.MeasuredPositions.Add(new Vector(m));
        result.NominalPositions.Add(new Vector(q));
    }

    auto count = [this](int n, const char* text) {
        if (n <= 0)
            return;
        CString line;
        line.Format("%d %s", n, BKWLang.Get(text).GetString());
        m_messages.Add(line);
    };
    count(failedToProject, "measurements failed to project to an object");
    count(onEdge, "measurements projected to an edge");
    if (onEdge > 0 && options.m_bIgnoreEdgeProjections)
        m_messages.Add(BKWLang.Get("edge projected measurements were ignored"));
    for (unsigned long e = 0; e < m_results.GetSize(); ++e)
        if (edgeCounts[e] > 0) {
            CString line;
            line.Format("%d %s", edgeCounts[e], BKWLang.Get("measurements projected to an edge").GetString());
            m_results[e].Messages.Add(line);
        }
    count(notAssociated, "measurements could not be associated with an object");

    for (unsigned long e = 0; e < m_results.GetSize(); ++e)
        if (m_results[e].Points.GetSize() == 0)
            return false;
    return true;
}

void BKWCheckPointsToObjects::ComputeStatistics()
{
    const CTDoc* document = GetDocument();
    for (unsigned long r = 0; r < m_results.GetSize(); ++r) {
        BlobResult& result = m_results[r];
        DoubleArray values[ComponentCount];
        for (unsigned long k = 0; k < result.MeasuredPositions.GetSize(); ++k) {
            Vector measured, nominal;
            // Both positions are converted before subtracting, so the components lie along the
            // working axes. Evaluate has already refused a missing document.
            document->ToWorking(result.MeasuredPositions[k], measured);
            document->ToWorking(result.NominalPositions[k], nominal);
            const auto components = Components(measured - nominal);
            for (int c = 0; c < ComponentCount; ++c)
                values[c].Add(components[size_t(c)]);
        }
        for (int c = 0; c < ComponentCount; ++c) {
            // The three blocks follow the tolerance index: for Y, component 2, the maximum goes to
            // 2, the average to 9 and the RMS to 16.
            result.Statistics[size_t(c)] = values[c].AbsMax();
            result.Statistics[size_t(ComponentCount + c)] = values[c].Average();
            result.Statistics[size_t(2 * ComponentCount + c)] = values[c].RMS();
        }
    }
}

bool BKWCheckPointsToObjects::FormatWorstResult(Tolerance& tolerance, int statistic, const CString& prefix,
                                                CString& value, CString& excess, int& status)
{
    value.Empty();
    excess.Empty();
    status = 0;
    if (!tolerance.HasValue())
        return false;
    // The tolerance keeps the running worst itself, which is why it is passed non-const. Without
    // the reset, values from an earlier call would still take part.
    tolerance.ResetStatistics();
    for (unsigned long r = 0; r < m_results.GetSize(); ++r)
        tolerance.Evaluate(m_results[r].GetStatistic(statistic));
    double worstValue = 0.0, worstExcess = 0.0;
    tolerance.GetWorst(worstValue, worstExcess);
    status = worstExcess == 0.0 ? passed : failed;
    const CString lead = prefix.IsEmpty() ? CString() : prefix + " ";
    const CTDoc* document = GetDocument();
    value = lead + document->FormatNumber(worstValue);
    excess = lead + document->FormatNumber(worstExcess);
    return true;
}

void BKWCheckPointsToObjects::UpdateAnnotation(AnnotationTextRecord& record)
{
    BKWFeatureCheckBase::UpdateAnnotation(record);
    record.SymbolText += " \u00A1";
    record.FrameFlag = 1;
    record.KeepLeadingZero = 1;

    for (int c = 0; c < ComponentCount; ++c) {
        CString texts[3];
        int used = 0;
        for (int s = 0; s < 3; ++s)
            used += m_tolerances[size_t(ComponentCount * s + c)].FormatLimits(kStatisticPrefixes[s], texts[s]);
        // A component gets one line for its three statistics, and none when no limit text was
        // produced.
        if (used > 0)
            record.ToleranceTexts.push_back(CString(kComponentSymbols[c]) + " " + JoinThree(texts[0], texts[1], texts[2]));
    }
    if (record.ToleranceTexts.empty())
        record.ToleranceTexts.push_back(BKWLang.Get("NO TOL"));

    // Before an evaluation the annotation shows the limits alone.
    if (m_results.GetSize() == 0)
        return;
    for (int c = 0; c < ComponentCount; ++c) {
        CString values[3], excesses[3];
        int statuses[3] = {0, 0, 0};
        bool used = false;
        for (int s = 0; s < 3; ++s) {
            const int index = ComponentCount * s + c;
            // The |= operator evaluates its right side even when used is already true. A
            // short-circuiting || would leave the texts of the later statistics blank.
            used |= FormatWorstResult(m_tolerances[size_t(index)], index, kStatisticPrefixes[s], values[s],
                                      excesses[s], statuses[s]);
        }
        if (!used)
            continue;
        const bool anyFailed = statuses[0] == failed || statuses[1] == failed || statuses[2] == failed;
        // Status, measured text and excess text are added together, so entry n of each list
        // describes the same component. One failed statistic fails the line.
        record.LineStatus.push_back(anyFailed ? failed : passed);
        record.MeasuredTexts.push_back(JoinThree(values[0], values[1], values[2]));
        record.ExcessTexts.push_back(JoinThree(excesses[0], excesses[1], excesses[2]));
    }
}
