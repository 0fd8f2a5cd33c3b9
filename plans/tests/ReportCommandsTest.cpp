// Plan steps that write reports: a report template generated into a workbook, and the full HTML job
// report on disk and embedded in the job.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/files/EmbeddedFile.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/VectorContainer.h"
#include "relationships/GroupToGroupRel.h"
#include "reports/ReportOutput.h"
#include "reports/VXReport.h"
#include "testsupport/platform/HtmlReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

namespace fs = std::filesystem;

class ReportCommands : public CommandRun
{
protected:
    ReportCommands()
    {
        // The program's HTML template, as the build puts it beside the program.
        fs::copy_file(fs::path(BuiltSimulator()).parent_path() / "webreporttemplate.htm",
                      program / "webreporttemplate.htm");
        Collection& active = *document.GetDatabase().GetActiveCollection();
        active.SetName("Part");
        CollectionBlobs& blobs = active.GetBlobs();
        auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Bores <A&B>", true)));
        group->AddTarget(Vector(1.23456, 2, 3), "B1", 0.0);
    }

    VXReport& AddTemplate(const char* name, int outputKind, const std::string& file)
    {
        auto* report = new VXReport;
        report->SetName(name);
        report->GetOutput().m_nKind = outputKind;
        report->GetOutput().m_strFile = file.c_str();
        auto* title = new CStringArray;
        title->Add("Inspection");
        report->GetInstructions().Add(title);
        document.GetDatabase().GetActiveCollection()->GetReportTemplates().Add(report);
        return *report;
    }

    ScratchFolder folder;
};

TEST_F(ReportCommands, ATemplateIsGeneratedByNameAndAFailedOrMissingOneFailsTheStep)
{
    AddTemplate("Workbook", ReportOutput::ExcelFile, folder / "report.xlsx");
    AddTemplate("Nowhere", ReportOutput::ExcelFile, folder / "no-such-folder/report.xlsx");
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 4016), 0, "Part::Workbook");
    SetText(AddCommandStep(plan, 4016), 0, "::Nowhere");
    SetText(AddCommandStep(plan, 4016), 0, "Part::Missing");
    SetText(AddCommandStep(plan, 4016), 0, "Other::Workbook");
    ui.AnswerMessageBox(IDOK);
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_GT(fs::file_size(folder / "report.xlsx"), 0u);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), 3) << i;
}

TEST_F(ReportCommands, TheStandardHtmlReportIsWrittenWithTheStepsDecimalsOnDiskOrInTheJob)
{
    ScratchFolder::Write(folder / "old.htm", "old");
    MPWrapper& plan = NewCurrentPlan();
    MPStep& disk = AddCommandStep(plan, 4062);
    SetText(disk, 0, (folder / "old.htm").c_str());
    SetText(disk, 1, "3");
    MPStep& embedded = AddCommandStep(plan, 4062);
    embedded.GetArgumentAt(0)->SetMode(0, 0, "New Embedded File", nullptr);
    SetText(embedded, 0, "Part::report.htm");
    SetText(embedded, 1, "2");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(Status(plan, 1), 2);

    const std::string html = ScratchFolder::Read(folder / "old.htm");
    EXPECT_NE(html.find("Bores &lt;A&amp;B&gt;"), std::string::npos);
    // However long a name, it breaks within its cell rather than widening the page.
    const std::size_t style = html.find("<style>"), head = html.find("</head>");
    ASSERT_LT(style, head);
    const std::string sheet = html.substr(style, head - style);
    EXPECT_NE(sheet.find("td, p, h1, h2 { overflow-wrap: anywhere;"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("table { max-width: 100%; }"), std::string::npos) << sheet;
    // Numbers, right-aligned, stay whole however narrow their column.
    EXPECT_NE(sheet.find("td p[align=\"right\"], td p[align=\"center\"] { overflow-wrap: normal; white-space: nowrap; }"),
              std::string::npos)
        << sheet;
    EXPECT_NE(html.find("<td><p align=\"right\">1.235</p></td>"), std::string::npos);
    EXPECT_NE(html.find("1.235"), std::string::npos);
    EXPECT_EQ(html.find("1.2346"), std::string::npos);
    EmbeddedFileIndex found;
    CollectionEmbeddedFiles& files = document.GetDatabase().GetActiveCollection()->GetEmbeddedFiles();
    ASSERT_TRUE(files.FindByName("report.htm", found));
    const std::vector<BYTE> bytes = files.GetAt(found)->GetContent();
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("1.23<"), std::string::npos);
}

// The number of decimals is held to what a double carries, 0 to 15: the largest integer writes a report of
// the usual size, a negative number whole numbers.
TEST_F(ReportCommands, TheStandardHtmlReportsDecimalsAreHeldToWhatADoubleCarries)
{
    const struct {
        const char* decimals;
        std::string x; // B1's x as the report shows it
    } cases[] = {{"2147483647", "1.23456000000000"}, {"-2147483648", "1<"}};
    for (const auto& c : cases) {
        const std::string page = folder / "report.htm";
        MPWrapper& plan = NewCurrentPlan();
        MPStep& step = AddCommandStep(plan, 4062);
        SetText(step, 0, page.c_str());
        SetText(step, 1, c.decimals);
        ASSERT_TRUE(RunPlan(plan)) << c.decimals;
        EXPECT_EQ(Status(plan, 0), 2) << c.decimals;
        EXPECT_LT(fs::file_size(page), 1u << 20) << c.decimals;
        const std::string html = ScratchFolder::Read(page);
        const std::string cell = "<td><p align=\"right\">";
        const std::size_t x = html.find(cell + c.x);
        ASSERT_NE(x, std::string::npos) << c.decimals;
        const std::size_t number = x + cell.size(), end = html.find("</p></td>", number);
        const std::size_t point = html.find('.', number);
        EXPECT_EQ(point < end ? end - point - 1 : 0, c.decimals[0] == '-' ? 0u : 15u) << html.substr(number, end - number);
        plan.Finish();
    }
}

// A large job's report, as Python's HTML parser reads it: every element the report opens is closed, so
// no division lies inside the one before it however many groups there are. In print the headings stay
// with the tables they head, whether a table follows its heading or stands in the division after it, and
// the tables' heading rows repeat on every page.
TEST_F(ReportCommands, TheStandardReportOfALargeJobIsBalancedAndItsPrintRulesMatchItsMarkup)
{
    constexpr int kGroups = 2000;
    Collection& active = *document.GetDatabase().GetActiveCollection();
    CollectionBlobs& blobs = active.GetBlobs();
    for (int g = 0; g < kGroups; ++g) {
        auto* group =
            dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(("G" + std::to_string(g)).c_str(), true)));
        group->AddTarget(Vector(g, 1, 2), "P1", 0.0);
        group->AddTarget(Vector(g, 3, 4), "P2", 0.0);
    }
    auto* vectors = new VectorContainer;
    vectors->SetName("Deviations");
    blobs.Add(vectors);
    vectors->AddNamedVector("V1", Vector(1, 2, 3), Vector(0, 0, 0.5));
    auto* line = new Line;
    line->SetName("Edge");
    blobs.Add(line);
    active.GetInstruments().Add(new Instrument);
    GroupToGroupRel* relationship = nullptr;
    ASSERT_TRUE(document.MakeGroupToGroupRelationship("", "Skin", dynamic_cast<Container*>(blobs.GetAt(1))->GetRef(),
                                                      dynamic_cast<Container*>(blobs.GetAt(2))->GetRef(),
                                                      &relationship));
    MPWrapper& plan = NewCurrentPlan();
    MPStep& step = AddCommandStep(plan, 4062);
    SetText(step, 0, (folder / "large.htm").c_str());
    SetText(step, 1, "3");
    ASSERT_TRUE(RunPlan(plan));
    ASSERT_EQ(Status(plan, 0), 2);

    const ReadHtml read = ReadHtmlFile(folder / "large.htm");
    EXPECT_EQ(read.fault, "");
    EXPECT_LT(read.deepest, 12) << "divisions side by side, not one inside the other";
    EXPECT_EQ(read.tags.at("div"), (kGroups + 1) + 1 + 3 + 1)
        << "one for each point group (the fixture's and ours), the vector group, its three statistics and the "
           "relationships";
    EXPECT_GE(read.tags.at("thead"), kGroups + 3) << "the groups', vector group's, lines' and relationship's";
    EXPECT_NE(read.text.find("Group: G1999\n"), std::string::npos);
    EXPECT_NE(read.text.find("Group Relationship - Skin"), std::string::npos)
        << read.text.substr(read.text.size() - 2000);

    // The rule that keeps a heading with what it heads matches each form the report writes.
    const std::string html = ScratchFolder::Read(folder / "large.htm");
    const std::string sheet = html.substr(0, html.find("</style>"));
    EXPECT_NE(sheet.find("h1, h2, p:has(+ table), p:has(+ div > table), p:has(+ ul) { break-after: avoid; }"),
              std::string::npos)
        << sheet;
    EXPECT_NE(sheet.find("thead { display: table-header-group; }"), std::string::npos) << sheet;
    EXPECT_NE(html.find("G1999</strong></big></p><div align=\"left\"><table"), std::string::npos);
    EXPECT_NE(html.find("Lines</a></strong></big></big></p>\r\n<table"), std::string::npos);
    EXPECT_NE(html.find("</strong></big></p><ul>\r\n<li>Position"), std::string::npos) << "the instrument's";
    // A heading cell neither wraps inside a word nor lets its column be narrower than the word.
    EXPECT_NE(
        sheet.find("td p[align=\"right\"], td p[align=\"center\"] { overflow-wrap: normal; white-space: nowrap; }"),
        std::string::npos);
    EXPECT_NE(html.find("<thead><tr><td><p align=\"center\"><big><strong>Lines</strong></big></p></td>"),
              std::string::npos);
    EXPECT_NE(html.find("<td><p align=\"center\"><big><strong>Length</strong></big></p></td></tr></thead>"),
              std::string::npos);
}

TEST_F(ReportCommands, WithoutTheProgramsTemplateTheStepFailsWithItsText)
{
    fs::remove(program / "webreporttemplate.htm");
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 4062), 0, (folder / "report.htm").c_str());
    ui.AnswerMessageBox(IDOK, "Could not open HTML template file:");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 3);
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to open HTML template"}));
}

} // namespace
