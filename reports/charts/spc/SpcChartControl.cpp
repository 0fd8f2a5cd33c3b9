/*
 * Answers the numbered property and method calls of the chart control from one model. Most calls
 * hand back a small sub-object that refers to the model or the control and writes through to it,
 * so it must not outlive the control. A drawing run begins with method 31, which empties the
 * subgroups and labels, and is then filled through these objects. Statistics are computed afresh
 * from the model on each request, so they follow its current state.
 */
#include "reports/charts/spc/SpcChartControl.h"

#include "reports/charts/spc/ChartDeviceContext.h"

#include "platform/core/Exceptions.h"

namespace
{
double SpcNumber(const ChartVariant& value, double fallback = 0.0)
{
    // Text, objects and empty variants leave the fallback in place.
    double number = fallback;
    ChartVariantNumber(value, number);
    return number;
}

// The one-based index of a call's first argument; 0 when there is none.
int SpcIndexArgument(const std::vector<ChartVariant>& args)
{
    // An argument that is not a number also gives 0, which the one-based checks of the callers
    // refuse. Fractions are cut off, so 2.9 means 2.
    return args.empty() ? 0 : int(SpcNumber(args[0]));
}

CString SpcTextArgument(const std::vector<ChartVariant>& args)
{
    const auto* text = args.empty() ? nullptr : std::get_if<CString>(&args[0]);
    return text ? *text : CString();
}

template <class T, class... A> ChartVariant MakeSpcObject(A&&... a)
{
    // The pointer is converted to the base type because that is the one kind of object the variant
    // holds. The arguments are forwarded so that references into the model reach the constructor
    // as references, not copies.
    return std::shared_ptr<ChartDispatch>(std::make_shared<T>(std::forward<A>(a)...));
}

// A member the program sets without a role of its own for this control.
class SpcAcceptingObject : public ChartDispatch
{
public:
    void SetProperty(int, const ChartVariant&) override {}
    ChartVariant Invoke(int, const std::vector<ChartVariant>&) override { return {}; }
};

// Refers to a text stored in one of the model's maps. Adding other lines does not move it, but
// clearing the map destroys it, so a line object must not be used after that.
class SpcTextLine : public ChartDispatch
{
public:
    explicit SpcTextLine(CString& text) : m_text(text) {}
    void SetProperty(int id, const ChartVariant& value) override
    {
        if (const auto* text = std::get_if<CString>(&value); text && id == 1)
            m_text = *text;
    }
    ChartVariant Invoke(int, const std::vector<ChartVariant>&) override { return {}; }

private:
    CString& m_text;
};

class SpcTextLineList : public ChartDispatch
{
public:
    explicit SpcTextLineList(std::map<int, CString>& lines) : m_lines(lines) {}
    void SetProperty(int, const ChartVariant&) override {}
    ChartVariant Invoke(int id, const std::vector<ChartVariant>& args) override
    {
        if (id == 1) {
            const int line = SpcIndexArgument(args);
            // Checked before the lookup, because the lookup would create an entry for a number
            // below 1.
            if (line < 1)
                return {};
            return MakeSpcObject<SpcTextLine>(m_lines[line]);
        }
        if (id == 2)
            m_lines.clear();
        return {};
    }

private:
    std::map<int, CString>& m_lines;
};

class SpcLimits : public ChartDispatch
{
public:
    explicit SpcLimits(SpcChartModel& model) : m_model(model) {}
    void SetProperty(int id, const ChartVariant& value) override
    {
        // Every setting is read as a number, so a flag may come as a boolean or an integer, and
        // anything but 0 switches it on. A value that is not numeric counts as 0.
        const double number = SpcNumber(value);
        switch (id) {
        case 2: m_model.ordinate = number; break;
        case 3: m_model.centre = number; break;
        case 4: m_model.highLimit = number; break;
        case 5: m_model.lowLimit = number; break;
        case 21: m_model.rainbow = number != 0.0; break;
        case 29: m_model.highLimitOn = number != 0.0; break;
        case 30: m_model.lowLimitOn = number != 0.0; break;
        case 32: m_model.showControlLimits = number != 0.0; break;
        default: break;
        }
    }
    ChartVariant Invoke(int, const std::vector<ChartVariant>&) override { return {}; }

private:
    SpcChartModel& m_model;
};

// Refers to one element of the model's subgroups, so it should be fetched again after a subgroup
// is appended or the list is cleared, as FillChartData does for each item.
class SpcSubgroup : public ChartDispatch
{
public:
    SpcSubgroup(const SpcChartControl& control, std::vector<double>& values) : m_control(control), m_values(values) {}
    void SetProperty(int, const ChartVariant&) override {}
    ChartVariant Invoke(int id, const std::vector<ChartVariant>& args) override
    {
        if (id == 17 && !args.empty()) {
            double value = 0.0;
            // A value that is not a number is not stored; the answer is then the unchanged count.
            if (ChartVariantNumber(args[0], value))
                m_values.push_back(value);
            return std::int32_t(m_values.size());
        }
        if (id == 15) {
            // The limits belong to the whole chart, so it makes no difference which subgroup is
            // asked.
            const SpcStatistics stats = m_control.ComputeStatistics();
            const CString name = SpcTextArgument(args);
            // The last branch turns the whole expression into a temporary copy, whose life the
            // reference extends. An unknown name or a limit that was not computed falls through to
            // the empty answer.
            const std::optional<double>& limit = name == "UCL" ? stats.ucl : name == "LCL" ? stats.lcl : std::nullopt;
            if (limit)
                return *limit;
        }
        return {};
    }

private:
    const SpcChartControl& m_control;
    std::vector<double>& m_values;
};

class SpcChartPart : public ChartDispatch
{
public:
    explicit SpcChartPart(SpcChartControl& control) : m_control(control) {}
    void SetProperty(int, const ChartVariant&) override {}
    ChartVariant Invoke(int id, const std::vector<ChartVariant>& args) override
    {
        auto& subgroups = m_control.GetModel().subgroups;
        switch (id) {
        case 2: {
            const int index = SpcIndexArgument(args);
            // With 3 subgroups the indexes 1 to 3 are accepted, and 3 selects element 2. A missing
            // argument counts as 0 and is refused as well.
            if (index < 1 || index > int(subgroups.size()))
                return {};
            return MakeSpcObject<SpcSubgroup>(m_control, subgroups[std::size_t(index - 1)]);
        }
        case 3: return m_control.GetStatistic(SpcTextArgument(args));
        // The answer is the new count, which is also the one-based index of the subgroup just
        // added.
        case 4: subgroups.emplace_back(); return std::int32_t(subgroups.size());
        case 8: return MakeSpcObject<SpcLimits>(m_control.GetModel());
        default: return {};
        }
    }

private:
    SpcChartControl& m_control;
};

class SpcDisplaySettings : public ChartDispatch
{
public:
    explicit SpcDisplaySettings(SpcChartModel& model) : m_model(model) {}
    void SetProperty(int id, const ChartVariant& value) override
    {
        double number = 0.0;
        // Only ids 10 to 19 with a numeric value are kept. The automatic value is stored like any
        // other number; SpcChartModel::Setting recognises it on reading.
        if (id >= 10 && id <= 19 && ChartVariantNumber(value, number))
            m_model.display[id] = number;
    }
    ChartVariant Invoke(int, const std::vector<ChartVariant>&) override { return {}; }

private:
    SpcChartModel& m_model;
};

// Gathers width, height, path and quality through properties 1 to 4; method 5 then writes the
// picture, so the properties have to be set first. Width and height are 0 until then.
class SpcJpgExporter : public ChartDispatch
{
public:
    explicit SpcJpgExporter(const SpcChartControl& control) : m_control(control) {}
    void SetProperty(int id, const ChartVariant& value) override
    {
        switch (id) {
        case 1: m_width = int(SpcNumber(value)); break;
        case 2: m_height = int(SpcNumber(value)); break;
        case 3:
            if (const auto* text = std::get_if<CString>(&value))
                m_path = *text;
            break;
        case 4: m_quality = int(SpcNumber(value)); break;
        default: break;
        }
    }
    // A file that cannot be written is told as a control's method tells a failure: by an exception
    // with its description.
    ChartVariant Invoke(int id, const std::vector<ChartVariant>&) override
    {
        if (id != 5)
            return {};
        CString error;
        if (m_control.ExportJpg(m_path, m_width, m_height, m_quality, &error))
            return true;
        // A failure without a description is answered with false instead of an exception.
        if (error.IsEmpty())
            return false;
        throw CFileException(CFileException::genericException, error, m_path);
    }

private:
    const SpcChartControl& m_control;
    CString m_path;
    int m_width = 0;
    int m_height = 0;
    int m_quality = 99;
};
} // namespace

// Until a centre is set it counts as automatic, and ComputeStatistics leaves it out.
SpcChartModel::SpcChartModel() : centre(ChartAutomaticValue()) {}

std::optional<double> SpcChartModel::Setting(int id) const
{
    const auto found = display.find(id);
    // A setting that was never sent and one sent as automatic look the same to the caller: neither
    // has a value.
    if (found == display.end() || IsChartAutomaticValue(found->second))
        return std::nullopt;
    return found->second;
}

void SpcChartControl::SetProperty(int id, const ChartVariant& value)
{
    switch (id) {
    // The present type is the fallback, so a value that is not a number changes nothing; the
    // background colour below works the same way.
    case 1: m_model.chartType = int(SpcNumber(value, m_model.chartType)); break;
    case 19:
        if (const auto* text = std::get_if<CString>(&value))
            m_model.title = *text;
        break;
    case 20:
        if (const auto* text = std::get_if<CString>(&value))
            m_model.subtitle = *text;
        break;
    case -501: m_model.backColour = COLORREF(SpcNumber(value, m_model.backColour)); break;
    default: break;
    }
}

ChartVariant SpcChartControl::Invoke(int id, const std::vector<ChartVariant>& args)
{
    switch (id) {
    // Part 1 is the only one there is; other indexes get an empty answer.
    case 29: return SpcIndexArgument(args) == 1 ? MakeSpcObject<SpcChartPart>(*this) : ChartVariant();
    case 30: m_model.drawing = false; return {};
    // Titles, limits, display settings and text lines survive from the previous drawing, so a
    // caller must set or clear those it does not want to keep.
    case 31:
        m_model.drawing = true;
        m_model.subgroups.clear();
        m_model.labels.clear();
        return {};
    case 36: return true;
    case 38: return MakeSpcObject<SpcAcceptingObject>();
    case 40: {
        // List 1 is the free text beside the chart's data and list 5 the subgroup labels; both use
        // the same list class on different maps.
        const int list = SpcIndexArgument(args);
        if (list == 1)
            return MakeSpcObject<SpcTextLineList>(m_model.textLines);
        if (list == 5)
            return MakeSpcObject<SpcTextLineList>(m_model.labels);
        return {};
    }
    case 42: return Print(args);
    case 48: return MakeSpcObject<SpcJpgExporter>(*this);
    case 49: return MakeSpcObject<SpcDisplaySettings>(m_model);
    default: return {};
    }
}

// Arguments: the device context, the width and the height to fill with the chart.
bool SpcChartControl::Print(const std::vector<ChartVariant>& args) const
{
    if (args.size() != 3)
        return false;
    // The cast gives null for a missing object and for any object that is not a device context,
    // and the print is then refused.
    const auto* target = dynamic_cast<ChartDeviceContext*>(ChartVariantObject(args[0]));
    double width = 0.0;
    double height = 0.0;
    // The sides are tested as doubles, before the conversion to int, so an oversized number cannot
    // overflow there. A side of 0.5 is refused, while 1.5 is drawn as 1.
    if (!target || !ChartVariantNumber(args[1], width) || !ChartVariantNumber(args[2], height) || width < 1.0 ||
        height < 1.0 || width > kLargestPrintSide || height > kLargestPrintSide)
        return false;
    Draw(target->GetDC(), CRect(0, 0, int(width), int(height)));
    return true;
}

// Turns each subgroup into one point, the mean of its values: 2 and 4 give 3. Empty subgroups are
// left out, which avoids dividing by zero but means that a point's position can differ from its
// subgroup's number.
std::vector<double> SpcChartControl::GetPoints() const
{
    std::vector<double> points;
    for (const auto& values : m_model.subgroups) {
        if (values.empty())
            continue;
        double sum = 0.0;
        for (double v : values)
            sum += v;
        points.push_back(sum / double(values.size()));
    }
    return points;
}

SpcStatistics SpcChartControl::ComputeStatistics() const
{
    // Only a centre that was really set and limits that are switched on are passed on.
    SpcLimitSettings limits;
    limits.ordinate = m_model.ordinate;
    if (!IsChartAutomaticValue(m_model.centre))
        limits.centre = m_model.centre;
    if (m_model.highLimitOn)
        limits.highLimit = m_model.highLimit;
    if (m_model.lowLimitOn)
        limits.lowLimit = m_model.lowLimit;
    return ComputeSpcStatistics(GetPoints(), limits);
}

ChartVariant SpcChartControl::GetStatistic(const CString& name) const
{
    const SpcStatistics s = ComputeStatistics();
    // The table points into s and is used only while s exists; the number itself is copied into
    // the answer.
    const std::pair<const char*, const std::optional<double>*> named[] = {
        {"Sample Sigma", &s.sampleSigma}, {"Process Sigma", &s.processSigma}, {"Maximum", &s.maximum},
        {"Average", &s.average},          {"Minimum", &s.minimum},            {"Cp", &s.cp},
        {"Cpk", &s.cpk},                  {"Skewness", &s.skewness},          {"Kurtosis", &s.kurtosis},
    };
    for (const auto& [statName, value] : named) {
        // A statistic without a value is treated like an unknown name: the answer is empty, not 0.
        if (name == statName && value->has_value())
            return **value;
    }
    return {};
}
