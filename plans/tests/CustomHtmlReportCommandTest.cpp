// "Generate Custom HTML Report": keywords replaced in order, typed values unescaped and referenced
// ones kept, object and system tokens expanded, and the output on disk or embedded in the job.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "objects/Container.h"
#include "plans/arguments/MPDecisionListArguements.h"
#include "plans/values/MPListElement.h"
#include "testsupport/platform/HtmlReader.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <regex>
#include <string>

namespace custom_html_report_command_test
{

// Builds templates in a scratch folder, runs them through plan steps of command 4060 and checks
// the page that comes out. The fixture gives each test a collection "Part1" with one group, which
// the templates' object tokens name. A test writes its template, adds the step through ReportStep,
// runs the plan and then reads step statuses, the log and the output. Steps are counted from zero
// in the order they are added, so a step whose text is referenced has to be added first.
class CustomHtmlReport : public CommandRun
{
protected:
    CustomHtmlReport()
    {
        Collection& active = *document.GetDatabase().GetActiveCollection();
        active.SetName("Part1");
        CollectionBlobs& blobs = active.GetBlobs();
        // The group lives in the active collection, so a template can reach it both as
        // "Part1::Plane1" and, with the collection left out, as "::Plane1".
        dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Plane1", true)))
            ->AddTarget(Vector(1, 2, 3), "P1", 0.0);
    }

    // A step writing the template to the output with the keyword and value pairs; a value that starts
    // with "@" refers to that step's first argument.
    MPStep& ReportStep(MPWrapper& plan, const std::string& templatePath, const std::string& output,
                       std::vector<std::pair<const char*, const char*>> pairs)
    {
        MPStep& step = AddStepWithTexts(plan, 4060, {templatePath.c_str(), output.c_str()});
        // Arguments 0 and 1 are the template and the output; the pairs go straight into the list
        // held by argument 2.
        MPHTMLAssocList& list = static_cast<MPArgReturnHTMLAssocList*>(step.GetArgumentAt(2)->GetOwnValue())->m_value;
        for (const auto& [keyword, value] : pairs) {
            auto* association = new MPHTMLAssoc;
            association->m_name.SetText(keyword);
            // "@0" is read as step 0, argument 0. An empty value has only its terminating null at
            // index 0, so it takes the other branch and is stored as typed text.
            if (value[0] == '@') {
                association->m_value.m_referenceFlag = 1;
                association->m_value.m_referenceStep = std::atoi(value + 1);
                association->m_value.m_referenceArgument = 0;
            } else {
                association->m_value.SetText(value);
            }
            // The list keeps the order of the pairs, which decides the page: an earlier keyword
            // can alter text that a later one would have matched.
            list.m_items.Add(association);
        }
        return step;
    }

    ScratchFolder folder;
};

TEST_F(CustomHtmlReport, KeywordsAndTokensAreHandledLineByLine)
{
    const std::string templatePath = folder / "template.htm", output = folder / "page.htm";
    ScratchFolder::Write(templatePath, "<html>\n"
                                       "Part: %PART%\n"
                                       "QR\n"
                                       "x%TAB%y\n"
                                       "ref=%REF%\n"
                                       "<p>$$OBJECT(Part1::Plane1)</p>\n"
                                       "before $$OBJECT(::Plane1) after\n"
                                       "$$OBJECT(Part1::Nope)\n"
                                       "%PART% $$SYSTEMINFO\n"
                                       "$$SYSTEMINFO\n"
                                       "</html>\n");
    // The output exists before the run, so the checks can tell a replaced file from one that was
    // appended to.
    ScratchFolder::Write(output, "an older page");
    MPWrapper& plan = NewCurrentPlan();
    // The C++ literal is four characters: a, backslash, n, b. As a referenced text it must reach
    // the page with its backslash, while the typed "\\t" below becomes a real tab.
    SetText(AddCommandStep(plan, 1000), 0, "a\\nb"); // the referenced text
    // "Q" comes before "QR": the line "QR" becomes "WR" at the first of them, so the second finds
    // nothing and "never" stays out of the page.
    ReportStep(plan, templatePath, output,
               {{"%PART%", "A-100"}, {"Q", "W"}, {"QR", "never"}, {"%TAB%", "\\t"}, {"%REF%", "@0"}});
    ASSERT_TRUE(RunPlan(plan));
    // The report is step 1, behind the step that holds the referenced text. Status 2 goes with a
    // written page; a template that is not found gives 3.
    EXPECT_EQ(Status(plan, 1), 2);

    const std::string page = ScratchFolder::Read(output);
    EXPECT_EQ(page.find("an older page"), std::string::npos);
    // rfind with position 0 can match only at the start, so this is a test of the page's first six
    // lines.
    EXPECT_EQ(page.rfind("<html>\nPart: A-100\nWR\nx\ty\nref=a\\nb\n", 0), 0u) << page;
    EXPECT_EQ(page.find("$$OBJECT"), std::string::npos);
    // The template's own "<p>" stands directly before the first token. Had it been kept, the first
    // "<p" of the page would be that one and not the title's.
    EXPECT_EQ(page.find("<p"), page.find("<p style=\"break-after: avoid\"><big>"))
        << "the tags around a token are dropped";
    EXPECT_EQ(page.find("before"), std::string::npos);
    std::size_t tables = 0;
    for (std::size_t at = page.find("<table"); at != std::string::npos; at = page.find("<table", at + 1))
        ++tables;
    EXPECT_EQ(tables, 3u) << "both tokens find Plane1, the second in the active collection; one system table\n"
                          << page;
    EXPECT_NE(page.find("OBJECT(Part1::Nope) - NOT FOUND! \n"), std::string::npos);
    // Only the line with %PART% keeps its token as text. The next template line holds the same
    // token with no keyword and is expanded, which the version text below shows.
    EXPECT_NE(page.find("A-100 $$SYSTEMINFO\n"), std::string::npos) << "a substituted line expands no token";
    EXPECT_NE(page.find("VX Version"), std::string::npos);
    // "</html>" and its newline are eight characters, so nothing follows the template's last line.
    EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
}

// Every text taken from the job is escaped: a referenced value and the titles of the items found, so
// that none opens an element or runs a script, as Python's HTML parser reads the page. A token's item
// name ends at the first ")": a name holding one is not found, and the NOT FOUND line carries the names
// as the template gives them.
TEST_F(CustomHtmlReport, JobTextsAreEscapedAndATokensNameEndsAtItsFirstBracket)
{
    CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
    // The name has no ")" and a token can therefore give it whole. It does hold a closing tag, an
    // opening script, an ampersand and both kinds of quote.
    const char* hostile = "H3 <bore> </td><script>&\"'";
    // "H4 (bore)" and "H4 (bore" both exist, so a lookup by the shortened name finds a group, and
    // the title tells which of the two it was.
    for (const char* name : {hostile, "H4 (bore)", "H4 (bore"})
        dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, true)))->AddTarget(Vector(), "P1", 0.0);
    const std::string templatePath = folder / "template.htm", output = folder / "page.htm";
    ScratchFolder::Write(templatePath, std::string("<html><body>\n<p><b>typed</b> %REF%</p>\n$$OBJECT(Part1::") +
                                           hostile +
                                           ")</p>\n$$OBJECT(Part1::H5 (a) (b))</p> (end)\n"
                                           "$$OBJECT(Part1::H4 (bore))\n<p>after</p>\n</body></html>\n");
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 1000), 0, "<img src=x onerror=alert(1)>");
    ReportStep(plan, templatePath, output, {{"%REF%", "@0"}});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 1), 2);

    const std::string page = ScratchFolder::Read(output);
    EXPECT_NE(page.find("<p><b>typed</b> &lt;img src=x onerror=alert(1)&gt;</p>\n"), std::string::npos)
        << "the template's markup stays, the referenced value is escaped\n"
        << page;
    // The token reads "Part1::H5 (a) (b)", its name stops at the first ")" and leaves "H5 (a". The
    // rest of that template line, "(end)" included, is dropped.
    EXPECT_NE(page.find("OBJECT(Part1::H5 (a) - NOT FOUND! \n"), std::string::npos) << page;
    // The parser turns entities back into characters, so the texts compared below are the names as
    // they were given to the groups.
    const ReadHtml read = ReadHtmlFile(output);
    EXPECT_EQ(read.fault, "") << page;
    EXPECT_EQ(read.handlers, std::vector<std::string>{}) << "no name runs a script\n" << page;
    EXPECT_EQ(read.tags.count("img"), 0u) << page;
    EXPECT_NE(read.text.find("Point Group - Part1::H3 <bore> </td><script>&\"'\n"), std::string::npos)
        << "the item is found and its title is text\n"
        << read.text;
    EXPECT_NE(read.text.find("Point Group - Part1::H4 (bore\n"), std::string::npos)
        << "\"H4 (bore))\" names the item up to its first \")\"\n"
        << read.text;
    EXPECT_EQ(read.text.find("Part1::H4 (bore)"), std::string::npos) << read.text;
    // A script element left open would take all that follows as its content, and this paragraph
    // comes after every group title.
    EXPECT_NE(read.text.find("after\n"), std::string::npos) << "nothing swallows the rest of the page";
}

TEST_F(CustomHtmlReport, APageOfManyObjectsIsWellFormed)
{
    // More items than a browser's nesting survives, one with a hostile name.
    constexpr int kGroups = 700;
    CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
    std::string tokens;
    for (int g = 0; g < kGroups; ++g) {
        // Group 7 alone has markup characters in its name, again without a ")" so that its token
        // can name it completely.
        const std::string name = g == 7 ? "G <7> & \"seven\"" : "G" + std::to_string(g);
        dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name.c_str(), true)))
            ->AddTarget(Vector(g, 0, 0), "P1", 0.0);
        tokens += "$$OBJECT(Part1::" + name + ")\n";
    }
    const std::string templatePath = folder / "template.htm", output = folder / "page.htm";
    ScratchFolder::Write(templatePath, "<html><body>\n$$SYSTEMINFO\n" + tokens +
                                           "$$OBJECT(Part1::Nope)\n</body></html>\n");
    MPWrapper& plan = NewCurrentPlan();
    ReportStep(plan, templatePath, output, {});
    ASSERT_TRUE(RunPlan(plan));
    // The report is step 0 here because no value is referenced. The test stops on a failure, as
    // there would be no page to parse.
    ASSERT_EQ(Status(plan, 0), 2);

    // A table cell's paragraph is left open and ends with its cell, and a line break is an element
    // without an end, as HTML allows; the XML reader is given those ends.
    const std::string page = std::regex_replace(
        std::regex_replace(ScratchFolder::Read(output), std::regex("(<p align=\"[a-z]+\">[^<]*)</td>"), "$1</p></td>"),
        std::regex("<br>"), "<br/>");
    pugi::xml_document parsed;
    // The XML parser stops at the first end tag that does not match its start, so a successful
    // parse shows that the elements nest properly.
    const pugi::xml_parse_result result = parsed.load_string(page.c_str());
    ASSERT_TRUE(result) << result.description() << " at " << result.offset << ": "
                        << page.substr(std::size_t(result.offset), 200);
    const pugi::xml_node body = parsed.child("html").child("body");
    // Together with the next check this rules out blocks opened one inside the other: 700
    // divisions are found, and none has another above it at any depth.
    EXPECT_EQ(parsed.select_nodes("//div").size(), std::size_t(kGroups)) << "one division per object";
    EXPECT_EQ(parsed.select_nodes("//div//div").size(), 0u) << "no object's block lies inside another's";
    EXPECT_EQ(body.select_nodes("div/table").size(), std::size_t(kGroups));
    // In print each title stays on the page of its table, whose heading row repeats on every page.
    EXPECT_EQ(body.select_nodes("p[@style='break-after: avoid'][following-sibling::*[1][self::div/table]]").size(),
              std::size_t(kGroups));
    EXPECT_EQ(body.select_nodes("div/table/thead/tr").size(), std::size_t(kGroups));
    // The path takes only tables directly under the body; those of the objects sit inside their
    // divisions and are not counted.
    EXPECT_EQ(body.select_nodes("table").size(), 1u) << "the system table";
    // text() gives the first text lying directly in the body, and the parser drops text of white
    // space only by default. The NOT FOUND line must therefore be the first loose text there.
    EXPECT_NE(std::string(body.text().get()).find("OBJECT(Part1::Nope) - NOT FOUND!"), std::string::npos);
    EXPECT_TRUE(body.select_node("p/big/strong[contains(., 'G <7> & \"seven\"')]"))
        << "the hostile name is a title's text";
}

TEST_F(CustomHtmlReport, AnEmptyKeywordMarksEveryLineSubstitutedAndTheOutputCanBeEmbedded)
{
    const std::string templatePath = folder / "template.htm";
    ScratchFolder::Write(templatePath, "$$SYSTEMINFO\n$$OBJECT(Part1::Plane1)\n");
    MPWrapper& plan = NewCurrentPlan();
    // The empty keyword inserts nothing, yet every line counts as substituted, and a substituted
    // line has its tokens left alone.
    MPStep& step = ReportStep(plan, templatePath, "", {{"", "ignored"}});
    // The mode is switched before the name is typed, so that the text is taken as the name of an
    // embedded file and not as a path.
    step.GetArgumentAt(1)->SetMode(0, 0, "New Embedded File", nullptr);
    SetText(step, 1, "Part1::page.htm");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EmbeddedFileIndex found;
    CollectionEmbeddedFiles& files = document.GetDatabase().GetActiveCollection()->GetEmbeddedFiles();
    ASSERT_TRUE(files.FindByName("page.htm", found));
    const std::vector<BYTE> bytes = files.GetAt(found)->GetContent();
    // The content equals the template byte for byte: neither token is expanded and "ignored"
    // appears nowhere.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "$$SYSTEMINFO\n$$OBJECT(Part1::Plane1)\n");
}

TEST_F(CustomHtmlReport, AMissingTemplateFailsWithItsName)
{
    MPWrapper& plan = NewCurrentPlan();
    const std::string missing = folder / "missing.htm";
    ReportStep(plan, missing, folder / "page.htm", {});
    MPStep& embedded = ReportStep(plan, "", folder / "page.htm", {});
    embedded.GetArgumentAt(0)->SetMode(0, 0, "New Embedded File", nullptr);
    SetText(embedded, 0, "Part1::missing.htm");
    // The run itself succeeds although both steps fail; failure shows in the step statuses, and
    // the second step still runs after the first has failed.
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 3);
    EXPECT_EQ(Status(plan, 1), 3);
    // The whole list is compared, so each step logs exactly one message, with the path or the
    // embedded name as it was typed.
    EXPECT_EQ(Log(150), (std::vector<std::string>{missing + " file not found!", "Part1::missing.htm file not found!"}));
}

} // namespace custom_html_report_command_test
