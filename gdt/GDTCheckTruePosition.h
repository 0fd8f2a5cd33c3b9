#pragma once
// Position of a feature, or of a pattern of features, in the check's datum reference frame.
#include "gdt/GDTCheckBase.h"
#include "gdt/MCM.h"
#include "gdt/ProjectedZone.h"
#include "gdt/Zone.h"
#include "gdtengine/model/MyString.h"

#include <memory>

class GDTCheckTruePosition : public GDTCheckBase
{
    DECLARE_SERIAL(GDTCheckTruePosition)
public:
    static constexpr BYTE ArchiveVersion = 5;

    GDTCheckTruePosition() { m_checkKind = TruePosition; }
    ~GDTCheckTruePosition() override = default;

    // The base part, then version 5: tolerance, modifier, zone, projected zone.
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("True Position"); }
    void ScaleLengths(double factor) override;
    int UsesDatumReferenceFrame() override { return 1; }
    // The base sheet, then "Zone", "Tolerance", "MaterialModifier", "HasProjectedZone" and
    // "ProjectedZoneValue" under "Tolerance".
    void BuildPropertyStore(int argument) override;
    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override;
    void UpdateAnnotation(AnnotationTextRecord& record) override;
    // A CGDTPosition with the zone, projected zone, material condition and tolerance.
    GDTAnalysis::IGDTAnnotation* CreateEngineTolerance(CStringArray& messages) override;
    // The engine's frames and one result per feature; the check's out-of-tolerance amount is the
    // one of the last feature whose value is the measured value.
    bool ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance, GDTAnalysis::CTransform& nominalFrame,
                           GDTAnalysis::CTransform& actualFrame, GDTAnalysis::CTransform& fitTransform,
                           double& measured) override;
    void GetToleranceText(CString& upper, CString& lower) const override;

    Zone& GetZone() { return m_zone; }
    ProjectedZone& GetProjectedZone() { return m_projectedZone; }
    MCM& GetMaterialModifier() { return m_materialModifier; }
    double GetTolerance() const { return m_tolerance; }
    void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    CBKWPropertyStore* GetPositionPropertyStore() const { return m_positionStore.Get(); }

protected:
    // A new engine position tolerance (plain or composite) with the check's name, zone, projected zone,
    // material condition and tolerance.
    template <class Position> std::unique_ptr<Position> NewPositionTolerance(CStringArray& messages);

    Zone m_zone;
    ProjectedZone m_projectedZone;
    MCM m_materialModifier;
    double m_tolerance = 0.0;
    CBKWPropertyStore::CBKWPropertyStoreHolder m_positionStore;
};

template <class Position> std::unique_ptr<Position> GDTCheckTruePosition::NewPositionTolerance(CStringArray& messages)
{
    GDTCheckBase::CreateEngineTolerance(messages);
    auto position = std::make_unique<Position>();
    position->SetName(GDTAnalysis::CMyString(m_name.GetString()));
    position->SetZoneType(m_zone.GetPositionZoneType());
    double height = 0.0;
    if (m_projectedZone.Get(height))
        position->SetProjectedZone(true, ToEngineUnits(height));
    position->SetMaterialCondition(m_materialModifier.GetEngineCode());
    position->SetTolerance(ToEngineUnits(m_tolerance));
    return position;
}
