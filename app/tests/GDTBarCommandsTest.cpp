// The GD&T annotation tool bar in the main frame: its buttons' commands pass through the view and
// act only while the bar is shown; the query command brings the bar up; the view list follows the
// job's preset views.
#include "MainFrameFixture.h"
#include "app/tests/MenuPath.h"
#include "app/LastCommandWrapper.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/DGDTAnnotationTools.h"
#include "gdt/GDTAnnotationControlBar.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/UserActions.h"

#include <string>
#include <vector>

namespace gdt_bar_commands_test
{
class GDTBarCommands : public MainFrameCommands
{
protected:
    void Run(UINT command) { frame->SendMessage(WM_COMMAND, command, 0); }
    static void Pump() { platform::EventLoop::Get().PumpWaiting(); }
    DGDTAnnotationTools& Tools() { return frame->GetGDTTools(); }
};

TEST_F(GDTBarCommands, ToolCommandsActOnlyWhileTheBarIsShown)
{
    ASSERT_FALSE(frame->IsGDTBarShown()) << "the bar starts hidden";
    view.PostMessage(WM_COMMAND, ID_GDTT_DATUM, 0);
    Pump();
    EXPECT_EQ(Job().m_pFacePickHandler, nullptr);
    EXPECT_EQ(Job().m_pSelection->mode, SelectionMode::None);

    frame->ShowWindow(SW_SHOW);
    Run(ID_VIEW_GDT_ANNOTATION_TOOLBAR);
    ASSERT_TRUE(frame->IsGDTBarShown());
    // The button posts its command to the view, which records it and calls the panel back.
    ASSERT_TRUE(platform::UserActions::Click(Tools(), int(IDC_GDTT_DATUM)));
    EXPECT_EQ(Job().m_pFacePickHandler, nullptr) << "posted, not sent";
    Pump();
    EXPECT_EQ(Job().m_pFacePickHandler, &Tools().GetDatumPicker());
    EXPECT_EQ(Job().m_pSelection->mode, SelectionMode::SelectFacesInTheDesiredFeature);
    EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), ID_GDTT_DATUM);
    view.CancelSelection();
}

// The tools' menu: editing and deleting stand beside the creation submenu; the Construct menu's
// "Annotation" items open the editors.
TEST_F(GDTBarCommands, TheAnnotationMenusCarryTheirCommands)
{
    CMenu tools;
    ASSERT_TRUE(tools.LoadMenu(IDR_GDT_TOOLS_MENU));
    CMenu main;
    ASSERT_TRUE(main.LoadMenu(IDR_MAINFRAME));
    const struct {
        CMenu* menu;
        std::vector<std::string> path;
        UINT id;
    } rows[] = {
        {&tools, {"GDT Annotation Tools", "Edit Annotation"}, 33683},
        {&tools, {"GDT Annotation Tools", "Delete Annotation"}, 33684},
        {&tools, {"GDT Annotation Tools", "Create Annotation", "Datum"}, 33685},
        {&tools, {"GDT Annotation Tools", "Create Annotation", "Composite True Position"}, 33701},
        {&main, {"Construct", "Annotation", "For GDT Datum"}, 33590},
        {&main, {"Construct", "Annotation", "For GDT Feature Check"}, 33591},
        {&main, {"Construct", "Annotation", "For BKW Feature Check"}, 33629},
    };
    for (const auto& row : rows) {
        std::string shown;
        EXPECT_EQ(menu_path::CommandAt(*row.menu, row.path, shown), row.id) << menu_path::Where(row.path);
    }
}

TEST_F(GDTBarCommands, CreateGDTAnnotationsShowsTheBarAndNeverHidesIt)
{
    frame->ResetBarLayout();
    ASSERT_FALSE(frame->IsGDTBarShown());
    view.SendMessage(WM_COMMAND, ID_QUERY_CREATE_GDT_ANNOTATIONS, 0);
    EXPECT_TRUE(frame->IsGDTBarShown());
    view.SendMessage(WM_COMMAND, ID_QUERY_CREATE_GDT_ANNOTATIONS, 0);
    EXPECT_TRUE(frame->IsGDTBarShown());
}

// The layout reset docks the bar on the right, hidden, out of auto-hide mode whatever it was in.
TEST_F(GDTBarCommands, TheLayoutResetDocksTheBarOnTheRightHiddenOutOfAutoHide)
{
    GDTAnnotationControlBar& bar = frame->GetGDTBar();
    for (bool autoHide : {false, true}) {
        bar.FloatAt(CPoint(40, 40));
        bar.SetAutoHide(autoHide);
        Run(ID_VIEW_RESET_LAYOUT);
        EXPECT_EQ(bar.GetDockBarId(), UINT(AFX_IDW_DOCKBAR_RIGHT)) << autoHide;
        EXPECT_FALSE(bar.IsShown()) << autoHide;
        EXPECT_FALSE(bar.IsAutoHidden()) << autoHide;
        EXPECT_FALSE(frame->IsGDTBarShown()) << autoHide;
    }
}

TEST_F(GDTBarCommands, TheViewListFollowsTheJobsPresetViews)
{
    auto& list = dynamic_cast<CComboBox&>(platform::UserActions::Control(Tools(), int(IDC_GDTT_VIEW_LIST)));
    ASSERT_EQ(list.GetCount(), int(Job().m_presetViews.GetSize())) << "filled at start-up";
    PresetView extra;
    extra.m_strName = "Inspection";
    Job().m_presetViews.AddCopy(extra);
    EXPECT_EQ(list.GetCount(), int(Job().m_presetViews.GetSize()) - 1);
    // A new job tells the frame.
    Job().DeleteContents();
    ASSERT_TRUE(Job().OnNewDocument());
    EXPECT_EQ(list.GetCount(), int(Job().m_presetViews.GetSize()));
}
} // namespace gdt_bar_commands_test
