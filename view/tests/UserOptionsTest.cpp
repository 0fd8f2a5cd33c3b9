// Edit > "User Options..." (Ctrl+U) as the operator uses it: the options sheet on the job and the
// program, its "Display", "Light Conditions" and "Reporting" pages, OK against Cancel, the
// sub-dialogs of the display page, and what the view draws afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "app/CMonsterPropSheet.h"
#include "app/CTApp.h"
#include "app/LastCommandWrapper.h"
#include "document/display/DColorObjectOptions.h"
#include "kernel/IwBSplineCurve.h"
#include "document/display/DShotGraphics.h"
#include "document/display/Light.h"
#include "document/display/ShotGraphicsOptions.h"
#include "document/settings/UserDefaultParameters.h"
#include "objects/BSCurve.h"
#include "objects/DVCDisplayOptions.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ColorObOpt.h"
#include "olmarek/ui/DColorization.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CTabCtrl.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/ReportOptions.h"
#include "surfacing/TessOptions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/dialogs/DGraphicsPerformanceOpts.h"
#include "view/dialogs/DTessOptions.h"
#include "view/tests/ViewTestJob.h"

using platform::UserActions;

namespace
{

class UserOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        job.view.OnInitialUpdate();
    }
    void TearDown() override { host.VerifyAllAnswersUsed(); }

    // The command as the menu sends it, with the operator's work on the sheet.
    void Run(std::function<void(CMonsterPropSheet&)> script)
    {
        host.AnswerModal<CMonsterPropSheet>(std::move(script));
        job.view.SendMessage(WM_COMMAND, ID_VIEW_USER_OPTIONS, 0);
    }
    static CWnd& Page(CMonsterPropSheet& sheet, int tab)
    {
        UserActions::Select(sheet, AFX_IDC_TAB_CONTROL, tab);
        return *sheet.GetActivePage();
    }
    static CString Text(CWnd& page, int id)
    {
        CString text;
        UserActions::Control(page, id).GetWindowText(text);
        return text;
    }
    CTDoc& Doc() { return job.document; }
    // The job log's entries of the sheet's OK (the command itself is logged as well).
    std::vector<const LogEntry*> OptionsEntries() const
    {
        std::vector<const LogEntry*> found;
        const LogWrapper& log = job.document.GetJobLog();
        for (int i = 0; i < log.GetCount(); ++i)
            if (log.GetEntry(i).GetTitle() == "Entering User Options Property Sheet!")
                found.push_back(&log.GetEntry(i));
        return found;
    }

    ScratchFolder home{true}; // the program's files go there, not into the operator's folders
    platform::ScriptedUiHost host;
    CTApp app;
    ViewTestJob job;
};

// The pages that exist, in the sheet's order, and the display page filled from the job.
TEST_F(UserOptions, OkWritesTheDisplayPageBackAndLogsTheChange)
{
    Doc().m_nDecimalPlaces = 4;
    Doc().m_pUserDefaults->m_bAutoscaleWhenRotating = 0;
    Doc().m_pUserDefaults->m_fWindowUsageFactor = 0.9f;
    Doc().m_dTargetIconRadius = 1.25;
    Run([&](CMonsterPropSheet& sheet) {
        CTabCtrl& tabs = *sheet.GetTabControl();
        const char* const captions[] = {"Display",
                                        "Units",
                                        "Light Conditions",
                                        "Analysis",
                                        "Reporting",
                                        "Scale-Bar Database",
                                        "Hidden-Point Bar Database",
                                        "Machine Configuration",
                                        "Security",
                                        "Automation"};
        ASSERT_EQ(tabs.GetItemCount(), int(std::size(captions)));
        for (int tab = 0; tab < tabs.GetItemCount(); ++tab)
            EXPECT_EQ(tabs.GetItemText(tab), captions[tab]);
        CWnd& page = *sheet.GetActivePage();
        EXPECT_EQ(&page, &sheet.m_viewProp);
        EXPECT_EQ(Text(page, IDC_DISPLAY_PRECISION), "4");
        EXPECT_EQ(Text(page, IDC_DISPLAY_ICON_RADIUS), "1.25");
        EXPECT_EQ(Text(page, IDC_DISPLAY_WINDOW_USAGE), "0.9");
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_DISPLAY_AUTOSCALE_DIRECTED));
        EXPECT_FALSE(UserActions::Control(page, IDC_DISPLAY_AUTOSCALE_ALWAYS).IsWindowEnabled());
        UserActions::Type(page, IDC_DISPLAY_PRECISION, "6");
        UserActions::Type(page, IDC_DISPLAY_ICON_RADIUS, "2.5");
        UserActions::Type(page, IDC_DISPLAY_WINDOW_USAGE, "0.5");
        UserActions::Type(page, IDC_DISPLAY_FRAME_SIZE, "25");
        UserActions::Type(page, IDC_DISPLAY_ANIMATION_STEPS, "3");
        UserActions::Click(page, IDC_DISPLAY_AUTOSCALE_ROTATION);
        UserActions::Click(page, IDC_DISPLAY_TARGET_LABELS);
        UserActions::Click(sheet, IDOK);
    });
    EXPECT_EQ(Doc().m_nDecimalPlaces, 6);
    EXPECT_EQ(Doc().m_dTargetIconRadius, 2.5);
    EXPECT_FLOAT_EQ(Doc().GetWindowUsageFactor(), 0.5f);
    EXPECT_TRUE(Doc().GetAutoscaleOnRotation());
    EXPECT_EQ(Doc().m_frameAxisLengths, Vector(25, 25, 25));
    EXPECT_EQ(Doc().m_nViewAnimationSteps, 3);
    EXPECT_EQ(Doc().m_bDisplayTargetLabels, 0);
    ASSERT_EQ(OptionsEntries().size(), 1u);
    const LogEntry& entry = *OptionsEntries()[0];
    EXPECT_EQ(entry.GetSignificance(), LogEntry::eOperation);
    ASSERT_EQ(entry.GetLines().GetSize(), 1);
    EXPECT_EQ(entry.GetLines()[0], "Options Applied");
    EXPECT_EQ(job.view.GetLastCommandWrapper().GetLastCommand(), ID_VIEW_USER_OPTIONS);
}

TEST_F(UserOptions, CancelWritesNothingAndLogsNothing)
{
    const BYTE autoscale = Doc().m_pUserDefaults->m_bAutoscaleWhenRotating;
    Run([&](CMonsterPropSheet& sheet) {
        CWnd& page = *sheet.GetActivePage();
        UserActions::Type(page, IDC_DISPLAY_PRECISION, "9");
        UserActions::Click(page, autoscale ? IDC_DISPLAY_AUTOSCALE_DIRECTED : IDC_DISPLAY_AUTOSCALE_ROTATION);
        UserActions::Type(Page(sheet, 4), IDC_REPORTING_BYLINE, "Acme");
        UserActions::Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(Doc().m_nDecimalPlaces, 4);
    EXPECT_EQ(Doc().m_pUserDefaults->m_bAutoscaleWhenRotating, autoscale);
    EXPECT_EQ(ReportOptions::Get()->m_companyByline, "");
    EXPECT_TRUE(OptionsEntries().empty());
}

// Out-of-range and unreadable values keep the sheet open with the framework's message.
TEST_F(UserOptions, RefusedValuesKeepTheSheetOpen)
{
    struct Case {
        int id;
        const char* text;
    };
    const Case cases[] = {{IDC_DISPLAY_WINDOW_USAGE, "0.05"},
                          {IDC_DISPLAY_WINDOW_USAGE, "1.5"},
                          {IDC_DISPLAY_PRECISION, "16"},
                          {IDC_DISPLAY_ICON_RADIUS, "big"}};
    for (const Case& c : cases) {
        Run([&](CMonsterPropSheet& sheet) {
            CWnd& page = *sheet.GetActivePage();
            UserActions::Type(page, c.id, c.text);
            host.AnswerMessageBox(IDOK);
            UserActions::Click(sheet, IDOK);
            EXPECT_NE(sheet.m_hWnd, nullptr) << c.text;
            EXPECT_EQ(sheet.GetActivePage(), &sheet.m_viewProp);
            UserActions::Click(sheet, IDCANCEL);
        });
        EXPECT_EQ(host.Prompts().back().kind, platform::PromptKind::MessageBox) << c.text;
    }
    EXPECT_EQ(Doc().m_nDecimalPlaces, 4);
}

// "Surface Rendering Options" acts on the job at once: -0.1 and what is not a finite number are
// refused, 0.0 ("none") taken, and the sheet's Cancel does not undo it.
TEST_F(UserOptions, SurfaceRenderingOptionsRefuseNegativeValues)
{
    Run([&](CMonsterPropSheet& sheet) {
        host.AnswerModal<DTessOptions>([&](DTessOptions& dialog) {
            EXPECT_EQ(Text(dialog, IDC_TESS_EDGE_ANGLE), "15");
            for (const char* notFinite : {"nan", "1e999"}) {
                UserActions::Type(dialog, IDC_TESS_CHORDAL_DEVIATION, notFinite);
                host.AnswerMessageBox(IDOK, "Please enter a number.");
                UserActions::Click(dialog, IDOK);
                EXPECT_NE(dialog.m_hWnd, nullptr) << notFinite;
            }
            UserActions::Type(dialog, IDC_TESS_CHORDAL_DEVIATION, "0.05");
            UserActions::Type(dialog, IDC_TESS_EDGE_LENGTH, "-0.1");
            host.AnswerMessageBox(IDOK, "Invalid Value");
            UserActions::Click(dialog, IDOK);
            EXPECT_NE(dialog.m_hWnd, nullptr);
            // What is no finite number is refused as letters are.
            for (const char* text : {"nan", "inf", "1e999"}) {
                UserActions::Type(dialog, IDC_TESS_EDGE_LENGTH, text);
                host.AnswerMessageBox(IDOK, "Please enter a number.");
                UserActions::Click(dialog, IDOK);
                EXPECT_NE(dialog.m_hWnd, nullptr) << text;
            }
            UserActions::Type(dialog, IDC_TESS_EDGE_LENGTH, "2.5");
            UserActions::Type(dialog, IDC_TESS_EDGE_ANGLE, "0.0");
            UserActions::Click(dialog, IDOK);
        });
        UserActions::Click(*sheet.GetActivePage(), IDC_DISPLAY_TESSELLATION);
        UserActions::Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(Doc().m_pTessOptions->m_dEdgeAngle, 0.0);
    EXPECT_EQ(Doc().m_pTessOptions->m_dMaxEdgeLength, 2.5);
    EXPECT_EQ(Doc().m_pTessOptions->m_dChordalDeviation, 0.05);
}

// A chordal deviation that is no number would never let the kernel's sampling of a curve end, and the
// sheet's OK redraws the job: the field refuses it, and the view draws the arc from points on the arc.
TEST_F(UserOptions, AChordalDeviationThatIsNoNumberNeverReachesTheCurveDisplay)
{
    auto* arc = new BSCurve;
    arc->SetCurve(IwBSplineCurve::CreateArc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 5.0, 180.0).release());
    job.collection->GetBlobs().Add(arc);
    Run([&](CMonsterPropSheet& sheet) {
        host.AnswerModal<DTessOptions>([&](DTessOptions& dialog) {
            UserActions::Type(dialog, IDC_TESS_CHORDAL_DEVIATION, "nan");
            host.AnswerMessageBox(IDOK, "Please enter a number.");
            UserActions::Click(dialog, IDOK);
            if (dialog.m_hWnd)
                UserActions::Click(dialog, IDCANCEL);
        });
        UserActions::Click(*sheet.GetActivePage(), IDC_DISPLAY_TESSELLATION);
        UserActions::Click(sheet, IDOK);
    });
    ASSERT_FALSE(std::isnan(Doc().m_pTessOptions->m_dChordalDeviation)) << "drawing the arc would hang";
    job.view.Render();
    ASSERT_GT(arc->GetSegmentEndCount(), 2);
    for (int k = 0; k < arc->GetSegmentEndCount(); ++k)
        EXPECT_NEAR(arc->GetSegmentEnd(k).Length(), 5.0, 1e-9) << k;
}

// "Performance Options" asks before switching hardware rendering on, tells that a change needs a
// restart, and the sheet's OK stores it in the program; on and off again says nothing.
TEST_F(UserOptions, PerformanceOptionsAskAndTellThatARestartIsNeeded)
{
    Run([&](CMonsterPropSheet& sheet) {
        host.AnswerModal<DGraphicsPerformanceOpts>([&](DGraphicsPerformanceOpts& dialog) {
            EXPECT_EQ(Text(dialog, IDC_PERFORMANCE_RENDERER), job.view.GetGLRenderer());
            EXPECT_FALSE(Text(dialog, IDC_PERFORMANCE_VENDOR).IsEmpty());
            EXPECT_EQ(Text(dialog, IDC_PERFORMANCE_STATE), "Using Software Rendering");
            host.AnswerMessageBox(IDNO, "Are you sure you want to enable hardware accelerated rendering?");
            UserActions::Click(dialog, IDC_PERFORMANCE_HARDWARE);
            EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_PERFORMANCE_HARDWARE));
            host.AnswerMessageBox(IDYES, "Hardware accelerated rendering can be machine and video card dependant.\n");
            UserActions::Click(dialog, IDC_PERFORMANCE_HARDWARE);
            UserActions::Click(dialog, IDC_PERFORMANCE_FPS);
            host.AnswerMessageBox(IDOK, "You have enabled hardware accelerated rendering.  In order for this change "
                                        "to take effect,\nit is necessary to exit and restart VX.");
            UserActions::Click(dialog, IDOK);
        });
        UserActions::Click(*sheet.GetActivePage(), IDC_DISPLAY_PERFORMANCE);
        EXPECT_FALSE(app.GetHardwareAcceleration()); // only the sheet's OK stores it
        UserActions::Click(sheet, IDOK);
    });
    EXPECT_TRUE(app.GetHardwareAcceleration());
    EXPECT_TRUE(app.GetShowFpsMonitor());

    // Off, then on again: the question, but no restart message.
    Run([&](CMonsterPropSheet& sheet) {
        host.AnswerModal<DGraphicsPerformanceOpts>([&](DGraphicsPerformanceOpts& dialog) {
            UserActions::Click(dialog, IDC_PERFORMANCE_HARDWARE);
            host.AnswerMessageBox(IDYES, "Are you sure");
            UserActions::Click(dialog, IDC_PERFORMANCE_HARDWARE);
            UserActions::Click(dialog, IDOK);
        });
        UserActions::Click(*sheet.GetActivePage(), IDC_DISPLAY_PERFORMANCE);
        UserActions::Click(sheet, IDOK);
    });
    EXPECT_EQ(host.MessageTexts().size(), 4u);
    EXPECT_TRUE(app.GetHardwareAcceleration());
}

// "Font Settings...": a label colour the background uses is refused and the font dialog opens
// again; cancelling it keeps the old colour.
TEST_F(UserOptions, FontSettingsRefuseTheBackgroundColour)
{
    Doc().m_labelFontColor = RGB(255, 255, 0);
    LOGFONT font{};
    std::strcpy(font.lfFaceName, "Serif");
    font.lfHeight = -20;
    Run([&](CMonsterPropSheet& sheet) {
        host.AnswerFont(platform::ScriptedUiHost::FontAnswer{font, 150, ViewTestJob::kBackground});
        host.AnswerMessageBox(IDOK, "Font Label Color cannot be the same as the View Background Color.");
        host.AnswerFont(std::nullopt);
        UserActions::Click(*sheet.GetActivePage(), IDC_DISPLAY_FONT);
        UserActions::Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(Doc().m_labelFontColor, RGB(255, 255, 0));
    EXPECT_STREQ(Doc().m_labelFont.lfFaceName, "Serif");

    Run([&](CMonsterPropSheet& sheet) {
        host.AnswerFont(platform::ScriptedUiHost::FontAnswer{font, 150, RGB(0, 255, 0)});
        UserActions::Click(*sheet.GetActivePage(), IDC_DISPLAY_FONT);
        UserActions::Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(Doc().m_labelFontColor, RGB(0, 255, 0));
}

TEST_F(UserOptions, ShotGraphicsOptionsEditTheJobsShotDisplay)
{
    Run([&](CMonsterPropSheet& sheet) {
        host.AnswerModal<DShotGraphics>([&](DShotGraphics& dialog) {
            EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_SHOTS_LAST_ONLY));
            UserActions::Click(dialog, IDC_SHOTS_INACTIVE_ONLY);
            UserActions::Type(dialog, IDC_SHOTS_DEFAULT_LENGTH, "75");
            host.AnswerColor(RGB(1, 2, 3));
            UserActions::Click(dialog, IDC_SHOTS_CURRENT_COLOR);
            UserActions::Click(dialog, IDOK);
        });
        UserActions::Click(*sheet.GetActivePage(), IDC_DISPLAY_SHOT_GRAPHICS);
        UserActions::Click(sheet, IDCANCEL);
    });
    EXPECT_TRUE(Doc().m_pShotGraphics->IsInactiveOnly());
    EXPECT_EQ(Doc().m_pShotGraphics->m_dDefaultLength, 75.0);
    EXPECT_EQ(Doc().m_pShotGraphics->m_currentColor, RGB(1, 2, 3));
}

// "Language Translation Settings" loads the language file the operator chooses at once; the CAD
// import log check is not offered on the page.
TEST_F(UserOptions, LanguageSettingsLoadTheChosenFileAndTheImportLogIsHidden)
{
    const std::string language = home / "german.txt";
    std::ofstream(language) << "Surface Rendering Options\tFlaechendarstellung\n";
    Run([&](CMonsterPropSheet& sheet) {
        CWnd& page = *sheet.GetActivePage();
        EXPECT_FALSE(UserActions::Control(page, IDC_DISPLAY_CAD_IMPORT_LOG).IsWindowVisible());
        host.AnswerFile(CString(language.c_str()));
        EXPECT_TRUE(UserActions::Click(page, IDC_DISPLAY_LANGUAGE));
        UserActions::Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(BKWLang.Get("Surface Rendering Options"), "Flaechendarstellung");
    BKWLang.Unload();
}

// "Colorized Object Options" edits the job's default colour scale (from the colour bar or its button)
// and vector-group display options; only the dialog's OK stores them, a cancelled sub-dialog keeps
// what was there.
TEST_F(UserOptions, ColorizedObjectOptionsStoreTheJobDefaultsOnlyOnOK)
{
    auto openDialog = [&](const std::function<void(DColorObjectOptions&)>& operate) {
        Run([&](CMonsterPropSheet& sheet) {
            host.AnswerModal<DColorObjectOptions>(operate);
            UserActions::Click(*sheet.GetActivePage(), IDC_DISPLAY_COLORIZED);
            UserActions::Click(sheet, IDCANCEL);
        });
    };
    openDialog([&](DColorObjectOptions& dialog) {
        host.AnswerModal<DColorization>([&](DColorization& colorization) {
            UserActions::Type(colorization, olmarek::IDC_COLOR_HIGH_TOLERANCE, "0.25");
            UserActions::Click(colorization, IDOK);
        });
        UserActions::Click(dialog, IDC_COLOR_OBJECT_KEY);
        host.AnswerModal<DColorization>([&](DColorization& colorization) {
            UserActions::Type(colorization, olmarek::IDC_COLOR_HIGH_TOLERANCE, "0.5");
            UserActions::Click(colorization, IDCANCEL);
        });
        UserActions::Click(dialog, IDC_COLOR_OBJECT_EDIT);
        host.AnswerModal<DVCDisplayOptions>([&](DVCDisplayOptions& options) {
            UserActions::Type(options, IDC_VG_MAGNIFICATION, "50");
            UserActions::Click(options, IDOK);
        });
        UserActions::Click(dialog, IDC_COLOR_OBJECT_VECTOR_OPTIONS);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(Doc().m_pColorObOpt->m_dHighTolerance, 0.25);
    EXPECT_EQ(Doc().m_pVectorGroupDisplayOpt->m_dMagnification, 50.0);

    openDialog([&](DColorObjectOptions& dialog) {
        host.AnswerModal<DVCDisplayOptions>([&](DVCDisplayOptions& options) {
            UserActions::Type(options, IDC_VG_MAGNIFICATION, "7");
            UserActions::Click(options, IDOK);
        });
        UserActions::Click(dialog, IDC_COLOR_OBJECT_VECTOR_OPTIONS);
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(Doc().m_pVectorGroupDisplayOpt->m_dMagnification, 50.0);
}

// "Reporting": filled from the program's report options; a row limit of 0 keeps the old one.
TEST_F(UserOptions, ReportingPageOpensByItsPlaceAndKeepsAPositiveRowLimit)
{
    ReportOptions& options = *ReportOptions::Get();
    options.m_maxTableRows = 250;
    options.m_outputMethod = 6;
    host.AnswerModal<CMonsterPropSheet>([&](CMonsterPropSheet& sheet) {
        CWnd& page = *sheet.GetActivePage();
        ASSERT_EQ(&page, &sheet.m_reportOptions);
        EXPECT_EQ(Text(page, IDC_REPORTING_MAX_ROWS), "250");
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_REPORTING_EXCEL));
        UserActions::Type(page, IDC_REPORTING_MAX_ROWS, "0");
        UserActions::Type(page, IDC_REPORTING_BYLINE, "Acme Metrology");
        UserActions::Click(page, IDC_REPORTING_VX_DOC);
        UserActions::Click(sheet, IDOK);
    });
    job.view.OpenUserOptions(CMonsterPropSheet::reporting);
    EXPECT_EQ(options.m_maxTableRows, 250);
    EXPECT_EQ(options.m_companyByline, "Acme Metrology");
    EXPECT_EQ(options.m_outputMethod, 2);
}

// A square facing both ways, so that one of its faces is toward the viewer whatever the turn.
class LightConditions : public UserOptions
{
protected:
    void SetUp() override
    {
        auto* square = new Blob;
        square->SetName("Plate");
        square->GetColor() = ObjectColor(100, 100, 100); // dark enough not to saturate
        const int a = square->AddVertexXYZ(0, 0, 0), b = square->AddVertexXYZ(100, 0, 0),
                  c = square->AddVertexXYZ(100, 100, 0), d = square->AddVertexXYZ(0, 100, 0);
        square->AddTriangle(a, b, c);
        square->AddTriangle(a, c, d);
        square->AddTriangle(a, c, b);
        square->AddTriangle(a, d, c);
        square->ComputeFaceNormals(false);
        job.collection->GetBlobs().Add(square);
        UserOptions::SetUp();
        job.view.SetDisplayMode(4); // solid
    }
    static CComboBox& Lights(CWnd& page) { return dynamic_cast<CComboBox&>(UserActions::Control(page, IDC_LIGHT_SELECT)); }
    int Brightness()
    {
        const CPoint at = job.Screen(Vector(25, 70, 0));
        const COLORREF color = job.surface->GetPixel(at.x, at.y);
        return GetRValue(color) + GetGValue(color) + GetBValue(color);
    }
};

// "Apply Now" stores the page into the chosen light and the view draws with it: the light
// switched off leaves the plate in the dim ambient light.
TEST_F(LightConditions, ApplyNowStoresTheLightAndTheViewDrawsWithIt)
{
    job.view.Render();
    const int lit = Brightness();
    Run([&](CMonsterPropSheet& sheet) {
        CWnd& page = Page(sheet, 2);
        EXPECT_EQ(Lights(page).GetCount(), 8);
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_LIGHT_ON)); // light 0
        EXPECT_EQ(Text(page, IDC_LIGHT_AMBIENT_ALPHA), "255");
        for (int source : {IDC_LIGHT_AMBIENT, IDC_LIGHT_DIFFUSE, IDC_LIGHT_SPECULAR}) {
            host.AnswerColor(RGB(0, 0, 255));
            UserActions::Click(page, source);
        }
        EXPECT_EQ(Doc().m_lights[0].m_diffuseColor, RGB(200, 200, 200)); // not stored yet
        UserActions::Click(page, IDOK);                                   // "Apply Now"
        EXPECT_EQ(Doc().m_lights[0].m_ambientColor, RGB(0, 0, 255));
        EXPECT_EQ(Doc().m_lights[0].m_diffuseColor, RGB(0, 0, 255));
        EXPECT_EQ(Doc().m_lights[0].m_specularColor, RGB(0, 0, 255));
        UserActions::Click(page, IDC_LIGHT_ON);
        UserActions::Click(page, IDOK);
        UserActions::Click(sheet, IDCANCEL);
    });
    EXPECT_FALSE(Doc().m_lights[0].m_bOn);
    EXPECT_LT(Brightness(), lit / 2);
}

// Choosing another light stores the one shown first; a field that does not read keeps the light
// as it was and the choice on it; closing the sheet stores nothing.
TEST_F(LightConditions, ChoosingAnotherLightStoresTheShownOne)
{
    const Light before = Doc().m_lights[0];
    Run([&](CMonsterPropSheet& sheet) {
        CWnd& page = Page(sheet, 2);
        UserActions::Type(page, IDC_LIGHT_DIFFUSE_ALPHA, "300");
        host.AnswerMessageBox(IDOK);
        UserActions::Select(page, IDC_LIGHT_SELECT, 3);
        EXPECT_TRUE(Doc().m_lights[0] == before);
        EXPECT_EQ(Lights(page).GetCurSel(), 0);

        UserActions::Type(page, IDC_LIGHT_DIFFUSE_ALPHA, "128");
        UserActions::Type(page, IDC_LIGHT_POSITION_X, "0.5");
        UserActions::Select(page, IDC_LIGHT_SELECT, 3);
        EXPECT_EQ(Doc().m_lights[0].m_diffuseAlpha, 128);
        EXPECT_EQ(Doc().m_lights[0].m_position.x, 0.5);
        EXPECT_FALSE(page.IsDlgButtonChecked(IDC_LIGHT_ON)); // light 3 shown
        UserActions::Click(page, IDC_LIGHT_ON);
        UserActions::Click(sheet, IDOK);
    });
    EXPECT_FALSE(Doc().m_lights[3].m_bOn);
}

} // namespace
