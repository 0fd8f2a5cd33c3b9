// Thickness files: the walls read into side A, side B and thickness vector groups, and the file
// written again with the measured thicknesses and an exception file of the walls out of tolerance.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/surfaces/ThicknessFile.h"
#include "objects/VectorContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace thickness_file_commands_test
{

namespace fs = std::filesystem;

// Feeds small thickness files to the reading step (10010), to the writing step (10020) and to
// WriteThicknessFiles directly, then checks the vector groups, files, statuses and log messages
// they leave. The fixture writes this sample into a scratch folder, and Group gives the tests the
// vector groups by name. A wall line holds ten words: two that form the name (W/1), one more, a
// point, a direction and the nominal thickness. The W 9 line has only nine words, which ends the
// data for reader and writer alike.
const char* const kFile = "header line\n"
                          "<PARTNAME> Bracket\n"
                          "<BODY>\n"
                          "W 1 a 10 0 0 0 0 2 3\n"
                          "note $$\n"
                          "W 2 a 0 0 0 1 0 0 3.0\n"
                          "W 3 a 0 5 0 0 1 0 3.0\n"
                          "W 9 a 1 2 3 4 5 6\n"
                          "after short\n"
                          "</BODY>\n"
                          "trailer\n";

class ThicknessFiles : public CommandRun
{
protected:
    ThicknessFiles()
    {
        ::setenv("VELTRANE_CUSTOMER_OPERATIONS", "1", 1); // the catalogue then holds the thickness commands
        ScratchFolder::Write(folder / "walls.thk", kFile);
    }
    // The variable belongs to the whole process, so it is removed here before tests that run later
    // can see it.
    ~ThicknessFiles() override { ::unsetenv("VELTRANE_CUSTOMER_OPERATIONS"); }

    VectorContainer& Group(const char* name)
    {
        CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
        // A name that no group bears yet is created as an empty group. A mistyped name therefore
        // shows up as a count of 0, not as a failed lookup, and some tests call this only to make
        // a group exist.
        return *dynamic_cast<VectorContainer*>(blobs.GetAt(blobs.FindOrCreateVectorGroup(name)));
    }

    static void ExpectVector(const GVector& vector, const Vector& base, const Vector& direction)
    {
        EXPECT_LT(vector.m_base.Distance(base), 1e-12) << vector.m_name.GetString();
        // The vectors are compared without normalising them, so this checks the length as well as
        // the direction.
        EXPECT_LT(vector.m_vector.Distance(direction), 1e-12) << vector.m_name.GetString();
    }

    ScratchFolder folder;
};

TEST_F(ThicknessFiles, TheReaderBuildsBothSidesAndTheThicknessOfEachWall)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 10010, {(folder / "walls.thk").c_str(), "A", "B", "T"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_TRUE(document.IsViewUpdateDeferred());
    const VectorContainerGVectorArray &a = Group("A").GetVectors(), &b = Group("B").GetVectors(),
                                      &t = Group("T").GetVectors();
    ASSERT_EQ(a.GetCount(), 3) << "the nine-field line ends the data";
    ASSERT_EQ(b.GetCount(), 3);
    ASSERT_EQ(t.GetCount(), 3);
    EXPECT_EQ(a[0].m_name, CString("W/1"));
    // The file gives the direction 0 0 2; side A keeps the point and takes the direction at unit
    // length.
    ExpectVector(a[0], Vector(10, 0, 0), Vector(0, 0, 1));
    // Side B lies one nominal thickness behind side A, 0 - 3 * 1 = -3 in z, and points the
    // opposite way.
    ExpectVector(b[0], Vector(10, 0, -3), Vector(0, 0, -1));
    // The thickness vector runs from the side A point to the side B point, so its length is the
    // nominal 3.
    ExpectVector(t[0], Vector(10, 0, 0), Vector(0, 0, -3));
}

// An embedded input is read from its temporary copy, which the plan records as its current extracted
// file and which is gone after the step.
TEST_F(ThicknessFiles, AnEmbeddedInputIsReadFromItsRecordedTemporaryCopy)
{
    const std::string text = kFile;
    Collection& active = *document.GetDatabase().GetActiveCollection();
    active.GetEmbeddedFiles().AddContent("walls.thk", std::vector<BYTE>(text.begin(), text.end()));
    MPWrapper& plan = NewCurrentPlan();
    MPStep& step = AddStepWithTexts(plan, 10010, {"", "A", "B", "T"});
    // The argument must be switched from a plain path to an embedded file before its text is read
    // as "collection::name".
    step.GetArgumentAt(0)->SetMode(0, 0, "Existing Embedded File", nullptr);
    SetText(step, 0, (CString(active.GetName()) + "::walls.thk").GetString());
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(Group("T").GetVectors().GetCount(), 3);
    const CString extracted = plan.GetCurrentExtractedFile();
    // Checked first because an empty path does not exist either, and the next check would then
    // pass without proving anything.
    EXPECT_FALSE(extracted.IsEmpty());
    EXPECT_FALSE(fs::exists(extracted.GetString()));
}

// The line after a marker line is read as data: a second marker line in a row ends the data section.
TEST_F(ThicknessFiles, TheReaderTakesTheLineAfterAMarkerAsData)
{
    // "one $$" is skipped as a marker and W 2 after it is read. After "two $$" the line "three $$"
    // is taken as data, has too few words and ends the section, so W 3 is never reached.
    ScratchFolder::Write(folder / "marks.thk", "<PARTNAME> P\n<BODY>\nW 1 a 0 0 0 0 0 1 1\none $$\n"
                                               "W 2 a 0 0 0 0 0 1 1\ntwo $$\nthree $$\nW 3 a 0 0 0 0 0 1 1\n</BODY>\n");
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 10010, {(folder / "marks.thk").c_str(), "A", "B", "T"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    const VectorContainerGVectorArray& t = Group("T").GetVectors();
    ASSERT_EQ(t.GetCount(), 2);
    EXPECT_EQ(t[0].m_name, CString("W/1"));
    EXPECT_EQ(t[1].m_name, CString("W/2"));
}

// A number that is not finite (which "%lf" reads) would put vectors of no place into the job, and a
// nominal of nan would pass every tolerance test: such a line ends the data, as a short line does.
TEST_F(ThicknessFiles, ALineWithANumberThatIsNotFiniteOrAnOverlongWordEndsTheData)
{
    // The cases put the bad value in the nominal (nan), in the point (inf, and 1e999, which
    // overflows a double to infinity) and in the name, a word of 101 letters.
    const std::string cases[] = {"W 2 a 0 0 0 0 0 1 nan", "W 2 a inf 0 0 0 0 1 1", "W 2 a 0 1e999 0 0 0 1 1",
                                 "W " + std::string(101, 'n') + " a 0 0 0 0 0 1 1"};
    int run = 0;
    for (const std::string& bad : cases) {
        // Each case gets its own thickness group, T0 to T3, because the document outlives the
        // runs. The count below then doesn't depend on what a second read does to a filled group.
        const std::string thickness = "T" + std::to_string(run++);
        ScratchFolder::Write(folder / "bad.thk", "<PARTNAME> P\n<BODY>\nW 1 a 0 0 0 0 0 1 1\n" + bad +
                                                     "\nW 3 a 0 0 0 0 0 1 1\n</BODY>\n");
        MPWrapper& plan = NewCurrentPlan();
        AddStepWithTexts(plan, 10010, {(folder / "bad.thk").c_str(), "A", "B", thickness.c_str()});
        ASSERT_TRUE(RunPlan(plan));
        EXPECT_EQ(Status(plan, 0), 2) << bad;
        const VectorContainerGVectorArray& t = Group(thickness.c_str()).GetVectors();
        // One vector and not two: the valid W 3 line after the bad one is not read either.
        ASSERT_EQ(t.GetCount(), 1) << bad;
        EXPECT_EQ(t[0].m_name, CString("W/1"));
    }
}

TEST_F(ThicknessFiles, ReaderFailuresNameTheirCause)
{
    // This file lacks the <PARTNAME> line and the next one the closing </BODY>; missing.thk is
    // never written.
    ScratchFolder::Write(folder / "nameless.thk", "<BODY>\nW 1 a 0 0 0 0 0 1 1\n</BODY>\n");
    ScratchFolder::Write(folder / "cut.thk", "<PARTNAME> P\n<BODY>\nW 1 a 0 0 0 0 0 1 1\n");
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 10010, {(folder / "missing.thk").c_str(), "A", "B", "T"});
    AddStepWithTexts(plan, 10010, {(folder / "nameless.thk").c_str(), "A", "B", "T"});
    AddStepWithTexts(plan, 10010, {(folder / "cut.thk").c_str(), "A", "B", "T"});
    // The run itself succeeds and goes on after a failed step, so all three failures can be seen
    // in one plan.
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), 3) << i;
    // The messages come in step order. The last two differ only in the final full stop, which
    // tells the missing part name from the missing end of the data.
    EXPECT_EQ(Log(150), (std::vector<std::string>{(folder / "missing.thk") + " file not found!",
                                                  "Error Reading thickness file.", "Error Reading thickness file"}));
    EXPECT_EQ(Group("T").GetVectors().GetCount(), 1) << "vectors read before the error stay";
    EXPECT_FALSE(document.IsViewUpdateDeferred()) << "only a file read whole refreshes the view";
}

TEST_F(ThicknessFiles, TheWriterAddsMeasuredThicknessesAndCollectsTheExceptions)
{
    // Measured thicknesses 2.0 (W/1: 2.25 with the bias, 0.75 off) and 2.25 (W/2: 2.5, exactly 0.5
    // off); W/3 has no vector.
    VectorContainer& measured = Group("T");
    measured.AddNamedVector("W/1", Vector(10, 0, 0), Vector(0, 0, -2));
    measured.AddNamedVector("W/2", Vector(0, 0, 0), Vector(-2.25, 0, 0));
    measured.AddNamedVector("W/1", Vector(0, 0, 0), Vector(0, 0, -9)); // the first of a name counts
    Group("A");
    const std::string output = folder / "out.thk";
    ScratchFolder::Write(output, "an older output");
    ScratchFolder::Write(output + "x", "an older exception file");
    // The values go by position: input, output, exception file, the job path for the trailer, the
    // tolerance 0.5 and the bias 0.25. The last two are both plain numbers, so swapping them would
    // still compile.
    ThicknessWriteRequest request{(folder / "walls.thk"), output, output + "x", "/jobs/bracket.vxj", 0.5, 0.25};
    bool exceptions = false;
    CString error;
    ASSERT_TRUE(WriteThicknessFiles(request, measured, exceptions, error)) << error.GetString();
    EXPECT_TRUE(exceptions);
    EXPECT_EQ(ScratchFolder::Read(output + "1"), "an older output") << "the older output is kept aside";
    // The digit goes before the x: out.thkx is kept as out.thk1x, next to out.thk1.
    EXPECT_EQ(ScratchFolder::Read(output + "1x"), "an older exception file");
    const std::string trailer = "$$/jobs/bracket.vxj\n$$\n$$All actual thickness values biased by 0.250000\n";
    // A measured wall gets seven numbers appended: the base, the vector and its length plus the
    // bias, for W 2 2.25 + 0.25 = 2.5. W 3 has no vector and stays as it was, and the short W 9
    // line is dropped.
    EXPECT_EQ(ScratchFolder::Read(output), "header line\n<PARTNAME> Bracket\n<BODY>\n"
                                           "W 1 a 10 0 0 0 0 2 3 10.000000 0.000000 0.000000 10.000000 0.000000 "
                                           "-2.000000 2.250000\n"
                                           "note $$\n"
                                           "W 2 a 0 0 0 1 0 0 3.0 0.000000 0.000000 0.000000 -2.250000 0.000000 "
                                           "0.000000 2.500000\n"
                                           "W 3 a 0 5 0 0 1 0 3.0\n"
                                           "after short\n</BODY>\ntrailer\n" +
                                               trailer);
    // Exceptions keep their input text without the measured numbers. W 2 is absent because a
    // deviation equal to the tolerance still passes, W 3 is listed because it was not measured,
    // and the "note $$" marker is left out.
    EXPECT_EQ(ScratchFolder::Read(output + "x"), "header line\n<PARTNAME> Bracket\n<BODY>\n"
                                                 "W 1 a 10 0 0 0 0 2 3\n"
                                                 "W 3 a 0 5 0 0 1 0 3.0\n"
                                                 "after short\n</BODY>\ntrailer\n" +
                                                     trailer);
}

TEST_F(ThicknessFiles, TheStepWritesWithoutExceptionFileWhenAllWallsAreWithinTolerance)
{
    ScratchFolder::Write(folder / "one.thk", "<PARTNAME> P\n<BODY>\nW 1 a 0 0 0 0 0 1 3\n</BODY>\n");
    Group("T").AddNamedVector("W/1", Vector(0, 0, 0), Vector(0, 0, -3));
    // Called only to create the group that the second step names; it may stay empty. "Missing" is
    // deliberately not created, so the first step fails.
    Group("A");
    const std::string output = folder / "one-out.thk";
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 10020, {(folder / "one.thk").c_str(), output.c_str(), "T", "Missing", "0.1", "0"});
    // The measured 3 plus a bias of 0 equals the nominal 3, well within 0.1.
    AddStepWithTexts(plan, 10020, {(folder / "one.thk").c_str(), output.c_str(), "T", "A", "0.1", "0"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 3);
    EXPECT_EQ(Status(plan, 1), 2);
    EXPECT_EQ(Log(150), std::vector<std::string>{"Missing - Vector Group Not Found!"});
    EXPECT_TRUE(fs::exists(output));
    EXPECT_FALSE(fs::exists(output + "x")) << "no exception, no exception file";
}

TEST_F(ThicknessFiles, AnExceptionIsToldAndAnEmbeddedOutputGoesIntoTheJob)
{
    // The thickness group is left empty, so every wall read from the file counts as an exception.
    Group("T");
    Group("A");
    MPWrapper& plan = NewCurrentPlan();
    MPStep& step = AddStepWithTexts(plan, 10020, {(folder / "walls.thk").c_str(), "", "T", "A", "0.1", "0"});
    step.GetArgumentAt(1)->SetMode(0, 0, "New Embedded File", nullptr);
    // With nothing before the "::" the file goes into the active collection, where it is looked up
    // below.
    SetText(step, 1, "::out.thk");
    // Queued before the run because the message box comes up while the step is running.
    ui.AnswerMessageBox(IDOK, "Thickness Exception file created:");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    Collection& active = *document.GetDatabase().GetActiveCollection();
    EmbeddedFileIndex found;
    EXPECT_TRUE(active.GetEmbeddedFiles().FindByName("out.thk", found));
    EXPECT_TRUE(active.GetEmbeddedFiles().FindByName("out.thkx", found));
}

} // namespace thickness_file_commands_test
