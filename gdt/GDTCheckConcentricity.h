#pragma once
// Concentricity of a feature's cross-section centres about the check's datum axis, in a
// cylindrical zone, with a material modifier.
#include "gdt/GDTCheckBase.h"
#include "gdt/MCM.h"

class GDTCheckConcentricity : public GDTCheckBase
{
    DECLARE_SERIAL(GDTCheckConcentricity)
public:
    GDTCheckConcentricity() { m_checkKind = Concentricity; }

    // The base part, then byte 0, the tolerance and the modifier.
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Concentricity"); }
    void ScaleLengths(double factor) override;
    int UsesDatumReferenceFrame() override { return 1; }
    // The base sheet, then "Tolerance" and "MaterialModifier" under "Tolerance".
    void BuildPropertyStore(int argument) override;
    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override;
    CBKWPropertyStore* GetConcentricityPropertyStore() const { return m_concentricityStore.Get(); }
    void UpdateAnnotation(AnnotationTextRecord& record) override;
    // A CGDTConcentricity with the material condition and the tolerance in engine units.
    GDTAnalysis::IGDTAnnotation* CreateEngineTolerance(CStringArray& messages) override;
    // The engine's frames and one result per cross-section centre; the check's out-of-tolerance
    // amount is that of the centre the measured value came from (the largest value, the last of
    // equal ones).
    bool ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance, GDTAnalysis::CTransform& nominalFrame,
                           GDTAnalysis::CTransform& actualFrame, GDTAnalysis::CTransform& fitTransform,
                           double& measured) override;
    void GetToleranceText(CString& upper, CString& lower) const override;

    MCM& GetMaterialModifier() { return m_materialModifier; }
    double GetTolerance() const { return m_tolerance; }
    void SetTolerance(double tolerance) { m_tolerance = tolerance; }

private:
    MCM m_materialModifier;
    double m_tolerance = 0.0;
    CBKWPropertyStore::CBKWPropertyStoreHolder m_concentricityStore;
};
