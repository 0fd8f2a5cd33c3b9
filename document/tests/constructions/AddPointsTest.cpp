// "Add Points to Model" run as the Enter command runs it: points typed in the working frame's
// Cartesian, cylindrical and spherical coordinates, the naming checks it shares with "Construct New
// Point", and the choice of collection and group it opens on.
#include "document/CTDoc.h"
#include "document/constructions/DAddPoints.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace add_points_test
{
using platform::UserActions;

// Drives the point entry dialog through its controls and then looks in the document for what it
// made. A test hands Run a script of typing and clicks, plus the message texts it expects; both
// are queued on the scripted host before the command opens the dialog, and Run ends by checking
// that the queued answers were consumed. Point finds a result by collection, group and point name,
// and ExpectAt compares it in world coordinates. The fixture keeps its document registered as the
// current one while a test runs.
constexpr double kPi = 3.14159265358979323846;

class AddPoints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    // Runs before the fixture's members are destroyed, so the current document is reset while doc
    // still exists.
    void TearDown() override { SetCurrentDoc(nullptr); }

    CollectionArray& Database() { return doc.GetDatabase(); }
    // The working frame: origin (10, 0, 0), turned 90 degrees about Z (working X = world Y).
    void UseTurnedWorkingFrame()
    {
        auto* frame = new Frame;
        frame->SetName("W");
        Transform placement;
        placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
        placement.SetTranslation(Vector(10, 0, 0));
        frame->SetTransform(placement);
        Database().GetActiveCollection()->GetBlobs().Add(frame);
        ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));
    }
    // The dialog's script, then the answers to the message boxes it raises.
    void Run(std::function<void(DAddPoints&)> script, std::initializer_list<const char*> messages = {})
    {
        // Only queued at this point; the script runs when RunCommand opens the dialog, so all
        // answers have to be in place before that call.
        host.AnswerModal<DAddPoints>(std::move(script));
        for (const char* message : messages)
            host.AnswerMessageBox(IDOK, message);
        DAddPoints::RunCommand(doc);
        host.VerifyAllAnswersUsed();
    }
    // Gives null when the collection, the group or the point is not found, so callers check the
    // result before using it.
    const Target* Point(const char* collection, const char* group, const char* name)
    {
        CollectionRef found;
        if (!Database().FindCollection(collection, found))
            return nullptr;
        CollectionBlobs& blobs = Database().GetCollection(found)->GetBlobs();
        BlobIndex index;
        TargetIndex point;
        if (!blobs.FindGroup(group, index))
            return nullptr;
        // The cast is unchecked and relies on FindGroup having returned the index of a point
        // group.
        const auto* container = static_cast<const Container*>(blobs.GetAt(index));
        return container->GetTargets().FindTarget(name, point) ? container->GetTargets().GetTarget(point) : nullptr;
    }
    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    // atof gives 0 for text that is not a number, so a blank field reads as 0; the values checked
    // through this helper are nonzero, which keeps a blank field from passing.
    static double Number(CWnd& dialog, int id) { return std::atof(Text(dialog, id).GetString()); }
    // What the three fields mean depends on the kind chosen at that moment: X, Y, Z, or R, Theta,
    // Z, or R, Theta, Phi. Choose the kind first, because switching afterwards converts the
    // numbers already typed.
    static void TypeValues(CWnd& dialog, const char* a, const char* b, const char* c)
    {
        UserActions::Type(dialog, IDC_ADD_POINTS_VALUE1, a);
        UserActions::Type(dialog, IDC_ADD_POINTS_VALUE2, b);
        UserActions::Type(dialog, IDC_ADD_POINTS_VALUE3, c);
    }
    static void ExpectAt(const Target* point, const Vector& expected)
    {
        // A fatal assertion leaves only this helper, which is enough to avoid the dereference
        // below; the calling test goes on to its next check.
        ASSERT_NE(point, nullptr);
        EXPECT_LT(point->GetPosition()->Distance(expected), 1e-9);
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
};

TEST_F(AddPoints, EachKindOfCoordinatesAddsAPointInTheWorkingFrameAndTheDialogStaysForTheNext)
{
    UseTurnedWorkingFrame();
    const CString collection = Database().GetActiveCollection()->GetName();
    Run([](DAddPoints& dialog) {
        UserActions::Type(dialog, IDC_ADD_POINTS_GROUP, "Typed");
        UserActions::Type(dialog, IDC_ADD_POINTS_NAME, "p1");
        TypeValues(dialog, "1", "2", "3");
        UserActions::Click(dialog, IDOK);
        // Cylindric R 10, Theta 0, Z 0: ten units along the working X axis.
        UserActions::Click(dialog, IDC_ADD_POINTS_CYLINDRIC);
        TypeValues(dialog, "10", "0", "0");
        UserActions::Click(dialog, IDOK);
        // The name was typed once, as p1; each accepted point moves its number on, so after p1 and
        // p2 the dialog offers p3.
        EXPECT_EQ(Text(dialog, IDC_ADD_POINTS_NAME), "p3");
        EXPECT_EQ(Text(dialog, IDC_ADD_POINTS_VALUE1), "0.0") << "cleared, in the program's number format";
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_ADD_POINTS_CYLINDRIC));
        // Spheric R 2 with Phi 90 degrees from +Z and Theta 90 degrees: along working +Y.
        UserActions::Click(dialog, IDC_ADD_POINTS_SPHERIC);
        // Working x = 2 sin 90 cos 90 = 0, y = 2 sin 90 sin 90 = 2 and z = 2 cos 90 = 0, which is
        // world (10 - 2, 0, 0) = (8, 0, 0).
        TypeValues(dialog, "2", "90", "90");
        UserActions::Click(dialog, IDOK);
        // OK adds a point without closing the dialog, so the script has to end it itself.
        UserActions::Click(dialog, IDCANCEL);
    });
    // Working (x, y, z) is world (10 - y, x, z).
    ExpectAt(Point(collection, "Typed", "p1"), Vector(8, 1, 3));
    ExpectAt(Point(collection, "Typed", "p2"), Vector(10, 10, 0));
    ExpectAt(Point(collection, "Typed", "p3"), Vector(8, 0, 0));
    EXPECT_EQ(doc.m_strCurrentGroupName, "Typed");
}

TEST_F(AddPoints, SwitchingTheKindConvertsTheTypedValuesAndRelabelsThem)
{
    Run([](DAddPoints& dialog) {
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_ADD_POINTS_CARTESIAN));
        TypeValues(dialog, "3", "4", "5");
        UserActions::Click(dialog, IDC_ADD_POINTS_CYLINDRIC);
        EXPECT_EQ(Text(dialog, IDC_ADD_POINTS_LABEL1), "R");
        EXPECT_EQ(Text(dialog, IDC_ADD_POINTS_LABEL2), "Theta");
        EXPECT_EQ(Text(dialog, IDC_ADD_POINTS_LABEL3), "Z");
        // R = sqrt(3*3 + 4*4) = 5 and Theta = atan2(4, 3), about 53.13 degrees; Z stays 5.
        EXPECT_NEAR(Number(dialog, IDC_ADD_POINTS_VALUE1), 5.0, 1e-6);
        EXPECT_NEAR(Number(dialog, IDC_ADD_POINTS_VALUE2), std::atan2(4.0, 3.0) * 180.0 / kPi, 1e-5);
        EXPECT_NEAR(Number(dialog, IDC_ADD_POINTS_VALUE3), 5.0, 1e-6);
        UserActions::Click(dialog, IDC_ADD_POINTS_SPHERIC);
        EXPECT_EQ(Text(dialog, IDC_ADD_POINTS_LABEL3), "Phi");
        EXPECT_NEAR(Number(dialog, IDC_ADD_POINTS_VALUE1), std::sqrt(50.0), 1e-6);
        UserActions::Click(dialog, IDC_ADD_POINTS_CARTESIAN);
        EXPECT_EQ(Text(dialog, IDC_ADD_POINTS_LABEL1), "X");
        // Going from Cartesian through cylindric and spheric and back has to return 3, 4, 5, with
        // a little slack because the numbers are read from the fields' text.
        EXPECT_NEAR(Number(dialog, IDC_ADD_POINTS_VALUE1), 3.0, 1e-5);
        EXPECT_NEAR(Number(dialog, IDC_ADD_POINTS_VALUE2), 4.0, 1e-5);
        EXPECT_NEAR(Number(dialog, IDC_ADD_POINTS_VALUE3), 5.0, 1e-5);
        UserActions::Click(dialog, IDCANCEL);
    });
}

TEST_F(AddPoints, EmptyNamesAndATakenNameAreRefusedWhileSpacesAndNewGroupsAndCollectionsPass)
{
    Run([this](DAddPoints& dialog) {
        UserActions::Type(dialog, IDC_ADD_POINTS_GROUP, "");
        UserActions::Type(dialog, IDC_ADD_POINTS_NAME, "a");
        UserActions::Click(dialog, IDOK);
        UserActions::Type(dialog, IDC_ADD_POINTS_GROUP, "G");
        UserActions::Type(dialog, IDC_ADD_POINTS_NAME, "");
        UserActions::Click(dialog, IDOK);
        // Neither refusal made anything: the document still has just the one collection it opened
        // with.
        EXPECT_EQ(Database().GetSize(), 1u);
        // A new collection and a new group are made without a question; a name of spaces passes.
        UserActions::Type(dialog, IDC_CONSTRUCT_COLLECTION, "Other");
        UserActions::Type(dialog, IDC_ADD_POINTS_NAME, "  ");
        UserActions::Click(dialog, IDOK);
        // Typed again because an accepted point changes the offered name; the repeat is what
        // raises the third message.
        UserActions::Type(dialog, IDC_ADD_POINTS_NAME, "  ");
        UserActions::Click(dialog, IDOK);
        UserActions::Click(dialog, IDCANCEL);
    },
        {"Blank group names are not allowed!", "Blank point names are not allowed!",
         "Point name already used in this group."});
    EXPECT_NE(Point("Other", "G", "  "), nullptr);
}

TEST_F(AddPoints, ItOpensOnTheFirstCollectionHoldingTheCurrentGroupElseTheActiveOne)
{
    auto* second = new Collection;
    second->SetName("Second");
    Database().AddCollection(second);
    second->GetBlobs().FindOrCreateGroup("Holes", true);
    doc.m_strCurrentGroupName = "Holes";
    Run([](DAddPoints& dialog) {
        EXPECT_EQ(Text(dialog, IDC_CONSTRUCT_COLLECTION), "Second");
        EXPECT_EQ(Text(dialog, IDC_ADD_POINTS_GROUP), "Holes");
        UserActions::Click(dialog, IDCANCEL);
    });
    // No collection has this group, so the collection falls back to the active one while the group
    // name is still offered as it stands.
    doc.m_strCurrentGroupName = "Nowhere";
    const CString active = Database().GetActiveCollection()->GetName();
    Run([active](DAddPoints& dialog) {
        EXPECT_EQ(Text(dialog, IDC_CONSTRUCT_COLLECTION), active);
        EXPECT_EQ(Text(dialog, IDC_ADD_POINTS_GROUP), "Nowhere");
        UserActions::Click(dialog, IDCANCEL);
    });
}
} // namespace add_points_test
