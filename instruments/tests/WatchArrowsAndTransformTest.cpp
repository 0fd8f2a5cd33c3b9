// The watch arrows' length scale and its settings dialog, and the transformation read-out with its
// tolerance colours.
#include "document/CTDoc.h"
#include "instruments/WatchArrowWrapper.h"
#include "instruments/modes/DWatchArrowSettings.h"
#include "instruments/modes/DWatchTransformInAlt.h"
#include "objects/VectorTolerance.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

namespace
{

TEST(WatchArrowLength, ScalesFromMinimumToMaximumPixels)
{
    WatchArrowWrapper arrows;
    struct Case {
        double deviation;
        double pixelsPerUnit;
        double expected; // job units
    };
    for (const Case& c : {Case{0.0, 1.0, 50.0}, Case{1.0, 1.0, 275.0}, Case{3.0, 1.0, 500.0}, Case{2.0, 1.0, 500.0},
                          Case{-1.0, 1.0, -275.0}, Case{1.0, 10.0, 27.5}, Case{-3.0, 4.0, -125.0}})
        EXPECT_DOUBLE_EQ(arrows.ArrowLength(c.deviation, c.pixelsPerUnit), c.expected)
            << c.deviation << " at " << c.pixelsPerUnit;

    arrows.m_dMinimumLength = arrows.m_dMaximumLength = 1.0; // the maximum test comes first
    EXPECT_DOUBLE_EQ(arrows.ArrowLength(0.5, 1.0), 50.0);
    EXPECT_DOUBLE_EQ(arrows.ArrowLength(1.0, 1.0), 500.0);
    EXPECT_DOUBLE_EQ(arrows.ArrowLength(-1.5, 1.0), -500.0);
}

class ArrowSettingsDialog : public ::testing::Test
{
protected:
    ArrowSettingsDialog() { host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; }); }
    ~ArrowSettingsDialog() override { host.VerifyAllAnswersUsed(); }

    platform::ScriptedUiHost host;
    CTDoc doc;
};

TEST_F(ArrowSettingsDialog, OkWritesEveryValue)
{
    host.AnswerModal<DWatchArrowSettings>([](DWatchArrowSettings& dialog) {
        CString shown;
        dialog.GetDlgItemText(IDC_ARROW_MAXIMUM_LENGTH, shown);
        EXPECT_EQ(shown, "2.0") << "lengths in the program's number form";
        platform::UserActions::Click(dialog, IDC_ARROW_X);         // off
        platform::UserActions::Click(dialog, IDC_ARROW_MAGNITUDE); // on
        platform::UserActions::Type(dialog, IDC_ARROW_MINIMUM_LENGTH, "0.1");
        platform::UserActions::Type(dialog, IDC_ARROW_MINIMUM_PIXELS, "20");
        platform::UserActions::Type(dialog, IDC_ARROW_MAXIMUM_LENGTH, "5");
        platform::UserActions::Type(dialog, IDC_ARROW_MAXIMUM_PIXELS, "300");
        platform::UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(doc.GetWatchArrows().EditSettings());
    const WatchArrowWrapper& arrows = doc.GetWatchArrows();
    EXPECT_EQ(arrows.m_bArrowX, 0);
    EXPECT_EQ(arrows.m_bArrowY, 1);
    EXPECT_EQ(arrows.m_bArrowMagnitude, 1);
    EXPECT_EQ(arrows.m_dMinimumLength, 0.1);
    EXPECT_EQ(arrows.m_nMinimumPixels, 20u);
    EXPECT_EQ(arrows.m_dMaximumLength, 5.0);
    EXPECT_EQ(arrows.m_nMaximumPixels, 300u);

    bool keepQuickReportPage = false;
    doc.SetDefaults(keepQuickReportPage); // a new job's settings
    EXPECT_EQ(doc.GetWatchArrows(), WatchArrowWrapper());
}

TEST_F(ArrowSettingsDialog, RestoreDefaultsThenCancelChangesNothing)
{
    doc.GetWatchArrows().m_nMaximumPixels = 222;
    doc.GetWatchArrows().m_bArrowZ = 0;
    host.AnswerModal<DWatchArrowSettings>([](DWatchArrowSettings& dialog) {
        platform::UserActions::Click(dialog, IDC_ARROW_RESTORE_DEFAULTS);
        CString pixels;
        platform::UserActions::Control(dialog, IDC_ARROW_MAXIMUM_PIXELS).GetWindowText(pixels);
        EXPECT_EQ(pixels, CString("500"));
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(doc.GetWatchArrows().EditSettings());
    EXPECT_EQ(doc.GetWatchArrows().m_nMaximumPixels, 222u);
    EXPECT_EQ(doc.GetWatchArrows().m_bArrowZ, 0);
}

class TransformReadout : public ::testing::Test
{
protected:
    DWatchTransformInAlt& Open(const Transform& shown)
    {
        auto* readout = new DWatchTransformInAlt(&tracker);
        readout->m_shown = shown;
        readout->m_bHasTransform = 1;
        VectorTolerance translation;
        translation.m_tolerance[VectorTolerance::x].Set(-0.1, 0.1);
        translation.m_tolerance[VectorTolerance::y].Set(-0.1, 0.1);
        translation.m_tolerance[VectorTolerance::z].Set(-0.1, 0.1);
        readout->SetTolerances(translation, VectorTolerance()); // rotations without tolerance
        EXPECT_TRUE(DlgFontCode::PreModelessWithFont(readout, DWatchTransformInAlt::IDD));
        readout->ShowWindow(SW_SHOW);
        return *readout;
    }
    static CString Text(const DWatchTransformInAlt& readout, DWatchTransformInAlt::Field field)
    {
        CString text;
        readout.GetValueField(field).GetWindowText(text);
        return text;
    }
    TransformReadout() { SetCurrentDoc(&doc); }
    ~TransformReadout() override { tracker.CloseDialog(); }

    CTDoc doc;
    ModelessDialogTracker tracker;
};

TEST_F(TransformReadout, ColoursEachComponentByItsTolerance)
{
    Transform shown;
    shown.SetTranslation(0.1, -0.25, 0.05); // X exactly on its limit
    DWatchTransformInAlt& readout = Open(shown);
    using F = DWatchTransformInAlt;
    EXPECT_EQ(Text(readout, F::x), CString("0.100"));
    EXPECT_EQ(Text(readout, F::y), CString("-0.250"));
    EXPECT_EQ(Text(readout, F::rotationX), CString("0.00"));
    EXPECT_EQ(readout.GetValueField(F::x).GetBkColor(), RGB(255, 255, 255));
    EXPECT_EQ(readout.GetValueField(F::y).GetBkColor(), RGB(255, 255, 0));
    EXPECT_EQ(readout.GetValueField(F::z).GetBkColor(), RGB(255, 255, 255));
    EXPECT_EQ(readout.GetValueField(F::x).GetTextColor(), RGB(255, 0, 0));
    for (F::Field rotation : {F::rotationX, F::rotationY, F::rotationZ}) {
        EXPECT_EQ(readout.GetValueField(rotation).GetBkColor(), RGB(200, 200, 200));
        EXPECT_EQ(readout.GetValueField(rotation).GetTextColor(), RGB(170, 170, 170));
    }

    readout.ClearTransform();
    for (int f = 0; f < F::fieldCount; ++f) {
        EXPECT_EQ(Text(readout, F::Field(f)), CString(""));
        EXPECT_EQ(readout.GetValueField(F::Field(f)).GetBkColor(), RGB(200, 200, 200));
    }
    shown.SetTranslation(0.0, 0.3, 0.0);
    readout.SetTransform(shown);
    EXPECT_EQ(Text(readout, F::y), CString("0.300"));
    EXPECT_EQ(readout.GetValueField(F::y).GetBkColor(), RGB(255, 255, 0));
    EXPECT_EQ(readout.GetValueField(F::x).GetBkColor(), RGB(255, 255, 255));
}

TEST_F(TransformReadout, ReportsTheMotionInTheReferenceFrame)
{
    Transform reference;
    reference.SetRotation(Vector(0, 0, 1), 90.0); // degrees
    Transform shown;
    shown.SetTranslation(1.0, 2.0, 0.0); // 2 along the reference's X, 1 against its Y
    auto* readout = new DWatchTransformInAlt(&tracker);
    readout->m_reference = reference;
    readout->m_shown = shown;
    readout->m_bHasTransform = 1;
    readout->m_nTranslationDecimals = 1;
    ASSERT_TRUE(DlgFontCode::PreModelessWithFont(readout, DWatchTransformInAlt::IDD));
    using F = DWatchTransformInAlt;
    EXPECT_EQ(Text(*readout, F::x), CString("2.0"));
    EXPECT_EQ(Text(*readout, F::y), CString("-1.0"));
}

TEST_F(TransformReadout, RotationLabelsOfTheNamedMode)
{
    struct Case {
        LONG mode;
        const char* keyword;
        const char* roll;
    };
    for (const Case& c : {Case{1, "qola", "Roll"}, Case{0, "QOLA", "Rx"}, Case{1, "OTHER", "Rx"}}) {
        doc.m_nPlanDialogOption = c.mode;
        doc.m_strPlanDialogText = c.keyword;
        DWatchTransformInAlt& readout = Open(Transform());
        CString label;
        readout.GetLabelField(DWatchTransformInAlt::rotationX).GetWindowText(label);
        EXPECT_EQ(label, CString(c.roll)) << c.keyword;
        readout.GetLabelField(DWatchTransformInAlt::rotationZ).GetWindowText(label);
        EXPECT_EQ(label, CString(c.mode && CString(c.keyword) == "qola" ? "Yaw" : "Rz"));
        tracker.CloseDialog();
    }
}

} // namespace
