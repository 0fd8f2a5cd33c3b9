// The property dialogs of report elements: the item and view choosers and the output file dialog.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/selection/DSelectObjects.h"
#include "objects/Container.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/CalloutPageView.h"
#include "reports/ReportItem.h"
#include "reports/ReportOutput.h"
#include "reports/ReportPropertyDialogs.h"
#include "reports/ReportView.h"
#include "res/resource.h"
#include "testsupport/platform/TreeSearch.h"

#include <gtest/gtest.h>

#include <optional>

namespace report_element_dialogs_test
{

using platform::UserActions;
using platform::testing::FindLabel;

// Keeps the last file dialog's request.
class FileRecordingHost : public platform::ScriptedUiHost
{
public:
    FileRecordingHost()
    {
        // Problems the host reports become test failures at once. ADD_FAILURE does not end the
        // test, so the code after it still runs.
        SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }
    // The host is a fixture member, so this runs after the test body. An answer left over means
    // that an expected dialog never opened.
    ~FileRecordingHost() override { VerifyAllAnswersUsed(); }
    bool ChooseFile(platform::FileDialogRequest& request) override
    {
        // Copied before the base class answers, since it gets the request by reference and may
        // write the chosen file into it. The copy therefore shows what the dialog asked for.
        asked = request;
        return ScriptedUiHost::ChooseFile(request);
    }
    // Empty until the first file dialog. Later requests overwrite it, and nothing resets it in
    // between.
    std::optional<platform::FileDialogRequest> asked;
};

class ReportElementDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        // The current document is state shared beyond this fixture, set here for the dialogs and
        // cleared again in TearDown.
        SetCurrentDoc(&doc);
        Collection& active = *doc.GetDatabase().GetActiveCollection();
        auto* group = new Container;
        group->SetName("Flange");
        // The group and the page below are the objects the tests pick by label in the chooser.
        // Both go into the active collection, whose name the dialogs are then expected to fill in.
        active.GetBlobs().Add(group);
        auto* page = new CalloutPageView;
        page->SetName("Front");
        active.GetCallouts().Add(page);
    }
    // Runs before the fixture's members are destroyed, so the current document pointer is cleared
    // while doc still exists.
    void TearDown() override { SetCurrentDoc(nullptr); }
    CString Active() { return doc.GetDatabase().GetActiveCollection()->GetName(); }
    // Only queues the answer; the lambda runs once the chooser opens. It must be called before the
    // click on the select button, which opens the chooser and needs the answer waiting. The label
    // is kept as a bare pointer, so pass a string literal.
    static void DoubleClickInChooser(FileRecordingHost& host, const char* label)
    {
        host.AnswerModal<DSelectObjects>([label](DSelectObjects& chooser) {
            auto& tree = *dynamic_cast<CTreeCtrl*>(chooser.GetDlgItem(IDC_SELECT_OBJECTS_TREE));
            tree.DoubleClickByOperator(FindLabel(tree, label));
        });
    }

    // Declared before the host and so destroyed after it: the document still exists while the host
    // checks for unused answers.
    CTDoc doc;
    FileRecordingHost host;
};

TEST_F(ReportElementDialogs, TheOutputFileDialogOffersRtfFilesOnlyForAnRtfOutput)
{
    // Kind 4 is the RTF output. Kinds 0 and 3 stand for the rest, to show that PDF is the fallback
    // even when no output is chosen.
    const struct {
        int kind;
        const char* extension;
        const char* filter;
    } cases[] = {{4, ".rtf", "RTF Files (*.rtf)"}, {0, ".pdf", "PDF Files (*.pdf)"}, {3, ".pdf", "PDF Files (*.pdf)"}};
    for (const auto& c : cases) {
        ReportOutput output;
        output.m_nKind = c.kind;
        output.m_strFile = "old.out";
        // Both answers are queued before EditProperties, which runs the dialog and returns only
        // when it closes. The file answer is used by the click on the select button inside this
        // one.
        host.AnswerModal<DReportOutputProp>([](DReportOutputProp& dialog) {
            UserActions::Click(dialog, IDC_REPORT_SELECT);
            UserActions::Click(dialog, IDOK);
        });
        host.AnswerFile(CString("/reports/chosen.out"));
        ASSERT_TRUE(output.EditProperties()) << c.kind;
        ASSERT_TRUE(host.asked.has_value());
        // False makes it a save dialog, which is why the overwrite prompt is checked as well.
        EXPECT_FALSE(host.asked->open);
        EXPECT_EQ(host.asked->defaultExt, c.extension) << c.kind;
        ASSERT_FALSE(host.asked->filters.empty());
        EXPECT_EQ(host.asked->filters[0].first, c.filter) << c.kind;
        EXPECT_EQ(host.asked->fileName, "old.out") << "the current file is offered";
        EXPECT_TRUE(host.asked->flags & OFN_OVERWRITEPROMPT);
        // The path is stored as chosen: ".out" is not exchanged for the default extension.
        EXPECT_EQ(output.m_strFile, "/reports/chosen.out") << c.kind;
    }

    // A cancelled file dialog keeps the typed name.
    ReportOutput output;
    host.AnswerModal<DReportOutputProp>([](DReportOutputProp& dialog) {
        // Typed before the file dialog opens, so there is a name in the field that a cancel could
        // wrongly clear.
        UserActions::Type(dialog, IDC_REPORT_FILE, "typed.pdf");
        UserActions::Click(dialog, IDC_REPORT_SELECT);
        UserActions::Click(dialog, IDOK);
    });
    // An empty list of files stands for cancelling the dialog.
    host.AnswerFile(std::vector<CString>{});
    ASSERT_TRUE(output.EditProperties());
    EXPECT_EQ(output.m_strFile, "typed.pdf");
}

TEST_F(ReportElementDialogs, SelectItemNamesTheChosenObjectAndNoneChoosesNothing)
{
    ReportItem item;
    item.m_nKind = 1;
    host.AnswerModal<DReportItemProp>([this](DReportItemProp& dialog) {
        // Queued from inside the item dialog's own answer, just ahead of the click that opens the
        // chooser.
        DoubleClickInChooser(host, "Flange");
        UserActions::Click(dialog, IDC_REPORT_SELECT);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(item.EditProperties());
    EXPECT_EQ(item.m_strCollection, Active());
    EXPECT_EQ(item.m_strItem, "Flange");
    EXPECT_EQ(item.m_nKind, 1);

    // A new item has the kind "none", so the select button has nothing to choose from. No chooser
    // answer is queued, and the typed name must survive the click.
    ReportItem none;
    host.AnswerModal<DReportItemProp>([](DReportItemProp& dialog) {
        UserActions::Type(dialog, IDC_REPORT_ITEM_NAME, "Typed");
        UserActions::Click(dialog, IDC_REPORT_SELECT); // no chooser opens
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(none.EditProperties());
    EXPECT_EQ(none.m_strItem, "Typed");
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(ReportElementDialogs, SelectViewFillsTheCalloutNamesWhateverTheViewKind)
{
    ReportView view;
    // Kind 0 is used on purpose: unlike the item dialog, this one opens its chooser for it, and
    // picking a callout page does not switch the kind to callout.
    view.m_nKind = 0;
    host.AnswerModal<DReportViewProp>([this](DReportViewProp& dialog) {
        DoubleClickInChooser(host, "Front");
        UserActions::Click(dialog, IDC_REPORT_SELECT);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(view.EditProperties());
    EXPECT_EQ(view.m_strCollection, Active());
    EXPECT_EQ(view.m_strCalloutView, "Front");
    EXPECT_EQ(view.m_nKind, 0) << "the kind stays";
}

// The output kind is one of five radio buttons across the dialog's group boxes; a kind the dialog
// does not offer (an Excel file) shows none checked and stays as it was.
TEST_F(ReportElementDialogs, TheOutputKindIsOneRadioButtonAcrossItsGroups)
{
    ReportOutput output;
    output.m_nKind = 0;
    host.AnswerModal<DReportOutputProp>([](DReportOutputProp& dialog) {
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_REPORT_OUTPUT_NONE), UINT(BST_CHECKED));
        UserActions::Click(dialog, IDC_REPORT_OUTPUT_RTF);
        // Windows clears other radio buttons only within one group, so buttons in different group
        // boxes need the dialog itself to uncheck them.
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_REPORT_OUTPUT_NONE), UINT(BST_UNCHECKED));
        // Pressed while RTF is checked but the output still has kind 0, which alone would ask for
        // a PDF file. The extension expected below shows that the checked button decides, not the
        // stored kind.
        UserActions::Click(dialog, IDC_REPORT_SELECT);
        // Changed again after the file was chosen: the button checked at OK gives the stored kind,
        // so the result is 1 and not 4.
        UserActions::Click(dialog, IDC_REPORT_OUTPUT_VX_REPORT);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_REPORT_OUTPUT_RTF), UINT(BST_UNCHECKED));
        UserActions::Click(dialog, IDOK);
    });
    host.AnswerFile(CString("/reports/chosen.rtf"));
    ASSERT_TRUE(output.EditProperties());
    ASSERT_TRUE(host.asked.has_value());
    EXPECT_EQ(host.asked->defaultExt, ".rtf") << "the checked RTF button asks for an RTF file";
    EXPECT_EQ(output.m_nKind, 1);

    const struct {
        UINT button;
        int kind;
    } kinds[] = {{IDC_REPORT_OUTPUT_NONE, 0},        {IDC_REPORT_OUTPUT_VX_REPORT, 1}, {IDC_REPORT_OUTPUT_VX_DOCUMENT, 2},
                 {IDC_REPORT_OUTPUT_PDF, 3},         {IDC_REPORT_OUTPUT_RTF, 4}};
    for (const auto& k : kinds) {
        ReportOutput chosen;
        // Starts from kind 3 so that each other button has to change the value; the PDF row checks
        // that clicking the button already checked keeps it.
        chosen.m_nKind = 3;
        // Capturing k by reference works because the answer runs inside EditProperties, in the
        // same pass of the loop.
        host.AnswerModal<DReportOutputProp>([&k](DReportOutputProp& dialog) {
            UserActions::Click(dialog, k.button);
            UserActions::Click(dialog, IDOK);
        });
        ASSERT_TRUE(chosen.EditProperties());
        EXPECT_EQ(chosen.m_nKind, k.kind);
    }

    ReportOutput excel;
    excel.m_nKind = 5;
    host.AnswerModal<DReportOutputProp>([](DReportOutputProp& dialog) {
        for (UINT id : {IDC_REPORT_OUTPUT_NONE, IDC_REPORT_OUTPUT_VX_REPORT, IDC_REPORT_OUTPUT_VX_DOCUMENT,
                        IDC_REPORT_OUTPUT_PDF, IDC_REPORT_OUTPUT_RTF})
            EXPECT_EQ(dialog.IsDlgButtonChecked(id), UINT(BST_UNCHECKED)) << id;
        // With no button checked, OK must leave the kind alone rather than store 0 or some
        // "nothing checked" value.
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(excel.EditProperties());
    EXPECT_EQ(excel.m_nKind, 5);
}

// The item and view kinds are their dialogs' radio buttons, in the order of the kinds.
TEST_F(ReportElementDialogs, TheItemAndViewKindsAreTheirRadioButtons)
{
    ReportItem item;
    host.AnswerModal<DReportItemProp>([](DReportItemProp& dialog) {
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_REPORT_ITEM_NONE), UINT(BST_CHECKED));
        UserActions::Click(dialog, IDC_REPORT_ITEM_RELATIONSHIP);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(item.EditProperties());
    EXPECT_EQ(item.m_nKind, 2);

    ReportView view;
    // Starts at 2 and ends at 1, so the test covers both ways: the stored kind checks its button
    // on opening, and the button clicked last sets the kind on OK.
    view.m_nKind = 2;
    host.AnswerModal<DReportViewProp>([](DReportViewProp& dialog) {
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_REPORT_VIEW_CALLOUT), UINT(BST_CHECKED));
        UserActions::Click(dialog, IDC_REPORT_VIEW_CURRENT);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(view.EditProperties());
    EXPECT_EQ(view.m_nKind, 1);
}

} // namespace report_element_dialogs_test
