#pragma once
// Base of the form checks (flatness, circularity, cylindricity, straightness): a tolerance on the
// form of each feature, no datums. The engine tolerance gets the tolerance in the engine's units and
// each of its per-feature records comes back as a GDTResult in the job's units.
#include "gdt/Annotation.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/GDTSymbolFont.h"
#include "gdt/MCM.h"
#include "gdt/ToleranceSheet.h"
#include "gdt/Zone.h"
#include "gdtengine/model/MyString.h"
#include "gdtengine/tolerances/FormTolerances.h"
#include "platform/archive/CArchive.h"

#include <memory>
#include <utility>

// What a form check keeps before its tolerance: nothing, or a zone and a material modifier.
struct NoFormSettings {
};
struct ZoneAndModifier {
    Zone zone;
    MCM materialModifier;
};

// Engine: the engine's concrete tolerance answering TypeId; its GetResults() records have GetValue()
// and GetFeature().
template <class Engine, int TypeId, class Leading = NoFormSettings> class GDTFormCheck : public GDTCheckBase
{
public:
    using Record = typename decltype(std::declval<Engine&>().GetResults())::value_type;

    double GetTolerance() const { return m_tolerance; }
    void SetTolerance(double tolerance) { m_tolerance = tolerance; }

    void ScaleLengths(double factor) override
    {
        FeatureCheckBase::ScaleLengths(factor);
        m_tolerance *= factor;
    }

    // The base sheet copied, then the check's tolerance entries under "Tolerance"; the grid shows
    // this store.
    void BuildPropertyStore(int argument) override
    {
        GDTCheckBase::BuildPropertyStore(argument);
        if (CBKWPropertyStore* store = ToleranceSheet::Start(m_formStore, *GetCheckPropertyStore()))
            AddToleranceEntries(*store);
    }
    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override
    {
        BuildPropertyStore(argument);
        return ToleranceSheet::Show(*m_formStore.Get(), grid);
    }
    CBKWPropertyStore* GetFormPropertyStore() const { return m_formStore.Get(); }

    void UpdateAnnotation(AnnotationTextRecord& record) override
    {
        GDTCheckBase::UpdateAnnotation(record);
        const int type = AnnotationType();
        record.SymbolText = Annotation::GetSymbolText(Annotation(), &type);
        record.ToleranceTexts.push_back(ToleranceCompartment());
    }

    GDTAnalysis::IGDTAnnotation* CreateEngineTolerance(CStringArray& messages) override
    {
        GDTCheckBase::CreateEngineTolerance(messages);
        auto tolerance = std::make_unique<Engine>();
        tolerance->SetName(GDTAnalysis::CMyString(m_name.GetString()));
        SetEngineValues(*tolerance, ToEngineUnits(m_tolerance));
        return tolerance.release();
    }

    bool ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance, GDTAnalysis::CTransform& nominalFrame,
                           GDTAnalysis::CTransform& actualFrame, GDTAnalysis::CTransform& fitTransform,
                           double& measured) override
    {
        auto* own = dynamic_cast<Engine*>(
            BeginEngineResults(tolerance, TypeId, nominalFrame, actualFrame, fitTransform, measured));
        if (!own)
            return false;
        const double measuredInJobUnits = ToJobUnits(measured);
        for (const auto& record : own->GetResults()) {
            auto* result = new GDTResult;
            result->m_value = ToJobUnits(record.GetValue());
            JudgeResult(record, *result, measuredInJobUnits);
            FileFeatureResult(result, record.GetFeature());
        }
        return true;
    }

    void GetToleranceText(CString& upper, CString& lower) const override
    {
        upper = FormatValue(m_tolerance);
        lower.Empty();
    }

protected:
    // The annotation type whose symbol the check shows.
    virtual int AnnotationType() const = 0;
    // The tolerance compartment of the annotation text.
    virtual CString ToleranceCompartment() const { return FormatNumber(m_tolerance); }
    virtual void AddToleranceEntries(CBKWPropertyStore& store)
    {
        ToleranceSheet::AddDouble(store, "Tolerance", "Tolerance value", &m_tolerance);
    }
    virtual void SetEngineValues(Engine& tolerance, double engineTolerance) { tolerance.SetTolerance(engineTolerance); }
    // Passed when the value is within the tolerance; a value that does not compare fails.
    virtual void JudgeResult(const Record&, GDTResult& result, double /*measuredInJobUnits*/)
    {
        result.m_status = m_tolerance >= result.m_value ? passed : failed;
    }

    // The own part of the checks written as version 0: the byte, then the tolerance.
    void SerializeTolerance(CArchive& ar)
    {
        if (ar.IsStoring()) {
            ar << BYTE(0) << m_tolerance;
            return;
        }
        BYTE version;
        ar >> version >> m_tolerance;
    }

    [[no_unique_address]] Leading m_leading;
    double m_tolerance = 0.0;
    CBKWPropertyStore::CBKWPropertyStoreHolder m_formStore;
};
