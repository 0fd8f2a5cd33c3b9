// Plan steps of the view and the job's settings: the working frame, hiding and showing objects one by
// one and by type, job logging, colours, and the refusals of each.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "plans/arguments/MPColorArgument.h"
#include "plans/arguments/MPNameArguements.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ViewUtilityCommandsTest
{

constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

// "Part" (active) holds the planes A and B and the frame W at (5, 0, 0); "Other" holds the plane C
// and the frame Far.
class ViewUtilityCommands : public CommandRun
{
protected:
    ViewUtilityCommands()
    {
        part().SetName("Part");
        auto* other = new Collection;
        other->SetName("Other");
        document.GetDatabase().AddCollection(other);
        Add(part(), new Plane, "A");
        Add(part(), new Plane, "B");
        Add(part(), new Frame, "W")->SetTranslation(Vector(5, 0, 0));
        Add(*other, new Plane, "C");
        Add(*other, new Frame, "Far");
    }
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    Collection& other() { return *document.GetDatabase().GetAt(1); }
    static Blob* Add(Collection& collection, Blob* object, const char* name)
    {
        object->SetName(name);
        collection.GetBlobs().Add(object);
        return object;
    }
    static Blob* Find(Collection& collection, const char* name)
    {
        BlobIndex found;
        return collection.GetBlobs().FindByName(name, found, nullptr) ? collection.GetBlobs().GetAt(found) : nullptr;
    }
    MPStep& ListStep(MPWrapper& plan, int command, std::vector<const char*> objects)
    {
        MPStep& step = command == 2411 || command == 2412 ? AddHiddenCommandStep(plan, command)
                                                          : AddCommandStep(plan, command);
        for (const char* name : objects)
            AddListEntry<MPCollectionObjectNameArguement>(step, 0, name);
        return step;
    }
    MPStep& TypeStep(MPWrapper& plan, int command, const char* object, const char* allCollections)
    {
        MPStep& step = command == 2418 ? AddHiddenCommandStep(plan, command) : AddCommandStep(plan, command);
        SetText(step, 0, object);
        SetText(step, 1, allCollections);
        return step;
    }
    static void Pick(MPStep& step, int argument, const ObjectColor& color)
    {
        step.GetArgumentAt(argument)->SetMode(0, 0, "Pick", nullptr);
        static_cast<MPArgReturnColor*>(step.GetArgumentAt(argument)->GetOwnValue())->m_value = color;
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
};

TEST_F(ViewUtilityCommands, WorkingFrameIsLookedForInTheActiveCollectionOnly)
{
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddHiddenCommandStep(plan, 2301), 0, "Far");
    SetText(AddHiddenCommandStep(plan, 2301), 0, "W");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kFailure);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(document.GetWorkingFrameObject(), Find(part(), "W"));
    EXPECT_LT(document.GetWorkingTransform().GetTranslation().Distance(Vector(5, 0, 0)), 1e-12);
}

TEST_F(ViewUtilityCommands, HideAndShowListedObjects)
{
    MPWrapper& plan = NewCurrentPlan();
    ListStep(plan, 2411, {"Part::A", "Part::Missing", "Other::C"});
    ListStep(plan, 2412, {"Other::C"});
    ListStep(plan, 2411, {"Part::Missing"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kPartial);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    EXPECT_EQ(Status(plan, 2), kFailure);
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(Find(part(), "A")->IsVisible());
    EXPECT_TRUE(Find(part(), "B")->IsVisible());
    EXPECT_TRUE(Find(other(), "C")->IsVisible());
}

TEST_F(ViewUtilityCommands, HideAndShowByTheClassOfANamedObject)
{
    MPWrapper& plan = NewCurrentPlan();
    TypeStep(plan, 2418, "Part::A", "0");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_FALSE(Find(part(), "A")->IsVisible());
    EXPECT_FALSE(Find(part(), "B")->IsVisible());
    EXPECT_TRUE(Find(other(), "C")->IsVisible()); // another collection
    EXPECT_TRUE(Find(part(), "W")->IsVisible());  // another class

    MPWrapper& again = NewCurrentPlan();
    TypeStep(again, 2418, "Other::C", "1");
    TypeStep(again, 2419, "Part::W", "1");
    TypeStep(again, 2419, "Part::Nothing", "1");
    ASSERT_TRUE(RunPlan(again));
    EXPECT_EQ(Status(again, 1), kSuccess);
    EXPECT_EQ(Status(again, 2), kFailure);
    EXPECT_FALSE(Find(other(), "C")->IsVisible());
    EXPECT_TRUE(Find(other(), "Far")->IsVisible());
    EXPECT_EQ(Errors(), std::vector<std::string>{"Unable to locate Object Nothing"});
}

TEST_F(ViewUtilityCommands, LoggingStateIsLoggedEvenWhenSwitchedOff)
{
    document.SetJobLogging(false);
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2752), 0, "0");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_FALSE(document.IsJobLogging());
    const std::vector<std::string> logged = Log(LogEntry::eOperation);
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back(), "Logging DISABLED.");

    MPWrapper& on = NewCurrentPlan();
    SetText(AddCommandStep(on, 2752), 0, "1");
    AddCommandStep(on, 2751);
    AddCommandStep(on, 5507);
    ASSERT_TRUE(RunPlan(on));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(on, i), kSuccess) << i;
    EXPECT_TRUE(document.IsJobLogging());
}

TEST_F(ViewUtilityCommands, ObjectColoursLeaveTheWorkingColourAlone)
{
    WorkingColorWrapper& working = *document.m_pWorkingColor;
    const ObjectColor before = working.GetWorkingColor();
    MPWrapper& plan = NewCurrentPlan();
    Pick(ListStep(plan, 2316, {"Part::A", "Part::Missing", "Other::C"}), 1, ObjectColor(0, 128, 255));
    Pick(ListStep(plan, 2316, {"Part::Missing"}), 1, ObjectColor(1, 2, 3));
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kPartial);
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_EQ(Find(part(), "A")->GetColor().GetColorRef(), RGB(0, 128, 255));
    EXPECT_EQ(Find(other(), "C")->GetColor().GetColorRef(), RGB(0, 128, 255));
    EXPECT_FALSE(Find(part(), "B")->GetColor() == ObjectColor(0, 128, 255));
    EXPECT_TRUE(working.GetWorkingColor() == before);
}

TEST_F(ViewUtilityCommands, WorkingColourAndItsAutoIncrement)
{
    MPWrapper& plan = NewCurrentPlan();
    Pick(AddCommandStep(plan, 2302), 0, ObjectColor(10, 20, 30));
    SetText(AddCommandStep(plan, 2315), 0, "0");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    WorkingColorWrapper& working = *document.m_pWorkingColor;
    EXPECT_EQ(working.GetWorkingColor().GetColorRef(), RGB(10, 20, 30));
    EXPECT_EQ(working.GetAutoAdvance(), 0);
    // Without auto-advance every new object takes the same colour.
    EXPECT_TRUE(working.GetNewObjectColor() == working.GetNewObjectColor());
}

TEST_F(ViewUtilityCommands, ColourArgumentShowsItsChannelsAndRefersToColours)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& first = AddCommandStep(plan, 2302);
    EXPECT_EQ(first.GetArgumentAt(0)->GetTypeCode(), 149);
    Pick(first, 0, ObjectColor(255, 0, 0));
    EXPECT_EQ(first.GetArgumentAt(0)->GetDisplayText(), CString("R-255 G-0 B-0"));
    MPStep& second = AddCommandStep(plan, 2302);
    ASSERT_TRUE(second.GetArgumentAt(0)->SetReference(0, 0));
    EXPECT_EQ(second.GetArgumentAt(0)->GetValueText(), CString("R-255 G-0 B-0"));
    // In "Pick" the colour chooser sets the colour; cancelled, it stays.
    ui.AnswerColor(RGB(1, 2, 3));
    second.GetArgumentAt(0)->SetMode(0, 0, "Pick", nullptr);
    second.GetArgumentAt(0)->Edit();
    EXPECT_EQ(second.GetArgumentAt(0)->GetDisplayText(), CString("R-1 G-2 B-3"));
    ui.AnswerColor(std::nullopt);
    second.GetArgumentAt(0)->Edit();
    EXPECT_EQ(second.GetArgumentAt(0)->GetDisplayText(), CString("R-1 G-2 B-3"));
    std::unique_ptr<MPArguement> copy(first.GetArgumentAt(0)->Clone());
    EXPECT_EQ(copy->GetValueText(), CString()); // a copy has no owners
    EXPECT_EQ(static_cast<MPArgReturnColor*>(copy->GetOwnValue())->m_value.GetColorRef(), RGB(255, 0, 0));
}

// The stored colour: version byte 0, then the colour's record (its own version byte 0 and the COLORREF).
TEST_F(ViewUtilityCommands, ColourValueStoredAndReadBack)
{
    MPArgReturnColor color;
    color.m_value = ObjectColor(0x12, 0x34, 0x56);
    const RecordBytes bytes = Store(color);
    EXPECT_EQ(bytes, (RecordBytes{0, 0, 0x12, 0x34, 0x56, 0}));
    MPArgReturnColor read;
    Load(bytes, read);
    EXPECT_TRUE(read.m_value == color.m_value);
    EXPECT_TRUE(EveryPrefixThrows<MPArgReturnColor>(bytes));
}

TEST_F(ViewUtilityCommands, TemplateReportNeedsItsCollectionAndTemplate)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& noCollection = AddHiddenCommandStep(plan, 4015);
    SetText(noCollection, 0, "Nowhere");
    SetText(noCollection, 1, "T");
    MPStep& noTemplate = AddHiddenCommandStep(plan, 4015);
    SetText(noTemplate, 1, "T");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kFailure);
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_TRUE(Errors().empty());
}

} // namespace ViewUtilityCommandsTest
