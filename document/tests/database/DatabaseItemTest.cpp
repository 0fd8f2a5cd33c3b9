// The base behaviour of the job item operations: what the base does itself, the messages it shows,
// the trap-target protocol, the HTML form of a report table and the GD&T items that share features.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/TrapMeasurementsWrapper.h"
#include "objects/Container.h"
#include "reports/GReportTable.h"

#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// An item that records which of its operations ran.
class RecordingItem : public DatabaseItem
{
public:
    void ShowProperties() override { calls.push_back("ShowProperties"); }
    void OnTrapStart() override { calls.push_back("OnTrapStart"); }
    void OnTrapStop() override { calls.push_back("OnTrapStop"); }
    // With no fill function set the call goes on to the base, so this one class serves both the
    // tests of an item without a table and the test of the cell layout.
    bool GetReportTable(GReportTable& table) override
    {
        if (!fill)
            return DatabaseItem::GetReportTable(table);
        fill(table);
        return true;
    }
    // The pointers are only lent: the composite report test puts stack objects here, so a caller
    // has to empty the array without deleting what it holds.
    void GetChildItems(BKWObArray<DatabaseItem>& out) override
    {
        for (DatabaseItem* child : children)
            out.Add(child);
    }
    bool IsInCompositeReport() override { return included; }
    void SetInCompositeReport(bool include) override { included = include; }

    std::vector<std::string> calls;
    std::function<void(GReportTable&)> fill;
    std::vector<DatabaseItem*> children;
    bool included = false;
};

// A job with one collection that is the current document for the length of a test.
class ItemTest : public ::testing::Test
{
protected:
    // The collection is made before the document becomes current, so code that asks the current
    // document for its active collection finds one from the start.
    void SetUp() override
    {
        doc.GetDatabase().CreateDefaultCollection();
        SetCurrentDoc(&doc);
    }
    // The fixture's members are destroyed after this runs, so the current document is cleared
    // while doc still exists and no pointer to a dead document stays behind.
    void TearDown() override { SetCurrentDoc(nullptr); }
    // The result is dereferenced without a check, so a test that empties the database must not
    // call this afterwards.
    Collection& Active() { return *doc.GetDatabase().GetActiveCollection(); }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
};

TEST_F(ItemTest, RefusingOperationsSayWhyAndChangeNothing)
{
    struct Case {
        // A pointer to member lets one loop run all the operations; RecordingItem overrides none
        // of them, so each call reaches the base behaviour.
        void (DatabaseItem::*operation)();
        const char* message;
    };
    const Case cases[] = {
        {&DatabaseItem::ShowReportOptions, "There are no report options available for this item."},
        {&DatabaseItem::QuickReport, "This item does not currently support Quick Reporting."},
        {&DatabaseItem::MoveToCollection, "Not currently implemented."},
        {&DatabaseItem::MakeVectorGroup, "Invalid Selection"},
        {&DatabaseItem::GenerateCompositeQuickReport, "No items to report"},
    };
    RecordingItem item;
    for (const Case& c : cases) {
        // The box opens inside the operation, so its answer and expected text have to be scripted
        // before the call.
        ui.AnswerMessageBox(IDOK, c.message);
        (item.*c.operation)();
    }
    EXPECT_TRUE(item.calls.empty());
}

TEST_F(ItemTest, AQuickReportInAJobWithoutCollectionsIsRefused)
{
    // A job file may hold no collection at all, and then there is no active one to report into.
    doc.GetDatabase().DeleteAll();
    Container group;
    group.SetName("G");
    // The group holds a target, so an empty group cannot be the reason for the refusal.
    group.AddTarget(Vector(1, 2, 3), "P1", 0);
    ui.AnswerMessageBox(IDOK, "This item does not currently support Quick Reporting.");
    group.QuickReport();
}

TEST_F(ItemTest, ADoubleClickOpensThePropertiesUnlessASelectionRuns)
{
    RecordingItem item;
    EXPECT_EQ(item.OnDoubleClick(), 1);
    EXPECT_EQ(item.calls, (std::vector<std::string>{"ShowProperties"}));

    // With a selection mode set on the document, the same click returns 0 instead of 1 and must
    // leave the properties closed.
    doc.m_pSelection->mode = SelectionMode::ModifyGroup;
    // The record of the first click is dropped, so the check below sees only what the second click
    // did.
    item.calls.clear();
    EXPECT_EQ(item.OnDoubleClick(), 0) << "the item is offered to the selection instead";
    EXPECT_TRUE(item.calls.empty());
}

TEST_F(ItemTest, TheBaseStartsNoDragAndHasNoReportTable)
{
    RecordingItem item;
    CollectionRef placeholder;
    // The pointer starts out non-null, so the null found after the call proves that NewRef wrote
    // to it.
    CollectionRef* ref = &placeholder;
    EXPECT_FALSE(item.NewRef(ref));
    EXPECT_EQ(ref, nullptr);
    EXPECT_FALSE(item.HasReportTable());
    EXPECT_FALSE(item.IsHidden());
    EXPECT_FALSE(item.CanSimulateMotion());
    bool shown = true;
    EXPECT_FALSE(item.GetFieldOfViewShown(shown));
}

TEST_F(ItemTest, CompositeReportFlagsReachEveryChild)
{
    RecordingItem parent;
    RecordingItem first;
    RecordingItem second;
    parent.children = {&first, &second};
    parent.SetChildrenInCompositeReport(true);
    EXPECT_TRUE(first.included && second.included);
    parent.SetChildrenInCompositeReport(false);
    EXPECT_FALSE(first.included || second.included) << "the children were lent, not deleted";
    // The flag of the parent starts as false, so a single toggle has to end at true; it must go
    // through the overridden setter, as nothing else changes the field.
    parent.ToggleInCompositeReport();
    EXPECT_TRUE(parent.included);
}

TEST_F(ItemTest, TrappingRegistersThePendingTargetAndStoppingEndsEveryTrap)
{
    auto* instrument = new Instrument;
    Active().GetInstruments().Add(instrument);
    RecordingItem item;

    // This only announces the item as the pending target: the selection returns it, but it is no
    // trap target until an instrument starts trapping into it.
    item.TrapMeasurements(true, 3);
    DatabaseItem* pending = nullptr;
    ASSERT_TRUE(doc.m_pSelection->GetTrapItem(&pending));
    EXPECT_EQ(pending, &item);
    EXPECT_FALSE(item.IsTrapTarget());

    instrument->GetTrapWrapper().StartTrapping(&item);
    EXPECT_TRUE(item.IsTrapTarget());
    BKWObArray<InstrumentRef> trapping;
    EXPECT_TRUE(doc.GetDatabase().GetInstrumentsTrappingInto(&item, trapping));
    EXPECT_EQ(trapping.GetSize(), 1u);

    // Stopping goes through the item, not the instrument, yet it must end the trap that the
    // instrument's wrapper began.
    item.TrapMeasurements(false, 0);
    EXPECT_FALSE(item.IsTrapTarget());
    // Exactly one start and one stop are recorded, which shows that the pending registration by
    // itself called neither operation.
    EXPECT_EQ(item.calls, (std::vector<std::string>{"OnTrapStart", "OnTrapStop"}));

    // A second trap on the same item appends another start, so its calls now read start, stop,
    // start; the last entry becomes a stop only if the next target ends this trap.
    instrument->GetTrapWrapper().StartTrapping(&item);
    RecordingItem other;
    instrument->GetTrapWrapper().StartTrapping(&other);
    EXPECT_EQ(item.calls.back(), "OnTrapStop") << "a new target ends the former one first";
    // The deletion notice is sent by hand while the object still lives, so its recorded calls can
    // be read afterwards.
    doc.GetDatabase().OnItemDeleting(&other);
    EXPECT_EQ(other.calls, (std::vector<std::string>{"OnTrapStart", "OnTrapStop"})) << "deletion ends a trap";
}

TEST_F(ItemTest, AnItemWithoutReportTableWritesItsHeadingAndAnEmptyTable)
{
    RecordingItem item;
    CStringArray lines;
    item.WriteHtmlReportTable(lines);
    // The count is asserted because the checks below index the array: heading, opening tag,
    // closing tag and spacing make four entries even without a row.
    ASSERT_EQ(lines.GetSize(), 4);
    EXPECT_EQ(lines[0], CString("<br><p style=\"break-after: avoid\"><big><strong> Report Table for this object not "
                                "implemented yet.</strong></big></p><div align=\"left\">\n"))
        << "in print the title stays with its table";
    EXPECT_EQ(lines[1], CString("<table border=\"2\" cellpadding=\"2\" style=\"border-collapse: collapse\" "
                                "width=\"100%\"  bordercolorlight=\"#0000FF\" bordercolordark=\"#0000FF\">"));
    EXPECT_EQ(lines[2], CString("</table>\n</div>\n")) << "the division closes with its table";
    EXPECT_EQ(lines[3], CString("<p>&nbsp;</p>\n<p>&nbsp;</p>\n"));
}

TEST_F(ItemTest, ASpanningCellCoversTheColumnsItSpans)
{
    RecordingItem item;
    item.fill = [](GReportTable& table) {
        table.title = "Spans";
        table.widthPercent = 60;
        // The cell starts at column 0 and spans three columns, so the next free column is 3, where
        // the following cell goes.
        table.AddTextCell(0, 0, "wide", 3);
        table.AddTextCell(0, 3, "d");
        table.AddIntCell(0, 4, 5);
        // The final argument forces the highlight, which shows up below as the cell's background
        // colour.
        table.AddDoubleCell(1, 0, 1.5, 1, true);
        table.SetHeaderRowCount(1);
    };
    CStringArray lines;
    item.WriteHtmlReportTable(lines);
    std::string html;
    // The entries are joined first, so the searches do not depend on how the writer splits its
    // output into lines.
    for (const CString& line : lines)
        html += line.GetString();
    EXPECT_NE(html.find("width=\"60%\""), std::string::npos);
    // The heading row repeats on every printed page the table runs onto.
    EXPECT_NE(html.find("<thead><tr><td colspan=\"3\"><p align=\"right\">wide</td>\n\n<td><p align=\"right\">d</td>\n\n"
                        "<td><p align=\"right\">5</td>\n\n</tr>\n</thead>\n<tr>"),
              std::string::npos)
        << html;
    // The second row has one cell while the first covers five columns, and no empty cells are
    // added to fill it up. The value 1.5 is written with six decimals.
    EXPECT_NE(html.find("<tr><td bgcolor=FF0000><p align=\"right\">1.500000</td>\n\n</tr>\n"), std::string::npos)
        << "a forced cell is highlighted; rows end after their last cell";
}

// Each call makes a new object, so two features in these tests can match only through their face
// ids, never by being the same pointer.
GDTFeatureBase* Feature(std::initializer_list<DWORD> faces)
{
    auto* feature = new GDTFeatureBase;
    for (DWORD face : faces)
        feature->GetFaceIds().Add(face);
    return feature;
}

TEST_F(ItemTest, GDTItemsOnTheSameFeaturesFindEachOther)
{
    auto* datumA = new DatumBase;
    datumA->SetFeature(Feature({4, 2}));
    auto* datumB = new DatumBase;
    // The faces 2, 4, 4 must count as the same feature as 4, 2: neither the order nor a repeated
    // id makes a difference.
    datumB->SetFeature(Feature({2, 4, 4}));
    auto* datumC = new DatumBase;
    datumC->SetFeature(Feature({9}));
    Active().GetDatums().Add(datumA);
    Active().GetDatums().Add(datumB);
    Active().GetDatums().Add(datumC);
    auto* unset = new DatumBase; // its feature is not chosen yet
    Active().GetDatums().Add(unset);
    auto* oneFeature = new FeatureCheckBase;
    oneFeature->GetFeatures().Add(Feature({2, 4}));
    auto* twoFeatures = new FeatureCheckBase;
    twoFeatures->GetFeatures().Add(Feature({2, 4}));
    twoFeatures->GetFeatures().Add(Feature({9}));
    auto* otherPair = new FeatureCheckBase;
    otherPair->GetFeatures().Add(Feature({2, 4}));
    otherPair->GetFeatures().Add(Feature({7}));
    Active().GetFeatureChecks().Add(oneFeature);
    Active().GetFeatureChecks().Add(twoFeatures);
    Active().GetFeatureChecks().Add(otherPair);

    auto found = [](DatabaseItem& item) {
        BKWObArray<DatabaseItem> out;
        item.GetReferencingGDTItems(out);
        std::vector<DatabaseItem*> items;
        for (unsigned long i = 0; i < out.GetSize(); ++i)
            items.push_back(out.GetAt(i));
        // The array holds borrowed items, so it is emptied before it goes out of scope and the
        // database keeps them.
        out.RemoveAll();
        return items;
    };
    // Datum B and the one-feature check rest on the faces 2 and 4 alone. The checks with two
    // features are left out, since their second feature, 9 or 7, has no match in the datum. Datums
    // come before checks in the result.
    EXPECT_EQ(found(*datumA), (std::vector<DatabaseItem*>{datumB, oneFeature})) << "never the datum itself";
    // The other pair shares the faces 2 and 4, but its 7 does not match 9. Datum A and datum C
    // each match one of the two features, which is not enough either.
    EXPECT_EQ(found(*twoFeatures), (std::vector<DatabaseItem*>{})) << "every feature must find its match";
    EXPECT_EQ(found(*oneFeature), (std::vector<DatabaseItem*>{datumA, datumB}));
    // An item with no feature must match nothing; without this case, "all its features match"
    // could hold for an empty list.
    EXPECT_TRUE(found(*unset).empty());
    RecordingItem plain;
    EXPECT_TRUE(found(plain).empty());
}

} // namespace
