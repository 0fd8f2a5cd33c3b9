// Plan steps that delete objects, show or hide instruments and switch object and point highlights.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "plans/arguments/MPNameArguements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ObjectDisplayCommandsTest
{

// Status values the tests compare with. Partial means that some entries of a list were found and
// handled while others were missing; failure means that none were found.
constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

// "Part" holds the planes A and B, the point group G (P1, P2) and two instruments.
class ObjectDisplayCommands : public CommandRun
{
protected:
    ObjectDisplayCommands()
    {
        // The plans name objects as "Part::A", so the collection at index 0 must carry this name
        // before a plan runs.
        part().SetName("Part");
        Add(new Plane, "A");
        Add(new Plane, "B");
        auto* group = new Container;
        group->SetName("G");
        // The order of adding matters: P1 becomes Point(0) and P2 becomes Point(1) in the tests.
        group->AddTarget(Vector(0, 0, 0), "P1", 0.0);
        group->AddTarget(Vector(1, 0, 0), "P2", 0.0);
        part().GetBlobs().Add(group);
        // Two instruments give the valid indexes 0 and 1, so "Part::5" and "Part::7" can stand for
        // instruments that don't exist.
        part().GetInstruments().Add(new Instrument);
        part().GetInstruments().Add(new Instrument);
    }
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    void Add(Blob* object, const char* name)
    {
        object->SetName(name);
        part().GetBlobs().Add(object);
    }
    // Searches afresh on each call and gives null for a name not in the collection. The tests can
    // therefore ask after a deletion without holding a pointer to an object that is gone.
    Blob* Find(const char* name)
    {
        BlobIndex found;
        return part().GetBlobs().FindByName(name, found, nullptr) ? part().GetBlobs().GetAt(found) : nullptr;
    }
    // The cast and the dereference are unchecked, so this may be called only while "G" exists.
    // None of the plans here delete it.
    Container& Group() { return *static_cast<Container*>(Find("G")); }
    Target& Point(int i) { return *Group().GetTargets().GetAt(i); }
    Instrument& InstrumentAt(int i) { return *part().GetInstruments().GetAt(InstrumentIndex(i)); }
    MPStep& ListStep(MPWrapper& plan, int command, std::vector<const char*> objects)
    {
        // Command 2760 is added through the fixture's call for hidden commands and the others
        // through the ordinary one, so a test can list either kind in the same way.
        MPStep& step = command == 2760 ? AddHiddenCommandStep(plan, command) : AddCommandStep(plan, command);
        for (const char* name : objects)
            AddListEntry<MPCollectionObjectNameArguement>(step, 0, name);
        return step;
    }
    // The step errors of the job log: its entries other than the working frame and the step results.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        // Searching backwards from position 0 matches a prefix only. An error that merely mentions
        // "Deleted" further on is kept, while an entry starting with it is dropped.
        for (const std::string& text : Log(LogEntry::eDataChange))
            if (text.rfind("MP Step ", 0) != 0 && text.rfind("Working Frame", 0) != 0 && text.rfind("Deleted", 0) != 0)
                errors.push_back(text);
        return errors;
    }
};

TEST_F(ObjectDisplayCommands, DeleteRemovesEachFoundObjectOnceAndLogsIt)
{
    MPWrapper& plan = NewCurrentPlan();
    // A is listed twice but deleted and logged once, and the second entry does no harm. It is the
    // missing object that makes the step partial.
    ListStep(plan, 2761, {"Part::A", "Part::A", "Part::Missing"});
    ListStep(plan, 2760, {"Part::Missing"});
    ListStep(plan, 2760, {"Part::B"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kPartial);
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_EQ(Status(plan, 2), kSuccess);
    EXPECT_EQ(Find("A"), nullptr);
    EXPECT_EQ(Find("B"), nullptr);
    EXPECT_NE(Find("G"), nullptr);

    const LogWrapper& log = document.GetJobLog();
    std::vector<std::string> deleted;
    for (int i = 0; i < log.GetCount(); ++i) {
        const LogEntry& entry = log.GetEntry(i);
        std::string text = entry.GetTitle().GetString();
        // The title and its lines are joined with "|", so the heading, the count and the listed
        // objects are checked together in one comparison.
        for (INT_PTR line = 0; line < entry.GetLines().GetSize(); ++line)
            text += std::string("|") + entry.GetLines()[line].GetString();
        if (text.rfind("Deleted", 0) == 0)
            deleted.push_back(text);
    }
    EXPECT_EQ(deleted, (std::vector<std::string>{"Deleted 1 objects:|Plane: A", "Deleted 1 objects:|Plane: B"}));
    // One message for three steps: it belongs to step 1, where nothing was found. The partial step
    // 0 adds no error of its own.
    EXPECT_EQ(Errors(), std::vector<std::string>{"No Objects Found"});
}

TEST_F(ObjectDisplayCommands, InstrumentsAreShownOrHiddenByCollectionAndIndex)
{
    auto step = [](MPWrapper& plan, std::vector<const char*> instruments, const char* show) {
        MPStep& added = AddCommandStep(plan, 2430);
        for (const char* instrument : instruments)
            AddListEntry<MPCollectionInstrumentIDArguement>(added, 0, instrument);
        SetText(added, 1, show);
    };
    MPWrapper& plan = NewCurrentPlan();
    // The missing instrument 7 doesn't keep instrument 1 from being hidden, and the step counts as
    // partial.
    step(plan, {"Part::1", "Part::7"}, "FALSE");
    // Covers both ways of missing: an index past the end of a known collection, and a collection
    // that doesn't exist.
    step(plan, {"Part::5", "Nowhere::0"}, "FALSE");
    step(plan, {"Part::0"}, "FALSE");
    step(plan, {"Part::0"}, "TRUE");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kPartial);
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_EQ(Status(plan, 2), kSuccess);
    EXPECT_EQ(Status(plan, 3), kSuccess);
    // Instrument 0 was hidden by step 2 and shown again by step 3, so the final state proves the
    // showing. Instrument 1 is still hidden from step 0.
    EXPECT_TRUE(InstrumentAt(0).IsShown());
    EXPECT_FALSE(InstrumentAt(1).IsShown());
    EXPECT_EQ(Errors(), std::vector<std::string>{"No Instruments Found"});
}

TEST_F(ObjectDisplayCommands, HighlightingAGroupHighlightsItsPointsAndAnEmptyListClearsAll)
{
    MPWrapper& plan = NewCurrentPlan();
    SetText(ListStep(plan, 2770, {"Part::G", "Part::A", "Part::Missing"}), 1, "TRUE");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kPartial);
    EXPECT_TRUE(Find("A")->IsHighlighted());
    EXPECT_TRUE(Group().IsHighlighted());
    EXPECT_TRUE(Point(0).IsHighlighted());
    EXPECT_TRUE(Point(1).IsHighlighted());
    plan.Finish();

    // A list with no entries and a list in which no entry is found count as the same: the step
    // succeeds and clears the highlights, although its second argument is "TRUE".
    for (std::vector<const char*> names : {std::vector<const char*>{}, std::vector<const char*>{"Part::Missing"}}) {
        // The first pass leaves nothing highlighted, so B is highlighted by hand each time.
        // Without this the second pass would have nothing to clear and would prove nothing.
        Find("B")->SetHighlighted(true);
        MPWrapper& clearing = NewCurrentPlan();
        SetText(ListStep(clearing, 2770, names), 1, "TRUE");
        ASSERT_TRUE(RunPlan(clearing));
        EXPECT_EQ(Status(clearing, 0), kSuccess);
        EXPECT_FALSE(Find("A")->IsHighlighted());
        EXPECT_FALSE(Find("B")->IsHighlighted());
        EXPECT_FALSE(Group().IsHighlighted());
        clearing.Finish();
    }
}

TEST_F(ObjectDisplayCommands, HighlightPointSetsOnePointOrClearsEveryPoint)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2771, {"Part::G::P2", "TRUE"});
    // An unknown point fails without an entry among the errors, and it leaves the highlight set by
    // the step before as it was.
    AddStepWithTexts(plan, 2771, {"Part::G::Nowhere", "TRUE"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(Point(0).IsHighlighted());
    EXPECT_TRUE(Point(1).IsHighlighted());
    plan.Finish();

    // A group name of spaces is blank: every point highlight goes.
    MPWrapper& clearing = NewCurrentPlan();
    MPStep& clear = AddStepWithTexts(clearing, 2771, {"Part::G::P1", "TRUE"});
    // The group is overwritten after the texts are set, leaving the point name P1 and "TRUE" in
    // place. The blank group outweighs both.
    static_cast<MPArgReturnPointName*>(clear.GetArgumentAt(0)->GetOwnValue())->m_value.m_group = "  ";
    ASSERT_TRUE(RunPlan(clearing));
    EXPECT_EQ(Status(clearing, 0), kSuccess);
    // P1 staying off shows that its name and the "TRUE" were ignored. P2 was highlighted by the
    // first plan, so its check below is the one that proves the clearing.
    EXPECT_FALSE(Point(0).IsHighlighted());
    EXPECT_FALSE(Point(1).IsHighlighted());
}

} // namespace ObjectDisplayCommandsTest
