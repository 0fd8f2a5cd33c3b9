/*
 * Checks how a measurement plan is written to and read from disk, an embedded job file or memory,
 * including the dialogs shown on the way. Most tests build a sample plan, turn it into record
 * bytes and compare these with a file, with another plan's bytes or with a record spelled out
 * field by field. Hand-built, cut or damaged records cover older layouts and refused input. Where
 * a load or save prompts the user, a scripted UI must be set up with its answers beforehand, in
 * the order the prompts appear.
 */
#include "PlanTestSupport.h"
#include "document/files/JobFileVersion.h"
#include "olmarek/HashGen.h"
#include "plans/EmbeddedMP.h"
#include "plans/MPStepReferenceItem.h"
#include "platform/core/CFile.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The stored record serves as the measure of equality between plans: two plans count as the same
// when their bytes match. A member that is not part of the record goes unnoticed here and needs
// its own check.
RecordBytes PlanBytes(MPWrapper& plan)
{
    return Store(plan);
}

// The iterator pair keeps zero bytes, which a conversion through a C string would cut at.
std::string AsString(const RecordBytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

TEST(PlanFile, APlanSavedAndReadBackIsTheSameByteForByte)
{
    ScratchFolder folder;
    MPWrapper plan;
    BuildSamplePlan(plan);
    plan.m_password = HashGen::Execute("pw"); // an older program's record
    const CString path = (folder / "sample.mp").c_str();
    ASSERT_TRUE(plan.SaveToFile(path));

    MPWrapper read;
    ASSERT_TRUE(read.LoadFromFile(path));
    // Comparing with the raw file also proves that the file is the bare plan record, with nothing
    // before or after it.
    EXPECT_EQ(AsString(PlanBytes(read)), ScratchFolder::Read(path.GetString()));
    EXPECT_EQ(read.GetFileName(), CString("sample.mp"));
    EXPECT_EQ(read.GetFilePath(), path);
    ASSERT_EQ(read.GetStepCount(), 3);
    EXPECT_EQ(read.m_title, CString("Sample"));
    EXPECT_EQ(read.m_password, HashGen::Execute("pw"));
    EXPECT_EQ(read.GetStepAt(0)->m_comment, CString("the answer"));
    EXPECT_EQ(read.GetStepAt(2)->m_breakpoint, 1);
    // The numbers in the reference text count from zero: step 1 takes its value from argument 1 of
    // step 0.
    EXPECT_EQ(read.GetStepAt(1)->GetArgumentAt(0)->GetReferenceText(), CString("Ref {S0 A1}"));
    // The reference resolves in the plan that read it: the owners were bound.
    EXPECT_EQ(read.GetStepAt(1)->GetArgumentAt(0)->GetValue(), read.GetStepAt(0)->GetArgumentAt(1)->GetOwnValue());
    // Saving must not change what the source plan would store.
    EXPECT_EQ(AsString(PlanBytes(plan)), ScratchFolder::Read(path.GetString()));
}

TEST(PlanFile, OlderPlanAndStepRecordsReadWithTheirDefaults)
{
    // Plan record version 0 (no password, no version fields) holding one version-0 step record of
    // "Make a Integer" without arguments.
    const RecordBytes bytes = Golden()
                                  .Byte(0)
                                  .String("Old")
                                  .Word(1)
                                  .NewClass("MPStep")
                                  .Byte(0)
                                  .Int(1002)
                                  .String("Make a Integer")
                                  .String("Make a Integer")
                                  .Int(2)
                                  .Int(0)
                                  .Int(0)
                                  .String("")
                                  .Int(0)
                                  .Word(0)
                                  .bytes();
    MPWrapper plan;
    Load(bytes, plan);
    ASSERT_EQ(plan.GetStepCount(), 1);
    const MPStep& step = *plan.GetStepAt(0);
    EXPECT_EQ(step.m_commandId, 1002);
    EXPECT_EQ(step.m_status, 2);
    // The old step record ends before this field existed, so the value comes from the reader's
    // default and not from the bytes.
    EXPECT_EQ(step.m_catalogVersion, 0);
    EXPECT_EQ(step.m_comment, CString(""));
    EXPECT_EQ(step.m_rem, 0);
    EXPECT_EQ(step.m_breakpoint, 0);
    EXPECT_TRUE(plan.m_password.IsEmpty());
    // With no version text in the record, the plan takes that of the running program, so it is not
    // mistaken for one from a newer program.
    EXPECT_EQ(plan.m_savedWithVersion, ProgramVersionText());

    // Written back, the plan is a version-2 record with version-4 steps.
    const RecordBytes written = PlanBytes(plan);
    // Stops the test before the index below could reach into an empty record.
    ASSERT_GT(written.size(), 1u);
    EXPECT_EQ(written[0], 2);
    MPWrapper again;
    Load(written, again);
    // The conversion settles after one pass: reading the upgraded record and storing it again
    // changes nothing.
    EXPECT_EQ(PlanBytes(again), written);
}

TEST(PlanFile, AFailedLoadLeavesThePlanAsItWas)
{
    ScratchFolder folder;
    MPWrapper source;
    BuildSamplePlan(source);
    const RecordBytes bytes = PlanBytes(source);

    MPWrapper plan;
    // The plan needs content of its own, otherwise a load that emptied it would look the same as
    // one that left it alone.
    AddCommandStep(plan, 1003);
    const RecordBytes before = PlanBytes(plan);
    const std::string path = folder / "cut.mp";
    // The lengths are an empty file, the version byte alone, a cut in the middle and a record
    // short of its last byte. The last one fails only when nearly everything has been read, so it
    // shows that partly read data does not reach the plan.
    for (size_t length : {size_t(0), size_t(1), bytes.size() / 2, bytes.size() - 1}) {
        ScratchFolder::Write(path, AsString(bytes).substr(0, length));
        platform::testing::ScriptedUi ui;
        ui.AnswerMessageBox(IDOK, "incompatibility").AnswerMessageBox(IDOK, "restarting");
        EXPECT_FALSE(plan.LoadFromFile(path.c_str())) << length;
        EXPECT_EQ(PlanBytes(plan), before) << length;
    }
    // The same holds in memory for cuts at the lengths not tried above, where the failure is an
    // exception and not a message.
    EXPECT_TRUE(EveryPrefixThrows<MPWrapper>(bytes));
}

// A plan that cannot be read is refused with the two messages of an unreadable plan.
TEST(PlanFile, ARefusedPlanGetsTheTwoMessagesOfAnUnreadablePlan)
{
    ScratchFolder folder;
    MPWrapper source;
    BuildSamplePlan(source);
    const std::string bytes = AsString(PlanBytes(source));
    // Opening a FIFO that has no writer normally blocks, so a load that treats it like a plain
    // file would hang here.
    ASSERT_EQ(::mkfifo((folder / "fifo.mp").c_str(), 0600), 0);
    // Set only after the good bytes were taken, so that the cut and followed cases fail for their
    // own reason and not for the password.
    source.m_password = "a password record of neither form";
    const std::string damagedPassword = AsString(PlanBytes(source));
    // The zero-filled file begins with 0, itself a valid plan version, so the version byte alone
    // cannot refuse it. The followed file holds a complete plan and is refused for the bytes left
    // over after it.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"zeros.mp", std::string(64, '\0')},
        {"followed.mp", bytes + "more"},
        {"cut.mp", bytes.substr(0, bytes.size() / 2)},
        {"fifo.mp", ""},
        {"password.mp", damagedPassword},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder / c.name;
        // Empty bytes mark the FIFO, which already exists; writing to it without a reader would
        // block.
        if (!c.bytes.empty())
            ScratchFolder::Write(path, c.bytes);
        platform::testing::ScriptedUi ui;
        ui.AnswerMessageBox(IDOK, "Measurement Plan file version incompatibility suspected.")
            .AnswerMessageBox(IDOK, "Do not try to Execute or Load any measurement plans without first restarting VX");
        MPWrapper plan;
        EXPECT_FALSE(plan.LoadFromFile(path.c_str()));
        const std::vector<CString> texts = ui.MessageTexts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], "Measurement Plan file version incompatibility suspected.");
        EXPECT_EQ(texts[1], "Do not try to Execute or Load any measurement plans without first restarting VX");
    }
}

// A step's index is its position, whatever the file says: results reach their step by it.
TEST(PlanFile, StepIndicesAreTheirPositions)
{
    MPWrapper plan;
    BuildSamplePlan(plan);
    // Both indices are wrong on purpose: 5 lies beyond the three steps and 0 is the position of
    // another step. After the load, these steps must be back at 0 and 2.
    plan.GetStepAt(0)->m_stepIndex = 5;
    plan.GetStepAt(2)->m_stepIndex = 0;
    MPWrapper read;
    Load(PlanBytes(plan), read);
    ASSERT_EQ(read.GetStepCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read.GetStepAt(i)->m_stepIndex, i);
}

TEST(PlanFile, APlanFromANewerProgramLoadsOnlyWhenTheOperatorAgrees)
{
    ScratchFolder folder;
    // The layout is the current version 2, so the record itself is readable; only the program
    // version text, dated 2099, makes it newer.
    const RecordBytes bytes =
        Golden().Byte(2).String("Later").Word(0).String("").String("VX 2099.01.01").Word(0).String("").String("").bytes();
    const std::string path = folder / "newer.mp";
    ScratchFolder::Write(path, AsString(bytes));

    MPWrapper plan;
    {
        platform::testing::ScriptedUi ui;
        ui.AnswerMessageBox(IDYES, "newer version");
        ASSERT_TRUE(plan.LoadFromFile(path.c_str()));
        EXPECT_EQ(plan.m_title, CString("Later"));
    }
    MPWrapper refused;
    // Gives the refused load a step to remove. Unlike a damaged file, which leaves the plan
    // untouched, the answer No empties it.
    AddCommandStep(refused, 1003);
    {
        platform::testing::ScriptedUi ui;
        ui.AnswerMessageBox(IDNO, "newer version")
            .AnswerMessageBox(IDOK, "incompatibility")
            .AnswerMessageBox(IDOK, "restarting");
        EXPECT_FALSE(refused.LoadFromFile(path.c_str()));
        // No leaves the plan without steps and untitled.
        EXPECT_EQ(refused.GetStepCount(), 0);
        EXPECT_EQ(refused.GetFilePath(), CString("Untitled"));
    }
}

TEST(PlanFile, EmbeddedPlansReadAndWriteBackThroughTheJobsEmbeddedFile)
{
    MPWrapper source;
    BuildSamplePlan(source);
    EmbeddedMP embedded;
    embedded.SetName("inspect.mp");
    // The plan saves into the source set here, so this has to come before the save.
    source.SetEmbeddedSource(&embedded);
    ASSERT_TRUE(source.SaveToEmbeddedSource());
    EXPECT_FALSE(embedded.IsSubroutine());

    MPWrapper plan;
    ASSERT_TRUE(plan.LoadFromEmbeddedFile(&embedded));
    // The plan's name comes from the embedded file, since there is no path to take it from.
    EXPECT_EQ(plan.GetFileName(), CString("inspect.mp"));
    EXPECT_EQ(PlanBytes(plan), PlanBytes(source));
}

TEST(PlanFile, EmptyObjectReferencesAreRefused)
{
    // A step array whose one element is the archive's null reference.
    const RecordBytes nullStep = Golden().Byte(2).String("T").Word(1).Word(0).bytes();
    // The record announces one step and then gives tag 0, which an archive reads as a null
    // pointer. The load has to throw, as a null entry in the array would break code that uses the
    // steps.
    MPWrapper plan;
    EXPECT_THROW(LoadRecord(nullStep, [&](CArchive& ar) { plan.Serialize(ar); }), CArchiveException);

    // A step whose one argument is the null reference.
    const RecordBytes nullArgument = Golden()
                                         .Byte(4)
                                         .Int(1002)
                                         .String("")
                                         .String("")
                                         .Int(0)
                                         .Int(0)
                                         .Int(0)
                                         .String("")
                                         .Int(0)
                                         .Int(0)
                                         .String("")
                                         .Int(0)
                                         .Int(0)
                                         .Word(1)
                                         .Word(0)
                                         .bytes();
    MPStep step;
    EXPECT_THROW(LoadRecord(nullArgument, [&](CArchive& ar) { step.Serialize(ar); }), CArchiveException);
}

TEST(PlanFile, ReferenceItemsCompareWithoutTheirDescription)
{
    // The two constructors take their pairs in opposite order. With four numbers the referring
    // step and argument come first; with five the target comes first and the element last. So (4,
    // 1, 2, 0) and (2, 0, 4, 1, -1) describe the same reference, with -1 as the element when none
    // is given.
    MPStepReferenceItem item(4, 1, 2, 0); // step 4 argument 1 refers to step 2 argument 0
    item.m_description = "first";
    MPStepReferenceItem other(2, 0, 4, 1, -1);
    other.m_description = "second";
    EXPECT_TRUE(item == other);
    // The element does take part in the comparison: 0 against -1 makes the items differ.
    other.m_element = 0;
    EXPECT_FALSE(item == other);

    const RecordBytes bytes = Store(item);
    // After the version byte come the referring pair 4 and 1, the element -1, the target pair 2
    // and 0, then the description.
    EXPECT_EQ(bytes, Golden().Byte(0).Int(4).Int(1).Int(-1).Int(2).Int(0).String("first").bytes());
    MPStepReferenceItem read;
    Load(bytes, read);
    EXPECT_TRUE(read == item);
    // Needs its own check because the comparison above ignores the description.
    EXPECT_EQ(read.m_description, CString("first"));
}

} // namespace

// Saving an "Untitled" plan asks for the file; a write that fails (a full disk) is told, and the plan
// keeps its path instead of taking one it was never written to.
TEST(PlanFile, ASaveThatCannotBeWrittenIsToldAndFails)
{
    ScratchFolder folder;
    const std::string full = folder / "full.mp";
    // On Linux this device can be opened for writing but fails each write with a full-disk error,
    // so the save gets past the open and fails later. The link gives it an ordinary plan name.
    ASSERT_EQ(symlink("/dev/full", full.c_str()), 0);
    MPWrapper plan;
    BuildSamplePlan(plan);
    ASSERT_EQ(plan.GetFilePath(), CString("Untitled"));
    platform::testing::ScriptedUi ui;
    ui.AnswerFile(full.c_str()).AnswerMessageBox(IDOK, "No space left on device");
    EXPECT_FALSE(plan.SaveWithDialog());
    // The file dialog comes first and the error message second.
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[0].text, CString("Save Measurement Plan File"));
    EXPECT_NE(ui.Prompts()[0].type & OFN_OVERWRITEPROMPT, 0u);
    EXPECT_NE(ui.Prompts()[0].type & OFN_ENABLESIZING, 0u);
    EXPECT_EQ(plan.GetFilePath(), CString("Untitled"));
}

// The open dialog names a plan to load or create; the name chosen is loaded, and a cancel loads nothing.
TEST(PlanFile, LoadWithDialogLoadsThePlanChosen)
{
    ScratchFolder folder;
    MPWrapper source;
    BuildSamplePlan(source);
    const std::string path = folder / "chosen.mp";
    ASSERT_TRUE(source.SaveToFile(path.c_str()));

    MPWrapper plan;
    platform::testing::ScriptedUi ui;
    // The empty list stands for a cancelled dialog and is used up by the first call; the second
    // call gets the path.
    ui.AnswerFile(std::vector<CString>{}).AnswerFile(path.c_str());
    EXPECT_FALSE(plan.LoadWithDialog());
    EXPECT_EQ(plan.GetStepCount(), 0);
    ASSERT_TRUE(plan.LoadWithDialog());
    EXPECT_EQ(plan.GetStepCount(), 3);
    // Two prompts for two calls means that neither the cancel nor the successful load showed a
    // message box.
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[1].text, CString("Load or Create Measurement Plan File"));
    EXPECT_NE(ui.Prompts()[1].type & OFN_ENABLESIZING, 0u);
}
