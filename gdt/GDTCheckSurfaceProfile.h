#pragma once
// Profile of a surface in a datum reference frame: a zone of a total width about the nominal
// surface, the outer tolerance being the part of it outside the surface. Results are per point.
#include "gdt/GDTCheckBase.h"

namespace GDTAnalysis
{
class IGDTProfile;
}

class GDTCheckSurfaceProfile : public GDTCheckBase
{
    DECLARE_SERIAL(GDTCheckSurfaceProfile)
public:
    // The version this class writes of its own part.
    static constexpr BYTE ProfileVersion = 7;

    GDTCheckSurfaceProfile() { m_checkKind = SurfaceProfile; }

    // The base part, then the version, the tolerance and the outer tolerance; older versions
    // carry dropped values and may lack the outer tolerance (then half the tolerance).
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Surface Profile"); }
    void ScaleLengths(double factor) override;
    // The base sheet copied, then "Tolerance" and "OuterTolerance"; the grid shows this store.
    void BuildPropertyStore(int argument) override;
    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override;
    CBKWPropertyStore* GetProfilePropertyStore() const { return m_profileStore.Get(); }
    int UsesDatumReferenceFrame() override { return 1; }
    void UpdateAnnotation(AnnotationTextRecord& record) override;
    GDTAnalysis::IGDTAnnotation* CreateEngineTolerance(CStringArray& messages) override;
    // One result per measured point: passed when its zone width is within the tolerance.
    bool ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance, GDTAnalysis::CTransform& nominalFrame,
                           GDTAnalysis::CTransform& actualFrame, GDTAnalysis::CTransform& fitTransform,
                           double& measured) override;
    void GetToleranceText(CString& upper, CString& lower) const override;

    double GetTolerance() const { return m_tolerance; }
    void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    double GetOuterTolerance() const { return m_outerTolerance; }
    void SetOuterTolerance(double outer) { m_outerTolerance = outer; }

protected:
    // The check's name, tolerance and outer tolerance into the engine's profile.
    void SetEngineProfile(GDTAnalysis::IGDTProfile& profile) const;

private:
    double m_tolerance = 0.0;
    double m_outerTolerance = 0.0;
    CBKWPropertyStore::CBKWPropertyStoreHolder m_profileStore;
};
