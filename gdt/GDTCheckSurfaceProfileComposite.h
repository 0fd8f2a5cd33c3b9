#pragma once
// Surface profile with a lower tier: a second zone, usually smaller, that relates the surface to the
// datums the lower tier repeats.
#include "gdt/GDTCheckSurfaceProfile.h"

class GDTCheckSurfaceProfileComposite : public GDTCheckSurfaceProfile
{
    DECLARE_SERIAL(GDTCheckSurfaceProfileComposite)
public:
    // The version this class writes of its own part.
    static constexpr BYTE CompositeVersion = 1;

    GDTCheckSurfaceProfileComposite() { m_checkKind = SurfaceProfileComposite; }

    // The surface-profile form, then the version, the lower-tier tolerance, the three datum flags
    // and the lower-tier outer tolerance (half the lower-tier tolerance in version 0).
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Composite Surface Profile"); }
    void ScaleLengths(double factor) override;
    // The whole surface-profile sheet copied, then "ToleranceLowerTier" and
    // "OuterToleranceLowerTier"; the grid shows this second store.
    void BuildPropertyStore(int argument) override;
    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override;
    CBKWPropertyStore* GetCompositePropertyStore() const { return m_compositeStore.Get(); }
    bool IsComposite() const override { return true; }
    bool HasLowerTier() const override { return true; }
    void UpdateAnnotation(AnnotationTextRecord& record) override;
    GDTAnalysis::IGDTAnnotation* CreateEngineTolerance(CStringArray& messages) override;
    // The upper tier as the surface profile, then one result per lower-tier point.
    bool ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance, GDTAnalysis::CTransform& nominalFrame,
                           GDTAnalysis::CTransform& actualFrame, GDTAnalysis::CTransform& fitTransform,
                           double& measured) override;
    void GetToleranceText(CString& upper, CString& lower) const override;

    double GetLowerTierTolerance() const { return m_lowerTierTolerance; }
    void SetLowerTierTolerance(double tolerance) { m_lowerTierTolerance = tolerance; }
    double GetLowerTierOuterTolerance() const { return m_lowerTierOuterTolerance; }
    void SetLowerTierOuterTolerance(double outer) { m_lowerTierOuterTolerance = outer; }

private:
    double m_lowerTierTolerance = 0.0;
    double m_lowerTierOuterTolerance = 0.0;

public:
    // Whether the lower tier repeats the primary, secondary and tertiary datum.
    int m_datumFlags[3] = {0, 0, 0};

private:
    CBKWPropertyStore::CBKWPropertyStoreHolder m_compositeStore;
};
