// The option sets drive the SPC chart control through its late-bound calls.
#include "document/CTDoc.h"
#include "document/files/JobFileVersion.h"
#include "olmarek/MathHelpers.h"
#include "reports/charts/CQAChart.h"
#include "reports/charts/WiggleData.h"
#include "reports/charts/WiggleOpt.h"

namespace
{
// Dispatch ids of the control and its sub-objects.
namespace dispid
{
// The numbers must agree with the cases in SpcChartControl::SetProperty, which acts on 1, 19, 20
// and -501 and ignores the other ids listed here.
enum ControlProperty { ChartType = 1, Flag2 = 2, Flag3 = 3, Flag4 = 4, Title = 19, Subtitle = 20, Flag28 = 28, BackColour = -501 };
enum ControlMethod { ChartPart = 29, EndDraw = 30, BeginDraw = 31, Prepare = 36, SubObject = 38, Repaint = 39, TextLines = 40, Display = 49 };
enum PartMethod { Subgroup = 2, Statistic = 3, AppendSubgroup = 4, LimitsObject = 8 };
} // namespace dispid

// A null object answers with an empty variant, which ChartObject turns into null again. A chain of
// calls therefore runs through a missing sub-object without a test at each step.
ChartVariant ChartCall(ChartDispatch* object, int id, std::vector<ChartVariant> args = {})
{
    return object ? object->Invoke(id, args) : ChartVariant();
}

void ChartPut(ChartDispatch* object, int id, const ChartVariant& value)
{
    if (object)
        object->SetProperty(id, value);
}

// A sub-object handed back by a call; the holder keeps it alive while it is used.
std::shared_ptr<ChartDispatch> ChartObject(const ChartVariant& value)
{
    const auto* object = std::get_if<std::shared_ptr<ChartDispatch>>(&value);
    return object ? *object : nullptr;
}

std::shared_ptr<ChartDispatch> ChartPart1(ChartDispatch& chart)
{
    return ChartObject(chart.Invoke(dispid::ChartPart, {std::int16_t(1)}));
}

// Each call fetches a new object, but SpcLimits writes straight into the control's model, so a
// setting outlasts the object it was made through.
std::shared_ptr<ChartDispatch> ChartLimits(ChartDispatch& chart)
{
    return ChartObject(ChartCall(ChartPart1(chart).get(), dispid::LimitsObject));
}

std::shared_ptr<ChartDispatch> ChartSettings(ChartDispatch& chart)
{
    return ChartObject(chart.Invoke(dispid::Display, {}));
}

ChartDispatch& ControlOf(CWnd& chart)
{
    // The cast is unchecked, so the window passed to DrawChart must be a CQAChart.
    return static_cast<CQAChart&>(chart).GetControl();
}

void SetChartLine(ChartDispatch* list, const ChartVariant& index, const CString& text)
{
    // Method 1 of a list hands back the line at the index, and property 1 of that line is its
    // text.
    ChartPut(ChartObject(ChartCall(list, 1, {index})).get(), 1, text);
}

int DisplayDecimals()
{
    const CTDoc* doc = GetCurrentDoc();
    // Four decimals are used when no document is current.
    return doc ? doc->m_nDecimalPlaces : 4;
}

// A value read from the control, rounded for display: the number its answer holds, untested (an
// answer without one holds 0).
double ControlValue(const ChartVariant& value)
{
    double number = 0.0;
    ChartVariantNumber(value, number);
    return AdjustDoubleForRounding(number);
}
} // namespace

void WiggleOpt::SetUpChart(ChartDispatch& chart) const
{
    chart.SetProperty(dispid::Flag2, true);
    chart.SetProperty(dispid::BackColour, std::uint32_t(0xFFFFFF));
    chart.SetProperty(dispid::Flag28, false);
    chart.SetProperty(dispid::Title, title);
    chart.SetProperty(dispid::Subtitle, subtitle);
    chart.SetProperty(dispid::Flag3, std::int32_t(1));
    const auto limits = ChartLimits(chart);
    // The automatic value leaves the centre open, so ComputeStatistics passes no centre on.
    ChartPut(limits.get(), 3, ChartAutomaticValue());
    ChartPut(limits.get(), 21, rainbowColoring != 0);
    // The limit values are sent even when switched off; the two flags decide whether
    // ComputeStatistics uses them.
    ChartPut(limits.get(), 30, std::int16_t(lowLimitOn));
    ChartPut(limits.get(), 5, lowLimit);
    ChartPut(limits.get(), 29, std::int16_t(highLimitOn));
    ChartPut(limits.get(), 4, highLimit);
    ChartPut(ChartSettings(chart).get(), 22, false);
}

void WiggleOpt::SetUpControlLimits(ChartDispatch& chart) const
{
    const auto limits = ChartLimits(chart);
    ChartPut(limits.get(), 32, std::int16_t(showControlLimits));
    ChartPut(limits.get(), 2, controlLimitOrdinate);
    ChartPut(limits.get(), 7, std::int16_t(4));
}

void WiggleOpt::FillChartData(const WiggleData& data, ChartDispatch& chart) const
{
    const auto part = ChartPart1(chart);
    const auto settings = ChartSettings(chart);
    ChartPut(settings.get(), 4, std::int16_t(5));
    ChartPut(settings.get(), 5, std::int16_t(5));
    const auto labels = ChartObject(chart.Invoke(dispid::TextLines, {std::int16_t(5)}));
    for (unsigned long i = 0; i < data.GetSize(); ++i) {
        const WiggleDataItem& item = *data.GetAt(i);
        if (item.values.GetSize() == 0)
            continue;
        ChartCall(part.get(), dispid::AppendSubgroup);
        // A subgroup the control does not have (after a skipped empty one) receives nothing.
        const auto subgroup = ChartObject(ChartCall(part.get(), dispid::Subgroup, {std::int32_t(i + 1)}));
        // Method 17 appends one value per call, so the order of the samples is kept and a bullseye
        // item arrives as x, then y.
        for (int k = 0; k < item.values.GetSize(); ++k)
            ChartCall(subgroup.get(), 17, {item.values[k]});
        SetChartLine(labels.get(), std::int32_t(i + 1), item.label);
    }
}

bool WiggleOptIndivXMovingR::DrawChart(const WiggleData& data, CWnd& window)
{
    ChartDispatch& chart = ControlOf(window);
    // BeginDraw empties the control's subgroups and labels, so it has to come before
    // FillChartData; otherwise a redraw would add the same subgroups a second time.
    chart.Invoke(dispid::BeginDraw, {});
    chart.SetProperty(dispid::ChartType, std::int32_t(3));
    chart.SetProperty(dispid::Flag4, true);
    chart.Invoke(dispid::Prepare, {});
    SetUpChart(chart);
    SetUpControlLimits(chart);
    ChartPut(ChartObject(chart.Invoke(dispid::SubObject, {std::int16_t(1)})).get(), 5, std::int16_t(2));
    FillChartData(data, chart);
    chart.Invoke(dispid::EndDraw, {});
    // The control computes its statistics from the subgroups it holds when asked, so the panel can
    // be written only after FillChartData.
    WriteStatistics(chart);
    chart.Invoke(dispid::Repaint, {});
    return true;
}

// Collects the whole panel in one array, in display order, and then hands it to the control line
// by line. The notes of the option set come last.
void WiggleOptIndivXMovingR::WriteStatistics(ChartDispatch& chart) const
{
    const auto part = ChartPart1(chart);
    const auto list = ChartObject(chart.Invoke(dispid::TextLines, {std::int16_t(1)}));
    ChartCall(list.get(), 2);
    const int decimals = DisplayDecimals();
    // The names are the keys that SpcChartControl::GetStatistic compares, so the spelling must
    // match exactly. A statistic the control cannot give comes back empty and is read as 0.
    const auto statistic = [&part](const char* name) {
        return ControlValue(ChartCall(part.get(), dispid::Statistic, {CString(name)}));
    };
    CStringArray lines;
    lines.Add(ProgramIdentificationText());
    CString line;
    const auto add = [&lines, &line] { lines.Add(line); };
    if (showControlLimits) {
        line.Format("Ordinate: %.2f", controlLimitOrdinate);
        add();
        // The control limits are asked of a subgroup but computed from all of them, so the first
        // one serves. Without any subgroup both are read as 0.
        const auto first = ChartObject(ChartCall(part.get(), dispid::Subgroup, {std::int32_t(1)}));
        const double ucl = ControlValue(ChartCall(first.get(), 15, {CString("UCL")}));
        const double lcl = ControlValue(ChartCall(first.get(), 15, {CString("LCL")}));
        // The star takes the number of decimals from the argument before the value: with 3
        // decimals, 1.23456 is shown as 1.235.
        line.Format("UCL: %.*f", decimals, ucl);
        add();
        line.Format("LCL: %.*f", decimals, lcl);
        add();
    }
    line.Format("Sample Sigma: %.*f", decimals, statistic("Sample Sigma"));
    add();
    line.Format("Process Sigma: %.*f", decimals, statistic("Process Sigma"));
    add();
    line.Format("Maximum: %.*f", decimals, statistic("Maximum"));
    add();
    line.Format("Average: %.*f", decimals, statistic("Average"));
    add();
    line.Format("Minimum: %.*f", decimals, statistic("Minimum"));
    add();
    // The tolerance limits come from the option set rather than the control, and each is listed
    // only while it is switched on.
    if (highLimitOn) {
        line.Format("USL: %.*f", decimals, AdjustDoubleForRounding(highLimit));
        add();
    }
    if (lowLimitOn) {
        line.Format("LSL: %.*f", decimals, AdjustDoubleForRounding(lowLimit));
        add();
    }
    const double cp = statistic("Cp");
    const double cpk = statistic("Cpk");
    line.Format("Cp: %.*f Cpk: %.*f", decimals, cp, decimals, cpk);
    add();
    line.Format("Skewness: %.*f", decimals, statistic("Skewness"));
    add();
    line.Format("Kurtosis: %.*f", decimals, statistic("Kurtosis"));
    add();
    lines.Append(notes);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        SetChartLine(list.get(), std::int16_t(i + 1), lines[i]);
}

// Follows the same order as the individual values chart but writes no statistics panel.
bool WiggleOptRun::DrawChart(const WiggleData& data, CWnd& window)
{
    ChartDispatch& chart = ControlOf(window);
    chart.Invoke(dispid::BeginDraw, {});
    chart.SetProperty(dispid::ChartType, std::int32_t(5));
    chart.Invoke(dispid::Prepare, {});
    SetUpChart(chart);
    SetUpControlLimits(chart);
    FillChartData(data, chart);
    chart.Invoke(dispid::EndDraw, {});
    return true;
}

bool WiggleOptBullseye::DrawChart(const WiggleData& data, CWnd& window)
{
    ChartDispatch& chart = ControlOf(window);
    chart.Invoke(dispid::BeginDraw, {});
    chart.SetProperty(dispid::ChartType, std::int32_t(20));
    chart.SetProperty(dispid::Flag4, true);
    chart.Invoke(dispid::Prepare, {});
    SetUpChart(chart);
    FillChartData(data, chart);
    const auto limits = ChartLimits(chart);
    ChartPut(limits.get(), 3, ChartAutomaticValue());
    // This kind does not call SetUpControlLimits, so the control limits are switched off here; the
    // model may still hold the flag of an earlier chart.
    ChartPut(limits.get(), 32, std::int16_t(0));
    const auto list = ChartObject(chart.Invoke(dispid::TextLines, {std::int16_t(1)}));
    SetChartLine(list.get(), std::int16_t(1), xAxisLabel);
    SetChartLine(list.get(), std::int16_t(2), yAxisLabel);
    const auto settings = ChartSettings(chart);
    // A setting that is not manual is sent as the automatic value rather than left out, because
    // the control keeps its display settings between drawings and would go on using the old
    // number.
    const double automatic = ChartAutomaticValue();
    ChartPut(settings.get(), 14, manualOrigin ? origin.x : automatic);
    ChartPut(settings.get(), 15, manualOrigin ? origin.y : automatic);
    // The radius gives a range symmetrical about zero: a scaleRadius of 10 sends 10 to settings 10
    // and 11, and -10 to settings 12 and 13.
    ChartPut(settings.get(), 10, manualScale ? scaleRadius : automatic);
    ChartPut(settings.get(), 12, manualScale ? -scaleRadius : automatic);
    ChartPut(settings.get(), 11, manualScale ? scaleRadius : automatic);
    ChartPut(settings.get(), 13, manualScale ? -scaleRadius : automatic);
    // Each limit fills two settings: with both switched on at their defaults, 1 goes to 16 and 17,
    // and 5 goes to 18 and 19.
    ChartPut(settings.get(), 16, lowLimitOn ? lowLimit : automatic);
    ChartPut(settings.get(), 17, lowLimitOn ? lowLimit : automatic);
    ChartPut(settings.get(), 18, highLimitOn ? highLimit : automatic);
    ChartPut(settings.get(), 19, highLimitOn ? highLimit : automatic);
    chart.Invoke(dispid::EndDraw, {});
    return true;
}
