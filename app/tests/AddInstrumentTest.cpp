// Adding an instrument from the Instruments menu: the model tree, favourites kept between openings,
// the add options, and the choices that are refused.
#include "app/tests/MainFrameFixture.h"
#include "app/tests/StartedApp.h"

#include "app/CMainFrame.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/MyInstrumentsWrapper.h"
#include "instruments/devices/theo/Theodolite.h"
#include "instruments/dialogs/DAddInstrumentFancy.h"
#include "instruments/dialogs/DAddInstrumentFancyOptions.h"
#include "instruments/dialogs/DSelectInstruments.h"
#include "olmarek/ui/BKWImageControl.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/TreeSearch.h"
#include "view/CTView.h"
#include "testsupport/app/AddedInstrument.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using platform::UserActions;

// Two stands, two trackers (one with pictures), an arm and a theodolite.
const char* const kModels = "10\n39\nFloor Stand\n0\n"
                            "10\n40\nTripod\n0\n"
                            "3\n42 (tracker.png, head.png)\nVantage Tracker\n0 0 0 0\n0\n"
                            "3\n6\nOld Tracker\n0 0 0 0\n0\n"
                            "4\n11\nStinger Arm\n0 0 0 0\n0\n"
                            "1\n0\nTheodolite T1\n1.5 2.5 0 0\n0\n"
                            "END\n";

CTreeCtrl& TreeOf(CDialog& dialog) { return *dynamic_cast<CTreeCtrl*>(dialog.GetDlgItem(IDC_ADD_INSTRUMENT_TREE)); }

// The labels of the tree, depth first, indented by level.
std::vector<std::string> Labels(const CTreeCtrl& tree, HTREEITEM first = nullptr, int level = 0)
{
    std::vector<std::string> labels;
    for (HTREEITEM item = first ? first : tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item)) {
        labels.push_back(std::string(level * 2, ' ') + tree.GetItemText(item).GetString());
        if (HTREEITEM child = tree.GetChildItem(item)) {
            auto below = Labels(tree, child, level + 1);
            labels.insert(labels.end(), below.begin(), below.end());
        }
    }
    return labels;
}

using platform::testing::FindLabel;

class AddInstrument : public StartedApp
{
protected:
    AddInstrument()
    {
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", kModels);
        ScratchFolder::Write(program / "Instrument Models/tracker.png", "picture");
    }
    void SetUp() override
    {
        StartedApp::SetUp();
        LoadMainFrameOnJob(frame, &Job());
        app.m_pMainWnd = &frame;
        Job().SetInstrumentLinksPermitted(false);
    }
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        frame.DestroyWindow();
        StartedApp::TearDown();
    }
    void AddFromMenu() { frame.SendMessage(WM_COMMAND, ID_INSTRUMENT_ADD, 0); }
    CollectionInstruments& Instruments() { return Job().GetDatabase().GetActiveCollection()->GetInstruments(); }

    CMainFrame frame;
};

TEST_F(AddInstrument, FirstUseListsAllModelsAndAddsTheChosenOneWithItsOptions)
{
    host.AnswerModal<DAddInstrumentFancy>([](DAddInstrumentFancy& dialog) {
        CTreeCtrl& tree = TreeOf(dialog);
        EXPECT_EQ(dialog.GetFilter(), DAddInstrumentFancy::FilterAll);
        EXPECT_EQ(Labels(tree), (std::vector<std::string>{"Laser Trackers", "  FARO", "    Vantage Tracker",
                                                          "    Old Tracker", "Portable CMMs", "  CimCore",
                                                          "    Stinger Arm", "Theodolites", "  Theodolite T1"}));
        // The default options name type 0, so the theodolite comes up selected.
        EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "Theodolite T1");

        tree.ClickByOperator(FindLabel(tree, "Vantage Tracker"));
        auto* picture = dynamic_cast<BKWImageControl*>(dialog.GetDlgItem(IDC_ADD_INSTRUMENT_PICTURE));
        auto* second = dynamic_cast<BKWImageControl*>(dialog.GetDlgItem(IDC_ADD_INSTRUMENT_SECOND_PICTURE));
        ASSERT_TRUE(picture && second);
        EXPECT_TRUE(picture->GetPicture().Find("Instrument Models/tracker.png") >= 0);
        EXPECT_TRUE(second->GetPicture().IsEmpty()); // head.png is missing: left empty, no message

        UserActions::Click(dialog, IDC_ADD_INSTRUMENT_OPTIONS);
        UserActions::Click(dialog, IDOK);
    });
    host.AnswerModal<DAddInstrumentFancyOptions>([](DAddInstrumentFancyOptions& options) {
        auto* stands = dynamic_cast<CListBox*>(options.GetDlgItem(IDC_ADD_OPTIONS_STANDS));
        ASSERT_EQ(stands->GetCount(), 2);
        EXPECT_EQ(stands->GetCurSel(), 0); // the default stand, 39
        CString increment; // the default step, shown as the program shows lengths
        UserActions::Control(options, IDC_ADD_OPTIONS_INCREMENT).GetWindowText(increment);
        EXPECT_EQ(increment, "50.0");
        UserActions::SelectText(options, IDC_ADD_OPTIONS_STANDS, "Tripod");
        UserActions::Click(options, IDC_ADD_OPTIONS_WORKING);
        UserActions::Click(options, IDC_ADD_OPTIONS_AXIS_Y);
        UserActions::Type(options, IDC_ADD_OPTIONS_INCREMENT, "25");
        UserActions::Click(options, IDOK);
    });
    AddFromMenu();

    ASSERT_EQ(Instruments().GetSize(), 1u);
    Instrument& added = *Instruments().GetAt(0);
    EXPECT_EQ(added.GetTypeCode(), 42);
    EXPECT_EQ(added.GetModelCode(), 40);
    EXPECT_EQ(added.GetName(), "Vantage Tracker");
    // Placed by the chosen wishes: one 25-inch step along the working frame's Y axis.
    const double inch = Job().InchesToUnitsFactor();
    const Vector firstAt = Job().GetWorkingTransform() * Vector(0, 25 * inch, 0);
    EXPECT_NEAR(added.GetPlacement().GetTranslation().Distance(firstAt), 0.0, 1e-9);
    const LogWrapper& log = added.GetLog();
    ASSERT_GT(log.GetCount(), 0);
    EXPECT_EQ(log.GetEntry(log.GetCount() - 1).GetTitle(), "Instrument added to job");
    EXPECT_EQ(log.GetEntry(log.GetCount() - 1).GetSignificance(), LogEntry::eHistory);
    EXPECT_TRUE(std::filesystem::exists(std::string(app.GetPersistenceDir().GetString()) + "My Instruments.bin"));

    // The next opening starts on the favourites, showing only the added model, with its options.
    host.AnswerModal<DAddInstrumentFancy>([](DAddInstrumentFancy& dialog) {
        CTreeCtrl& tree = TreeOf(dialog);
        EXPECT_EQ(dialog.GetFilter(), DAddInstrumentFancy::FilterMyInstruments);
        EXPECT_EQ(Labels(tree), (std::vector<std::string>{"Laser Trackers", "  FARO", "    Vantage Tracker"}));
        EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "Vantage Tracker");
        tree.DoubleClickByOperator(tree.GetSelectedItem());
    });
    AddFromMenu();
    ASSERT_EQ(Instruments().GetSize(), 2u);
    EXPECT_EQ(Instruments().GetAt(1)->GetModelCode(), 40);
    const Vector secondAt = Job().GetWorkingTransform() * Vector(0, 50 * inch, 0);
    EXPECT_NEAR(Instruments().GetAt(1)->GetPlacement().GetTranslation().Distance(secondAt), 0.0, 1e-9);
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(AddInstrument, ChoicesWithoutAModelOrWithoutDevicesAreRefused)
{
    struct Case {
        const char* select;  // tree label, or none
        const char* message; // part of the refusal
    };
    const Case cases[] = {
        {nullptr, "Problem with Instrument Database!"},
        {"Laser Trackers", "Problem with Instrument Database!"},
        {"FARO", "Problem with Instrument Database!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.select ? c.select : "nothing");
        host.AnswerModal<DAddInstrumentFancy>([&c](DAddInstrumentFancy& dialog) {
            CTreeCtrl& tree = TreeOf(dialog);
            UserActions::Click(dialog, IDC_ADD_INSTRUMENT_ALL); // refused models still became favourites
            tree.SelectItem(c.select ? FindLabel(tree, c.select) : nullptr);
            UserActions::Click(dialog, IDOK);
        });
        host.AnswerMessageBox(IDOK, c.message);
        AddFromMenu();
        EXPECT_EQ(Instruments().GetSize(), 0u);
    }
    EXPECT_EQ(host.PendingAnswers(), 0);

    // An arm is an instrument of this program.
    host.AnswerModal<DAddInstrumentFancy>([](DAddInstrumentFancy& dialog) {
        CTreeCtrl& tree = TreeOf(dialog);
        tree.SelectItem(FindLabel(tree, "Stinger Arm"));
        UserActions::Click(dialog, IDOK);
    });
    AddFromMenu();
    ASSERT_EQ(Instruments().GetSize(), 1u);
    EXPECT_STREQ(Instruments().GetAt(0)->GetRuntimeClass()->m_lpszClassName, "CMM");
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(AddInstrument, TheodolitesAreAddedWithTheirModelsUncertainties)
{
    host.AnswerModal<DAddInstrumentFancy>([](DAddInstrumentFancy& dialog) {
        TreeOf(dialog).SelectItem(FindLabel(TreeOf(dialog), "Theodolite T1"));
        UserActions::Click(dialog, IDOK);
    });
    AddFromMenu();
    ASSERT_EQ(Instruments().GetSize(), 1u);
    auto* theodolite = DYNAMIC_DOWNCAST(Theodolite, Instruments().GetAt(0ul));
    ASSERT_NE(theodolite, nullptr);
    EXPECT_EQ(theodolite->GetName(), "Theodolite T1");
    EXPECT_EQ(theodolite->GetHorizontalUncertainty(), 1.5); // the row's defaults, arc seconds
    EXPECT_EQ(theodolite->GetVerticalUncertainty(), 2.5);
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(AddInstrument, ContextMenuChangesTheFavouritesAndTheFilterFollowsThem)
{
    host.AnswerModal<DAddInstrumentFancy>([this](DAddInstrumentFancy& dialog) {
        CTreeCtrl& tree = TreeOf(dialog);
        const std::vector<std::string> all = Labels(tree);
        ASSERT_EQ(dialog.GetFilter(), DAddInstrumentFancy::FilterAll);
        // The first favourite: "My Instruments", showing it alone.
        host.AnswerMenu(ID_ADD_INSTRUMENT_ADD_FAVOURITE);
        tree.RightClickByOperator(FindLabel(tree, "Old Tracker"));
        EXPECT_EQ(dialog.GetFilter(), DAddInstrumentFancy::FilterMyInstruments);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ADD_INSTRUMENT_MY), BST_CHECKED);
        EXPECT_EQ(Labels(tree), (std::vector<std::string>{"Laser Trackers", "  FARO", "    Old Tracker"}));

        // Removing the last favourite switches the filter to "All" and rebuilds the tree.
        host.AnswerMenu(ID_ADD_INSTRUMENT_REMOVE_FAVOURITE);
        tree.RightClickByOperator(FindLabel(tree, "Old Tracker"));
        EXPECT_EQ(dialog.GetFilter(), DAddInstrumentFancy::FilterAll);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ADD_INSTRUMENT_ALL), BST_CHECKED);
        EXPECT_EQ(Labels(tree), all);

        host.AnswerMenu(ID_ADD_INSTRUMENT_ADD_TO_JOB);
        tree.RightClickByOperator(FindLabel(tree, "Old Tracker"));
    });
    AddFromMenu();
    ASSERT_EQ(Instruments().GetSize(), 1u);
    EXPECT_EQ(Instruments().GetAt(0)->GetTypeCode(), 6);
    EXPECT_EQ(host.PendingAnswers(), 0);
}

// A favourite comes with its own options, however it is chosen; adding another one to the job keeps
// the first favourite's options as they were stored.
TEST_F(AddInstrument, AFavouriteIsAddedWithItsOwnOptionsAndTheOthersStayAsStored)
{
    MyInstrumentsWrapper stored(app.GetPersistenceDir());
    for (const auto& [code, spacing] : {std::pair<WORD, double>{42, 10.0}, {6, 30.0}}) {
        AddInstrumentOptions options;
        options.m_typeCode = code;
        options.m_spacing = spacing;
        stored.AddOrUpdate(options);
    }
    ASSERT_TRUE(stored.Save());

    host.AnswerModal<DAddInstrumentFancy>([this](DAddInstrumentFancy& dialog) {
        CTreeCtrl& tree = TreeOf(dialog);
        ASSERT_EQ(dialog.GetFilter(), DAddInstrumentFancy::FilterMyInstruments);
        tree.ClickByOperator(FindLabel(tree, "Vantage Tracker"));
        host.AnswerMenu(ID_ADD_INSTRUMENT_ADD_TO_JOB);
        tree.RightClickByOperator(FindLabel(tree, "Old Tracker"));
    });
    AddFromMenu();
    ASSERT_EQ(Instruments().GetSize(), 1u);
    EXPECT_EQ(Instruments().GetAt(0)->GetTypeCode(), 6);
    EXPECT_EQ(host.PendingAnswers(), 0);

    MyInstrumentsWrapper reread(app.GetPersistenceDir());
    ASSERT_TRUE(reread.Load());
    for (const auto& [code, spacing] : {std::pair<WORD, double>{42, 10.0}, {6, 30.0}}) {
        int index = -1;
        ASSERT_TRUE(reread.Find(code, index)) << code;
        EXPECT_EQ(reread.m_favourites.GetAt(static_cast<unsigned long>(index))->m_options.m_spacing, spacing) << code;
    }
    EXPECT_EQ(reread.m_current.m_typeCode, 6);
    EXPECT_EQ(reread.m_current.m_spacing, 30.0) << "the added favourite's own options";
}

// Picking instruments of the job: job order, preselection, and the single-choice rule.
TEST_F(AddInstrument, PickingInstrumentsKeepsJobOrderAndOneInSingleChoice)
{
    AddInstrumentOptions options;
    options.m_typeCode = 42;
    ASSERT_TRUE(AddedInstrument(Job(), options));
    options.m_typeCode = 6;
    ASSERT_TRUE(AddedInstrument(Job(), options));

    BKWObArray<InstrumentRef> chosen;
    chosen.Add(new InstrumentRef(Instruments().GetAt(0)->GetRef()));
    chosen.Add(new InstrumentRef(Instruments().GetAt(1)->GetRef()));
    host.AnswerModal<DSelectInstruments>([](DSelectInstruments& dialog) {
        auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(IDC_SELECT_INSTRUMENTS_LIST));
        ASSERT_EQ(list->GetCount(), 2);
        EXPECT_EQ(list->GetSelCount(), 2); // the preselection
        UserActions::Click(dialog, IDOK);  // two in single choice: refused, cleared, still open
        EXPECT_EQ(list->GetSelCount(), 0);
        list->SelectByOperator(1);
        EXPECT_EQ(list->GetSelCount(), 1);
        UserActions::Click(dialog, IDOK);
    });
    host.AnswerMessageBox(IDOK, "Select a single instrument.");
    EXPECT_TRUE(Job().PickInstruments(chosen, true));
    ASSERT_EQ(chosen.GetSize(), 1u);
    EXPECT_TRUE(*chosen.GetAt(0) == Instruments().GetAt(1)->GetRef());

    host.AnswerModal<DSelectInstruments>([](DSelectInstruments& dialog) {
        UserActions::Click(dialog, IDC_SELECT_INSTRUMENTS_ALL);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(Job().PickInstruments(chosen, false));
    EXPECT_EQ(chosen.GetSize(), 2u);
    EXPECT_EQ(host.PendingAnswers(), 0);
}

} // namespace
