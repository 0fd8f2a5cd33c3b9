// Every kind of report and export a plan writes (HTML, RTF, Word, PDF, workbooks, text, STEP, IGES,
// pictures, the job saved as), by the program as operators run it, onto a full disk, over files that
// are no regular files and over earlier files of other owners and modes: each step that cannot
// write fails naming its file and why, no cut file is left, every earlier file stays as it was or is
// replaced keeping its mode, owner and link, and the run goes on to its end.
#include "app/CTApp.h"
#include "app/HeadlessPlanRun.h"
#include "app/tests/HeadlessPlanRunFixture.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/VectorContainer.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/tests/PlanTestSupport.h"
#include "reports/ReportItem.h"
#include "reports/VXReport.h"
#include "surfacing/Cloud.h"
#include "testsupport/app/BuiltProgram.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;

class ReportWriteFaults : public testing::Test
{
protected:
    ReportWriteFaults()
    {
        fs::create_directories(program / "Instrument Models");
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", "END\n");
        const fs::path built = fs::path(BuiltProgram()).parent_path();
        fs::copy_file(built / "webreporttemplate.htm", program / "webreporttemplate.htm");
        UseAnyFreeServerPorts();
        fs::create_directory(out);
        MakeJob();
        MakePlan();
    }

    // A job with enough in it that every file written of it is larger than the disk takes.
    void MakeJob()
    {
        CTApp app;
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        Collection& part = *doc.GetDatabase().GetActiveCollection();
        part.SetName("Part");
        auto* points = new Container;
        points->SetName("Points");
        for (int i = 0; i < 400; ++i)
            points->AddTarget(Vector(i * 1.5, i % 7, i % 11), ("P" + std::to_string(i)).c_str(), 0.0);
        part.GetBlobs().Add(points);
        auto* vectors = new VectorContainer;
        vectors->SetName("Vectors");
        for (int i = 0; i < 400; ++i)
            vectors->GetVectors().Add(
                new GVector(("V" + std::to_string(i)).c_str(), Vector(i, 0, 0), Vector(0, 0, 0.01 * (i % 13))));
        part.GetBlobs().Add(vectors);
        auto* cloud = new Cloud;
        cloud->SetName("Scan");
        for (int i = 0; i < 4000; ++i)
            cloud->AddPoint(Vector(i % 100, i / 100, 0.5));
        part.GetBlobs().Add(cloud);
        for (int i = 0; i < 5; ++i) {
            auto* line = new Line;
            line->SetName(("L" + std::to_string(i)).c_str());
            line->SetFromPoints(Vector(0, i, 0), Vector(10, i, 1));
            part.GetBlobs().Add(line);
        }
        const std::pair<const char*, int> templates[] = {{"PdfReport", ReportOutput::PdfFile},
                                                         {"RtfReport", ReportOutput::RtfFile},
                                                         {"WorkbookReport", ReportOutput::ExcelFile}};
        const char* files[] = {"templated.pdf", "templated.rtf", "templated.xlsx"};
        for (std::size_t i = 0; i < std::size(templates); ++i) {
            auto* report = new VXReport;
            report->SetName(templates[i].first);
            report->GetOutput().m_nKind = templates[i].second;
            report->GetOutput().m_strFile = Out(files[i]).c_str();
            auto* item = new ReportItem;
            item->m_nKind = ReportItem::Object;
            item->m_strItem = "Points";
            report->GetInstructions().Add(item);
            part.GetReportTemplates().Add(report);
            targets.push_back(Out(files[i]));
        }
        ASSERT_TRUE(doc.SaveTo(job.c_str()));
    }

    // A step that writes the file of the name into the output folder, the path its argument of the
    // index, the others the texts in order (an empty text keeps the catalogue's value).
    MPStep& Writes(MPWrapper& plan, int command, const char* file, int fileArgument = 0,
                   std::initializer_list<const char*> texts = {})
    {
        targets.push_back(Out(file));
        MPStep& step = AddStepWithTexts(plan, command, texts);
        SetText(step, fileArgument, Out(file).c_str());
        return step;
    }

    void MakePlan()
    {
        std::string lines;
        for (int i = 0; i < 400; ++i)
            lines += "<p>line " + std::to_string(i) + " of the operator's own page</p>\n";
        ScratchFolder::Write(home / "page.htm", lines);

        MPWrapper plan;
        AddStepWithTexts(
            plan, 2740,
            {"Automatic", "Never Halt", "Allow Application Interaction"}); // a failed step does not end the run
        Writes(plan, 4062, "job.htm", 0, {"", "4"});
        const std::string page = home / "page.htm";
        Writes(plan, 4060, "custom.htm", 1, {page.c_str()});
        const std::string office = home / "office.docx";
        targets.push_back(office);
        AddStepWithTexts(plan, 4010, {office.c_str(), "Faults", ""});
        AddListEntry<MPCollectionObjectNameArguement>(AddCommandStep(plan, 4020), 0, "Part::Points");
        AddStepWithTexts(plan, 4030, {"The part", "100"});
        AddCommandStep(plan, 4011);
        for (const char* report : {"Part::PdfReport", "Part::RtfReport", "Part::WorkbookReport"})
            SetText(AddCommandStep(plan, 4016), 0, report);
        const int opened = plan.GetStepCount();
        Writes(plan, 7001, "direct.xlsx");
        for (int i = 0; i < 200; ++i) {
            MPStep& write = AddCommandStep(plan, 7103);
            EXPECT_TRUE(write.GetArgumentAt(0)->SetReference(opened, 1));
            SetText(write, 1, ("cell " + std::to_string(i) + " of the direct workbook").c_str());
        }
        EXPECT_TRUE(AddCommandStep(plan, 7003).GetArgumentAt(0)->SetReference(opened, 1));
        Writes(plan, 2220, "vectors.xlsx", 0, {"", "Vectors", "TRUE"});
        Writes(plan, 2221, "vectors.txt", 0, {"", "Part::Vectors", "TRUE"});
        AddListEntry<MPCollectionGroupNameArguement>(Writes(plan, 2223, "points.txt"), 1, "Part::Points");
        MPStep& clouds = Writes(plan, 2224, "clouds.txt", 0, {"", "", "", "TRUE", "FALSE"});
        AddListEntry<MPCollectionObjectNameArguement>(clouds, 1, "Part::Scan");
        Writes(plan, 2209, "model.stp");
        Writes(plan, 2204, "model.igs");
        for (const char* picture : {"view.png", "view.jpg", "view.bmp"})
            Writes(plan, 2883, picture);
        AddStepWithTexts(plan, 2881, {"Run", "Vectors", "Run Chart", "Magnitude", "X", "", "FALSE"});
        Writes(plan, 2880, "chart.jpg", 1, {"Run"});
        Writes(plan, 2004, "saved.dov");
        AddStepWithTexts(plan, 1000, {"the run", " went on"});
        ASSERT_TRUE(plan.SaveToFile((home / "reports.mp").c_str()));
    }

    // The run of the plan on the job; the program's error output goes through a pipe, which no limit
    // on the size of files cuts. blocks: the disk takes no file larger than these 512-byte blocks.
    int Run(int blocks)
    {
        const std::string limit = blocks > 0 ? "trap '' XFSZ; ulimit -f " + std::to_string(blocks) + "; " : "";
        const std::string command = "(" + limit + "VELTRANE_PROGRAM_DIR='" + program.path() + "' timeout 300 '" +
                                    BuiltProgram() + "' --headless '" + job + "' /MP '" + (home / "reports.mp") +
                                    "' >/dev/null 2>&3; echo $? >'" + (home / "code.txt") + "') 3>&1 | cat >'" +
                                    (home / "err.txt") + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return std::atoi(ScratchFolder::Read(home / "code.txt").c_str());
    }
    std::string Errors() const { return ScratchFolder::Read(home / "err.txt"); }
    static struct stat StatusOf(const std::string& path)
    {
        struct stat status {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
        return status;
    }
    std::string Out(const std::string& name) const { return out + "/" + name; }

    bool Told(const std::string& file, const std::string& reason) const
    {
        return headless_plan_test::LineNames(Errors(), file, reason);
    }

    ScratchFolder home{true};
    ScratchFolder program;
    const std::string out = home / "out";
    const std::string job = home / "job.dov";
    std::vector<std::string> targets;
};

// A disk that takes no file beyond 6 KB: each file fails part-way, and nothing of it is left. The
// workbook library does not look whether its own temporary files took their parts: its workbook is
// found damaged when read back.
TEST_F(ReportWriteFaults, OnAFullDiskEachWriterFailsItsStepAndLeavesNoCutFile)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    ASSERT_EQ(Run(12), headless_plan::kCompletedWithFailures) << Errors();
    for (const std::string& file : targets)
        EXPECT_TRUE(Told(file, "File too large") || Told(file, "the workbook came out damaged")) << file << "\n"
                                                                                                 << Errors();
    EXPECT_TRUE(Told(home / "office.docx", "The Word report cannot be saved")) << Errors();
    EXPECT_TRUE(Told(home / "office.docx", "File too large")) << Errors();
    EXPECT_NE(Errors().find("the plan ran to its end"), std::string::npos) << Errors();
    for (const auto& entry : fs::directory_iterator(out))
        ADD_FAILURE() << "left behind: " << entry.path();
}

// Files that are no regular files: a FIFO, which would hold a writer until a reader came, a device
// node, a link to an endless device, a folder. Each writer is refused before it opens anything,
// naming its file and why; the run goes to its end and each stays as it was.
TEST_F(ReportWriteFaults, ATargetThatIsNoRegularFileIsRefusedAndStaysAsItWas)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    if (::geteuid() != 0)
        GTEST_SKIP() << "a device node is made by root, as CI runs";
    const std::function<int(const std::string&)> kinds[] = {
        [](const std::string& p) { return ::mkfifo(p.c_str(), 0644); },
        [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 5)); },
        [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()); },
        [](const std::string& p) { return ::mkdir(p.c_str(), 0755); },
    };
    std::vector<struct stat> made;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        ASSERT_EQ(kinds[i % std::size(kinds)](targets[i]), 0) << targets[i];
        made.push_back(StatusOf(targets[i]));
    }
    ASSERT_EQ(Run(0), headless_plan::kCompletedWithFailures) << Errors();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_TRUE(Told(targets[i], ", not a regular file")) << targets[i] << "\n" << Errors();
        const struct stat now = StatusOf(targets[i]);
        EXPECT_EQ(now.st_mode, made[i].st_mode) << targets[i];
        EXPECT_EQ(now.st_ino, made[i].st_ino) << targets[i];
        EXPECT_EQ(now.st_rdev, made[i].st_rdev) << targets[i];
    }
    EXPECT_EQ(std::size_t(std::distance(fs::directory_iterator(out), fs::directory_iterator())), targets.size() - 1)
        << "nothing was made beside them";
}

// Every file written once, then made another's (mode 0640, another owner where the tests may give
// one, every other one behind a link): on a full disk each stays as it was, nothing beside it;
// written again, each keeps its mode, its owner and its link.
TEST_F(ReportWriteFaults, EachWriterKeepsTheEarlierFileWithItsModeOwnerAndLink)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    ASSERT_EQ(Run(0), headless_plan::kCompleted) << Errors();
    const bool root = ::geteuid() == 0;
    const std::string real = home / "real";
    fs::create_directory(real);
    std::vector<std::string> bytes;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::string& file = targets[i];
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        if (i % 2) {
            fs::rename(file, real + "/" + std::to_string(i));
            fs::create_symlink(real + "/" + std::to_string(i), file);
        }
        ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
        if (root) {
            ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
        }
        bytes.push_back(ScratchFolder::Read(file));
    }
    const auto expectKept = [&](bool sameBytes) {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const std::string& file = targets[i];
            EXPECT_EQ(fs::is_symlink(file), i % 2 == 1) << file;
            struct stat status {};
            ASSERT_EQ(::stat(file.c_str(), &status), 0) << file;
            EXPECT_EQ(status.st_mode & 07777, 0640u) << file;
            if (root) {
                EXPECT_TRUE(status.st_uid == 4321 && status.st_gid == 4322) << file;
            }
            if (sameBytes) {
                EXPECT_TRUE(ScratchFolder::Read(file) == bytes[i]) << file;
            }
        }
        EXPECT_EQ(std::size_t(std::distance(fs::directory_iterator(real), fs::directory_iterator())),
                  targets.size() / 2);
    };
    EXPECT_EQ(Run(12), headless_plan::kCompletedWithFailures) << Errors();
    expectKept(true);
    EXPECT_EQ(Run(0), headless_plan::kCompleted) << Errors();
    expectKept(false);
}

} // namespace
