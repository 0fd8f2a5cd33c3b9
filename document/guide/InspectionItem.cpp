/*
 * Lets the guide handle a datum and a feature check through one set of calls. The constructor
 * finds out the kind once; after that each call goes to the matching object, and an item of
 * another kind, or null, gives neutral values and ignores changes. The wrapper stores only
 * pointers, so it must not outlive the item, and its const setters still change that item. A
 * check's current feature lives in the check itself, which means that all wrappers of the same
 * check share it.
 */
#include "document/guide/InspectionItem.h"

#include "document/display/PresetView.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"

#include <algorithm>

// A dynamic_cast of null yields null, so wrapping a missing item is allowed.
InspectionItem::InspectionItem(DatabaseItem* item)
    : m_item(item), m_datum(dynamic_cast<DatumBase*>(item)), m_check(dynamic_cast<FeatureCheckBase*>(item))
{
}

CString InspectionItem::GetName() const
{
    return m_datum ? m_datum->GetName() : m_check ? m_check->GetName() : CString();
}

int InspectionItem::GetFeatureCount() const
{
    if (!m_check)
        return 1;
    // The smaller count wins, so that a feature index is valid in both lists: 3 nominal and 2
    // measured buckets give 2 features.
    return int(std::min(m_check->GetMeasuredPoints().GetBucketCount(), m_check->GetNominalPoints().GetBucketCount()));
}

int InspectionItem::GetCurrentFeature() const { return m_check ? m_check->GetCurrentFeature() : 0; }

void InspectionItem::SetCurrentFeature(int feature) const
{
    if (m_check)
        m_check->SetCurrentFeature(feature);
}

CString InspectionItem::GetFeatureSuffix() const
{
    CString suffix;
    if (m_check && GetFeatureCount() > 1)
        if (PointBucket* bucket = GetNominalBucket())
            suffix.Format(" (%s)", bucket->GetName().GetString());
    return suffix;
}

PointBucket* InspectionItem::GetNominalBucket() const
{
    if (m_datum)
        return &m_datum->GetNominalPoints();
    // The range test also covers a check with empty lists: 0 < 0 fails and null is returned
    // instead of a bucket that does not exist.
    if (m_check && GetCurrentFeature() < GetFeatureCount())
        return m_check->GetNominalPoints().GetCurrentBucket();
    return nullptr;
}

PointBucket* InspectionItem::GetMeasuredBucket() const
{
    if (m_datum)
        return &m_datum->GetMeasuredPoints();
    if (m_check && GetCurrentFeature() < GetFeatureCount())
        return m_check->GetMeasuredPoints().GetCurrentBucket();
    return nullptr;
}

// A single measured point is enough to count as measured.
bool InspectionItem::IsCurrentFeatureMeasured() const
{
    const PointBucket* measured = GetMeasuredBucket();
    return measured && measured->GetPointCount() != 0;
}

bool InspectionItem::GetView(PresetView& view) const
{
    return m_datum ? m_datum->GetPresetView(view) != 0 : m_check && m_check->GetCurrentFeatureView(view);
}

void InspectionItem::SetView(const PresetView& view) const
{
    if (m_datum)
        m_datum->SetPresetView(view);
    else if (m_check)
        m_check->SetCurrentFeatureView(view);
}

CString InspectionItem::GetProfileName() const
{
    return m_datum ? m_datum->GetMeasurementProfileName()
                   : m_check ? m_check->GetMeasurementProfileName() : CString();
}

void InspectionItem::SetProfileName(const CString& name) const
{
    if (m_datum)
        m_datum->SetMeasurementProfileName(name);
    else if (m_check)
        m_check->SetMeasurementProfileName(name);
}

int InspectionItem::GetAutoMeasure() const
{
    return m_datum ? m_datum->GetGuideAutoMeasure() : m_check ? m_check->GetGuideAutoMeasure() : 0;
}

void InspectionItem::SetAutoMeasure(int automatic) const
{
    if (m_datum)
        m_datum->SetGuideAutoMeasure(automatic);
    else if (m_check)
        m_check->SetGuideAutoMeasure(automatic);
}

bool InspectionItem::IsActive() const { return m_datum ? m_datum->IsActive() : m_check && m_check->IsActive(); }

void InspectionItem::SetActive(bool active) const
{
    if (m_datum)
        m_datum->SetActive(active);
    else if (m_check)
        m_check->SetActive(active);
}

// Distance and edge flag are required by the calls below but dropped. A datum without a feature
// gives false and leaves both outputs untouched.
bool InspectionItem::FindClosestPoint(const Vector& point, Vector& closest, Vector& normal) const
{
    double distance = 0.0;
    int onEdge = 0;
    if (m_check)
        return m_check->FindClosestFeaturePoint(point, distance, closest, normal, onEdge);
    if (m_datum && m_datum->GetFeature()) {
        m_datum->GetFeature()->ProjectPoint(point, distance, closest, normal, onEdge);
        return true;
    }
    return false;
}
