#pragma once
// Position with a lower tier: a second, smaller zone that relates the features to each other and
// to the datums the lower tier repeats.
#include "gdt/GDTCheckTruePosition.h"

class GDTCheckTruePositionComposite : public GDTCheckTruePosition
{
    DECLARE_SERIAL(GDTCheckTruePositionComposite)
public:
    GDTCheckTruePositionComposite() { m_checkKind = TruePositionComposite; }
    ~GDTCheckTruePositionComposite() override = default;

    // The true-position form, then a version byte 0, the lower-tier tolerance, the three datum
    // flags and the lower-tier modifier.
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Composite True Position"); }
    void ScaleLengths(double factor) override;
    bool IsComposite() const override { return true; }
    bool HasLowerTier() const override { return true; }
    // The whole true-position sheet copied, then "ToleranceLowerTier" and
    // "MaterialModifierLowerTier"; the grid shows this second store.
    void BuildPropertyStore(int argument) override;
    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override;
    CBKWPropertyStore* GetCompositePropertyStore() const { return m_compositeStore.Get(); }
    void UpdateAnnotation(AnnotationTextRecord& record) override;
    GDTAnalysis::IGDTAnnotation* CreateEngineTolerance(CStringArray& messages) override;
    // The upper tier as the true position, then the lower tier's results; the lower-tier amount is
    // the one of the lower-tier feature that gives its measured value.
    bool ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance, GDTAnalysis::CTransform& nominalFrame,
                           GDTAnalysis::CTransform& actualFrame, GDTAnalysis::CTransform& fitTransform,
                           double& measured) override;
    void GetToleranceText(CString& upper, CString& lower) const override;

    MCM& GetLowerTierMaterialModifier() { return m_lowerTierModifier; }
    double GetLowerTierTolerance() const { return m_lowerTierTolerance; }
    void SetLowerTierTolerance(double tolerance) { m_lowerTierTolerance = tolerance; }
    double GetLowerTierMeasuredValue() const { return m_lowerTierMeasuredValue; }
    double GetLowerTierOutOfTolerance() const { return m_lowerTierOutOfTolerance; }
    // Whether the lower tier repeats the primary, secondary and tertiary datum.
    int m_datumFlags[3] = {0, 0, 0};

private:
    MCM m_lowerTierModifier;
    double m_lowerTierTolerance = 0.0;
    CBKWPropertyStore::CBKWPropertyStoreHolder m_compositeStore;
};
