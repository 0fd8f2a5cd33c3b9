// Plan steps that import CAD models, jobs, text points and embedded files, and write embedded files
// and point clouds back out.
#include "CommandRunFixture.h"
#include "SampleModels.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPSelectionArguements.h"
#include "surfacing/Cloud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace file_import_commands_test
{
constexpr LONG kSuccess = 2, kFailure = 3;

class FileImportCommands : public CommandRun
{
protected:
    FileImportCommands()
    {
        std::filesystem::current_path(folder.path()); // for the readers' and writers' message logs
        Part().SetName("Part");
    }
    ~FileImportCommands() override { std::filesystem::current_path(startFolder); }

    Collection& Part() { return *document.GetDatabase().GetAt(0); }
    CollectionEmbeddedFiles& Embedded() { return Part().GetEmbeddedFiles(); }
    std::string EmbeddedText(const char* name)
    {
        EmbeddedFileIndex found;
        if (!Embedded().FindByName(name, found))
            return "<missing>";
        const std::vector<BYTE> bytes = Embedded().GetAt(found)->GetContent();
        return std::string(bytes.begin(), bytes.end());
    }
    // A step whose text arguments are given in order; "embedded:" in front marks an existing embedded file.
    MPStep& Step(MPWrapper& plan, int command, std::vector<std::string> texts)
    {
        MPStep& step = AddCommandStep(plan, command);
        for (size_t i = 0; i < texts.size(); ++i) {
            std::string text = texts[i];
            if (text.rfind("embedded:", 0) == 0) {
                step.GetArgumentAt(int(i))->SetMode(0, 0, "Existing Embedded File", nullptr);
                text = text.substr(9);
            }
            if (dynamic_cast<MPSelectionArguement*>(step.GetArgumentAt(int(i))))
                EXPECT_TRUE(step.GetArgumentAt(int(i))->SetChoice(text.c_str())) << text;
            else
                SetText(step, int(i), text.c_str());
        }
        return step;
    }
    Container* Group(const char* name)
    {
        BlobIndex found;
        return Part().GetBlobs().FindGroup(name, found) ? dynamic_cast<Container*>(Part().GetBlobs().GetAt(found))
                                                        : nullptr;
    }
    static std::string Read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    const std::filesystem::path startFolder = std::filesystem::current_path();
    ScratchFolder folder;
};

TEST_F(FileImportCommands, CadModelsAndJobsImportFromDiskOrTheJob)
{
    auto* line = new Line;
    line->SetName("L1");
    line->SetFromPoints(Vector(0, 0, 0), Vector(2, 0, 0));
    Part().GetBlobs().Add(line);
    CString failure;
    ASSERT_TRUE(document.ExportEntireIGESFile((folder / "model.igs").c_str(), failure)) << failure.GetString();
    ASSERT_TRUE(document.ExportEntireSTEPFile((folder / "model.stp").c_str(), failure)) << failure.GetString();
    ASSERT_TRUE(document.EmbedFileAs(&Part(), "inner.igs", (folder / "model.igs").c_str(), true));
    const unsigned long objectsBefore = Part().GetBlobs().GetSize();
    // The reader's and the merge's own messages about the missing files.
    ui.AnswerMessageBox(IDOK, "The CATIA translator is not installed: nothing was imported from the file.");
    ui.AnswerMessageBox(IDOK, "Unable to read");
    ui.AnswerMessageBox(IDOK, "Could not open the incoming document");

    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2104, {(folder / "model.igs")});
    Step(plan, 2103, {(folder / "model.stp"), "FALSE", "FALSE"});
    Step(plan, 2104, {"embedded:Part::inner.igs"});
    Step(plan, 2104, {(folder / "none.igs")});
    Step(plan, 2111, {(folder / "model.CATPart")}); // no CATIA translator here
    Step(plan, 2108, {(folder / "none.dov"), "FALSE"});
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> expected = {kSuccess, kSuccess, kSuccess, kFailure, kFailure, kFailure};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Status(plan, int(i)), expected[i]) << i;
    EXPECT_GE(Part().GetBlobs().GetSize(), objectsBefore + 3); // the line's curve once from each good import
    const std::vector<std::string> errors = Log(150);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Error Merging File: \n" + (folder / "none.dov"));
}

// A file that makes the reader fault fails its step; the import logs the reason, the job keeps what
// it had, and the next import of a good file still works.
TEST_F(FileImportCommands, AStepFileThatMakesTheReaderFaultFailsItsStepAndTheImportLogsWhy)
{
    auto plate = sample::PlateWithHole();
    const std::string good = folder / "plate.stp";
    ASSERT_TRUE(sample::Write({plate.get()}, good, sample::Format::Step));
    const std::string damaged = folder / "damaged.stp";
    ScratchFolder::Write(damaged, std::regex_replace(Read(good), std::regex(R"(EDGE_LOOP\('',\([^)]*\)\))"),
                                                     "EDGE_LOOP('',())"));
    const unsigned long objectsBefore = Part().GetBlobs().GetSize();

    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2103, {damaged, "FALSE", "FALSE"});
    Step(plan, 2103, {good, "FALSE", "FALSE"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kFailure);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    EXPECT_EQ(Part().GetBlobs().GetSize(), objectsBefore + 1); // the good file's model only
    EXPECT_EQ(Log(150), std::vector<std::string>{}) << "the step adds no text of its own";
    const std::vector<std::string> events = Log(225);
    EXPECT_NE(std::find(events.begin(), events.end(),
                        "Step file import attempted , problems encountered: " + damaged),
              events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "STEP reader messages"), events.end());
}

TEST_F(FileImportCommands, JobMergeBringsInTheOtherJobsCollections)
{
    ASSERT_TRUE(document.OnSaveDocument((folder / "other.dov").c_str()));
    const unsigned long before = document.GetDatabase().GetSize();
    ui.AnswerMessageBox(IDOK,
                        "Working frame reference invalid"); // the saved job of a fresh document has no working frame
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2108, {(folder / "other.dov"), "FALSE"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_GT(document.GetDatabase().GetSize(), before);
}

TEST_F(FileImportCommands, EmbeddedFilesGoInAndComeOut)
{
    ScratchFolder::Write(folder / "a.txt", "first\n");
    ScratchFolder::Write(folder / "kept.txt", "old\n");
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2109, {(folder / "a.txt"), "FALSE"});
    Step(plan, 2109, {(folder / "a.txt"), "FALSE"});
    Step(plan, 2109, {(folder / "missing.txt"), "TRUE"});
    Step(plan, 2214, {"", "a.txt", (folder / "out.txt"), "FALSE"});
    Step(plan, 2214, {"Part", "*a.txt", (folder / "kept.txt"), "FALSE"});
    Step(plan, 2214, {"Nowhere", "a.txt", (folder / "x.txt"), "TRUE"});
    Step(plan, 2214, {"Part", "b.txt", (folder / "x.txt"), "TRUE"});
    Step(plan, 2214, {"Part", "a.txt", (folder / "no folder/x.txt"), "TRUE"});
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> expected = {kSuccess, kSuccess, kFailure, kSuccess, kFailure, kFailure, kFailure, kFailure};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Status(plan, int(i)), expected[i]) << i;
    EXPECT_EQ(EmbeddedText("a.txt"), "first\n");
    EXPECT_EQ(EmbeddedText("*a.txt"), "first\n");
    EXPECT_EQ(Read(folder / "out.txt"), "first\n");
    EXPECT_EQ(Read(folder / "kept.txt"), "old\n");
    EXPECT_EQ(Log(150), (std::vector<std::string>{"External File Name specified already exists.",
                                                  "Collection Not Found", "Embedded File not found.",
                                                  "Error while attempting to write embedded file to disk."}));

    // A replacement that cannot be read (a folder of that name) fails and leaves the embedded file.
    std::filesystem::create_directories(std::filesystem::path(folder / "sub") / "a.txt");
    MPWrapper& unreadable = NewCurrentPlan();
    Step(unreadable, 2109, {(std::filesystem::path(folder / "sub") / "a.txt").string(), "TRUE"});
    ASSERT_TRUE(RunPlan(unreadable));
    EXPECT_EQ(Status(unreadable, 0), kFailure);
    EXPECT_EQ(EmbeddedText("a.txt"), "first\n");

    // Replacing leaves one file of the name, holding the new content.
    ScratchFolder::Write(folder / "a.txt", "second\n");
    MPWrapper& again = NewCurrentPlan();
    Step(again, 2109, {(folder / "a.txt"), "TRUE"});
    Step(again, 2214, {"Part", "a.txt", (folder / "kept.txt"), "TRUE"});
    ASSERT_TRUE(RunPlan(again));
    EXPECT_EQ(Status(again, 0), kSuccess);
    EXPECT_EQ(Status(again, 1), kSuccess);
    EXPECT_EQ(Embedded().GetSize(), 2u);
    EXPECT_EQ(EmbeddedText("a.txt"), "second\n");
    EXPECT_EQ(Read(folder / "kept.txt"), "second\n");
}

TEST_F(FileImportCommands, AsciiPointsImportByFormatAndUnits)
{
    ScratchFolder::Write(folder / "pts.txt", "A 1 2 3\nB -4 0.5 10\n");
    ASSERT_TRUE(document.EmbedFileAs(&Part(), "pts.txt", (folder / "pts.txt").c_str(), true));
    Part().GetBlobs().FindOrCreateGroup("Pts", true);
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2102, {(folder / "pts.txt"), "Name X Y Z", "inches", "Part::Pts", "FALSE"});
    Step(plan, 2102, {"embedded:Part::pts.txt", "Name X Y Z", "mm", "Part::Metric", "FALSE"});
    Step(plan, 2102, {(folder / "pts.txt"), "Name X Y Z", "yards", "Part::Bad", "FALSE"});
    Step(plan, 2102, {(folder / "pts.txt"), "No Such Format", "mm", "Part::Bad", "FALSE"});
    Step(plan, 2102, {(folder / "pts.txt"), "X Y Z", "mm", "Part::Bad", "FALSE"}); // a name where a number goes
    Step(plan, 2102, {(folder / "pts.txt"), "Name X Y Z", "mm", "::Pts", "FALSE"});  // the active collection
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> expected = {kSuccess, kSuccess, kFailure, kFailure, kFailure, kSuccess};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Status(plan, int(i)), expected[i]) << i;
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 0, 3).m_value.m_object, CString("Pts*"));
    // Only the final object name goes back; a blank collection stays blank.
    const MPObjectName& active = OwnValue<MPArgReturnCollectionObjectName>(plan, 5, 3).m_value;
    EXPECT_EQ(active.m_collection, CString(""));
    EXPECT_EQ(active.m_object, CString("Pts**"));
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Invalid Units Specified", "Invalid Format Specified"}));
    // The third step was refused before its import; the fifth made its group before its first line failed.
    ASSERT_NE(Group("Bad"), nullptr);
    EXPECT_EQ(Group("Bad")->GetTargets().GetSize(), 0u);
    Container* inches = Group("Pts*");
    Container* metric = Group("Metric");
    ASSERT_NE(inches, nullptr);
    ASSERT_NE(metric, nullptr);
    ASSERT_EQ(inches->GetTargets().GetSize(), 2u);
    ASSERT_EQ(metric->GetTargets().GetSize(), 2u);
    for (unsigned long i = 0; i < 2; ++i) {
        const Vector& a = *inches->GetTargets().GetAt(i)->GetPosition();
        const Vector& b = *metric->GetTargets().GetAt(i)->GetPosition();
        // The same numbers read as inches are 25.4 times those read as mm.
        EXPECT_NEAR(a.x, 25.4 * b.x, 1e-9 * (1 + std::abs(a.x))) << i;
        EXPECT_NEAR(a.y, 25.4 * b.y, 1e-9 * (1 + std::abs(a.y))) << i;
        EXPECT_NEAR(a.z, 25.4 * b.z, 1e-9 * (1 + std::abs(a.z))) << i;
    }
    EXPECT_TRUE(Embedded().GetSize() == 1u); // the embedded source stays, its temporary copy goes
}

// The step frees the name among the point groups and writes it back; the importer then leaves it
// alone. Were the importer to free a vector format's name again among the vector groups, the vectors
// would go into "Vecs2" while the argument, which later steps read, still named "Vecs".
TEST_F(FileImportCommands, AVectorImportFillsTheGroupItsArgumentNames)
{
    ScratchFolder::Write(folder / "vecs.txt", "V1 0 0 0 0 0 1\nV2 1 0 0 0 0 1\n");
    Part().GetBlobs().FindOrCreateVectorGroup("Vecs");
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2102, {(folder / "vecs.txt"), "Name X Y Z I J K", "mm", "Part::Vecs", "FALSE"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    const CString named = OwnValue<MPArgReturnCollectionObjectName>(plan, 0, 3).m_value.m_object;
    BlobIndex found;
    ASSERT_TRUE(Part().GetBlobs().FindVectorGroup(named, found)) << named.GetString();
    EXPECT_EQ(dynamic_cast<VectorContainer*>(Part().GetBlobs().GetAt(found))->GetVectors().GetCount(), 2);
    EXPECT_FALSE(Part().GetBlobs().FindVectorGroup("Vecs2", found));
}

// A source that cannot be read, missing or a folder, fails the step and is logged as failed; its cloud,
// made before the reading, stays empty. A source of comments only is an import of nothing that succeeds.
TEST_F(FileImportCommands, AnUnreadableSourceFailsTheStep)
{
    ScratchFolder::Write(folder / "comments.txt", "# none\n// here\n");
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2102, {(folder / "absent.txt"), "X Y Z", "mm", "Part::Absent", "TRUE"});
    Step(plan, 2102, {folder.path(), "X Y Z", "mm", "Part::Folder", "TRUE"});
    Step(plan, 2102, {(folder / "comments.txt"), "X Y Z", "mm", "Part::Empty", "FALSE"});
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), kFailure);
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_EQ(Status(plan, 2), kSuccess);
    EXPECT_EQ(Log(225), (std::vector<std::string>{
                            "ASCII Import (0 entities): " + (folder / "absent.txt") + "  FAILED.",
                            "ASCII Import (0 entities): " + folder.path() + "  FAILED.",
                            "ASCII Import (0 entities): " + (folder / "comments.txt")}));
    for (const char* name : {"Absent", "Folder"}) {
        BlobIndex found;
        ASSERT_TRUE(Part().GetBlobs().FindCloud(name, found)) << name;
        EXPECT_EQ(dynamic_cast<Cloud*>(Part().GetBlobs().GetAt(found))->GetPointCount(), 0) << name;
    }
}

TEST_F(FileImportCommands, CloudsImportUnderANewNameAndExportAsText)
{
    ScratchFolder::Write(folder / "cloud.txt", "1 2 3\n4 5 6\n7 8 9\n");
    Part().GetBlobs().FindOrCreateCloud("Scan1");
    Part().GetBlobs().FindOrCreateGroup("Plane group", true);
    ScratchFolder::Write(folder / "taken.txt", "old\n");
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2102, {(folder / "cloud.txt"), "X Y Z", "mm", "Part::Scan1", "TRUE"});
    MPStep& out = Step(plan, 2224, {(folder / "out.txt")});
    AddListEntry<MPCollectionObjectNameArguement>(out, 1, "Part::Scan2");
    AddListEntry<MPCollectionObjectNameArguement>(out, 1, "Part::Missing");
    EXPECT_TRUE(out.GetArgumentAt(2)->SetChoice("Comma"));
    SetText(out, 3, "FALSE");
    SetText(out, 4, "FALSE");
    MPStep& taken = Step(plan, 2224, {(folder / "taken.txt")});
    AddListEntry<MPCollectionObjectNameArguement>(taken, 1, "Part::Scan2");
    SetText(taken, 3, "FALSE");
    MPStep& none = Step(plan, 2224, {(folder / "none.txt")});
    AddListEntry<MPCollectionObjectNameArguement>(none, 1, "Part::Plane group");
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> expected = {kSuccess, kSuccess, kFailure, kFailure};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Status(plan, int(i)), expected[i]) << i;
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 0, 3).m_value.m_object, CString("Scan2"));
    EXPECT_EQ(Read(folder / "taken.txt"), "old\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "none.txt"));
    EXPECT_EQ(Log(150),
              (std::vector<std::string>{"File already exists " + (folder / "taken.txt"), "No Objects Found"}));
    // After the header, three lines of three comma-separated numbers, in the order of the file read.
    std::istringstream lines(Read(folder / "out.txt"));
    std::vector<std::vector<double>> read;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.rfind("//", 0) == 0) // the cloud's header lines
            continue;
        std::vector<double> values;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');)
            values.push_back(std::stod(field));
        read.push_back(values);
    }
    ASSERT_EQ(read.size(), 3u);
    // The file's points lie 3 mm apart along each axis; the first is 1, 2, 3 mm from the origin.
    const double step = read[1][0] - read[0][0];
    EXPECT_GT(step, 0);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(read[i].size(), 3u);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(read[i][axis], step * (double(axis + 1) + 3.0 * double(i)) / 3.0, 1e-6) << i << axis;
    }
}
TEST_F(FileImportCommands, VectorGroupsExportOneLinePerVector)
{
    auto* vectors = new VectorContainer;
    vectors->SetName("Dev");
    vectors->GetVectors().Add(new GVector("V1", Vector(1, 2, 3), Vector(0, 0, 2)));
    vectors->GetVectors().Add(new GVector("V2", Vector(-1, 0.5, 0), Vector(3, 4, 0), 0));
    Part().GetBlobs().Add(vectors);
    document.m_nDecimalPlaces = 2;
    ScratchFolder::Write(folder / "taken.txt", "old\n");
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2221, {(folder / "dev.txt"), "Part::Dev", "FALSE"});
    Step(plan, 2221, {(folder / "taken.txt"), "Part::Dev", "FALSE"});
    Step(plan, 2221, {(folder / "x.txt"), "Part::None", "TRUE"});
    Step(plan, 2221, {(folder / "no folder/x.txt"), "Part::Dev", "TRUE"});
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> expected = {kSuccess, kFailure, kFailure, kFailure};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Status(plan, int(i)), expected[i]) << i;
    // Four digits: the job's two decimal places and two more; the second vector's flag makes its length negative.
    EXPECT_EQ(Read(folder / "dev.txt"), "V1, 1.0000, 2.0000, 3.0000,  0.0000, 0.0000, 2.0000,  2.0000\n"
                                        "V2, -1.0000, 0.5000, 0.0000,  3.0000, 4.0000, 0.0000,  -5.0000\n");
    EXPECT_EQ(Read(folder / "taken.txt"), "old\n");
    const std::vector<std::string> errors = Log(150);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "File already exists " + (folder / "taken.txt"));
    EXPECT_NE(errors[1].find("not found"), std::string::npos);
    EXPECT_EQ(errors[2], "Error writing ascii file " + (folder / "no folder/x.txt") + ": No such file or directory");
}
} // namespace file_import_commands_test
