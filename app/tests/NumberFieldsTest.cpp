// The program's number fields: doubles shown with the program's display precision, a field that
// raises it for itself, strict reading with the framework's message, and the integer forwards.
#include "app/CTApp.h"
#include "document/TextExchange.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>


#include <functional>

using platform::DialogTemplate;
using platform::UserActions;

namespace
{
constexpr UINT IDD_NUMBERS = 9101;
constexpr int IDC_VALUE = 1001;
constexpr int IDC_SINGLE = 1002;
constexpr int IDC_FINE = 1003;
constexpr int IDC_AFTER = 1004;
constexpr int IDC_COUNT = 1005;
constexpr int IDC_OFFSET = 1006;
constexpr int IDC_LEVEL = 1007;

// Registered during static initialisation, so the template is known under IDD_NUMBERS before a
// test constructs DNumbers.
const platform::DialogRegistration numbersDialog([] {
    return DialogTemplate(IDD_NUMBERS, "Numbers")
        .Edit(IDC_VALUE)
        .Edit(IDC_SINGLE)
        .Edit(IDC_FINE)
        .Edit(IDC_AFTER)
        .Edit(IDC_COUNT)
        .Edit(IDC_OFFSET)
        .Edit(IDC_LEVEL)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// One member and one edit field for each kind of exchange. What the members hold before DoModal()
// is shown, and an accepted OK writes the fields back to them.
class DNumbers : public CDialog
{
public:
    DNumbers() : CDialog(IDD_NUMBERS, nullptr) {}

    double value = 0.0;
    float single = 0.0f;
    double fine = 0.0;
    double after = 0.0;
    UINT count = 0;
    long offset = 0;
    BYTE level = 0;

protected:
    // Runs in both directions: it fills the fields when the dialog opens and reads them on OK. A
    // refused field ends the pass, which keeps the dialog open.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_TextDouble(dx, IDC_VALUE, value);
        DDX_TextFloat(dx, IDC_SINGLE, single);
        {
            // Holds for this block alone; its destructor brings the old precision back before
            // IDC_AFTER is exchanged.
            RaisedDisplayPrecision twelve(12);
            DDX_TextDouble(dx, IDC_FINE, fine);
        }
        DDX_TextDouble(dx, IDC_AFTER, after);
        DDX_TextUInt(dx, IDC_COUNT, count);
        DDX_TextLong(dx, IDC_OFFSET, offset);
        DDX_TextByte(dx, IDC_LEVEL, level);
    }
};

CString TextOf(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

class NumberFields : public ::testing::Test
{
protected:
    // Opens the dialog on the members, lets the operator act, and answers with OK.
    int Run(DNumbers& dialog, const std::function<void(DNumbers&)>& act)
    {
        // Queued before DoModal(), which runs it. If `act` leaves the dialog open, Cancel ends it,
        // so DoModal() returns in either case and IDCANCEL tells the caller that nothing was
        // accepted.
        ui.AnswerModal<DNumbers>([&](DNumbers& shown) {
            act(shown);
            if (!shown.HasEnded())
                UserActions::Click(shown, IDCANCEL);
        });
        return int(dialog.DoModal());
    }

    // The program object behind the display precision, which is 8 decimals unless a field raises
    // it.
    CTApp app;
    platform::testing::ScriptedUi ui;
};

TEST_F(NumberFields, ADoubleShowsTheDisplayPrecisionWithoutARunOfTrailingZeros)
{
    struct Case {
        double value;
        const char* text;
    };
    // Eight decimals, then trailing zeros are cut down to one: 12.5 gives 12.50000000 and "12.5",
    // 3.0 keeps one zero as "3.0". 0.000000004 rounds to nothing and becomes "0.0", and a negative
    // value that rounds to zero loses its minus. 1e-8 is the smallest step that still shows.
    const Case cases[] = {{12.5, "12.5"},         {3.0, "3.0"},          {0.000000004, "0.0"}, {-0.000000004, "0.0"},
                          {-2.75, "-2.75"},       {0.0, "0.0"},          {-0.0, "0.0"},        {1.23456789, "1.23456789"},
                          {2.675, "2.675"},       {1e-8, "0.00000001"},  {-1e-8, "-0.00000001"}, {120.0, "120.0"}};
    for (const Case& c : cases) {
        DNumbers dialog;
        dialog.value = c.value;
        Run(dialog, [&](DNumbers& shown) { EXPECT_EQ(TextOf(shown, IDC_VALUE), c.text) << c.value; });
    }
}

TEST_F(NumberFields, AFieldThatRaisesThePrecisionShowsTwelveDecimalsAndTheNextFieldEightAgain)
{
    DNumbers dialog;
    // The digits after the point start at the tenth decimal: eight decimals round them away to
    // "1.0", twelve show them in full.
    dialog.fine = 1.000000000123;
    dialog.after = 1.000000000123;
    dialog.value = 1.000000000123;
    Run(dialog, [](DNumbers& shown) {
        EXPECT_EQ(TextOf(shown, IDC_VALUE), "1.0");
        EXPECT_EQ(TextOf(shown, IDC_FINE), "1.000000000123");
        EXPECT_EQ(TextOf(shown, IDC_AFTER), "1.0");
    });
    // The raise must not outlast the dialog, or later fields would show twelve decimals.
    EXPECT_EQ(app.GetDisplayPrecision(), 8);
}

TEST_F(NumberFields, AFloatShowsItsValueAtTheDisplayPrecision)
{
    DNumbers dialog;
    dialog.single = 0.5f;
    Run(dialog, [this](DNumbers& shown) {
        EXPECT_EQ(TextOf(shown, IDC_SINGLE), "0.5");
        // Beyond what a float holds is refused as a text that is no number.
        UserActions::Type(shown, IDC_SINGLE, "1e39");
        // 1e39 lies beyond the largest float, about 3.4e38, though a double could hold it; the
        // range is thus checked for the member's own type.
        ui.AnswerMessageBox(IDOK, "Please enter a number.");
        UserActions::Click(shown, IDOK);
        EXPECT_FALSE(shown.HasEnded());
        UserActions::Type(shown, IDC_SINGLE, "2.25");
        UserActions::Click(shown, IDOK);
    });
    // 2.25 is exact in binary, so a plain comparison will do.
    EXPECT_EQ(dialog.single, 2.25f);
}

TEST_F(NumberFields, AFloatShowsItsOwnDigitsNotItsWideningsTailAndOkGivesItBackBitForBit)
{
    // Widened to double, 1.1f is about 1.1000000238 and would show as 1.10000002 at eight
    // decimals. The expected "1.1" is the shortest text that gives the same float again. Small
    // values stay in plain notation: 2.5e-7f is "0.00000025", not an exponent.
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {1.1f, "1.1"}, {0.1f, "0.1"}, {-2.75f, "-2.75"}, {3.14159274f, "3.1415927"}, {2.5e-7f, "0.00000025"},
        {123456.7f, "123456.7"},
    };
    for (const Case& c : cases) {
        DNumbers dialog;
        dialog.single = c.value;
        Run(dialog, [&](DNumbers& shown) {
            EXPECT_EQ(TextOf(shown, IDC_SINGLE), c.text) << c.value;
            UserActions::Click(shown, IDOK);
        });
        // Exact equality on purpose: opening the dialog and pressing OK must not change a value by
        // even one bit.
        EXPECT_EQ(dialog.single, c.value) << c.text;
    }
}

TEST_F(NumberFields, TheOperatorsTextsAreReadStrictly)
{
    struct Case {
        const char* text;
        bool accepted;
        double value;
    };
    // Blanks around the number, exponents and a missing leading zero are accepted. So are plain
    // zeros such as "00" and "0e5", while signed zeros and ".0" are refused. "nan", "inf",
    // hexadecimal and the overflowing "1e999" are refused as well, although the C library's strtod
    // would parse them. The value in a refused row is not used.
    const Case cases[] = {{" 1.5\t", true, 1.5}, {"0", true, 0.0},    {"0.0", true, 0.0},  {"00", true, 0.0},
                          {"0e5", true, 0.0},    {".5", true, 0.5},   {"-.5", true, -0.5}, {"1.5x", false, 0.0},
                          {"abc", false, 0.0},   {"", false, 0.0},    {"-0", false, 0.0},  {"+0", false, 0.0},
                          {".0", false, 0.0},    {"-0.0", false, 0.0}, {"nan", false, 0.0}, {"inf", false, 0.0},
                          {"1e999", false, 0.0}, {"0x10", false, 0.0}, {"0x1p3", false, 0.0}, {"1.5E+2", true, 150.0},
                          {"-2e-1", true, -0.2}};
    for (const Case& c : cases) {
        DNumbers dialog;
        // No row yields 7.0, so finding it afterwards shows that the member was left alone.
        dialog.value = 7.0;
        const int answer = Run(dialog, [&](DNumbers& shown) {
            UserActions::Type(shown, IDC_VALUE, c.text);
            if (!c.accepted)
                ui.AnswerMessageBox(IDOK, "Please enter a number.");
            UserActions::Click(shown, IDOK);
            // A refused text keeps the dialog open on its field.
            EXPECT_EQ(shown.HasEnded(), c.accepted) << c.text;
        });
        // After a refusal the dialog is still open and Run() cancels it, hence IDCANCEL.
        EXPECT_EQ(answer, c.accepted ? IDOK : IDCANCEL) << c.text;
        EXPECT_EQ(dialog.value, c.accepted ? c.value : 7.0) << c.text;
    }
}

TEST_F(NumberFields, IntegerFieldsTakeTheFrameworksExchange)
{
    DNumbers dialog;
    // Above the signed 32-bit maximum of 2147483647; formatted as signed it would show as
    // -294967296.
    dialog.count = 4000000000u;
    dialog.offset = -12;
    dialog.level = 200;
    Run(dialog, [](DNumbers& shown) {
        EXPECT_EQ(TextOf(shown, IDC_COUNT), "4000000000");
        EXPECT_EQ(TextOf(shown, IDC_OFFSET), "-12");
        EXPECT_EQ(TextOf(shown, IDC_LEVEL), "200");
        UserActions::Type(shown, IDC_COUNT, "7");
        UserActions::Type(shown, IDC_OFFSET, " -3 ");
        // The top of a BYTE's range is accepted; the second dialog below tries 256, one past it.
        UserActions::Type(shown, IDC_LEVEL, "255");
        UserActions::Click(shown, IDOK);
    });
    EXPECT_EQ(dialog.count, 7u);
    EXPECT_EQ(dialog.offset, -3);
    EXPECT_EQ(dialog.level, 255);

    DNumbers refused;
    // Cast to a BYTE, 256 would wrap to 0, which is also the member's starting value. It is
    // therefore the message and the IDCANCEL answer that show the refusal.
    EXPECT_EQ(Run(refused,
                  [this](DNumbers& shown) {
                      UserActions::Type(shown, IDC_LEVEL, "256");
                      ui.AnswerMessageBox(IDOK, "Please enter an integer between 0 and 255.");
                      UserActions::Click(shown, IDOK);
                  }),
              IDCANCEL);
    EXPECT_EQ(refused.level, 0);
}
} // namespace
