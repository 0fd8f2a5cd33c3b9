// The elements of an HTML page as the web browser control offers them: found by id or name past
// comments and scripts, attributes quoted either way or not at all, inner HTML past nested elements,
// and the page's input elements as the operator types into and clicks them.
#include "platform/ui/PageElements.h"
#include "platform/ui/WebBrowserControl.h"

#include <gtest/gtest.h>

namespace elements = platform::page_elements;

namespace
{

constexpr const char* kPage = R"(<html><head><style>input { color: red }</style>
<script>var fake = '<input id="group" value="script">';</script></head><body>
<!-- <input id="group" value="comment"> -->
<div id="outer">a<div>b</div>c</div>
<INPUT TYPE=Text name='group' value="G&amp;1 &quot;x&quot;" size=12 maxlength="8">
<input type="checkbox" id="save" checked>
<input id="free">
<input type="radio" name="side" id="left" checked="checked" /><input type="radio" name="side" id="right" />
<input type="hidden" id="secret" value="s" disabled readonly>
<br id="gap">
</body></html>)";

} // namespace

TEST(PageElements, ElementsAreFoundByIdOrNamePastCommentsAndScripts)
{
    const CString page = kPage;
    EXPECT_EQ(elements::GetValue(page, "group"), CString("G&1 \"x\""));
    EXPECT_TRUE(elements::GetChecked(page, "save")) << "a bare checked attribute";
    EXPECT_TRUE(elements::GetChecked(page, "left"));
    EXPECT_FALSE(elements::GetChecked(page, "right"));
    EXPECT_EQ(elements::GetValue(page, "free"), CString());
    EXPECT_EQ(elements::GetInnerHtml(page, "outer"), CString("a<div>b</div>c")) << "past the nested element";
    // Not an input, no inner HTML, or no such element: nothing read, nothing written.
    CString changed = page;
    EXPECT_FALSE(elements::SetValue(changed, "outer", "1"));
    EXPECT_FALSE(elements::SetInnerHtml(changed, "gap", "x"));
    EXPECT_FALSE(elements::SetChecked(changed, "absent", true));
    EXPECT_EQ(elements::GetInnerHtml(page, "gap"), CString());
    EXPECT_EQ(changed, page);
}

TEST(PageElements, WrittenValuesReadBackAsTheyWereWritten)
{
    CString page = kPage;
    ASSERT_TRUE(elements::SetValue(page, "group", "a \"b\" & <c>"));
    ASSERT_TRUE(elements::SetValue(page, "free", "new"));
    ASSERT_TRUE(elements::SetChecked(page, "save", false));
    ASSERT_TRUE(elements::SetInnerHtml(page, "outer", "<b>7</b>"));
    EXPECT_EQ(elements::GetValue(page, "group"), CString("a \"b\" & <c>"));
    EXPECT_EQ(elements::GetValue(page, "free"), CString("new"));
    EXPECT_FALSE(elements::GetChecked(page, "save"));
    EXPECT_EQ(elements::GetInnerHtml(page, "outer"), CString("<b>7</b>"));
    // The other inputs are as they were.
    EXPECT_TRUE(elements::GetChecked(page, "left"));
    EXPECT_EQ(elements::GetValue(page, "secret"), CString("s"));
    EXPECT_NE(page.Find("value=\"script\""), -1) << "the script is left alone";
}

TEST(PageElements, TheInputsAreListedInPageOrderWithTheirAttributes)
{
    const std::vector<elements::InputTag> inputs = elements::Inputs(kPage);
    ASSERT_EQ(inputs.size(), 6u);
    struct Expected {
        const char* type;
        const char* id;
        const char* name;
        const char* value;
        bool checked;
        int size;
        int maxLength;
        bool disabled;
    };
    const Expected expected[] = {
        {"text", "", "group", "G&1 \"x\"", false, 12, 8, false}, {"checkbox", "save", "", "", true, 0, -1, false},
        {"text", "free", "", "", false, 0, -1, false},          {"radio", "left", "side", "", true, 0, -1, false},
        {"radio", "right", "side", "", false, 0, -1, false},    {"hidden", "secret", "", "s", false, 0, -1, true},
    };
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        const elements::Input& input = inputs[i].input;
        EXPECT_EQ(input.type, CString(expected[i].type));
        EXPECT_EQ(input.id, CString(expected[i].id));
        EXPECT_EQ(input.name, CString(expected[i].name));
        EXPECT_EQ(input.value, CString(expected[i].value));
        EXPECT_EQ(input.checked, expected[i].checked);
        EXPECT_EQ(input.size, expected[i].size);
        EXPECT_EQ(input.maxLength, expected[i].maxLength);
        EXPECT_EQ(input.disabled, expected[i].disabled);
        EXPECT_EQ(CString(kPage).Mid(inputs[i].begin, 6).CompareNoCase("<input"), 0);
    }
    EXPECT_TRUE(inputs[5].input.readOnly);
}

TEST(PageElements, TheOperatorsTypingAndClicksChangeThatInputOfTheBrowsersPage)
{
    WebBrowserControl browser;
    browser.SetDocumentHtml(kPage);
    ASSERT_TRUE(browser.TypeIntoInput(2, "typed"));
    ASSERT_TRUE(browser.ClickInput(1, false));
    EXPECT_EQ(elements::GetValue(browser.GetDocumentHtml(), "free"), CString("typed"));
    EXPECT_EQ(elements::GetValue(browser.GetDocumentHtml(), "group"), CString("G&1 \"x\""));
    EXPECT_FALSE(elements::GetChecked(browser.GetDocumentHtml(), "save"));

    // A radio button ticked unticks the other of its name.
    ASSERT_TRUE(browser.ClickInput(4, true));
    EXPECT_TRUE(elements::GetChecked(browser.GetDocumentHtml(), "right"));
    EXPECT_FALSE(elements::GetChecked(browser.GetDocumentHtml(), "left"));
    EXPECT_FALSE(browser.TypeIntoInput(6, "x")) << "no seventh input";
}

TEST(PageElements, ElementsTheStyleHidesAreFoundWithWhatTheyHold)
{
    const CString page = R"(<p>a</p><div id="count" STYLE="color: red; Display : None">7<div>in</div></div>)"
                         R"(<p>b</p><input style="display:none" id="quiet"><span style="display: inline">c</span>)";
    const std::vector<std::pair<int, int>> hidden = elements::HiddenElements(page);
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_EQ(page.Mid(hidden[0].first, hidden[0].second - hidden[0].first),
              CString(R"(<div id="count" STYLE="color: red; Display : None">7<div>in</div></div>)"));
    EXPECT_EQ(page.Mid(hidden[1].first, hidden[1].second - hidden[1].first), CString(R"(<input style="display:none" id="quiet">)"));
}
