// The grid, random point, circle and points-on-lines layout dialogs with the commands that open them, answered through
// the scripted host.
#include "document/CTDoc.h"
#include "document/constructions/DGridOfPoints.h"
#include "document/constructions/DLayoutCircle.h"
#include "document/constructions/DLayoutPointsOnLines.h"
#include "document/constructions/DRandomPoints.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "surfacing/Cloud.h"
#include "testsupport/app/LoadedLanguage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace point_layout_dialogs_test
{
using platform::UserActions;

// Opens the layout dialogs through their commands, checks the values they start with, and checks
// what the commands create from the values typed. An answer queued on host runs while the dialog
// is open; it reads the fields with Number or Text, types new values and ends the dialog. After
// the command returns, VerifyAllAnswersUsed shows that each expected dialog and message box did
// appear. The tests then look up the group or cloud by name in the active collection, or compare
// object counts where nothing may be created.
class PointLayoutDialogs : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // The static_cast relies on FindGroup finding nothing but Containers. Null means that no group
    // has the name.
    Container* Group(const char* name)
    {
        BlobIndex found;
        return Objects().FindGroup(name, found) ? static_cast<Container*>(Objects().GetAt(found)) : nullptr;
    }
    // atof turns text that is not a number into 0, so a check against 0 would not tell an empty
    // field from a zero; Text is the one to use there.
    static double Number(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return std::atof(text.GetString());
    }
    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }

    // Comes before the document so that it is built first and destroyed last.
    platform::ScriptedUiHost host;
    CTDoc doc;
};

TEST_F(PointLayoutDialogs, RandomPointsOpenWithTheBoxInTheJobsUnitAndFillANewGroup)
{
    // The unit has to be set before the command, since the dialog converts its default box when it
    // opens: 150, 100 and 1 times 25.4 give 3810, 2540 and 25.4.
    doc.m_nUnits = 2; // millimetres
    // Takes the plain name "Random", so the dialog has to offer something else.
    auto& existing = *new Container;
    existing.SetName("Random");
    Objects().Add(&existing);
    CString offered;
    host.AnswerModal<DRandomPoints>([&](DRandomPoints& dialog) {
        EXPECT_EQ(Number(dialog, IDC_RANDOM_POINTS_COUNT), 100.0);
        EXPECT_NEAR(Number(dialog, IDC_RANDOM_POINTS_X_MAX), 3810.0, 1e-9);
        EXPECT_NEAR(Number(dialog, IDC_RANDOM_POINTS_Y_MAX), 2540.0, 1e-9);
        EXPECT_NEAR(Number(dialog, IDC_RANDOM_POINTS_Z_MIN), -25.4, 1e-9);
        EXPECT_NEAR(Number(dialog, IDC_RANDOM_POINTS_Z_MAX), 25.4, 1e-9);
        // Copied out because the dialog is gone by the time the command has returned and the name
        // is checked.
        offered = Text(dialog, IDC_RANDOM_POINTS_GROUP);
        // An empty name is refused and the dialog stays.
        UserActions::Type(dialog, IDC_RANDOM_POINTS_GROUP, "");
        // Queued from inside the running answer, just before the click that brings up the message
        // box.
        host.AnswerMessageBox(IDOK, "You must assign a group name!");
        UserActions::Click(dialog, IDOK);
        // The same dialog goes on to be corrected and accepted below, so one queued dialog answer
        // is enough.
        EXPECT_FALSE(dialog.HasEnded());
        UserActions::Type(dialog, IDC_RANDOM_POINTS_GROUP, "Scatter");
        UserActions::Type(dialog, IDC_RANDOM_POINTS_COUNT, "25");
        // X alone gets new bounds. Z keeps the converted default box, which is why the points are
        // checked against 25.4 further down.
        UserActions::Type(dialog, IDC_RANDOM_POINTS_X_MIN, "10");
        UserActions::Type(dialog, IDC_RANDOM_POINTS_X_MAX, "20");
        UserActions::Click(dialog, IDOK);
    });
    DRandomPoints::RunPointsCommand(doc);
    host.VerifyAllAnswersUsed();
    EXPECT_FALSE(offered.IsEmpty());
    EXPECT_NE(offered, "Random"); // a name no group has
    Container* scatter = Group("Scatter");
    ASSERT_NE(scatter, nullptr);
    ASSERT_EQ(scatter->GetTargets().GetSize(), 25);
    for (unsigned long i = 0; i < scatter->GetTargets().GetSize(); ++i) {
        const Vector& p = *scatter->GetTargets().GetAt(i)->GetPosition();
        EXPECT_GE(p.x, 10.0);
        EXPECT_LE(p.x, 20.0);
        EXPECT_LE(std::fabs(p.z), 25.4);
    }
}

TEST_F(PointLayoutDialogs, NoRandomPointsAreMadeForACountOfZeroAndACloudIsOfferedTheDialogsCount)
{
    const INT_PTR before = Objects().GetSize();
    host.AnswerModal<DRandomPoints>([](DRandomPoints& dialog) {
        UserActions::Type(dialog, IDC_RANDOM_POINTS_COUNT, "0");
        UserActions::Click(dialog, IDOK);
        // A count of 0 is accepted by the dialog, unlike a missing group name; it is the command
        // that then makes nothing.
        EXPECT_TRUE(dialog.HasEnded());
    });
    DRandomPoints::RunPointsCommand(doc);
    EXPECT_EQ(Objects().GetSize(), before);

    CString name;
    host.AnswerModal<DRandomPoints>([&](DRandomPoints& dialog) {
        EXPECT_EQ(Number(dialog, IDC_RANDOM_POINTS_COUNT), 100.0) << "the cloud takes the dialog's own count";
        // The cloud is stored under the name the dialog offered, which the test leaves as it is
        // and needs later for FindCloud.
        name = Text(dialog, IDC_RANDOM_POINTS_GROUP);
        UserActions::Type(dialog, IDC_RANDOM_POINTS_COUNT, "500");
        UserActions::Click(dialog, IDOK);
    });
    // The cloud's points come from the C library's generator, x, y, z in turn, as fractions of 32767.
    std::srand(7);
    double first[3];
    // Works out the first point's three fractions in advance with the same generator. The
    // remainder by 32768 keeps a value in 0 to 32767 even where rand() has a wider range, so the
    // fractions run from 0 to 1 inclusive.
    for (double& fraction : first)
        fraction = (std::rand() % 32768) / 32767.0;
    // Seeding again with the same value makes the command draw the numbers just predicted. A
    // further rand() call between here and the first cloud point would shift the sequence and
    // break the comparison.
    std::srand(7);
    DRandomPoints::RunCloudCommand(doc);
    host.VerifyAllAnswersUsed();
    BlobIndex found;
    ASSERT_TRUE(Objects().FindCloud(name, found));
    auto* cloud = static_cast<Cloud*>(Objects().GetAt(found));
    EXPECT_EQ(cloud->GetPointCount(), 500);
    // A fresh cursor makes GetNextPoint return the first point; each call moves it on, and null
    // marks the end.
    CloudIndex cursor;
    const CloudPoint* p = cloud->GetNextPoint(cursor);
    ASSERT_NE(p, nullptr);
    // A coordinate is the lower bound plus the fraction of the range: 0 + 150 * f for x, 0 + 100 *
    // f for y and -1 + 2 * f for z.
    EXPECT_NEAR(p->x, 150.0 * first[0], 1e-4);
    EXPECT_NEAR(p->y, 100.0 * first[1], 1e-4);
    EXPECT_NEAR(p->z, -1.0 + 2.0 * first[2], 1e-5);
    // Starts with the point already fetched, so the first one is range-checked too. The bounds are
    // inclusive because a fraction can be exactly 0 or 1.
    for (; p; p = cloud->GetNextPoint(cursor)) {
        EXPECT_TRUE(p->x >= 0.0f && p->x <= 150.0f && p->y >= 0.0f && p->y <= 100.0f && std::fabs(p->z) <= 1.0f)
            << p->x << " " << p->y << " " << p->z;
    }
}

TEST_F(PointLayoutDialogs, CirclePointsLieInTheWorkingXYPlaneFromTheStartAngleWithTheCentreFirst)
{
    // Working frame at (100, 0, 5), turned 90 degrees about Z: working (x, y) is world (100 - y, x).
    auto* frame = new Frame;
    frame->SetName("W");
    Transform placement;
    // The frame's X axis is world Y and its Y axis is world -X, so a layout done in world axes by
    // mistake would miss the expected points.
    placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
    placement.SetTranslation(Vector(100, 0, 5));
    frame->SetTransform(placement);
    Objects().Add(frame);
    // The frame is added to the collection first, because the working frame is set through its
    // reference.
    ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));

    struct Case {
        int spacing;
        double spacingAngle;
        std::vector<double> angles; // degrees, in working XY
    };
    // Starting at 30 degrees, four points over the entire circle are 360 / 4 = 90 degrees apart,
    // while the second case steps by the 10 degrees typed in.
    const Case cases[] = {
        {DLayoutCircle::EntireCircle, 0.0, {30, 120, 210, 300}},
        {DLayoutCircle::SpacedBy, 10.0, {30, 40, 50, 60}},
    };
    int run = 0;
    for (const Case& c : cases) {
        // Each case gets a group name of its own, so the second lookup cannot return the first
        // case's points.
        const CString group = run++ ? "second" : "first";
        host.AnswerModal<DLayoutCircle>([&](DLayoutCircle& dialog) {
            EXPECT_EQ(Number(dialog, IDC_LAYOUT_CIRCLE_RADIUS), 12.0);
            EXPECT_EQ(Number(dialog, IDC_LAYOUT_CIRCLE_COUNT), 16.0);
            EXPECT_EQ(Text(dialog, IDC_LAYOUT_CIRCLE_GROUP), "circle");
            EXPECT_EQ(Text(dialog, IDC_LAYOUT_CIRCLE_FIRST_NAME), "p0");
            UserActions::Type(dialog, IDC_LAYOUT_CIRCLE_RADIUS, "10");
            UserActions::Type(dialog, IDC_LAYOUT_CIRCLE_START_ANGLE, "30");
            UserActions::Type(dialog, IDC_LAYOUT_CIRCLE_COUNT, "4");
            // Relies on EntireCircle being 0 and SpacedBy not.
            UserActions::Click(dialog, c.spacing ? IDC_LAYOUT_CIRCLE_SPACED_BY : IDC_LAYOUT_CIRCLE_EVENLY);
            // The spacing is typed in both cases. With evenly spread points the 0 has no effect,
            // as the 90 degree steps show.
            UserActions::Type(dialog, IDC_LAYOUT_CIRCLE_SPACING, CString(std::to_string(c.spacingAngle).c_str()));
            UserActions::Type(dialog, IDC_LAYOUT_CIRCLE_GROUP, group);
            // Asks for the centre as an additional point. It takes the first name, p0, so a count
            // of 4 gives five targets, p0 to p4.
            UserActions::Click(dialog, IDC_LAYOUT_CIRCLE_CENTRE);
            UserActions::Click(dialog, IDOK);
        });
        DLayoutCircle::RunCommand(doc);
        host.VerifyAllAnswersUsed();
        Container* points = Group(group);
        ASSERT_NE(points, nullptr);
        const ContainerTargetArray& targets = points->GetTargets();
        ASSERT_EQ(targets.GetSize(), 5u);
        EXPECT_EQ(targets.GetAt(0)->GetName(), "p0");
        EXPECT_EQ(targets.GetAt(4)->GetName(), "p4");
        const Vector& centre = *targets.GetAt(0)->GetPosition();
        EXPECT_NEAR(centre.Distance(Vector(100, 0, 5)), 0.0, 1e-9);
        for (int i = 0; i < 4; ++i) {
            const double a = c.angles[i] * M_PI / 180.0;
            // For 30 degrees the working point is (8.66, 5), which the frame carries to (100 - 5,
            // 8.66, 5) = (95, 8.66, 5).
            const Vector expected(100 - 10 * std::sin(a), 10 * std::cos(a), 5);
            EXPECT_NEAR(targets.GetAt(i + 1)->GetPosition()->Distance(expected), 0.0, 1e-9) << group << i;
        }
    }
}

TEST_F(PointLayoutDialogs, EmptyCircleNamesAreRefusedAfterTheDialog)
{
    // One name is emptied per pass while the other keeps its default, so each is shown to be
    // refused on its own.
    for (UINT emptied : {IDC_LAYOUT_CIRCLE_GROUP, IDC_LAYOUT_CIRCLE_FIRST_NAME}) {
        host.AnswerModal<DLayoutCircle>([emptied](DLayoutCircle& dialog) {
            UserActions::Type(dialog, int(emptied), "");
            UserActions::Click(dialog, IDOK);
        });
        // The dialog itself closes on OK and the command reports the problem afterwards, so no
        // second dialog answer is needed. The random points dialog differs: it refuses the name
        // while still open.
        host.AnswerMessageBox(IDOK, "Empty group or point names are not allowed.");
        DLayoutCircle::RunCommand(doc);
        host.VerifyAllAnswersUsed();
    }
    EXPECT_EQ(Group("circle"), nullptr);
}

// Numbers show in the program's number format (at least one decimal), counts and names as they are.
TEST_F(PointLayoutDialogs, TheDialogsOpenWithTheirInitialValuesInTheProgramsNumberFormat)
{
    // The count is compared at the end to show that opening and cancelling the three dialogs adds
    // no object.
    const INT_PTR before = Objects().GetSize();
    using Fields = std::vector<std::pair<int, const char*>>;
    // Compares the text exactly, since "0" and "0.0" would be equal as numbers, then cancels. A
    // failed comparison prints the control's id to tell the fields apart.
    const auto expect = [](CWnd& dialog, const Fields& fields) {
        for (const auto& [id, text] : fields)
            EXPECT_EQ(Text(dialog, id), text) << id;
        UserActions::Click(dialog, IDCANCEL);
    };
    host.AnswerModal<DGridOfPoints>([&](DGridOfPoints& dialog) {
        expect(dialog, {{IDC_GRID_X_MIN, "0.0"},
                        {IDC_GRID_X_MAX, "100.0"},
                        {IDC_GRID_X_COUNT, "10"},
                        {IDC_GRID_Y_MIN, "0.0"},
                        {IDC_GRID_Y_MAX, "50.0"},
                        {IDC_GRID_Y_COUNT, "10"},
                        {IDC_GRID_GROUP, "PointGrid"},
                        {IDC_GRID_PREFIX, "p"}});
    });
    DGridOfPoints::RunCommand(doc);
    host.AnswerModal<DRandomPoints>([&](DRandomPoints& dialog) {
        expect(dialog, {{IDC_RANDOM_POINTS_COUNT, "100"},
                        {IDC_RANDOM_POINTS_X_MIN, "0.0"},
                        {IDC_RANDOM_POINTS_X_MAX, "150.0"},
                        {IDC_RANDOM_POINTS_Z_MIN, "-1.0"}});
    });
    DRandomPoints::RunPointsCommand(doc);
    host.AnswerModal<DLayoutCircle>([&](DLayoutCircle& dialog) {
        expect(dialog, {{IDC_LAYOUT_CIRCLE_RADIUS, "12.0"},
                        {IDC_LAYOUT_CIRCLE_START_ANGLE, "0.0"},
                        {IDC_LAYOUT_CIRCLE_COUNT, "16"},
                        {IDC_LAYOUT_CIRCLE_SPACING, "0.0"}});
    });
    DLayoutCircle::RunCommand(doc);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(Objects().GetSize(), before);
}

// "PointGrid", "circle" and "Random" come in the operator's language, "p", "p0" and "PtsOnLines" do
// not; the points-on-lines dialog keeps the texts of its template.
TEST_F(PointLayoutDialogs, InitialNamesAndTextsFollowTheLanguageFileWhereTranslated)
{
    // Each entry is the source text, a tab and its translation, ended by a newline. Entries for
    // "p", "p0", "PtsOnLines" and the points-on-lines texts are there on purpose: those texts must
    // stay as they are even though a translation could be found.
    const LoadedLanguage language("PointGrid\tRaster\ncircle\tKreis\nRandom\tZufall\np\tq\np0\tq0\n"
                              "PtsOnLines\tLinienpunkte\nn Spaced Points\tn Punkte\n"
                              "Make a Grid of Points\tPunkteraster\nLayout Points on Lines\tPunkte auf Linien\n");

    host.AnswerModal<DGridOfPoints>([](DGridOfPoints& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        // The grid dialog's caption does follow the table, in contrast to the points-on-lines
        // dialog further down.
        EXPECT_EQ(caption, "Punkteraster");
        EXPECT_EQ(Text(dialog, IDC_GRID_GROUP), "Raster");
        EXPECT_EQ(Text(dialog, IDC_GRID_PREFIX), "p");
        UserActions::Click(dialog, IDCANCEL);
    });
    DGridOfPoints::RunCommand(doc);
    host.AnswerModal<DLayoutCircle>([](DLayoutCircle& dialog) {
        EXPECT_EQ(Text(dialog, IDC_LAYOUT_CIRCLE_GROUP), "Kreis");
        EXPECT_EQ(Text(dialog, IDC_LAYOUT_CIRCLE_FIRST_NAME), "p0");
        UserActions::Click(dialog, IDCANCEL);
    });
    DLayoutCircle::RunCommand(doc);
    host.AnswerModal<DRandomPoints>([](DRandomPoints& dialog) {
        // No group is called "Zufall" here, so the translated name is offered without a change.
        EXPECT_EQ(Text(dialog, IDC_RANDOM_POINTS_GROUP), "Zufall");
        UserActions::Click(dialog, IDCANCEL);
    });
    DRandomPoints::RunPointsCommand(doc);

    auto* line = new Line;
    line->SetName("L");
    line->SetFromPoints({0, 0, 0}, {10, 0, 0});
    Objects().Add(line);
    BKWObArray<BlobRef> lines;
    // The array holds pointers, so the reference is allocated with new rather than added by value.
    lines.Add(new BlobRef(line->GetRef()));
    host.AnswerModal<DLayoutPointsOnLines>([](DLayoutPointsOnLines& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Layout Points on Lines");
        EXPECT_EQ(Text(dialog, IDC_LINE_POINTS_BY_COUNT), "n Spaced Points");
        EXPECT_EQ(Text(dialog, IDC_LINE_POINTS_GROUP), "PtsOnLines");
        UserActions::Click(dialog, IDCANCEL);
    });
    // This dialog is opened by the document itself from a list of lines, not by a command of the
    // dialog class.
    doc.LayoutPointsOnLines(lines);
    host.VerifyAllAnswersUsed();
}

} // namespace point_layout_dialogs_test
