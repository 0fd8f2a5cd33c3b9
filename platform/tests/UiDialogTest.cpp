/*
 * Runs dialogs without a person at the screen and checks data exchange, validation, keyboard
 * handling, lifetime and templates. A template registered under an id describes the controls, and
 * DValues ties its members to them in DoDataExchange. For a modal dialog the test first queues a
 * callback with AnswerModal; DoModal then runs it on the open dialog, where UserActions types and
 * clicks as an operator would. Such a callback has to end the dialog by OK, Cancel or EndDialog.
 * Modeless dialogs are created directly and driven by the test body. The last tests cover template
 * lookup and the print dialog.
 */
#include "platform/core/Exceptions.h"
#include "platform/print/CPrintDialog.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UserActions.h"

#include "testsupport/platform/UiTestSupport.h"

using platform::DialogTemplate;
using platform::UserActions;

namespace {

constexpr UINT IDD_VALUES = 9001;
constexpr int IDC_NAME = 1001;
constexpr int IDC_COUNT = 1002;
constexpr int IDC_SIZE = 1003;
constexpr int IDC_RATIO = 1004;
constexpr int IDC_LEVEL = 1005;
constexpr int IDC_ENABLED = 1006;
// The ids of the three radio buttons are consecutive because the tests ask for the checked one by
// the range from IDC_SMALL to IDC_LARGE.
constexpr int IDC_SMALL = 1007;
constexpr int IDC_MEDIUM = 1008;
constexpr int IDC_LARGE = 1009;
constexpr int IDC_COLOUR = 1010;
constexpr int IDC_SHAPES = 1011;
constexpr int IDC_NOTES = 1012;

// A namespace-scope object, so the template is registered before a test looks it up. The order of
// the controls matters: the tests expect the name field to get the first focus and the list to
// follow the combo directly.
const platform::DialogRegistration valuesDialog([] {
    return DialogTemplate(IDD_VALUES, "Values")
        .Edit(IDC_NAME)
        .Edit(IDC_COUNT)
        .Edit(IDC_SIZE)
        .Edit(IDC_RATIO)
        .Edit(IDC_LEVEL)
        .Check(IDC_ENABLED, "Enabled")
        .Group("Size")
        .Radio(IDC_SMALL, "Small")
        .Radio(IDC_MEDIUM, "Medium")
        .Radio(IDC_LARGE, "Large")
        .EndGroup()
        .Combo(IDC_COLOUR, CBS_DROPDOWNLIST, {"Red", "Green", "Blue"})
        .List(IDC_SHAPES, LBS_NOTIFY, {"Circle", "Square"})
        .Edit(IDC_NOTES, ES_MULTILINE | ES_WANTRETURN)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

class DValues : public CDialog {
public:
    explicit DValues(CWnd* parent = nullptr) : CDialog(IDD_VALUES, parent) {}

    CString name = "first";
    int count = 3;
    UINT size = 7;
    double ratio = 0.25;
    BYTE level = 9;
    int enabled = 1;
    // The radio choice and the colour are zero-based indexes, so 1 is Medium and 2 is Blue; the
    // shape is exchanged by its text instead.
    int sizeChoice = 1;
    int colour = 2;
    CString shape = "Square";
    CListBox shapes;

protected:
    // The same code fills the controls from the members and reads them back; the exchange object
    // carries the direction. A check stands right after the field it belongs to, because a failure
    // stops the exchange there and puts the focus on that field. Members further down then keep
    // their old values, so reordering these lines changes what a rejected OK leaves behind.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, IDC_NAME, name);
        DDV_MaxChars(dx, name, 8);
        DDX_Text(dx, IDC_COUNT, count);
        DDV_MinMaxInt(dx, count, 0, 10);
        DDX_Text(dx, IDC_SIZE, size);
        DDX_Text(dx, IDC_RATIO, ratio);
        DDX_Text(dx, IDC_LEVEL, level);
        DDX_Check(dx, IDC_ENABLED, enabled);
        DDX_Radio(dx, IDC_SMALL, sizeChoice);
        DDX_CBIndex(dx, IDC_COLOUR, colour);
        // Binds the member to the list the template made, so that dialog.shapes can be used as the
        // control itself.
        DDX_Control(dx, IDC_SHAPES, shapes);
        DDX_LBString(dx, IDC_SHAPES, shape);
    }
};

CString TextOf(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

TEST(UiDialog, AModalDialogShowsItsMembersAndTakesBackTheOperatorsValuesOnOk)
{
    platform::testing::ScriptedUi ui;
    DValues dialog;
    // Queued before DoModal, which would otherwise find no answer for the dialog and fail.
    ui.AnswerModal<DValues>([](DValues& dlg) {
        EXPECT_EQ(TextOf(dlg, IDC_NAME), "first");
        EXPECT_EQ(TextOf(dlg, IDC_COUNT), "3");
        EXPECT_EQ(TextOf(dlg, IDC_RATIO), "0.25");
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_ENABLED), 1u);
        EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_SMALL, IDC_LARGE), IDC_MEDIUM);
        EXPECT_EQ(TextOf(dlg, IDC_COLOUR), "Blue");
        EXPECT_EQ(dlg.shapes.GetCurSel(), 1);
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_NAME));

        // The field takes no more characters than its validation allows.
        UserActions::Type(dlg, IDC_NAME, "much too long");
        // DDV_MaxChars with 8 also limits typing, so the text is cut after the eighth character.
        EXPECT_EQ(TextOf(dlg, IDC_NAME), "much too");
        UserActions::Type(dlg, IDC_NAME, "second");
        // Blanks around a number are accepted, and 10 is the upper limit itself, so the range
        // includes its ends.
        UserActions::Type(dlg, IDC_COUNT, " 10 ");
        // Larger than the greatest int, so the value survives only if it is read as unsigned.
        UserActions::Type(dlg, IDC_SIZE, "4000000000");
        UserActions::Type(dlg, IDC_RATIO, "-1.5e3");
        UserActions::Type(dlg, IDC_LEVEL, "255");
        UserActions::Click(dlg, IDC_ENABLED);
        UserActions::Click(dlg, IDC_LARGE);
        UserActions::Select(dlg, IDC_COLOUR, 0);
        UserActions::Select(dlg, IDC_SHAPES, 0);
        UserActions::Click(dlg, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "second");
    EXPECT_EQ(dialog.count, 10);
    EXPECT_EQ(dialog.size, 4000000000u);
    EXPECT_DOUBLE_EQ(dialog.ratio, -1500.0);
    EXPECT_EQ(dialog.level, 255);
    EXPECT_EQ(dialog.enabled, 0);
    EXPECT_EQ(dialog.sizeChoice, 2);
    EXPECT_EQ(dialog.colour, 0);
    EXPECT_EQ(dialog.shape, "Circle");
    // The windows are gone once DoModal returns, but the members keep the values taken on OK.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.shapes.m_hWnd, nullptr);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    // A modal dialog is recorded as a prompt with its caption as the text.
    EXPECT_EQ(ui.Prompts()[0].text, "Values");
}

// One rejected input: the field, the text put into it and the exact message expected.
struct BadField {
    int id;
    const char* text;
    const char* message;
};

class UiDialogBadField : public ::testing::TestWithParam<BadField> {};

TEST_P(UiDialogBadField, ShowsTheFrameworksMessageAndKeepsTheDialogOpenWithNothingTaken)
{
    const BadField field = GetParam();
    platform::testing::ScriptedUi ui;
    DValues dialog;
    ui.AnswerModal<DValues>([&](DValues& dlg) {
        // Set by the program and not typed, because typing would cut ninechars to eight characters
        // and the length check would have nothing to reject.
        dlg.SetDlgItemText(field.id, field.text);
        UserActions::Click(dlg, IDOK);
        EXPECT_FALSE(dlg.HasEnded());
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(field.id));
        int start = -1, end = -1;
        // The whole text of the rejected field is selected, so the operator's next typing replaces
        // it. The cast relies on the ids in the table below being edit fields.
        static_cast<CEdit*>(dlg.GetDlgItem(field.id))->GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, CString(field.text).GetLength());
        // The rejected OK left the dialog open, so the callback has to end it for DoModal to
        // return.
        UserActions::Click(dlg, IDCANCEL);
    });
    // The message box opens inside DoModal, during the click on OK, so its answer has to be queued
    // beforehand too.
    ui.AnswerMessageBox(IDOK, field.message);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(ui.MessageTexts().size(), 1u);
    EXPECT_EQ(ui.MessageTexts()[0], field.message);
    // Prompt 0 is the dialog and prompt 1 the message box. The mask leaves just the icon bits of
    // the type.
    EXPECT_EQ(ui.Prompts()[1].type & MB_ICONMASK, MB_ICONEXCLAMATION);
    // The fields after the one that failed were not read.
    EXPECT_EQ(dialog.level, 9);
    EXPECT_EQ(dialog.enabled, 1);
}

// A text can fail in two ways with different messages: 99999999999 does not fit an int and is no
// integer at all, while 11 is read and then found outside 0 to 10. 256 fails on the range of a
// BYTE, although DoDataExchange states no limits for that field.
INSTANTIATE_TEST_SUITE_P(
    Fields, UiDialogBadField,
    ::testing::Values(BadField{IDC_NAME, "ninechars", "Please enter no more than 8 characters."},
                      BadField{IDC_COUNT, "3.5", "Please enter an integer."},
                      BadField{IDC_COUNT, "", "Please enter an integer."},
                      BadField{IDC_COUNT, "99999999999", "Please enter an integer."},
                      BadField{IDC_COUNT, "11", "Please enter an integer between 0 and 10."},
                      BadField{IDC_SIZE, "-1", "Please enter a positive integer."},
                      BadField{IDC_RATIO, "abc", "Please enter a number."},
                      BadField{IDC_RATIO, "1.5x", "Please enter a number."},
                      BadField{IDC_RATIO, "-0", "Please enter a number."},
                      BadField{IDC_RATIO, "nan", "Please enter a number."},
                      BadField{IDC_RATIO, "-inf", "Please enter a number."},
                      BadField{IDC_RATIO, "infinity", "Please enter a number."},
                      BadField{IDC_RATIO, "1e999", "Please enter a number."},
                      BadField{IDC_LEVEL, "256", "Please enter an integer between 0 and 255."}));

TEST(UiDialog, NumbersAreReadStrictlyAndWrittenAsTheFrameworkWritesThem)
{
    struct Case {
        const char* text;
        bool accepted;
        double value;
    };
    // A zero is taken when its text starts with the digit 0, as in 00 or 0e5, and refused when
    // written +0 or .0. Other values may start with a sign or a point, as -.5 does. 1e308 still
    // fits a double; 1e999 overflows and is refused.
    const Case cases[] = {{" 1.5\t", true, 1.5},   {"0", true, 0},      {"00", true, 0},       {"0e5", true, 0},
                          {".5", true, 0.5},       {"-.5", true, -0.5}, {"+0", false, 0},      {".0", false, 0},
                          {"", false, 0},          {"1,5", false, 0},   {"nan", false, 0},     {"inf", false, 0},
                          {"-Infinity", false, 0}, {"1e999", false, 0}, {"1e308", true, 1e308}};
    for (const Case& c : cases) {
        // No case expects -7, so an accepted text that left the value untouched would be noticed.
        double value = -7;
        EXPECT_EQ(platform::ParseStrictDouble(c.text, value), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    // The second argument is the number of significant digits. With 15 the binary error of 0.1
    // stays hidden, and 1e20 needs more digits than that, so it gets an exponent. The float 2/3 is
    // shown with 6.
    EXPECT_EQ(platform::FormatDouble(0.1, 15), "0.1");
    EXPECT_EQ(platform::FormatDouble(1e20, 15), "1e+20");
    EXPECT_EQ(platform::FormatDouble(2.0f / 3.0f, 6), "0.666667");
}

TEST(UiDialog, EnterPressesTheDefaultButtonEscapeCancelsAndAMultiLineEditTakesReturn)
{
    platform::testing::ScriptedUi ui;
    DValues dialog;
    ui.AnswerModal<DValues>([](DValues& dlg) {
        UserActions::Focus(dlg, IDC_NOTES);
        UserActions::Type(dlg, IDC_NOTES, "one");
        // The notes field has ES_WANTRETURN, so Enter goes into the text as a line break. In the
        // single-line name field the same key presses the default button, OK.
        UserActions::PressKey(dlg, VK_RETURN);
        EXPECT_EQ(TextOf(dlg, IDC_NOTES), "one\r\n");
        EXPECT_FALSE(dlg.HasEnded());
        UserActions::Focus(dlg, IDC_NAME);
        UserActions::PressKey(dlg, VK_RETURN);
        EXPECT_TRUE(dlg.HasEnded());
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);

    ui.AnswerModal<DValues>([](DValues& dlg) { UserActions::PressKey(dlg, VK_ESCAPE); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    // Closing the window counts as Cancel, like Escape. The same dialog object is run three times,
    // so DoModal has to leave it ready for another run.
    ui.AnswerModal<DValues>([](DValues& dlg) { UserActions::Close(dlg); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(UiDialog, TheOwnerTakesNoInputWhileAModalDialogRuns)
{
    platform::testing::ScriptedUi ui;
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Owner", WS_POPUP, CRect(), nullptr, 0));
    DValues dialog(&owner);
    ui.AnswerModal<DValues>([&](DValues& dlg) {
        // The owner is disabled for the length of DoModal, and the check after the call shows that
        // it is enabled again.
        EXPECT_FALSE(owner.IsWindowEnabled());
        EXPECT_EQ(dlg.GetParent(), &owner);
        UserActions::Click(dlg, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST(UiDialog, AModalDialogNobodyExpectedFailsTheTestAndIsCleanedUp)
{
    platform::ScriptedUiHost host; // without the test's failure handler, to look at the failure itself
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "Owner", WS_POPUP, CRect(), nullptr, 0));
    DValues dialog(&owner);
    // No answer is queued, so DoModal throws. The checks below show that the exception still
    // leaves no window behind and the owner enabled.
    EXPECT_THROW(dialog.DoModal(), platform::UnexpectedPrompt);
    ASSERT_EQ(host.Failures().size(), 1u);
    // The failure text names the dialog's class, which tells a developer what answer was missing.
    EXPECT_NE(host.Failures()[0].find("DValues"), std::string::npos);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_TRUE(owner.IsWindowEnabled());

    // An answer for another dialog class is no answer for this one.
    class DOther : public CDialog {};
    // Answers are matched by class, so one queued for DOther does not serve DValues and the
    // failure count rises to 2.
    host.AnswerModal<DOther>([](DOther& dlg) { dlg.EndDialog(IDOK); });
    EXPECT_THROW(dialog.DoModal(), platform::UnexpectedPrompt);
    EXPECT_EQ(host.Failures().size(), 2u);
}

TEST(UiDialog, AModelessDialogIsCreatedHiddenShownAndDeletesItselfWhenDestroyed)
{
    platform::testing::ScriptedUi ui;
    // Lives in the test and outlasts the dialog, so the deletion can be checked without touching
    // the freed object.
    struct Tracker {
        bool deleted = false;
    } tracker;
    class DModeless : public DValues {
    public:
        explicit DModeless(Tracker& t) : tracker(t) {}
        ~DModeless() override { tracker.deleted = true; }
        // Closing leads to OnCancel, which destroys the window; PostNcDestroy follows as the last
        // call for that window and deletes the object. The dialog therefore has to come from new,
        // and nothing may use it after that.
        void OnCancel() override { DestroyWindow(); }
        void PostNcDestroy() override { delete this; }
        Tracker& tracker;
    };
    auto* dialog = new DModeless(tracker);
    ASSERT_TRUE(dialog->Create(IDD_VALUES));
    EXPECT_FALSE(dialog->IsWindowVisible());
    // Create has already filled the controls from the members, so no UpdateData call is needed to
    // show 3.
    EXPECT_EQ(TextOf(*dialog, IDC_COUNT), "3");
    dialog->ShowWindow(SW_SHOW);
    EXPECT_TRUE(dialog->IsWindowVisible());
    UserActions::Type(*dialog, IDC_COUNT, "5");
    // Nothing is read back by itself while a modeless dialog is open; UpdateData(TRUE) validates
    // and takes the values, and returns false when a field is rejected.
    EXPECT_TRUE(dialog->UpdateData(TRUE));
    EXPECT_EQ(dialog->count, 5);
    UserActions::Close(*dialog);
    // The dialog pointer is dangling from here on, so just the tracker is read.
    EXPECT_TRUE(tracker.deleted);
}

TEST(UiDialog, AModelessDialogWithoutItsOwnCancelIsOnlyHidden)
{
    platform::testing::ScriptedUi ui;
    DValues dialog;
    ASSERT_TRUE(dialog.Create(IDD_VALUES));
    dialog.ShowWindow(SW_SHOW);
    // DValues does not override OnCancel, so the default handling ends the dialog by hiding it.
    // The window still exists, and a modeless dialog that should go away has to call DestroyWindow
    // itself.
    UserActions::Click(dialog, IDCANCEL);
    EXPECT_TRUE(dialog.HasEnded());
    EXPECT_NE(dialog.m_hWnd, nullptr);
    EXPECT_FALSE(dialog.IsWindowVisible());
}

TEST(UiDialog, ADialogObjectWorksWithoutAWindowButCannotExchangeData)
{
    DValues dialog;
    dialog.count = 4;
    EXPECT_EQ(dialog.count, 4);
    EXPECT_EQ(dialog.GetDlgItem(IDC_COUNT), nullptr);
    // Without a window there are no controls to exchange with, so UpdateData throws, whereas
    // GetDlgItem above simply gives null.
    EXPECT_THROW(dialog.UpdateData(FALSE), CInvalidArgException);
}

TEST(UiDialog, BindingAControlKeepsTheTemplatesHandleStateAndPlace)
{
    platform::testing::ScriptedUi ui;
    DValues dialog;
    ASSERT_TRUE(dialog.Create(IDD_VALUES));
    // The lookup by id has to return the member's own address and not a separate object for the
    // same control. The two rows, the style and the place after the combo show that binding kept
    // what the template had set.
    EXPECT_EQ(dialog.GetDlgItem(IDC_SHAPES), &dialog.shapes);
    EXPECT_EQ(dialog.shapes.GetCount(), 2);
    EXPECT_EQ(dialog.shapes.GetDlgCtrlID(), IDC_SHAPES);
    EXPECT_TRUE(dialog.shapes.GetStyle() & LBS_NOTIFY);
    EXPECT_EQ(dialog.GetDlgItem(IDC_COLOUR)->GetWindow(GW_HWNDNEXT), &dialog.shapes);
}

TEST(UiDialog, RadioButtonsOfTheTemplateFormOneGroup)
{
    platform::testing::ScriptedUi ui;
    DValues dialog;
    ASSERT_TRUE(dialog.Create(IDD_VALUES));
    dialog.ShowWindow(SW_SHOW);
    UserActions::Click(dialog, IDC_SMALL);
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_SMALL, IDC_LARGE), IDC_SMALL);
    UserActions::Click(dialog, IDC_LARGE);
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_SMALL, IDC_LARGE), IDC_LARGE);
    // Clicking one radio button clears the others between Group and EndGroup. The Enabled box
    // comes before the group in the template, so it keeps its check.
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_SMALL), 0u);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ENABLED), 1u); // outside the group
}

constexpr UINT kLateDialog = 64901;
// At namespace scope because the factory lambda below captures nothing; it counts how often the
// template is made.
int lateMade = 0;

TEST(DialogTemplates, ATemplateIsMadeWhenItsDialogIsFirstLookedUpAndALaterOneOfItsIdReplacesIt)
{
    // Set back so that the count also holds when the tests are repeated in one process.
    lateMade = 0;
    platform::DialogTemplate::Register([] {
        ++lateMade;
        return platform::DialogTemplate(kLateDialog, "First");
    });
    EXPECT_EQ(lateMade, 0) << "registering makes nothing";
    const platform::DialogTemplate* found = platform::DialogTemplate::Find(kLateDialog);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetCaption(), "First");
    // A second lookup gives the same object, so the template is kept after it is made and the
    // factory is not run again.
    EXPECT_EQ(platform::DialogTemplate::Find(kLateDialog), found);
    EXPECT_EQ(lateMade, 1) << "made once";
    platform::DialogTemplate::Register([] { return platform::DialogTemplate(kLateDialog, "Second").Edit(7); });
    // Looked up again because the earlier pointer belongs to the template that has just been
    // replaced.
    found = platform::DialogTemplate::Find(kLateDialog);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetCaption(), "Second");
    ASSERT_EQ(found->GetControls().size(), 1u);
    EXPECT_EQ(found->GetControls()[0].id, 7);
    EXPECT_EQ(platform::DialogTemplate::Find(kLateDialog + 1), nullptr);
}

TEST(PrintDialog, TheSelectionRangeIsOfferedOnlyWhenAllowed)
{
    platform::testing::ScriptedUi ui;
    for (const bool allowed : {false, true}) {
        CPrintDialog dialog;
        dialog.m_nMaxPage = 7;
        // A new print dialog has the kNoSelection flag set, so the selection button is disabled
        // until the caller clears the flag.
        if (allowed)
            dialog.m_flags &= ~CPrintDialog::kNoSelection;
        ui.AnswerModal<CPrintDialog>([&](CPrintDialog& dlg) {
            // IsWindowEnabled returns a BOOL, so it is turned into a bool before the comparison.
            EXPECT_EQ(dlg.GetDlgItem(CPrintDialog::IDC_SELECTION)->IsWindowEnabled() != FALSE, allowed);
            if (allowed)
                UserActions::Click(dlg, CPrintDialog::IDC_SELECTION);
            UserActions::Click(dlg, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.PrintSelection(), allowed);
        // When the operator touches no range button, the whole document is printed, so PrintAll
        // holds in the run without a selection.
        EXPECT_EQ(dialog.PrintAll(), !allowed);
        EXPECT_EQ(dialog.m_nToPage, 7u) << "the selection's pages are all printed";
    }
}

} // namespace
