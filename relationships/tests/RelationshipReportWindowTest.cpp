// The relationship report window opened from the "Relationships" folder: its grid tables, the
// "Ignore Tolerances" switch, its Excel and HTML outputs and its printing.
#include "RelationshipJob.h"
#include "app/CMainFrame.h"
#include "controls/CVXTree.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/VectorTolerance.h"
#include "platform/print/CPrintDialog.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "relationships/CloudsToObjectsRel.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/GroupToGroupRel.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/PointToObjectRel.h"
#include "relationships/PointToPointRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/DRelReport.h"
#include "res/resource.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/HtmlReader.h"
#include "testsupport/platform/RepaintRecordingHost.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/CTView.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace
{
std::string RunCommand(const std::string& command)
{
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get()))
        output += buffer;
    return output;
}

class RelationshipReportWindow : public RelationshipJob
{
protected:
    void SetUp() override
    {
        RelationshipJob::SetUp();
        ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
        application.m_pMainWnd = &frame;
        doc.AddView(&view);
        ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 200, 100), &frame, AFX_IDW_PANE_FIRST));
        frame.SetActiveView(&view);

        pair = &AddGroup("G", {{0, 0, 0}, {3, 4, 0}});
        doc.CreatePointToPointRel("", "Gap <1>", PointOf(*pair, 0), PointOf(*pair, 1), &gap);
        gap->GetTolerance().m_tolerance[VectorTolerance::magnitude].Set(0.0, 4.0);

        Container& heights = AddGroup("H", {{1, 2, 2.0}, {2, 4, -1.0}, {3, 6, 0.5}});
        Plane& floor = Add<Plane>("Floor", Along({5, 5, 0}, {0, 0, 1}));
        BKWObArray<BlobRef> groups, objects;
        groups.Add(heights.GetRef());
        objects.Add(floor.GetRef());
        doc.CreateGroupsToObjectsRel("", "Fit", groups, objects, SurfProjOpts(), &fit);
        fit->GetResultTolerance().Set(-1.5, 1.5);
    }
    void TearDown() override
    {
        First().GetRelationships().CloseReportWindows();
        frame.SetActiveView(nullptr);
        application.m_pMainWnd = nullptr;
        RelationshipJob::TearDown();
    }
    // "Properties" of the "Relationships" folder, as the operator chooses it in the tree.
    DRelReport& OpenFromFolder()
    {
        CVXTree& tree = frame.GetTreeBar().GetTree();
        HTREEITEM folder = tree.GetParentItem(gap->GetTreeItem());
        tree.ClickByOperator(folder);
        tree.SendMessage(WM_COMMAND, ID_PROPERTIES, 0);
        RelationshipWrapper& list = First().GetRelationships();
        EXPECT_EQ(list.GetReportWindowCount(), 1);
        return *list.GetReportWindow(list.GetReportWindowCount() - 1);
    }
    // The first row from the top whose column 2 starts with the text; 0 when none.
    static ROWCOL FindRow(CGridControl& grid, const CString& text, ROWCOL from = 1)
    {
        for (ROWCOL row = from; row <= grid.GetRowCount(); ++row) {
            if (grid.GetValueRowCol(row, DRelReport::kFirstColumn).Find(text) == 0)
                return row;
        }
        return 0;
    }
    static bool Marked(CGridControl& grid, ROWCOL row, ROWCOL col)
    {
        return grid.GetStyleRowCol(row, col).interior == DRelReport::kOutOfTolerance;
    }

    platform::ScriptedUiHost quiet;
    CWinApp application{"Veltrane"};
    CMainFrame frame;
    CTView view;
    Container* pair = nullptr;
    PointToPointRel* gap = nullptr;
    PointsToObjectsRel* fit = nullptr;
};

TEST_F(RelationshipReportWindow, PointToPointRowsShowTheDeltaAndMarkWhatTheToleranceRejects)
{
    doc.m_nDecimalPlaces = 3;
    DRelReport& window = OpenFromFolder();
    CGridControl& grid = window.GetGrid();
    EXPECT_EQ(grid.GetColCount(), 15u);
    EXPECT_EQ(grid.GetValueRowCol(0, 1), "Relationship Report");

    const ROWCOL title = FindRow(grid, "Point To Point Relationships");
    ASSERT_GT(title, 0u);
    EXPECT_EQ(grid.GetStyleRowCol(title, 2).interior, DRelReport::kTitleBackground);
    EXPECT_EQ(grid.GetStyleRowCol(title, 2).textColor, DRelReport::kTitleText);
    const std::pair<ROWCOL, const char*> headings[] = {
        {2, "Name"}, {4, "Point A"}, {7, "Point B"}, {10, "Delta"}, {13, "Dist"}};
    for (const auto& [column, heading] : headings)
        EXPECT_EQ(grid.GetValueRowCol(title + 1, column), heading);

    const ROWCOL row = title + 2;
    EXPECT_EQ(grid.GetValueRowCol(row, 2), "Gap <1>");
    const std::pair<ROWCOL, const char*> values[] = {{7, "3.000"},  {8, "4.000"},  {10, "3.000"},
                                                     {11, "4.000"}, {12, "0.000"}, {13, "5.000"}};
    for (const auto& [column, text] : values)
        EXPECT_EQ(grid.GetFormattedValue(row, column), text) << column;
    // Only the length is outside its tolerance.
    EXPECT_TRUE(Marked(grid, row, 13));
    EXPECT_FALSE(Marked(grid, row, 10));

    // "Ignore Tolerances" clears the marks of the point-to-point table.
    ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_IGNORE_TOLERANCES));
    EXPECT_TRUE(window.IgnoresTolerances());
    const ROWCOL again = FindRow(grid, "Gap <1>");
    ASSERT_EQ(again, row);
    EXPECT_FALSE(Marked(grid, again, 13));

    // A hidden relationship leaves the table out; a moved point is shown at the next refresh.
    gap->ToggleShow();
    window.Refresh();
    EXPECT_EQ(FindRow(grid, "Point To Point Relationships"), 0u);
    gap->ToggleShow();
    pair->SetOrAddTarget(Vector(6, 8, 0), "P2");
    gap->Update(true);
    const ROWCOL moved = FindRow(grid, "Gap <1>");
    ASSERT_GT(moved, 0u);
    EXPECT_EQ(grid.GetFormattedValue(moved, 13), "10.000");
}

TEST_F(RelationshipReportWindow, ARefreshRebuildsTheTablesUnderTheGridLockInArial)
{
    DRelReport& window = OpenFromFolder();
    CGridControl& grid = window.GetGrid();
    EXPECT_EQ(grid.StandardStyle().faceName.value_or(""), "Arial");
    EXPECT_EQ(grid.StandardStyle().control.value_or(0), CGXStyle::ControlStatic) << "static cells";
    WindowRepaintCount repaints(grid);
    window.Refresh();
    // Cells made writable before the lock, the redraw, and the cells made read-only again: no cell
    // of the tables repaints while it is written.
    EXPECT_EQ(repaints.repaints, 3);
    EXPECT_FALSE(grid.IsLockUpdate());
    EXPECT_NE(FindRow(grid, "Point To Point Relationships"), 0u);
}

TEST_F(RelationshipReportWindow, PointsToObjectsGiveASummaryAndTheirOwnPointTable)
{
    struct Case {
        bool summary, points;
        bool summaryTable, pointTable;
    };
    const Case cases[] = {
        {true, false, true, false},
        {false, true, false, true},
        {true, true, true, true},
        {false, false, false, false},
    };
    for (const Case& c : cases) {
        fit->SetReportRows(c.summary, c.points);
        DRelReport& window = OpenFromFolder();
        CGridControl& grid = window.GetGrid();
        const ROWCOL summary = FindRow(grid, "Points To Objects Relationship Summaries");
        const ROWCOL points = FindRow(grid, "Points To Objects Relationship : ");
        EXPECT_EQ(summary > 0, c.summaryTable) << c.summary << c.points;
        EXPECT_EQ(points > 0, c.pointTable) << c.summary << c.points;
        if (summary) {
            const ROWCOL row = summary + 2;
            EXPECT_EQ(grid.GetValueRowCol(row, 2), "Fit");
            EXPECT_EQ(grid.GetFormattedValue(row, 5), "2.0000");  // largest absolute
            EXPECT_EQ(grid.GetFormattedValue(row, 7), "2.0000");  // largest
            EXPECT_EQ(grid.GetFormattedValue(row, 9), "-1.0000"); // smallest
            EXPECT_EQ(grid.GetValueRowCol(row, 13), "3");
        }
        if (points) {
            EXPECT_EQ(grid.GetValueRowCol(points, 10), fit->GetReportingFrameName());
            EXPECT_EQ(grid.GetValueRowCol(points + 1, 2), "Point Name");
            EXPECT_EQ(grid.GetValueRowCol(points + 1, 4), "Point Deviations");
            const ROWCOL first = points + 2;
            EXPECT_EQ(grid.GetValueRowCol(first, 2), "H");
            EXPECT_EQ(grid.GetValueRowCol(first, 3), "P1");
            EXPECT_EQ(grid.GetFormattedValue(first, 5), "2.0000");
            // 2.0 lies outside +-1.5 and stays marked when tolerances are ignored.
            ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_IGNORE_TOLERANCES));
            EXPECT_TRUE(Marked(grid, first, 4));
            EXPECT_TRUE(Marked(grid, first, 5));
            EXPECT_FALSE(Marked(grid, first + 1, 5));
        }
        First().GetRelationships().CloseReportWindows();
    }
}

// The summary counts a relationship's points, also when it has nothing to measure them against.
TEST_F(RelationshipReportWindow, ASummaryCountsThePointsOfARelationshipWithoutDeviations)
{
    BlobRef heights;
    ASSERT_TRUE(doc.FindObject(First().GetName(), "H", nullptr, heights));
    BKWObArray<BlobRef> groups, noObjects;
    groups.Add(heights);
    PointsToObjectsRel* loose = nullptr;
    doc.CreateGroupsToObjectsRel("", "Loose", groups, noObjects, SurfProjOpts(), &loose);
    loose->SetReportRows(true, false);
    fit->SetReportRows(false, false);

    DRelReport& window = OpenFromFolder();
    CGridControl& grid = window.GetGrid();
    const ROWCOL summary = FindRow(grid, "Points To Objects Relationship Summaries");
    ASSERT_GT(summary, 0u);
    const ROWCOL row = summary + 2;
    EXPECT_EQ(grid.GetValueRowCol(row, 2), "Loose");
    EXPECT_EQ(loose->GetValues().GetSize(), 0);
    EXPECT_EQ(grid.GetValueRowCol(row, 13), "3") << "the three points of its group";
    EXPECT_NE(grid.GetValueRowCol(row, 4), "No Points in Group");
}

TEST_F(RelationshipReportWindow, PointToObjectRowsAndNumberedCloudPoints)
{
    Container& heights = AddGroup("Q", {{1, 2, 2.5}}, 0.5);
    BlobRef floor;
    ASSERT_TRUE(doc.FindObject(First().GetName(), "Floor", nullptr, floor));
    PointToObjectRel* deviation = nullptr;
    doc.CreatePointToObjectRel("", "Dev", PointOf(heights, 0), floor, &deviation);
    deviation->GetDistanceTolerance().Set(-1.0, 1.0);
    Cloud& cloud = Add<Cloud>("C");
    cloud.AddPoint(Vector(0, 0, 1));
    cloud.AddPoint(Vector(1, 0, -3));
    BKWObArray<BlobRef> clouds, objects;
    clouds.Add(cloud.GetRef());
    objects.Add(floor);
    CloudsToObjectsRel* skin = nullptr;
    doc.CreateCloudsToObjectsRel("", "Skin", clouds, objects, SurfProjOpts(), &skin);
    skin->SetReportRows(true, true);
    fit->SetReportRows(false, false);

    DRelReport& window = OpenFromFolder();
    CGridControl& grid = window.GetGrid();
    const ROWCOL title = FindRow(grid, "Point To Object Relationships");
    ASSERT_GT(title, 0u);
    const ROWCOL row = title + 2;
    EXPECT_EQ(grid.GetValueRowCol(row, 2), "Dev (" + deviation->GetReportingFrameName() + ")");
    EXPECT_EQ(grid.GetFormattedValue(row, 6), "2.5000"); // actual z
    EXPECT_EQ(grid.GetFormattedValue(row, 9), "0.0000"); // projected z
    EXPECT_EQ(grid.GetFormattedValue(row, 13), "2.0000");
    EXPECT_TRUE(Marked(grid, row, 13));
    ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_IGNORE_TOLERANCES));
    EXPECT_TRUE(Marked(grid, FindRow(grid, "Dev ("), 13)) << "ignoring tolerances leaves this table's marks";

    const ROWCOL summary = FindRow(grid, "Points To Objects Relationship Summaries");
    ASSERT_GT(summary, 0u);
    EXPECT_EQ(grid.GetValueRowCol(summary + 2, 2), "Skin");
    EXPECT_EQ(grid.GetValueRowCol(summary + 2, 13), "2") << "a cloud counts its deviations";
    const ROWCOL points = FindRow(grid, "Clouds To Objects Relationship : ");
    ASSERT_GT(points, 0u);
    EXPECT_EQ(grid.GetValueRowCol(points + 3, 3), "p1");
    EXPECT_EQ(grid.GetFormattedValue(points + 3, 5), "-3.0000");
}

TEST_F(RelationshipReportWindow, TheHtmlButtonWritesTheReportInTheWindowsMarkMode)
{
    ScratchFolder folder;
    const std::string path = folder / "report.htm";
    struct Case {
        bool ignore;
        BYTE monochrome;
        const char* distCell;
    };
    const Case cases[] = {
        {false, 0, "<td bgcolor=\"FF0000\"><p align=\"right\"><strong>5.0000</strong></p></td>"},
        {false, 1, "<td><p align=\"right\"><strong>[ 5.0000 ]</strong></p></td>"},
        {true, 1, "<td><p align=\"right\"><strong>5.0000</strong></p></td>"},
    };
    for (const Case& c : cases) {
        doc.m_bMonochromeHtmlReports = c.monochrome;
        DRelReport& window = OpenFromFolder();
        if (c.ignore) {
            ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_IGNORE_TOLERANCES));
        }
        platform::ScriptedUiHost host;
        host.AnswerFile(CString(path.c_str()));
        ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_HTML));
        const std::string html = ScratchFolder::Read(path);
        EXPECT_EQ(html.find("<br><p><big><strong>Relationship Report</strong></big></p><div align=\"left\"></div>\r\n"),
                  0u)
            << html;
        EXPECT_EQ(ReadHtmlFile(path).fault, "") << "every element the report opens is closed";
        EXPECT_NE(html.find(c.distCell), std::string::npos) << html;
        EXPECT_NE(html.find("Gap &lt;1&gt;"), std::string::npos) << "the name escaped";
        EXPECT_EQ(html.find("Gap <1>"), std::string::npos);
        EXPECT_NE(html.find("Points To Objects Relationship Summaries  -"), std::string::npos);
        First().GetRelationships().CloseReportWindows();
    }

    // Hidden relationships leave only the title; a cancelled dialog writes nothing.
    gap->ToggleShow();
    fit->ToggleShow();
    DRelReport& window = OpenFromFolder();
    platform::ScriptedUiHost host;
    host.AnswerFile(CString(path.c_str()));
    ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_HTML));
    EXPECT_EQ(ScratchFolder::Read(path),
              "<br><p><big><strong>Relationship Report</strong></big></p><div align=\"left\"></div>\r\n");
    std::remove(path.c_str());
    host.AnswerFile(std::vector<CString>{});
    ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_HTML));
    EXPECT_FALSE(std::ifstream(path).good());

    // A file that cannot be made is reported.
    const std::string missing = folder / "missing/report.htm";
    host.AnswerFile(CString(missing.c_str()));
    host.AnswerMessageBox(IDOK, "Could not open HTML output file:");
    ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_HTML));
    EXPECT_EQ(host.PendingAnswers(), 0);
    ASSERT_FALSE(host.MessageTexts().empty());
    EXPECT_EQ(host.MessageTexts().back(), CString(("Could not open HTML output file: " + missing).c_str()))
        << "the path, not the reason";
}

TEST_F(RelationshipReportWindow, TheExcelButtonExportsTheGrid)
{
    ScratchFolder folder;
    const std::string path = folder / "report.xlsx";
    DRelReport& window = OpenFromFolder();
    platform::ScriptedUiHost host;
    host.AnswerFile(CString(path.c_str()));
    ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_EXCEL));
    const std::string strings = RunCommand("unzip -p '" + path + "' xl/sharedStrings.xml 2>/dev/null");
    EXPECT_NE(strings.find("Relationship Report"), std::string::npos) << strings;
    EXPECT_NE(strings.find("Gap &lt;1&gt;"), std::string::npos) << strings;
    EXPECT_NE(strings.find("Points To Objects Relationship Summaries"), std::string::npos) << strings;
}

int PdfPageCount(const std::string& path)
{
    const std::string info = RunCommand("pdfinfo '" + path + "' 2>/dev/null");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

TEST_F(RelationshipReportWindow, PrintSendsTheChosenPagesOfTheGridToAFile)
{
    // A long per-point table spreads the report over several pages.
    Container& cloud = AddGroup("Many", {});
    for (int i = 0; i < 150; ++i) {
        CString name;
        name.Format("M%d", i);
        cloud.AddTarget(Vector(i, 1.0, 0.25), name, 0.0);
    }
    BKWObArray<BlobRef> groups, objects;
    groups.Add(cloud.GetRef());
    objects.Add(Add<Plane>("Top", Along({0, 0, 0}, {0, 0, 1})).GetRef());
    PointsToObjectsRel* deviations = nullptr;
    doc.CreateGroupsToObjectsRel("", "Long", groups, objects, SurfProjOpts(), &deviations);
    deviations->SetReportRows(true, true);

    ScratchFolder folder;
    const std::string all = folder / "all.pdf";
    DRelReport& window = OpenFromFolder();
    platform::ScriptedUiHost host;
    bool selectionOffered = false;
    host.AnswerModal<CPrintDialog>([&](CPrintDialog& dialog) {
        CWnd* selection = dialog.GetDlgItem(CPrintDialog::IDC_SELECTION);
        selectionOffered = selection && selection->IsWindowEnabled();
        platform::UserActions::Click(dialog, IDOK);
    });
    host.AnswerFile(CString(all.c_str()));
    ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_PRINT));
    EXPECT_TRUE(selectionOffered) << "the print dialog offers the selection";
    const int pages = PdfPageCount(all);
    ASSERT_GT(pages, 1);
    const std::string text = RunCommand("pdftotext -layout '" + all + "' - 2>/dev/null");
    EXPECT_NE(text.find("Point To Point Relationships"), std::string::npos) << text;
    EXPECT_NE(text.find("Gap <1>"), std::string::npos);
    EXPECT_NE(text.find(std::to_string(pages) + "/" + std::to_string(pages)), std::string::npos) << "the footer";

    // A page range prints those pages only; a reversed range prints them too.
    const struct {
        const char* from;
        const char* to;
        int pages;
    } ranges[] = {{"2", "2", 1}, {"2", "1", 2}, {"1", "99", pages}};
    for (const auto& range : ranges) {
        const std::string part = folder / "part.pdf";
        host.AnswerModal<CPrintDialog>([&](CPrintDialog& dialog) {
            platform::UserActions::Click(dialog, CPrintDialog::IDC_PAGES);
            platform::UserActions::Type(dialog, CPrintDialog::IDC_FROM_PAGE, range.from);
            platform::UserActions::Type(dialog, CPrintDialog::IDC_TO_PAGE, range.to);
            platform::UserActions::Click(dialog, IDOK);
        });
        host.AnswerFile(CString(part.c_str()));
        ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_PRINT));
        EXPECT_EQ(PdfPageCount(part), range.pages) << range.from << "-" << range.to;
        if (range.pages == 1) {
            const std::string second = RunCommand("pdftotext -layout '" + part + "' - 2>/dev/null");
            EXPECT_NE(second.find("2/" + std::to_string(pages)), std::string::npos) << second;
        }
    }

    // Cancelling the print dialog or the file dialog prints nothing; a file that cannot be made
    // is reported.
    host.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_PRINT));
    host.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) { platform::UserActions::Click(dialog, IDOK); });
    host.AnswerFile(std::vector<CString>{});
    ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_PRINT));
    host.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) { platform::UserActions::Click(dialog, IDOK); });
    host.AnswerFile(CString((folder / "missing/report.pdf").c_str()));
    host.AnswerMessageBox(IDOK, "Failed to print.");
    ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_PRINT));
    EXPECT_EQ(host.PendingAnswers(), 0);
    EXPECT_TRUE(frame.IsWindowEnabled()) << "the main window is enabled again";
}

TEST_F(RelationshipReportWindow, ThePrintedDocumentIsNamedAfterTheMainWindowCutTo31Characters)
{
    const CString title("Veltrane - a job named at some length.dov"); // 41 characters
    frame.SetWindowText(title);
    DRelReport& window = OpenFromFolder();
    ScratchFolder folder;
    const std::string path = folder / "named.pdf";
    platform::ScriptedUiHost host;
    host.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) { platform::UserActions::Click(dialog, IDOK); });
    host.AnswerFile(CString(path.c_str()));
    ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_PRINT));
    const std::string info = RunCommand("pdfinfo '" + path + "' 2>/dev/null");
    const size_t at = info.find("Title:");
    ASSERT_NE(at, std::string::npos) << info;
    const size_t from = info.find_first_not_of(' ', at + 6);
    EXPECT_EQ(info.substr(from, info.find('\n', from) - from), std::string(title.Left(31).GetString())) << info;
}

TEST_F(RelationshipReportWindow, FrameAndDirectionTablesMarkTheirOwnTolerances)
{
    Frame& a = Add<Frame>("A");
    Transform turned;
    turned.SetRotation(Vector(0, 0, 1), 10.0);
    turned.SetTranslation(3, 4, 0);
    Frame& b = Add<Frame>("B", turned);
    FrameToFrameRel* frames = nullptr;
    doc.CreateFrameToFrameRel("", "F2F", a.GetRef(), b.GetRef(), &frames);
    frames->GetTolerance().m_orientation.Set(-5.0, 5.0);
    Line& first = Add<Line>("LA", Along({0, 0, 0}, {0, 0, 1}));
    Line& second = Add<Line>("LB", Along({0, 2, 0}, {1, 0, 0}));
    ObjectToObjectDirectionRel* direction = nullptr;
    doc.AddObjectToObjectDirectionRel("", "Dir", first.GetRef(), second.GetRef(), &direction);
    direction->GetDistanceTolerance().Set(-1.0, 1.0);

    // Tolerance marks of these tables stay when tolerances are ignored.
    DRelReport& window = OpenFromFolder();
    ASSERT_TRUE(platform::UserActions::Click(window, IDC_RR_IGNORE_TOLERANCES));
    CGridControl& grid = window.GetGrid();
    const ROWCOL title = FindRow(grid, "Frame To Frame Relationship - F2F");
    ASSERT_GT(title, 0u);
    EXPECT_EQ(grid.GetValueRowCol(title + 1, 4), "Frame A (" + a.GetFullName() + ")");
    const ROWCOL position = title + 2, orientation = title + 3;
    EXPECT_EQ(grid.GetValueRowCol(position, 2), "Position");
    EXPECT_EQ(grid.GetFormattedValue(position, 13), "5.0000");
    EXPECT_EQ(grid.GetFormattedValue(orientation, 12), "10.0000");
    EXPECT_FALSE(Marked(grid, position, 13));
    EXPECT_TRUE(Marked(grid, orientation, 13));

    const ROWCOL directions = FindRow(grid, "Object To Object Direction Relationships");
    ASSERT_GT(directions, title);
    const ROWCOL row = FindRow(grid, "Dir", directions);
    ASSERT_EQ(row, directions + 2);
    EXPECT_EQ(grid.GetFormattedValue(row, 5), "90.0000");
    EXPECT_EQ(grid.GetFormattedValue(row, 8), "2.0000");
    EXPECT_FALSE(Marked(grid, row, 5));
    EXPECT_TRUE(Marked(grid, row, 8));
}

TEST_F(RelationshipReportWindow, AGroupRelationshipGetsATableOfItsPairsWithTheGroupToleranceAsFallback)
{
    doc.m_nDecimalPlaces = 3;
    Container& nominal = AddGroup("Nominal", {{0, 0, 0}, {1, 0, 0}});
    Container& measured = AddGroup("Measured", {{0, 0, 0.5}, {1, 0, 0.1}});
    GroupToGroupRel* group = nullptr;
    ASSERT_TRUE(doc.MakeGroupToGroupRelationship("", "Skin", nominal.GetRef(), measured.GetRef(), &group));
    group->GetGroupTolerance().m_tolerance[VectorTolerance::magnitude].Set(0.0, 0.2);
    DRelReport& window = OpenFromFolder();
    CGridControl& grid = window.GetGrid();

    const ROWCOL title = FindRow(grid, "Group Relationship  -");
    ASSERT_GT(title, 0u);
    CString expected;
    expected.Format("Group Relationship  -  Skin ( WCF =  %s )", group->GetReportingFrameName().GetString());
    EXPECT_EQ(grid.GetValueRowCol(title, 2), expected);
    EXPECT_EQ(grid.GetStyleRowCol(title, 2).interior, DRelReport::kTitleBackground);
    EXPECT_EQ(grid.GetValueRowCol(title + 1, 4), "Point A");
    EXPECT_EQ(grid.GetValueRowCol(title + 1, 13), "Dist");
    // The pairs P1 and P2, after the point-to-point table; only P1's 0.5 exceeds the group's 0.2.
    EXPECT_GT(title, FindRow(grid, "Point To Point Relationships"));
    EXPECT_EQ(grid.GetFormattedValue(title + 2, 13), "0.500");
    EXPECT_EQ(grid.GetFormattedValue(title + 3, 13), "0.100");
    EXPECT_TRUE(Marked(grid, title + 2, 13));
    EXPECT_FALSE(Marked(grid, title + 3, 13));

    // A pair's own active tolerance stands before the group's.
    group->GetPair(1).GetTolerance().m_tolerance[VectorTolerance::magnitude].Set(0.0, 0.05);
    window.Refresh();
    const ROWCOL again = FindRow(grid, "Group Relationship  -");
    EXPECT_TRUE(Marked(grid, again + 3, 13));
}

} // namespace

TEST_F(RelationshipReportWindow, RemovingACollectionOrAnObjectOfTheJobLeavesTheWindowOpen)
{
    DRelReport& window = OpenFromFolder();
    RelationshipWrapper& list = First().GetRelationships();
    CollectionArray& database = doc.GetDatabase();

    // An object of the collection leaves the job.
    Plane& extra = Add<Plane>("Extra", Along({0, 0, 9}, {0, 0, 1}));
    database.RemoveBlob(extra.GetRef());
    ASSERT_EQ(list.GetReportWindowCount(), 1);
    EXPECT_EQ(list.GetReportWindow(0), &window);
    EXPECT_TRUE(IsWindow(window.GetSafeHwnd()));

    // Another collection leaves the job.
    Collection* other = database.GetCollection(database.FindOrCreateCollection("Other"));
    ASSERT_NE(other, nullptr);
    BKWObArray<CollectionRef> removed;
    removed.Add(new CollectionRef(other->GetRef()));
    CString error;
    ASSERT_TRUE(database.DeleteCollections(removed, error)) << error.GetString();
    ASSERT_EQ(list.GetReportWindowCount(), 1);
    EXPECT_EQ(list.GetReportWindow(0), &window);
    EXPECT_TRUE(IsWindow(window.GetSafeHwnd()));
}

TEST_F(RelationshipReportWindow, PrintingTheSelectionPrintsOnlyTheSelectedRows)
{
    DRelReport& window = OpenFromFolder();
    CGridControl& grid = window.GetGrid();
    const ROWCOL gapRow = FindRow(grid, "Gap <1>");
    ASSERT_GT(gapRow, 0u);
    ScratchFolder folder;
    platform::ScriptedUiHost host;
    auto print = [&](const std::string& path, bool selection) {
        host.AnswerModal<CPrintDialog>([selection](CPrintDialog& dialog) {
            if (selection)
                platform::UserActions::Click(dialog, CPrintDialog::IDC_SELECTION);
            platform::UserActions::Click(dialog, IDOK);
        });
        host.AnswerFile(CString(path.c_str()));
        EXPECT_TRUE(platform::UserActions::Click(window, IDC_RR_PRINT));
        return RunCommand("pdftotext -layout '" + path + "' - 2>/dev/null");
    };

    grid.SelectRange(CGXRange().SetRows(gapRow, gapRow));
    const std::string part = print(folder / "selection.pdf", true);
    EXPECT_NE(part.find("Gap <1>"), std::string::npos) << part;
    EXPECT_EQ(part.find("Points To Objects Relationship Summaries"), std::string::npos) << part;
    EXPECT_EQ(part.find("Point To Point Relationships"), std::string::npos) << "its title row is not selected";

    const std::string all = print(folder / "all.pdf", false);
    EXPECT_NE(all.find("Gap <1>"), std::string::npos);
    EXPECT_NE(all.find("Points To Objects Relationship Summaries"), std::string::npos) << all;

    // Without a selection the choice prints every row.
    grid.ClearSelection();
    const std::string none = print(folder / "none.pdf", true);
    EXPECT_NE(none.find("Points To Objects Relationship Summaries"), std::string::npos) << none;
    EXPECT_EQ(host.PendingAnswers(), 0);
}
