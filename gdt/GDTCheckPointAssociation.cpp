// The check's measured points shared out among its features for one evaluation iteration.
#include "gdt/GDTCheckBase.h"

// Reads the evaluation mode and rebuilds the point sets to match: index f in m_featurePointSets
// belongs to index f in m_features. In SurfaceDatumAlignment mode the sets from the previous call
// stay as they were, because the return comes before they are deleted.
void GDTCheckBase::AssociatePointsToFeatures()
{
    m_unassignedPoints->DeleteAll();
    if (m_evaluationMode == SurfaceDatumAlignment)
        return;
    m_featurePointSets.DeleteAll();
    if (m_evaluationMode == DatumAlignment) {
        // The alignment check's constructed feature takes one stand-in point.
        auto* bucket = new PointWithOffsetBucket;
        bucket->m_points.Add(new PointBucketPoint("point", Vector(0, 0, 1), 0.0));
        m_featurePointSets.Add(bucket);
        return;
    }
    GatherMeasuredPoints();
    const unsigned long featureCount = m_features.GetSize();
    // With no feature to take them, the gathered points all go to the unassigned list and no set
    // is made.
    if (featureCount == 0) {
        m_unassignedPoints->Append(m_gatheredPoints);
        return;
    }
    for (unsigned long f = 0; f < featureCount; ++f)
        m_featurePointSets.Add(new PointWithOffsetBucket);
    for (unsigned long p = 0; p < m_gatheredPoints.GetSize(); ++p) {
        unsigned long nearest = 0;
        // A single feature takes every point, so no distance is measured.
        if (featureCount > 1) {
            const Vector moved = m_pointTransform * m_gatheredPoints[p].m_position;
            double best = m_features[0].DistanceTo(moved);
            for (unsigned long f = 1; f < featureCount; ++f)
                if (const double distance = m_features[f].DistanceTo(moved); distance < best) {
                    // The comparison is strict, so a tie keeps the lower index: distances 0.3,
                    // 0.1, 0.1 choose feature 1.
                    best = distance;
                    nearest = f;
                }
        }
        // The moved position serves only the comparison; the gathered point itself is what is
        // added.
        m_featurePointSets[nearest].m_points.Add(m_gatheredPoints[p]);
    }
}
