// Plan steps that define report templates from option blocks made by earlier steps, make quick
// reports, and join texts.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "objects/Box.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "reports/VXReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ReportItemCommandsTest
{

// Runs plans of command steps against a document and checks the step statuses, the stored report
// templates and the log. Option steps (4018 views, 4019 outputs) come first in a plan; a later
// template step takes their blocks by step and argument index, so the order of adding steps
// decides what a reference points to. The fixture fills the active collection "Part", which the
// item names in the tests resolve against. Template fetches what a run stored, and Kinds turns its
// instructions into short texts that can be compared as one list.
constexpr LONG kItemStepSucceeded = 2, kItemStepFailed = 3;

// The group "G" and the relationship "Gap" in "Part" are the two items that exist before a plan
// runs; tests use other names where an item has to be missing.
class ReportItemCommands : public CommandRun
{
protected:
    ReportItemCommands()
    {
        Collection& part = *document.GetDatabase().GetActiveCollection();
        part.SetName("Part");
        auto* group = new Container;
        group->SetName("G");
        // The two targets lie 5 apart (3, 4, 0), and the relationship below refers to them by
        // index 0 and 1, so both must be added before it is created.
        group->AddTarget(Vector(0, 0, 0), "P1", 0.0);
        group->AddTarget(Vector(3, 4, 0), "P2", 0.0);
        part.GetBlobs().Add(group);
        document.CreatePointToPointRel("Part", "Gap", TargetRef(group->GetRef(), TargetIndex(0)),
                                       TargetRef(group->GetRef(), TargetIndex(1)), nullptr);
    }

    // "Define Report Template" with one title line, the items, and the output block of the given step.
    MPStep& Define(MPWrapper& plan, const char* name, const char* title, std::initializer_list<const char*> items,
                   int outputStep)
    {
        // The step takes the name in argument 0, the titles in list 1, the items in list 6 and the
        // output block in argument 7. The view stays unset here; a test that wants one sets
        // argument 5 on the returned step.
        MPStep& step = AddCommandStep(plan, 4017);
        SetText(step, 0, name);
        AddListEntry<MPStringArguement>(step, 1, title);
        AddListEntry<MPStringArguement>(step, 3, "left");
        for (const char* item : items)
            AddListEntry<MPCollectionObjectNameArguement>(step, 6, item);
        // Argument 8 of a 4019 step holds its output block. The referenced step has to stand
        // earlier in the plan, so that the block is made before this step reads it.
        EXPECT_TRUE(step.GetArgumentAt(7)->SetReference(outputStep, 8));
        return step;
    }
    // Gives null both for an unknown collection and for an unknown template, so callers assert on
    // the pointer before they use it.
    VXReport* Template(const char* collection, const char* name)
    {
        CollectionRef owner;
        ReportIndex found;
        if (!document.GetDatabase().FindCollection(collection, owner))
            return nullptr;
        CollectionReportTemplates& templates = document.GetDatabase().GetCollection(owner)->GetReportTemplates();
        return templates.FindByName(name, found) ? templates.GetAt(found) : nullptr;
    }
    // Keeps the order of the instructions. An item becomes "item" and its kind number, a title
    // block its first string, and a view its description; blocks of other classes add nothing to
    // the list.
    static std::vector<std::string> Kinds(const VXReport& report)
    {
        std::vector<std::string> kinds;
        const BKWObArray<CObject>& content = report.GetInstructions();
        for (unsigned long i = 0; i < content.GetSize(); ++i) {
            const CObject* block = content.GetAt(i);
            if (auto* item = dynamic_cast<const ReportItem*>(block))
                kinds.push_back("item " + std::to_string(item->m_nKind));
            else if (dynamic_cast<const CStringArray*>(block))
                kinds.push_back(static_cast<const CStringArray*>(block)->GetAt(0).GetString());
            else if (dynamic_cast<const UserSummaryReportOptions*>(block))
                kinds.push_back("summary");
            else if (dynamic_cast<const ReportView*>(block))
                kinds.push_back(static_cast<const ReportView*>(block)->GetDescription().GetString());
        }
        return kinds;
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
};

TEST_F(ReportItemCommands, ATemplateDefinedTwiceKeepsBothSetsOfBlocksAndTheLastOutput)
{
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 4019);               // 0: the default output
    MPStep& pdf = AddCommandStep(plan, 4019); // 1: a PDF file
    SetText(pdf, 5, "TRUE");
    SetText(pdf, 7, "/reports/part.pdf");
    MPStep& callout = AddCommandStep(plan, 4018); // 2: a callout view
    SetText(callout, 2, "TRUE");
    SetText(callout, 3, "Views");
    SetText(callout, 4, "Top");
    // "Part::Nothing" does not exist, yet the step succeeds and the name is kept as an item of
    // kind 0.
    Define(plan, "Part::Inspection", "First", {"Part::G", "Part::Gap", "Part::Nothing"}, 0);
    // The collection part of "::Gap" is empty and resolves to the active collection, which makes
    // it the same relationship as "Part::Gap".
    MPStep& again = Define(plan, "Part::Inspection", "Second", {"::Gap"}, 1);
    // Argument 5 of the callout step is its view block. The first definition leaves its own
    // argument 5 unset and therefore gets "Current View".
    again.GetArgumentAt(5)->SetReference(2, 5);
    Define(plan, "Fresh::Other", "Third", {}, 0);
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(Status(plan, i), kItemStepSucceeded) << i;

    VXReport* report = Template("Part", "Inspection");
    ASSERT_NE(report, nullptr);
    // The second definition appends its title, summary, view and items after those of the first,
    // giving 6 + 4 = 10 blocks.
    EXPECT_EQ(Kinds(*report),
              (std::vector<std::string>{"First", "summary", "Current View", "item 1", "item 2", "item 0", "Second",
                                        "summary", "Callout: Views::Top", "item 2"}));
    // The output is replaced, not appended: the PDF of step 1 supersedes the default output of
    // step 0.
    EXPECT_EQ(report->GetOutput().GetDescription(), CString("Adobe PDF File: /reports/part.pdf"));
    // The second definition found the existing template by name, so no second one was added.
    EXPECT_EQ(document.GetDatabase().GetActiveCollection()->GetReportTemplates().GetSize(), 1u);
    // A template in a collection that did not exist makes the collection.
    VXReport* other = Template("Fresh", "Other");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetOutput().GetDescription(), CString("VX Report:  ::My Report"));
}

TEST_F(ReportItemCommands, TheFirstTrueFlagPicksTheViewAndTheOutput)
{
    // Each case lists the arguments set to "TRUE" and the description expected of the resulting
    // block. With several flags the lowest index wins: {2, 5} on 4019 gives the document, not the
    // PDF file.
    struct Case {
        int command;
        std::vector<int> trueFlags;
        const char* text;
    };
    const Case cases[] = {
        {4018, {}, "Current View"},
        {4018, {0, 2}, "None"},
        {4018, {2}, "Callout: C::V"},
        {4019, {}, "VX Report:  ::My Report"},
        {4019, {2, 5}, "VX Document:  C::V"},
        {4019, {6}, "RTF File: /out/r.rtf"},
        {4019, {0, 1}, "None"},
    };
    MPWrapper& plan = NewCurrentPlan();
    for (const Case& c : cases) {
        MPStep& step = AddCommandStep(plan, c.command);
        for (int flag : c.trueFlags)
            SetText(step, flag, "TRUE");
        // The name and path arguments 3, 4 and 7 are none of the flag indices used above, so
        // filling them in each case cannot overwrite a flag. They show up only when the chosen
        // kind uses them.
        SetText(step, 3, "C");
        SetText(step, 4, "V");
        if (c.command == 4019)
            SetText(step, 7, "/out/r.rtf");
    }
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        ASSERT_EQ(Status(plan, i), kItemStepSucceeded) << i;
        MPStep& step = *plan.GetStepAt(i);
        // The block made by a step is its last argument, so one check serves both commands
        // although their argument counts differ.
        EXPECT_EQ(step.GetArgumentAt(step.GetArgumentCount() - 1)->GetDisplayText(), CString(c.text)) << i;
    }
}

TEST_F(ReportItemCommands, TemplatesAreGeneratedOnlyWhenTheyExist)
{
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 4019);
    Define(plan, "Part::Inspection", "First", {"Part::G"}, 0);
    SetText(AddCommandStep(plan, 4016), 0, "Part::Missing");
    // "Inspection" exists in "Part" by now, so this step can fail only because its collection is
    // missing; the name is not looked for elsewhere.
    SetText(AddCommandStep(plan, 4016), 0, "Nowhere::Inspection");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 1), kItemStepSucceeded);
    EXPECT_EQ(Status(plan, 2), kItemStepFailed);
    // A failed status here also shows that the run went on after step 2 had failed.
    EXPECT_EQ(Status(plan, 3), kItemStepFailed);
    CollectionRef nowhere;
    // Looking up a template leaves the collections as they were, whereas defining one in an
    // unknown collection creates it.
    EXPECT_FALSE(document.GetDatabase().FindCollection("Nowhere", nowhere));
}

// A found item succeeds whatever its quick report shows (a box has no report table); a missing item,
// collection or an unknown item type fails.
TEST_F(ReportItemCommands, QuickReportsFailOnlyWhenTheyFindNothing)
{
    struct Case {
        const char* type;
        const char* collection;
        const char* name;
        LONG status;
    };
    // Each failing case has one cause: "Gap" exists in "Part", so the "Nowhere" row fails on the
    // collection and the "Callouts" row on the type.
    const Case cases[] = {
        {"Objects", "Part", "Shape", kItemStepSucceeded},          {"Objects", "Part", "Missing", kItemStepFailed},
        {"Relationships", "Part", "Missing", kItemStepFailed},     {"Relationships", "Nowhere", "Gap", kItemStepFailed},
        {"Callouts", "Part", "Gap", kItemStepFailed},
    };
    auto* box = new Box;
    box->SetName("Shape");
    document.GetDatabase().GetActiveCollection()->GetBlobs().Add(box);
    MPWrapper& plan = NewCurrentPlan();
    for (const Case& c : cases) {
        MPStep& step = AddCommandStep(plan, 4014);
        // The argument accepts all these types as choices, "Callouts" included, so its failure
        // comes from running the step and not from setting it up.
        ASSERT_TRUE(step.GetArgumentAt(0)->SetChoice(c.type));
        SetText(step, 1, c.collection);
        SetText(step, 2, c.name);
    }
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(Status(plan, i), cases[i].status) << i;
    // Three rows fail on a missing item or an unknown type and one on the collection, but only the
    // two missing items of a known type in an existing collection log a text.
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"Unable to locate object Missing", "Unable to locate relationship Missing"}));
}

TEST_F(ReportItemCommands, TextsAreJoinedInOrderWithoutSeparator)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& three = AddCommandStep(plan, 2749);
    for (const char* text : {"a", "b", "c"})
        AddListEntry<MPStringArguement>(three, 0, text);
    MPStep& none = AddCommandStep(plan, 2749);
    // The result argument starts with a text so that joining an empty list has to overwrite it:
    // the step succeeds and leaves an empty string, not "old".
    SetText(none, 1, "old");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kItemStepSucceeded);
    EXPECT_EQ(Status(plan, 1), kItemStepSucceeded);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 0, 1).m_value, CString("abc"));
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 1, 1).m_value, CString());
}

} // namespace ReportItemCommandsTest
