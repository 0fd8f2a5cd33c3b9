/*
 * Sets up a check that works on two sides of a wall, keeps its settings through copying and
 * archiving, and answers closest-point queries against its features. The constructor gives both
 * the measured and the nominal points a second bucket, which the evaluation later reads by
 * position. Copying and serialization cover settings only, so results have to be evaluated again
 * afterwards. The closest-point query goes through the faces one at a time and keeps the nearest
 * hit.
 */
#include "gdt/BKWCheckThickness.h"

#include "controls/properties/CBKWPropertyValue.h"
#include "document/CTDoc.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "gdt/GDTFeatureSurface.h"
#include "objects/CadFace.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"

#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(BKWCheckThickness, BKWFeatureCheckBase, 0)

BKWCheckThickness::BKWCheckThickness()
{
    m_checkKind = Thickness;
    m_pickMeasuresValue = 1;
    m_measuredPoints->SetName(BKWLang.Get("Primary Measurements"));
    auto* secondary = new PointBucket;
    secondary->SetName(BKWLang.Get("Secondary Measurements"));
    // Evaluate reads bucket 0 as the primary side and bucket 1 as the secondary side, so this
    // bucket has to be added before any other.
    m_measuredPoints->AddBucket(secondary);
    m_nominalPoints->SetName(BKWLang.Get("Primary Nominal Pts"));
    auto* secondaryNominal = new PointBucket;
    secondaryNominal->SetName(BKWLang.Get("Secondary Nominal Pts"));
    m_nominalPoints->AddBucket(secondaryNominal);
    m_viewDefined.Add(0);
    m_views->AddCopy(PresetView());
}

BKWCheckThickness* BKWCheckThickness::CopyFrom(const BKWCheckThickness* other)
{
    if (!other || other == this)
        return this;
    CopySettingsFrom(other);
    m_symmetric = other->m_symmetric;
    for (size_t i = 0; i < m_tolerances.size(); ++i)
        m_tolerances[i].Copy(other->m_tolerances[i]);
    m_oppositePtMaxRadialDistance = other->m_oppositePtMaxRadialDistance;
    return this;
}

void BKWCheckThickness::Serialize(CArchive& ar)
{
    BKWFeatureCheckBase::Serialize(ar);
    if (ar.IsStoring()) {
        // The reading branch below must follow this exact order; a new field needs a higher
        // version byte and a matching test on reading.
        ar << BYTE(1) << m_symmetric << m_oppositePtMaxRadialDistance;
        for (Tolerance& tolerance : m_tolerances)
            tolerance.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_symmetric;
    // Version 0 data has no radial limit. The member then keeps its value, which is 0.0 in a new
    // check and means no limit when points are paired.
    if (version >= 1)
        ar >> m_oppositePtMaxRadialDistance;
    for (Tolerance& tolerance : m_tolerances)
        tolerance.Serialize(ar);
    // The grid's switch follows the stored one, so that the next grid build keeps low/high limits.
    m_symmetricProperty = m_symmetric;
}

void BKWCheckThickness::GetTypeName(CString& name) const
{
    name = BKWLang.Get("Thickness");
}

bool BKWCheckThickness::FindClosestFeaturePoint(const Vector& point, double& distance, Vector& closest,
                                                Vector& normal, int& onEdge)
{
    // The outputs are defined even when nothing is found, for instance without a document or
    // without faces.
    distance = 0.0;
    closest = normal = Vector(0, 0, 0);
    onEdge = 0;
    CTDoc* doc = GetDocument() ? GetDocument() : GetCurrentDoc();
    bool found = false;
    for (unsigned long k = 0; doc && k < m_features.GetSize(); ++k) {
        const CDWordArray& ids = m_features[k].GetFaceIds();
        for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
            GDTFeatureSurface feature;
            feature.GetFaceIds().Add(ids[i]);
            if (feature.BuildAnalysisShape(*doc)) {
                double d;
                Vector q, n;
                int edge;
                feature.ProjectPoint(point, d, q, n, edge);
                // Magnitudes are compared because the projected distance can be signed; the sign
                // is kept in the result. On equal distances the earlier face wins.
                if (!found || std::fabs(d) < std::fabs(distance)) {
                    found = true;
                    distance = d, closest = q, normal = n, onEdge = edge;
                }
            }
            // The face itself, when its projection lies nearer than the one kept (the edge flag stays).
            std::vector<CadFace> faces;
            CWordArray words;
            doc->FindFacesByIds(feature.GetFaceIds(), faces, words);
            Vector foot, n;
            // The direct projection only refines an existing hit and never makes the first one.
            if (!found || faces.empty() || !doc->ProjectPointOntoFace(faces.front(), point, foot, n))
                continue;
            // This distance is unsigned: with -0.5 kept and a foot 0.3 away, the result becomes
            // +0.3.
            const double away = point.Distance(foot);
            if (away < std::fabs(distance))
                distance = away, closest = foot, normal = n;
        }
    }
    return found;
}
