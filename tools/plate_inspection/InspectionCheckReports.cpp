#include "tools/plate_inspection/InspectionCheckReports.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/GDTCheckBase.h"
#include "plans/arguments/MPDecisionListArguements.h"
#include "reports/outputs/html/HtmlText.h"
#include "tools/plan_writing/PlanWriter.h"

namespace inspection
{

namespace
{

// The result arguments of "Evaluate Feature Check".
constexpr int kResultArgument = 2;
constexpr int kValueArgument = 3;
constexpr int kOutOfToleranceArgument = 4;

struct Column {
    const char* title;
    int argument; // of the evaluation step; -1 for a text of the check itself
};
const Column kColumns[] = {{"Check", -1},
                           {"Type", -1},
                           {"Tolerance", -1},
                           {"Value", kValueArgument},
                           {"Out of Tolerance", kOutOfToleranceArgument},
                           {"Result", kResultArgument}};

std::string Keyword(const char* title, size_t check)
{
    return "[[" + std::string(title) + " " + std::to_string(check + 1) + "]]";
}

std::string Escaped(const std::string& text)
{
    return html::Escape(text.c_str()).str();
}

const std::string& TextOf(const EvaluatedCheck& check, size_t column)
{
    return column == 0 ? check.name : column == 1 ? check.type : check.tolerance;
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
        for (size_t c = 0; c < std::size(kColumns); ++c) {
            const int argument = kColumns[c].argument;
            if (argument < 0) {
                withHandle(7103, {TextOf(checks[i], c)}, "the check's own text");
                continue;
            }
            MPStep* step = withHandle(argument == kResultArgument ? 7103 : 7102, {}, "the check's result");
            writer.Refer(step, 1, checks[i].step, argument);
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
            if (column.argument < 0)
                continue;
            auto* keyword = new MPHTMLAssoc;
            keyword->m_name.SetText(Keyword(column.title, i).c_str());
            keyword->m_value.m_typeCode = 103;
            keyword->m_value.m_referenceFlag = 1;
            keyword->m_value.m_referenceStep = checks[i].step;
            keyword->m_value.m_referenceArgument = column.argument;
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
        checks.push_back({check->GetName().str(), type.str(), upper.Trim().str(),
                          i < evaluationSteps.size() ? evaluationSteps[i] : -1});
    }
    return checks;
}

std::string ChecksPageTemplate(const std::vector<EvaluatedCheck>& checks)
{
    std::string page = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>GD&amp;T Checks</title>\n"
                       "</head>\n<body>\n<h1>GD&amp;T Checks</h1>\n$$SYSTEMINFO\n"
                       "<table border=\"1\" cellpadding=\"2\">\n<tr>";
    for (const Column& column : kColumns)
        page += "<th>" + Escaped(column.title) + "</th>";
    page += "</tr>\n";
    for (size_t i = 0; i < checks.size(); ++i) {
        page += "<tr>";
        for (size_t c = 0; c < std::size(kColumns); ++c)
            page += "<td>" +
                    (kColumns[c].argument < 0 ? Escaped(TextOf(checks[i], c)) : Keyword(kColumns[c].title, i)) +
                    "</td>";
        page += "</tr>\n";
    }
    return page + "</table>\n</body>\n</html>\n";
}

void AddCheckReportSteps(PlanWriter& writer, const std::vector<EvaluatedCheck>& checks, const char* workbookFile)
{
    AddWorkbookSteps(writer, checks, workbookFile);
    AddPageStep(writer, checks);
}

} // namespace inspection
