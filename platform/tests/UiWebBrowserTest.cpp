// The web browser control: pages from files, the pages before and after, Stop, the text of a page and
// its print.
#include "platform/loop/EventLoop.h"
#include "platform/print/CPrintDialog.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WebBrowserControl.h"

#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace UiWebBrowserTest
{

class UiWebBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(top.CreateEx(0, nullptr, "Top", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(browser.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &top, 7));
        for (const char* name : {"a", "b", "c", "d"})
            ScratchFolder::Write(Page(name), std::string("<html><body><p>page ") + name + "</p></body></html>");
    }

    std::string Page(const char* name) const { return scratch / (std::string(name) + ".htm"); }

    // Navigates and lets the page load.
    void Show(const std::string& url)
    {
        ASSERT_TRUE(browser.Invoke(WebBrowserControl::kNavigate, {CString(url.c_str())}));
        Load();
    }
    void Load() { platform::EventLoop::Get().PumpWaiting(); }
    void Step(long dispid, bool expected = true)
    {
        EXPECT_EQ(browser.Invoke(dispid), expected);
        Load();
    }
    std::string Shown() const { return browser.GetDocumentText().GetString(); }

    platform::testing::ScriptedUi ui;
    ScratchFolder scratch;
    CWnd top;
    WebBrowserControl browser;
};

} // namespace UiWebBrowserTest

using namespace UiWebBrowserTest;

TEST_F(UiWebBrowser, BackAndForwardWalkThePagesVisitedAndANewPageDropsThoseAhead)
{
    EXPECT_FALSE(browser.CanGoBack());
    Step(WebBrowserControl::kGoBack, false);
    Show(Page("a"));
    Show("file://" + Page("b"));
    Show("file:" + Page("c"));
    EXPECT_EQ(Shown(), "page c");

    Step(WebBrowserControl::kGoBack);
    Step(WebBrowserControl::kGoBack);
    EXPECT_EQ(Shown(), "page a");
    EXPECT_FALSE(browser.CanGoBack());
    EXPECT_TRUE(browser.CanGoForward());
    Step(WebBrowserControl::kGoForward);
    EXPECT_EQ(Shown(), "page b");
    EXPECT_EQ(browser.GetLocationURL(), CString(("file://" + Page("b")).c_str()));

    // From b, a new page replaces c as the next one.
    Show(Page("d"));
    EXPECT_FALSE(browser.CanGoForward());
    Step(WebBrowserControl::kGoForward, false);
    Step(WebBrowserControl::kGoBack);
    EXPECT_EQ(Shown(), "page b");
}

TEST_F(UiWebBrowser, StopCancelsALoadThatHasNotHappenedYet)
{
    Show(Page("a"));
    ASSERT_TRUE(browser.Invoke(WebBrowserControl::kNavigate, {CString(Page("b").c_str())}));
    EXPECT_TRUE(browser.IsBusy());
    EXPECT_EQ(Shown(), "page a") << "the page loads on the event loop";
    ASSERT_TRUE(browser.Invoke(WebBrowserControl::kStop));
    Load();
    EXPECT_FALSE(browser.IsBusy());
    EXPECT_EQ(Shown(), "page a");
}

TEST_F(UiWebBrowser, APageThatCannotBeReadOrIsTooLargeShowsAnErrorPage)
{
    const std::string huge = scratch / "huge.htm";
    std::ofstream(huge).put('x');
    std::filesystem::resize_file(huge, WebBrowserControl::kMaxPageBytes + 1);
    for (const std::string& url : {scratch / "missing.htm", huge, scratch.path()}) {
        SCOPED_TRACE(url);
        Show(url);
        EXPECT_EQ(Shown(), "The page cannot be displayed:\n" + url);
    }
}

TEST_F(UiWebBrowser, AnEmptyAddressShowsABlankPage)
{
    Show(Page("a"));
    Show("");
    EXPECT_EQ(browser.GetLocationURL(), CString(""));
    EXPECT_EQ(browser.GetDocumentHtml(), CString(""));
    EXPECT_EQ(Shown(), "");
}

TEST_F(UiWebBrowser, CallsWithAnUnknownIdOrTheWrongArgumentsAreRefused)
{
    EXPECT_FALSE(browser.Invoke(999));
    EXPECT_FALSE(browser.Invoke(WebBrowserControl::kNavigate));
    EXPECT_FALSE(browser.Invoke(WebBrowserControl::kNavigate, {12L}));
    EXPECT_FALSE(browser.Invoke(WebBrowserControl::kExecWB, {CString("print")}));
    EXPECT_FALSE(browser.Invoke(WebBrowserControl::kExecWB, {6L, 0L}));
    EXPECT_FALSE(browser.IsBusy());
}

TEST_F(UiWebBrowser, ThePageTextLeavesOutMarkupScriptsAndStylesAndDecodesCharacters)
{
    ScratchFolder::Write(scratch / "text.htm",
                         "<html><head><title>Start</title><style>p { color: red }</style>"
                         "<script>if (a < b) alert('x');</script></head>\n"
                         "<body><h1>Dirazi   start-up</h1><p>Run &quot;Register&quot; &amp; then\n  connect"
                         "&#33;<br>Port &lt;55556&gt;&nbsp;only</p><p>&unknown; &</p></body></html>");
    Show(scratch / "text.htm");
    EXPECT_EQ(Shown(), "Start\nDirazi start-up\nRun \"Register\" & then connect!\nPort <55556> only\n&unknown; &");
}

// The browser's print asks for the printer, as its default print does; the PDF writer then asks
// for the file.
TEST_F(UiWebBrowser, PrintAsksForThePrinterThenWritesThePageIntoTheChosenFile)
{
    Show(Page("a"));
    const auto answerPrinter = [&](int button) {
        ui.AnswerModal<CPrintDialog>([button](CPrintDialog& dialog) {
            platform::UserActions::Select(dialog, CPrintDialog::IDC_PRINTER, 0); // the PDF writer
            platform::UserActions::Click(dialog, button);
        });
    };
    const std::string output = scratch / "page.pdf";
    answerPrinter(IDOK);
    ui.AnswerFile(CString(output.c_str()));
    ASSERT_TRUE(browser.Invoke(WebBrowserControl::kExecWB, {long(WebBrowserControl::kPrintCommand), 0L}));
    ASSERT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(ScratchFolder::Read(output).rfind("%PDF", 0), 0u);

    // Cancelled, in the print dialog or at the file, nothing is written.
    const std::string cancelled = scratch / "none.pdf";
    answerPrinter(IDCANCEL);
    ASSERT_TRUE(browser.Invoke(WebBrowserControl::kExecWB, {long(WebBrowserControl::kPrintCommand), 0L}));
    answerPrinter(IDOK);
    ui.AnswerFile(std::vector<CString>{});
    ASSERT_TRUE(browser.Invoke(WebBrowserControl::kExecWB, {long(WebBrowserControl::kPrintCommand), 0L}));
    EXPECT_FALSE(std::filesystem::exists(cancelled));
    EXPECT_EQ(ui.PendingAnswers(), 0);
}
