// An instrument's scale correction from the job's scale bars.
#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/InstrumentRef.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "platform/core/Arrays.h"

#include <vector>

namespace
{
// One bar that takes part in an instrument's scale adjustment.
struct InstCompBarElement {
    unsigned long index = 0;
    double nominal = 1.0;
    double measured = 1.0;
    double uncertainty = 1.0;
    double scale = 1.0;

    // Nominal over measured; 1 for a bar without nominal length.
    void ComputeScale()
    {
        if (nominal != 0.0)
            scale = nominal / measured;
    }
};
} // namespace

bool ScaleBarWrapper::AdjustInstrumentScale(const InstrumentRef& instrument, double& factor, CStringArray& lines)
{
    factor = 1.0;
    RecomputeMeasuredLengths();
    if (!m_pDocument) {
        lines.Add(BKWLang.Get("No scale bars were measured by this instrument!"));
        return false;
    }
    const CollectionArray& database = m_pDocument->GetDatabase();
    const auto measuredBy = [&](const TargetRef& point) {
        const Target* target = database.GetTarget(point);
        return target && target->GetMeasurementList().HasMeasurementFrom(database, instrument, true);
    };

    std::vector<InstCompBarElement> elements;
    std::vector<double> uncertainties;
    for (unsigned long i = 0; i < m_bars.GetSize(); ++i) {
        const ScaleBar& bar = m_bars[i];
        if (!bar.m_bMeasured || !measuredBy(bar.m_beginRef) || !measuredBy(bar.m_endRef))
            continue;
        InstCompBarElement element;
        element.index = i;
        element.nominal = bar.m_dLength;
        element.measured = bar.m_dMeasuredLength;
        element.uncertainty = bar.m_dUncertainty;
        element.ComputeScale();
        elements.push_back(element);
        if (bar.m_dUncertainty != 0.0)
            uncertainties.push_back(bar.m_dUncertainty);
    }
    double averageUncertainty = 0.0;
    for (double u : uncertainties)
        averageUncertainty += u;
    if (!uncertainties.empty())
        averageUncertainty /= double(uncertainties.size());

    if (elements.empty()) {
        lines.Add(BKWLang.Get("No scale bars were measured by this instrument!"));
        return false;
    }
    std::vector<double> weights;
    double weightSum = 0.0;
    double productSum = 0.0;
    for (const InstCompBarElement& element : elements) {
        const double weight = element.uncertainty != 0.0 ? averageUncertainty / element.uncertainty : 1.0;
        weights.push_back(weight);
        weightSum += weight;
        productSum += weight * element.scale;
    }
    if (weightSum == 0.0) {
        lines.Add(BKWLang.Get("Error computing scale adjustment factor."));
        return false;
    }
    factor = productSum / weightSum;

    lines.Add("Weight,\tScale Adjustment,\tNominal Length,\tActual Length,\tDelta,\t\tDelta w/ new Scale,\t\tPoints");
    for (size_t i = 0; i < elements.size(); ++i) {
        const InstCompBarElement& element = elements[i];
        const ScaleBar& bar = m_bars[element.index];
        CString line;
        line.Format("%8.3f,\t%f,\t%f,\t%f,\t%f,\t%f,\t%s - %s ", AdjustDoubleForRounding(weights[i]),
                    AdjustDoubleForRounding(element.scale), AdjustDoubleForRounding(element.nominal),
                    AdjustDoubleForRounding(element.measured),
                    AdjustDoubleForRounding(element.measured - element.nominal),
                    AdjustDoubleForRounding(element.measured * factor - element.nominal),
                    static_cast<const char*>(m_pDocument->GetTargetName(bar.m_beginRef)),
                    static_cast<const char*>(m_pDocument->GetTargetName(bar.m_endRef)));
        lines.Add(line);
    }
    CString average;
    average.Format("%s  %f", static_cast<const char*>(BKWLang.Get("Weighted average scale adjustment:")),
                   AdjustDoubleForRounding(factor));
    lines.Add(average);
    return true;
}

bool Instrument::SetScaleFromScaleBars()
{
    CTDoc* document = GetDocument();
    if (!document)
        return false;
    double factor = 1.0;
    CStringArray lines;
    if (!document->m_pScaleBars->AdjustInstrumentScale(GetRef(), factor, lines)) {
        CString text;
        StringHelper::ArrayToMultiLineString(lines, text);
        AfxMessageBox(text);
        return false;
    }
    const double current = GetScaleFactor();
    const double scale = current * factor;
    lines.Add("");
    CString change;
    change.Format("Current Scale Factor = %.10f, New Scale Factor = %.10f", AdjustDoubleForRounding(current),
                  AdjustDoubleForRounding(scale));
    lines.Add(change);
    CString question;
    StringHelper::ArrayToMultiLineString(lines, question);
    question += BKWLang.Get("\nApply to instrument?");
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return false;

    SetScaleFactor(scale);
    RecomputeMeasuredTargets();
    document->DeferTreeUpdate();
    AfxMessageBox(BKWLang.Get("Instrument scale changed."));
    const CString title =
        BKWLang.Get("Instrument scale changed based in scale bar measurements.  Measured targets recomputed.");
    document->AddLogEntryWithLines(title, lines, LogEntry::eDataChange);
    GetLog().AddEntry(title, lines, LogEntry::eDataChange);
    return true;
}
