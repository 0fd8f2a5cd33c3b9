#include "tools/plate_inspection/InspectionCheckReports.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/GDTCheckTruePosition.h"
#include "plans/arguments/MPDecisionListArguements.h"
#include "reports/outputs/html/HtmlText.h"
#include "tools/plan_writing/PlanWriter.h"

namespace inspection
{

namespace
{

// The result arguments of "Evaluate Feature Check", and the result of "Double Absolute Value" and of
// "Double Math Operation".
constexpr int kResultArgument = 2;
constexpr int kValueArgument = 3;
constexpr int kOutOfToleranceArgument = 4;
constexpr int kAbsoluteArgument = 1;
constexpr int kMathArgument = 3;

// Where a column's cell comes from.
enum class Source { Name, Type, Tolerance, Zone, Value, Excess, Result };

struct Column {
    const char* title;
    Source source;
};
const Column kColumns[] = {{"Check", Source::Name},           {"Type", Source::Type},
                           {"Tolerance", Source::Tolerance},  {"Zone with Bonus", Source::Zone},
                           {"Value", Source::Value},          {"Out of Tolerance", Source::Excess},
                           {"Result", Source::Result}};

std::string Keyword(const char* title, size_t check)
{
    return "[[" + std::string(title) + " " + std::to_string(check + 1) + "]]";
}

std::string Escaped(const std::string& text)
{
    return html::Escape(text.c_str()).str();
}

// The step and argument of a result column; no step for a check's own text or a position's zone of
// another check.
struct Result {
    int step = -1;
    int argument = 0;
};

Result ResultOf(const EvaluatedCheck& check, Source source)
{
    switch (source) {
    case Source::Zone: return {check.zoneStep, kMathArgument};
    case Source::Value: return {check.step, kValueArgument};
    case Source::Excess: return {check.excessStep, kMathArgument};
    case Source::Result: return {check.step, kResultArgument};
    default: return {};
    }
}

bool IsText(Source source)
{
    return source == Source::Name || source == Source::Type || source == Source::Tolerance;
}

const std::string& TextOf(const EvaluatedCheck& check, Source source)
{
    return source == Source::Name ? check.name : source == Source::Type ? check.type : check.tolerance;
}

// A double math step whose first value, and second one when given, stand for earlier results.
MPStep* MathStep(PlanWriter& writer, Result first, const char* operation, Result second, const char* constant,
                 const char* comment)
{
    MPStep* step = writer.Step(2926, {"", operation, constant}, comment);
    writer.Refer(step, 0, first.step, first.argument);
    if (second.step >= 0)
        writer.Refer(step, 2, second.step, second.argument);
    return step;
}

// The steps that turn each check's results into what its reports show: the distance out of tolerance, 0
// when within ((d + |d|) / 2), and a position's zone with its bonus, the value less twice the excess the
// engine takes from the zone's radius.
void AddResultSteps(PlanWriter& writer, std::vector<EvaluatedCheck>& checks)
{
    for (EvaluatedCheck& check : checks) {
        if (check.step < 0)
            continue;
        const Result distance{check.step, kOutOfToleranceArgument};
        MPStep* absolute = writer.Step(2928, {}, "the distance's size");
        writer.Refer(absolute, 0, distance.step, distance.argument);
        MathStep(writer, distance, "+", {writer.LastStep(), kAbsoluteArgument}, "", "twice the excess, 0 within");
        MathStep(writer, {writer.LastStep(), kMathArgument}, "*", {}, "0.5", "the distance out of tolerance");
        check.excessStep = writer.LastStep();
        if (!check.position)
            continue;
        MathStep(writer, distance, "*", {}, "2", "the excess across the zone");
        MathStep(writer, {check.step, kValueArgument}, "-", {writer.LastStep(), kMathArgument}, "",
                 "the position's zone with its bonus");
        check.zoneStep = writer.LastStep();
    }
}

// The plan's workbook steps: open the file, write each row from column A on, save and close.
void AddWorkbookSteps(PlanWriter& writer, const std::vector<EvaluatedCheck>& checks, const char* workbookFile)
{
    writer.Step(7001, {workbookFile}, "open the workbook report again");
    const int opened = writer.LastStep();
    auto withHandle = [&](int command, std::vector<std::string> values, const char* comment) {
        values.insert(values.begin(), "");
        MPStep* step = writer.Step(command, values, comment);
        return writer.Refer(step, 0, opened, 1) ? step : nullptr;
    };
    auto row = [&](size_t index, const char* comment) {
        withHandle(
            7002, {"Absolute Position", kChecksSheet, "A", std::to_string(index + 1), "", "", "", "Overwrite", "Right"},
            comment);
    };
    row(0, "the checks' sheet, a row a check, left to right");
    for (const Column& column : kColumns)
        withHandle(7103, {column.title}, "a column's title");
    for (size_t i = 0; i < checks.size(); ++i) {
        row(i + 1, "the check's row");
        for (const Column& column : kColumns) {
            if (IsText(column.source)) {
                withHandle(7103, {TextOf(checks[i], column.source)}, "the check's own text");
                continue;
            }
            const Result result = ResultOf(checks[i], column.source);
            if (result.step < 0) {
                withHandle(7103, {""}, "no zone of its own");
                continue;
            }
            MPStep* step = withHandle(column.source == Source::Result ? 7103 : 7102, {}, "the check's result");
            writer.Refer(step, 1, result.step, result.argument);
        }
    }
    withHandle(7004, {"TRUE"}, "save and close the workbook");
}

void AddPageStep(PlanWriter& writer, const std::vector<EvaluatedCheck>& checks)
{
    MPStep* step =
        writer.Step(4060, {std::string("./") + kChecksPageTemplate, kChecksPageFile}, "the HTML page of the checks");
    auto* keywords = step ? dynamic_cast<MPHTMLAssocListArguement*>(step->GetArgumentAt(2)) : nullptr;
    if (!keywords)
        return;
    MPHTMLAssocList& list = keywords->Own().m_value;
    for (size_t i = 0; i < checks.size(); ++i)
        for (const Column& column : kColumns) {
            const Result result = ResultOf(checks[i], column.source);
            if (result.step < 0)
                continue;
            auto* keyword = new MPHTMLAssoc;
            keyword->m_name.SetText(Keyword(column.title, i).c_str());
            keyword->m_value.m_typeCode = 103;
            keyword->m_value.m_referenceFlag = 1;
            keyword->m_value.m_referenceStep = result.step;
            keyword->m_value.m_referenceArgument = result.argument;
            list.m_items.Add(keyword);
        }
}

} // namespace

std::vector<EvaluatedCheck> ChecksOf(CTDoc& doc, const std::vector<int>& evaluationSteps)
{
    CollectionFeatureChecks& list = doc.GetDatabase().GetActiveCollection()->GetFeatureChecks();
    std::vector<EvaluatedCheck> checks;
    for (unsigned long i = 0; i < list.GetSize(); ++i) {
        FeatureCheckBase* check = list.GetAt(FeatureCheckIndex(int(i)));
        CString type, upper, lower;
        check->GetTypeName(type);
        if (auto* gdt = dynamic_cast<GDTCheckBase*>(check))
            gdt->GetToleranceText(upper, lower);
        EvaluatedCheck evaluated{check->GetName().str(), type.str(), upper.Trim().str(),
                                 dynamic_cast<GDTCheckTruePosition*>(check) != nullptr};
        evaluated.step = i < evaluationSteps.size() ? evaluationSteps[i] : -1;
        checks.push_back(evaluated);
    }
    return checks;
}

std::string ChecksPageTemplate(const std::vector<EvaluatedCheck>& checks)
{
    // In print a heading stays on the page of what follows it, a row is never split and the heading row
    // repeats on every page the table runs onto.
    std::string page = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>GD&amp;T Checks</title>\n"
                       "<style>\nh1 { break-after: avoid; }\ntr { break-inside: avoid; }\n"
                       "thead { display: table-header-group; }\n</style>\n"
                       "</head>\n<body>\n<h1>GD&amp;T Checks</h1>\n$$SYSTEMINFO\n"
                       "<table border=\"1\" cellpadding=\"2\">\n<thead><tr>";
    for (const Column& column : kColumns)
        page += "<th>" + Escaped(column.title) + "</th>";
    page += "</tr></thead>\n";
    for (size_t i = 0; i < checks.size(); ++i) {
        page += "<tr>";
        for (const Column& column : kColumns)
            page += "<td>" +
                    (IsText(column.source) ? Escaped(TextOf(checks[i], column.source))
                     : column.source == Source::Zone && !checks[i].position ? std::string()
                                                                             : Keyword(column.title, i)) +
                    "</td>";
        page += "</tr>\n";
    }
    return page + "</table>\n</body>\n</html>\n";
}

void AddCheckReportSteps(PlanWriter& writer, std::vector<EvaluatedCheck>& checks, const char* workbookFile)
{
    AddResultSteps(writer, checks);
    AddWorkbookSteps(writer, checks, workbookFile);
    AddPageStep(writer, checks);
}

} // namespace inspection
