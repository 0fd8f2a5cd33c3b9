// The small input dialogs around measuring: part temperatures with their plausibility limits, the probe
// offset with its range, and the batch settings that need at least one suffix.
#include "document/CTDoc.h"
#include "document/measuring/DProbeOffset.h"
#include "instruments/cluster/DGetTemp.h"
#include "instruments/dialogs/DBatchMeasure.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;
using platform::UserActions;

namespace
{
// Plays a user at the temperature, probe offset and batch dialogs and checks which entries are
// accepted, which messages appear and what values come back. Each test queues its script on a
// ScriptedUi first, both the actions inside the dialog and the answers to expected message boxes,
// and then opens the dialog, which runs the script. A refused OK leaves the dialog open, so the
// script goes on to correct the entry or to cancel; otherwise the modal call would not return.
constexpr const char* kOutOfRange = "Temperature Out of Range";
constexpr const char* kVariation = "Warning Temperature Variation greater than 4 degrees!!!\nProceed anyway?";

void Pump()
{
    // The condition is never true, so the loop runs for its full 20 ms, giving messages already
    // posted time to be delivered.
    platform::EventLoop::Get().RunUntil([] { return false; }, 20ms);
}

// The dialog with the typed temperatures, OK pressed once; its result (0 while it stays open).
struct TemperatureRun {
    bool both;
    const char* start;
    // Null leaves the ending field untouched.
    const char* end;
};
// Reports what the OK click did through result, because the return value cannot tell a refusal
// from a cancel: a dialog that stayed open is cancelled by the script to get out of DoModal.
int RunTemperatures(platform::testing::ScriptedUi& ui, const TemperatureRun& run, bool& endShown, int& result,
                    const char* message = nullptr, int answer = IDOK)
{
    DGetTemp dialog;
    dialog.m_askBoth = run.both ? 1 : 0;
    DlgFontCode::PreModalWithFont(&dialog, DGetTemp::IDD, "Arial", DGetTemp::kFontSize);
    ui.AnswerModal<DGetTemp>([&](DGetTemp& d) {
        Pump(); // the ending temperature is shown on a posted message
        // Read after the pump and before any typing. Both conditions must hold, so a field that is
        // visible but disabled counts as not shown.
        endShown = d.GetDlgItem(IDC_GET_TEMP_END)->IsWindowVisible() &&
                   d.GetDlgItem(IDC_GET_TEMP_END)->IsWindowEnabled();
        UserActions::Type(d, IDC_GET_TEMP_START, run.start);
        if (run.end)
            UserActions::Type(d, IDC_GET_TEMP_END, run.end);
        UserActions::Click(d, IDOK);
        // The click has been handled completely by now, including any message box it raised, so
        // HasEnded already tells acceptance from refusal.
        result = d.HasEnded() ? IDOK : 0;
        if (!d.HasEnded())
            d.EndDialog(IDCANCEL);
    });
    // Queued before DoModal, since the box comes up inside the OK click. With no message expected
    // nothing is queued.
    if (message)
        ui.AnswerMessageBox(answer, message);
    return int(dialog.DoModal());
}
} // namespace

TEST(TemperatureInput, AcceptsOnlyPlausibleTemperaturesAndAsksAboutLargeVariation)
{
    // The limits 32 and 120 are themselves accepted, while 31.9 and 120.1 are refused. For two
    // temperatures 68 and 72 differ by exactly 4 and pass silently, whereas 68 and 72.5 differ by
    // 4.5 and raise the question in either order; No keeps the dialog open and Yes closes it.
    struct Case {
        TemperatureRun run;
        const char* message; // shown before the dialog stays open or closes; none when null
        int answer;          // to the message
        bool closes;
    } cases[] = {
        {{false, "31.9", nullptr}, kOutOfRange, IDOK, false},
        {{false, "32", nullptr}, nullptr, 0, true},
        {{false, "120", nullptr}, nullptr, 0, true},
        {{false, "120.1", nullptr}, kOutOfRange, IDOK, false},
        // One temperature: the ending one is neither shown nor tested.
        {{false, "70", "500"}, nullptr, 0, true},
        {{true, "70", "121"}, kOutOfRange, IDOK, false},
        {{true, "68", "72"}, nullptr, 0, true},
        {{true, "68", "72.5"}, kVariation, IDNO, false},
        {{true, "72.5", "68"}, kVariation, IDYES, true},
    };
    for (const Case& c : cases) {
        // A new script for each case, so that the message count below covers this case alone.
        platform::testing::ScriptedUi ui;
        bool endShown = false;
        int result = 0;
        RunTemperatures(ui, c.run, endShown, result, c.message, c.answer);
        EXPECT_EQ(result == IDOK, c.closes) << c.run.start << " " << (c.run.end ? c.run.end : "");
        EXPECT_EQ(endShown, c.run.both);
        if (c.message) {
            // Exactly one box: an entry out of range does not also bring up the variation
            // question, as 70 with 121 shows.
            ASSERT_EQ(ui.MessageTexts().size(), 1u);
            // Shown as written, not through the language object.
            EXPECT_EQ(ui.MessageTexts()[0], c.message);
        } else {
            EXPECT_TRUE(ui.MessageTexts().empty());
        }
    }
}

// Asked for both, the ending temperature comes up focused with its first ten characters selected.
TEST(TemperatureInput, TheEndingTemperatureComesUpFocusedAndSelected)
{
    platform::testing::ScriptedUi ui;
    DGetTemp dialog;
    dialog.m_askBoth = 1;
    dialog.m_start = 70.0;
    // More digits than the ten characters to be selected. How many of them the field shows is up
    // to its formatting, hence the min with the text length below.
    dialog.m_end = 71.123456789;
    DlgFontCode::PreModalWithFont(&dialog, DGetTemp::IDD, "Arial", DGetTemp::kFontSize);
    ui.AnswerModal<DGetTemp>([](DGetTemp& d) {
        // Focus and selection are in place only once the posted message has been handled.
        Pump();
        auto* end = dynamic_cast<CEdit*>(d.GetDlgItem(IDC_GET_TEMP_END));
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(CWnd::GetFocus(), end);
        int first = -1, last = -1;
        end->GetSel(first, last);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(last, std::min(10, end->GetWindowTextLength()));
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(TemperatureInput, TheDialogIsTemplate343AndTheProbeOffset475)
{
    const struct {
        UINT id;
        // Null where the caption is not checked and finding the template is enough.
        const char* caption;
    } templates[] = {{343, "Temperature Input"}, {475, nullptr}};
    for (const auto& t : templates) {
        const platform::DialogTemplate* found = platform::DialogTemplate::Find(t.id);
        ASSERT_NE(found, nullptr) << t.id;
        if (t.caption) {
            EXPECT_EQ(found->GetCaption(), t.caption);
        }
    }
}

TEST(TemperatureInput, TheFormKeepsEntriesWithinTheFrameworkRange)
{
    platform::testing::ScriptedUi ui;
    bool endShown = false;
    int result = 0;
    // The expected text speaks of a range "between" two values and is not kOutOfRange: an entry
    // this large is stopped by the form's own range check, before the dialog's plausibility test
    // has its say.
    RunTemperatures(ui, {true, "2000000", "70"}, endShown, result, "between");
    EXPECT_EQ(result, 0);
}

TEST(ProbeOffset, RefusesNegativeOffsets)
{
    platform::testing::ScriptedUi ui;
    DProbeOffset dialog;
    ui.AnswerModal<DProbeOffset>([](DProbeOffset& d) {
        // The refused -1 leaves the dialog open, so the same dialog can take 0.25 next and close
        // on the second OK.
        UserActions::Type(d, DProbeOffset::kOffset, "-1");
        UserActions::Click(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        UserActions::Type(d, DProbeOffset::kOffset, "0.25");
        UserActions::Click(d, IDOK);
    });
    // Answers the box raised by the first click. It is queued after the dialog's script but still
    // before DoModal, which is when both are used.
    ui.AnswerMessageBox(IDOK, "between");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_offset, 0.25);
}

TEST(ProbeOffset, TheDocumentGetsTheOffsetOrMinusOneOnCancel)
{
    platform::testing::ScriptedUi ui;
    CTDoc document;
    ui.AnswerModal<DProbeOffset>([](DProbeOffset& d) {
        CString shown; // the program's form of lengths
        UserActions::Control(d, DProbeOffset::kOffset).GetWindowText(shown);
        // Nothing has been typed yet, so this is the starting offset of zero as the field formats
        // it.
        EXPECT_EQ(shown, "0.0");
        UserActions::Type(d, DProbeOffset::kOffset, "1.5");
        UserActions::Click(d, IDOK);
    });
    EXPECT_DOUBLE_EQ(document.AskProbeOffset(), 1.5);
    ui.AnswerModal<DProbeOffset>([](DProbeOffset& d) {
        UserActions::Type(d, DProbeOffset::kOffset, "2");
        UserActions::Click(d, IDCANCEL);
    });
    // The typed 2 is dropped. As negative offsets are refused at entry, -1 cannot be mistaken for
    // an offset the user gave.
    EXPECT_DOUBLE_EQ(document.AskProbeOffset(), -1.0);
}

TEST(BatchMeasure, NeedsOneSuffixAndKeepsSuffixesShort)
{
    platform::testing::ScriptedUi ui;
    DBatchMeasure dialog;
    ui.AnswerModal<DBatchMeasure>([](DBatchMeasure& d) {
        // Clearing this one leaves both suffixes empty, which is what brings up the message.
        UserActions::Type(d, IDC_BATCH_GROUP_SUFFIX, "");
        UserActions::Click(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        // One suffix is enough.
        UserActions::Type(d, IDC_BATCH_TARGET_SUFFIX, "_m");
        UserActions::Click(d, IDOK);
    });
    ui.AnswerMessageBox(IDOK, "You must have a suffix on one of the fields!");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The empty suffix is accepted and handed back empty once the other one is filled.
    EXPECT_EQ(dialog.m_groupSuffix, "");
    EXPECT_EQ(dialog.m_targetSuffix, "_m");

    // Twenty characters are refused when the values are read.
    DBatchMeasure longer;
    // Set on the member before the dialog opens instead of being typed, so the length is met when
    // OK reads the fields back.
    longer.m_groupSuffix = "_actual_measurements"; // 20
    ui.AnswerModal<DBatchMeasure>([](DBatchMeasure& d) {
        UserActions::Click(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        // OK cannot end this dialog while the suffix is too long, so the script leaves by Cancel.
        UserActions::Click(d, IDCANCEL);
    });
    // The refusal names the longest length allowed, one less than the twenty characters given.
    ui.AnswerMessageBox(IDOK, "19");
    EXPECT_EQ(longer.DoModal(), IDCANCEL);
}
