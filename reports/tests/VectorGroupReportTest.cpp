// "Vector Container Report": one row per vector of a group in the working frame, opened from the
// group's property dialog.
#include "reports/VectorGroupReport.h"
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/DVCDiag.h"
#include "objects/Frame.h"
#include "objects/VectorContainer.h"
#include "olmarek/Transform.h"
#include "platform/print/CPrintDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UserActions.h"
#include "reports/DVCReport.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace vector_group_report_test
{

using platform::UserActions;

// Each test gets a fresh document holding one vector group and opens the report through the
// group's property dialog. Vectors, units, working frame and options have to be set before the
// report is opened, because the script given to Report reads a grid that is already filled.
class VectorGroupReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        SetCurrentDoc(&doc);
        // The group is handed to the first collection below and the fixture does not delete it;
        // the member is a plain pointer for the tests to work through.
        group = new VectorContainer(&doc);
        group->SetName("Skin");
        group->m_beginLabel = "Nominal";
        group->m_endLabel = "Measured";
        group->m_deltaLabel = "Deviation";
        doc.GetDatabase().GetAt(0)->GetBlobs().Add(group);
        ColorObOpt& scale = group->GetColorScale().GetOptions();
        // Lengths of 0.2, 0.8 and -0.8 in the tests fall inside, above and below these limits, and
        // 0.5 lies exactly on the upper one.
        scale.m_dHighTolerance = 0.5;
        scale.m_dLowTolerance = -0.5;
    }
    // The document is a member and is destroyed after TearDown, so the current-document pointer is
    // cleared while the document still exists.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // The working frame turned a quarter about Z and moved: its X is the world's Y.
    void TurnWorkingFrame()
    {
        // A working point (x, y, z) lies at world (10 - y, x, z), so working (3, 0, 0) is world
        // (10, 3, 0).
        Transform turned;
        turned.SetRotation(Vector(0, 0, 1), 90.0);
        turned.SetTranslation(Vector(10, 0, 0));
        auto* frame = new Frame;
        frame->SetName("Part");
        frame->SetTransform(turned);
        doc.GetDatabase().GetAt(0)->GetBlobs().Add(frame);
        // The frame is in the database before its reference is used. A failed assertion here
        // leaves this helper but not the test that called it.
        ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));
    }
    // The report as the group's property dialog opens it.
    void Report(std::function<void(DVCReport&)> script)
    {
        group->OpenPropertiesDialog();
        auto* properties = dynamic_cast<DVCDiag*>(group->GetPropertiesTracker().GetDlg());
        ASSERT_NE(properties, nullptr);
        // Expectations inside the script count for nothing if the script does not run, so this
        // flag makes a report that failed to open fail the test.
        bool shown = false;
        // The answer has to be registered before the click on the report button, because that
        // click opens a modal dialog and the script runs inside it. The script must leave the
        // dialog open; OK is pressed here afterwards.
        ui.AnswerModal<DVCReport>([&](DVCReport& dialog) {
            shown = true;
            script(dialog);
            UserActions::Click(dialog, IDOK);
        });
        UserActions::Click(*properties, IDC_VG_REPORT);
        EXPECT_TRUE(shown);
        properties->DestroyWindow();
    }
    static CString Text(DVCReport& dialog, ROWCOL row, ROWCOL col)
    {
        CString text;
        dialog.GetGrid().GetCellText(row, col, text);
        return text;
    }
    static double Number(DVCReport& dialog, ROWCOL row, ROWCOL col)
    {
        // NaN fails a comparison with a number, so a cell that yields no value cannot pass as
        // zero.
        double value = std::nan("");
        dialog.GetGrid().GetCellDouble(row, col, value);
        return value;
    }
    static std::optional<COLORREF> Background(DVCReport& dialog, ROWCOL row)
    {
        // The result is empty when the mark cell has no background of its own, which the test
        // without colouring relies on.
        return dialog.GetGrid().GetStyleRowCol(row, DVCReport::kMarkColumn).interior;
    }

    CTDoc doc;
    VectorContainer* group = nullptr;
    platform::testing::ScriptedUi ui;
};

// The grid numbering used throughout: rows 0 to 2 carry headings and vectors start at row 4.
// Column 1 is the name, 2 to 4 the begin point, 5 to 7 the end point, 8 to 10 the difference and
// 11 the signed length.
TEST_F(VectorGroupReport, HeadingsTitleAndOneRowPerVectorInTheWorkingFrame)
{
    TurnWorkingFrame();
    // World base (10, 3, 0) is working (3, 0, 0); the world vector (0, 0.3, 0.4) is working (0.3, 0, 0.4).
    group->AddNamedVector("V1", Vector(10, 3, 0), Vector(0, 0.3, 0.4));
    group->AddNamedVector("V2", Vector(10, 0, 0), Vector(0, 0, 2));
    doc.m_nUnits = 2;
    Report([](DVCReport& dialog) {
        const CString unit = "  [Millimeters]";
        EXPECT_EQ(Text(dialog, 0, 1), CString("Vector"));
        EXPECT_EQ(Text(dialog, 0, 2), "Nominal" + unit);
        EXPECT_EQ(Text(dialog, 0, 5), "Measured" + unit);
        EXPECT_EQ(Text(dialog, 0, 8), "Deviation" + unit);
        const char* headings[] = {"Name", "X", "Y", "Z", "X", "Y", "Z", "X", "Y", "Z", "Mag."};
        for (ROWCOL c = 0; c < 11; ++c)
            EXPECT_EQ(Text(dialog, 1, c + 1), CString(headings[c])) << c;
        EXPECT_EQ(Text(dialog, 2, 2), CString("Skin  (WCF = A::Part)"));
        // A COLORREF keeps blue in its high byte, so 0xFF0000 is blue. A missing colour becomes 0
        // and fails.
        EXPECT_EQ(dialog.GetGrid().GetStyleRowCol(2, 2).textColor.value_or(0), COLORREF(0xFF0000));
        EXPECT_FALSE(dialog.GetGrid().IsUndoEnabled());

        // The count equals the number of the last row: two vectors take rows 4 and 5.
        ASSERT_EQ(dialog.GetGrid().GetRowCount(), 5u);
        EXPECT_EQ(Text(dialog, 4, 1), CString("V1"));
        // The end point is begin plus difference, (3 + 0.3, 0, 0 + 0.4), and the length is the
        // root of 0.09 + 0.16, which is 0.5.
        const double expected[] = {3, 0, 0, 3.3, 0, 0.4, 0.3, 0, 0.4, 0.5};
        for (ROWCOL c = 0; c < 10; ++c)
            EXPECT_NEAR(Number(dialog, 4, c + 2), expected[c], 1e-4) << c;
        EXPECT_EQ(Text(dialog, 5, 1), CString("V2"));
        EXPECT_NEAR(Number(dialog, 5, 11), 2.0, 1e-4);
    });
}

TEST_F(VectorGroupReport, ReversedDirectionIsNegativeAndMarksAndColoursFollowTheSignedLength)
{
    // The background colours depend on this ranging method; the next test leaves it unset and
    // finds no background.
    group->GetColorScale().GetOptions().m_nRangingMethod = ColorObOpt::toleranceGoNoGo;
    group->AddNamedVector("Inside", Vector(0, 0, 0), Vector(0, 0, 0.2));
    group->AddNamedVector("Above", Vector(0, 0, 0), Vector(0, 0, 0.8));
    group->AddNamedVector("Below", Vector(0, 0, 0), Vector(0, 0, 0.8));
    // Index 2 is "Below", shown in row 4 + 2 = 6. Clearing the flag turns its length of 0.8 into
    // -0.8, which moves it from above the upper limit to below the lower one.
    group->GetVectors().GetAt(2)->m_direction = 0;
    Report([](DVCReport& dialog) {
        EXPECT_NEAR(Number(dialog, 6, 11), -0.8, 1e-4);
        EXPECT_EQ(Text(dialog, 4, DVCReport::kMarkColumn), CString(""));
        EXPECT_EQ(Text(dialog, 5, DVCReport::kMarkColumn), CString("+"));
        EXPECT_EQ(Text(dialog, 6, DVCReport::kMarkColumn), CString("-"));
        // Go/no-go: the mid colour (green) inside, the high colour (red) above, the low colour (blue) below.
        EXPECT_EQ(Background(dialog, 4).value_or(1), RGB(0, 255, 0));
        // The fallback 1 equals none of the three expected colours, so a cell without a background
        // fails here.
        EXPECT_EQ(Background(dialog, 5).value_or(1), RGB(255, 0, 0));
        EXPECT_EQ(Background(dialog, 6).value_or(1), RGB(0, 0, 255));
    });
}

TEST_F(VectorGroupReport, WithoutColouringTheMarkCellKeepsItsBackground)
{
    group->AddNamedVector("Above", Vector(0, 0, 0), Vector(0, 0, 0.8));
    Report([](DVCReport& dialog) {
        EXPECT_EQ(Text(dialog, 4, DVCReport::kMarkColumn), CString("+"));
        EXPECT_FALSE(Background(dialog, 4).has_value());
    });
}

TEST_F(VectorGroupReport, CosineModeShowsUnitDirectionsAndLeavesTheOtherColumns)
{
    group->AddNamedVector("V", Vector(1, 2, 3), Vector(1, -2, 2));
    Report([](DVCReport& dialog) {
        // Indexed by grid column, so elements 0 and 1 stay unset and are not read. The values are
        // taken before the click, while the dialog still shows differences.
        double delta[12];
        for (ROWCOL c = 2; c <= 11; ++c)
            delta[c] = Number(dialog, 4, c);
        UserActions::Click(dialog, IDC_VCR_SHOW_IJK);
        EXPECT_EQ(dialog.m_displayMode, int(DVCReport::cosinesAndMagnitude));
        EXPECT_EQ(Text(dialog, 1, 8), CString("i"));
        EXPECT_EQ(Text(dialog, 1, 10), CString("k"));
        // The vector (1, -2, 2) has length 3, the root of 1 + 4 + 4.
        const double cosines[] = {1.0 / 3, -2.0 / 3, 2.0 / 3};
        double squares = 0;
        for (ROWCOL c = 0; c < 3; ++c) {
            EXPECT_NEAR(Number(dialog, 4, 8 + c), cosines[c], 1e-4);
            squares += Number(dialog, 4, 8 + c) * Number(dialog, 4, 8 + c);
        }
        // With each cosine allowed to be off by 1e-4, the sum of squares can be off by about 2 *
        // 1e-4 * 5/3 = 3.3e-4, so the tolerance is wider here.
        EXPECT_NEAR(squares, 1.0, 1e-3);
        for (ROWCOL c : {2u, 3u, 4u, 5u, 6u, 7u, 11u})
            EXPECT_DOUBLE_EQ(Number(dialog, 4, c), delta[c]) << c;
        EXPECT_NEAR(delta[11], 3.0, 1e-4);
    });
}

TEST_F(VectorGroupReport, BeyondLimitsOnlyListsNoVectorOnALimitAndLeavesItsRowEmpty)
{
    group->m_bOutOfToleranceOnly = 1;
    // 0.5 and 0.75 are exact in binary, so the comparison with the limit is not blurred by
    // rounding.
    group->AddNamedVector("OnLimit", Vector(0, 0, 0), Vector(0, 0, 0.5));
    group->AddNamedVector("Beyond", Vector(0, 0, 0), Vector(0, 0, 0.75));
    Report([](DVCReport& dialog) {
        // Both vectors still count as rows. The listed one moves up to row 4 and the row left over
        // at the end is blank.
        ASSERT_EQ(dialog.GetGrid().GetRowCount(), 5u);
        EXPECT_EQ(Text(dialog, 4, 1), CString("Beyond"));
        EXPECT_EQ(Text(dialog, 5, 1), CString(""));
    });
}

TEST_F(VectorGroupReport, TheDialogsControlsHaveTheirNumbersAndPrintingOffersTheSelection)
{
    Report([this](DVCReport& dialog) {
        const std::pair<int, const char*> controls[] = {{IDOK, "Done"},
                                                        {4841, "Print"},
                                                        {4414, "Excel Export"},
                                                        {4876, "Show Delta and Magnitude"},
                                                        {4877, "Show i, j, k, and Magnitude"}};
        for (const auto& [id, caption] : controls) {
            CWnd* control = dialog.GetDlgItem(id);
            ASSERT_NE(control, nullptr) << id;
            CString text;
            control->GetWindowText(text);
            EXPECT_EQ(text, CString(caption)) << id;
        }
        EXPECT_NE(dynamic_cast<CGridControl*>(dialog.GetDlgItem(4484)), nullptr) << "the grid";
        EXPECT_EQ(dialog.GetGrid().StandardStyle().control.value_or(0), CGXStyle::ControlStatic);

        bool selectionOffered = false;
        // This dialog opens from within the report's own script, so its answer is registered here,
        // ahead of the click on Print. It is cancelled once the state of the selection control has
        // been read.
        ui.AnswerModal<CPrintDialog>([&selectionOffered](CPrintDialog& print) {
            CWnd* selection = print.GetDlgItem(CPrintDialog::IDC_SELECTION);
            selectionOffered = selection && selection->IsWindowEnabled();
            UserActions::Click(print, IDCANCEL);
        });
        UserActions::Click(dialog, 4841);
        EXPECT_TRUE(selectionOffered) << "the print dialog offers the selection";
    });
}

TEST_F(VectorGroupReport, AnEmptyGroupShowsOnlyTheHeadingRows)
{
    Report([](DVCReport& dialog) {
        // Row 4 exists even without a vector, so the count is one less than with two vectors, not
        // two less.
        EXPECT_EQ(dialog.GetGrid().GetRowCount(), 4u);
        EXPECT_EQ(Text(dialog, 2, 2), CString("Skin  (WCF = ") + CString(GetCurrentDoc()->m_strWorkingFrameName) + ")");
    });
}

// An application that keeps every right but printing.
class NoPrintingApp : public CWinApp, public ProgramRights
{
public:
    NoPrintingApp() : CWinApp("Veltrane") {}
    bool IsGranted(SecurityRight right) const override { return right != SecurityRight::PrintJobs; }
    void ShowAccessDenied() const override {}
};

TEST_F(VectorGroupReport, WithoutThePrintRightNeitherPrintNorExportCanBePressed)
{
    // Nothing passes the application to the dialog; it has to exist before the report opens for
    // its rights to apply.
    NoPrintingApp app;
    Report([](DVCReport& dialog) {
        EXPECT_FALSE(dialog.GetDlgItem(IDC_VCR_PRINT)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_VCR_EXCEL)->IsWindowEnabled());
    });
}

TEST_F(VectorGroupReport, ThePropertyDialogsReportButtonOpensItWithTheGroupsLabels)
{
    // The steps of Report are written out here because the script needs the property dialog
    // itself, to compare it with the report's owner.
    group->AddNamedVector("V1", Vector(0, 0, 0), Vector(1, 0, 0));
    group->OpenPropertiesDialog();
    auto* properties = dynamic_cast<DVCDiag*>(group->GetPropertiesTracker().GetDlg());
    ASSERT_NE(properties, nullptr);
    bool shown = false;
    ui.AnswerModal<DVCReport>([&](DVCReport& dialog) {
        shown = true;
        EXPECT_EQ(dialog.m_pOwner, properties);
        EXPECT_EQ(dialog.GetVectorGroup(), group) << "the group is read through its dialog";
        EXPECT_EQ(dialog.m_deltaLabel, CString("Deviation"));
        EXPECT_EQ(Text(dialog, 4, 1), CString("V1"));
        UserActions::Click(dialog, IDOK);
    });
    UserActions::Click(*properties, IDC_VG_REPORT);
    EXPECT_TRUE(shown);
    properties->DestroyWindow();
}

} // namespace vector_group_report_test
