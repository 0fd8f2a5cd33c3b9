#include "instruments/ScaleBarWrapper.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/DScaleBarResults.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/packets/VXIPScaleBar.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

#include <vector>

IMPLEMENT_DYNAMIC(ScaleBarWrapper, CObject)

void ScaleBarWrapper::RemoveAll()
{
    m_bars.DeleteAll();
    m_types.DeleteAll();
}

void ScaleBarWrapper::ScaleLengths(double factor)
{
    for (unsigned long i = 0; i < m_bars.GetSize(); ++i)
        m_bars[i].ScaleLengths(factor);
    for (unsigned long i = 0; i < m_types.GetSize(); ++i)
        m_types[i].ScaleLengths(factor);
}

int ScaleBarWrapper::RecomputeMeasuredLengths()
{
    for (unsigned long i = 0; i < m_bars.GetSize(); ++i) {
        ScaleBar& bar = m_bars[i];
        bar.m_bMeasured = false;
        if (!m_pDocument)
            continue;
        const CollectionArray& database = m_pDocument->GetDatabase();
        const bool begin = database.FindTarget(bar.m_strBeginCollection, bar.m_strBeginGroup, bar.m_strBeginPoint,
                                               bar.m_beginRef);
        const bool end =
            database.FindTarget(bar.m_strEndCollection, bar.m_strEndGroup, bar.m_strEndPoint, bar.m_endRef);
        if (!begin || !end)
            continue;
        const Vector& a = *database.GetTarget(bar.m_beginRef)->GetPosition();
        const Vector& b = *database.GetTarget(bar.m_endRef)->GetPosition();
        bar.m_dMeasuredLength = (b - a).Length();
        bar.m_bMeasured = true;
    }
    return int(m_bars.GetSize());
}

void ScaleBarWrapper::ShowMeasuredScaleBars()
{
    if (!m_pDocument)
        return;
    RecomputeMeasuredLengths();
    DScaleBarResults dialog(*this, *m_pDocument);
    DlgFontCode::PreModalWithFont(&dialog, DScaleBarResults::IDD);
    dialog.DoModal();
}

namespace
{
// One bar that takes part in an instrument's scale correction.
struct InstCompBarElement {
    unsigned long index = 0;
    double nominal = 1.0;
    double measured = 1.0;
    double uncertainty = 1.0;
    double ratio = 1.0;
    // A bar without a nominal length keeps the ratio 1.
    void ComputeScale()
    {
        if (nominal != 0.0)
            ratio = nominal / measured;
    }
};
} // namespace

bool ScaleBarWrapper::AdjustInstrumentScale(const InstrumentRef& instrument, double& factor, CStringArray& lines)
{
    factor = 1.0;
    RecomputeMeasuredLengths();
    if (!m_pDocument)
        return false;
    const CollectionArray& database = m_pDocument->GetDatabase();
    std::vector<InstCompBarElement> elements;
    double uncertaintySum = 0.0;
    int uncertaintyCount = 0;
    for (unsigned long i = 0; i < m_bars.GetSize(); ++i) {
        const ScaleBar& bar = m_bars[i];
        if (!bar.m_bMeasured)
            continue;
        if (!database.GetTarget(bar.m_beginRef)->GetMeasurementList().HasMeasurementFrom(database, instrument, true) ||
            !database.GetTarget(bar.m_endRef)->GetMeasurementList().HasMeasurementFrom(database, instrument, true))
            continue;
        InstCompBarElement element;
        element.index = i;
        element.nominal = bar.m_dLength;
        element.measured = bar.m_dMeasuredLength;
        element.uncertainty = bar.m_dUncertainty;
        element.ComputeScale();
        elements.push_back(element);
        if (bar.m_dUncertainty != 0.0) {
            uncertaintySum += bar.m_dUncertainty;
            ++uncertaintyCount;
        }
    }
    const double average = uncertaintyCount ? uncertaintySum / uncertaintyCount : 0.0;
    if (elements.empty()) {
        lines.Add(BKWLang.Get("No scale bars were measured by this instrument!"));
        return false;
    }
    std::vector<double> weights;
    double weightSum = 0.0, productSum = 0.0;
    for (const InstCompBarElement& element : elements) {
        const double weight = element.uncertainty != 0.0 ? average / element.uncertainty : 1.0;
        weights.push_back(weight);
        weightSum += weight;
        productSum += weight * element.ratio;
    }
    if (weightSum == 0.0) {
        lines.Add(BKWLang.Get("Error computing scale adjustment factor."));
        return false;
    }
    factor = productSum / weightSum;
    lines.Add("Weight,\tScale Adjustment,\tNominal Length,\tActual Length,\tDelta,\t\tDelta w/ new Scale,\t\tPoints");
    for (size_t k = 0; k < elements.size(); ++k) {
        const InstCompBarElement& element = elements[k];
        const ScaleBar& bar = m_bars[element.index];
        CString line;
        line.Format("%8.3f,\t%f,\t%f,\t%f,\t%f,\t%f,\t%s - %s ", AdjustDoubleForRounding(weights[k]),
                    AdjustDoubleForRounding(element.ratio), AdjustDoubleForRounding(element.nominal),
                    AdjustDoubleForRounding(element.measured),
                    AdjustDoubleForRounding(element.measured - element.nominal),
                    AdjustDoubleForRounding(element.measured * factor - element.nominal),
                    (LPCTSTR)m_pDocument->GetTargetName(bar.m_beginRef),
                    (LPCTSTR)m_pDocument->GetTargetName(bar.m_endRef));
        lines.Add(line);
    }
    CString last;
    last.Format("Weighted average scale adjustment:  %f", AdjustDoubleForRounding(factor));
    lines.Add(last);
    return true;
}

void ScaleBarWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_bars.SerializeObArray(ar);
    m_types.SerializeObArray(ar);
}

void ScaleBarWrapper::AddFromPacket(const VXIPScaleBar& packet)
{
    const double toUnits = m_pDocument ? m_pDocument->InchesToUnitsFactor() : 1.0;
    if (packet.m_addAsType) {
        auto* type = new ScaleBarType;
        type->SetFromPacket(packet);
        type->ScaleLengths(toUnits);
        m_types.Add(type);
    }
    if (packet.m_addAsBar) {
        auto* bar = new ScaleBar;
        bar->SetFromPacket(packet);
        bar->ScaleLengths(toUnits);
        m_bars.Add(bar);
    }
}
