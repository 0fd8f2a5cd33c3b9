// Evaluation of the thickness check: alignment to the datums, pairing of the two sides' points
// along the nominal surface normals, statistics and status.
#include "document/CTDoc.h"
#include "gdt/BKWCheckThickness.h"
#include "gdt/DatumBase.h"
#include "gdt/GDTFeatureSurface.h"
#include "gdt/OppositePointSearch.h"
#include "objects/Line.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/DoubleArray.h"

#include <cmath>

// Clears the former results, collects every missing precondition as a message, and only then
// aligns, pairs and judges. The order matters: PairPoints needs the alignment transform and the
// built surfaces, and ComputeStatistics needs the pairs.
int BKWCheckThickness::Evaluate()
{
    if (!BKWFeatureCheckBase::Evaluate())
        return 0;
    // Identity is the starting value, so points keep their coordinates unless the alignment below
    // changes the transform.
    m_alignmentTransform.SetIdentity();
    m_aligned = 0;
    m_results.DeleteAll();
    m_unmatched.DeleteAll();
    m_unassignedPoints->DeleteAll();
    m_errorStatistics.fill(0.0);
    m_thicknessStatistics.fill(0.0);

    PointBucket* primary = m_measuredPoints->GetBucket(0);
    PointBucket* secondary = m_measuredPoints->GetBucketCount() > 1 ? m_measuredPoints->GetBucket(1) : nullptr;
    if (primary->GetPointCount() == 0)
        m_messages.Add(BKWLang.Get("No primary measurements"));
    if (!secondary || secondary->GetPointCount() == 0)
        m_messages.Add(BKWLang.Get("No secondary measurements"));
    if (m_features.GetSize() == 0)
        m_messages.Add(BKWLang.Get("No features associated with the check"));
    CArray<DatumBase*> datums;
    m_datums.CollectDatums(datums);
    for (INT_PTR i = 0; i < datums.GetSize(); ++i)
        if (datums[i]->GetMeasuredPoints().GetPointCount() == 0) {
            CString text;
            text.Format(BKWLang.Get("need measurements for Datum %s").GetString(), datums[i]->GetName().GetString());
            m_messages.Add(text);
        }
    // Tested once after all the preconditions, so that the user sees every reason together. It
    // also guarantees that secondary is not null and that there is at least one feature further
    // down.
    if (m_messages.GetSize() > 0)
        return 0;

    AlignForEvaluation(m_alignmentTransform, m_aligned);
    CTDoc* document = GetDocument();
    m_pointsAssociated = 1;

    // Shapes are built before PairPoints projects onto the features; features of other types are
    // left as they are.
    for (unsigned long k = 0; document && k < m_features.GetSize(); ++k)
        if (auto* surface = dynamic_cast<GDTFeatureSurface*>(&m_features[k]))
            surface->BuildAnalysisShape(*document);
    BKWObArray<PointBucketPoint> primaryPoints, secondaryPoints;
    primary->GatherPoints(primaryPoints, &GetCloudThinner());
    secondary->GatherPoints(secondaryPoints, &GetCloudThinner());
    PairPoints(primaryPoints, secondaryPoints);

    // Unmatched points are reported but do not stop the evaluation, and the pairs that were found
    // are still judged.
    if (m_unmatched.GetSize() > 0) {
        CString text;
        text.Format("%s %d %s", BKWLang.Get("No secondary measurement found for").GetString(),
                    int(m_unmatched.GetSize()), BKWLang.Get("primary measurements").GetString());
        m_messages.Add(text);
    }
    // Without a single pair there is nothing to average, and the status stays as it was before
    // this point.
    if (m_results.GetSize() > 0) {
        ComputeStatistics();
        m_status = passed;
        for (size_t s = 0; s < m_tolerances.size(); ++s)
            if (m_tolerances[s].Check(m_errorStatistics[s]) != 0)
                m_status = failed;
    }
    return 1;
}

// Each primary point is projected onto its nearest feature, and the foot and normal there define a
// line through the wall. The secondary point nearest to that line becomes the partner. Partners
// are not used up, so one secondary point may serve several primary points.
void BKWCheckThickness::PairPoints(const BKWObArray<PointBucketPoint>& primary,
                                   const BKWObArray<PointBucketPoint>& secondary)
{
    std::vector<Vector> positions;
    std::vector<double> offsets;
    for (unsigned long j = 0; j < secondary.GetSize(); ++j) {
        // One entry per secondary point in the same order, so the index returned by the search is
        // also valid in secondary.
        positions.push_back(m_alignmentTransform * secondary[j].m_position);
        offsets.push_back(secondary[j].m_offset1);
    }
    const OppositePointSearch search(std::move(positions), std::move(offsets));
    const double t0 = m_pickedValue;

    for (unsigned long i = 0; i < primary.GetSize(); ++i) {
        const PointBucketPoint& P = primary[i];
        const Vector p = m_alignmentTransform * P.m_position;
        // The nearest feature; the first one on equal distances.
        double nearest = 0.0;
        Vector u, n;
        for (unsigned long k = 0; k < m_features.GetSize(); ++k) {
            double distance;
            Vector foot, normal;
            int onEdge;
            m_features[k].ProjectPoint(p, distance, foot, normal, onEdge);
            // The k == 0 test accepts the first feature whatever its distance, as nearest starts
            // at 0.0 and could not be undercut.
            if (k == 0 || std::fabs(distance) < nearest)
                nearest = std::fabs(distance), u = foot, n = normal;
        }
        // The direction is scaled to length one; (0, 0, 2) becomes (0, 0, 1). A normal of zero
        // length defines no line, so the point goes to the unmatched ones instead of being divided
        // by zero.
        const int j = n.Length() > 0.0 ? search.FindNearestToLine(u, n * (1.0 / n.Length())) : -1;
        if (j < 0) {
            m_unmatched.Add(new PointBucketPoint(P));
            continue;
        }
        const PointBucketPoint& S = secondary[static_cast<unsigned long>(j)];
        Line line;
        line.SetFromPoints(u, u + n);
        Vector f, offsetSurface, compensated, lineNormal;
        double r = 0.0;
        int face = 0;
        // Of the outputs only f, the foot on the line, and r, the radial distance from it, are
        // used below.
        line.ProjectPointWithOffset(m_alignmentTransform * S.m_position, S.m_offset1, f, offsetSurface, compensated,
                                    lineNormal, r, face);
        // A limit of 0 switches the test off. With a limit of 2.0, r = -2.5 is rejected and r =
        // 2.0 is still accepted. The next nearest point is not tried.
        if (m_oppositePtMaxRadialDistance != 0.0 && std::fabs(m_oppositePtMaxRadialDistance) < std::fabs(r)) {
            m_unmatched.Add(new PointBucketPoint(P));
            continue;
        }
        auto* result = new ThicknessResult;
        result->Primary = P;
        result->Secondary = S;
        // Measured from the aligned primary point itself, not from its foot on the surface. A
        // distance of 10.4 with offsets 0.2 and 0.1 gives 10.1, and against a nominal 10.0 an
        // error of 0.1.
        result->Thickness = f.Distance(p) - P.m_offset1 - S.m_offset2;
        result->Error = result->Thickness - t0;
        m_results.Add(result);
    }
}

void BKWCheckThickness::ComputeStatistics()
{
    DoubleArray thicknesses, errors;
    for (unsigned long i = 0; i < m_results.GetSize(); ++i) {
        thicknesses.Add(m_results[i].Thickness);
        errors.Add(m_results[i].Error);
    }
    const double t0 = m_pickedValue;
    // The order is that of Statistic, which also indexes the tolerances. For nominal 10 and
    // thicknesses 9.7 and 10.2 the errors are -0.3 and 0.2: the minimum is -0.3, the average
    // -0.05, and the largest error has magnitude 0.3, from the thin side, although the largest
    // thickness is 10.2.
    m_errorStatistics = {thicknesses.Min() - t0, errors.AbsMax(), errors.Average(), errors.RMS()};
    m_thicknessStatistics = {thicknesses.Min(), thicknesses.Max(), thicknesses.Average(), thicknesses.RMS()};
}
