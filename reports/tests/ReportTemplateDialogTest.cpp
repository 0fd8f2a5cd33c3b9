// The report template dialog, opened through the report's "Properties": instructions added,
// edited, moved and removed, the output selection, and OK against Cancel.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/dialogs/DSelectInstruments.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CButton.h"
#include "platform/ui/ControlColors.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinStyles.h"
#include "reports/QSReportItem.h"
#include "reports/ReportFitQueryResults.h"
#include "reports/ReportItem.h"
#include "reports/ReportOutput.h"
#include "reports/ReportView.h"
#include "reports/VXReport.h"
#include "reports/outputs/UserSummaryReportOptions.h"
#include "reports/templates/DVXReportTemplate.h"
#include "testsupport/app/TestJob.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace
{
using platform::ScriptedUiHost;
using platform::UserActions;

bool Shown(CWnd& dialog, UINT id)
{
    return (UserActions::Control(dialog, int(id)).GetStyle() & WS_VISIBLE) != 0;
}

std::vector<CString> Lines(const CStringArray& lines)
{
    std::vector<CString> out;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        out.push_back(lines.GetAt(i));
    return out;
}

class ReportTemplateDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Collection& collection = job.AddCollection("Job");
        report = new VXReport;
        report->SetName("Inspection");
        collection.GetReportTemplates().Add(report);
    }

    // Adds an instruction through the "Add" menu.
    static void Add(ScriptedUiHost& host, DVXReportTemplate& dialog, UINT command)
    {
        host.AnswerMenu(command);
        UserActions::Click(dialog, IDC_TEMPLATE_ADD);
    }

    static CString RowText(DVXReportTemplate& dialog, int row, int column)
    {
        return dialog.GetInstructionList().GetItemText(row, column);
    }

    TestJob job;
    VXReport* report = nullptr;
    ScriptedUiHost host;
};

TEST_F(ReportTemplateDialog, EditedInstructionsAndOutputReachTheReportOnOk)
{
    host.AnswerModal<DVXReportTemplate>([this](DVXReportTemplate& dialog) {
        UserActions::Type(dialog, IDC_TEMPLATE_NAME, "Final Inspection");

        Add(host, dialog, ID_TEMPLATE_ADD_TITLE);
        EXPECT_TRUE(Shown(dialog, IDC_TEMPLATE_TITLE_TEXT));
        UserActions::Type(dialog, IDC_TEMPLATE_TITLE_TEXT, "Part 7\r\n\r\nShift B\r\n");
        EXPECT_EQ(RowText(dialog, 0, 0), CString("Title"));
        EXPECT_EQ(RowText(dialog, 0, 1), CString("Part 7 ..."));

        Add(host, dialog, ID_TEMPLATE_ADD_ITEM);
        EXPECT_FALSE(Shown(dialog, IDC_TEMPLATE_TITLE_TEXT));
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_TEMPLATE_ITEM_OBJECT));
        UserActions::Click(dialog, IDC_TEMPLATE_ITEM_RELATIONSHIP);
        UserActions::Type(dialog, IDC_TEMPLATE_ITEM_COLLECTION, "Job");
        UserActions::Type(dialog, IDC_TEMPLATE_ITEM_NAME, "Pts to Plane");
        EXPECT_EQ(RowText(dialog, 1, 1), CString("Relationship: Job::Pts to Plane"));

        Add(host, dialog, ID_TEMPLATE_ADD_MODE);
        UserActions::Click(dialog, IDC_TEMPLATE_MODE_REPLACE);
        EXPECT_EQ(RowText(dialog, 2, 1), CString("REPLACE"));
        Add(host, dialog, ID_TEMPLATE_ADD_POSITION);
        UserActions::Type(dialog, IDC_TEMPLATE_POSITION, "Sheet1!B2");
        Add(host, dialog, ID_TEMPLATE_ADD_SUMMARY);
        UserActions::Type(dialog, IDC_TEMPLATE_RIGHT_FILE, "right.txt");
        EXPECT_EQ(RowText(dialog, 4, 1), CString("Left:NO, Right:YES"));
        Add(host, dialog, ID_TEMPLATE_ADD_FIT_QUERY);
        EXPECT_EQ(RowText(dialog, 5, 0), CString("Fit/Query Results"));

        // The summary files go; the position moves in front of the mode.
        dialog.GetInstructionList().ClickByOperator(4);
        UserActions::Click(dialog, IDC_TEMPLATE_REMOVE);
        dialog.GetInstructionList().ClickByOperator(3);
        UserActions::Click(dialog, IDC_TEMPLATE_UP);

        UserActions::Click(dialog, IDC_TEMPLATE_OUT_EMBEDDED);
        EXPECT_TRUE(Shown(dialog, IDC_TEMPLATE_OUT_COLLECTION));
        EXPECT_TRUE(Shown(dialog, IDC_TEMPLATE_OUT_TEMPLATE));
        EXPECT_FALSE(Shown(dialog, IDC_TEMPLATE_OUT_FILE));
        UserActions::Type(dialog, IDC_TEMPLATE_OUT_ITEM, "Workbook");
        UserActions::Type(dialog, IDC_TEMPLATE_OUT_TEMPLATE, "template.xlsx");
        UserActions::Click(dialog, IDOK);
    });
    report->ShowProperties();

    EXPECT_EQ(report->GetName(), CString("Final Inspection"));
    const BKWObArray<CObject>& instructions = report->GetInstructions();
    ASSERT_EQ(instructions.GetSize(), 5u);
    const auto* title = DYNAMIC_DOWNCAST(CStringArray, instructions.GetAt(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(Lines(*title), (std::vector<CString>{"Part 7", "", "Shift B"}));
    const auto* item = DYNAMIC_DOWNCAST(ReportItem, instructions.GetAt(1));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_nKind, ReportItem::Relationship);
    EXPECT_EQ(item->m_strItem, CString("Pts to Plane"));
    const auto* position = DYNAMIC_DOWNCAST(ReportSetOutputPosition, instructions.GetAt(2));
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->m_strPosition, CString("Sheet1!B2"));
    const auto* mode = DYNAMIC_DOWNCAST(ReportSetOutputMode, instructions.GetAt(3));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->m_nMode, ReportSetOutputMode::Replace);
    EXPECT_NE(DYNAMIC_DOWNCAST(ReportFitQueryResults, instructions.GetAt(4)), nullptr);
    EXPECT_EQ(report->GetOutput().m_nKind, ReportOutput::EmbeddedWorkbook);
    EXPECT_EQ(report->GetOutput().m_strItem, CString("Workbook"));
    EXPECT_EQ(report->GetOutput().m_strTemplateFile, CString("template.xlsx"));
}

TEST_F(ReportTemplateDialog, HelpTextsAreRedWhileTheOutputIgnoresModesAndPositions)
{
    report->GetOutput().m_nKind = 0;
    host.AnswerModal<DVXReportTemplate>([](DVXReportTemplate& dialog) {
        for (UINT id : {IDC_TEMPLATE_OUT_REPORT, IDC_TEMPLATE_OUT_DOC, IDC_TEMPLATE_OUT_PDF, IDC_TEMPLATE_OUT_RTF,
                        IDC_TEMPLATE_OUT_EXCEL, IDC_TEMPLATE_OUT_EMBEDDED})
            EXPECT_FALSE(dialog.IsDlgButtonChecked(int(id))) << "no output button for kind 0";
        const struct {
            UINT button; // 0: as opened
            bool red;
        } steps[] = {{0, true}, {IDC_TEMPLATE_OUT_EXCEL, false}, {IDC_TEMPLATE_OUT_PDF, true},
                     {IDC_TEMPLATE_OUT_EMBEDDED, false}, {IDC_TEMPLATE_OUT_REPORT, true}};
        for (const auto& step : steps) {
            if (step.button)
                UserActions::Click(dialog, step.button);
            for (UINT help : {IDC_TEMPLATE_MODE_HELP, IDC_TEMPLATE_POSITION_HELP}) {
                const std::optional<COLORREF> text = platform::AskStaticColors(*dialog.GetDlgItem(int(help))).text;
                if (step.red)
                    EXPECT_EQ(text, std::optional<COLORREF>(RGB(200, 50, 50))) << step.button << " " << help;
                else
                    EXPECT_FALSE(text.has_value()) << step.button << " " << help;
            }
        }
        // Other texts keep the default colours.
        EXPECT_FALSE(platform::AskStaticColors(*dialog.GetDlgItem(int(IDC_TEMPLATE_NAME_LABEL))).text.has_value());
        UserActions::Click(dialog, IDCANCEL);
    });
    report->ShowProperties();
}

TEST_F(ReportTemplateDialog, CancelLeavesTheReportAsItWas)
{
    auto* title = new CStringArray;
    title->Add("Original");
    report->GetInstructions().Add(title);
    report->GetOutput().m_nKind = ReportOutput::PdfFile;
    report->GetOutput().m_strFile = "a.pdf";

    host.AnswerModal<DVXReportTemplate>([this](DVXReportTemplate& dialog) {
        EXPECT_EQ(RowText(dialog, 0, 1), CString("Original"));
        UserActions::Type(dialog, IDC_TEMPLATE_NAME, "Renamed");
        dialog.GetInstructionList().ClickByOperator(0);
        UserActions::Type(dialog, IDC_TEMPLATE_TITLE_TEXT, "Changed");
        Add(host, dialog, ID_TEMPLATE_ADD_VIEW);
        UserActions::Click(dialog, IDC_TEMPLATE_OUT_RTF);
        UserActions::Type(dialog, IDC_TEMPLATE_OUT_FILE, "b.rtf");
        UserActions::Click(dialog, IDCANCEL);
    });
    report->ShowProperties();

    EXPECT_EQ(report->GetName(), CString("Inspection"));
    ASSERT_EQ(report->GetInstructions().GetSize(), 1u);
    EXPECT_EQ(Lines(*DYNAMIC_DOWNCAST(CStringArray, report->GetInstructions().GetAt(0))),
              std::vector<CString>{"Original"});
    EXPECT_EQ(report->GetOutput().m_nKind, ReportOutput::PdfFile);
    EXPECT_EQ(report->GetOutput().m_strFile, CString("a.pdf"));
}

TEST_F(ReportTemplateDialog, ViewPanelShowsCalloutFieldsOnlyForCalloutViews)
{
    host.AnswerModal<DVXReportTemplate>([this](DVXReportTemplate& dialog) {
        Add(host, dialog, ID_TEMPLATE_ADD_VIEW);
        EXPECT_TRUE(Shown(dialog, IDC_TEMPLATE_VIEW_CURRENT));
        EXPECT_TRUE(Shown(dialog, IDC_TEMPLATE_VIEW_CALLOUT));
        EXPECT_FALSE(Shown(dialog, IDC_TEMPLATE_VIEW_SELECT));
        EXPECT_FALSE(Shown(dialog, IDC_TEMPLATE_VIEW_COLLECTION));

        UserActions::Click(dialog, IDC_TEMPLATE_VIEW_CALLOUT);
        EXPECT_TRUE(Shown(dialog, IDC_TEMPLATE_VIEW_SELECT));
        UserActions::Type(dialog, IDC_TEMPLATE_VIEW_COLLECTION, "Job");
        UserActions::Type(dialog, IDC_TEMPLATE_VIEW_NAME, "Front");
        EXPECT_EQ(RowText(dialog, 0, 1), CString("Callout: Job::Front"));

        UserActions::Click(dialog, IDC_TEMPLATE_VIEW_CURRENT);
        EXPECT_FALSE(Shown(dialog, IDC_TEMPLATE_VIEW_COLLECTION));
        const auto* view = DYNAMIC_DOWNCAST(ReportView, dialog.GetWorkingCopy().GetInstructions().GetAt(0));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_nKind, ReportView::CurrentView);
        EXPECT_TRUE(view->m_strCollection.IsEmpty());
        EXPECT_TRUE(view->m_strCalloutView.IsEmpty());

        // Back to a callout view: the names come from the two boxes again.
        UserActions::Click(dialog, IDC_TEMPLATE_VIEW_CALLOUT);
        EXPECT_EQ(view->m_strCalloutView, CString("Front"));

        // Removing the only row leaves nothing selected and every panel hidden.
        UserActions::Click(dialog, IDC_TEMPLATE_REMOVE);
        EXPECT_EQ(dialog.GetInstructionList().GetItemCount(), 0);
        EXPECT_EQ(dialog.GetInstructionList().GetSelectedRow(), -1);
        for (UINT id : {IDC_TEMPLATE_VIEW_CURRENT, IDC_TEMPLATE_VIEW_CALLOUT, IDC_TEMPLATE_VIEW_SELECT,
                        IDC_TEMPLATE_TITLE_TEXT, IDC_TEMPLATE_ITEM_OBJECT, IDC_TEMPLATE_POSITION})
            EXPECT_FALSE(Shown(dialog, id)) << id;
        UserActions::Click(dialog, IDCANCEL);
    });
    report->ShowProperties();
}

TEST_F(ReportTemplateDialog, RemovingAndMovingAtTheEndsOfTheList)
{
    for (const char* line : {"A", "B", "C"}) {
        auto* title = new CStringArray;
        title->Add(line);
        report->GetInstructions().Add(title);
    }
    report->GetOutput().m_nKind = ReportOutput::None;
    host.AnswerModal<DVXReportTemplate>([](DVXReportTemplate& dialog) {
        // Output kind 0: no output button is on.
        for (UINT id : {IDC_TEMPLATE_OUT_REPORT, IDC_TEMPLATE_OUT_DOC, IDC_TEMPLATE_OUT_PDF, IDC_TEMPLATE_OUT_RTF,
                        IDC_TEMPLATE_OUT_EXCEL, IDC_TEMPLATE_OUT_EMBEDDED})
            EXPECT_FALSE(dialog.IsDlgButtonChecked(int(id))) << id;

        // The arrows are picture buttons: their bitmaps as they stand and pressed.
        EXPECT_EQ(dialog.GetUpButton().GetNormalBitmap(), 166u);
        EXPECT_EQ(dialog.GetUpButton().GetPressedBitmap(), 167u);
        EXPECT_EQ(dialog.GetDownButton().GetNormalBitmap(), 118u);
        EXPECT_EQ(dialog.GetDownButton().GetPressedBitmap(), 120u);
        EXPECT_TRUE(dialog.GetUpButton().GetStyle() & BS_BITMAP);

        CReportTemplateInstructionList& list = dialog.GetInstructionList();
        list.ClickByOperator(0);
        UserActions::Click(dialog, IDC_TEMPLATE_UP);
        list.ClickByOperator(2);
        UserActions::Click(dialog, IDC_TEMPLATE_DOWN);
        EXPECT_EQ(RowText(dialog, 0, 1) + RowText(dialog, 1, 1) + RowText(dialog, 2, 1), CString("ABC"));

        // Removing the last row selects the new last row and shows its text.
        UserActions::Click(dialog, IDC_TEMPLATE_REMOVE);
        EXPECT_EQ(list.GetSelectedRow(), 1);
        CString shown;
        dialog.GetDlgItemText(IDC_TEMPLATE_TITLE_TEXT, shown);
        EXPECT_EQ(shown, CString("B"));
        UserActions::Click(dialog, IDOK);
    });
    report->ShowProperties();
    ASSERT_EQ(report->GetInstructions().GetSize(), 2u);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CStringArray, report->GetInstructions().GetAt(1))->GetAt(0), CString("B"));
    EXPECT_EQ(report->GetOutput().m_nKind, ReportOutput::None);
}

// "Remove" takes the row away; only an instruction of a kind the list edits leaves the report with it.
TEST_F(ReportTemplateDialog, RemovingTheRowOfAnotherKindKeepsItsInstruction)
{
    report->GetInstructions().Add(new QSReportItem);
    report->GetInstructions().Add(new CStringArray);
    host.AnswerModal<DVXReportTemplate>([](DVXReportTemplate& dialog) {
        CReportTemplateInstructionList& list = dialog.GetInstructionList();
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(RowText(dialog, 0, 0), CString("QSReportItem"));
        for (int left : {1, 0}) {
            list.ClickByOperator(0);
            UserActions::Click(dialog, IDC_TEMPLATE_REMOVE);
            EXPECT_EQ(list.GetItemCount(), left);
        }
        EXPECT_EQ(list.GetSelectedRow(), -1);
        UserActions::Click(dialog, IDOK);
    });
    report->ShowProperties();
    ASSERT_EQ(report->GetInstructions().GetSize(), 1u);
    EXPECT_NE(DYNAMIC_DOWNCAST(QSReportItem, report->GetInstructions().GetAt(0)), nullptr);
}

// After a removed row kept its instruction, rows and instructions no longer share their places: a
// new instruction still gets its row at the end, selected, and a moved row moves its own instruction.
TEST_F(ReportTemplateDialog, AddingAndMovingAfterAKeptInstructionWorkOnTheRowsOwnInstructions)
{
    report->GetInstructions().Add(new QSReportItem);
    auto* first = new CStringArray;
    first->Add("A");
    report->GetInstructions().Add(first);
    host.AnswerModal<DVXReportTemplate>([this](DVXReportTemplate& dialog) {
        CReportTemplateInstructionList& list = dialog.GetInstructionList();
        list.ClickByOperator(0);
        UserActions::Click(dialog, IDC_TEMPLATE_REMOVE);
        ASSERT_EQ(list.GetItemCount(), 1);

        Add(host, dialog, ID_TEMPLATE_ADD_TITLE);
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(list.GetSelectedRow(), 1) << "the new row is the last, and selected";
        EXPECT_NE(list.GetInstruction(1), nullptr);
        EXPECT_TRUE(Shown(dialog, IDC_TEMPLATE_TITLE_TEXT));
        UserActions::Type(dialog, IDC_TEMPLATE_TITLE_TEXT, "B");
        EXPECT_EQ(RowText(dialog, 1, 1), CString("B"));

        UserActions::Click(dialog, IDC_TEMPLATE_UP);
        EXPECT_EQ(RowText(dialog, 0, 1), CString("B"));
        EXPECT_EQ(RowText(dialog, 1, 1), CString("A"));
        EXPECT_EQ(list.GetSelectedRow(), 0);
        UserActions::Click(dialog, IDOK);
    });
    report->ShowProperties();
    const BKWObArray<CObject>& instructions = report->GetInstructions();
    ASSERT_EQ(instructions.GetSize(), 3u);
    EXPECT_NE(DYNAMIC_DOWNCAST(QSReportItem, instructions.GetAt(0)), nullptr);
    EXPECT_EQ(Lines(*DYNAMIC_DOWNCAST(CStringArray, instructions.GetAt(1))), std::vector<CString>{"B"});
    EXPECT_EQ(Lines(*DYNAMIC_DOWNCAST(CStringArray, instructions.GetAt(2))), std::vector<CString>{"A"});
}

// An instrument chosen with "Select" is named without its collection: "0 - Tracker". The list's
// names are the full labels ("Job::0 - Tracker"), so looked up by name the report would find no
// instrument and leave its tables out; it finds it by its label without the collection part.
TEST(ReportTemplateInstrument, AChosenInstrumentIsNamedWithoutItsCollectionAndFoundAgain)
{
    CTDoc doc;
    SetCurrentDoc(&doc);
    doc.GetDatabase().CreateDefaultCollection();
    Collection& collection = *doc.GetDatabase().GetActiveCollection();
    auto* tracker = new Instrument;
    tracker->SetName("Tracker");
    collection.GetInstruments().Add(tracker);
    auto* report = new VXReport;
    collection.GetReportTemplates().Add(report);

    ScriptedUiHost host;
    CString chosenCollection, chosenName;
    host.AnswerModal<DVXReportTemplate>([&](DVXReportTemplate& dialog) {
        host.AnswerMenu(ID_TEMPLATE_ADD_ITEM);
        UserActions::Click(dialog, IDC_TEMPLATE_ADD);
        UserActions::Click(dialog, IDC_TEMPLATE_ITEM_INSTRUMENT);
        host.AnswerModal<DSelectInstruments>([](DSelectInstruments& chooser) {
            dynamic_cast<CListBox*>(chooser.GetDlgItem(IDC_SELECT_INSTRUMENTS_LIST))->SelectByOperator(0);
            UserActions::Click(chooser, IDOK);
        });
        UserActions::Click(dialog, IDC_TEMPLATE_ITEM_SELECT);
        dialog.GetDlgItemText(IDC_TEMPLATE_ITEM_COLLECTION, chosenCollection);
        dialog.GetDlgItemText(IDC_TEMPLATE_ITEM_NAME, chosenName);
        UserActions::Click(dialog, IDOK);
    });
    report->ShowProperties();
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_EQ(chosenCollection, collection.GetName());
    EXPECT_EQ(chosenName, CString("0 - Tracker"));
    InstrumentIndex byName;
    EXPECT_FALSE(collection.GetInstruments().FindByName(chosenName, byName));
    ASSERT_EQ(report->GetInstructions().GetSize(), 1u);
    auto* reference = dynamic_cast<ReportItem*>(report->GetInstructions().GetAt(0));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->GetObject(), tracker) << "the report's instrument is found again";
    SetCurrentDoc(nullptr);
}

TEST(ReportTemplateText, LinesFromTheTitleBox)
{
    struct Case {
        const char* text;
        std::vector<CString> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"One", {"One"}},
        {"One\r\n", {"One"}},
        {"One\r\n\r\nThree", {"One", "", "Three"}},
        {"One\r\n\r\n", {"One", ""}},
        {"Lone\nfeed", {"Lonefeed"}},
    };
    for (const Case& c : cases) {
        CStringArray lines;
        DVXReportTemplate::TextToLines(c.text, lines);
        EXPECT_EQ(Lines(lines), c.lines) << c.text;
    }
}

} // namespace

namespace
{
// The dialog's resource numbers are what saved layouts and translations key on.
TEST(ReportTemplateResource, ControlsCarryTheirNumbersAndTexts)
{
    const platform::DialogTemplate* layout = platform::DialogTemplate::Find(519);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetCaption(), CString("VX Report Template"));
    const std::pair<int, const char*> expected[] = {
        {4693, ""},      {4567, "Template Name"}, {4542, ""},         {4472, "Report Instructions"},
        {4006, "Add"},   {4909, "Remove"},        {4932, nullptr},    {4931, nullptr},
        {4569, "Properties for Selected Instruction"},                {4628, "MARKER - DO NOT MOVE"},
        {5234, "Text"},  {5235, ""},              {5193, "Left File"}, {5191, ""},
        {5192, "..."},   {5197, "Right File"},    {5194, ""},         {5196, "..."},
        {5295, "Current View"}, {5289, "Callout View"}, {5294, "Select"}, {5292, "Collection"},
        {5293, "Callout View"}, {5291, ""},       {5290, ""},         {4555, "Object"},
        {4556, "Relationship"}, {4551, "Instrument"}, {4558, "Select"}, {4553, "Collection"},
        {4554, "Item"},  {4550, ""},              {4552, ""},         {5060, "Insert"},
        {5061, "Replace"}, {5059, ""},            {5063, ""},         {5062, ""},
        {4473, "Output Selection"}, {4772, "VX Report"}, {4770, "VX Doc"}, {4570, "Send to Current Job"},
        {4767, "Portable Document Format (PDF)"}, {4768, "Rich Text Format (RTF)"},
        {4766, "Microsoft Excel Workbook (XLS)"}, {4571, "Send to External File"},
        {4765, "Embedded Excel Workbook"}, {4759, "Collection"}, {4756, ""}, {4760, "Item"},
        {4758, ""},      {4761, "Output File"},   {4757, ""},         {4753, "..."},
        {4762, "Template File (optional)"},       {4763, ""},         {4755, "..."},
    };
    for (const auto& [id, text] : expected) {
        int found = 0;
        for (const platform::ControlTemplate& control : layout->GetControls())
            if (control.id == id) {
                ++found;
                if (text) {
                    EXPECT_EQ(control.text, CString(text)) << id;
                }
            }
        EXPECT_EQ(found, 1) << id;
    }
}
} // namespace
