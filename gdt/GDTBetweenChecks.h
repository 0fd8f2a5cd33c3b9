#pragma once
// Distance and angle checks: the check's first feature is the origin the others are measured
// from. During an evaluation iteration the origin and its point bucket are set aside, so only
// the other features are evaluated; the origin's engine feature goes to the engine tolerance.
#include "gdt/GDTSizeCheck.h"
#include "gdtengine/tolerances/BetweenTolerances.h"
#include "olmarek/Vector.h"

class GDTFeatureBase;
class PointWithOffsetBucket;

template <class Engine, int TypeId> class GDTBetweenCheck : public GDTSizeCheck<Engine, TypeId, true>
{
public:
    ~GDTBetweenCheck() override;

    const Vector& GetDirection() const { return this->m_direction; }
    void SetDirection(const Vector& direction) { this->m_direction = direction; }

    // The direction is scaled too; the engine gets it normalised.
    void ScaleLengths(double factor) override;
    // Sets the origin and its bucket aside; "Need at least 2 features" with fewer than two.
    int PrepareFeatureSets() override;
    // Puts the origin and its bucket back at the front.
    void RestoreFeatureSets() override;

    GDTFeatureBase* GetOriginFeature() const { return m_originFeature; }
    GDTAnalysis::IGDTFeature* GetOriginEngineFeature() const { return m_originEngineFeature; }

protected:
    // The origin's engine feature, the direction mode of the stored direction and the direction.
    void PrepareEngineTolerance(Engine& tolerance) override;
    // The engine's direction mode that takes the stored direction.
    virtual int DirectionOption() const = 0;

private:
    GDTFeatureBase* m_originFeature = nullptr;
    PointWithOffsetBucket* m_originBucket = nullptr;
    GDTAnalysis::IGDTFeature* m_originEngineFeature = nullptr;
};

class GDTCheckDistanceBetween : public GDTBetweenCheck<GDTAnalysis::CGDTDistanceBetween, GDTIds::DistanceBetweenType>
{
    DECLARE_SERIAL(GDTCheckDistanceBetween)
public:
    GDTCheckDistanceBetween() { m_checkKind = DistanceBetween; }

    // The base part, then byte 1, the dimension and the direction (version 0 has no direction).
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Distance Between"); }

protected:
    int DirectionOption() const override { return 4; }
};

class GDTCheckAngleBetween : public GDTBetweenCheck<GDTAnalysis::CGDTAngleBetween, GDTIds::AngleBetweenType>
{
    DECLARE_SERIAL(GDTCheckAngleBetween)
public:
    GDTCheckAngleBetween() { m_checkKind = AngleBetween; }

    // The base part, then byte 0, the dimension and the direction.
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Angle Between"); }

protected:
    int Quantity() const override { return GDTDimension::AngleQuantity; }
    int DirectionOption() const override { return 3; }
    void AddOwnProperties(CBKWPropertyStore& store) override { AddDirectionProperties(store, m_direction); }
};
