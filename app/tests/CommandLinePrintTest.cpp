// /p and /pt as the program the build made takes them without windows: the job's view is printed on
// one page to the queue /pt names or else to the application's printer, and whatever keeps it from
// printing is said; a print service that accepts and never answers holds the program up only a short
// while.
#include "HeadlessPlanRunFixture.h"
#include "app/HeadlessPlanRun.h"
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "objects/Container.h"
#include "plans/tests/PlanTestSupport.h"
#include "reports/ReportItem.h"
#include "reports/VXReport.h"
#include "testsupport/platform/TestPrintService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

using namespace headless_plan_test;

// Seconds within which a run ends while the service is silent: libcups alone waits 60 s and more for
// each question.
constexpr int kSilentBound = 40;

class CommandLinePrint : public HeadlessPlanRun
{
protected:
    // A job of two points.
    std::string SavedJob()
    {
        const std::string path = plans / "Plate 7.dov";
        CTApp app;
        CTDoc job;
        EXPECT_TRUE(job.OnNewDocument());
        CollectionBlobs& objects = job.GetDatabase().GetAt(0)->GetBlobs();
        auto* group = dynamic_cast<Container*>(objects.GetAt(objects.FindOrCreateGroup("Plate", true)));
        EXPECT_NE(group, nullptr);
        if (group) {
            group->AddTarget(Vector(0, 0, 0), "P1", 0.0);
            group->AddTarget(Vector(100, 50, 0), "P2", 0.0);
        }
        EXPECT_TRUE(job.SaveTo(path.c_str()));
        return path;
    }
    std::string Said() const { return ScratchFolder::Read(home / "out.txt") + Errors(); }
};

TEST_F(CommandLinePrint, TheJobsViewIsPrintedOnTheNamedQueueOrTheDefaultOne)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    TestPrintService service({{"Office", "A4", true}, {"Plotter", "Letter", false}});
    if (!service.IsRunning())
        GTEST_SKIP() << service.Why();
    const std::string job = SavedJob();
    const struct {
        const char* name;
        std::string arguments;
        const char* printedOn; // null: nothing printed
        const char* said;      // what the run says, null: nothing of printing
    } cases[] = {
        {"/p prints on the default queue", "/p '" + job + "'", "Office", nullptr},
        {"/pt names the queue", "/pt '" + job + "' Plotter", "Plotter", nullptr},
        {"/pt names no queue there is", "/pt '" + job + "' Basement", nullptr, "There is no printer \"Basement\"."},
    };
    int jobs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunProgram(c.arguments), 0) << Said();
        if (c.printedOn) {
            ++jobs;
            const std::string printed = service.WaitForPrinted(c.printedOn);
            ASSERT_FALSE(printed.empty()) << "nothing printed: " << Said();
            EXPECT_NE(printed.find("/Image"), std::string::npos) << "the view's picture";
            std::filesystem::remove(service.PrinterFile(c.printedOn));
            EXPECT_EQ(Said().find("Failed to print."), std::string::npos) << Said();
        } else {
            EXPECT_NE(Said().find(c.said), std::string::npos) << Said();
        }
        EXPECT_EQ(service.JobCount(), jobs);
    }
}

// The first use of the application's printer and the printer /pt names wait for a silent service only
// a short while: nothing is printed, the run says why and ends within a bound.
TEST_F(CommandLinePrint, ASilentServiceIsSaidNotToAnswer)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    HeldPrintService held;
    ASSERT_TRUE(held.IsRunning()) << held.Why();
    const std::string job = SavedJob();
    const struct {
        const char* name;
        std::string arguments;
        const char* said;
    } cases[] = {
        {"/p", "/p '" + job + "'", "The job was not printed: the print service does not answer"},
        {"/pt", "/pt '" + job + "' Office", "The print service does not answer: the job was not printed on \"Office\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunProgram(c.arguments, "", kSilentBound), 0) << Said();
        EXPECT_NE(Said().find(c.said), std::string::npos) << Said();
    }
    EXPECT_GT(held.Accepted(), 0) << "the service was asked";
}

// A plan's PDF report is the application printer's first use in its run: a silent service holds it up
// only a short while, and the report is written within a bound.
TEST_F(CommandLinePrint, APdfReportIsWrittenWhileTheServiceIsSilent)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    HeldPrintService held;
    ASSERT_TRUE(held.IsRunning()) << held.Why();
    const std::string pdf = home / "report.pdf";
    {
        CTApp app;
        CTDoc job;
        ASSERT_TRUE(job.OnNewDocument());
        Collection& part = *job.GetDatabase().GetAt(0);
        part.SetName("Part");
        auto* points = new Container;
        points->SetName("Points");
        points->AddTarget(Vector(1, 2, 3), "P1", 0.0);
        part.GetBlobs().Add(points);
        auto* report = new VXReport;
        report->SetName("Pdf");
        report->GetOutput().m_nKind = ReportOutput::PdfFile;
        report->GetOutput().m_strFile = pdf.c_str();
        auto* item = new ReportItem;
        item->m_nKind = ReportItem::Object;
        item->m_strItem = "Points";
        report->GetInstructions().Add(item);
        part.GetReportTemplates().Add(report);
        ASSERT_TRUE(job.SaveTo((plans / "job.dov").c_str()));
    }
    MPWrapper plan;
    SetText(AddCommandStep(plan, 4016), 0, "Part::Pdf");
    SavePlan(plan, plans / "report.mp");
    EXPECT_EQ(RunProgram("'" + (plans / "job.dov") + "' /MP '" + (plans / "report.mp") + "'", "", kSilentBound),
              headless_plan::kCompleted)
        << Said();
    EXPECT_EQ(ScratchFolder::Read(pdf).rfind("%PDF", 0), 0u) << Said();
    EXPECT_GT(held.Accepted(), 0) << "the service was asked";
}

} // namespace
