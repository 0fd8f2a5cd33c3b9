#include "platform/ui/CDataExchange.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/CTabCtrl.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UserActions.h"

#include "testsupport/platform/UiTestSupport.h"

using platform::UserActions;

namespace {

constexpr UINT IDD_DISPLAY = 9655;
constexpr UINT IDD_REPORTING = 9507;
constexpr int IDC_PRECISION = 1201;
constexpr int IDC_TITLE = 1202;

const platform::DialogRegistration displayPage([] {
    return platform::DialogTemplate(IDD_DISPLAY, "Display").Edit(IDC_PRECISION);
});
const platform::DialogRegistration reportingPage([] {
    return platform::DialogTemplate(IDD_REPORTING, "Reporting").Edit(IDC_TITLE);
});

class DDisplay : public CPropertyPage {
public:
    DDisplay() : CPropertyPage(IDD_DISPLAY) {}
    int precision = 8;
    int applied = 0;
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, IDC_PRECISION, precision);
        DDV_MinMaxInt(dx, precision, 0, 12);
    }
    void OnOK() override { ++applied; }
};

class DReporting : public CPropertyPage {
public:
    DReporting() : CPropertyPage(IDD_REPORTING) {}
    CString title = "Report";
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_TITLE, title); }
};

class CUserOptions : public CPropertySheet {
public:
    CUserOptions() : CPropertySheet("User Options")
    {
        AddPage(&display);
        AddPage(&reporting);
    }
    DDisplay display;
    DReporting reporting;
};

TEST(UiPropertySheet, PagesAreMadeWhenChosenAndOkAppliesTheOnesThatWere)
{
    platform::testing::ScriptedUi ui;
    CUserOptions sheet;
    ui.AnswerModal<CUserOptions>([](CUserOptions& dlg) {
        EXPECT_EQ(dlg.GetTabControl()->GetItemCount(), 2);
        EXPECT_EQ(dlg.GetTabControl()->GetItemText(1), "Reporting");
        EXPECT_NE(dlg.display.m_hWnd, nullptr);
        EXPECT_EQ(dlg.reporting.m_hWnd, nullptr);
        UserActions::Type(dlg.display, IDC_PRECISION, "12");
        UserActions::Click(dlg, IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(sheet.display.precision, 12);
    EXPECT_EQ(sheet.display.applied, 1);
    EXPECT_EQ(sheet.reporting.title, "Report"); // never shown, never read
    EXPECT_EQ(ui.Prompts()[0].text, "User Options");
}

TEST(UiPropertySheet, APageThatDoesNotValidateKeepsItsTabAndCancelTakesNothing)
{
    platform::testing::ScriptedUi ui;
    CUserOptions sheet;
    sheet.SetActivePage(1);
    ui.AnswerModal<CUserOptions>([&](CUserOptions& dlg) {
        EXPECT_EQ(dlg.GetActivePage(), &dlg.reporting);
        UserActions::Type(dlg.reporting, IDC_TITLE, "Inspection");
        UserActions::Select(dlg, AFX_IDC_TAB_CONTROL, 0);
        EXPECT_EQ(dlg.GetActiveIndex(), 0);
        UserActions::Type(dlg.display, IDC_PRECISION, "40");
        UserActions::Select(dlg, AFX_IDC_TAB_CONTROL, 1);
        EXPECT_EQ(dlg.GetActiveIndex(), 0);
        EXPECT_EQ(dlg.GetTabControl()->GetCurSel(), 0);
        UserActions::Click(dlg, IDCANCEL);
    });
    ui.AnswerMessageBox(IDOK, "Please enter an integer between 0 and 12.");
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(sheet.display.applied, 0);
    EXPECT_EQ(sheet.reporting.title, "Inspection"); // read when its page was left
}

} // namespace
