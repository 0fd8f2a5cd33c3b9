// The main frame's menu commands that add items to the job's active collection, the quick plan
// slots' dialog, the interface-program popup, the GD&T bar toggle and the parallel-processing pane.
#include "app/LastCommandWrapper.h"
#include "app/ParallelProcessingWrapper.h"
#include "app/tests/MainFrameFixture.h"
#include "app/tests/MenuUpdate.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/database/items/CollectionCharts.h"
#include "document/database/items/CollectionCribSheets.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/database/items/CollectionVXDocs.h"
#include "document/files/VXDoc.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/cribsheets/CribWrapper.h"
#include "olmarek/JobAggregator.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "plans/EmbeddedMP.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/QuickMPAssignments.h"
#include "plans/SubroutineCommandIds.h"
#include "plans/editor/DQuickMPAssignment.h"
#include "plans/editor/DQuickMPAssignments.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/UserActions.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutWrapper.h"
#include "reports/VXReport.h"
#include "reports/Wiggle.h"
#include "reports/charts/ChartTracker.h"
#include "reports/charts/DChartTyle.h"
#include "reports/charts/DWigglePad.h"
#include "reports/charts/WiggleData.h"
#include "reports/charts/WiggleOpt.h"
#include "reports/templates/DVXReportTemplate.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/picking/AdvancedPointSelection.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

namespace
{
using platform::UserActions;

template <class T> std::vector<CString> Names(const BKWObArray<T>& items)
{
    std::vector<CString> names;
    for (unsigned long i = 0; i < items.GetSize(); ++i)
        names.push_back(items[i].GetName());
    return names;
}

class MainFrameJobItems : public MainFrameCommands
{
protected:
    Collection& Active() { return *Job().GetDatabase().GetActiveCollection(); }
    void Run(UINT command) { frame->SendMessage(WM_COMMAND, command, 0); }
};

TEST_F(MainFrameJobItems, NewItemsTakeTheNextFreeDefaultNameInTheActiveCollection)
{
    ::setenv("VELTRANE_RTF_EDITOR", "true", 1); // the new document opens in an editor that ends at once
    for (int i = 0; i < 2; ++i) { // a new report opens its properties
        host.AnswerModal<DVXReportTemplate>([](DVXReportTemplate& dialog) { UserActions::Click(dialog, IDCANCEL); });
        Run(ID_REPORT_ADD_TEMPLATE);
    }
    Run(ID_REPORT_ADD_VX_DOC);
    auto* taken = new CribSheet;
    taken->SetName("CribSheet 2");
    Active().GetCribSheets().Add(taken);
    for (int i = 0; i < 2; ++i) { // a new sheet asks for its name; the default is kept
        host.AnswerModal<DAskUser>([](DAskUser& box) {
            EXPECT_EQ(box.m_strPrompt, "CribSheet name:");
            UserActions::Click(box, IDOK);
        });
        Run(ID_SCRIPT_ADD_CRIB_SHEET); // first: one sheet, so "CribSheet 2", which is taken
    }
    // The name asked for before the sheet joins the list; a cancelled question adds it all the same.
    host.AnswerModal<DAskUser>([](DAskUser& box) {
        EXPECT_EQ(box.m_strText, "CribSheet 4");
        UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Door gaps");
        UserActions::Click(box, IDOK);
    });
    Run(ID_SCRIPT_ADD_CRIB_SHEET);
    host.AnswerModal<DAskUser>([](DAskUser& box) { UserActions::Click(box, IDCANCEL); });
    Run(ID_SCRIPT_ADD_CRIB_SHEET);
    ::unsetenv("VELTRANE_RTF_EDITOR");

    EXPECT_EQ(Names(Active().GetReportTemplates()), (std::vector<CString>{"VXReport 1", "VXReport 2"}));
    EXPECT_EQ(Names(Active().GetVXDocs()), (std::vector<CString>{"VXDoc 1"}));
    EXPECT_EQ(Names(Active().GetCribSheets()),
              (std::vector<CString>{"CribSheet 2", "CribSheet 2*", "CribSheet 3", "Door gaps", "CribSheet 5"}));
    // and opens its window
    EXPECT_EQ(Active().GetCribSheets()[0].GetWrapper().GetDialog(), nullptr);
    EXPECT_NE(Active().GetCribSheets()[2].GetWrapper().GetDialog(), nullptr);
}

TEST_F(MainFrameJobItems, ANewChartTakesItsDefaultNameAndTwentyTwoSamplesAndIsShown)
{
    CollectionCharts& charts = Active().GetCharts();
    for (const char* name : {"Chart 1", "Chart 3"}) {
        ChartIndex index;
        ASSERT_TRUE(charts.CreateChart(0, index));
        charts.GetAt(index)->SetName(name);
    }
    host.AnswerModal<DChartTyle>([](DChartTyle& dialog) { UserActions::Click(dialog, IDCANCEL); });
    Run(ID_REPORT_ADD_CHART);
    ASSERT_EQ(charts.GetSize(), 2u); // cancelling the chart type adds nothing

    host.AnswerModal<DChartTyle>([](DChartTyle& dialog) {
        static_cast<CListBox*>(dialog.GetDlgItem(IDC_CHART_TYPE_LIST))->SetCurSel(2); // "Run Chart"
        UserActions::Click(dialog, IDOK);
    });
    Run(ID_REPORT_ADD_CHART);
    ASSERT_EQ(charts.GetSize(), 3u);
    EXPECT_EQ(Names(charts), (std::vector<CString>{"Chart 1", "Chart 3", "Chart 3*"})); // two charts: "Chart 3"
    Wiggle& chart = charts[2];
    EXPECT_NE(dynamic_cast<WiggleOptRun*>(&chart.GetOptions()), nullptr);
    const WiggleData& samples = chart.GetData();
    ASSERT_EQ(samples.GetSize(), 22u);
    double sum = 0;
    double squares = 0;
    for (unsigned long i = 0; i < samples.GetSize(); ++i) {
        CString label;
        label.Format("Rand %lu", i + 1);
        EXPECT_EQ(samples[i].label, label);
        ASSERT_EQ(samples[i].values.GetSize(), 1);
        sum += samples[i].values[0];
        squares += samples[i].values[0] * samples[i].values[0];
    }
    // Normal numbers of sigma 3: the spread of 22 of them is far from 0 and from 6.
    const double mean = sum / 22;
    const double spread = std::sqrt((squares - 22 * mean * mean) / 21);
    EXPECT_GT(spread, 1.0);
    EXPECT_LT(spread, 6.0);
    EXPECT_TRUE(chart.GetTracker().IsPopped());
    chart.CloseWindow();
}

// A bullseye chart plots a subgroup at its first two values: each of the new chart's samples needs both,
// or the chart opens empty.
TEST_F(MainFrameJobItems, ANewBullseyeChartPlotsEveryOneOfItsSamples)
{
    host.AnswerModal<DChartTyle>([](DChartTyle& dialog) {
        static_cast<CListBox*>(dialog.GetDlgItem(IDC_CHART_TYPE_LIST))->SetCurSel(1); // bullseye
        UserActions::Click(dialog, IDOK);
    });
    Run(ID_REPORT_ADD_CHART);
    CollectionCharts& charts = Active().GetCharts();
    ASSERT_EQ(charts.GetSize(), 1u);
    Wiggle& chart = charts[0];
    ASSERT_NE(dynamic_cast<WiggleOptBullseye*>(&chart.GetOptions()), nullptr);
    auto* window = static_cast<DWigglePad*>(chart.GetTracker().GetDlg());
    ASSERT_NE(window, nullptr);
    const SpcChartControl& control = window->GetChart().GetChartControl();
    CImageDC image(500, 500);
    control.Draw(image, CRect(0, 0, 500, 500));
    std::set<int> plotted;
    for (int y = 0; y < 500; y += 2)
        for (int x = 0; x < 500; x += 2)
            if (const int subgroup = control.HitTest(CPoint(x, y)); subgroup >= 0)
                plotted.insert(subgroup);
    // Random samples may cover one another here and there; most are found.
    EXPECT_GE(plotted.size(), 16u);
    chart.CloseWindow();
}

// A plan file holding a subroutine body: its inputs and returns.
bool SaveSubroutinePlan(const std::string& path)
{
    MPWrapper subroutine;
    for (int command : {SubroutineCommand::DefineInputs, SubroutineCommand::DefineReturns}) {
        auto* step = new MPStep(&subroutine);
        step->m_commandId = command;
        subroutine.AddStep(step);
    }
    return subroutine.SaveToFile(path.c_str());
}

TEST_F(MainFrameJobItems, AnOpenedJobMarksItsSubroutinePlansOnceAndSaysSo)
{
    ScratchFolder folder;
    const std::string path = folder / "Probe.mp";
    ASSERT_TRUE(SaveSubroutinePlan(path));
    host.AnswerFile(CString(path.c_str()));
    Run(ID_SCRIPT_EMBED_MP_FILE);
    const auto embedded = [this] {
        return dynamic_cast<EmbeddedMP*>(Active().GetEmbeddedMPs().BKWObArray<EmbeddedFile>::GetAt(0));
    };
    ASSERT_NE(embedded(), nullptr);
    embedded()->SetSubroutine(false); // as a job of an older program stores it

    const CString job = (folder / "job.dov").c_str();
    ASSERT_TRUE(Job().OnSaveDocument(job));
    host.AnswerMessageBox(IDOK, "One or more embedded MPs are subroutines and have been upgraded in the VX TreeBar.\n"
                                "Please save this file to retain these changes.");
    ASSERT_TRUE(Job().OnOpenDocument(job));
    EXPECT_TRUE(embedded()->IsSubroutine());
    host.VerifyAllAnswersUsed();

    // The job now records that its plans were checked: the next open looks no more.
    embedded()->SetSubroutine(false);
    ASSERT_TRUE(Job().OnSaveDocument(job));
    ASSERT_TRUE(Job().OnOpenDocument(job));
    EXPECT_FALSE(embedded()->IsSubroutine());
}

TEST_F(MainFrameJobItems, EmbeddingAPlanFileKeepsItsBytesAndMarksASubroutine)
{
    ScratchFolder folder;
    const std::string path = folder / "Probe.mp";
    ASSERT_TRUE(SaveSubroutinePlan(path));
    ScratchFolder::Write(folder / "notes.txt", "bytes");

    host.AnswerFile(CString(path.c_str()));
    Run(ID_SCRIPT_EMBED_MP_FILE);
    host.AnswerFile(CString(path.c_str()));
    Run(ID_SCRIPT_EMBED_MP_FILE); // the same file again gets a name of its own
    host.AnswerFile(CString((folder / "notes.txt").c_str()));
    Run(ID_FILE_IMPORT_EMBEDDED_FILE);

    const CollectionEmbeddedMPs& plans = Active().GetEmbeddedMPs();
    ASSERT_EQ(plans.GetSize(), 2u);
    EXPECT_EQ(plans[0].GetName(), "Probe.mp");
    EXPECT_NE(plans[1].GetName(), "Probe.mp");
    auto* embedded = dynamic_cast<EmbeddedMP*>(plans.BKWObArray<EmbeddedFile>::GetAt(0));
    ASSERT_NE(embedded, nullptr);
    EXPECT_TRUE(embedded->IsSubroutine());
    const std::string stored = ScratchFolder::Read(path);
    EXPECT_EQ(embedded->GetContent(), std::vector<BYTE>(stored.begin(), stored.end()));

    const CollectionEmbeddedFiles& files = Active().GetEmbeddedFiles();
    ASSERT_EQ(files.GetSize(), 1u);
    EXPECT_EQ(files[0].GetName(), "notes.txt");
    EXPECT_FALSE(dynamic_cast<const EmbeddedMP*>(&files[0]));
}

// The pane's icon while aggregators run and while none does, with parallel processing on and off.
TEST_F(MainFrameJobItems, TheParallelProcessingPaneShowsRunningJobsOnlyWhileTheSwitchIsOn)
{
    constexpr int pane = 6;
    struct Probe : JobTrackedByAggregator {
        explicit Probe(CMainFrame& f) : frame(f) {}
        void Execute() override
        {
            frame.SendMessage(WM_TIMER, 101, 0);
            during = frame.GetStatusBar().GetPaneIcon(pane);
        }
        CMainFrame& frame;
        UINT during = 0;
    };
    struct Case {
        bool enabled;
        UINT idle, running;
    };
    for (const Case& c : {Case{true, IDI_PARALLEL_IDLE, IDI_PARALLEL_JOBS_RUNNING}, Case{false, 0, 0},
                          Case{true, IDI_PARALLEL_IDLE, IDI_PARALLEL_JOBS_RUNNING}}) {
        app.GetParallelProcessing().SetEnabled(c.enabled);
        frame->SendMessage(WM_TIMER, 101, 0);
        EXPECT_EQ(frame->GetStatusBar().GetPaneIcon(pane), c.idle) << c.enabled;
        JobAggregator aggregator;
        auto* probe = new Probe(*frame);
        aggregator.AddJob(probe);
        aggregator.RunJobsAndWaitTillComplete(0);
        EXPECT_EQ(probe->during, c.running) << c.enabled;
        EXPECT_FALSE(JobAggregator::AreAggregatorsActive());
        frame->SendMessage(WM_TIMER, 101, 0);
        EXPECT_EQ(frame->GetStatusBar().GetPaneIcon(pane), c.idle) << c.enabled;
    }
}

TEST_F(MainFrameJobItems, ANewCalloutViewTakesTheGivenNameAndIsShown)
{
    host.AnswerModal<DAskUser>([](DAskUser& box) { UserActions::Click(box, IDCANCEL); });
    Run(ID_REPORT_ADD_CALLOUT_VIEW);
    CalloutWrapper& callouts = Job().GetCalloutManager();
    EXPECT_EQ(Active().GetCallouts().GetSize(), 0u);
    EXPECT_FALSE(callouts.IsCalloutViewActive());

    host.AnswerModal<DAskUser>([](DAskUser& box) {
        UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Door gaps");
        UserActions::Click(box, IDOK);
    });
    Run(ID_REPORT_ADD_CALLOUT_VIEW);
    ASSERT_TRUE(callouts.IsCalloutViewActive());
    ASSERT_TRUE(callouts.GetActiveCalloutView());
    EXPECT_EQ(callouts.GetActiveCalloutView()->GetName(), "Door gaps");
}

TEST_F(MainFrameJobItems, AFileThatCannotBeReadIsRefusedAndCancelEmbedsNothing)
{
    host.AnswerFile("/nonexistent/plan.mp");
    host.AnswerMessageBox(IDOK, "Unable to embed file.");
    Run(ID_SCRIPT_EMBED_MP_FILE);
    host.AnswerFile(std::vector<CString>{}); // cancelled
    Run(ID_FILE_IMPORT_EMBEDDED_FILE);
    EXPECT_EQ(Active().GetEmbeddedMPs().GetSize(), 0u);
    EXPECT_EQ(Active().GetEmbeddedFiles().GetSize(), 0u);
}

// The quick plan dialog, scripted: the list dialog's own script and then, in order, one binding
// dialog for each Add or Edit it presses.
class QuickPlanSlots : public MainFrameJobItems
{
protected:
    void Bind(int slot, const char* plan)
    {
        QuickMP binding;
        binding.m_strCollection = "A";
        binding.m_strPlanName = plan;
        frame->GetQuickMPs().Assign(slot, binding);
    }
    static std::vector<CString> Lines(DQuickMPAssignments& dialog)
    {
        auto& list = static_cast<CListBox&>(UserActions::Control(dialog, IDC_QMP_LIST));
        std::vector<CString> lines;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString line;
            list.GetText(i, line);
            lines.push_back(line);
        }
        return lines;
    }
    static int Selected(DQuickMPAssignments& dialog)
    {
        return static_cast<CListBox&>(UserActions::Control(dialog, IDC_QMP_LIST)).GetCurSel();
    }
    static bool Enabled(DQuickMPAssignments& dialog, int id)
    {
        return UserActions::Control(dialog, id).IsWindowEnabled();
    }
    // A binding dialog that checks what it was given and answers with a slot and a binding.
    void AnswerBinding(int expectedSlot, const char* slotText, const char* collection, const char* plan,
                       const char* label = "")
    {
        host.AnswerModal<DQuickMPAssignment>([=](DQuickMPAssignment& dialog) {
            EXPECT_EQ(dialog.m_nSlot, expectedSlot);
            UserActions::Type(dialog, IDC_QMP_ID, slotText);
            UserActions::Type(dialog, IDC_QMP_DISPLAY_NAME, label);
            UserActions::Click(dialog, IDC_QMP_EMBEDDED);
            UserActions::Type(dialog, IDC_QMP_COLLECTION, collection);
            UserActions::Type(dialog, IDC_QMP_PLAN, plan);
            UserActions::Click(dialog, IDOK);
        });
    }
    std::vector<int> Slots()
    {
        std::vector<int> slots;
        frame->GetQuickMPs().GetSlots(slots);
        return slots;
    }
};

TEST_F(QuickPlanSlots, AddingWithAllSlotsBoundProposesTenAndReplacesIt)
{
    for (int slot = 1; slot <= 10; ++slot)
        Bind(slot, "P");
    host.AnswerModal<DQuickMPAssignments>([](DQuickMPAssignments& dialog) {
        UserActions::Click(dialog, IDC_QMP_ADD);
        EXPECT_EQ(Lines(dialog).back(), "Last (MP10 - B::Q)");
        UserActions::Click(dialog, IDOK);
    });
    AnswerBinding(10, "10", "B", "Q", "Last");
    Run(ID_SCRIPT_QUICK_MP_CONFIGURE);
    ASSERT_EQ(Slots().size(), 10u);
    QuickMP last;
    ASSERT_TRUE(frame->GetQuickMPs().Get(10, last));
    EXPECT_EQ(last.GetText(), "B::Q");
    EXPECT_EQ(last.m_strMenuText, "Last");
}

TEST_F(QuickPlanSlots, EditingOntoAnotherSlotReplacesItAndCancelKeepsTheFramesList)
{
    Bind(3, "P");
    Bind(4, "R");
    host.AnswerModal<DQuickMPAssignments>([](DQuickMPAssignments& dialog) {
        EXPECT_EQ(Lines(dialog), (std::vector<CString>{"MP3 - A::P", "MP4 - A::R"}));
        EXPECT_FALSE(Enabled(dialog, IDC_QMP_EDIT));
        UserActions::Select(dialog, IDC_QMP_LIST, 0);
        EXPECT_TRUE(Enabled(dialog, IDC_QMP_EDIT));
        UserActions::Click(dialog, IDC_QMP_EDIT);
        EXPECT_EQ(Lines(dialog), (std::vector<CString>{"MP4 - A::S"}));
        UserActions::Click(dialog, IDCANCEL);
    });
    AnswerBinding(3, "4", "A", "S");
    Run(ID_SCRIPT_QUICK_MP_CONFIGURE);
    EXPECT_EQ(Slots(), (std::vector<int>{3, 4})); // cancelled: nothing written back
}

TEST_F(QuickPlanSlots, AnIdOutsideOneToTenKeepsTheBindingDialogOpen)
{
    host.AnswerModal<DQuickMPAssignments>([](DQuickMPAssignments& dialog) {
        UserActions::Click(dialog, IDC_QMP_ADD);
        UserActions::Click(dialog, IDOK);
    });
    host.AnswerModal<DQuickMPAssignment>([this](DQuickMPAssignment& dialog) {
        for (const char* wrong : {"0", "11", "-2", "x", "3x"}) {
            host.AnswerMessageBox(IDOK, "Please enter a Quick MP ID between 1 and 10");
            UserActions::Type(dialog, IDC_QMP_ID, wrong);
            UserActions::Click(dialog, IDOK);
        }
        UserActions::Click(dialog, IDC_QMP_EXTERNAL);
        UserActions::Type(dialog, IDC_QMP_ID, "7");
        UserActions::Type(dialog, IDC_QMP_FILE, "/plans/check.mp");
        UserActions::Click(dialog, IDOK);
    });
    Run(ID_SCRIPT_QUICK_MP_CONFIGURE);
    QuickMP bound;
    ASSERT_TRUE(frame->GetQuickMPs().Get(7, bound));
    EXPECT_EQ(bound.m_nKind, QuickMP::file);
    EXPECT_EQ(bound.m_strFilePath, "/plans/check.mp");
    EXPECT_TRUE(bound.m_strCollection.IsEmpty());
    EXPECT_EQ(Slots(), (std::vector<int>{7}));
}

TEST_F(QuickPlanSlots, DeletingTheLastLineSelectsTheNewLastLine)
{
    Bind(1, "P");
    Bind(2, "R");
    host.AnswerModal<DQuickMPAssignments>([](DQuickMPAssignments& dialog) {
        UserActions::Select(dialog, IDC_QMP_LIST, 1);
        UserActions::Click(dialog, IDC_QMP_DELETE);
        EXPECT_EQ(Lines(dialog), (std::vector<CString>{"MP1 - A::P"}));
        EXPECT_EQ(Selected(dialog), 0);
        UserActions::Click(dialog, IDC_QMP_DELETE);
        EXPECT_TRUE(Lines(dialog).empty());
        EXPECT_EQ(Selected(dialog), -1);
        EXPECT_FALSE(Enabled(dialog, IDC_QMP_EDIT));
        EXPECT_FALSE(Enabled(dialog, IDC_QMP_DELETE));
        UserActions::Click(dialog, IDOK);
    });
    Run(ID_SCRIPT_QUICK_MP_CONFIGURE);
    EXPECT_TRUE(Slots().empty());
}

TEST_F(MainFrameJobItems, RunInterfaceModuleListsTheInterfaceProgramsAndRunsTheChoice)
{
    CStringArray names;
    app.GetInterfaceProgramNames(names);
    ASSERT_GT(names.GetSize(), 0);
    host.AnswerMenu(0); // dismissed
    view.SendMessage(WM_COMMAND, ID_INSTRUMENT_RUN_INTERFACE_MENU, 0);
    const platform::Prompt& shown = host.Prompts().back();
    ASSERT_EQ(shown.kind, platform::PromptKind::Menu);
    EXPECT_EQ(shown.text, names[0]);
    EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), ID_INSTRUMENT_RUN_INTERFACE_MENU);
}

TEST_F(MainFrameJobItems, TheGDTBarToggleShowsAndHidesTheBarWithItsCheckMark)
{
    const bool before = frame->IsGDTBarShown();
    Run(ID_VIEW_GDT_ANNOTATION_TOOLBAR);
    EXPECT_NE(frame->IsGDTBarShown(), before);
    EXPECT_EQ(UpdatedPopup(*frame, {ID_VIEW_GDT_ANNOTATION_TOOLBAR}).Checked(ID_VIEW_GDT_ANNOTATION_TOOLBAR),
              !before);
    Run(ID_VIEW_GDT_ANNOTATION_TOOLBAR);
    EXPECT_EQ(frame->IsGDTBarShown(), before);
}

} // namespace

namespace
{
// The command ids of a popup and its submenus.
void CollectCommands(CMenu& popup, std::vector<UINT>& commands)
{
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        if (CMenu* sub = popup.GetSubMenu(i))
            CollectCommands(*sub, commands);
        else if (UINT id = popup.GetMenuItemID(i); id != 0)
            commands.push_back(id);
    }
}

TEST_F(MainFrameJobItems, EveryEditMenuEntryIsHandled)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    CMenu* edit = menu.GetSubMenu(1);
    ASSERT_TRUE(edit);
    std::vector<UINT> commands;
    CollectCommands(*edit, commands);
    ASSERT_GT(commands.size(), 40u);
    CMenu popup;
    popup.CreatePopupMenu();
    for (UINT command : commands)
        popup.AppendMenu(MF_STRING, command, "?");
    frame->SendMessage(WM_INITMENUPOPUP, WPARAM(popup.GetSafeHmenu()), 0);
    // Disabled on purpose: no clipboard text, no command to repeat yet.
    for (UINT command : commands) {
        if (command != ID_EDIT_PASTE_CLIPBOARD_POINTS && command != ID_EDIT_REPEAT_COMMAND) {
            EXPECT_FALSE(popup.GetMenuState(command, MF_BYCOMMAND) & MF_GRAYED) << command;
        }
    }
}

TEST_F(MainFrameJobItems, EditMenuEntriesStartTheirSelectionModes)
{
    const struct {
        UINT command;
        int mode;
    } expected[] = {
        {ID_EDIT_MOVE_DRAG, 245},
        {ID_EDIT_MOVE_POINT_TO_POINT_DELTA, 262},
        {ID_EDIT_MOVE_INSTRUMENT_UPDATES, 174},
        {ID_EDIT_MOVE_6D_INSTRUMENT_UPDATES, 177},
        {ID_EDIT_MOVE_6D_MULTIPLE_INSTRUMENT_UPDATES, 163},
        {ID_EDIT_MOVE_GUIDE_6D, 178},
        {ID_EDIT_SCALE_OBJECTS, 276},
        {ID_EDIT_DELETE_CLOUD_POINTS, 243},
        {ID_EDIT_DELETE_VECTORS, 116},
        {ID_EDIT_RENAME_BY_PROXIMITY, 272},
        {ID_EDIT_RENAME_BY_DISTANCES, 203},
        {ID_EDIT_RENAME_BY_PATTERN, 362},
        {ID_EDIT_MULTIPLE_POINT_PROPERTIES, 303},
        {ID_EDIT_RELOCATE_OBJECTS, 258},
        {ID_EDIT_RELOCATE_INSTRUMENTS, 259},
        {ID_EDIT_NORMALS_BY_POINT, 146},
        {ID_EDIT_NORMALS_REVERSE, 209},
        {ID_EDIT_NORMALS_FROM_VIEWPOINT, 283},
        {ID_EDIT_REMOVE_DUPLICATE_FACES, 291},
        {ID_KEY_ALT_W, 3},
    };
    for (const auto& entry : expected) {
        view.SendMessage(WM_COMMAND, entry.command, 0);
        EXPECT_EQ(int(Job().m_pSelection->mode), entry.mode) << entry.command;
        EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), entry.command);
        // Only "Delete Cloud Points" picks every cloud point; the next selection forgets it.
        EXPECT_EQ(view.GetPointSelection().UseAllCloudPoints(), entry.command == ID_EDIT_DELETE_CLOUD_POINTS)
            << entry.command;
    }
}
} // namespace
