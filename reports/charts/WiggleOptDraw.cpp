// The option sets drive the SPC chart control through its late-bound calls.
#include "document/CTDoc.h"
#include "olmarek/MathHelpers.h"
#include "platform/ui/CWinApp.h"
#include "reports/charts/CQAChart.h"
#include "reports/charts/WiggleData.h"
#include "reports/charts/WiggleOpt.h"

namespace
{
// Dispatch ids of the control and its sub-objects.
enum ControlId { ChartType = 1, Flag2 = 2, Flag3 = 3, Flag4 = 4, Title = 19, Subtitle = 20, Flag28 = 28, BackColour = -501 };
enum ControlMethod { ChartPart = 29, EndDraw = 30, BeginDraw = 31, Prepare = 36, SubObject = 38, Repaint = 39, TextLines = 40, Display = 49 };
enum PartMethod { Subgroup = 2, Statistic = 3, AppendSubgroup = 4, LimitsObject = 8 };

ChartVariant Call(ChartDispatch* object, int id, std::vector<ChartVariant> args = {})
{
    return object ? object->Invoke(id, args) : ChartVariant();
}

void Put(ChartDispatch* object, int id, const ChartVariant& value)
{
    if (object)
        object->SetProperty(id, value);
}

// A sub-object handed back by a call; the holder keeps it alive while it is used.
std::shared_ptr<ChartDispatch> Object(const ChartVariant& value)
{
    const auto* object = std::get_if<std::shared_ptr<ChartDispatch>>(&value);
    return object ? *object : nullptr;
}

std::shared_ptr<ChartDispatch> Part1(ChartDispatch& chart)
{
    return Object(chart.Invoke(ChartPart, {std::int16_t(1)}));
}

std::shared_ptr<ChartDispatch> Limits(ChartDispatch& chart)
{
    return Object(Call(Part1(chart).get(), LimitsObject));
}

std::shared_ptr<ChartDispatch> Settings(ChartDispatch& chart)
{
    return Object(chart.Invoke(Display, {}));
}

ChartDispatch& ControlOf(CWnd& chart)
{
    return static_cast<CQAChart&>(chart).GetControl();
}

void SetLine(ChartDispatch* list, const ChartVariant& index, const CString& text)
{
    Put(Object(Call(list, 1, {index})).get(), 1, text);
}

int DisplayDecimals()
{
    const CTDoc* doc = GetCurrentDoc();
    return doc ? doc->m_nDecimalPlaces : 4;
}

// The program's name as its exported texts give it.
CString IdentificationText()
{
    const CString name = AfxGetAppName();
    return name.IsEmpty() ? CString("Veltrane") : name;
}

// A value read from the control, rounded for display; "---" when the control gave no number.
CString FormatControlValue(const ChartVariant& value, int decimals)
{
    double number = 0.0;
    if (!ChartVariantNumber(value, number))
        return "---";
    CString text;
    text.Format("%.*f", decimals, AdjustDoubleForRounding(number));
    return text;
}

CString FormatStored(double value, int decimals)
{
    CString text;
    text.Format("%.*f", decimals, AdjustDoubleForRounding(value));
    return text;
}
} // namespace

void WiggleOpt::SetUpChart(ChartDispatch& chart) const
{
    chart.SetProperty(Flag2, true);
    chart.SetProperty(BackColour, std::uint32_t(0xFFFFFF));
    chart.SetProperty(Flag28, false);
    chart.SetProperty(Title, title);
    chart.SetProperty(Subtitle, subtitle);
    chart.SetProperty(Flag3, std::int32_t(1));
    const auto limits = Limits(chart);
    Put(limits.get(), 3, ChartAutomaticValue());
    Put(limits.get(), 21, rainbowColoring != 0);
    Put(limits.get(), 30, std::int16_t(lowLimitOn));
    Put(limits.get(), 5, lowLimit);
    Put(limits.get(), 29, std::int16_t(highLimitOn));
    Put(limits.get(), 4, highLimit);
    Put(Settings(chart).get(), 22, false);
}

void WiggleOpt::SetUpControlLimits(ChartDispatch& chart) const
{
    const auto limits = Limits(chart);
    Put(limits.get(), 32, std::int16_t(showControlLimits));
    Put(limits.get(), 2, controlLimitOrdinate);
    Put(limits.get(), 7, std::int16_t(4));
}

void WiggleOpt::FillChartData(const WiggleData& data, ChartDispatch& chart) const
{
    const auto part = Part1(chart);
    const auto settings = Settings(chart);
    Put(settings.get(), 4, std::int16_t(5));
    Put(settings.get(), 5, std::int16_t(5));
    const auto labels = Object(chart.Invoke(TextLines, {std::int16_t(5)}));
    for (unsigned long i = 0; i < data.GetSize(); ++i) {
        const WiggleDataItem& item = *data.GetAt(i);
        if (item.values.GetSize() == 0)
            continue;
        Call(part.get(), AppendSubgroup);
        // A subgroup the control does not have (after a skipped empty one) receives nothing.
        const auto subgroup = Object(Call(part.get(), Subgroup, {std::int32_t(i + 1)}));
        for (int k = 0; k < item.values.GetSize(); ++k)
            Call(subgroup.get(), 17, {item.values[k]});
        SetLine(labels.get(), std::int32_t(i + 1), item.label);
    }
}

bool WiggleOptIndivXMovingR::DrawChart(const WiggleData& data, CWnd& window)
{
    ChartDispatch& chart = ControlOf(window);
    chart.Invoke(BeginDraw, {});
    chart.SetProperty(ChartType, std::int32_t(3));
    chart.SetProperty(Flag4, true);
    chart.Invoke(Prepare, {});
    SetUpChart(chart);
    SetUpControlLimits(chart);
    Put(Object(chart.Invoke(SubObject, {std::int16_t(1)})).get(), 5, std::int16_t(2));
    FillChartData(data, chart);
    chart.Invoke(EndDraw, {});
    WriteStatistics(chart);
    chart.Invoke(Repaint, {});
    return true;
}

void WiggleOptIndivXMovingR::WriteStatistics(ChartDispatch& chart) const
{
    const auto part = Part1(chart);
    const auto list = Object(chart.Invoke(TextLines, {std::int16_t(1)}));
    Call(list.get(), 2);
    const int decimals = DisplayDecimals();
    const auto statistic = [&part, decimals](const char* name) {
        return FormatControlValue(Call(part.get(), Statistic, {CString(name)}), decimals);
    };
    CStringArray lines;
    lines.Add(IdentificationText());
    CString line;
    if (showControlLimits) {
        line.Format("Ordinate: %.2f", controlLimitOrdinate);
        lines.Add(line);
        const auto first = Object(Call(part.get(), Subgroup, {std::int32_t(1)}));
        const CString ucl = FormatControlValue(Call(first.get(), 15, {CString("UCL")}), decimals);
        const CString lcl = FormatControlValue(Call(first.get(), 15, {CString("LCL")}), decimals);
        lines.Add("UCL: " + ucl);
        lines.Add("LCL: " + lcl);
    }
    lines.Add("Sample Sigma: " + statistic("Sample Sigma"));
    lines.Add("Process Sigma: " + statistic("Process Sigma"));
    lines.Add("Maximum: " + statistic("Maximum"));
    lines.Add("Average: " + statistic("Average"));
    lines.Add("Minimum: " + statistic("Minimum"));
    if (highLimitOn)
        lines.Add("USL: " + FormatStored(highLimit, decimals));
    if (lowLimitOn)
        lines.Add("LSL: " + FormatStored(lowLimit, decimals));
    const CString cp = statistic("Cp");
    const CString cpk = statistic("Cpk");
    lines.Add("Cp: " + cp + " Cpk: " + cpk);
    lines.Add("Skewness: " + statistic("Skewness"));
    lines.Add("Kurtosis: " + statistic("Kurtosis"));
    lines.Append(notes);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        SetLine(list.get(), std::int16_t(i + 1), lines[i]);
}

bool WiggleOptRun::DrawChart(const WiggleData& data, CWnd& window)
{
    ChartDispatch& chart = ControlOf(window);
    chart.Invoke(BeginDraw, {});
    chart.SetProperty(ChartType, std::int32_t(5));
    chart.Invoke(Prepare, {});
    SetUpChart(chart);
    SetUpControlLimits(chart);
    FillChartData(data, chart);
    chart.Invoke(EndDraw, {});
    return true;
}

bool WiggleOptBullseye::DrawChart(const WiggleData& data, CWnd& window)
{
    ChartDispatch& chart = ControlOf(window);
    chart.Invoke(BeginDraw, {});
    chart.SetProperty(ChartType, std::int32_t(20));
    chart.SetProperty(Flag4, true);
    chart.Invoke(Prepare, {});
    SetUpChart(chart);
    FillChartData(data, chart);
    const auto limits = Limits(chart);
    Put(limits.get(), 3, ChartAutomaticValue());
    Put(limits.get(), 32, std::int16_t(0));
    const auto list = Object(chart.Invoke(TextLines, {std::int16_t(1)}));
    SetLine(list.get(), std::int16_t(1), xAxisLabel);
    SetLine(list.get(), std::int16_t(2), yAxisLabel);
    const auto settings = Settings(chart);
    const double automatic = ChartAutomaticValue();
    Put(settings.get(), 14, manualOrigin ? origin.x : automatic);
    Put(settings.get(), 15, manualOrigin ? origin.y : automatic);
    Put(settings.get(), 10, manualScale ? scaleRadius : automatic);
    Put(settings.get(), 12, manualScale ? -scaleRadius : automatic);
    Put(settings.get(), 11, manualScale ? scaleRadius : automatic);
    Put(settings.get(), 13, manualScale ? -scaleRadius : automatic);
    Put(settings.get(), 16, lowLimitOn ? lowLimit : automatic);
    Put(settings.get(), 17, lowLimitOn ? lowLimit : automatic);
    Put(settings.get(), 18, highLimitOn ? highLimit : automatic);
    Put(settings.get(), 19, highLimitOn ? highLimit : automatic);
    chart.Invoke(EndDraw, {});
    return true;
}
