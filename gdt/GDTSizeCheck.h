#pragma once
// Base of the size and distance checks: the check's tolerance is one dimension tolerance, handed
// to the engine's dimension tolerance of the check's kind; each engine record (the size found for
// one feature and its excess over the limits) comes back as a GDTResult in the job's units.
#include "controls/properties/CBKWPropertyStore.h"
#include "document/settings/VXJobUnitsProfile.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/GDTDimension.h"
#include "gdt/GDTDimensionProperties.h"
#include "gdt/OstregaUnitsProfile.h"
#include "gdtengine/model/MyString.h"
#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"
#include "olmarek/BKWObHolder.h"
#include "olmarek/Vector.h"
#include "platform/archive/CArchive.h"

#include <memory>
#include <type_traits>
#include <utility>

// Engine: the engine's concrete tolerance answering TypeId; its GetResults() records have GetValue()
// (or GetActual()), GetExcess() and GetFeature(). A check measured along a direction keeps it
// between its dimension and its property store.
template <class Engine, int TypeId, bool WithDirection = false> class GDTSizeCheck : public GDTCheckBase
{
public:
    using Record = typename decltype(std::declval<Engine&>().GetResults())::value_type;

    GDTDimension& GetDimension() const { return *m_dimension.Get(); }
    // Takes the dimension, which gets the check's quantity; the former one is deleted.
    void SetDimension(GDTDimension* dimension)
    {
        dimension->SetQuantity(Quantity());
        m_dimension.Set(dimension);
    }

    void ScaleLengths(double factor) override
    {
        FeatureCheckBase::ScaleLengths(factor);
        GetDimension().ScaleLengths(factor);
    }

    void UpdateAnnotation(AnnotationTextRecord& record) override
    {
        GDTCheckBase::UpdateAnnotation(record);
        record.FrameFlag = 0;
        record.KeepLeadingZero = 1;
        record.SymbolText.Empty();
        CString nominal, upper, lower;
        GetDimension().GetAnnotationTexts(nominal, upper, lower);
        nominal = DecorateNominal(nominal);
        record.ToleranceTexts.push_back(nominal);
        record.UpperTexts.push_back(upper);
        record.LowerTexts.push_back(lower);
    }

    GDTAnalysis::IGDTAnnotation* CreateEngineTolerance(CStringArray& messages) override
    {
        GDTCheckBase::CreateEngineTolerance(messages);
        auto tolerance = std::make_unique<Engine>();
        tolerance->SetName(GDTAnalysis::CMyString(m_name.GetString()));
        PrepareEngineTolerance(*tolerance);
        GetDimension().ApplyToTolerance(tolerance.get());
        return tolerance.release();
    }

    // The check's out-of-tolerance amount is that of the record whose size is the measured value
    // (the last of equal ones).
    bool ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance, GDTAnalysis::CTransform& nominalFrame,
                           GDTAnalysis::CTransform& actualFrame, GDTAnalysis::CTransform& fitTransform,
                           double& measured) override
    {
        auto* own = dynamic_cast<Engine*>(
            BeginEngineResults(tolerance, TypeId, nominalFrame, actualFrame, fitTransform, measured));
        if (!own)
            return false;
        const double measuredInJobUnits = ToJobUnits(measured);
        for (const Record& record : own->GetResults()) {
            GDTResult* result = NewExcessResult(GDTAnalysis::MeasuredValueOf(record), record.GetExcess(),
                                                [this](double value) { return ToJobUnits(value); });
            const double value = result->m_value, excess = result->m_outOfTolerance;
            FileFeatureResult(result, record.GetFeature());
            if (value == measuredInJobUnits) {
                m_hasOutOfTolerance = 1;
                m_outOfTolerance = excess;
            }
        }
        return true;
    }

    // The base sheet, then the dimension brought to the kind its type names, with its entries.
    void BuildPropertyStore(int argument) override
    {
        CBKWPropertyStore& store = m_sizeStore.Recreate();
        store.m_filled = TRUE;
        GDTCheckBase::BuildPropertyStore(argument);
        CBKWPropertyStore::AppendCopies(*GetCheckPropertyStore(), store);
        AlignDimensionKind(m_dimension, Quantity());
        AddDimensionProperties(store, GetDimension());
        AddOwnProperties(store);
    }

    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override
    {
        BuildPropertyStore(argument);
        return ShowDimensionStore(*m_sizeStore.Get(), grid);
    }

    // Also out of date once the tolerance type names another kind than the one held.
    int PropertiesOutOfDate() override
    {
        return FeatureCheckBase::PropertiesOutOfDate() || !DimensionKindMatchesType(GetDimension()) ? 1 : 0;
    }

    CBKWPropertyStore* GetSizePropertyStore() const { return m_sizeStore.Get(); }

    void GetToleranceText(CString& upper, CString& lower) const override
    {
        upper = GetDimension().GetText();
        lower.Empty();
    }

protected:
    // The dimension's quantity for this check: length or angle.
    virtual int Quantity() const { return GDTDimension::Length; }
    // The nominal text of the annotation as the check shows it.
    virtual CString DecorateNominal(const CString& nominal) const { return nominal; }
    // Entries after the dimension's.
    virtual void AddOwnProperties(CBKWPropertyStore&) {}
    // The check's own settings on its new engine tolerance, before the dimension's.
    virtual void PrepareEngineTolerance(Engine&) {}

    double ToJobUnits(double value) const
    {
        const OstregaUnitsProfile engine;
        const VXJobUnitsProfile job;
        return Quantity() == GDTDimension::AngleQuantity ? BKWUnits::Angle::Convert(value, engine, job)
                                                         : BKWUnits::Length::Convert(value, engine, job);
    }

    // The own part written as version `version`: the byte, then the dimension holder.
    void SerializeDimension(CArchive& ar, BYTE version, BYTE& versionRead)
    {
        if (ar.IsStoring())
            ar << version;
        else
            ar >> versionRead;
        m_dimension.Serialize(ar);
    }

    struct NoDirection {
    };

    BKWObHolder<GDTDimension> m_dimension;
    [[no_unique_address]] std::conditional_t<WithDirection, Vector, NoDirection> m_direction;
    CBKWPropertyStore::CBKWPropertyStoreHolder m_sizeStore;
};
