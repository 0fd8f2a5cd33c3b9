// The list values of plan arguments (decision lists, keyword associations, report tables): their
// records, the arguments that hold them and plans that carry them through a plan file.
#include "PlanTestSupport.h"
#include "document/CTDoc.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPDecisionListArguements.h"
#include "plans/arguments/MPReportTableArguement.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/editor/DMPDecisionItem.h"
#include "plans/editor/DMPDecisionList.h"
#include "plans/editor/DMPHTMLAssocItem.h"
#include "plans/editor/DMPHTMLAssocList.h"
#include "plans/editor/DRefBrowse.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace plan_list_values_test
{
namespace
{

// Returned on the heap because the lists' m_items.Add takes a pointer. No test deletes an entry
// itself once it has been added.
MPDecision* Decision(const char* text, int jump)
{
    auto* decision = new MPDecision;
    decision->m_element.SetText(text);
    decision->m_jumpStep = jump;
    return decision;
}

// Both halves are elements of the kind a decision holds, so the keyword as well as its value can
// be a text or a reference to another step's argument.
MPHTMLAssoc* Association(const char* name, const char* value)
{
    auto* association = new MPHTMLAssoc;
    association->m_name.SetText(name);
    association->m_value.SetText(value);
    return association;
}

// Covers both kinds of cell: a text cell that also carries a reference, and a picture. Entries
// keep the order in which they were added, so index 0 is row 1, column 2 and index 1 is row 0,
// column 0.
MPReportTableData SampleTable()
{
    MPReportTableData table;
    table.m_title = "Checks";
    MPTableEntry& cell = table.m_entries[table.FindOrAddEntry(1, 2)];
    cell.m_text = "Bore";
    cell.m_referenceFlag = 1;
    cell.m_referenceStep = 4;
    cell.m_referenceArgument = 0;
    // The reference to the first cell is not used again after this second FindOrAddEntry, which
    // adds to the same array.
    MPTableEntry& picture = table.m_entries[table.FindOrAddEntry(0, 0)];
    picture.m_graphic = true;
    picture.m_graphicPath = "/data/part.png";
    picture.m_graphicName = "part.png";
    table.m_columnWidths.Add(30);
    table.m_columnWidths.Add(70);
    return table;
}

// Entries are compared by position, so two tables with the same cells in another order count as
// different. The size checks are ASSERTs because the loops index both arrays by the size of the
// first. A failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectSameTable(const MPReportTableData& a, const MPReportTableData& b)
{
    EXPECT_EQ(a.m_title, b.m_title);
    ASSERT_EQ(a.m_entries.GetSize(), b.m_entries.GetSize());
    for (unsigned long i = 0; i < a.m_entries.GetSize(); ++i) {
        const MPTableEntry& x = a.m_entries[i];
        const MPTableEntry& y = b.m_entries[i];
        EXPECT_EQ(x.m_row, y.m_row);
        EXPECT_EQ(x.m_column, y.m_column);
        EXPECT_EQ(x.m_text, y.m_text);
        EXPECT_EQ(x.m_referenceFlag, y.m_referenceFlag);
        EXPECT_EQ(x.m_referenceStep, y.m_referenceStep);
        EXPECT_EQ(x.m_referenceArgument, y.m_referenceArgument);
        EXPECT_EQ(x.m_graphic, y.m_graphic);
        EXPECT_EQ(x.m_graphicPath, y.m_graphicPath);
        EXPECT_EQ(x.m_graphicName, y.m_graphicName);
    }
    ASSERT_EQ(a.m_columnWidths.GetSize(), b.m_columnWidths.GetSize());
    for (INT_PTR i = 0; i < a.m_columnWidths.GetSize(); ++i)
        EXPECT_EQ(a.m_columnWidths[i], b.m_columnWidths[i]);
}

// Pins the exact bytes, field by field, so that a reordered or resized field fails here even if
// reading and writing still agree with each other.
TEST(PlanListValues, RecordsAreWrittenInTheirStoredLayout)
{
    ListElement element;
    element.m_typeCode = 101;
    element.m_integer = 7;
    element.m_double = 2.5;
    element.m_text = "x";
    element.m_referenceFlag = 1;
    element.m_referenceStep = 3;
    element.m_referenceArgument = 1;
    element.m_secondText = "second"; // neither stored nor copied
    // The leading byte is the element's version. The integer, the double and the text are all
    // written whatever the type code selects: code 101 shows the double, yet 7 and "x" are in the
    // record too.
    EXPECT_EQ(Store(element), Golden().Byte(0).Int(101).Int(7).Double(2.5).String("x").Int(1).Int(3).Int(1).bytes());
    ListElement copy;
    copy.CopyFrom(element);
    EXPECT_EQ(copy.m_secondText, CString());
    EXPECT_EQ(copy.GetDisplayText(), element.GetDisplayText());

    MPDecision decision;
    decision.m_element.SetText("Yes");
    decision.m_jumpStep = 4;
    // Two version bytes follow each other: 1 for the decision, then 0 for the element nested in
    // it. The element's type code is 103, the text type, and the jump step comes after the whole
    // element.
    EXPECT_EQ(Store(decision),
              Golden().Byte(1).Byte(0).Int(103).Int(0).Double(0).String("Yes").Int(0).Int(0).Int(0).Int(4).bytes());

    MPTableEntry entry;
    entry.m_row = 2;
    entry.m_column = 1;
    entry.m_text = "T";
    entry.m_graphic = true;
    entry.m_graphicName = "a.png";
    // Here the reference fields come before the text. A reference step and argument that were
    // never set are stored as -1, while an unset list element stores 0 for both.
    EXPECT_EQ(Store(entry), Golden()
                                .Byte(1)
                                .Int(2)
                                .Int(1)
                                .Int(0)
                                .Int(-1)
                                .Int(-1)
                                .String("T")
                                .Byte(1)
                                .String("")
                                .String("a.png")
                                .bytes());

    MPReportTableData table;
    table.m_title = "Title";
    table.m_columnWidths.Add(25);
    // After the title come the entry count, 0, then the width count, 1, and the single width, 25.
    // Both counts and the width are 16-bit words.
    EXPECT_EQ(Store(table), Golden().Byte(1).String("Title").Word(0).Word(1).Word(25).bytes());
}

TEST(PlanListValues, ListsAndTablesComeBackFromTheirRecords)
{
    MPDecisionList decisions;
    decisions.m_items.Add(Decision("Left", 2));
    decisions.m_items.Add(Decision("Right", 5));
    decisions.m_items[1].m_element.m_referenceFlag = 1;
    decisions.m_items[1].m_element.m_referenceStep = 3;
    decisions.m_items[1].m_element.m_referenceArgument = 2;
    const RecordBytes decisionBytes = Store(decisions);
    MPDecisionList readDecisions;
    // The list is filled before the read to show that reading replaces its contents: two entries
    // are expected afterwards, not three.
    readDecisions.m_items.Add(Decision("stale", 9));
    Load(decisionBytes, readDecisions);
    ASSERT_EQ(readDecisions.m_items.GetSize(), 2u);
    EXPECT_EQ(readDecisions.m_items[0].m_element.m_text, CString("Left"));
    EXPECT_EQ(readDecisions.m_items[1].m_jumpStep, 5);
    EXPECT_EQ(readDecisions.m_items[1].m_element.m_referenceStep, 3);
    EXPECT_EQ(readDecisions.m_items[1].m_element.m_referenceArgument, 2);
    // A record that stops early has to end in an exception, not in a shorter list that looks
    // complete.
    EXPECT_TRUE(EveryPrefixThrows<MPDecisionList>(decisionBytes));

    MPHTMLAssocList associations;
    associations.m_items.Add(Association("$PART$", "Housing"));
    const RecordBytes associationBytes = Store(associations);
    MPHTMLAssocList readAssociations;
    Load(associationBytes, readAssociations);
    ASSERT_EQ(readAssociations.m_items.GetSize(), 1u);
    EXPECT_EQ(readAssociations.m_items[0].m_name.m_text, CString("$PART$"));
    EXPECT_EQ(readAssociations.m_items[0].m_value.m_text, CString("Housing"));
    EXPECT_TRUE(EveryPrefixThrows<MPHTMLAssocList>(associationBytes));

    const MPReportTableData table = SampleTable();
    // The table goes through CopyFrom before it is stored and the result is compared with the
    // first table, so a field lost in the copy shows up just like one lost in the record.
    MPReportTableData source;
    source.CopyFrom(table);
    const RecordBytes tableBytes = Store(source);
    MPReportTableData readTable;
    Load(tableBytes, readTable);
    ExpectSameTable(readTable, table);
    EXPECT_TRUE(EveryPrefixThrows<MPReportTableData>(tableBytes));
}

TEST(PlanListValues, OlderRecordsReadWithTheirDefaults)
{
    // Version 0 decisions and associations hold a plain text where later ones hold an element.
    MPDecision decision;
    // The record is the version, the text and the jump step. The element's other fields are not in
    // it, so the read has to supply type 103 and a clear reference flag.
    Load(Golden().Byte(0).String("Abort").Int(6), decision);
    EXPECT_EQ(decision.m_element.m_typeCode, 103);
    EXPECT_EQ(decision.m_element.m_text, CString("Abort"));
    EXPECT_EQ(decision.m_element.m_referenceFlag, 0);
    EXPECT_EQ(decision.m_jumpStep, 6);

    MPHTMLAssoc association;
    // Only the keyword was plain text in version 0. The value was already a full element with a
    // version byte of its own, here type 100 with the integer 12.
    Load(Golden().Byte(0).String("$A$").Byte(0).Int(100).Int(12).Double(0).String("").Int(0).Int(0).Int(0),
         association);
    EXPECT_EQ(association.m_name.m_typeCode, 103);
    EXPECT_EQ(association.m_name.m_text, CString("$A$"));
    EXPECT_EQ(association.m_value.m_integer, 12);

    // Version 0 table entries have no picture; version 0 tables no column widths; any non-zero
    // byte is a picture.
    MPTableEntry entry;
    entry.m_graphic = true;
    Load(Golden().Byte(0).Int(1).Int(1).Int(0).Int(-1).Int(-1).String("old"), entry);
    EXPECT_EQ(entry.m_text, CString("old"));
    MPTableEntry picture;
    Load(Golden().Byte(1).Int(0).Int(0).Int(0).Int(-1).Int(-1).String("").Byte(7).String("p").String("n"), picture);
    EXPECT_TRUE(picture.m_graphic);

    MPReportTableData table;
    // A width is set first because the version 0 record says nothing about widths: the read must
    // empty the array itself, or the 50 would survive.
    table.m_columnWidths.Add(50);
    Load(Golden().Byte(0).String("T").Word(0), table);
    EXPECT_EQ(table.m_title, CString("T"));
    EXPECT_EQ(table.m_columnWidths.GetSize(), 0);
}

TEST(PlanListValues, HostileCountsEndTheRead)
{
    // Counts larger than the bytes that follow, and entries of the wrong class.
    const RecordBytes cases[] = {
        Golden().Byte(0).Word(60000).bytes(),
        Golden().Byte(0).Word(0xFFFF).Dword(0x7FFFFFFF).bytes(),
        Golden().Byte(0).Word(1).NewClass("MPHTMLAssoc").Byte(1).bytes(),
        Golden().Byte(0).Word(1).Word(0).bytes(),
    };
    // Every record opens with the list's version, 0. The first claims 60000 entries with no bytes
    // behind them. In the second, the word 0xFFFF announces a 32-bit count, 0x7FFFFFFF. The third
    // holds one object of another class, and the fourth one null object, which an archive writes
    // as a zero word. All must end in an archive exception.
    for (const RecordBytes& bytes : cases) {
        MPDecisionList list;
        EXPECT_THROW(LoadRecord(bytes, [&](CArchive& ar) { list.Serialize(ar); }), CArchiveException);
    }
    MPReportTableData table;
    // The same rule for the width array, which is read by its own count: no entries, then 40000
    // widths announced and none present.
    EXPECT_THROW(LoadRecord(Golden().Byte(1).String("").Word(0).Word(40000).bytes(),
                            [&](CArchive& ar) { table.Serialize(ar); }),
                 CArchiveException);
}

// FindOrAddEntry returns an index into m_entries and adds an entry only when no entry has that row
// and column. The largest row and column are worked out over the entries present, and both fall
// back to 0.
TEST(PlanListValues, ReportTableCellsAreFoundOrAddedOnce)
{
    MPReportTableData table;
    EXPECT_EQ(table.GetMaxRow(), 0);
    EXPECT_EQ(table.FindOrAddEntry(3, 1), 0u);
    EXPECT_EQ(table.FindOrAddEntry(0, 4), 1u);
    // Row 3, column 1 was added first, so asking again gives index 0 and the array stays at two
    // entries.
    EXPECT_EQ(table.FindOrAddEntry(3, 1), 0u);
    EXPECT_EQ(table.m_entries.GetSize(), 2u);
    EXPECT_EQ(table.m_entries[1].m_referenceStep, -1);
    EXPECT_EQ(table.GetMaxRow(), 3);
    EXPECT_EQ(table.GetMaxColumn(), 4);
    table.RemoveEntry(0);
    // Only row 0, column 4 is left, so the largest row drops from 3 to 0. With one entry
    // remaining, index 5 is out of range and throws.
    EXPECT_EQ(table.GetMaxRow(), 0);
    EXPECT_THROW(table.RemoveEntry(5), CInvalidArgException);

    MPReportTableData negative;
    // An entry that was never given a row or column must not move the largest column away from 0.
    negative.m_entries.Add(new MPTableEntry);
    EXPECT_EQ(negative.GetMaxColumn(), 0);

    // A table without entries still hands on its title and widths.
    MPReportTableData empty;
    empty.m_title = "Only a title";
    CWordArray widths;
    widths.Add(100);
    empty.SetColumnWidths(widths);
    // The target starts with two cells and two widths, so the comparison also proves that CopyFrom
    // removes what the source lacks: no cells and the one width of 100 must remain.
    MPReportTableData copy = SampleTable();
    copy.CopyFrom(empty);
    ExpectSameTable(copy, empty);
}

// The type code picks the field that is shown, and a set reference flag overrides it.
TEST(PlanListValues, ElementsShowTheirValueOrTheirReference)
{
    CTDoc document;
    // Doubles are shown with the current document's decimal places: with 3, the value 1.23456
    // becomes "1.235".
    document.m_nDecimalPlaces = 3;
    SetCurrentDoc(&document);
    const struct {
        LONG type;
        LONG reference;
        const char* text;
    } cases[] = {
        {103, 0, "word"}, {100, 0, "-12"}, {101, 0, "1.235"}, {104, 0, ""}, {103, 1, "Ref{S3 A1}"},
    };
    // Every element gets all the values, so only the type code and the flag decide the text. Type
    // 104 shows nothing although a text is set, and the last case shows step 3, argument 1 in
    // place of "word".
    for (const auto& c : cases) {
        ListElement element;
        element.m_typeCode = c.type;
        element.m_text = "word";
        element.m_integer = -12;
        element.m_double = 1.23456;
        element.m_referenceFlag = c.reference;
        element.m_referenceStep = 3;
        element.m_referenceArgument = 1;
        EXPECT_EQ(element.GetDisplayText(), CString(c.text)) << c.type;
    }
    // The document is a local of this test, so the current-document pointer must be cleared before
    // it goes out of scope. The checks above are EXPECTs, which do not return early and skip this.
    SetCurrentDoc(nullptr);
}

// Separates three texts of an argument: GetDisplayText names the reference, GetValueText follows
// it to the referenced list, and a clone holds entries of its own.
TEST(PlanListArguments, TheGridShowsTheEntryCountOrTheReference)
{
    MPWrapper plan;
    MPStep& source = AddCommandStep(plan, 2953);
    MPStep& user = AddCommandStep(plan, 2953);
    auto* own = dynamic_cast<MPDecisionListArguement*>(source.GetArgumentAt(2));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->GetTypeName(), CString("Decision List"));
    EXPECT_EQ(own->GetMode(), CString("Define Values"));
    EXPECT_EQ(own->GetDisplayText(), CString("Empty"));
    // The jump steps 0, 1 and 2 make the entries distinguishable, so the clone's third entry can
    // be recognised by its 2.
    for (int k = 0; k < 3; ++k)
        own->Own().m_value.m_items.Add(Decision("A", k));
    EXPECT_EQ(own->GetDisplayText(), CString(" 3 Entries"));

    MPArguement& referring = *user.GetArgumentAt(2);
    referring.SetMode(0, 0, "Reference", nullptr);
    ASSERT_TRUE(referring.SetReference(0, 2));
    // An argument writes its reference with a space before the brace, "Ref {S0 A2}", while a list
    // element writes "Ref{S0 A2}". The two formats are not interchangeable in these checks.
    EXPECT_EQ(referring.GetDisplayText(), CString("Ref {S0 A2}"));
    EXPECT_EQ(referring.GetValueText(), CString(" 3 Entries"));
    // A clone of a referring argument owns a copy of the referenced list.
    std::unique_ptr<MPArguement> clone(referring.Clone());
    auto& cloned = static_cast<MPDecisionListArguement&>(*clone);
    ASSERT_EQ(cloned.Own().m_value.m_items.GetSize(), 3u);
    EXPECT_EQ(cloned.Own().m_value.m_items[2].m_jumpStep, 2);
    // Emptying the source list shows that the clone shares no entries with it: its three must
    // still be there.
    own->Own().m_value.DeleteAll();
    EXPECT_EQ(cloned.Own().m_value.m_items.GetSize(), 3u);

    std::unique_ptr<MPArguement> keywords(MakeArgument(250));
    ASSERT_TRUE(dynamic_cast<MPHTMLAssocListArguement*>(keywords.get()));
    EXPECT_EQ(keywords->GetDisplayText(), CString("Empty"));
    EXPECT_EQ(keywords->GetAcceptedReferenceTypes().GetSize(), 1);
    EXPECT_EQ(keywords->GetAcceptedReferenceTypes()[0], 250);

    // The report table has one mode, takes no reference and shows its title, whatever its cells.
    std::unique_ptr<MPArguement> table(MakeArgument(220));
    auto* report = dynamic_cast<MPReportTableArguement*>(table.get());
    ASSERT_TRUE(report);
    EXPECT_EQ(report->GetAllowedModes().GetSize(), 1);
    EXPECT_EQ(report->GetMode(), CString("Define Table"));
    EXPECT_EQ(report->GetAcceptedReferenceTypes().GetSize(), 0);
    EXPECT_EQ(report->GetDisplayText(), CString());
    report->Own().m_value.CopyFrom(SampleTable());
    EXPECT_EQ(report->GetDisplayText(), CString("Checks"));
    // The title appears only in the display text. The value text stays empty even with cells in
    // the table.
    EXPECT_EQ(report->GetValueText(), CString());
    std::unique_ptr<MPArguement> tableCopy(report->Clone());
    ExpectSameTable(static_cast<MPReportTableArguement&>(*tableCopy).Own().m_value, SampleTable());
}

// Each kind of list is filled through the value its argument owns, then compared after loading,
// both as file bytes and as typed values.
TEST(PlanListArguments, PlansCarryTheirListsThroughAPlanFile)
{
    ScratchFolder folder;
    MPWrapper plan;
    auto& decisions = static_cast<MPArgReturnDecisionList*>(AddCommandStep(plan, 2953).GetArgumentAt(2)->GetOwnValue())->m_value;
    decisions.m_items.Add(Decision("Again", 0));
    decisions.m_items.Add(Decision("Done", 3));
    auto& keywords = static_cast<MPArgReturnHTMLAssocList*>(AddCommandStep(plan, 4060).GetArgumentAt(2)->GetOwnValue())->m_value;
    keywords.m_items.Add(Association("$OP$", "Anna"));
    static_cast<MPArgReturnReportTable*>(AddCommandStep(plan, 4055).GetArgumentAt(0)->GetOwnValue())->m_value.CopyFrom(SampleTable());
    const CString path = (folder / "lists.mp").c_str();
    ASSERT_TRUE(plan.SaveToFile(path));

    MPWrapper read;
    ASSERT_TRUE(read.LoadFromFile(path));
    const CString again = (folder / "again.mp").c_str();
    ASSERT_TRUE(read.SaveToFile(again));
    // Saving the loaded plan must give the same bytes as the first file. This covers stored fields
    // that the checks below do not name one by one.
    EXPECT_EQ(ScratchFolder::Read(again.GetString()), ScratchFolder::Read(path.GetString()));
    // The arguments are the position in the step and the type code of the value: 153 for the
    // decision list here, 250 for the keywords and 220 for the report table below.
    auto* readDecisions = read.GetStepAt(0)->GetArgumentAs<MPArgReturnDecisionList>(2, 153);
    ASSERT_TRUE(readDecisions);
    ASSERT_EQ(readDecisions->m_value.m_items.GetSize(), 2u);
    EXPECT_EQ(readDecisions->m_value.m_items[1].m_element.m_text, CString("Done"));
    EXPECT_EQ(readDecisions->m_value.m_items[1].m_jumpStep, 3);
    auto* readKeywords = read.GetStepAt(1)->GetArgumentAs<MPArgReturnHTMLAssocList>(2, 250);
    ASSERT_TRUE(readKeywords);
    EXPECT_EQ(readKeywords->m_value.m_items[0].m_value.m_text, CString("Anna"));
    auto* readTable = read.GetStepAt(2)->GetArgumentAs<MPArgReturnReportTable>(0, 220);
    ASSERT_TRUE(readTable);
    ExpectSameTable(readTable->m_value, SampleTable());
    EXPECT_EQ(read.GetStepAt(2)->GetArgumentAt(0)->GetDisplayText(), CString("Checks"));
}

// Reads the line from the dialog's list box, so the tests check what the user sees while the
// dialog is open, before anything reaches the argument. The index must be that of an existing
// line.
CString Line(DMPDecisionList& dialog, int index)
{
    CString text;
    static_cast<CListBox&>(platform::UserActions::Control(dialog, int(IDC_DECISION_LIST))).GetText(index, text);
    return text;
}

// Answers are scripted ahead: each AnswerModal or AnswerMessageBox has to be queued before the
// click or Edit call that opens the window it answers. Nested dialogs are therefore queued inside
// the handler of the one that opens them.
TEST(PlanListArguments, DecisionsAreEditedInTheirDialogAndKeptOnlyOnOk)
{
    using platform::UserActions;
    platform::testing::ScriptedUi ui;
    MPWrapper plan;
    // This text is argument 2 of step 0, the target of every "Ref{S0 A2}" below.
    SetText(AddCommandStep(plan, 2952), 2, "Marker");
    MPStep& step = AddCommandStep(plan, 2953);
    auto& argument = static_cast<MPDecisionListArguement&>(*step.GetArgumentAt(2));
    argument.Own().m_value.m_items.Add(Decision("Keep", 1));

    // Add a typed answer and one that refers to the marker's text; Edit and Remove want a line.
    ui.AnswerModal<DMPDecisionList>([&](DMPDecisionList& dialog) {
        EXPECT_EQ(Line(dialog, 0), CString("Keep  =  1"));
        // Nothing is highlighted yet, so Remove answers with a message and the list keeps its
        // line.
        ui.AnswerMessageBox(IDOK, "Highlight entry first");
        UserActions::Click(dialog, IDC_DECISION_LIST_REMOVE);
        ui.AnswerModal<DMPDecisionItem>([](DMPDecisionItem& item) {
            UserActions::Type(item, IDC_DECISION_ITEM_TEXT, "Again");
            UserActions::Type(item, IDC_DECISION_ITEM_STEP, "0");
            UserActions::Click(item, IDOK);
        });
        UserActions::Click(dialog, IDC_DECISION_LIST_ADD);
        EXPECT_EQ(Line(dialog, 1), CString("Again  =  0"));
        ui.AnswerModal<DMPDecisionItem>([&](DMPDecisionItem& item) {
            ui.AnswerModal<DRefBrowse>([](DRefBrowse& browser) {
                // A decision's answer is a text, so the browser opened from here takes type 103
                // and refuses integers, type 100.
                EXPECT_TRUE(browser.IsTypeAccepted(103));
                EXPECT_FALSE(browser.IsTypeAccepted(100));
                browser.m_resultStep = 0;
                browser.m_resultArgument = 2;
                browser.EndDialog(IDOK);
            });
            UserActions::Click(item, IDC_DECISION_ITEM_REFERENCE);
            UserActions::Type(item, IDC_DECISION_ITEM_STEP, "3");
            UserActions::Click(item, IDOK);
        });
        UserActions::Click(dialog, IDC_DECISION_LIST_ADD);
        EXPECT_EQ(Line(dialog, 2), CString("Ref{S0 A2}  =  3"));
        // Removes "Keep", so the two added lines move up: "Again" becomes entry 0 and the
        // reference entry 1, which is the order checked after Edit returns.
        UserActions::Select(dialog, IDC_DECISION_LIST, 0);
        UserActions::Click(dialog, IDC_DECISION_LIST_REMOVE);
        UserActions::Click(dialog, IDOK);
    });
    argument.Edit();
    const MPDecisionList& list = argument.Own().m_value;
    ASSERT_EQ(list.m_items.GetSize(), 2u);
    EXPECT_EQ(list.m_items[0].m_element.m_text, CString("Again"));
    EXPECT_EQ(list.m_items[1].m_element.m_referenceFlag, 1);
    // GetCurrentText looks the reference up in the plan it is given and yields the text of step 0,
    // argument 2, where the display text would only name the reference.
    EXPECT_EQ(list.m_items[1].m_element.GetCurrentText(&plan), CString("Marker"));
    EXPECT_EQ(list.m_items[1].m_jumpStep, 3);

    // The dialog removes a line and is then closed without OK. The argument must still have both
    // entries, so the edits cannot have been made directly on its list.
    ui.AnswerModal<DMPDecisionList>([](DMPDecisionList& dialog) {
        UserActions::Select(dialog, IDC_DECISION_LIST, 0);
        UserActions::Click(dialog, IDC_DECISION_LIST_REMOVE);
        UserActions::Close(dialog);
    });
    argument.Edit();
    EXPECT_EQ(argument.Own().m_value.m_items.GetSize(), 2u);

    // Leaving a reference's text keeps the reference; a plain word over it makes a typed answer.
    ui.AnswerModal<DMPDecisionList>([&](DMPDecisionList& dialog) {
        UserActions::Select(dialog, IDC_DECISION_LIST, 1);
        // Only the step is typed, so the text field still shows the reference and the entry stays
        // a reference, now with jump step 2.
        ui.AnswerModal<DMPDecisionItem>([](DMPDecisionItem& item) {
            UserActions::Type(item, IDC_DECISION_ITEM_STEP, "2");
            UserActions::Click(item, IDOK);
        });
        UserActions::Click(dialog, IDC_DECISION_LIST_EDIT);
        EXPECT_EQ(Line(dialog, 1), CString("Ref{S0 A2}  =  2"));
        // No Select comes before this second edit, so the line has to stay highlighted after the
        // first. Only the text is typed this time, and the jump step keeps its 2.
        ui.AnswerModal<DMPDecisionItem>([](DMPDecisionItem& item) {
            UserActions::Type(item, IDC_DECISION_ITEM_TEXT, "Plain");
            UserActions::Click(item, IDOK);
        });
        UserActions::Click(dialog, IDC_DECISION_LIST_EDIT);
        UserActions::Click(dialog, IDOK);
    });
    argument.Edit();
    EXPECT_EQ(argument.Own().m_value.m_items[1].m_element.GetDisplayText(), CString("Plain"));
    EXPECT_EQ(argument.Own().m_value.m_items[1].m_jumpStep, 2);
}

// Keyword and value each have a reference button of their own, with different accepted types. The
// test uses each button once and types the other half.
TEST(PlanListArguments, KeywordsAreEditedInTheirDialogs)
{
    using platform::UserActions;
    platform::testing::ScriptedUi ui;
    MPWrapper plan;
    SetText(AddCommandStep(plan, 2952), 2, "Anna");
    MPStep& step = AddCommandStep(plan, 4060);
    auto& argument = static_cast<MPHTMLAssocListArguement&>(*step.GetArgumentAt(2));
    // Queues the answer for the next reference browser, which picks step 0 and the given argument.
    // The inner handler copies its values because it runs after this lambda has returned; a
    // captured reference to the parameters would dangle by then.
    const auto pick = [&ui](WORD acceptedAndNot, int argumentIndex) {
        ui.AnswerModal<DRefBrowse>([=](DRefBrowse& browser) {
            EXPECT_TRUE(browser.IsTypeAccepted(103));
            // The expected result depends on the type passed in. With 100 the comparison is true,
            // so a value may refer to an integer; with 104 it is false, so a keyword may not refer
            // to that type. Texts are accepted in both cases.
            EXPECT_EQ(browser.IsTypeAccepted(acceptedAndNot), acceptedAndNot == 100);
            browser.m_resultStep = 0;
            browser.m_resultArgument = argumentIndex;
            browser.EndDialog(IDOK);
        });
    };
    ui.AnswerModal<DMPHTMLAssocList>([&](DMPHTMLAssocList& dialog) {
        // A typed keyword with a value that refers to the first step's caption.
        ui.AnswerModal<DMPHTMLAssocItem>([&](DMPHTMLAssocItem& item) {
            UserActions::Type(item, IDC_HTML_ASSOC_SYMBOL, "NAME");
            pick(100, 2);
            UserActions::Click(item, IDC_HTML_ASSOC_VALUE_REFERENCE);
            UserActions::Click(item, IDOK);
        });
        UserActions::Click(dialog, IDC_HTML_ASSOC_LIST_ADD);
        // A keyword that refers to a text, with a typed value.
        ui.AnswerModal<DMPHTMLAssocItem>([&](DMPHTMLAssocItem& item) {
            pick(104, 2);
            UserActions::Click(item, IDC_HTML_ASSOC_SYMBOL_REFERENCE);
            UserActions::Type(item, IDC_HTML_ASSOC_VALUE, "typed");
            UserActions::Click(item, IDOK);
        });
        UserActions::Click(dialog, IDC_HTML_ASSOC_LIST_ADD);
        // Cancel in the dialog of Add leaves the list as it was.
        ui.AnswerModal<DMPHTMLAssocItem>([](DMPHTMLAssocItem& item) {
            UserActions::Type(item, IDC_HTML_ASSOC_SYMBOL, "dropped");
            UserActions::Click(item, IDCANCEL);
        });
        UserActions::Click(dialog, IDC_HTML_ASSOC_LIST_ADD);
        CString first, second;
        auto& list = static_cast<CListBox&>(UserActions::Control(dialog, int(IDC_HTML_ASSOC_LIST)));
        // Three items were opened but one was cancelled, so two lines are expected. This ASSERT
        // leaves only the handler when it fails, and it guards the two reads by index that follow.
        ASSERT_EQ(list.GetCount(), 2);
        list.GetText(0, first);
        list.GetText(1, second);
        EXPECT_EQ(first, CString("NAME  =  Ref{S0 A2}"));
        EXPECT_EQ(second, CString("Ref{S0 A2}  =  typed"));
        UserActions::Click(dialog, IDOK);
    });
    argument.Edit();
    EXPECT_EQ(argument.GetDisplayText(), CString(" 2 Entries"));
    const MPHTMLAssocList& keywords = argument.Own().m_value;
    // The value was stored as a reference, and only the lookup in the plan turns it into the
    // "Anna" of step 0.
    EXPECT_EQ(keywords.m_items[0].m_value.GetCurrentText(&plan), CString("Anna"));
    EXPECT_EQ(keywords.m_items[1].m_name.m_referenceFlag, 1);
    EXPECT_EQ(keywords.m_items[1].m_value.m_referenceFlag, 0);
    EXPECT_EQ(keywords.m_items[1].m_value.m_text, CString("typed"));
}

} // namespace
} // namespace plan_list_values_test
