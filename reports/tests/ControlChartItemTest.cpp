// Control chart items of a collection: storage, the one chart window, the job tree's commands and
// the chart the window draws.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/BranchCharts.h"
#include "document/database/items/CollectionCharts.h"
#include "document/selection/DSelectCollectionFromFolder.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/UserActions.h"
#include "reports/Wiggle.h"
#include "reports/charts/ChartTracker.h"
#include "reports/charts/DChartTyle.h"
#include "reports/charts/DWiggleOptions.h"
#include "reports/charts/DWigglePad.h"
#include "reports/charts/WiggleData.h"
#include "reports/charts/WiggleOpt.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using platform::UserActions;

namespace
{

// Drives control charts of a job's collections through their commands and scripted dialogs. The
// job has two collections, "A" and "B"; most tests put a five-value chart into the first and use
// the second as a target for loading or moving. A chart joins its data, an option set of one kind
// and a tracker that leads to its window, so a change made on the chart is checked in the window
// and the other way round. Answers to modal boxes are queued before the command that shows them.
class ControlChartItems : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document.OnNewDocument();
        SetCurrentDoc(&document);
        document.GetDatabase().FindOrCreateCollection("B");
    }
    // Later tests must not find a pointer to this fixture's document, which is destroyed with it.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // The result is dereferenced without a check, so the index has to name an existing collection;
    // here 0 and 1 do.
    Collection& CollectionAt(int i) { return *document.GetDatabase().GetAt(static_cast<unsigned long>(i)); }
    CollectionCharts& Charts(int i = 0) { return CollectionAt(i).GetCharts(); }

    // An individual X chart "Chart 1" of five values in the first collection.
    Wiggle& MakeChart()
    {
        ChartIndex index;
        // Kind 0 gives the individual X chart with its moving range, and the new chart's place
        // comes back in index.
        EXPECT_TRUE(Charts().CreateChart(0, index));
        Wiggle& chart = *Charts().GetAt(index);
        chart.SetName("Chart 1");
        const double values[] = {2, 4, 3, 7, 4};
        int n = 0;
        for (double v : values) {
            // The item goes to the chart's data by pointer and is not deleted here.
            auto* item = new WiggleDataItem;
            // The labels count from 1 while the data counts from 0, so the item at index 3 is "P4"
            // with the value 7.
            item->label.Format("P%d", ++n);
            item->values.Create(1);
            item->values[0] = v;
            chart.GetData().Add(item);
        }
        return chart;
    }
    // The cast is not checked at run time: it relies on the tracker's dialog being a DWigglePad.
    // Fetch the window anew after it has been closed and reopened.
    static DWigglePad* Window(Wiggle& chart) { return static_cast<DWigglePad*>(chart.GetTracker().GetDlg()); }

    CTDoc document;
    platform::testing::ScriptedUi ui;
};

TEST_F(ControlChartItems, ChartsAreMadeOfTheRequestedKindOnly)
{
    ChartIndex index;
    ASSERT_TRUE(Charts().CreateChart(1, index));
    EXPECT_NE(dynamic_cast<WiggleOptBullseye*>(&Charts().GetAt(index)->GetOptions()), nullptr);
    EXPECT_EQ(Charts().GetAt(index)->GetName(), CString(""));
    // There is no kind 3. The call reports failure and adds nothing, so the list still holds the
    // one chart.
    EXPECT_FALSE(Charts().CreateChart(3, index));
    EXPECT_EQ(Charts().GetSize(), 1u);
    Wiggle bare;
    EXPECT_THROW(bare.GetOptions(), CInvalidArgException) << "a chart without an option set is not used";
    // Writing a chart without options goes through; it is the reading side that refuses such a
    // record.
    const RecordBytes bareBytes = Store(bare);
    Wiggle loaded;
    EXPECT_THROW(LoadRecord(bareBytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException)
        << "a stored chart without an option set is refused";
}

TEST_F(ControlChartItems, StoredChartsKeepDataAndOptionKindAndComeBackClosed)
{
    Wiggle& chart = MakeChart();
    chart.GetOptions().title = "Run 7";
    // The window is open while the chart is stored, so the later check shows that the open state
    // does not come back with it.
    chart.OpenChartWindow();
    const RecordBytes bytes = Store(Charts());
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0) << "the list's version byte";

    CollectionCharts loaded;
    // The collection is set on the new list by the caller and is not read from the record: the
    // chart was stored in "A" but calls itself "B::Chart 1" after loading.
    loaded.SetCollection(&CollectionAt(1));
    Load(bytes, loaded);
    ASSERT_EQ(loaded.GetSize(), 1u);
    Wiggle& back = *loaded.GetAt(ChartIndex(0));
    EXPECT_NE(dynamic_cast<WiggleOptIndivXMovingR*>(&back.GetOptions()), nullptr);
    EXPECT_EQ(back.GetName(), CString("Chart 1"));
    EXPECT_EQ(back.GetOptions().title, CString("Run 7"));
    ASSERT_EQ(back.GetData().GetSize(), 5u);
    EXPECT_EQ(back.GetData().GetAt(3)->label, CString("P4"));
    EXPECT_DOUBLE_EQ(back.GetData().GetAt(3)->values[0], 7.0);
    EXPECT_EQ(back.GetOwner(), &loaded);
    EXPECT_EQ(back.GetDisplayName(), CString("B::Chart 1"));
    EXPECT_FALSE(back.IsHighlighted()) << "its window is closed";
    EXPECT_TRUE(EveryPrefixThrows(bytes, [](CArchive& ar) {
        CollectionCharts charts;
        charts.Serialize(ar);
    }));
}

TEST_F(ControlChartItems, OneWindowPerChartTitledWithTheDisplayName)
{
    Wiggle& chart = MakeChart();
    EXPECT_EQ(chart.GetDisplayName(), CString("A::Chart 1"));
    chart.OpenChartWindow();
    DWigglePad* window = Window(chart);
    ASSERT_NE(window, nullptr);
    chart.OpenChartWindow();
    EXPECT_EQ(Window(chart), window) << "no second window";
    EXPECT_TRUE(chart.IsHighlighted());
    CString title;
    window->GetWindowText(title);
    EXPECT_EQ(title, CString("A::Chart 1"));
    // The window's model has one subgroup for each of the five data items.
    EXPECT_EQ(window->GetChart().GetChartControl().GetModel().subgroups.size(), 5u);

    // A picked subgroup shows its label; an index outside the data changes nothing.
    window->OnChartEvent(0, 1);
    // Valid indexes run from 0 to 4, so 5 is the first one outside, and the label of index 1,
    // "P2", stays.
    window->OnChartEvent(0, 5);
    CString label;
    window->GetDlgItemText(IDC_WIGGLE_POINT_LABEL, label);
    EXPECT_EQ(label, CString("P2"));

    // Rename runs the box modally and returns after it closes, so the answer has to be waiting
    // beforehand.
    ui.AnswerModal<DAskUser>([](DAskUser& box) {
        UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Renamed");
        UserActions::Click(box, IDOK);
    });
    chart.Rename();
    window->GetWindowText(title);
    EXPECT_EQ(title, CString("A::Renamed")) << "the open window follows a rename";

    // The first toggle closes the open window and the second opens one again; the highlight
    // follows the window.
    chart.ToggleShow();
    EXPECT_FALSE(chart.IsHighlighted());
    chart.ToggleShow();
    EXPECT_TRUE(chart.IsHighlighted());
    // Deleting the chart closes its window first.
    ui.AnswerMessageBox(IDYES, "DELETE");
    // From here on the test reads just the list, because the chart reference must not be used once
    // the chart is deleted.
    chart.Delete();
    EXPECT_EQ(Charts().GetSize(), 0u);
}

TEST_F(ControlChartItems, DeleteAsksFirst)
{
    Wiggle& chart = MakeChart();
    // The question names the chart by its full display name, and answering No leaves it in the
    // list.
    ui.AnswerMessageBox(IDNO, "chart, 'A::Chart 1'?");
    chart.Delete();
    EXPECT_EQ(Charts().GetSize(), 1u);
}

TEST_F(ControlChartItems, AddNewChartFromTheChartsFolder)
{
    BranchCharts folder(&CollectionAt(0));
    ui.AnswerModal<DChartTyle>([](DChartTyle& dialog) {
        // Entry 1 of the list corresponds to kind 1, the bullseye chart.
        UserActions::Select(dialog, IDC_CHART_TYPE_LIST, 1);
        UserActions::Click(dialog, IDOK);
    });
    folder.AddNew();
    ASSERT_EQ(Charts().GetSize(), 1u);
    Wiggle& chart = *Charts().GetAt(ChartIndex(0));
    EXPECT_EQ(chart.GetName(), CString("Chart 1"));
    EXPECT_NE(dynamic_cast<WiggleOptBullseye*>(&chart.GetOptions()), nullptr);
    // A chart made from the folder starts with 22 items labelled from "Rand 1"; in a bullseye
    // chart an item holds two values.
    ASSERT_EQ(chart.GetData().GetSize(), 22u);
    EXPECT_EQ(chart.GetData().GetAt(21)->label, CString("Rand 22"));
    EXPECT_EQ(chart.GetData().GetAt(0)->values.GetSize(), 2);
    EXPECT_TRUE(chart.IsHighlighted()) << "its window opens";

    // The next name is made unique; Cancel makes nothing.
    chart.SetName("Chart 2");
    // With one chart present the next name would be "Chart 2". That name is now taken, so a star
    // is appended. No entry is picked this time, and the dialog's initial choice gives the
    // individual X chart.
    ui.AnswerModal<DChartTyle>([](DChartTyle& dialog) { UserActions::Click(dialog, IDOK); });
    folder.AddNew();
    ASSERT_EQ(Charts().GetSize(), 2u);
    EXPECT_EQ(Charts().GetAt(ChartIndex(1))->GetName(), CString("Chart 2*"));
    EXPECT_NE(dynamic_cast<WiggleOptIndivXMovingR*>(&Charts().GetAt(ChartIndex(1))->GetOptions()), nullptr);
    ui.AnswerModal<DChartTyle>([](DChartTyle& dialog) { UserActions::Click(dialog, IDCANCEL); });
    folder.AddNew();
    EXPECT_EQ(Charts().GetSize(), 2u);
}

TEST_F(ControlChartItems, MoveToAnotherCollection)
{
    Wiggle& chart = MakeChart();
    ui.AnswerModal<DSelectCollectionFromFolder>([](DSelectCollectionFromFolder& dialog) {
        CTreeCtrl& tree = dialog.GetTree();
        tree.ClickByOperator(tree.GetRootItem()); // "A", the chart's own
        UserActions::Click(dialog, IDOK);
    });
    // The refusal message comes after the selection dialog closes, but inside the same command, so
    // both answers are queued first.
    ui.AnswerMessageBox(IDOK, "Unable to relocate chart.");
    chart.MoveToCollection();
    EXPECT_EQ(Charts(0).GetSize(), 1u) << "its own collection refuses it";

    ui.AnswerModal<DSelectCollectionFromFolder>([](DSelectCollectionFromFolder& dialog) {
        CTreeCtrl& tree = dialog.GetTree();
        HTREEITEM b = tree.GetRootItem();
        // The loop ends with a null item if "B" is not listed. The assertion after it then leaves
        // this lambda before the double-click.
        while (b && tree.GetItemText(b) != "B")
            b = tree.GetNextSiblingItem(b);
        ASSERT_NE(b, nullptr);
        // A double-click both picks the collection and accepts the dialog, so no OK follows.
        tree.DoubleClickByOperator(b);
    });
    chart.MoveToCollection();
    EXPECT_EQ(Charts(0).GetSize(), 0u);
    ASSERT_EQ(Charts(1).GetSize(), 1u);
    // The address is the same as before: the chart is moved, not copied, so existing references to
    // it stay good while its owner and display name change.
    EXPECT_EQ(Charts(1).GetAt(ChartIndex(0)), &chart);
    EXPECT_EQ(chart.GetOwner(), &Charts(1));
    EXPECT_EQ(chart.GetDisplayName(), CString("B::Chart 1"));
}

TEST_F(ControlChartItems, SaveJpgWritesAJpegFileAndClosesWhenAsked)
{
    Wiggle& chart = MakeChart();
    ScratchFolder folder;
    const CString path = (folder / "chart.jpg").c_str();
    // The second argument asks for the window to be closed after saving, and the last two give the
    // picture's size.
    ASSERT_TRUE(chart.SaveJPG(path, true, 99, 320, 200));
    EXPECT_FALSE(chart.IsHighlighted());
    std::ifstream file(path.GetString(), std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    // This has to be fatal, because the next lines index into the bytes.
    ASSERT_GT(bytes.size(), 4u);
    // A JPEG file begins with the bytes FF D8, so this checks the format and not just that
    // something was written.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    // The folder "missing" does not exist and is not created; saving reports this by returning
    // false.
    EXPECT_FALSE(chart.SaveJPG((folder / "missing/chart.jpg").c_str(), true, 99, 320, 200));
}

// Counts the pixels of one colour in the image.
int CountPixels(const CImageDC& image, COLORREF colour)
{
    // Pixels match on the exact colour, so blended edge pixels are not counted. The tests
    // therefore ask for more than 100 pixels or for none, not for an exact number.
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += image.GetPixel(x, y) == colour;
    return count;
}

TEST_F(ControlChartItems, TheWindowsChartDrawsControlAndToleranceLimits)
{
    Wiggle& chart = MakeChart();
    chart.OpenChartWindow();
    // The control belongs to the window, so the window has to stay open for as long as this
    // reference is used.
    const SpcChartControl& control = Window(chart)->GetChart().GetChartControl();
    CImageDC plain(600, 400);
    control.Draw(plain, CRect(0, 0, 600, 400));
    EXPECT_GT(CountPixels(plain, RGB(0, 0, 255)), 100) << "control limits";
    EXPECT_GT(CountPixels(plain, RGB(0, 160, 0)), 100) << "centre lines";
    EXPECT_EQ(CountPixels(plain, RGB(255, 0, 0)), 0) << "no tolerance limit lines";

    chart.GetOptions().highLimitOn = 1;
    chart.GetOptions().highLimit = 9.0;
    chart.GetOptions().showControlLimits = 0;
    // The options were changed on the chart itself; the redraw comes before the next drawing so
    // that the window's control takes them up.
    chart.Redraw();
    // A second image is used because the blue lines of the first drawing would otherwise still be
    // counted.
    CImageDC limits(600, 400);
    control.Draw(limits, CRect(0, 0, 600, 400));
    EXPECT_GT(CountPixels(limits, RGB(255, 0, 0)), 100);
    EXPECT_EQ(CountPixels(limits, RGB(0, 0, 255)), 0);
}

TEST_F(ControlChartItems, OptionsDialogAppliesAtOnceAndCancelRestores)
{
    Wiggle& chart = MakeChart();
    chart.OpenChartWindow();
    // The reference is taken once and read during and after the dialog, so the same open window
    // shows both the applied limit and its removal.
    const SpcChartModel& model = Window(chart)->GetChart().GetChartControl().GetModel();
    ui.AnswerModal<DWiggleOptIXMR>([&](DWiggleOptIXMR& dialog) {
        UserActions::Type(dialog, IDC_WIGGLE_NAME, "Applied");
        UserActions::Click(dialog, IDC_WIGGLE_HIGH_ON);
        UserActions::Type(dialog, IDC_WIGGLE_HIGH, "9");
        // Apply leaves the dialog open, so the checks that follow run inside the lambda, while
        // ShowProperties has not yet returned.
        UserActions::Click(dialog, IDC_WIGGLE_APPLY);
        EXPECT_EQ(chart.GetName(), CString("Applied"));
        EXPECT_TRUE(model.highLimitOn) << "the open window redraws at once";
        EXPECT_DOUBLE_EQ(model.highLimit, 9.0);
        // Cancel also takes back what Apply had already written: the name, the limit switch and
        // the open window's model return to their state from before the dialog.
        UserActions::Click(dialog, IDCANCEL);
    });
    chart.ShowProperties();
    EXPECT_EQ(chart.GetName(), CString("Chart 1"));
    EXPECT_EQ(chart.GetOptions().highLimitOn, 0);
    EXPECT_FALSE(model.highLimitOn);

    ui.AnswerModal<DWiggleOptIXMR>([](DWiggleOptIXMR& dialog) {
        UserActions::Type(dialog, IDC_WIGGLE_NAME, "Kept");
        UserActions::Type(dialog, IDC_WIGGLE_ORDINATE, "2.5");
        UserActions::Click(dialog, IDOK);
    });
    chart.ShowProperties();
    EXPECT_EQ(chart.GetName(), CString("Kept"));
    EXPECT_DOUBLE_EQ(chart.GetOptions().controlLimitOrdinate, 2.5);
}

TEST_F(ControlChartItems, BullseyeOptionsCancelRestoresItsOwnFields)
{
    ChartIndex index;
    // This chart has no data and no open window, so Apply and Cancel must also work on the options
    // alone.
    Charts().CreateChart(1, index);
    Wiggle& chart = *Charts().GetAt(index);
    ui.AnswerModal<DWiggleOptBullseye>([](DWiggleOptBullseye& dialog) {
        UserActions::Click(dialog, IDC_WIGGLE_MANUAL_SCALE);
        UserActions::Type(dialog, IDC_WIGGLE_RADIUS, "3");
        UserActions::Type(dialog, IDC_WIGGLE_X_LABEL, "dX");
        UserActions::Click(dialog, IDC_WIGGLE_APPLY);
        UserActions::Click(dialog, IDCANCEL);
    });
    chart.ShowProperties();
    // The unchecked cast holds because kind 1 creates a WiggleOptBullseye.
    const auto& options = static_cast<const WiggleOptBullseye&>(chart.GetOptions());
    EXPECT_EQ(options.manualScale, 0);
    // A new chart's radius is 10; the 3 was applied before Cancel and has to be undone like the
    // scale switch and the axis label.
    EXPECT_DOUBLE_EQ(options.scaleRadius, 10.0);
    EXPECT_EQ(options.xAxisLabel, CString(""));
}

} // namespace
