#pragma once
// One item of the guide's inspection workflows, a datum or a feature check, seen the same way: a
// datum has one feature, itself; a check has one per bucket of its point lists, the current one
// being the current index of both lists.
#include "platform/core/CString.h"

class DatabaseItem;
class DatumBase;
class FeatureCheckBase;
class PointBucket;
class PresetView;
class Vector;

class InspectionItem
{
public:
    explicit InspectionItem(DatabaseItem* item);

    DatabaseItem* Get() const { return m_item; }
    DatumBase* GetDatum() const { return m_datum; }
    FeatureCheckBase* GetCheck() const { return m_check; }
    bool IsDatum() const { return m_datum != nullptr; }
    bool IsCheck() const { return m_check != nullptr; }

    CString GetName() const;
    int GetFeatureCount() const;
    int GetCurrentFeature() const;
    void SetCurrentFeature(int feature) const;
    bool IsFirstFeature() const { return GetCurrentFeature() <= 0; }
    bool IsLastFeature() const { return GetCurrentFeature() >= GetFeatureCount() - 1; }
    // " (bucket name)" for a check of more than one feature, else empty.
    CString GetFeatureSuffix() const;
    // The current feature's nominal and measured points; null for an item of another kind.
    PointBucket* GetNominalBucket() const;
    PointBucket* GetMeasuredBucket() const;
    bool IsCurrentFeatureMeasured() const;

    bool GetView(PresetView& view) const;
    void SetView(const PresetView& view) const;
    CString GetProfileName() const;
    void SetProfileName(const CString& name) const;
    int GetAutoMeasure() const;
    void SetAutoMeasure(int automatic) const;
    bool IsActive() const;
    void SetActive(bool active) const;
    // The nearest point of the current item's features and the surface normal there.
    bool FindClosestPoint(const Vector& point, Vector& closest, Vector& normal) const;

private:
    DatabaseItem* m_item;
    DatumBase* m_datum;
    FeatureCheckBase* m_check;
};
