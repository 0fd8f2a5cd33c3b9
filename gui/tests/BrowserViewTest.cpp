// The web browser control on the desktop: the page it loaded is shown, a click on a link loads the
// linked page into the control, and the guide bar shows its page with the changes of its elements.
#include "fitting/DGuide.h"
#include "gui/BrowserView.h"
#include "gui/Renderer.h"
#include "gui/tests/QtDriving.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WebBrowserControl.h"
#include "testsupport/platform/ScratchFolder.h"

#include <QLineEdit>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace BrowserViewTest
{

using qtdriving::Pump;

constexpr UINT kDialog = 61001;
constexpr int kBrowser = 101;

const platform::DialogRegistration browserDialog([] {
    return platform::DialogTemplate(kDialog, "Pages", CRect(0, 0, 300, 240))
        .Custom(kBrowser, "Shell.Explorer.2", WS_BORDER, CRect(5, 5, 295, 235));
});

class BrowserDialog : public CDialog
{
public:
    BrowserDialog() : CDialog(kDialog) {}
    WebBrowserControl browser;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        CDialog::DoDataExchange(dx);
        DDX_Control(dx, kBrowser, browser);
    }
};

// The desktop's view of the window's browser; null when the window shows none.
gui::BrowserView* ShownBrowser(CWnd& window)
{
    QWidget* top = gui::TheRenderer().WidgetOf(&window);
    // BrowserView has no meta-object of its own: found as the text browser it is.
    return top ? dynamic_cast<gui::BrowserView*>(top->findChild<QTextBrowser*>()) : nullptr;
}

} // namespace BrowserViewTest

using namespace BrowserViewTest;

TEST(DesktopBrowserView, ThePageIsShownAndALinkLoadsTheLinkedPage)
{
    ScratchFolder pages;
    ScratchFolder::Write(pages / "start.htm", "<html><body><p>Start</p><a href=\"next.htm\">on</a></body></html>");
    ScratchFolder::Write(pages / "next.htm", "<html><body><p>Next page</p></body></html>");
    BrowserDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialog));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(dialog.browser.Invoke(WebBrowserControl::kNavigate, {CString((pages / "start.htm").c_str())}));
    Pump(100);

    gui::BrowserView* view = ShownBrowser(dialog);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->toPlainText().contains("Start"));

    view->anchorClicked(QUrl("next.htm"));
    Pump(100);
    EXPECT_EQ(dialog.browser.GetLocationURL(), CString((pages / "next.htm").c_str()));
    EXPECT_TRUE(view->toPlainText().contains("Next page"));
    EXPECT_TRUE(dialog.browser.CanGoBack());
    dialog.DestroyWindow();
}

// The guide bar's page is shown on the desktop, and a change of one of its elements shows at once.
TEST(DesktopBrowserView, TheGuideBarShowsItsPageAndTheChangesOfItsElements)
{
    DGuide bar;
    ASSERT_TRUE(bar.EnsureCreated());
    bar.ShowWindow(SW_SHOW);
    bar.SetBrowserHeight(true, 120);
    bar.LoadHtml("<html><body><p>Measure the datums</p><div id=\"count\">0 done</div></body></html>");
    ASSERT_EQ(bar.GetInnerHtml("count"), CString("0 done"));
    Pump(100);

    gui::BrowserView* view = ShownBrowser(bar);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->toPlainText().contains("Measure the datums"));

    bar.SetInnerHtml("count", "3 done");
    Pump(100);
    EXPECT_TRUE(view->toPlainText().contains("3 done"));
    EXPECT_FALSE(view->toPlainText().contains("0 done"));
    bar.DestroyWindow();
}

// What the page's style hides is not shown, and a field within it gets no control.
TEST(DesktopBrowserView, ElementsThePageHidesAreNotShown)
{
    DGuide bar;
    ASSERT_TRUE(bar.EnsureCreated());
    bar.ShowWindow(SW_SHOW);
    bar.SetBrowserHeight(true, 120);
    bar.LoadHtml(R"(<html><body><div id="trcount" style="display: none">7<input id="inside" /></div>)"
                 R"(<p>Group <input type="text" id="group" value="G1" /></p></body></html>)");
    ASSERT_EQ(bar.GetValue("group"), CString("G1"));
    Pump(100);
    gui::BrowserView* view = ShownBrowser(bar);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->toPlainText().contains("7"));
    EXPECT_TRUE(view->toPlainText().contains("Group"));
    EXPECT_EQ(view->findChild<QWidget*>("inside"), nullptr);
    auto* group = view->findChild<QLineEdit*>("group");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text(), "G1");
    bar.DestroyWindow();
}
