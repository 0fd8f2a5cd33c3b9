#pragma once
// The main job's plan: add the tracker and start its interface program, locate it on the fixture's
// tooling balls, align the part, measure and fit its datum planes and bores, evaluate its GD&T checks, write
// the reports and save the measured job.
#include <string>

class CTDoc;
class MPWrapper;

namespace inspection
{

// The job template: the nominal groups of the part and the fixture, lengths in millimetres.
void BuildJob(CTDoc& doc);
// The plan's steps for the job template; false, with the reason, when a command or an argument value is
// refused.
bool BuildPlan(CTDoc& doc, MPWrapper& plan, std::string& error);

// What the plan writes beside itself ("./" names the plan's folder).
constexpr const char* kMeasuredJobFile = "./Inspection Result.dov";
constexpr const char* kHtmlReportFile = "./Inspection Report.htm";
// The workbook report's bare name: the plan makes its own folder the current one before the reports.
constexpr const char* kWorkbookReport = "Inspection Workbook";
constexpr const char* kWorkbookFile = "Inspection Report.xlsx";

} // namespace inspection
