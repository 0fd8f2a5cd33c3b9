#include "tools/plate_inspection/InspectionPlan.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "gdt/FeatureCheckBase.h"
#include "objects/Container.h"
#include "reports/ReportItem.h"
#include "reports/VXReport.h"
#include "tools/plan_writing/PlanWriter.h"
#include "tools/plate_inspection/InspectionCheckReports.h"
#include "tools/plate_inspection/InspectionChecks.h"
#include "tools/plate_inspection/InspectionPart.h"

#include <initializer_list>
#include <vector>

namespace inspection
{

namespace
{

void AddGroup(CTDoc& doc, const NominalGroup& nominals)
{
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(nominals.name.c_str(), true)));
    for (const NominalPoint& point : nominals.points)
        group->AddTarget(point.position, point.name.c_str(), 0.0);
}

// The workbook report of the fitted features.
void AddWorkbookReport(CTDoc& doc)
{
    auto* report = new VXReport;
    report->SetName(kWorkbookReport);
    report->GetOutput().m_nKind = ReportOutput::ExcelFile;
    report->GetOutput().m_strFile = kWorkbookFile;
    for (const PartFeature& feature : Features()) {
        auto* item = new ReportItem;
        item->m_nKind = ReportItem::Object;
        item->m_strItem = feature.name.c_str();
        report->GetInstructions().Add(item);
    }
    doc.GetDatabase().GetActiveCollection()->GetReportTemplates().Add(report);
}

std::string Item(const std::string& name)
{
    return "::" + name;
}

// The plan writer with the instrument the instrument steps work with.
class InspectionPlanWriter : public PlanWriter
{
public:
    using PlanWriter::PlanWriter;

    // "Add New Instrument" of the model: the instrument of the instrument steps after it.
    void AddInstrument(const std::string& model, const char* comment)
    {
        if (Step(2601, {model}, comment))
            m_instrumentStep = LastStep();
    }

    // A step whose instrument is the one added last.
    MPStep* InstrumentStep(int command, std::initializer_list<std::string> values, const char* comment)
    {
        MPStep* step = Step(command, values, comment);
        return Refer(step, 0, m_instrumentStep, 1) ? step : nullptr;
    }

private:
    int m_instrumentStep = -1;
};

} // namespace

void BuildJob(CTDoc& doc)
{
    doc.SetUpNewJob();
    doc.m_nUnits = 2; // millimetres
    AddGroup(doc, ReferenceBalls());
    AddGroup(doc, AlignmentPoints());
    for (const PartFeature& feature : Features())
        AddGroup(doc, feature.nominals);
    AddGdt(doc);
    AddWorkbookReport(doc);
}

bool BuildPlan(CTDoc& doc, MPWrapper& plan, std::string& error)
{
    plan.m_title = "Plate inspection";
    InspectionPlanWriter writer(plan);
    writer.Step(2740, {"Automatic", "Halt on Failure Only", "Allow Application Interaction"},
                "measuring windows run by themselves; the plan halts at the first failure");
    writer.AddInstrument("Laser Tracker", "the tracker, placed where the job does not know");
    writer.InstrumentStep(2602, {"", "FALSE"}, "start its interface program");
    const std::string reference = ReferenceBalls().name;
    // A job measured before already holds the measured groups: the measuring step writes the new group's
    // name back, and the locate and the best fit take that group, of this run's tracker.
    writer.InstrumentStep(2604, {"", Item(reference), Item(MeasuredGroup(reference)), "FALSE"},
                          "measure the fixture's tooling balls");
    const int balls = writer.LastStep();
    writer.Refer(writer.Step(2634, {Item(reference), "", "FALSE", "0.0", "0.0"}, "locate the tracker on them"), 1,
                 balls, 2);
    const std::string alignment = AlignmentPoints().name;
    writer.InstrumentStep(2604, {"", Item(alignment), Item(MeasuredGroup(alignment)), "FALSE"},
                          "measure the part's alignment points");
    const int aligned = writer.LastStep();
    writer.Refer(writer.Step(5500, {Item(alignment), "", "FALSE", "0.0", "0.0"}, "best fit the part to its nominals"),
                 1, aligned, 2);
    for (const PartFeature& feature : Features()) {
        const std::string measured = Item(MeasuredGroup(feature.nominals.name));
        for (const NominalPoint& point : feature.nominals.points)
            writer.InstrumentStep(2658, {"", Item(feature.nominals.name) + "::" + point.name, measured, "TRUE"},
                                  "measure the point into the group the feature's datum and checks hold");
        writer.Step(
            2838,
            {feature.shape == FeatureShape::Plane ? "Plane" : "Cylinder", measured, Item(feature.name), "", "", "-1"},
            "fit it");
    }
    CollectionFeatureChecks& checks = doc.GetDatabase().GetActiveCollection()->GetFeatureChecks();
    std::vector<int> evaluations;
    for (unsigned long i = 0; i < checks.GetSize(); ++i) {
        writer.Step(2876, {Item(checks.GetAt(FeatureCheckIndex(int(i)))->GetName().GetString())},
                    "evaluate the GD&T check");
        evaluations.push_back(writer.LastStep());
    }
    writer.InstrumentStep(2603, {""}, "stop the interface program");
    writer.Step(5512, {"."}, "the plan's folder becomes the current one, where the workbook's bare name lands");
    writer.Step(2004, {kMeasuredJobFile, "FALSE"}, "save the measured job, which the reports then name");
    writer.Step(4062, {kHtmlReportFile, "4"}, "the HTML job report");
    writer.Step(4016, {Item(kWorkbookReport)}, "the workbook of the fitted features");
    std::vector<EvaluatedCheck> evaluated = ChecksOf(doc, evaluations);
    AddCheckReportSteps(writer, evaluated, kWorkbookFile);
    error = writer.Error();
    return writer.Good();
}

} // namespace inspection
