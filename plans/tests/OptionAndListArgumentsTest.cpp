// Arguments holding an options record, and reference lists: what the step grid shows, and plans
// holding them saved and read back.
#include "PlanTestSupport.h"
#include "document/CTDoc.h"
#include "fitting/DFitDOFOpts.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/arguments/MPRefListArguements.h"
#include "relationships/DPtToSurfOpts.h"
#include "res/resource.h"
#include "surfacing/SurfProjOpts.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Checks plan arguments whose own value is an options record or a list of entries. A test makes an
// argument, reaches the record by casting GetOwnValue to its typed class, changes it directly or
// through the dialog that Edit opens, and then compares GetDisplayText, which follows the record.
// The list tests place arguments in the steps of a plan, and the last one saves and reloads that
// plan. Tests that need a current document set it before making arguments and reset it to null
// before the local document is destroyed.
TEST(OptionBlockArguments, NewBlocksShowTheirRecordsDefaults)
{
    CTDoc document;
    // Fixes the number format, as the text expected for code 373 shows lengths with three
    // decimals.
    document.m_nDecimalPlaces = 3;
    SetCurrentDoc(&document);
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {180, "Object To Probe Vectors"},
        {181, ""},
        {182, "Current View"},
        {183, "None"},
        {184, "VX Report:  ::My Report"},
        {355, "Default DOF"},
        {372, "InActive"},
        {373, "H = 0.000  L = 0.000  "},
        {374, "InActive"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MPArguement> argument(MakeArgument(c.code));
        EXPECT_EQ(argument->GetTypeCode(), c.code);
        EXPECT_EQ(argument->GetMode(), CString("Set Options")) << c.code;
        EXPECT_EQ(argument->GetDisplayText(), CString(c.text)) << c.code;
        // Outside mode "Set Options" the record's text is not shown. Code 181 is blank in both
        // modes, so this check says something new only for the other codes.
        argument->SetMode(0, 0, "Other", nullptr);
        EXPECT_EQ(argument->GetDisplayText(), CString()) << c.code;
    }
    // The document is a local object; without this the current document pointer would outlive it.
    SetCurrentDoc(nullptr);
}

TEST(OptionBlockArguments, FitFreedomsAreSetInTheirDialogAndComeBackOnlyOnOk)
{
    platform::testing::ScriptedUi ui;
    std::unique_ptr<MPArguement> argument(MakeArgument(355));
    ASSERT_TRUE(dynamic_cast<MPFitDOFOptionsArguement*>(argument.get()));
    // Refers to the record inside the argument, so it shows what each Edit call leaves there
    // without being fetched again.
    const FitDOFOpts& own = static_cast<MPArgReturnFitDOFOptions*>(argument->GetOwnValue())->m_value;

    // The box starts checked, so the click clears it. Cancel must drop that change, and the flag
    // is still 1 afterwards.
    ui.AnswerModal<DFitDOFOpts>([](DFitDOFOpts& dialog) {
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ALLOW_RY), 1u);
        platform::UserActions::Click(dialog, IDC_ALLOW_RY);
        platform::UserActions::Click(dialog, IDC_FIT_DOF_CANCEL);
    });
    argument->Edit();
    EXPECT_EQ(own.m_flags[FitDOFOpts::allowRy], 1);
    EXPECT_EQ(argument->GetDisplayText(), CString("Default DOF"));

    // The same click ended with OK: now the flag goes from 1 to 0 and the text turns to "Custom
    // DOF".
    ui.AnswerModal<DFitDOFOpts>([](DFitDOFOpts& dialog) {
        platform::UserActions::Click(dialog, IDC_ALLOW_RY);
        platform::UserActions::Click(dialog, IDOK);
    });
    argument->Edit();
    EXPECT_EQ(own.m_flags[FitDOFOpts::allowRy], 0);
    EXPECT_EQ(own.m_flags[FitDOFOpts::rotateAboutCentroid], 0);
    EXPECT_EQ(argument->GetDisplayText(), CString("Custom DOF"));
    std::unique_ptr<MPArguement> copy(argument->Clone());
    EXPECT_EQ(copy->GetDisplayText(), CString("Custom DOF"));

    // Turning about the centroid plays no part; an allowed scale makes the freedoms custom.
    FitDOFOpts& edited = static_cast<MPArgReturnFitDOFOptions*>(argument->GetOwnValue())->m_value;
    // Resets the whole record first; otherwise the freedom switched off in the dialog would keep
    // the text at "Custom DOF" whatever the centroid flag does.
    edited = FitDOFOpts();
    edited.m_flags[FitDOFOpts::rotateAboutCentroid] = 0;
    EXPECT_EQ(argument->GetDisplayText(), CString("Default DOF"));
    edited.m_flags[FitDOFOpts::allowScale] = 1;
    EXPECT_EQ(argument->GetDisplayText(), CString("Custom DOF"));
    ui.VerifyAllAnswersUsed();
}

TEST(OptionBlockArguments, ProjectionOptionsAreSetInThePlanFormOfTheirDialog)
{
    platform::testing::ScriptedUi ui;
    CTDoc document;
    SetCurrentDoc(&document);
    // Starts at 0 so that the 1 found after Edit must have been set by it. This flag belongs to
    // the document's options, not to the argument's record.
    document.m_pSurfProjOpts->m_bSingleResult = 0;
    std::unique_ptr<MPArguement> argument(MakeArgument(180));
    SurfProjOpts& own = static_cast<MPArgReturnProjectionOptions*>(argument->GetOwnValue())->m_value;

    // The plan form: one output only, without the results prefix and the note.
    ui.AnswerModal<DPtToSurfOpts>([](DPtToSurfOpts& dialog) {
        EXPECT_FALSE(dialog.GetDlgItem(IDC_PSO_PREFIX)->IsWindowVisible());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_PSO_INFO)->IsWindowVisible());
        platform::UserActions::Click(dialog, IDC_PSO_OBJECT_POINTS);
        platform::UserActions::Click(dialog, IDOK);
    });
    argument->Edit();
    EXPECT_EQ(document.m_pSurfProjOpts->m_bSingleResult, 1);
    // The outputs exclude one another: choosing index 6 must also clear the one behind the default
    // text "Object To Probe Vectors".
    const BOOL chosen[7] = {0, 0, 0, 0, 0, 0, 1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(own.m_bOutput[i], chosen[i]) << i;
    EXPECT_EQ(argument->GetDisplayText(), CString("Points on Object"));

    // Cancel keeps the record.
    ui.AnswerModal<DPtToSurfOpts>([](DPtToSurfOpts& dialog) {
        // Picks a different output and cancels. Index 6 must stay set and index 2 must stay clear.
        platform::UserActions::Click(dialog, IDC_PSO_OFFSET_TO_TARGET);
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    argument->Edit();
    EXPECT_EQ(own.m_bOutput[6], 1);
    EXPECT_EQ(own.m_bOutput[2], 0);
    ui.VerifyAllAnswersUsed();
    SetCurrentDoc(nullptr);
}

TEST(OptionBlockArguments, ACloneCarriesTheRecordButTheSummaryOnlyItsFileNames)
{
    MPToleranceScalarOptionsArguement tolerance;
    // Set takes the low limit first and also switches both limits on. The clone's values are
    // compared exactly because they are copied, not calculated.
    static_cast<MPArgReturnToleranceScalarOptions*>(tolerance.GetOwnValue())->m_value.Set(-0.1, 0.2);
    std::unique_ptr<MPArguement> copy(tolerance.Clone());
    const Tolerance& copied = static_cast<MPArgReturnToleranceScalarOptions*>(copy->GetOwnValue())->m_value;
    EXPECT_EQ(copied.m_dHigh, 0.2);
    EXPECT_EQ(copied.m_dLow, -0.1);
    EXPECT_TRUE(copied.m_bHighOn && copied.m_bLowOn);

    MPReportUserSummaryOptionsArguement summary;
    UserSummaryReportOptions& own = static_cast<MPArgReturnReportUserSummaryOptions*>(summary.GetOwnValue())->m_value;
    own.m_rightFile = "right.txt";
    CStringArray lines;
    lines.Add("extra");
    // Lines given to the left side do not count in the display text, which reads "Right" because
    // of the file name. The clone takes over the file name but not these lines, so code that needs
    // them in a copy has to set them again.
    own.SetLeftLines(lines);
    EXPECT_EQ(summary.GetDisplayText(), CString("Right"));
    std::unique_ptr<MPArguement> summaryCopy(summary.Clone());
    const UserSummaryReportOptions& copiedSummary =
        static_cast<MPArgReturnReportUserSummaryOptions*>(summaryCopy->GetOwnValue())->m_value;
    EXPECT_EQ(copiedSummary.m_rightFile, CString("right.txt"));
    EXPECT_FALSE(copiedSummary.HasLeftContent());
}

TEST(ReferenceListArguments, TheGridShowsTheEntryCountAndOneRowPerEntry)
{
    MPWrapper plan;
    // Step 0 exists to be pointed at by the reference entry below.
    AddCommandStep(plan, 1000);
    MPStep& step = AddCommandStep(plan, 2893);
    MPArguement& points = *step.GetArgumentAt(1);
    EXPECT_STREQ(points.GetRuntimeClass()->m_lpszClassName, "MPPointNameRefListArguement");
    EXPECT_EQ(points.GetDisplayText(), CString("Empty"));
    AddListEntry<MPPointNameArguement>(step, 1, "Part::G::P1");
    // This entry is put together by hand because it refers to another argument instead of holding
    // a name. It gets its plan and step before SetReference, which gives its target as step 0,
    // argument 1 of the plan.
    auto* referring = new MPPointNameArguement;
    referring->SetWrapper(&plan);
    referring->SetStep(&step);
    static_cast<MPArgReturnArgList*>(points.GetOwnValue())->m_entries.Add(referring);
    ASSERT_TRUE(referring->SetReference(0, 1));
    // The count text begins with a space and always uses the plural: a single entry reads " 1
    // Entries". An empty list reads "Empty".
    EXPECT_EQ(points.GetDisplayText(), CString(" 2 Entries"));
    CStringArray rows;
    points.GetValueTextList(rows);
    ASSERT_EQ(rows.GetSize(), 2);
    EXPECT_EQ(rows[0], CString("Part::G::P1"));
    EXPECT_EQ(rows[1], CString("Ref {S0 A1}"));
    // A typed text is refused outside mode "Variable", which names the variable.
    EXPECT_FALSE(points.SetValueText("PTS"));
    points.SetMode(0, 0, "Variable", nullptr);
    EXPECT_TRUE(points.SetValueText("PTS"));
    // The variable's name replaces the count, although two entries were added to the list.
    EXPECT_EQ(points.GetDisplayText(), CString("PTS"));
}

TEST(ReferenceListArguments, PlansWithListsAndBlocksAreReadBackByteForByte)
{
    ScratchFolder folder;
    MPWrapper plan;
    MPStep& define = AddCommandStep(plan, 4017);
    SetText(define, 0, "Part::Inspection");
    // Fills two lists with different entry types, and an options block after them, so that the
    // file holds both kinds of value.
    AddListEntry<MPStringArguement>(define, 1, "Title");
    AddListEntry<MPCollectionObjectNameArguement>(define, 6, "Part::G");
    auto* output = static_cast<MPArgReturnReportOutputOptions*>(define.GetArgumentAt(7)->GetOwnValue());
    output->m_value.m_nKind = ReportOutput::PdfFile;
    output->m_value.m_strFile = "out.pdf";
    const CString path = (folder / "lists.mp").c_str();
    ASSERT_TRUE(plan.SaveToFile(path));

    MPWrapper read;
    ASSERT_TRUE(read.LoadFromFile(path));
    const CString again = (folder / "again.mp").c_str();
    ASSERT_TRUE(read.SaveToFile(again));
    // Compares the second save with the first, so anything lost or changed by loading shows up.
    // Something already dropped by the first save would go unnoticed here, which is why the
    // contents are checked as well.
    EXPECT_EQ(ScratchFolder::Read(again.GetString()), ScratchFolder::Read(path.GetString()));
    MPStep& step = *read.GetStepAt(0);
    EXPECT_EQ(step.GetArgumentAt(1)->GetDisplayText(), CString(" 1 Entries"));
    CStringArray title;
    ASSERT_TRUE(step.GetStringList(1, 510, title));
    ASSERT_EQ(title.GetSize(), 1);
    EXPECT_EQ(title[0], CString("Title"));
    EXPECT_EQ(step.GetArgumentAt(7)->GetDisplayText(), CString("Adobe PDF File: out.pdf"));
}

} // namespace
