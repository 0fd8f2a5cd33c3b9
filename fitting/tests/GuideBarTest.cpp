// The guide bar: the temporary file its browser loads, element writes queued while the page loads and
// reads that wait for it, elements by name or id, the page file's end, folding, and the workflow told
// of its buttons.
#include "fitting/DGuide.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

// One element for each way of being found or refused: "save" is an input with an id, "group" an
// input with only a name, and "count" an element with an id that is no input.
constexpr const char* kPage = R"(<html><body>
<input type="checkbox" id="save" value="1" />
<input type="text" name="group" value="G1" />
<div id="count">(0 points)</div>
</body></html>)";

class GuideBar : public ::testing::Test
{
protected:
    // The bar's window has to exist before a test touches its controls; if it cannot be created,
    // the assertion here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(bar.EnsureCreated()); }
    void TearDown() override { bar.DestroyWindow(); }

    // Takes the file whole, line ends included, so it can be compared with the page text. A file
    // that cannot be opened reads as an empty string.
    static std::string Read(const CString& path)
    {
        std::ifstream file(path.GetString());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Declared before the bar, so it is there before the bar is built and outlives it.
    platform::testing::ScriptedUi ui;
    DGuide bar;
};

TEST_F(GuideBar, ThePageIsATemporaryFileTheBrowserLoads)
{
    bar.LoadHtml(kPage);
    const std::filesystem::path file(bar.GetPageFile().GetString());
    EXPECT_EQ(file.filename().string().rfind("VXGuide", 0), 0u) << file;
    EXPECT_EQ(file.extension(), ".html");
    EXPECT_EQ(Read(bar.GetPageFile()), kPage);
    // Has to be checked before the first read, because GetValue below runs the load to its end.
    EXPECT_FALSE(bar.IsPageLoaded()) << "the browser loads on the event loop";

    EXPECT_EQ(bar.GetValue("group"), CString("G1")) << "the reader waits for the page";
    EXPECT_TRUE(bar.IsPageLoaded());
    EXPECT_EQ(bar.GetBrowser().GetLocationURL(), "file://" + bar.GetPageFile());
}

TEST_F(GuideBar, WritesWhileThePageLoadsAreAppliedInOrderWhenItHasLoaded)
{
    bar.LoadHtml(kPage);
    bar.SetChecked("save", true);
    bar.SetValue("group", "First");
    // A second write to the same field: only replaying the queue in order leaves "Second" there.
    bar.SetValue("group", "Second");
    bar.SetInnerHtml("count", "(2 points)");
    EXPECT_FALSE(bar.IsPageLoaded());

    // The first read ends the wait: the page loads, the four queued writes are applied, and only
    // then is the checkbox looked up.
    EXPECT_TRUE(bar.GetChecked("save"));
    EXPECT_EQ(bar.GetValue("group"), CString("Second"));
    EXPECT_EQ(bar.GetInnerHtml("count"), CString("(2 points)"));
    EXPECT_EQ(Read(bar.GetPageFile()), kPage) << "the page changes, not its file";

    // A loaded page takes writes at once; a new page starts loading again.
    bar.SetChecked("save", false);
    EXPECT_FALSE(bar.GetChecked("save"));
    bar.LoadHtml(kPage);
    EXPECT_FALSE(bar.IsPageLoaded());
    // The original value again, not "Second": neither the earlier page's contents nor its writes
    // carry over to the newly loaded page.
    EXPECT_EQ(bar.GetValue("group"), CString("G1"));
}

TEST_F(GuideBar, MissingElementsAndElementsThatAreNoInputAreLeftAlone)
{
    bar.LoadHtml(kPage);
    // Called for its wait only. Once it returns the page is loaded, so the writes below meet the
    // real elements and not the queue.
    bar.GetValue("group");
    const CString before = bar.GetPageHtml();
    bar.SetValue("count", "7");
    bar.SetChecked("count", true);
    bar.SetValue("absent", "7");
    bar.SetInnerHtml("absent", "x");
    // Comparing the whole page text catches a stray change anywhere, not just in the elements
    // named above.
    EXPECT_EQ(bar.GetPageHtml(), before);
    EXPECT_EQ(bar.GetValue("count"), CString());
    EXPECT_FALSE(bar.GetChecked("count"));
    EXPECT_FALSE(bar.GetChecked("absent"));
    EXPECT_EQ(bar.GetInnerHtml("absent"), CString());
}

TEST_F(GuideBar, ANullPageOrClosingDiscardsThePageFile)
{
    bar.LoadHtml(kPage);
    // Kept in a variable because the next LoadHtml gives the bar another page file.
    const CString first = bar.GetPageFile();
    bar.LoadHtml("<html><body><div id=\"count\">1</div></body></html>");
    EXPECT_FALSE(std::filesystem::exists(first.GetString())) << "replaced";
    // This read also waits for the second page, so the browser is showing it before the null page
    // is passed.
    ASSERT_EQ(bar.GetInnerHtml("count"), CString("1"));

    const CString second = bar.GetPageFile();
    // Null deletes the file and empties the path but loads nothing, which is why the browser can
    // still answer from the page it has.
    bar.LoadHtml(nullptr);
    EXPECT_FALSE(std::filesystem::exists(second.GetString()));
    EXPECT_TRUE(bar.GetPageFile().IsEmpty());
    EXPECT_EQ(bar.GetInnerHtml("count"), CString("1")) << "the browser keeps its page";

    bar.LoadHtml(kPage);
    const CString third = bar.GetPageFile();
    // Shown first, so that the bar being hidden afterwards is the work of the click.
    bar.ShowWindow(SW_SHOW);
    platform::UserActions::Click(bar, IDC_GUIDE_CLOSE);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_FALSE(std::filesystem::exists(third.GetString()));
}

TEST_F(GuideBar, TheLinesAreBoldTheArrowsAreIconsAndTheBrowserStartsWithoutHeight)
{
    bar.ShowWindow(SW_SHOW);
    for (UINT id : {IDC_GUIDE_TEXT, IDC_GUIDE_STEP_TEXT, IDC_GUIDE_SUBSTEP_TEXT}) {
        LOGFONT font;
        ASSERT_NE(bar.GetDlgItem(int(id))->GetFont(), nullptr) << id;
        bar.GetDlgItem(int(id))->GetFont()->GetLogFont(&font);
        EXPECT_EQ(font.lfWeight, FW_BOLD) << id;
    }
    // The icon handle is compared as a plain number. Both previous buttons must carry 896 and both
    // next buttons 895, whether for steps or sub-steps.
    for (auto [id, icon] : {std::pair{IDC_GUIDE_PREVIOUS_STEP, 896u}, std::pair{IDC_GUIDE_NEXT_STEP, 895u},
                            std::pair{IDC_GUIDE_PREVIOUS_SUBSTEP, 896u}, std::pair{IDC_GUIDE_NEXT_SUBSTEP, 895u},
                            std::pair{IDC_GUIDE_CLOSE, 894u}, std::pair{IDC_GUIDE_FOLD, 899u}}) {
        auto* button = dynamic_cast<PictureButton*>(bar.GetDlgItem(int(id)));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(button->GetIcon()), icon) << id;
    }
    CRect page;
    bar.GetDlgItem(IDC_GUIDE_BROWSER)->GetWindowRect(&page);
    EXPECT_EQ(page.Height(), 0);
    // The browser window is not hidden at the start; it is visible with a height of 0, and
    // SetBrowserHeight only has to stretch it.
    EXPECT_TRUE(bar.GetDlgItem(IDC_GUIDE_BROWSER)->IsWindowVisible());
    bar.SetBrowserHeight(true, 120);
    bar.GetDlgItem(IDC_GUIDE_BROWSER)->GetWindowRect(&page);
    EXPECT_EQ(page.Height(), 120);
}


// Records the bar's events; refuses to close while told to.
struct Workflow : DGuide::Callback {
    void OnPreviousStep() override { events.push_back("previous step"); }
    void OnNextStep() override { events.push_back("next step"); }
    void OnPreviousSubStep() override { events.push_back("previous sub-step"); }
    void OnNextSubStep() override { events.push_back("next sub-step"); }
    void OnButton1() override { events.push_back("button 1"); }
    void OnButton2() override { events.push_back("button 2"); }
    void OnButton3() override { events.push_back("button 3"); }
    void OnButton4() override { events.push_back("button 4"); }
    // The event is recorded before the decision, so a refused close leaves its trace too. The flag
    // is written only to refuse; otherwise the caller's value stands, so the bar must pass it in
    // as non-zero.
    void CanClose(int& allow) override
    {
        events.push_back("can close");
        if (refuse)
            allow = 0;
    }
    void OnClose() override { events.push_back("close"); }
    bool refuse = false;
    std::vector<std::string> events;
};

TEST_F(GuideBar, FoldingKeepsThePageAtNoHeightUntilUnfoldedAndMovesTheControlsBelowIt)
{
    bar.ShowWindow(SW_SHOW);
    auto height = [this] {
        CRect page;
        bar.GetDlgItem(IDC_GUIDE_BROWSER)->GetWindowRect(&page);
        return page.Height();
    };
    // Screen coordinates, so only differences between two readings mean anything, and only while
    // the bar itself stays in place.
    auto top = [this](UINT id) {
        CRect rect;
        bar.GetDlgItem(int(id))->GetWindowRect(&rect);
        return rect.top;
    };
    // Taken while the browser has no height; the later positions are measured from these.
    const int stepLine = top(IDC_GUIDE_STEP_TEXT), guideText = top(IDC_GUIDE_TEXT);
    EXPECT_FALSE(bar.GetDlgItem(IDC_GUIDE_FOLD)->IsWindowVisible());
    bar.SetBrowserHeight(true, 80);
    EXPECT_TRUE(bar.GetDlgItem(IDC_GUIDE_FOLD)->IsWindowVisible());
    EXPECT_EQ(top(IDC_GUIDE_STEP_TEXT), stepLine + 80);
    EXPECT_EQ(top(IDC_GUIDE_TEXT), guideText) << "the guidance text stays";

    platform::UserActions::Click(bar, IDC_GUIDE_FOLD);
    EXPECT_EQ(height(), 0);
    EXPECT_EQ(top(IDC_GUIDE_STEP_TEXT), stepLine);
    bar.SetBrowserHeight(true, 120);
    EXPECT_EQ(height(), 0) << "folded: the height is only remembered";
    bar.SetBrowserHeight(true, -5);
    platform::UserActions::Click(bar, IDC_GUIDE_FOLD);
    EXPECT_EQ(height(), 120) << "unfolded at the last height given, a negative one ignored";
    EXPECT_EQ(top(IDC_GUIDE_STEP_TEXT), stepLine + 120);

    // The flag outranks the height: false with 120 still gives no height, and the fold button goes
    // with the page.
    bar.SetBrowserHeight(false, 120);
    EXPECT_EQ(height(), 0);
    EXPECT_FALSE(bar.GetDlgItem(IDC_GUIDE_FOLD)->IsWindowVisible());
}

TEST_F(GuideBar, EachButtonTellsTheWorkflowAndAClosingItRefusesLeavesTheBarOpen)
{
    Workflow workflow;
    bar.SetCallback(&workflow);
    // The step, sub-step and four labelled buttons are switched on before the loop clicks each of
    // them.
    bar.ShowStepButtons(true, true);
    bar.ShowSubStepButtons(true, true);
    bar.SetButtons(true, "Measure", true, "Skip", true, "Back", true, "Done");
    bar.ShowWindow(SW_SHOW);
    for (UINT id : {IDC_GUIDE_PREVIOUS_STEP, IDC_GUIDE_NEXT_STEP, IDC_GUIDE_PREVIOUS_SUBSTEP, IDC_GUIDE_NEXT_SUBSTEP,
                    IDC_GUIDE_BUTTON1, IDC_GUIDE_BUTTON2, IDC_GUIDE_BUTTON3, IDC_GUIDE_BUTTON4})
        platform::UserActions::Click(bar, id);
    EXPECT_EQ(workflow.events, (std::vector<std::string>{"previous step", "next step", "previous sub-step",
                                                         "next sub-step", "button 1", "button 2", "button 3",
                                                         "button 4"}));

    bar.LoadHtml(kPage);
    // Drops the eight button events, so the lists below hold nothing but the closing.
    workflow.events.clear();
    workflow.refuse = true;
    platform::UserActions::Click(bar, IDC_GUIDE_CLOSE);
    // A refusal ends the matter after the question: no "close" event follows, and both window and
    // page file stay.
    EXPECT_EQ(workflow.events, std::vector<std::string>{"can close"});
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_TRUE(std::filesystem::exists(bar.GetPageFile().GetString())) << "the page stays";

    workflow.refuse = false;
    platform::UserActions::Click(bar, IDC_GUIDE_CLOSE);
    // The list was not cleared in between: one question from the refused attempt, then the
    // question and the close from the accepted one.
    EXPECT_EQ(workflow.events, (std::vector<std::string>{"can close", "can close", "close"}));
    EXPECT_FALSE(bar.IsWindowVisible());
    // The workflow is a local that dies before TearDown destroys the bar, so the bar must let go
    // of the pointer here.
    bar.SetCallback(nullptr);
}

} // namespace
