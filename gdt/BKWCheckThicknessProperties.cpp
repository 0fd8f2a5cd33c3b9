// The thickness check's property grid, the symmetry of its tolerances and its annotation texts.
#include "controls/properties/CBKWPropertyValue.h"
#include "document/CTDoc.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/BKWCheckThickness.h"
#include "gdt/OwnCheckTolerances.h"
#include "olmarek/BKWLanguageSupport.h"

#include <cmath>

namespace
{
// In Statistic order, like the glyphs below, since both are indexed together with m_tolerances.
const char* const kThicknessStatisticNames[4] = {"Min", "Max", "Avg", "RMS"};
// GD&T symbol font glyphs of the four statistics.
const char* const kThicknessStatisticGlyphs[4] = {"\u00D8", "\u00AC", "\u221A", "\u0192"};

// Brings the tolerance into symmetric (high |high|, low -|high|) or low/high form (low -|low|,
// high |high|), both limits on; true when that changed it.
bool NormalizeThicknessSymmetry(Tolerance& tolerance, int symmetric)
{
    // Kept for the comparison at the end. Limits of -0.1 and 0.3 become -0.3 and 0.3 in symmetric
    // form, so the former low limit is lost; a low limit of 0.2 typed in low/high form becomes
    // -0.2.
    const Tolerance before = tolerance;
    if (symmetric)
        tolerance.Set(-std::fabs(tolerance.m_dHigh), std::fabs(tolerance.m_dHigh));
    else
        tolerance.Set(-std::fabs(tolerance.m_dLow), std::fabs(tolerance.m_dHigh));
    // A second call with the same switch finds nothing to change and returns false, so a grid
    // refresh triggered by this result does not repeat endlessly.
    return !(tolerance == before);
}

CString ThicknessNumber(double value)
{
    // The current document decides the number format; the plain format, which turns 2.50 into 2.5,
    // serves only when there is none.
    if (const CTDoc* document = GetCurrentDoc())
        return document->FormatNumber(value);
    CString text;
    text.Format("%g", value);
    return text;
}

// Min, max and average each followed by a blank when not empty, then RMS.
CString JoinThicknessTexts(const CString (&texts)[4])
{
    CString joined;
    // Empty texts add no blank: "A", "", "C", "D" gives "A C D". When only the RMS text is empty,
    // the result ends in a blank.
    for (int s = 0; s < 3; ++s)
        joined += texts[s] + (texts[s].IsEmpty() ? "" : " ");
    return joined + texts[3];
}
} // namespace

void BKWCheckThickness::BuildPropertyStore(int argument)
{
    CBKWPropertyStore& store = m_thicknessStore.Recreate();
    store.m_filled = TRUE;
    // The base build comes before the copy, so that the common rows are copied in their current
    // state and stand above the thickness rows.
    BKWFeatureCheckBase::BuildPropertyStore(argument);
    CBKWPropertyStore::AppendCopies(*m_ownCheckStore.Get(), store);
    DefineThicknessProperties();
}

bool BKWCheckThickness::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    return ShowStore(*m_thicknessStore.Get(), grid);
}

void BKWCheckThickness::DefineThicknessProperties()
{
    CBKWPropertyStore& store = *m_thicknessStore.Get();
    const CString misc = BKWLang.Get("Misc");
    // The row receives the address of the member, so the store must not outlive the check that
    // owns both.
    store.AddValue(store, new CBKWPropertyValueDouble(BKWLang.Get("NominalThickness"), BKWLang.Get("The Nominal Thickness"), &m_pickedValue),
                   1, misc);
    store.AddValue(
        store,
        new CBKWPropertyValueDouble(BKWLang.Get("OppositePtMaxRadialDistance"),
                                    BKWLang.Get("When looking for the opposing point, this enforces a max radial distance for the search"),
                                    &m_oppositePtMaxRadialDistance),
        1, misc);

    // Has to come before the loop, which picks the rows by m_symmetric; otherwise they would show
    // the form from before the switch was changed.
    own_check_tolerances::ApplySymmetricSwitch(m_symmetric, m_symmetricProperty, m_tolerances.data(),
                                               m_tolerances.size());
    own_check_tolerances::AddSymmetricSwitch(store, m_symmetricProperty);
    const CString tolerance = BKWLang.Get("Tolerance"), thickness = BKWLang.Get("Thickness");
    for (size_t s = 0; s < m_tolerances.size(); ++s) {
        const CString statistic = BKWLang.Get(kThicknessStatisticNames[s]);
        Tolerance& limits = m_tolerances[s];
        if (m_symmetric) {
            // Only the high limit gets a row. The low one is derived from it in
            // PropertiesOutOfDate, so an entry of 0.2 or -0.2 ends as -0.2 to 0.2.
            store.AddValue(store,
                           new CBKWPropertyValueDouble(BKWLang.Get("Thickness"), BKWLang.Get("Allowable thickness error"), &limits.m_dHigh),
                           3, tolerance, thickness, statistic);
            continue;
        }
        store.AddValue(store,
                       new CBKWPropertyValueDouble(BKWLang.Get("ThicknessLow"), BKWLang.Get("Allowable thickness error (Low)"),
                                                   &limits.m_dLow),
                       3, tolerance, thickness, statistic);
        store.AddValue(store,
                       new CBKWPropertyValueDouble(BKWLang.Get("ThicknessHigh"), BKWLang.Get("Allowable thickness error (High)"),
                                                   &limits.m_dHigh),
                       3, tolerance, thickness, statistic);
    }
}

int BKWCheckThickness::PropertiesOutOfDate()
{
    // A changed switch returns before normalizing, because doing so by the old m_symmetric could
    // overwrite a low limit that the next grid build still needs.
    if (FeatureCheckBase::PropertiesOutOfDate() || m_symmetric != m_symmetricProperty)
        return 1;
    bool changed = false;
    for (Tolerance& tolerance : m_tolerances)
        changed |= NormalizeThicknessSymmetry(tolerance, m_symmetric);
    return changed ? 1 : 0;
}

// Adds one tolerance line in any case, and matching status, measured and excess lines only when
// there are results and at least one tolerance is set.
void BKWCheckThickness::UpdateAnnotation(AnnotationTextRecord& record)
{
    BKWFeatureCheckBase::UpdateAnnotation(record);
    record.SymbolText += " \u00E6";
    record.FrameFlag = 1;
    record.KeepLeadingZero = 1;

    CString line;
    line.Format("%s %s ", "\u00C6", ThicknessNumber(m_pickedValue).GetString());
    // A limit of 0 means no limit and is therefore left out of the text.
    if (m_oppositePtMaxRadialDistance != 0.0)
        line.AppendFormat("%s %s ", "\u2260", ThicknessNumber(m_oppositePtMaxRadialDistance).GetString());
    CString texts[4];
    int used = 0;
    // Sums what FormatLimits returns for the four statistics; a total of zero selects the "NO TOL"
    // text.
    for (size_t s = 0; s < m_tolerances.size(); ++s)
        used += m_tolerances[s].FormatLimits(kThicknessStatisticGlyphs[s], texts[s]);
    line += used ? JoinThicknessTexts(texts) : BKWLang.Get("NO TOL");
    record.ToleranceTexts.push_back(line);

    if (m_results.GetSize() == 0)
        return;
    CString values[4], excesses[4];
    bool qualified = false, outside = false;
    for (size_t s = 0; s < m_tolerances.size(); ++s) {
        // Skipped statistics leave their texts empty, and the joining then leaves no gap for them.
        if (!m_tolerances[s].HasValue())
            continue;
        qualified = true;
        double excess = 0.0;
        // The non-short-circuit form calls Check for every toleranced statistic, which is needed
        // to obtain each excess even after one has failed. The values are errors against the
        // nominal, as in Evaluate, not thicknesses.
        outside |= m_tolerances[s].Check(m_errorStatistics[s], &excess) != 0;
        values[s].Format("%s %s", kThicknessStatisticGlyphs[s], ThicknessNumber(m_errorStatistics[s]).GetString());
        excesses[s].Format("%s %s", kThicknessStatisticGlyphs[s], ThicknessNumber(excess).GetString());
    }
    // With no tolerance set there is no verdict, so neither a pass nor a fail is shown.
    if (!qualified)
        return;
    // One entry goes into each of the three lists, which keeps them in step with each other.
    record.LineStatus.push_back(outside ? failed : passed);
    record.MeasuredTexts.push_back(JoinThicknessTexts(values));
    record.ExcessTexts.push_back(JoinThicknessTexts(excesses));
}
