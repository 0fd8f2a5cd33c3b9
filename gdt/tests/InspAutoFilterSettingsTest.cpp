// The inspection auto-filter's settings: the job's defaults and the settings dialog, which edits a
// copy and gives it back only on OK.
#include "gdt/InspAutoFilterSettings.h"
#include "document/CTDoc.h"
#include "gdt/DInspAutoFilterSettings.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "surfacing/CloudThinner.h"
#include "surfacing/DCloudThinnerProps.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace auto_filter_settings_test
{
using Settings = InspAutoFilter::Settings;
using platform::UserActions;

// Gives each test a freshly initialised job that is also the current document, plus helpers that
// run the settings dialog from a script and read its controls. Google Test builds a new fixture
// per test, so changes to doc do not carry over from one test to the next.
class AutoFilterSettings : public ::testing::Test
{
protected:
    // A fatal failure here makes Google Test skip the test body, so no test runs on a job that
    // failed to initialise.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    // doc is a member and is destroyed after TearDown, so the current-document pointer is cleared
    // first; otherwise it would dangle until the next SetUp.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Shows the dialog on the settings and lets the script act in it.
    bool Edit(Settings& settings, std::function<void(DInspAutoFilterSettings&)> script)
    {
        platform::ScriptedUiHost host;
        // The script has to be queued before Edit(), because the modal call returns only once the
        // dialog has ended. The script must therefore finish by closing the dialog itself.
        host.AnswerModal<DInspAutoFilterSettings>(std::move(script));
        const bool confirmed = settings.Edit();
        // The expectations live inside the script. Without this check, a dialog that never opened
        // would skip them all unnoticed.
        host.VerifyAllAnswersUsed();
        return confirmed;
    }
    // IsWindowVisible also takes the parent windows into account, so this is meaningful only from
    // inside a script, while the dialog is up.
    static bool Visible(CWnd& dialog, int id) { return UserActions::Control(dialog, id).IsWindowVisible() != 0; }
    static CRect Rect(CWnd& dialog, int id)
    {
        CRect rect;
        UserActions::Control(dialog, id).GetWindowRect(&rect);
        return rect;
    }

    CTDoc doc;
};

TEST_F(AutoFilterSettings, JobDefaultsAreATenthOfAnInchAndTheJobsThinning)
{
    const struct {
        BYTE unit;
        // The same tenth of an inch in each job unit: 0.1 in is 2.54 mm, 0.1 in or 0.00254 m.
        double offset;
    } cases[] = {{2, 2.54}, {4, 0.1}, {0, 0.00254}};
    for (const auto& each : cases) {
        doc.m_nUnits = each.unit;
        doc.m_pCloudThinner->m_nIncrement = 7;
        Settings settings;
        // These fields get values other than the defaults expected below, so the test passes only
        // if SetDefaults overwrites each of them rather than leaving it alone.
        settings.m_nMode = 2;
        settings.m_nGrouping = Settings::combined;
        settings.m_nOffsetDirection = Settings::negativeOnly;
        settings.m_bEnforceMaxPoints = 1;
        settings.m_nMaxPointsPerFace = 9;
        settings.SetDefaults(doc);
        EXPECT_DOUBLE_EQ(settings.m_dSurfaceOffset, each.offset);
        EXPECT_DOUBLE_EQ(settings.m_dEdgeOffset, each.offset);
        EXPECT_EQ(settings.m_thinning.m_nIncrement, 7u);
        EXPECT_EQ(settings.m_nMode, 0);
        EXPECT_EQ(settings.m_nGrouping, Settings::separatePerFace);
        EXPECT_EQ(settings.m_nOffsetDirection, Settings::both);
        EXPECT_EQ(settings.m_bEnforceMaxPoints, 0);
        EXPECT_EQ(settings.m_nMaxPointsPerFace, 0u);
    }
}

// Looks at the record the job itself holds after SetUp, without calling SetDefaults here, so it
// covers the initialisation of a new job. The thinning is compared as a whole with the job's own.
TEST_F(AutoFilterSettings, ANewJobStartsFromItsDefaults)
{
    // New jobs are in inches: the stored record holds a tenth of one.
    EXPECT_DOUBLE_EQ(doc.m_inspAutoFilterSettings->m_dSurfaceOffset, 0.1 * doc.InchesToUnitsFactor());
    EXPECT_TRUE(doc.m_inspAutoFilterSettings->m_thinning == *doc.m_pCloudThinner);
}

TEST_F(AutoFilterSettings, EachOffsetShowsItsPictureUnderItsEdit)
{
    Settings settings;
    EXPECT_FALSE(Edit(settings, [](DInspAutoFilterSettings& dialog) {
        const struct {
            int picture, edit;
            UINT icon;
        } offsets[] = {{IDC_AUTO_FILTER_SURFACE_OFFSET_PICTURE, IDC_AUTO_FILTER_SURFACE_OFFSET, IDI_AUTO_FILTER_SURFACE_OFFSET},
                       {IDC_AUTO_FILTER_EDGE_OFFSET_PICTURE, IDC_AUTO_FILTER_EDGE_OFFSET, IDI_AUTO_FILTER_EDGE_OFFSET}};
        for (const auto& offset : offsets) {
            auto* picture = dynamic_cast<CStatic*>(&UserActions::Control(dialog, offset.picture));
            // The cast yields null if the control is not a CStatic; stopping here avoids
            // dereferencing it below.
            ASSERT_NE(picture, nullptr);
            // The mask strips the other style bits, leaving only the static control's type to
            // compare.
            EXPECT_EQ(picture->GetStyle() & SS_TYPEMASK, DWORD(SS_ICON));
            // Compares the handle's numeric value with the resource id, which relies on the
            // platform layer's icon handles carrying that id.
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(picture->GetIcon()), std::uintptr_t(offset.icon));
            EXPECT_TRUE(Visible(dialog, offset.picture));
            const CRect under = Rect(dialog, offset.picture);
            const CRect edit = Rect(dialog, offset.edit);
            // Screen y grows downwards, so a top at or beyond the edit's bottom means the picture
            // lies below it without overlap.
            EXPECT_GE(under.top, edit.bottom);
            EXPECT_EQ(under.left, edit.left);
        }
        UserActions::Click(dialog, IDCANCEL);
    }));
}

TEST_F(AutoFilterSettings, OkTakesTheEditsButNotTheMode)
{
    doc.m_nUnits = 2;
    Settings settings;
    settings.m_nMode = Settings::faces;
    settings.m_dSurfaceOffset = 1.5;
    ASSERT_TRUE(Edit(settings, [](DInspAutoFilterSettings& dialog) {
        for (int id : {IDC_AUTO_FILTER_SURFACE_OFFSET_UNITS, IDC_AUTO_FILTER_EDGE_OFFSET_UNITS}) {
            CString text;
            dialog.GetDlgItemText(id, text);
            EXPECT_EQ(text, "Millimeters");
        }
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_AUTO_FILTER_BOTH_SIDES));
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_AUTO_FILTER_SEPARATE_GROUPS));
        EXPECT_TRUE(Visible(dialog, IDC_AUTO_FILTER_GROUPING_BOX));
        EXPECT_FALSE(Visible(dialog, IDC_AUTO_FILTER_MAX_POINTS));
        UserActions::Type(dialog, IDC_AUTO_FILTER_SURFACE_OFFSET, "0.75");
        UserActions::Type(dialog, IDC_AUTO_FILTER_EDGE_OFFSET, "-0.25");
        UserActions::Click(dialog, IDC_AUTO_FILTER_NEGATIVE_ONLY);
        UserActions::Click(dialog, IDC_AUTO_FILTER_SINGLE_GROUP);
        UserActions::Click(dialog, IDC_AUTO_FILTER_ENFORCE_MAX_POINTS);
        EXPECT_TRUE(Visible(dialog, IDC_AUTO_FILTER_MAX_POINTS));
        EXPECT_TRUE(Visible(dialog, IDC_AUTO_FILTER_MAX_POINTS_LABEL));
        UserActions::Type(dialog, IDC_AUTO_FILTER_MAX_POINTS, "250");
        // Alters the dialog's own mode just before OK; the last expectation then shows that the
        // caller's mode is not overwritten from it.
        dialog.m_mode = 1;
        UserActions::Click(dialog, IDOK);
    }));
    // Exact comparison works because 0.75 and -0.25 have exact binary representations.
    EXPECT_EQ(settings.m_dSurfaceOffset, 0.75);
    EXPECT_EQ(settings.m_dEdgeOffset, -0.25);
    EXPECT_EQ(settings.m_nOffsetDirection, Settings::negativeOnly);
    EXPECT_EQ(settings.m_nGrouping, Settings::combined);
    EXPECT_EQ(settings.m_bEnforceMaxPoints, 1);
    EXPECT_EQ(settings.m_nMaxPointsPerFace, 250u);
    EXPECT_EQ(settings.m_nMode, Settings::faces);
}

// The limit starts enabled at 40, 77 is typed, and then the box is unticked. The stored maximum
// must be 0, neither the old value nor the typed one still sitting in the hidden edit.
TEST_F(AutoFilterSettings, AClearedLimitStoresNoMaximum)
{
    Settings settings;
    settings.m_bEnforceMaxPoints = 1;
    settings.m_nMaxPointsPerFace = 40;
    ASSERT_TRUE(Edit(settings, [](DInspAutoFilterSettings& dialog) {
        EXPECT_TRUE(Visible(dialog, IDC_AUTO_FILTER_MAX_POINTS));
        UserActions::Type(dialog, IDC_AUTO_FILTER_MAX_POINTS, "77");
        UserActions::Click(dialog, IDC_AUTO_FILTER_ENFORCE_MAX_POINTS);
        EXPECT_FALSE(Visible(dialog, IDC_AUTO_FILTER_MAX_POINTS));
        EXPECT_FALSE(Visible(dialog, IDC_AUTO_FILTER_MAX_POINTS_LABEL));
        UserActions::Click(dialog, IDOK);
    }));
    EXPECT_EQ(settings.m_bEnforceMaxPoints, 0);
    EXPECT_EQ(settings.m_nMaxPointsPerFace, 0u);
}

TEST_F(AutoFilterSettings, FeatureInspectionHidesTheGroupingAndKeepsSeparateGroups)
{
    struct Layout {
        CRect thinning, ok, cancel, window;
        int rise = 0;
        bool groupingShown = false;
    };
    // Runs one complete dialog per mode on fresh settings and copies the rectangles out, since the
    // controls can be measured only while the dialog is open.
    auto layoutIn = [this](int mode, int grouping) {
        Layout layout;
        Settings settings;
        settings.m_nMode = mode;
        settings.m_nGrouping = grouping;
        EXPECT_TRUE(Edit(settings, [&layout](DInspAutoFilterSettings& dialog) {
            layout.thinning = Rect(dialog, IDC_AUTO_FILTER_THINNING);
            layout.ok = Rect(dialog, IDOK);
            layout.cancel = Rect(dialog, IDCANCEL);
            dialog.GetWindowRect(&layout.window);
            // Distance between the bottoms of the two boxes, which is how far the controls below
            // should move up once the grouping is hidden. With bottoms at 180 and 130, for
            // instance, the rise is 50.
            layout.rise =
                Rect(dialog, IDC_AUTO_FILTER_GROUPING_BOX).bottom - Rect(dialog, IDC_AUTO_FILTER_LIMITS_BOX).bottom;
            // Joined with "or", so a false result proves that all three grouping controls are
            // hidden.
            layout.groupingShown = Visible(dialog, IDC_AUTO_FILTER_GROUPING_BOX) ||
                                   Visible(dialog, IDC_AUTO_FILTER_SEPARATE_GROUPS) ||
                                   Visible(dialog, IDC_AUTO_FILTER_SINGLE_GROUP);
            // Closes with OK rather than Cancel so that the grouping is written back and can be
            // checked below.
            UserActions::Click(dialog, IDOK);
        }));
        // Both runs start from combined: faces keeps it, while feature inspection turns it into
        // separatePerFace.
        EXPECT_EQ(settings.m_nGrouping, mode == Settings::featureInspection ? Settings::separatePerFace : grouping);
        return layout;
    };
    const Layout faces = layoutIn(Settings::faces, Settings::combined);
    const Layout inspection = layoutIn(Settings::featureInspection, Settings::combined);
    EXPECT_TRUE(faces.groupingShown);
    EXPECT_FALSE(inspection.groupingShown);
    // With a rise of zero the shifted comparisons below would hold even if nothing had moved.
    ASSERT_GT(faces.rise, 0);
    EXPECT_EQ(inspection.thinning, CRect(faces.thinning.left, faces.thinning.top - faces.rise, faces.thinning.right,
                                         faces.thinning.bottom - faces.rise));
    EXPECT_EQ(inspection.ok.top, faces.ok.top - faces.rise);
    EXPECT_EQ(inspection.cancel.top, faces.cancel.top - faces.rise);
    EXPECT_EQ(inspection.window.Height(), faces.window.Height() - faces.rise);
    EXPECT_EQ(inspection.window.Width(), faces.window.Width());
    // The rectangles are in screen coordinates, so the shifts compare properly only if both
    // windows open at the same corner. The height is then lost at the bottom edge.
    EXPECT_EQ(inspection.window.TopLeft(), faces.window.TopLeft());
}

// The thinning dialog is confirmed in both rounds and only the outer button differs. Cancelling
// outside must therefore also discard thinning options already accepted in the inner dialog.
TEST_F(AutoFilterSettings, ThinningOptionsAreTakenOnlyWithOk)
{
    for (const int button : {IDCANCEL, IDOK}) {
        Settings settings;
        settings.m_dSurfaceOffset = 3.0;
        // Uses its own host instead of the Edit helper, because two dialogs nest here and both
        // answers must be queued before the outer one opens.
        platform::ScriptedUiHost host;
        host.AnswerModal<DInspAutoFilterSettings>([button](DInspAutoFilterSettings& dialog) {
            UserActions::Type(dialog, IDC_AUTO_FILTER_SURFACE_OFFSET, "9");
            UserActions::Click(dialog, IDC_AUTO_FILTER_THINNING);
            UserActions::Click(dialog, button);
        });
        host.AnswerModal<DCloudThinnerProps>([](DCloudThinnerProps& thinning) {
            UserActions::Type(thinning, DCloudThinnerProps::kIncrement, "11");
            UserActions::Click(thinning, DCloudThinnerProps::kOk);
        });
        const bool confirmed = settings.Edit();
        host.VerifyAllAnswersUsed();
        EXPECT_EQ(confirmed, button == IDOK);
        // A fresh Settings has an increment of 5, so 5 after Cancel means untouched and 11 after
        // OK means the inner edit came through.
        EXPECT_EQ(settings.m_thinning.m_nIncrement, button == IDOK ? 11u : 5u);
        EXPECT_EQ(settings.m_dSurfaceOffset, button == IDOK ? 9.0 : 3.0);
    }
}

TEST_F(AutoFilterSettings, ANonNumberKeepsTheDialogOpen)
{
    Settings settings;
    settings.m_dEdgeOffset = 0.5;
    platform::ScriptedUiHost host;
    host.AnswerModal<DInspAutoFilterSettings>([](DInspAutoFilterSettings& dialog) {
        UserActions::Type(dialog, IDC_AUTO_FILTER_EDGE_OFFSET, "wide");
        UserActions::Click(dialog, IDOK);
        // Checked between the two clicks, as the Cancel that follows ends the dialog anyway.
        EXPECT_FALSE(dialog.HasEnded());
        UserActions::Click(dialog, IDCANCEL);
    });
    // Answers the message box raised by OK on "wide". The verification below fails if no box
    // appeared, so the refusal has to be reported to the user and not just ignored.
    host.AnswerMessageBox(IDOK);
    EXPECT_FALSE(settings.Edit());
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(settings.m_dEdgeOffset, 0.5);
}
} // namespace auto_filter_settings_test
