// Steps saved for an older catalogue version of their command are brought to its current arguments
// while the plan is read, by the command's rule; references to their arguments stay on the same
// arguments.
#include "PlanTestSupport.h"
#include "RunFixture.h"
#include "plans/arguments/MPArgReturnIntList.h"
#include "plans/arguments/MPIntListArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPPathArguements.h"
#include "plans/arguments/MPRefListArguements.h"
#include "plans/arguments/MPReportTableArguement.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/arguments/MPSelectionArguements.h"
#include "plans/arguments/MPTypedTextArguements.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace plan_upgrade_rules_test
{
namespace
{

int CurrentVersion(MPWrapper& plan, int commandId)
{
    return plan.GetCommandVersion(commandId);
}

// Saves the plan and reads it into a new one, as a plan file is opened.
std::unique_ptr<MPWrapper> SaveAndRead(MPWrapper& plan, const ScratchFolder& folder, bool expectRead = true)
{
    // The file name is fixed, so a second call with the same folder overwrites the first file.
    // That is fine for callers that loop or read twice, because the plan returned earlier is
    // already in memory.
    const std::string path = folder / "old.mp";
    EXPECT_TRUE(plan.SaveToFile(path.c_str()));
    auto read = std::make_unique<MPWrapper>();
    // With expectRead false the load must fail, and the returned plan is the one that refused the
    // file, so the caller can check what it holds.
    EXPECT_EQ(read->LoadFromFile(path.c_str()), expectRead);
    return read;
}

// Puts a new argument of the class in the place of the step's argument at index (an old layout).
template <class Argument> Argument& Replace(MPStep& step, int index)
{
    // Only the plan, the step and the label are handed on. Value, reference and result flag are
    // those of a new argument, so a test that needs them sets them on the returned object.
    auto* made = new Argument;
    made->SetWrapper(step.GetWrapper());
    made->SetStep(&step);
    made->SetLabel(step.GetArgumentAt(index)->GetLabel());
    // The label has to be copied before this delete, and the slot must be overwritten straight
    // after it, since until then the array still points to the deleted argument.
    delete step.GetArgumentAt(index);
    step.m_arguments.SetAt(static_cast<unsigned long>(index), made);
    return *made;
}

// A step of the command in its current layout with the arguments at the indices (highest first)
// taken out and the version set: the layout of an older program.
MPStep& AddOldStep(MPWrapper& plan, int commandId, int version, std::initializer_list<int> removed)
{
    // The look-up that includes hidden commands is used because it finds ordinary ones as well, so
    // one helper serves every command number in these tests.
    MPStep& step = AddHiddenCommandStep(plan, commandId);
    // Each removal shifts the later arguments down by one, hence the order from the highest index.
    // {2, 1} removes the original 2 and 1; given as {1, 2} it would remove the original 1 and 3.
    for (const int index : removed)
        step.m_arguments.DeleteAt(static_cast<unsigned long>(index));
    // The version, not the number of arguments, tells the reader which stage of the command's rule
    // to begin with, so it has to match the arguments taken out above.
    step.m_catalogVersion = version;
    return step;
}

// What two steps must share to count as having the same arguments: type codes and labels, in
// argument order. Values are left out, as added arguments have their own test.
struct Layout {
    std::vector<int> types;
    std::vector<CString> labels;
};

Layout LayoutOf(const MPStep& step)
{
    Layout layout;
    for (int i = 0; i < step.GetArgumentCount(); ++i) {
        layout.types.push_back(step.GetArgumentAt(i)->GetTypeCode());
        layout.labels.push_back(step.GetArgumentAt(i)->GetLabel());
    }
    return layout;
}

// The list in this struct does not own its numbers, and copying a case does not copy them, so a
// copy must not outlive the case it was made from.
struct OldLayoutCase {
    int command;
    int version;
    std::initializer_list<int> removed; // what the older program's step lacked, highest index first
};

// Rules that only add arguments: the upgraded step has the catalogue's own layout.
const OldLayoutCase addedArgumentCases[] = {
    {1005, 0, {1}},       {1010, 0, {0}},          {1011, 1, {2}},    {1019, 0, {3}},    {1052, 0, {2}},
    {2022, 0, {2, 1}},    {2103, 0, {2}},          {2109, 0, {1}},    {2602, 0, {2, 1}}, {2604, 1, {3}},
    {2634, 0, {5}},
    {5500, 0, {5}},       {2842, 3, {5}},          {2658, 0, {5}},    {2665, 0, {6, 5}}, {2669, 0, {4}},
    {2671, 0, {4}},       {2675, 0, {3, 2}},       {2726, 0, {2}},    {2838, 0, {7, 6}}, {2889, 0, {6}},
    {2906, 0, {3, 2}},    {2945, 0, {1}},          {2946, 0, {1}},    {2947, 0, {1}},    {2948, 0, {1}},
    {5506, 0, {2}},       {6101, 0, {4}},          {1803, 1, {1}},    {2839, 0, {6}},    {2746, 0, {4, 3}},
    {2746, 1, {4}},
};

// Each case compares an upgraded step with a new step of the same command, so the table needs no
// expected layouts. Command 2746 comes in twice to enter its rule at different stages: version 0
// lacks arguments 3 and 4, version 1 lacks only 4, and both must end alike.
TEST(PlanUpgradeRules, OldStepsGainTheirCommandsCurrentArgumentsAndVersion)
{
    ScratchFolder folder;
    for (const OldLayoutCase& c : addedArgumentCases) {
        MPWrapper old;
        const Layout current = LayoutOf(AddHiddenCommandStep(old, c.command));
        // The model step has served once its layout is copied out; it is removed so that the old
        // step is number 0 and the only one saved.
        old.m_steps.DeleteAll();
        AddOldStep(old, c.command, c.version, c.removed);
        auto read = SaveAndRead(old, folder);
        ASSERT_EQ(read->GetStepCount(), 1) << c.command;
        const MPStep& step = *read->GetStepAt(0);
        const Layout upgraded = LayoutOf(step);
        EXPECT_EQ(upgraded.types, current.types) << c.command;
        EXPECT_EQ(upgraded.labels, current.labels) << c.command;
        // The step must carry the catalogue's version afterwards, or a later read would take it
        // for an old one again.
        EXPECT_EQ(step.m_catalogVersion, CurrentVersion(*read, c.command)) << c.command;
        EXPECT_EQ(read->m_upgraded, 1) << c.command;
        for (int i = 0; i < step.GetArgumentCount(); ++i) {
            // Arguments that the rule puts in must be tied to the step and the plan that were
            // read, just like those that came from the file.
            EXPECT_EQ(step.GetArgumentAt(i)->GetStep(), &step) << c.command;
            EXPECT_EQ(step.GetArgumentAt(i)->GetWrapper(), read.get()) << c.command;
        }
    }
}

TEST(PlanUpgradeRules, AddedArgumentsTakeTheValuesTheRuleNames)
{
    ScratchFolder folder;
    MPWrapper old;
    // The checks below find the steps by the order in which they are added here: 0 is 2022, 1 is
    // 2103, 2 is 1011, 3 is 2223, 4 is 2650 and 5 is 2950.
    AddOldStep(old, 2022, 0, {2, 1});
    AddOldStep(old, 2103, 0, {2});
    // This one starts at version 0, while the table above has the same command at version 1; both
    // lack the argument at index 2.
    AddOldStep(old, 1011, 0, {2});
    // Seven arguments, 4 to 10, are taken out, yet eight labels are checked below. The eighth,
    // "Append?", stood at index 4 in the old step and must end at 11 once the seven are back in
    // front of it.
    AddOldStep(old, 2223, 1, {10, 9, 8, 7, 6, 5, 4});
    Replace<MPInstIDListArguement>(AddOldStep(old, 2650, 2, {}), 0); // instrument numbers until version 3
    AddOldStep(old, 2950, 0, {1});
    auto read = SaveAndRead(old, folder);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(*read, 0, 1).m_value, -1);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(*read, 0, 2).m_value, -1);
    EXPECT_EQ(OwnValue<MPArgReturnBool>(*read, 1, 2).m_value, 1);
    EXPECT_EQ(OwnValue<MPArgReturnString>(*read, 2, 2).m_value, "Any");
    EXPECT_EQ(OwnValue<MPArgReturnString>(*read, 3, 4).m_value, "Cartesian");
    EXPECT_EQ(OwnValue<MPArgReturnBool>(*read, 3, 5).m_value, 0);
    const std::vector<CString> labels = {"Desired Coordinate System", "Include Target Offsets?",
                                         "Include Target Comments?", "Include Timestamps?", "Include Tolerances?",
                                         "Include Coordinate Uncertainties?", "Include Axis Comments?", "Append?"};
    // The offset of 4 is the index of the first argument that the rule inserts.
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(read->GetStepAt(3)->GetArgumentAt(int(i) + 4)->GetLabel(), labels[i]);
    EXPECT_EQ(read->GetStepAt(4)->m_catalogVersion, 3);
    EXPECT_EQ(read->GetStepAt(5)->GetArgumentAt(1)->GetTypeCode(), 375);
    EXPECT_EQ(read->GetStepAt(5)->GetArgumentAt(1)->GetLabel(), "Font Type");
}

// Inserting an argument moves references to it and to later ones; removing one clears those to it.
TEST(PlanUpgradeRules, ReferencesStayOnTheSameArguments)
{
    ScratchFolder folder;
    MPWrapper old;
    AddOldStep(old, 1005, 0, {1}); // integer, result
    MPStep& user = AddCommandStep(old, 1000);
    // The fields are the flag, the step and the argument. This text refers to argument 1 of step
    // 0, its result, and the next one to argument 0. The upgrade inserts an argument at index 1,
    // so the first reference must become 2 while the second stays 0.
    user.GetArgumentAt(0)->SetReferenceFields(1, 0, 1);
    user.GetArgumentAt(1)->SetReferenceFields(1, 0, 0);
    // The entries of a report table carry references of their own, apart from the reference fields
    // of the argument that holds the table. This entry points to the same result as above and must
    // move from 1 to 2 as well.
    auto* table = new MPReportTableArguement;
    auto* entry = new MPTableEntry;
    entry->m_referenceFlag = 1;
    entry->m_referenceStep = 0;
    entry->m_referenceArgument = 1;
    table->Own().m_value.m_entries.Add(entry);
    // The table is appended behind the command's own arguments, and the returned index finds it
    // again after reading.
    const int tableIndex = int(user.m_arguments.Add(table));
    MPStep& fit = AddHiddenCommandStep(old, 2826); // nine arguments in version 1
    // This becomes argument 8, the one that the step from version 1 to version 2 removes, which
    // leaves the eight counted below.
    fit.m_arguments.Add(new MPDoubleArguement);
    fit.m_catalogVersion = 1;
    MPStep& fitUser = AddCommandStep(old, 1000);
    // One reference goes to argument 8, which disappears, and the other to argument 7, just in
    // front of it, which must not be touched.
    fitUser.GetArgumentAt(0)->SetReferenceFields(1, 2, 8);
    fitUser.GetArgumentAt(1)->SetReferenceFields(1, 2, 7);
    auto read = SaveAndRead(old, folder);
    const MPStep& readUser = *read->GetStepAt(1);
    EXPECT_EQ(readUser.GetArgumentAt(0)->GetReferenceArgument(), 2);
    EXPECT_EQ(readUser.GetArgumentAt(1)->GetReferenceArgument(), 0);
    EXPECT_EQ(OwnValue<MPArgReturnReportTable>(*read, 1, tableIndex).m_value.m_entries[0].m_referenceArgument, 2);
    EXPECT_EQ(read->GetStepAt(2)->GetArgumentCount(), 8);
    EXPECT_EQ(read->GetStepAt(2)->m_catalogVersion, 2);
    const MPStep& readFitUser = *read->GetStepAt(3);
    EXPECT_FALSE(readFitUser.GetArgumentAt(0)->IsReference());
    // Clearing a reference resets its numbers along with its flag: the old step 2 and argument 8
    // both become 0.
    EXPECT_EQ(readFitUser.GetArgumentAt(0)->GetReferenceStep(), 0);
    EXPECT_EQ(readFitUser.GetArgumentAt(0)->GetReferenceArgument(), 0);
    EXPECT_TRUE(readFitUser.GetArgumentAt(1)->IsReference());
    EXPECT_EQ(readFitUser.GetArgumentAt(1)->GetReferenceArgument(), 7);
}

TEST(PlanUpgradeRules, OldNamesBecomeCollectionObjectNamesKeepingLabelResultFlagAndReference)
{
    ScratchFolder folder;
    MPWrapper old;
    MPStep& circle = AddOldStep(old, 331, 0, {});
    auto& name = Replace<MPObjectNameArguement>(circle, 0);
    name.SetValueText("Circle A");
    // Replace does not set this flag, so it is set by hand to show that the conversion carries it
    // over.
    name.SetResultFlag(1);
    MPStep& groups = AddOldStep(old, 2808, 1, {});
    auto& list = Replace<MPObjectNameRefListArguement>(groups, 0);
    for (const char* text : {"A", "B"})
        AddListEntry<MPObjectNameArguement>(groups, 0, text);
    // The list now has both its own entries and a reference to argument 0 of step 0. The
    // conversion has to keep the two, which is why both are checked after reading.
    list.SetReferenceFields(1, 0, 0);
    MPStep& fit = AddOldStep(old, 2826, 0, {}); // its group names (140) become collection group names
    fit.GetArgumentAt(1)->SetValueText("Actuals");
    auto read = SaveAndRead(old, folder);

    // The cast proves that the argument's class has changed; comparing labels or texts alone would
    // not show it.
    auto* converted = dynamic_cast<MPCollectionObjectNameArguement*>(read->GetStepAt(0)->GetArgumentAt(0));
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->Own().m_value.m_object, "Circle A");
    // An old name knows no collection, so the whole text goes into the object part and the
    // collection part stays empty.
    EXPECT_EQ(converted->Own().m_value.m_collection, "");
    EXPECT_EQ(converted->GetLabel(), "Circle Name");
    EXPECT_EQ(converted->GetResultFlag(), 1);

    MPArguement& readList = *read->GetStepAt(1)->GetArgumentAt(0);
    ASSERT_NE(dynamic_cast<MPCollectionObjectNameRefListArguement*>(&readList), nullptr);
    EXPECT_TRUE(readList.IsReference());
    auto& elements = dynamic_cast<MPArgReturnArgList*>(readList.GetOwnValue())->m_entries;
    ASSERT_EQ(elements.GetSize(), 2u);
    // Converting the list is not enough: each entry must become an argument of the new class too,
    // with the order and the names kept.
    for (unsigned long e = 0; e < 2; ++e) {
        auto* element = dynamic_cast<MPCollectionObjectNameArguement*>(&elements[e]);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->Own().m_value.m_object, e == 0 ? "A" : "B");
    }

    const MPStep& readFit = *read->GetStepAt(2);
    EXPECT_EQ(readFit.m_catalogVersion, 2);
    auto* group = dynamic_cast<MPCollectionObjectNameArguement*>(readFit.GetArgumentAt(1));
    ASSERT_NE(group, nullptr);
    // Here the rule changes the label along with the class, unlike the circle's name above, which
    // kept its label.
    EXPECT_EQ(group->GetLabel(), "Collection Group Name");
    EXPECT_EQ(group->Own().m_value.m_object, "Actuals");
}

TEST(PlanUpgradeRules, InstrumentNumbersBecomeInstrumentIdsOfNoCollection)
{
    ScratchFolder folder;
    MPWrapper old;
    MPStep& show = AddOldStep(old, 2430, 0, {});
    auto& numbers = Replace<MPInstIDListArguement>(show, 0);
    // The old list stores bare integers, not arguments, so the upgrade has to make a new element
    // for each number.
    for (const int number : {3, 5})
        dynamic_cast<MPArgReturnIntList*>(numbers.GetOwnValue())->m_value.Add(number);
    // Without argument 1 only the instrument number is left. The rule adds the ID behind it and
    // fills it from that number.
    MPStep& located = AddOldStep(old, 2614, 0, {1});
    located.GetArgumentAt(0)->SetValueText("7");
    auto read = SaveAndRead(old, folder);

    MPArguement& list = *read->GetStepAt(0)->GetArgumentAt(0);
    ASSERT_NE(dynamic_cast<MPCollectionInstrumentIDRefListArguement*>(&list), nullptr);
    EXPECT_EQ(list.GetLabel(), "Instrument IDs");
    auto& elements = dynamic_cast<MPArgReturnArgList*>(list.GetOwnValue())->m_entries;
    ASSERT_EQ(elements.GetSize(), 2u);
    // The number 5 arrives as the text "5" in the object part of the second element.
    EXPECT_EQ(dynamic_cast<MPCollectionInstrumentIDArguement&>(elements[1]).Own().m_value.m_object, "5");

    const MPStep& readLocated = *read->GetStepAt(1);
    ASSERT_EQ(readLocated.GetArgumentCount(), 2);
    auto* id = dynamic_cast<MPCollectionInstrumentIDArguement*>(readLocated.GetArgumentAt(1));
    ASSERT_NE(id, nullptr);
    // The added ID is marked as a result of the step, although its value "7" was copied from
    // argument 0.
    EXPECT_EQ(id->GetResultFlag(), 1);
    EXPECT_EQ(id->GetLabel(), "Instrument ID");
    EXPECT_EQ(id->Own().m_value.m_object, "7");
    EXPECT_EQ(readLocated.m_catalogVersion, 1);
}

// "Run Another Program" reaches its plain file path over two reads, one stage each.
TEST(PlanUpgradeRules, AnOldProgramPathBecomesAnExternalProgramFileThenAFilePath)
{
    ScratchFolder folder;
    MPWrapper old;
    MPStep& run = AddOldStep(old, 2015, 0, {});
    run.GetArgumentAt(0)->SetValueText("/opt/tools/run");
    // One read runs a single stage of this rule, so the plan comes back at version 1 and not yet
    // at the final 2.
    auto first = SaveAndRead(old, folder);
    MPArguement* path = first->GetStepAt(0)->GetArgumentAt(0);
    EXPECT_NE(dynamic_cast<MPFilePathEmbeddedExternalProgramFileArguement*>(path), nullptr);
    EXPECT_EQ(path->GetTypeCode(), 122);
    EXPECT_EQ(first->GetStepAt(0)->m_catalogVersion, 1);
    // Saving the half-upgraded plan writes version 1 into the file, and that makes the second read
    // run the next stage.
    auto second = SaveAndRead(*first, folder);
    path = second->GetStepAt(0)->GetArgumentAt(0);
    // The class name is compared because a dynamic_cast would also accept a class derived from the
    // plain file path.
    EXPECT_STREQ(path->GetRuntimeClass()->m_lpszClassName, "MPFilePathArguement");
    EXPECT_EQ(dynamic_cast<MPArgReturnString*>(path->GetOwnValue())->m_value, "/opt/tools/run");
    EXPECT_EQ(path->GetLabel(), "Program Path");
    EXPECT_EQ(second->GetStepAt(0)->m_catalogVersion, 2);
}

TEST(PlanUpgradeRules, ASingleReportItemBecomesTheFirstElementOfAList)
{
    ScratchFolder folder;
    MPWrapper old;
    MPStep& report = AddOldStep(old, 4017, 0, {});
    // The text is split at "::" into collection and object, so the check of the object below
    // expects "Plane 1" without the "C".
    Replace<MPCollectionObjectNameArguement>(report, 6).SetValueText("C::Plane 1");
    auto read = SaveAndRead(old, folder);
    MPArguement& list = *read->GetStepAt(0)->GetArgumentAt(6);
    ASSERT_NE(dynamic_cast<MPCollectionObjectNameRefListArguement*>(&list), nullptr);
    EXPECT_EQ(list.GetLabel(), "Items To Report");
    EXPECT_EQ(list.GetMode(), "Enter");
    auto& elements = dynamic_cast<MPArgReturnArgList*>(list.GetOwnValue())->m_entries;
    ASSERT_EQ(elements.GetSize(), 1u);
    EXPECT_EQ(dynamic_cast<MPCollectionObjectNameArguement&>(elements[0]).Own().m_value.m_object, "Plane 1");
}

// Without a rule, or with a version beyond every stage, the step loads as it was.
TEST(PlanUpgradeRules, StepsWithoutAStageToRunLoadUnchanged)
{
    ScratchFolder folder;
    MPWrapper old;
    // The versions 3 and 4 match no stage, so nothing may be added or removed, and the odd version
    // numbers themselves must survive the read.
    AddOldStep(old, 1002, 3, {});
    AddOldStep(old, 1005, 4, {});
    // Steps of 2618 are never touched, not even their group names.
    auto* kept = new MPStep(&old);
    // The step is put together by hand, without CreateArguments, so that its only argument is a
    // group name. In other commands that type, code 140, is converted; here it must still be 140
    // after reading.
    kept->m_commandId = 2618;
    kept->m_arguments.Add(new MPGroupNameArguement);
    old.AddStep(kept);
    auto read = SaveAndRead(old, folder);
    EXPECT_EQ(read->GetStepAt(2)->GetArgumentAt(0)->GetTypeCode(), 140);
    EXPECT_EQ(read->GetStepAt(0)->GetArgumentCount(), 2);
    EXPECT_EQ(read->GetStepAt(0)->m_catalogVersion, 3);
    EXPECT_EQ(read->GetStepAt(1)->GetArgumentCount(), 3);
    EXPECT_EQ(read->GetStepAt(1)->m_catalogVersion, 4);
    // The plan is not marked as upgraded, since no step was changed.
    EXPECT_EQ(read->m_upgraded, 0);
}

// A step with fewer arguments than its rule works on is a damaged record: the load fails whole.
TEST(PlanUpgradeRules, AStepTooShortForItsRuleFailsTheLoad)
{
    ScratchFolder folder;
    // These lists cut deeper than an old layout would: 2906 lacks only 3 and 2 in the table above,
    // but here 9 down to 1 are gone, so its rule does not find the arguments it works on.
    for (const OldLayoutCase& c : {OldLayoutCase{2906, 0, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
                                   OldLayoutCase{2634, 0, {8, 7, 6, 5, 4, 3}}, OldLayoutCase{331, 0, {3, 2, 1, 0}}}) {
        MPWrapper old;
        AddOldStep(old, c.command, c.version, c.removed);
        platform::testing::ScriptedUi ui;
        // The refused load shows two message boxes one after the other; the script must be in
        // place before the read and answers them in this order.
        ui.AnswerMessageBox(IDOK, "incompatibility").AnswerMessageBox(IDOK, "restarting");
        auto read = SaveAndRead(old, folder, false);
        // Nothing of the file may remain, not even a step that could be read before the failure.
        EXPECT_EQ(read->GetStepCount(), 0) << c.command;
    }
}

// Adds nothing to its base; it only gives these tests their own suite name while they use the
// document whose job log they read.
class UpgradeLog : public RunEngine
{
};

// One job log entry for the plan: a line per step handed to the upgrade, converted or not.
TEST_F(UpgradeLog, EachStepHandedToTheUpgradeAddsItsLine)
{
    ScratchFolder folder;
    MPWrapper old;
    // Three steps lead to two lines: step 0 is converted, step 1 at version 0 is not mentioned,
    // and step 2 at version 3 is reported as not upgradable. The titles are set because the lines
    // quote them.
    AddOldStep(old, 1005, 0, {1}).m_title = "Digits";
    AddOldStep(old, 1002, 0, {});
    AddOldStep(old, 1002, 3, {}).m_title = "Later";
    const std::string path = folder / "logged.mp";
    ASSERT_TRUE(old.SaveToFile(path.c_str()));
    MPWrapper plan;
    ASSERT_TRUE(plan.LoadFromFile(path.c_str()));
    const LogWrapper& log = document.GetJobLog();
    // Both lines belong to one entry for the whole load, not to an entry per step.
    ASSERT_EQ(log.GetCount(), 1);
    const LogEntry& entry = log.GetEntry(0);
    EXPECT_EQ(entry.GetTitle(), CString(("Measurement Plan: " + path).c_str()));
    EXPECT_EQ(entry.GetSignificance(), 50);
    ASSERT_EQ(entry.GetLines().GetSize(), 2);
    EXPECT_EQ(entry.GetLines()[0], "Step 0 (Digits) upgraded to new format");
    EXPECT_EQ(entry.GetLines()[1], "Could not upgrade step 2 (Later) replace with new style function");
}

// An older plan whose selection argument holds a choice the list does not know (a translation of
// another language) keeps it, and the job log says so once the steps are bound to their plan.
TEST_F(UpgradeLog, ASelectionChoiceWithoutEnglishTextIsLogged)
{
    // Builds a whole plan file by hand, with a single step that has a single selection argument.
    // Only the last string, the choice held by that argument, differs between the two files.
    auto oldPlan = [](const char* choice) {
        return Golden()
            .Byte(0)
            .String("Old")
            .Word(1)
            .NewClass("MPStep")
            .Byte(0)
            .Int(1804)
            .String("Back")
            .String("Return from Subroutine Now")
            .Int(2)
            .Int(0)
            .Int(0)
            .String("")
            .Int(0)
            .Word(1)
            .NewClass("MPResultArguement")
            .Byte(0)
            .Int(210)
            .String("Measurement Plan Result")
            .String("Pick")
            .Int(0)
            .Int(0)
            .Int(0)
            .String("Result")
            .Word(1)
            .String("Pick")
            .Word(0)
            .Byte(0)
            .String(choice)
            .bytes();
    };
    ScratchFolder folder;
    const std::string known = folder / "known.mp", unknown = folder / "unknown.mp";
    const RecordBytes knownBytes = oldPlan("Success"), unknownBytes = oldPlan("Erfolg");
    ScratchFolder::Write(known, std::string(knownBytes.begin(), knownBytes.end()));
    ScratchFolder::Write(unknown, std::string(unknownBytes.begin(), unknownBytes.end()));

    MPWrapper plan;
    ASSERT_TRUE(plan.LoadFromFile(known.c_str()));
    // The known choice must leave the log empty, so that the entry found after the second load can
    // come only from the unknown one.
    EXPECT_EQ(document.GetJobLog().GetCount(), 0);
    ASSERT_TRUE(plan.LoadFromFile(unknown.c_str()));
    const LogWrapper& log = document.GetJobLog();
    ASSERT_EQ(log.GetCount(), 1);
    // The message gives the file's name without its folder, the step's number and title, the
    // argument's number and the choice as it was stored.
    EXPECT_EQ(log.GetEntry(0).GetTitle(), CString("MP 'unknown.mp' Step = [ #0: Back ] - English translation "
                                                  "unavailable for current selection argument # 0 with value: Erfolg"));
    EXPECT_EQ(log.GetEntry(0).GetSignificance(), 50);
    // The unknown choice is reported but neither replaced nor emptied.
    EXPECT_EQ(plan.GetStepAt(0)->GetArgumentAt(0)->GetValueText(), CString("Erfolg"));
}

} // namespace
} // namespace plan_upgrade_rules_test
