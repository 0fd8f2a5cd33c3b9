// Plan steps that make names and texts, and that build, read and walk reference lists of objects
// and of texts.
#include "CommandRunFixture.h"
#include "cad/DResiduals.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace name_list_commands_test
{

constexpr LONG kSuccess = 2, kFailure = 3;

class NameListCommands : public CommandRun
{
protected:
    NameListCommands()
    {
        Collection& part = *document.GetDatabase().GetCollection(document.GetDatabase().FindOrCreateCollection("Part"));
        auto* group = new Container;
        group->SetName("G");
        group->AddTarget(Vector(0, 0, 0), "P1", 0.0);
        part.GetBlobs().Add(group);
        for (const char* name : {"L1", "L2", "L3"}) {
            auto* line = new Line;
            line->SetName(name);
            part.GetBlobs().Add(line);
        }
        auto* plane = new Plane;
        plane->SetName("PL");
        part.GetBlobs().Add(plane);
        document.GetDatabase().FindOrCreateCollection("Empty");
    }

    // A group of the collection "Part" with the points as named.
    void AddGroup(const char* name, std::initializer_list<std::pair<const char*, Vector>> points)
    {
        auto* group = new Container;
        group->SetName(name);
        for (const auto& [point, position] : points)
            group->AddTarget(position, point, 0.0);
        document.GetDatabase()
            .GetCollection(document.GetDatabase().FindOrCreateCollection("Part"))
            ->GetBlobs()
            .Add(group);
    }
    std::vector<std::string> PointNames(const char* group)
    {
        BlobRef found;
        EXPECT_TRUE(document.FindObject("Part", group, RUNTIME_CLASS(Container), found));
        std::vector<std::string> names;
        const ContainerTargetArray& points = document.GetDatabase().GetTargetGroup(found)->GetTargets();
        for (unsigned long i = 0; i < points.GetSize(); ++i)
            names.push_back(points.GetAt(i)->GetName().GetString());
        return names;
    }

    // Typed texts, or the choice of a choice argument; an empty text leaves the argument as made.
    MPStep& Step(MPWrapper& plan, int command, std::initializer_list<const char*> texts)
    {
        return AddStepWithTexts(plan, command, texts);
    }
    static void Refer(MPStep& step, int argument, int toStep, int toArgument)
    {
        ASSERT_TRUE(step.GetArgumentAt(argument)->SetReference(toStep, toArgument));
    }
    static CString Text(MPWrapper& plan, int step, int argument)
    {
        return OwnValue<MPArgReturnString>(plan, step, argument).m_value;
    }
    static std::vector<std::string> Names(MPWrapper& plan, int step, int argument)
    {
        std::vector<std::string> names;
        const BKWObArray<MPArguement>& entries = OwnValue<MPArgReturnArgList>(plan, step, argument).m_entries;
        for (unsigned long i = 0; i < entries.GetSize(); ++i) {
            const MPObjectName& name =
                static_cast<MPArgReturnCollectionObjectName*>(entries.GetAt(i)->GetValue())->m_value;
            names.push_back((name.m_collection + "::" + name.m_object + "::" + name.m_type).GetString());
        }
        return names;
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
};

TEST_F(NameListCommands, NamesAndSystemTexts)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2744, {"C::G::P09", "1"}); // 0: the point part only; the point need not exist
    Step(plan, 2744, {"G::P7", "3"});     // 1
    Step(plan, 2745, {"Part9"});          // 2
    Step(plan, 2745, {"Datum"});          // 3
    Step(plan, 2747, {"VX Version"});     // 4
    Step(plan, 2747, {"Date (Short)"});   // 5
    Step(plan, 2747, {"date (short)"});   // 6: compared letter for letter
    Step(plan, 2747, {"MP Filename"});    // 7
    const std::time_t before = std::time(nullptr);
    ASSERT_TRUE(RunPlan(plan));
    const std::time_t after = std::time(nullptr);
    const LONG expected[] = {kSuccess, kSuccess, kSuccess, kSuccess, kSuccess, kSuccess, kFailure, kSuccess};
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;

    const MPPointName& incremented = OwnValue<MPArgReturnPointName>(plan, 0, 2).m_value;
    EXPECT_EQ(incremented.m_collection, CString("C"));
    EXPECT_EQ(incremented.m_group, CString("G"));
    EXPECT_EQ(incremented.m_target, CString("P10"));
    EXPECT_EQ(OwnValue<MPArgReturnPointName>(plan, 1, 2).m_value.m_target, CString("P10"));
    EXPECT_EQ(Text(plan, 2, 1), CString("Part10"));
    EXPECT_EQ(Text(plan, 3, 1), CString("Datum1"));
    EXPECT_EQ(Text(plan, 4, 1), CString("VX 2009.07.15"));
    // Month, day and year without leading zeros, e.g. 3/5/2024.
    auto shortDate = [](std::time_t when) {
        std::tm local{};
        localtime_r(&when, &local);
        return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
               std::to_string(local.tm_year + 1900);
    };
    const std::string date = Text(plan, 5, 1).GetString();
    EXPECT_TRUE(date == shortDate(before) || date == shortDate(after)) << date;
    EXPECT_EQ(Text(plan, 7, 1), plan.GetFileName());
}

TEST_F(NameListCommands, ObjectListsByTypeAreReadByIndexAndCounted)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 1029, {"Part", "Line"});           // 0
    Step(plan, 1029, {"Part", "Any"});            // 1: point groups too
    Step(plan, 1029, {"Empty", "Any"});           // 2: an empty list
    Step(plan, 1029, {"Nope", "Any"});            // 3
    Step(plan, 1029, {"Part", "Bogus"});          // 4: fails without a text
    MPStep& second = Step(plan, 1028, {"", "1"}); // 5
    Refer(second, 0, 0, 2);
    MPStep& outside = Step(plan, 1028, {"", "3"}); // 6
    Refer(outside, 0, 0, 2);
    MPStep& before = Step(plan, 1028, {"", "-1"}); // 7
    Refer(before, 0, 0, 2);
    MPStep& none = Step(plan, 1028, {"", "0"}); // 8
    Refer(none, 0, 2, 2);
    MPStep& count = Step(plan, 1027, {}); // 9
    Refer(count, 0, 1, 2);
    MPStep& zero = Step(plan, 1027, {}); // 10
    Refer(zero, 0, 2, 2);
    Step(plan, 1026, {"Part::G", "Point Group"}); // 11
    Step(plan, 1026, {"Part::L1", "Plane"});      // 12
    Step(plan, 1026, {"Part::L1", "Any"});        // 13
    Step(plan, 1026, {"Part::Nope", "Any"});      // 14
    Step(plan, 1026, {"Part::L1", "Bogus"});      // 15
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {kSuccess, kSuccess, kSuccess, kFailure, kFailure, kSuccess, kFailure, kFailure,
                             kFailure, kSuccess, kSuccess, kSuccess, kSuccess, kSuccess, kFailure, kFailure};
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;

    EXPECT_EQ(Names(plan, 0, 2), (std::vector<std::string>{"Part::L1::Line", "Part::L2::Line", "Part::L3::Line"}));
    EXPECT_EQ(Names(plan, 1, 2), (std::vector<std::string>{"Part::G::Point Group", "Part::L1::Line", "Part::L2::Line",
                                                           "Part::L3::Line", "Part::PL::Plane"}));
    EXPECT_TRUE(Names(plan, 2, 2).empty());
    const MPObjectName& picked = OwnValue<MPArgReturnCollectionObjectName>(plan, 5, 2).m_value;
    EXPECT_EQ(picked.m_object, CString("L2"));
    EXPECT_EQ(picked.m_type, CString("Line"));
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 9, 1).m_value, 5);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 10, 1).m_value, 0);
    EXPECT_EQ(OwnValue<MPArgReturnBool>(plan, 11, 2).m_value, 1);
    EXPECT_EQ(OwnValue<MPArgReturnBool>(plan, 12, 2).m_value, 0);
    EXPECT_EQ(OwnValue<MPArgReturnBool>(plan, 13, 2).m_value, 1);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Collection Not Found", "Invalid index", "Invalid index",
                                                  "No Objects Found", "Unable to locate object Part::Nope"}));
}

// The iterator's index argument is shared by four steps, as if one step ran four times: entries 0,
// 1 and 2, then past the end the run goes on at the jump step and the index stays.
TEST_F(NameListCommands, TheIteratorWalksTheListThenJumps)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 1029, {"Part", "Line"}); // 0
    for (int i = 0; i < 4; ++i) {       // 1 to 4
        MPStep& iterate = Step(plan, 1202, {"", "0", "6"});
        Refer(iterate, 0, 0, 2);
        if (i > 0)
            Refer(iterate, 1, 1, 1);
    }
    Step(plan, 2745, {"skipped"});                       // 5: jumped over
    Step(plan, 2745, {"run"});                           // 6
    MPStep& outside = Step(plan, 1202, {"", "0", "99"}); // 7
    Refer(outside, 0, 0, 2);
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {kSuccess, kSuccess, kSuccess, kSuccess, kSuccess, 0, kSuccess, kFailure};
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;

    for (int i = 0; i < 3; ++i) {
        const CString name = CString("L") + char('1' + i);
        EXPECT_EQ(Text(plan, 1 + i, 3), CString("Part"));
        EXPECT_EQ(Text(plan, 1 + i, 4), name);
        EXPECT_EQ(Text(plan, 1 + i, 5), CString("Line"));
        EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 1 + i, 6).m_value.m_object, name);
    }
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 1, 1).m_value, 3);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Invalid step index specified."}));
}

// A plan that counts how often each step ran and, when asked, runs one step in the form of "report
// success, then jump the run panel to the target" in place of its command.
class CountingPlan : public MPWrapper
{
public:
    int ExecuteStep(MPStep* step) override
    {
        ++runs[int(step->m_stepIndex)];
        if (int(step->m_stepIndex) == reportThenJump.first) {
            step->ReportSuccess();
            GetRunPanel()->JumpToStep(reportThenJump.second);
            return 1;
        }
        return MPWrapper::ExecuteStep(step);
    }
    std::map<int, int> runs;
    std::pair<int, int> reportThenJump{-1, -1};
};

// The iterator past the end of its list goes on at the jump step, which then runs once: here a notice,
// which waits for the operator. Reporting the step's success and then jumping the run panel, as two
// separate moves, asks twice for the next step: the notice's step runs a second time while its notice
// is open.
TEST_F(NameListCommands, TheIteratorsJumpRunsItsTargetOnce)
{
    for (const bool partsForm : {false, true}) {
        auto* plan = new CountingPlan;
        app.SetCurrentMP(plan);
        Step(*plan, 1029, {"Part", "Line"}); // 0
        if (partsForm) {
            Step(*plan, 2745, {"x"}); // 1: in the form "report success, then jump to 3"
            plan->reportThenJump = {1, 3};
        } else {
            Refer(Step(*plan, 1202, {"", "3", "3"}), 0, 0, 2); // 1: past the end of three lines
        }
        Step(*plan, 2745, {"skipped"}); // 2
        Step(*plan, 10, {"Target"});    // 3
        AddCommandStep(*plan, 1002).m_breakpoint = 1; // 4: the run holds here
        plan->m_haltMode = MPWrapper::neverHalt;
        plan->Run(1);
        plan->GetRunPanel()->ShowWindow(SW_SHOW);
        platform::EventLoop& loop = platform::EventLoop::Get();
        ASSERT_TRUE(loop.RunUntil([&] { return document.m_noticeTracker.IsPopped() != FALSE; }, std::chrono::seconds(10)));
        loop.RunUntil([] { return false; }, std::chrono::milliseconds(200));
        EXPECT_EQ(plan->runs[2], 0) << partsForm;
        if (partsForm) {
            EXPECT_EQ(plan->runs[3], 2) << "the notice's step ran again";
        } else {
            EXPECT_EQ(plan->runs[3], 1);
            EXPECT_EQ(Status(*plan, 3), 0) << "waiting for the operator";
            EXPECT_EQ(Status(*plan, 1), kSuccess);
        }
        document.m_noticeTracker.CloseDialog();
        loop.PumpWaiting();
        if (app.GetCurrentMP() == plan)
            plan->Finish();
        loop.PumpWaiting();
    }
}

TEST_F(NameListCommands, StringListsAreAppendedToReadAndCounted)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 5702, {"", "alpha"});                 // 0: index 0
    MPStep& append = Step(plan, 5702, {"", "beta"}); // 1: index 1
    Refer(append, 0, 0, 0);
    MPStep& count = Step(plan, 5701, {}); // 2
    Refer(count, 0, 0, 0);
    MPStep& read = Step(plan, 5700, {"", "1"}); // 3
    Refer(read, 0, 0, 0);
    MPStep& outside = Step(plan, 5700, {"", "2"}); // 4
    Refer(outside, 0, 0, 0);
    MPStep& before = Step(plan, 5700, {"", "-1"}); // 5
    Refer(before, 0, 0, 0);
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {kSuccess, kSuccess, kSuccess, kSuccess, kFailure, kFailure};
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 0, 2).m_value, 0);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 1, 2).m_value, 1);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 2, 1).m_value, 2);
    EXPECT_EQ(Text(plan, 3, 2), CString("beta"));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Invalid index", "Invalid index"}));
}

// Points renamed after the reference points they lie close to, or whose distances to the others
// they share; a point without a partner keeps its name behind "Orig. ".
TEST_F(NameListCommands, PointsAreRenamedAfterReferencePoints)
{
    AddGroup("R", {{"A", Vector(0, 0, 0)}, {"B", Vector(10, 0, 0)}, {"C", Vector(0, 20, 0)}, {"D", Vector(0, 0, 30)}});
    AddGroup("Near", {{"1", Vector(10.1, 0, 0)}, {"2", Vector(0, 0.05, 0)}, {"3", Vector(99, 99, 99)}});
    AddGroup("Far", {{"1", Vector(10.1, 0, 0)}});
    AddGroup("Kept", {{"1", Vector(10.1, 0, 0)}});
    // The reference shape moved by (100, 0, 0), in the order C, A, D, B.
    AddGroup(
        "Moved",
        {{"x1", Vector(100, 20, 0)}, {"x2", Vector(100, 0, 0)}, {"x3", Vector(100, 0, 30)}, {"x4", Vector(110, 0, 0)}});
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2799, {"Part::R", "Part::Near", "0.5", "0"});      // 0
    Step(plan, 2799, {"Part::R", "Part::Far", "0.01", "0"});      // 1: nothing within the threshold
    Step(plan, 2799, {"Part::R", "Part::Kept", "0.5", "1"});      // 2: the proposal is cancelled
    Step(plan, 2798, {"Part::R", "Part::Moved", "0.01", "0"});    // 3
    Step(plan, 2798, {"Part::Nope", "Part::Moved", "0.01", "0"}); // 4
    Step(plan, 2799, {"Part::R", "Part::Nope", "0.5", "0"});      // 5
    // The review's lines are shown as they are, whatever the language.
    ScratchFolder folder;
    const std::string language = folder / "language.txt";
    std::ofstream(language) << "Proposed name changes for group: %s\tVorschlag: %s\n%s -> %s\t%s => %s\n";
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    ui.AnswerModal<DResiduals>([](DResiduals& proposal) {
        ASSERT_EQ((*proposal.m_pLines).GetSize(), 2);
        EXPECT_EQ((*proposal.m_pLines)[0], CString("Proposed name changes for group: Kept"));
        EXPECT_EQ((*proposal.m_pLines)[1], CString("1 -> B"));
        platform::UserActions::Click(proposal, IDCANCEL);
    });
    const bool ran = RunPlan(plan);
    BKWLang.Unload();
    ASSERT_TRUE(ran);
    const LONG expected[] = {kSuccess, kFailure, kFailure, kSuccess, kFailure, kFailure};
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;

    EXPECT_EQ(PointNames("Near"), (std::vector<std::string>{"B", "A", "Orig. 3"}));
    EXPECT_EQ(PointNames("Far"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(PointNames("Kept"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(PointNames("Moved"), (std::vector<std::string>{"C", "A", "D", "B"}));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Ref Group not found", "Second Group not found"}));
}

// Point names of a group in the group's order, counted, read by index, walked by the iterator (its
// counter shared by three steps, as if one step ran three times) and joined.
TEST_F(NameListCommands, PointNameListsOfAGroupAreReadWalkedAndJoined)
{
    AddGroup("G2", {{"P1", Vector(0, 0, 0)}, {"P2", Vector(1, 0, 0)}});
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 1032, {"Part::G2"});   // 0
    Step(plan, 1032, {"Part::Nope"}); // 1
    MPStep& count = Step(plan, 1201, {}); // 2
    Refer(count, 0, 0, 1);
    MPStep& second = Step(plan, 1200, {"", "1"}); // 3
    Refer(second, 0, 0, 1);
    MPStep& outside = Step(plan, 1200, {"", "2"}); // 4
    Refer(outside, 0, 0, 1);
    MPStep& twice = Step(plan, 1039, {}); // 5: A and B the same list
    Refer(twice, 0, 0, 1);
    Refer(twice, 1, 0, 1);
    for (int i = 0; i < 3; ++i) { // 6 to 8
        MPStep& iterate = Step(plan, 1203, {"", "0", "10"});
        Refer(iterate, 0, 0, 1);
        if (i > 0)
            Refer(iterate, 1, 6, 1);
    }
    Step(plan, 2745, {"skipped"}); // 9: jumped over
    Step(plan, 2745, {"run"});     // 10
    Step(plan, 1030, {});          // 11: a list entered in the plan
    MPStep& empty = Step(plan, 1200, {"", "0"}); // 12
    Refer(empty, 0, 11, 0);
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {kSuccess, kFailure, kSuccess, kSuccess, kFailure, kSuccess, kSuccess,
                             kSuccess, kSuccess, 0,        kSuccess, kSuccess, kFailure};
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;

    auto pointNames = [&](int step, int argument) {
        std::vector<std::string> names;
        const BKWObArray<MPArguement>& entries = OwnValue<MPArgReturnArgList>(plan, step, argument).m_entries;
        for (unsigned long i = 0; i < entries.GetSize(); ++i) {
            const MPPointName& name = static_cast<MPArgReturnPointName*>(entries.GetAt(i)->GetValue())->m_value;
            names.push_back((name.m_collection + "::" + name.m_group + "::" + name.m_target).GetString());
        }
        return names;
    };
    EXPECT_EQ(pointNames(0, 1), (std::vector<std::string>{"Part::G2::P1", "Part::G2::P2"}));
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 2, 1).m_value, 2);
    EXPECT_EQ(OwnValue<MPArgReturnPointName>(plan, 3, 2).m_value.m_target, CString("P2"));
    EXPECT_EQ(pointNames(5, 2),
              (std::vector<std::string>{"Part::G2::P1", "Part::G2::P2", "Part::G2::P1", "Part::G2::P2"}));
    EXPECT_EQ(Text(plan, 6, 5), CString("P1"));
    EXPECT_EQ(Text(plan, 7, 4), CString("G2"));
    EXPECT_EQ(OwnValue<MPArgReturnPointName>(plan, 7, 6).m_value.m_target, CString("P2"));
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 6, 1).m_value, 2); // the counter stays past the end
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Group not found", "Invalid index", "No Points Found"}));
}

// An end step the plan does not have stops the run on the iterating step.
TEST_F(NameListCommands, TheIteratorStopsTheRunOnAnEndStepOutsideThePlan)
{
    AddGroup("G2", {{"P1", Vector(0, 0, 0)}});
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 1032, {"Part::G2"}); // 0
    MPStep& iterate = Step(plan, 1203, {"", "0", "99"}); // 1
    Refer(iterate, 0, 0, 1);
    Step(plan, 2745, {"never"}); // 2
    plan.m_haltMode = MPWrapper::neverHalt;
    plan.Run(1);
    plan.GetRunPanel()->ShowWindow(SW_SHOW);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return Status(plan, 1) != 0; }, std::chrono::seconds(30)));
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_EQ(Status(plan, 2), 0);
    EXPECT_EQ(plan.m_currentStep, 1);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Invalid step index specified."}));
}

// Object name lists of a collection's point groups and of wildcard matches, joined, and grown by a name.
TEST_F(NameListCommands, ObjectNameListsOfGroupsAndWildcardsAreJoinedAndGrown)
{
    AddGroup("A", {});
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 1033, {"Part"});       // 0
    Step(plan, 1033, {"Nope"});       // 1
    Step(plan, 1021, {"Part", "L*"}); // 2
    Step(plan, 1021, {"Zz*", "*"});   // 3: keeps its entries
    MPStep& joined = Step(plan, 1034, {}); // 4
    Refer(joined, 0, 0, 1);
    Refer(joined, 1, 2, 2);
    for (int i = 0; i < 2; ++i) { // 5, 6: the same name twice into step 0's list
        MPStep& add = Step(plan, 1036, {"", "Part::PL"});
        Refer(add, 0, 0, 1);
    }
    MPStep& missing = Step(plan, 1036, {"", "Part::Nope"}); // 7
    Refer(missing, 0, 0, 1);
    ASSERT_TRUE(RunPlan(plan));
    const LONG expected[] = {kSuccess, kFailure, kSuccess, kFailure, kSuccess, kSuccess, kSuccess, kFailure};
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;

    EXPECT_EQ(Names(plan, 0, 1), (std::vector<std::string>{"Part::G::Point Group", "Part::A::Point Group",
                                                           "Part::PL::", "Part::PL::"}));
    EXPECT_EQ(Names(plan, 2, 2), (std::vector<std::string>{"Part::L1::Line", "Part::L2::Line", "Part::L3::Line"}));
    EXPECT_EQ(Names(plan, 4, 2),
              (std::vector<std::string>{"Part::G::Point Group", "Part::A::Point Group", "Part::L1::Line",
                                        "Part::L2::Line", "Part::L3::Line"}));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Collection Not Found", "No objects matched specified criteria.",
                                                  "Object Part::Nope  not found"}));
}

} // namespace name_list_commands_test
