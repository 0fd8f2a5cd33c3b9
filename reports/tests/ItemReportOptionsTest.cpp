// The report options of job items: each owner's "Report Options" command edits its own options;
// "Make Default" and "Apply to All" act at once, reach every item of their kinds in every collection
// and refill the quick report pages.
#include "app/tests/MainFrameFixture.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/BKWFeatureHoleCheck.h"
#include "instruments/Instrument.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/VectorContainer.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CButton.h"
#include "platform/ui/UserActions.h"
#include "relationships/GroupToGroupRel.h"
#include "reports/DQuickReportGrid.h"
#include "reports/DReportOptionsABDelta.h"
#include "reports/DReportOptionsAxis.h"
#include "reports/DReportOptionsFrame.h"
#include "reports/DReportOptionsHoleCheck.h"
#include "reports/DReportOptionsInstrument.h"
#include "reports/DReportOptionsXYZUncert.h"
#include "reports/QuickReportControlBar.h"
#include "reports/QuickReportTabPageContainer.h"

#include <memory>
#include <string>

namespace
{
using platform::UserActions;

// Opens the report option dialogs of job items through the items' own command and checks which
// options change. Each test queues a handler that works the dialog's controls, then calls the
// command; the handler runs inside that call, and the item, the defaults and the other items are
// examined afterwards. OK and Cancel concern only the edited options, while Make Default and Apply
// to All take effect at the click. The defaults are shared by the whole program, so the fixture
// saves them before each test and puts them back after it.
bool Checked(CWnd& dialog, UINT id)
{
    return static_cast<CButton&>(UserActions::Control(dialog, int(id))).GetCheck() == BST_CHECKED;
}

// Returns the control's text as a standard string, so it can be compared directly with a literal.
std::string TextOf(CWnd& dialog, UINT id)
{
    CString text;
    UserActions::Control(dialog, int(id)).GetWindowText(text);
    return text.GetString();
}

class ItemReportOptions : public MainFrameCommands
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the frame used below belongs to it.
        MainFrameCommands::SetUp();
        // These are copies. GetDefault() gives access to the shared object itself, so a reference
        // would change along with it.
        savedAxis = ReportOptionsAxis::GetDefault();
        savedFrame = ReportOptionsFrame::GetDefault();
        savedXyz = ReportOptionsXYZUncert::GetDefault();
        savedDelta = ReportOptionsABDelta::GetDefault();
        frame->GetReportBar().ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // Assigning through GetDefault() writes the shared defaults back, so a test that made new
        // ones does not affect the next. This is done before the base fixture is taken down.
        ReportOptionsAxis::GetDefault() = savedAxis;
        ReportOptionsFrame::GetDefault() = savedFrame;
        ReportOptionsXYZUncert::GetDefault() = savedXyz;
        ReportOptionsABDelta::GetDefault() = savedDelta;
        MainFrameCommands::TearDown();
    }
    Collection& Active() { return *Job().GetDatabase().GetActiveCollection(); }
    Collection& Second()
    {
        // The collection is created on the first call and found on later ones. Taking it at index
        // 1 relies on the job having just one collection beforehand.
        Job().GetDatabase().FindOrCreateCollection("Second");
        return Job().GetDatabase()[1];
    }
    // Creates a named object, hands it to the collection and returns a reference, which is good
    // for as long as the collection keeps the object.
    template <class T> T& Add(Collection& collection, const char* name)
    {
        auto* object = new T;
        object->SetName(name);
        collection.GetBlobs().Add(object);
        return *object;
    }
    // A quick report page of the plane, filled and current.
    DQuickReportGrid& OpenFilledPage(Plane& plane)
    {
        EXPECT_TRUE(frame->ShowQuickReport(&plane, nullptr, false, true));
        // Pages are refilled from the event loop, so the waiting events must run before the page
        // counts as filled. Tests start from such a page to see a later refill request.
        platform::EventLoop::Get().PumpWaiting();
        auto* page = dynamic_cast<DQuickReportGrid*>(frame->GetReportTabs().PageHwndGet(0));
        EXPECT_NE(page, nullptr);
        EXPECT_FALSE(page->NeedsRefresh());
        return *page;
    }

    // Only these four kinds are saved. A test that changes the default of another kind, such as
    // instruments, must add it here and in both methods above.
    ReportOptionsAxis savedAxis;
    ReportOptionsFrame savedFrame;
    ReportOptionsXYZUncert savedXyz;
    ReportOptionsABDelta savedDelta;
};

TEST_F(ItemReportOptions, EachOwnerEditsItsOwnOptionsAndOnlyOkKeepsTheChange)
{
    Line& line = Add<Line>(Active(), "L");
    Cylinder& cylinder = Add<Cylinder>(Active(), "C");
    // Axis owners: the box shows the item's value, OK stores the change, Cancel drops it.
    bool shownNormal = true;
    // The flag starts as true and the item's switch is set to 0, so the check passes only if the
    // dialog really opened and showed the item's own value.
    host.AnswerModal<DReportOptionsAxis>([&](DReportOptionsAxis& box) {
        shownNormal = Checked(box, IDC_RO_AXIS_NORMAL);
        UserActions::Click(box, IDC_RO_AXIS_PROJECTED_ANGLES);
        UserActions::Click(box, IDOK);
    });
    line.GetReportOptions().m_bShowNormal = 0;
    line.ShowReportOptions();
    EXPECT_FALSE(shownNormal);
    EXPECT_EQ(line.GetReportOptions().m_bShowProjectedAngles, 0);
    // The cylinder has the same kind of options as the line, so a change reaching shared options
    // would show up here.
    EXPECT_EQ(cylinder.GetReportOptions().m_bShowProjectedAngles, 1) << "another item keeps its own";
    // The same kind of click is now followed by Cancel, and the cylinder's switch must still be 1.
    host.AnswerModal<DReportOptionsAxis>([](DReportOptionsAxis& box) {
        UserActions::Click(box, IDC_RO_AXIS_NORMAL);
        UserActions::Click(box, IDCANCEL);
    });
    cylinder.ShowReportOptions();
    EXPECT_EQ(cylinder.GetReportOptions().m_bShowNormal, 1);

    // Frames: "None" clears the six axis switches and leaves the fixed angles alone.
    Frame& frameObject = Add<Frame>(Active(), "F");
    // None is pressed with the switches as they come and again after All, so it is seen to clear a
    // full set. The one switch set afterwards is the only axis switch left on at OK.
    host.AnswerModal<DReportOptionsFrame>([](DReportOptionsFrame& box) {
        UserActions::Click(box, IDC_RO_FRAME_NONE);
        EXPECT_FALSE(Checked(box, IDC_RO_FRAME_Y_UNIT));
        EXPECT_TRUE(Checked(box, IDC_RO_FRAME_FIXED_ANGLES));
        UserActions::Click(box, IDC_RO_FRAME_ALL);
        UserActions::Click(box, IDC_RO_FRAME_NONE);
        UserActions::Click(box, IDC_RO_FRAME_Z_PROJECTED);
        UserActions::Click(box, IDOK);
    });
    frameObject.ShowReportOptions();
    const ReportOptionsFrame& frameOptions = frameObject.GetReportOptions();
    EXPECT_EQ(frameOptions.m_bShowFixedAngles, 1);
    // Index 2 is the Z axis. The projected angles must therefore read 0, 0, 1 and the normals 0,
    // 0, 0.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frameOptions.m_axis[i].m_bShowNormal, 0) << i;
        EXPECT_EQ(frameOptions.m_axis[i].m_bShowProjectedAngles, i == 2 ? 1 : 0) << i;
    }

    // Instruments and hole checks.
    auto* instrument = new Instrument;
    Active().GetInstruments().Add(instrument);
    // The first check makes sure the switch was on, so the click turns it off and the 0 afterwards
    // comes from this dialog.
    host.AnswerModal<DReportOptionsInstrument>([](DReportOptionsInstrument& box) {
        EXPECT_TRUE(Checked(box, IDC_RO_INSTRUMENT_DETAILS));
        UserActions::Click(box, IDC_RO_INSTRUMENT_DETAILS);
        UserActions::Click(box, IDOK);
    });
    instrument->ShowReportOptions();
    EXPECT_EQ(instrument->GetReportOptions().m_bMeasurementDetails, 0);

    auto* check = new BKWFeatureHoleCheck;
    Active().GetFeatureChecks().Add(check);
    host.AnswerModal<DReportOptionsHoleCheck>([](DReportOptionsHoleCheck& box) {
        UserActions::Click(box, IDC_RO_HOLE_ANGLE);
        UserActions::Click(box, IDOK);
    });
    check->ShowReportOptions();
    // All switches are compared, so one click that altered a neighbouring switch would be caught.
    for (int i = 0; i < ReportOptionsHoleCheck::SwitchCount; ++i)
        EXPECT_EQ(check->GetReportOptions().m_show[i], i == ReportOptionsHoleCheck::Angle ? 0 : 1) << i;
    // The dialog opens on the check's switches; Cancel takes nothing back.
    host.AnswerModal<DReportOptionsHoleCheck>([](DReportOptionsHoleCheck& box) {
        EXPECT_FALSE(Checked(box, IDC_RO_HOLE_ANGLE));
        EXPECT_TRUE(Checked(box, IDC_RO_HOLE_RADIUS));
        UserActions::Click(box, IDC_RO_HOLE_RADIUS);
        UserActions::Click(box, IDCANCEL);
    });
    check->ShowReportOptions();
    EXPECT_EQ(check->GetReportOptions().m_show[ReportOptionsHoleCheck::Radius], 1);
}

TEST_F(ItemReportOptions, PointGroupBoxesAreNamedAfterTheCoordinateSystem)
{
    Container& group = Add<Container>(Active(), "G");
    // 7 is none of the known systems. It is set directly on the options, as the dialog offers no
    // such choice.
    group.GetReportOptions().m_nCoordinateSystem = 7;
    host.AnswerModal<DReportOptionsXYZUncert>([](DReportOptionsXYZUncert& box) {
        EXPECT_TRUE(Checked(box, IDC_RO_XYZ_CARTESIAN)) << "an unknown system shows as Cartesian";
        EXPECT_EQ(TextOf(box, IDC_RO_XYZ_COMPONENT_1), "X");
        // The component names must change at the click, while the dialog is still open, because
        // they depend on the chosen system. Cylindrical gives R, Theta and Z; polar turns the
        // third into Phi.
        UserActions::Click(box, IDC_RO_XYZ_CYLINDRICAL);
        EXPECT_EQ(TextOf(box, IDC_RO_XYZ_COMPONENT_1), "R");
        EXPECT_EQ(TextOf(box, IDC_RO_XYZ_COMPONENT_2), "Theta");
        EXPECT_EQ(TextOf(box, IDC_RO_XYZ_COMPONENT_3), "Z");
        UserActions::Click(box, IDC_RO_XYZ_POLAR);
        EXPECT_EQ(TextOf(box, IDC_RO_XYZ_COMPONENT_3), "Phi");
        UserActions::Click(box, IDC_RO_XYZ_NOTES);
        UserActions::Click(box, IDOK);
    });
    group.ShowReportOptions();
    // OK replaces the unknown 7 with the system chosen last.
    EXPECT_EQ(group.GetReportOptions().m_nCoordinateSystem, ReportOptionsXYZUncert::polar);
    EXPECT_EQ(group.GetReportOptions().m_bNotes, 1);
    // A copy of the group starts from the program's defaults, not from the group's options.
    std::unique_ptr<Blob> copy(group.Clone());
    // The expected value comes from a newly built options object instead of a written number, so
    // the check follows the program's default.
    EXPECT_EQ(static_cast<Container&>(*copy).GetReportOptions().m_nCoordinateSystem,
              ReportOptionsXYZUncert().m_nCoordinateSystem);
}

TEST_F(ItemReportOptions, MakeDefaultAndApplyToAllActAtOnceAndOutliveCancel)
{
    // The items are spread over two collections and cover the four kinds that share the axis
    // options, plus a frame, which must stay untouched.
    Collection& second = Second();
    Line& line = Add<Line>(Active(), "L");
    Plane& plane = Add<Plane>(Active(), "P");
    Circle& circle = Add<Circle>(second, "C");
    Cylinder& cylinder = Add<Cylinder>(second, "Y");
    Frame& frameObject = Add<Frame>(second, "F");
    DQuickReportGrid& page = OpenFilledPage(plane);

    // Cancel comes last on purpose: it would drop a plain edit, but the new default and the
    // applied settings must survive it.
    host.AnswerModal<DReportOptionsAxis>([](DReportOptionsAxis& box) {
        UserActions::Click(box, IDC_RO_AXIS_NORMAL);
        UserActions::Click(box, IDC_RO_MAKE_DEFAULT);
        UserActions::Click(box, IDC_RO_APPLY_TO_ALL);
        UserActions::Click(box, IDCANCEL);
    });
    // Only Apply to All reports what it did; a single answer is queued although Make Default is
    // pressed too.
    host.AnswerMessageBox(IDOK, "Current settings applied to all Axis report options.");
    line.ShowReportOptions();

    EXPECT_EQ(ReportOptionsAxis::GetDefault().m_bShowNormal, 0);
    EXPECT_EQ(Line().GetReportOptions().m_bShowNormal, 0) << "a new item takes the new default";
    for (ReportOptionsAxis* options : {&line.GetReportOptions(), &plane.GetReportOptions(),
                                       &circle.GetReportOptions(), &cylinder.GetReportOptions()}) {
        EXPECT_EQ(options->m_bShowNormal, 0);
        // The switch that was not clicked must still be 1 on each item.
        EXPECT_EQ(options->m_bShowProjectedAngles, 1);
    }
    EXPECT_EQ(frameObject.GetReportOptions().m_axis[0].m_bShowNormal, 1) << "frames have their own options";
    // The dialog only marks the page as out of date. The refill itself happens when the event loop
    // runs, so the mark is checked before and after pumping.
    EXPECT_TRUE(page.NeedsRefresh()) << "every page refills";
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_FALSE(page.NeedsRefresh());
}

TEST_F(ItemReportOptions, ApplyToAllReachesVectorGroupsAndGroupRelationships)
{
    Container& a = Add<Container>(Active(), "A");
    Container& b = Add<Container>(Active(), "B");
    // Both groups get a point named P1, one unit apart in Z, so the relationship has a pair of
    // points to compare.
    a.AddTarget(Vector(0, 0, 0), "P1", 0.0);
    b.AddTarget(Vector(0, 0, 1), "P1", 0.0);
    GroupToGroupRel* relationship = nullptr;
    // The new relationship comes back through the last argument, and the test stops here if it
    // could not be made.
    ASSERT_TRUE(Job().MakeGroupToGroupRelationship("", "G2G", a.GetRef(), b.GetRef(), &relationship));
    VectorContainer& vectors = Add<VectorContainer>(Second(), "V");

    // Switching point A off and choosing another format gives two differences to look for, in a
    // relationship of the first collection and a vector group of the second.
    host.AnswerModal<DReportOptionsABDelta>([](DReportOptionsABDelta& box) {
        UserActions::Click(box, IDC_ABD_POINT_A);
        UserActions::Click(box, IDC_ABD_MULTI_LINE_VERTICAL);
        UserActions::Click(box, IDC_RO_APPLY_TO_ALL);
        UserActions::Click(box, IDCANCEL);
    });
    host.AnswerMessageBox(IDOK, "Current report settings applied to all Vector Containers and Group to Group relationships.");
    relationship->ShowReportOptions();
    for (ReportOptionsABDelta* options : {&relationship->GetReportOptions(), &vectors.GetReportOptions()}) {
        EXPECT_EQ(options->m_bPointA, 0);
        EXPECT_EQ(options->m_nFormat, ReportOptionsABDelta::multiLineVertical);
    }
    EXPECT_EQ(ReportOptionsABDelta::GetDefault().m_bPointA, 1) << "Apply to All leaves the default";
}

TEST_F(ItemReportOptions, ApplyToAllReachesTheInstrumentsOfEveryCollection)
{
    auto* first = new Instrument;
    auto* second = new Instrument;
    Active().GetInstruments().Add(first);
    Second().GetInstruments().Add(second);
    // The dialog belongs to the first instrument only. The second one, in another collection, can
    // get the change only through Apply to All.
    host.AnswerModal<DReportOptionsInstrument>([](DReportOptionsInstrument& box) {
        UserActions::Click(box, IDC_RO_INSTRUMENT_DETAILS);
        UserActions::Click(box, IDC_RO_APPLY_TO_ALL);
        UserActions::Click(box, IDCANCEL);
    });
    host.AnswerMessageBox(IDOK, "Current report settings applied to all instruments.");
    first->ShowReportOptions();
    EXPECT_EQ(first->GetReportOptions().m_bMeasurementDetails, 0) << "Cancel keeps what was applied";
    EXPECT_EQ(second->GetReportOptions().m_bMeasurementDetails, 0);
}

TEST_F(ItemReportOptions, ApplyToAllWithoutItemsOfTheKindStillRefillsThePagesAndTells)
{
    Plane& plane = Add<Plane>(Active(), "P");
    DQuickReportGrid& page = OpenFilledPage(plane);
    // These options belong to no item. The job has been given a plane but no point group, so there
    // is nothing of this kind to apply them to.
    ReportOptionsXYZUncert options;
    host.AnswerModal<DReportOptionsXYZUncert>([](DReportOptionsXYZUncert& box) {
        UserActions::Click(box, IDC_RO_XYZ_OFFSETS);
        UserActions::Click(box, IDC_RO_APPLY_TO_ALL);
        UserActions::Click(box, IDOK);
    });
    host.AnswerMessageBox(IDOK, "Current report settings applied to all point groups.");
    // ShowDialog() returns true after OK, and the changed switch is then found in the options
    // object itself.
    EXPECT_TRUE(options.ShowDialog());
    EXPECT_EQ(options.m_bOffsets, 1);
    // The events are not pumped here, so the request for a refill is still standing, even though
    // the page shows a plane.
    EXPECT_TRUE(page.NeedsRefresh());
}

} // namespace
