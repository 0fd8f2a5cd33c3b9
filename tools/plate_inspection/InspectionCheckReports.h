#pragma once
// The GD&T checks' own reports, which the plan writes from each check's evaluation step: a sheet "GD&T
// Checks" in the workbook report, and an HTML page from a template made beside the plan whose keywords
// stand for each check's results.
#include <string>
#include <vector>

class CTDoc;
class PlanWriter;

namespace inspection
{

constexpr const char* kChecksSheet = "GD&T Checks";
// Named apart from the page it gives even where file names ignore letter case.
constexpr const char* kChecksPageTemplate = "checks page template.htm";
constexpr const char* kChecksPageFile = "./Inspection Checks.htm";

// A check of the job, the plan step that evaluates it ("Evaluate Feature Check") and the steps that give its
// distance out of tolerance (0 when within) and, for a position, its zone with its bonus.
struct EvaluatedCheck {
    std::string name;
    std::string type;
    std::string tolerance;
    bool position = false;
    int step = -1;
    int excessStep = -1;
    int zoneStep = -1;
};

// The job's checks in list order, each with the step given for it (-1 past the steps given).
std::vector<EvaluatedCheck> ChecksOf(CTDoc& doc, const std::vector<int>& evaluationSteps);
// The HTML page's template: a row of each check with its name, type and tolerance, and the keywords of
// its zone with its bonus (positions only), its measured value, its distance out of tolerance and its
// result.
std::string ChecksPageTemplate(const std::vector<EvaluatedCheck>& checks);
// The steps that compute what the checks' reports show, then write the checks into the workbook (already
// written by the plan) and the HTML page; the checks learn their result steps.
void AddCheckReportSteps(PlanWriter& writer, std::vector<EvaluatedCheck>& checks, const char* workbookFile);

} // namespace inspection
