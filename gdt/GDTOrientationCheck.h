#pragma once
// Base of the orientation checks (angularity, perpendicularity, parallelism): a zone, a material
// modifier and a projected zone on each feature, in the check's datum reference frame. The engine
// tolerance gets its values in the engine's units; the engine's datum frames and each per-feature
// record (orientation error and its excess) come back in the job's units.
#include "gdt/Annotation.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/GDTSymbolFont.h"
#include "gdt/MCM.h"
#include "gdt/ProjectedZone.h"
#include "gdt/ToleranceSheet.h"
#include "gdt/Zone.h"
#include "gdtengine/model/MyString.h"
#include "gdtengine/tolerances/OrientationTolerance.h"
#include "platform/archive/CArchive.h"

#include <memory>

// Engine: the engine's concrete orientation tolerance of the check's kind.
template <class Engine> class GDTOrientationCheck : public GDTCheckBase
{
public:
    Zone& GetZone() { return m_zone; }
    ProjectedZone& GetProjectedZone() { return m_projectedZone; }
    MCM& GetMaterialModifier() { return m_materialModifier; }
    double GetTolerance() const { return m_tolerance; }
    void SetTolerance(double tolerance) { m_tolerance = tolerance; }

    int UsesDatumReferenceFrame() override { return 1; }

    // The base sheet copied, then the zone, tolerance, modifier and projected zone under
    // "Tolerance"; the grid shows this store.
    void BuildPropertyStore(int argument) override
    {
        GDTCheckBase::BuildPropertyStore(argument);
        if (CBKWPropertyStore* store = ToleranceSheet::Start(m_orientationStore, *GetCheckPropertyStore()))
            ToleranceSheet::AddZonedTolerance(*store, m_zone, m_tolerance, m_materialModifier, m_projectedZone);
    }
    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override
    {
        BuildPropertyStore(argument);
        return ToleranceSheet::Show(*m_orientationStore.Get(), grid);
    }
    CBKWPropertyStore* GetOrientationPropertyStore() const { return m_orientationStore.Get(); }

    // The base part, then the version byte and the tolerance, modifier, zone and projected zone;
    // a record of a later version reads as the latest, an older one lacks the settings added after it.
    void Serialize(CArchive& ar) override
    {
        GDTCheckBase::Serialize(ar);
        const RecordLayout layout = Layout();
        if (ar.IsStoring()) {
            ar << layout.latest << m_tolerance;
            m_materialModifier.Serialize(ar);
            m_zone.Serialize(ar);
            m_projectedZone.Serialize(ar);
            return;
        }
        BYTE version;
        ar >> version;
        SkipDroppedFields(ar, version);
        if (version >= layout.toleranceFrom)
            ar >> m_tolerance;
        if (version >= layout.modifierFrom)
            m_materialModifier.Serialize(ar);
        if (version >= layout.zoneFrom)
            m_zone.Serialize(ar);
        if (version >= layout.projectedFrom)
            m_projectedZone.Serialize(ar);
    }

    void ScaleLengths(double factor) override
    {
        FeatureCheckBase::ScaleLengths(factor);
        m_tolerance *= factor;
        m_projectedZone.ScaleLengths(factor);
    }

    void UpdateAnnotation(AnnotationTextRecord& record) override
    {
        GDTCheckBase::UpdateAnnotation(record);
        const int type = AnnotationType();
        record.SymbolText = Annotation::GetSymbolText(Annotation(), &type);
        record.ToleranceTexts.push_back(m_zone.GetSymbolText() + FormatNumber(m_tolerance) +
                                        m_materialModifier.GetSymbolText() + m_projectedZone.GetText());
    }

    // Zone type 0 for a cylindrical zone, else two planes; the projected zone only when it is on.
    GDTAnalysis::IGDTAnnotation* CreateEngineTolerance(CStringArray& messages) override
    {
        GDTCheckBase::CreateEngineTolerance(messages);
        auto tolerance = std::make_unique<Engine>();
        tolerance->SetName(GDTAnalysis::CMyString(m_name.GetString()));
        tolerance->SetZoneType(m_zone.GetOrientationZoneType());
        double height = 0.0;
        if (m_projectedZone.Get(height))
            tolerance->SetProjectedZone(true, ToEngineUnits(height));
        tolerance->SetMaterialCondition(m_materialModifier.GetEngineCode());
        tolerance->SetTolerance(ToEngineUnits(m_tolerance));
        return tolerance.release();
    }

    // The engine's frames and one result per record; the record whose value is the measured value
    // gives the check its out-of-tolerance amount.
    bool ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance, GDTAnalysis::CTransform& nominalFrame,
                           GDTAnalysis::CTransform& actualFrame, GDTAnalysis::CTransform& fitTransform,
                           double& measured) override
    {
        auto* orientation = static_cast<GDTAnalysis::IGDTOrientation*>(
            BeginEngineResults(tolerance, GDTIds::Orientation, nominalFrame, actualFrame, fitTransform, measured));
        if (!orientation)
            return false;
        nominalFrame = orientation->GetNominalDatumFrame();
        actualFrame = orientation->GetActualDatumFrame();
        fitTransform = orientation->GetFitTransform();
        m_datumFrameFlag = 1;

        const double measuredInJobUnits = ToJobUnits(measured);
        for (const GDTAnalysis::COrientationResult& record : orientation->GetResults()) {
            GDTResult* result = NewExcessResult(record.GetZone(), record.GetExcess(), ToJobUnits);
            NoteMeasuredRecord(*result, measuredInJobUnits);
            FileFeatureResult(result, record.GetFeature());
        }
        return true;
    }

    void GetToleranceText(CString& upper, CString& lower) const override
    {
        upper = FormatValueWithModifier(m_tolerance, m_materialModifier.GetText());
        lower.Empty();
    }

protected:
    // The annotation type whose symbol the check shows.
    virtual int AnnotationType() const = 0;

    // How the check's own record has grown: the version this program writes and the version that
    // added each setting.
    struct RecordLayout {
        BYTE latest;
        BYTE toleranceFrom, modifierFrom, zoneFrom, projectedFrom;
    };
    virtual RecordLayout Layout() const = 0;
    // Reads past what a record of version `version` carries before its settings and no longer used.
    virtual void SkipDroppedFields(CArchive& ar, BYTE version) = 0;

    Zone m_zone;
    ProjectedZone m_projectedZone;
    MCM m_materialModifier;
    double m_tolerance = 0.0;
    CBKWPropertyStore::CBKWPropertyStoreHolder m_orientationStore;
};
