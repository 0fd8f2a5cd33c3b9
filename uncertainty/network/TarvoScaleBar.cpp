/*
 * Pairs the job's scale bars with network points and turns them into length errors for the report
 * and, if wanted, for the adjustment. BuildFromJob makes the list and stores pointers to the
 * points, so it has to run again once points are removed. ComputeErrors then measures each bar
 * from the current point positions, and the other methods read what it stored. Bars act as
 * constraints only while the overall weight is nonzero.
 */
#include "uncertainty/network/TarvoScaleBar.h"

#include "document/CTDoc.h"
#include "instruments/ScaleBarWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/MathHelpers.h"
#include "uncertainty/network/Tarvo.h"

namespace
{
// Lets the summary tell a job without scale bars from one whose bars don't match any points.
int JobBarCount(const Tarvo& network)
{
    return int(network.document->m_pScaleBars->m_bars.GetSize());
}
} // namespace

// Bars with an end that is not a network point are left out, yet the result still counts them:
// with 5 job bars and 3 matches it returns 5. New bars start with the default weight of 1, so
// weights set on the earlier list are gone.
int TarvoScaleBarList::BuildFromJob()
{
    DeleteAll();
    const BKWObArray<ScaleBar>& bars = network->document->m_pScaleBars->m_bars;
    for (unsigned long b = 0; b < bars.GetSize(); ++b) {
        const ScaleBar& bar = *bars.GetAt(b);
        TarvoPoint* a = network->points.FindByName(bar.m_strBeginPoint);
        TarvoPoint* z = network->points.FindByName(bar.m_strEndPoint);
        if (!a || !z)
            continue;
        auto* made = new TarvoScaleBar;
        made->nameA = a->name;
        made->nameB = z->name;
        made->nominalLength = bar.m_dLength;
        made->uncertainty = bar.m_dUncertainty;
        made->pointA = a;
        made->pointB = z;
        Add(made);
    }
    return int(bars.GetSize());
}

int TarvoScaleBarList::ComputeErrors()
{
    for (unsigned long b = 0; b < GetSize(); ++b) {
        TarvoScaleBar& bar = *GetAt(b);
        bar.computed = 0;
        if (!bar.pointA || !bar.pointB)
            continue;
        bar.measuredLength = bar.pointA->position.Distance(bar.pointB->position);
        bar.error = bar.measuredLength - bar.nominalLength;
        bar.weightedError = bar.weight * bar.error;
        bar.computed = 1;
    }
    return int(GetSize());
}

// Applies the same two tests as GetConstraintErrors, so the count equals the number of values that
// method adds. Keep the two in step.
int TarvoScaleBarList::CountConstraints() const
{
    if (overallWeight == 0.0)
        return 0;
    int active = 0;
    for (unsigned long b = 0; b < GetSize(); ++b)
        active += GetAt(b)->IsActive() ? 1 : 0;
    return active;
}

// Adds to the array without emptying it. The values carry the weight of the single bar only;
// TarvoSystem multiplies them by the overall weight.
void TarvoScaleBarList::GetConstraintErrors(DoubleArray& out) const
{
    if (overallWeight == 0.0)
        return;
    for (unsigned long b = 0; b < GetSize(); ++b)
        if (GetAt(b)->IsActive())
            out.Add(GetAt(b)->weightedError);
}

// Takes every computed bar, including those weighted 0, and leaves the errors unweighted. The
// result is the length of the list, which can exceed the number of values written.
int TarvoScaleBarList::GetErrors(DoubleArray& out) const
{
    out.RemoveAll();
    for (unsigned long b = 0; b < GetSize(); ++b)
        if (GetAt(b)->computed)
            out.Add(GetAt(b)->error);
    return int(GetSize());
}

// The largest and RMS errors cover all computed bars, while the mode counts only those that
// constrain the solve. AbsMax and RMS are not called on an empty array; 0 is shown instead.
void TarvoScaleBarList::GetSummary(CString& out) const
{
    if (GetSize() > 0) {
        DoubleArray errors, constraints;
        GetErrors(errors);
        GetConstraintErrors(constraints);
        CString mode = BKWLang.Get("REPORT ONLY");
        if (constraints.GetSize() > 0)
            mode.Format("%d CONSTRAINTS", int(constraints.GetSize()));
        const int decimals = network->valuePrecision;
        const double largest = errors.GetSize() ? errors.AbsMax() : 0.0;
        const double rms = errors.GetSize() ? errors.RMS() : 0.0;
        out.Format("Scale bars:  %d defined. %s  Max err = %.*f, RMS err = %.*f", int(GetSize()), mode, decimals,
                   largest, decimals, rms);
    } else if (JobBarCount(*network) > 0) {
        out = BKWLang.Get("No points match the defined scale bars.");
    } else {
        out = BKWLang.Get("No scale bars defined.");
    }
}

// An empty list yields the summary line alone. Each line carries its own line break.
void TarvoScaleBarList::AppendReport(CStringArray& lines, int separatorKind) const
{
    CString summary;
    GetSummary(summary);
    lines.Add(summary + "\n");
    const char* sep = separatorKind == 1 ? "\t" : separatorKind == 0 ? "\t\t" : separatorKind == 2 ? "," : " ";
    if (GetSize() == 0)
        return;
    CString line;
    line.Format("Overall scale bar weight = %f\n", overallWeight);
    lines.Add(line);
    line.Format("Weight%sPoint A%sPoint B%sNominal%sActual%sDelta\n", sep, sep, sep, sep, sep);
    lines.Add(line);
    for (unsigned long b = 0; b < GetSize(); ++b) {
        const TarvoScaleBar& bar = *GetAt(b);
        line.Format("%f%s%s%s%s%s%f%s%f%s%f\n", bar.weight, sep, bar.nameA, sep, bar.nameB, sep,
                    AdjustDoubleForRounding(bar.nominalLength), sep, AdjustDoubleForRounding(bar.measuredLength),
                    sep, AdjustDoubleForRounding(bar.error));
        lines.Add(line);
    }
}
