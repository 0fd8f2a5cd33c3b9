// HTML reports: the template engine and the full job report, read back as text.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "fitting/FitReportItem.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/StopNow.h"
#include "olmarek/Vector.h"
#include "platform/loop/EventLoop.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "relationships/GroupToGroupRel.h"
#include "relationships/Relationship.h"
#include "reports/DWebReport.h"
#include "reports/outputs/html/WebBuild.h"
#include "reports/outputs/html/WebFullReport.h"
#include "reports/outputs/html/WebReportOptions.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <pugixml.hpp>

#include <string>

namespace
{

// Tokens write their name in brackets; conditions are true when named "yes...".
class EchoBuild : public WebBuild
{
public:
    // The name arrives without its opening and closing marks, so the output shows exactly where
    // the engine cut it: "@[a@[b]" comes out as "<a@[b>".
    int WriteToken(const CString& name) override
    {
        Write("<" + name + ">");
        return 1;
    }
    // Names such as "no" are false. The comparison is case-sensitive.
    int TestCondition(const CString& name) override { return name.Left(3) == "yes"; }
    using WebBuild::Write;
};

// Runs a template through a builder and returns what reached the output file. The text is read
// while the builder still exists, so Build itself must have completed the file; the scratch folder
// has to outlive that read.
std::string RunTemplate(WebBuild& build, const std::string& templateText)
{
    ScratchFolder folder;
    ScratchFolder::Write(folder / "t.htm", templateText);
    build.m_bProgress = false;
    // Template and output are both opened before Build. These are expectations, not assertions, so
    // a failure is recorded and the helper still returns whatever text there is.
    EXPECT_EQ(build.OpenTemplate((folder / "t.htm").c_str()), 1);
    EXPECT_EQ(build.OpenOutput((folder / "out.htm").c_str()), 1);
    EXPECT_EQ(build.Build(), 1);
    return ScratchFolder::Read(folder / "out.htm");
}

TEST(WebBuildTemplate, TokensConditionsAndEndMarkers)
{
    struct Case {
        const char* name;
        const char* templateText;
        const char* output;
    };
    // A false condition drops the rest of its own line, then skips until a later line holds its
    // end marker, and writing resumes right after that marker. In "a@[?no]b\nc\nd@[*no]e" the b,
    // the c and the d are lost and "ae" remains. Conditions met while skipping are not looked at,
    // so a true one inside does not bring its text back.
    const Case cases[] = {
        {"line breaks are dropped", "a\nb\n", "ab"},
        {"empty template", "", ""},
        {"tokens are replaced left to right", "x@[one]y@[two]z", "x<one>y<two>z"},
        {"an opener without a closer stays", "a@[open\nb", "a@[openb"},
        {"a second opener belongs to the name", "@[a@[b]c", "<a@[b>c"},
        {"a closer alone is text", "a]b", "a]b"},
        {"an end marker writes nothing", "a@[*gone]b", "ab"},
        {"true condition keeps its text", "a@[?yes]b@[*yes]c", "abc"},
        {"false condition skips to its end marker", "a@[?no]b\nc\nd@[*no]e", "ae"},
        {"an end marker on the condition's own line is not seen", "a@[?no]b@[*no]c\nd@[*no]e", "ae"},
        {"other conditions are skipped with it", "@[?no]\n@[?yes]x@[*yes]\n@[*no]y", "y"},
        {"end markers match letter case", "@[?no]a\n@[*NO]b\nc", ""},
        {"a false condition without end skips the rest", "a@[?no]b\nc", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new builder for each case, because some templates end while the engine is still
        // skipping and that state must not reach the next case.
        EchoBuild build;
        EXPECT_EQ(RunTemplate(build, c.templateText), c.output);
    }
}

TEST(WebBuildTemplate, MissingTemplateIsReported)
{
    platform::testing::ScriptedUi ui;
    // The message box is answered in advance, as OpenTemplate shows it during the call. The
    // failure is then also reported by the return value 0.
    ui.AnswerMessageBox(IDOK, "Could not open HTML template file:");
    WebBuild build;
    EXPECT_EQ(build.OpenTemplate("/nonexistent/webreporttemplate.htm"), 0);
}

TEST(WebBuildCells, HighlightModesAndEscaping)
{
    struct Case {
        int mode;
        int highlight;
        const char* html;
    };
    // Every tag the cell opens is closed, innermost first.
    const Case cases[] = {
        {0, 1, "<td bgcolor=\"FF0000\"><p align=\"left\">a&lt;b&gt; &amp; &quot;c&quot;</p></td>"},
        {2, 1, "<td><p align=\"left\">[ a&lt;b&gt; &amp; &quot;c&quot; ]</p></td>"},
        {1, 1, "<td><p align=\"left\">a&lt;b&gt; &amp; &quot;c&quot;</p></td>"},
        {0, 0, "<td><p align=\"left\">a&lt;b&gt; &amp; &quot;c&quot;</p></td>"},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        {
            CStdioFile out((folder / "cell.htm").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
            WebBuild build;
            build.AttachOutput(&out);
            build.SetHighlightMode(c.mode);
            // The second argument selects the alignment, here 1 for left; the last one asks for
            // the highlight.
            build.WriteTextCell("a<b> & \"c\"", 1, 0, 0, c.highlight);
            // The file is closed before it is read back, so that buffered text is on disk.
            out.Close();
        }
        EXPECT_EQ(ScratchFolder::Read(folder / "cell.htm"), c.html) << c.mode;
    }
    ScratchFolder folder;
    CStdioFile out((folder / "number.htm").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    WebBuild build;
    build.AttachOutput(&out);
    // Alignment 2 is right, the next argument makes the text strong and the 2 after it nests two
    // big tags. The value is written with four decimals.
    build.WriteDoubleCell(1.5, 2, 1, 2, 0);
    // An empty list of headings writes nothing: the expected text ends with the number cell.
    build.WriteHeaderRow(CStringArray());
    out.Close();
    EXPECT_EQ(ScratchFolder::Read(folder / "number.htm"),
              "<td><p align=\"right\"><strong><big><big>1.5000</big></big></strong></p></td>");
}

TEST(WebBuildCells, TableWritersStoreEveryLineFeedAsCrLf)
{
    ScratchFolder folder;
    CStdioFile out((folder / "table.htm").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    WebBuild build;
    // The file belongs to the test, which opens it, attaches it and closes it itself, where
    // OpenOutput would take a path.
    build.AttachOutput(&out);
    build.WriteSectionHeading("Report");
    // The two numbers become the border and the cell padding of the table tag. The title serves
    // both as the anchor name and as the visible text.
    build.BeginTable("Lines", 1, 2);
    CStringArray headings;
    headings.Add("Name");
    headings.Add("X");
    build.WriteHeaderRow(headings);
    build.BeginRow();
    // Alignment 3 centres the text. The plain cell after it uses 0, which writes no paragraph tag
    // at all.
    build.WriteIntCell(7, 3, 0, 0, 0);
    build.WriteTextCell("plain", 0, 0, 0, 0);
    build.EndRow();
    build.EndTable();
    out.Close();
    EXPECT_EQ(ScratchFolder::Read(folder / "table.htm"),
              "<br><p><big><strong>Report</strong></big></p><div align=\"left\"></div>\r\n"
              "<p><big><big><strong><a name=\"Lines\">Lines</a></strong></big></big></p>\r\n"
              "<table border=\"1\" cellpadding=\"2\">\r\n"
              "<thead><tr><td><p align=\"center\"><big><strong>Name</strong></big></p></td>"
              "<td><p align=\"center\"><big><strong>X</strong></big></p></td></tr></thead>\r\n"
              "<tr><td><p align=\"center\">7</p></td><td>plain</td></tr></table>\r\n");
}

// How often the text holds the piece.
int Occurrences(const std::string& text, const std::string& piece)
{
    // Matches do not overlap, because the search continues behind the piece it found: "aa" is
    // counted once in "aaa". The piece must not be empty, since the search advances by its length.
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

// The full report of a job with points, objects and a fit result, with a template that holds every token.
class FullReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Collection& collection = job.AddCollection("Job");
        // Five points against a limit of 2 force a truncation. The names of the group, its first
        // point and the circle contain markup characters, so missing escaping would show in the
        // expected cells.
        Container& group = job.AddGroup(collection, "Group <A&B>", 5);
        group.GetTargets().GetTarget(TargetIndex(0))->SetName("P\"1\"");
        Circle& circle = job.AddObject<Circle>(collection, "Bore <1>");
        circle.m_radius = 2.5;
        // Three lines are one more than the limit of 2 used below, which is the boundary case for
        // the truncation row.
        job.AddObject<Line>(collection, "Edge");
        job.AddObject<Line>(collection, "Edge 2");
        job.AddObject<Line>(collection, "Edge 3");
    }

    std::string Build(const WebReportOptions& options)
    {
        WebFullReport report(job.database.GetAt(0));
        // The options are passed by address, so they have to live until the run is over.
        report.SetOptions(&options);
        // Some tokens and conditions are deliberately in other letter case, such as "circles" and
        // "includeinstruments". "Unknown" is a condition the report does not know, which counts as
        // false and drops its paragraph.
        return RunTemplate(report, "<html><body>\n@[Contents]\n@[?IncludePoints]\n<div>@[Points]</div>\n@[*IncludePoints]\n"
                                   "@[?includeinstruments]\n@[Instruments]\n@[*includeinstruments]\n"
                                   "@[circles]@[Lines]@[Planes]\n@[?Unknown]\n<p>hidden</p>\n@[*Unknown]\n"
                                   "@[UnitsAngle]@[Relationships]\n</body></html>\n");
    }
    // The text from the piece to the end of the first table after it.
    static std::string TableAfter(const std::string& html, const std::string& piece)
    {
        // Returns an empty text when the piece is missing, so callers can assert on that before
        // searching further.
        const std::size_t start = html.find(piece);
        if (start == std::string::npos)
            return {};
        // Without a closing tag the rest of the document is returned. The closing tag itself is
        // not part of the result.
        const std::size_t end = html.find("</table>", start);
        return html.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }

    TestJob job;
};

TEST_F(FullReport, PointGroupsAreEscapedAndTruncated)
{
    WebReportOptions options;
    options.m_nMaxListCount = 2;
    const std::string html = Build(options);
    const std::string group =
        TableAfter(html, "<br><p><big><strong>Group: Group &lt;A&amp;B&gt;</strong></big></p><div align=\"left\">"
                         "<table border=\"1\" cellpadding=\"2\">\r\n");
    // Stops the test here, since searching an empty text would make the checks for absent points
    // pass for the wrong reason.
    ASSERT_FALSE(group.empty()) << html;
    EXPECT_NE(group.find("<thead><tr><td><p align=\"center\"><strong><big>Point Name</big></strong></p></td>"
                         "<td><p align=\"center\"><strong><big>X</big></strong></p></td>"),
              std::string::npos)
        << group;
    // Points 0 to 2 (N + 1 of them), then the truncation row.
    EXPECT_NE(group.find("<tr><td><p align=\"left\">P&quot;1&quot;</p></td><td><p align=\"right\">"),
              std::string::npos);
    EXPECT_NE(group.find("<td><p align=\"left\">P3</p></td>"), std::string::npos);
    EXPECT_EQ(group.find("<td><p align=\"left\">P4</p></td>"), std::string::npos);
    EXPECT_NE(group.find("<tr><td><p align=\"right\">...Truncated...</p></td></tr>"), std::string::npos) << group;
    EXPECT_NE(html.find("</table></div>\r\n", html.find("...Truncated...")), std::string::npos)
        << "the group's division ends with its table";
    // One heading row, three points and the truncation row.
    EXPECT_EQ(Occurrences(group, "<tr>"), 5);
    EXPECT_EQ(html.find("<p>hidden</p>"), std::string::npos);
    EXPECT_NE(html.find("Degrees"), std::string::npos);
    // A CR LF pair contains one line feed, so the two counts agree exactly when no line feed
    // stands alone.
    EXPECT_EQ(Occurrences(html, "\n"), Occurrences(html, "\r\n")) << "every line feed stored as CR LF";
}

TEST_F(FullReport, GeometryTablesFollowTheOptions)
{
    WebReportOptions options;
    options.m_nMaxListCount = 2;
    const std::string html = Build(options);
    const std::string circles =
        TableAfter(html, "<p><big><big><strong><a name=\"Circles\">Circles</a></strong></big></big></p>\r\n"
                         "<table border=\"1\" cellpadding=\"2\">\r\n");
    ASSERT_FALSE(circles.empty()) << html;
    EXPECT_NE(circles.find("<tr><td><p align=\"left\"><strong>Bore &lt;1&gt;</strong></p></td></tr>"),
              std::string::npos);
    EXPECT_NE(circles.find("<td><p align=\"right\">2.5000</p></td>"), std::string::npos)
        << "the radius with four decimals";
    // Three lines with a limit of 2: all three and then the truncation row.
    const std::string lines = TableAfter(html, "<a name=\"Lines\">");
    // The piece stops after "Edge" and therefore matches "Edge", "Edge 2" and "Edge 3" alike.
    EXPECT_EQ(Occurrences(lines, "<td><p align=\"left\"><strong>Edge"), 3);
    EXPECT_NE(lines.find("<tr><td><p align=\"left\">...Truncated...</p></td></tr>"), std::string::npos);
    const std::string planes = TableAfter(html, "<a name=\"Planes\">");
    ASSERT_FALSE(planes.empty());
    EXPECT_EQ(Occurrences(planes, "<tr>"), 1) << "no planes: the heading row alone";
    EXPECT_NE(html.find("<li><a href=\"#Circles\">Circles</a></li>"), std::string::npos);

    // Geometry is switched off by an option the section itself follows, and its links disappear
    // from the contents with it. Points go because the template wraps them in a condition.
    WebReportOptions noGeometry;
    noGeometry.m_bIncludeGeometries = 0;
    noGeometry.m_bIncludePoints = 0;
    const std::string bare = Build(noGeometry);
    EXPECT_EQ(bare.find("<a name=\"Circles\">"), std::string::npos);
    EXPECT_EQ(bare.find("href=\"#Circles\""), std::string::npos);
    EXPECT_EQ(bare.find("Group:"), std::string::npos) << "points excluded by their condition";
}

TEST_F(FullReport, LineDirectionsPointFromBeginToEnd)
{
    Line& reversed = job.AddObject<Line>(*job.database.GetAt(0), "Back");
    // A length of -2 puts the end 2 below the begin along Z. The difference is (0, 0, -2), the
    // length column keeps the sign, and the direction is (0, 0, -1).
    reversed.SetLength(-2.0);
    WebReportOptions options;
    WebFullReport report(job.database.GetAt(0));
    report.SetOptions(&options);
    const std::string html = RunTemplate(report, "@[Lines]\n");
    const std::size_t back = html.find("<strong>Back</strong>");
    ASSERT_NE(back, std::string::npos) << html;
    // Two zero cells and the opening of the third, shared by both expectations. Each search starts
    // at "Back", so the other lines, which come earlier, cannot satisfy it.
    const std::string cells = "<td><p align=\"right\">0.0000</p></td><td><p align=\"right\">0.0000</p></td>"
                              "<td><p align=\"right\">";
    EXPECT_NE(
        html.find("Delta</p></td>" + cells + "-2.0000</p></td><td><p align=\"right\">-2.0000</p></td></tr>", back),
        std::string::npos)
        << html.substr(back);
    EXPECT_NE(html.find("Direction</p></td>" + cells + "-1.0000</p></td></tr>", back), std::string::npos)
        << "the reversed axis, the way from begin to end\n"
        << html.substr(back);
}

TEST_F(FullReport, StopRequestEndsTheRun)
{
    WebReportOptions options;
    WebFullReport report(job.database.GetAt(0));
    report.SetOptions(&options);
    report.m_bProgress = false;
    ScratchFolder folder;
    ScratchFolder::Write(folder / "t.htm", "a\n@[Points]\nb\n");
    ASSERT_EQ(report.OpenTemplate((folder / "t.htm").c_str()), 1);
    ASSERT_EQ(report.OpenOutput((folder / "out.htm").c_str()), 1);
    // StopNow is global and shared by all builders, so it is cleared before the run and again
    // after it; a leftover stop would end the next run too.
    StopNow = 0;
    // A stop set while the run goes on ends it after the current line.
    class Stopping : public WebBuild
    {
    public:
        // The line is processed first and the stop is set afterwards. "one" therefore reaches the
        // output, and the run ends before "two".
        int ProcessLine(const CString& line) override
        {
            WebBuild::ProcessLine(line);
            StopNow = 1;
            return 1;
        }
    } stopping;
    ScratchFolder::Write(folder / "s.htm", "one\ntwo\n");
    stopping.m_bProgress = false;
    ASSERT_EQ(stopping.OpenTemplate((folder / "s.htm").c_str()), 1);
    ASSERT_EQ(stopping.OpenOutput((folder / "s-out.htm").c_str()), 1);
    // A stopped run returns 0, yet what was written up to then stays in the file.
    EXPECT_EQ(stopping.Build(), 0);
    EXPECT_EQ(ScratchFolder::Read(folder / "s-out.htm"), "one");
    StopNow = 0;
    // The report was opened before the stop happened and still completes once the flag is cleared.
    EXPECT_EQ(report.Build(), 1);
}

TEST_F(FullReport, VectorGroupsListTheirVectorsInTheWorkingFrameWithSignedMagnitudes)
{
    auto& vectors = job.AddObject<VectorContainer>(*job.database.GetAt(0), "Deltas");
    // V1 starts at (1, 2, 3) and runs along (3, 4, 0), so its length is 5 and its row has to show
    // the values 1 to 5. V2 is built with direction flag 0, V3 with the default.
    vectors.AddVector(new GVector("V1", Vector(1, 2, 3), Vector(3, 4, 0)));
    vectors.AddVector(new GVector("V2", Vector(0, 0, 0), Vector(0, 0, 2), 0));
    vectors.AddVector(new GVector("V3", Vector(0, 0, 0), Vector(1, 0, 0)));
    WebReportOptions options;
    options.m_nMaxListCount = 1;
    WebFullReport report(job.database.GetAt(0));
    report.SetOptions(&options);
    const std::string html = RunTemplate(report, "@[Vector Groups]\n");

    // The anchor name has a space and the visible title has none. Position 0 means that nothing
    // comes before this heading.
    EXPECT_EQ(html.find("<p><big><big><strong><a name=\"Vector Groups\">VectorGroups</a></strong></big></big></p>"), 0u);
    const std::size_t group = html.find("<strong>Vector Group: Deltas</strong>");
    ASSERT_NE(group, std::string::npos) << html;
    const std::size_t v1 = html.find(">V1<", group), v2 = html.find(">V2<", group);
    ASSERT_NE(v1, std::string::npos);
    ASSERT_NE(v2, std::string::npos);
    // The row is cut out up to the name of V2, so a number from another vector cannot satisfy the
    // checks on V1.
    const std::string rowV1 = html.substr(v1, v2 - v1);
    for (const char* value : {">1.0000<", ">2.0000<", ">3.0000<", ">4.0000<", ">5.0000<"})
        EXPECT_NE(rowV1.find(value), std::string::npos) << value << " in " << rowV1;
    EXPECT_NE(html.find(">-2.0000<", v2), std::string::npos) << "direction flag 0 negates the magnitude";
    // A limit of 1: vectors 0 and 1, then the truncation row.
    EXPECT_EQ(html.find(">V3<"), std::string::npos);
    EXPECT_NE(html.find("...Truncated...", v2), std::string::npos);
    CString statistics;
    // The expected figure is taken from the container itself and not from the rows shown, and it
    // is printed with the six decimals of %f, unlike the cells.
    statistics.Format("<strong>RMS: %f</strong>", vectors.GetValueRms());
    EXPECT_NE(html.find(statistics.GetString()), std::string::npos) << html;
    EXPECT_NE(html.find("<strong>Average: "), std::string::npos);
    EXPECT_NE(html.find("<strong>Max: "), std::string::npos);
}

TEST_F(FullReport, InstrumentsCountFromZeroAndAnEmptyMeasurementListShowsMinusOne)
{
    // The first instrument has no measurements and the second has two. The number printed is the
    // index of the last measurement, so they show -1 and 1.
    job.database.GetAt(0)->GetInstruments().Add(new Instrument);
    auto* second = new Instrument;
    second->GetMeasurements().Add(new Measurement);
    second->GetMeasurements().Add(new Measurement);
    job.database.GetAt(0)->GetInstruments().Add(second);
    WebReportOptions options;
    WebFullReport report(job.database.GetAt(0));
    report.SetOptions(&options);
    const std::string html = RunTemplate(report, "@[Instruments]\n");
    const std::size_t first = html.find("<strong>Instrument 0     Model:  ");
    const std::size_t next = html.find("<strong>Instrument 1     Model:  ");
    ASSERT_NE(first, std::string::npos) << html;
    ASSERT_NE(next, std::string::npos) << html;
    // The search is limited to the text between the two headings, so that a count from the second
    // instrument is not taken for the first.
    EXPECT_NE(html.substr(first, next - first).find("<li>Measurement Count = -1</li>"), std::string::npos) << html;
    EXPECT_NE(html.find("<li>Measurement Count = 1</li>", next), std::string::npos) << html;
    EXPECT_NE(html.find("<li>Position  X = 0.0000   Y = 0.0000   Z = 0.0000</li>"), std::string::npos) << html;
}

TEST_F(FullReport, ContentsLinkEverySectionInOrderAndFollowTheOptions)
{
    auto links = [this](const WebReportOptions& options) {
        WebFullReport report(job.database.GetAt(0));
        report.SetOptions(&options);
        pugi::xml_document document;
        // The token writes list items without a surrounding list, so one is added here. The result
        // is parsed as XML, which also catches tags that are left open.
        const std::string html = "<ul>" + RunTemplate(report, "@[contents]\n") + "</ul>";
        EXPECT_TRUE(document.load_string(html.c_str())) << html;
        std::vector<std::string> anchors;
        for (pugi::xpath_node link : document.select_nodes("//li/a"))
            anchors.emplace_back(link.node().attribute("href").value());
        return anchors;
    };
    WebReportOptions all;
    // The job has no planes or cones, yet their links are listed: the contents follow the options
    // and not what the job contains.
    EXPECT_EQ(links(all), (std::vector<std::string>{"#Coordinates", "#Instruments", "#Frames", "#Lines", "#BSplines",
                                                     "#Planes", "#Circles", "#Ellipses", "#Cylinders", "#Spheres",
                                                     "#Cones", "#Paraboloids", "#Surfaces", "#Vector Groups",
                                                     "#Point Clouds", "#Relationships", "#Point Group Comparison",
                                                     "#Fit/Query Report"}));
    WebReportOptions some;
    some.m_bIncludeGeometries = 0;
    some.m_bIncludeInstruments = 0;
    some.m_bIncludeFitQuery = 0;
    // Switching geometry off removes the 14 links from Frames to Relationships. Instruments and
    // the fit results go by their own options, which leaves 2 of the 18.
    EXPECT_EQ(links(some), (std::vector<std::string>{"#Coordinates", "#Point Group Comparison"}));
}

TEST(FullReportRelationships, GroupToGroupRelationshipsGetTheirTablesInTheReport)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    SetCurrentDoc(&doc);
    Collection& collection = *doc.GetDatabase().GetActiveCollection();
    // Builds a group with P1 at the origin and P2 at the given place. The two groups differ in P2
    // alone, by 0.25 along Z, so that value can come from one pair.
    auto group = [&collection](const char* name, const Vector& second) -> Container& {
        auto* points = new Container;
        points->SetName(name);
        points->AddTarget(Vector(0, 0, 0), "P1", 0.0);
        points->AddTarget(second, "P2", 0.0);
        collection.GetBlobs().Add(points);
        return *points;
    };
    Container& nominal = group("Nominal", Vector(1, 0, 0));
    Container& measured = group("Measured", Vector(1, 0, 0.25));
    GroupToGroupRel* relationship = nullptr;
    ASSERT_TRUE(doc.MakeGroupToGroupRelationship("", "Skin", nominal.GetRef(), measured.GetRef(), &relationship));
    // Guards the point of the test: an already evaluated relationship would not show that the
    // report does the evaluation.
    ASSERT_TRUE(relationship->NeedsEvaluation()) << "the report evaluates what is not evaluated yet";

    WebReportOptions options;
    WebFullReport report(&collection);
    report.SetOptions(&options);
    const std::string html = RunTemplate(report, "@[Relationships]\n");
    const std::size_t table = html.find("Group Relationship  -  Skin");
    ASSERT_NE(table, std::string::npos) << html;
    const std::size_t p2 = html.find(">P2<", table);
    ASSERT_NE(p2, std::string::npos) << html;
    EXPECT_NE(html.find(">0.2500<", p2), std::string::npos) << "the pair's delta in z";

    // The pair names a class and whether it is selected. The flag on the next line marks the list
    // as filled in, and here its one entry deselects relationships. Both are set before the second
    // report runs.
    options.m_classes = {{RUNTIME_CLASS(Relationship), false}};
    options.m_bClassListFilled = 1;
    WebFullReport unselected(&collection);
    unselected.SetOptions(&options);
    EXPECT_EQ(RunTemplate(unselected, "@[Relationships]\n").find("Relationship"), std::string::npos);
    // The document is local to the test, so the current-document pointer is cleared before it goes
    // out of scope.
    SetCurrentDoc(nullptr);
}

TEST(FullReportFitQuery, AStopEndsTheResultsBeforeTheirNextLineAndClosesTheList)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    for (const char* name : {"Fit A", "Fit B"}) {
        auto* result = new FitReportItem;
        result->m_strName = name;
        result->m_lines.Add(CString(name) + " line 1");
        result->m_lines.Add(CString(name) + " line 2");
        doc.m_fitReportItems.Add(result);
    }
    WebReportOptions options;
    WebFullReport report(doc.GetDatabase().GetActiveCollection());
    report.SetOptions(&options);
    // The full run comes first, so that the shorter text below can be put down to the stop alone.
    EXPECT_EQ(RunTemplate(report, "@[FitQuery]\n"),
              "<p><big><strong>Fit A</strong></big></p><ul><li>Fit A line 1</li>\r\n<li>Fit A line 2</li>\r\n</ul>\r\n"
              "<p><big><strong>Fit B</strong></big></p><ul><li>Fit B line 1</li>\r\n<li>Fit B line 2</li>\r\n</ul>\r\n");

    // The operator cancels while the first line is written.
    StopNow = 0;
    // The task sets the flag when the event loop next runs its tasks, which has to happen inside
    // the report's run. Posting it here, and not setting the flag directly, lets the first result
    // line out before the stop is noticed.
    platform::EventLoop::Get().PostTask([] { StopNow = 1; });
    ScratchFolder folder;
    ScratchFolder::Write(folder / "t.htm", "@[FitQuery]\n");
    WebFullReport stopped(doc.GetDatabase().GetActiveCollection());
    stopped.SetOptions(&options);
    stopped.m_bProgress = false;
    ASSERT_EQ(stopped.OpenTemplate((folder / "t.htm").c_str()), 1);
    ASSERT_EQ(stopped.OpenOutput((folder / "out.htm").c_str()), 1);
    // The steps of RunTemplate are written out because that helper expects Build to return 1,
    // while this test leaves the result open and judges the file.
    stopped.Build();
    StopNow = 0;
    EXPECT_EQ(ScratchFolder::Read(folder / "out.htm"),
              "<p><big><strong>Fit A</strong></big></p><ul><li>Fit A line 1</li>\r\n</ul>\r\n");
}

TEST(FullReportUnits, TheLengthTokenIsTheJobsUnitLabelInBracketsAndTheAngleTokenDegrees)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    WebReportOptions options;
    for (const auto& [unit, label] : {std::pair{2, "[Millimeters]"}, std::pair{4, "[Inches]"}}) {
        // The unit is changed on the same document, and a new report is made for each value. The
        // angle label stays the same for both.
        doc.m_nUnits = static_cast<unsigned char>(unit);
        WebFullReport report(doc.GetDatabase().GetActiveCollection());
        report.SetOptions(&options);
        EXPECT_EQ(RunTemplate(report, "<p>@[UnitsLength] @[UnitsAngle]</p>"),
                  "<p>" + std::string(label) + " Degrees</p>");
    }
}

TEST(WebReportDialog, CategoryListShowsTheFoldersOfTheActiveCollection)
{
    CTApp app;
    CTDoc doc;
    doc.GetDatabase().CreateDefaultCollection();
    platform::ScriptedUiHost host;
    host.AnswerModal<DWebReport>([](DWebReport& dialog) {
        CString destination;
        dialog.GetDlgItemText(IDC_WEB_DESTINATION, destination);
        // The document has no path yet, so the default job title is used. The folder path already
        // ends in a separator, as the file name is appended directly.
        EXPECT_EQ(destination, platform::AppFolderPath(platform::AppFolder::Reports) + "VX Job.htm");
        auto& list = static_cast<CListBox&>(platform::UserActions::Control(dialog, IDC_WEB_CLASSES));
        // Stays -1 when "Lines" is not in the list, which the assertion after the loop turns into
        // a failure.
        int lines = -1;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString label;
            list.GetText(i, label);
            EXPECT_NE(label, CString("Point Groups"));
            EXPECT_NE(label, CString("1-D Data"));
            EXPECT_NE(list.GetItemDataPtr(i), static_cast<const void*>(RUNTIME_CLASS(Instrument)));
            // GetSel returns a negative value on error, so requiring more than 0 accepts a
            // selected entry and nothing else.
            EXPECT_GT(list.GetSel(i), 0) << label;
            if (label == "Lines")
                lines = i;
        }
        // The index has to be valid before SetSel, because -1 in a multiple-selection list box
        // means all entries.
        ASSERT_GE(lines, 0);
        EXPECT_TRUE(dialog.IsClassSelected(RUNTIME_CLASS(Line)));

        list.SetSel(lines, FALSE);
        // Copies the state of the controls into the dialog's data; until then IsClassSelected
        // would not answer for the changed selection.
        dialog.UpdateData(TRUE);
        EXPECT_FALSE(dialog.IsClassSelected(RUNTIME_CLASS(Line)));
        EXPECT_TRUE(dialog.IsClassSelected(RUNTIME_CLASS(Plane)));
        EXPECT_FALSE(dialog.IsClassSelected(RUNTIME_CLASS(Target))) << "points have a section of their own";
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    DWebReport dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(WebReportDialog, TheProposedFileIsTheJobsTitleInTheReportsFolder)
{
    CTApp app;
    CTDoc doc;
    const CString reports = platform::AppFolderPath(platform::AppFolder::Reports);
    EXPECT_EQ(DWebReport::DefaultDestination(doc), reports + "VX Job.htm") << "a job never saved";
    // The extension is cut at the last dot, so "wing.v2.vxj" gives "wing.v2". The name without a
    // dot further down is used whole.
    doc.SetPathName("/jobs/wing.v2.vxj", FALSE);
    EXPECT_EQ(DWebReport::DefaultDestination(doc), reports + "wing.v2.htm") << "cut before the last dot only";
    doc.SetPathName("/jobs/plain", FALSE);
    EXPECT_EQ(DWebReport::DefaultDestination(doc), reports + "plain.htm");
}

TEST(WebReportDialog, TheFileButtonAsksForAnHtmlFileAndACancelKeepsTheTypedOne)
{
    CTApp app;
    CTDoc doc;
    doc.GetDatabase().CreateDefaultCollection();
    platform::testing::ScriptedUi host;
    CString chosen, kept;
    host.AnswerModal<DWebReport>([&](DWebReport& dialog) {
        platform::UserActions::Click(dialog, IDC_WEB_BROWSE);
        // The path is read from the member variable, so the edit field has to be transferred
        // first.
        dialog.UpdateData(TRUE);
        chosen = dialog.m_strDestination;
        // Typing replaces the picked path, so the second browse shows whether a cancel keeps the
        // current text or brings back the earlier choice.
        platform::UserActions::Type(dialog, IDC_WEB_DESTINATION, "/typed/report.htm");
        platform::UserActions::Click(dialog, IDC_WEB_BROWSE);
        dialog.UpdateData(TRUE);
        kept = dialog.m_strDestination;
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    // The file answers are used up in this order by the two clicks on the browse button: first a
    // path, then an empty list, which stands for Cancel. They have to be queued before DoModal, as
    // both clicks happen inside it.
    host.AnswerFile(CString("/reports/picked.htm"));
    host.AnswerFile(std::vector<CString>{});
    DWebReport dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(chosen, "/reports/picked.htm");
    EXPECT_EQ(kept, "/typed/report.htm");
}

// "Generate Only" writes the report and closes as Cancel, so that nothing is opened; "Generate and
// Browse Report" writes it and closes with OK, so that the caller opens it.
TEST(WebReportDialog, BothGenerateButtonsWriteTheReportAndOnlyOneAsksToBrowse)
{
    CTApp app;
    CTDoc doc;
    doc.GetDatabase().CreateDefaultCollection();
    ScratchFolder program;
    // The program directory variable set next points at this folder, which is how the dialog finds
    // the template. The environment is shared by the whole process, so the variable is removed
    // again at the end.
    ScratchFolder::Write(program / "webreporttemplate.htm", "<html>@[?IncludePoints]points@[*IncludePoints]</html>\n");
    ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
    // The button pressed and the value DoModal must then return. IDCANCEL here does not mean that
    // nothing was written, and the file is checked in both cases.
    struct Row {
        UINT button;
        int closed;
    } rows[] = {{IDC_WEB_GENERATE, IDCANCEL}, {IDOK, IDOK}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // A new folder for each button, so a report from the first round cannot be mistaken for
        // one from the second.
        ScratchFolder out;
        const std::string file = out / "report.htm";
        platform::testing::ScriptedUi host;
        host.AnswerModal<DWebReport>([&](DWebReport& dialog) {
            platform::UserActions::Type(dialog, IDC_WEB_DESTINATION, file.c_str());
            platform::UserActions::Click(dialog, row.button);
        });
        DWebReport dialog(&doc);
        EXPECT_EQ(dialog.DoModal(), row.closed);
        // The text "points" stands inside a condition, so finding it shows that the dialog
        // includes points by default.
        EXPECT_NE(ScratchFolder::Read(file).find("<html>points</html>"), std::string::npos);
    }
    ::unsetenv("VELTRANE_PROGRAM_DIR");
}

// "Show Table Gridlines" off writes tables with border 0 and cell padding 1; on, the builder's 1 and 2.
TEST(WebReportDialog, GridlinesOffGiveTablesWithoutBorder)
{
    CTApp app;
    CTDoc doc;
    doc.GetDatabase().CreateDefaultCollection();
    auto* group = new Container;
    group->SetName("Holes");
    // One point is enough to make the points section write a table, whose opening tag is what the
    // test looks for.
    group->AddTarget(Vector(1, 2, 3), "P1", 0);
    doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
    ScratchFolder program;
    ScratchFolder::Write(program / "webreporttemplate.htm", "<html>@[Points]</html>\n");
    ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
    const struct {
        bool gridlines;
        const char* table;
    } rows[] = {{false, "<table border=\"0\" cellpadding=\"1\">"}, {true, "<table border=\"1\" cellpadding=\"2\">"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.gridlines);
        ScratchFolder out;
        const std::string file = out / "report.htm";
        platform::testing::ScriptedUi host;
        // The gridlines box starts out checked, so it is clicked just for the case without
        // gridlines; a click in the other case would switch them off.
        host.AnswerModal<DWebReport>([&](DWebReport& dialog) {
            platform::UserActions::Type(dialog, IDC_WEB_DESTINATION, file.c_str());
            if (!row.gridlines)
                platform::UserActions::Click(dialog, IDC_WEB_GRIDLINES);
            platform::UserActions::Click(dialog, IDC_WEB_GENERATE);
        });
        DWebReport dialog(&doc);
        // The generate-only button closes the dialog as Cancel although the report has been
        // written.
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_NE(ScratchFolder::Read(file).find(row.table), std::string::npos) << ScratchFolder::Read(file);
    }
    ::unsetenv("VELTRANE_PROGRAM_DIR");
}

} // namespace
