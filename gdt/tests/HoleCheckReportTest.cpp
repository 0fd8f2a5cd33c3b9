// The feature hole check's report tables: rows chosen by the report switches, tolerance cells only
// for switched-on limits, the point counts and the messages of a check not evaluated.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/BKWFeatureHoleCheck.h"
#include "gdt/HoleTolerance.h"
#include "objects/Container.h"
#include "reports/GReportTable.h"
#include "reports/ReportOptionsHoleCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr double kHoleReportPi = 3.14159265358979323846;

std::string HoleReportCell(const GReportTable& table, int row, int column)
{
    GReportTableCell* cell = nullptr;
    if (!table.FindCell(UINT(row), UINT(column), cell))
        return "<none>";
    int span = 0;
    bool out = false;
    return cell->FormatText(span, out).GetString();
}

// True only if the cell exists, reports a background colour of its own and that colour is pure
// yellow; a missing cell therefore counts as not yellow.
bool HoleReportYellow(const GReportTable& table, int row, int column)
{
    GReportTableCell* cell = nullptr;
    COLORREF colour = 0;
    return table.FindCell(UINT(row), UINT(column), cell) && cell->GetBackgroundColor(colour) &&
           colour == RGB(255, 255, 0);
}

std::vector<std::string> HoleReportRowCells(const GReportTable& table, int row)
{
    std::vector<std::string> cells;
    for (int column = 0; column < 7; ++column)
        cells.push_back(HoleReportCell(table, row, column));
    return cells;
}

class HoleCheckReport : public ::testing::Test
{
protected:
    // The document must be current before the check is built and used. The check and the group are
    // handed to the active collection as raw pointers and the fixture never deletes them; its own
    // pointers are only for access.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nDecimalPlaces = 3;
        SetCurrentDoc(&doc);
        check = new BKWFeatureHoleCheck;
        check->SetName("H1");
        doc.GetDatabase().GetActiveCollection()->GetFeatureChecks().Add(check);
        group = new Container;
        group->SetName("G");
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
        check->GetMeasuredPoints().AddGroup(group->GetRef());
        HoleFeature& nominal = check->GetNominalHole();
        nominal.position = Vector(0, 0, 0);
        nominal.axis = Vector(0, 0, 1);
        nominal.radius = 5.0;
        nominal.depth = 10.0;
        // The filter zones are derived from the nominal radius and depth, so this has to come
        // after those are set.
        check->GetFilter().SetDefaultsFromFeature(nominal);
    }
    // Runs before the doc member is destroyed, so the global pointer never refers to a dead
    // document.
    void TearDown() override { SetCurrentDoc(nullptr); }
    // Adds count points evenly spaced on a circle at the height of centre. The start angle of 0.1
    // radians keeps the first point off the x axis.
    void Ring(const Vector& centre, double radius, int count)
    {
        for (int i = 0; i < count; ++i) {
            const double a = 2 * kHoleReportPi * i / count + 0.1;
            group->AddTarget(centre + Vector(std::cos(a), std::sin(a), 0) * radius, "P", 0.0);
        }
    }

    CTDoc doc;
    Container* group = nullptr;
    BKWFeatureHoleCheck* check = nullptr;
};

TEST_F(HoleCheckReport, DetailsCarryOnlyTheTitleAndNoSwitchLeavesTheHeadings)
{
    GReportTable details;
    // Mind the pairing: GetReportTable yields the details, which hold a title and no cells, while
    // GetDetailReportTable yields the summary that carries the rows.
    ASSERT_TRUE(check->GetReportTable(details));
    EXPECT_EQ(details.title, "Hole Check Details - H1");
    EXPECT_EQ(HoleReportCell(details, 0, 0), "<none>");

    for (int& on : check->GetReportOptions().m_show)
        on = 0;
    GReportTable summary;
    ASSERT_TRUE(check->GetDetailReportTable(summary));
    EXPECT_EQ(summary.title, "Hole Check Summary - H1");
    EXPECT_EQ(HoleReportRowCells(summary, 0), (std::vector<std::string>{"", "Nominal", "Actual", "Delta", "Tol -", "Tol +",
                                                          "Out of Tol."}));
    EXPECT_EQ(HoleReportCell(summary, 1, 0), "<none>");
}

TEST_F(HoleCheckReport, NotEvaluatedShowsNominalsLimitsCountsAndMessages)
{
    // With only the upper limit on, the "Tol -" cell is absent. The radius row shows half the
    // diameter limit, 0.200 / 2 = 0.100.
    check->GetTolerance().diameter.m_dHigh = 0.2;
    check->GetTolerance().diameter.m_bHighOn = 1; // the upper limit only
    ASSERT_EQ(check->Evaluate(), 0); // no points: two messages
    GReportTable table;
    ASSERT_TRUE(check->GetDetailReportTable(table));
    const std::string none = "<none>";
    EXPECT_EQ(HoleReportRowCells(table, 1), (std::vector<std::string>{"Diameter", "10.000", none, none, none, "0.200", ""}));
    EXPECT_EQ(HoleReportRowCells(table, 2), (std::vector<std::string>{"Radius", "5.000", none, none, none, "0.100", ""}));
    // With every switch on, rows 1 to 7 are diameter, radius, X, Y, Z, magnitude and angle; the
    // count headings follow in row 8, the counts in row 9 and the messages from row 10.
    EXPECT_EQ(HoleReportCell(table, 6, 0), "Magnitude");
    EXPECT_EQ(HoleReportCell(table, 6, 1), "");
    EXPECT_EQ(HoleReportCell(table, 6, 3), none);
    EXPECT_EQ(HoleReportCell(table, 7, 0), "Angle (deg.)");
    EXPECT_EQ(HoleReportRowCells(table, 8), (std::vector<std::string>{"", "Total", "On Face", "Within Hole", "Unassigned", "", ""}));
    EXPECT_EQ(HoleReportRowCells(table, 9), (std::vector<std::string>{"# Pts", "0", "0", "0", "0", none, none}));
    EXPECT_TRUE(HoleReportYellow(table, 9, 1) && HoleReportYellow(table, 9, 2) && HoleReportYellow(table, 9, 3));
    EXPECT_EQ(HoleReportCell(table, 10, 0), "Need at least 3 more measurements on the face");
    EXPECT_EQ(HoleReportCell(table, 11, 0), "Need at least 3 more measurements within the hole");
    GReportTableCell* message = nullptr;
    ASSERT_TRUE(table.FindCell(10, 0, message));
    EXPECT_EQ(message->GetColumnSpan(), 5);
    EXPECT_EQ(message->GetAlignment(), 1);
    EXPECT_TRUE(HoleReportYellow(table, 10, 0));

    // The pin puck's face cell is empty and, with fewer than 3 face points, yellow all the same.
    check->SetHoleCheckType(BKWFeatureHoleCheck::PinPuckMeasurement);
    // The report follows the check type at the time it is built, so no new evaluation is needed
    // after the switch.
    GReportTable pin;
    ASSERT_TRUE(check->GetDetailReportTable(pin));
    EXPECT_EQ(HoleReportCell(pin, 9, 2), "");
    EXPECT_TRUE(HoleReportYellow(pin, 9, 2));
}

TEST_F(HoleCheckReport, EvaluatedRowsHoldDeviationsAndExcesses)
{
    // Eight points at radius 8, outside the nominal wall at 5, count as face points. The next ring
    // lies 3 below the face close to the wall and gives the ten hole points.
    Ring(Vector(0, 0, 0), 8.0, 8);
    Ring(Vector(0.1, -0.2, -3.0), 5.1, 10); // diameter 10.2
    // The diameter is 0.2 over nominal, so it exceeds the upper limit by 0.2 - 0.05 = 0.15. The
    // radius row halves everything: limits of 0.025 and an excess of 0.1 - 0.025 = 0.075.
    check->GetTolerance().diameter.Set(-0.05, 0.05);
    // Entry 0 is the X limit. The X deviation of 0.1 stays within 0.5, which leaves the excess
    // cell present but empty.
    check->GetTolerance().center.m_tolerance[0].Set(-0.5, 0.5);
    ReportOptionsHoleCheck& options = check->GetReportOptions();
    // Three rows fewer than in the full table, so the count headings move from row 8 to row 5 and
    // the counts from row 9 to row 6.
    options.m_show[ReportOptionsHoleCheck::Y] = 0;
    options.m_show[ReportOptionsHoleCheck::Z] = 0;
    options.m_show[ReportOptionsHoleCheck::Angle] = 0;
    ASSERT_EQ(check->Evaluate(), 1);
    GReportTable table;
    ASSERT_TRUE(check->GetDetailReportTable(table));
    EXPECT_EQ(HoleReportRowCells(table, 1), (std::vector<std::string>{"Diameter", "10.000", "10.200", "0.200", "-0.050", "0.050",
                                                        "0.150"}));
    EXPECT_EQ(HoleReportRowCells(table, 2), (std::vector<std::string>{"Radius", "5.000", "5.100", "0.100", "-0.025", "0.025",
                                                        "0.075"}));
    EXPECT_EQ(HoleReportRowCells(table, 3), (std::vector<std::string>{"X", "0.000", "0.100", "0.100", "-0.500", "0.500", ""}));
    // Magnitude follows X directly: Y and Z are switched off.
    EXPECT_EQ(HoleReportRowCells(table, 4), (std::vector<std::string>{"Magnitude", "", "", "0.224", "<none>", "<none>", ""}));
    EXPECT_EQ(HoleReportCell(table, 5, 1), "Total");
    EXPECT_EQ(HoleReportRowCells(table, 6), (std::vector<std::string>{"# Pts", "18", "8", "10", "0", "<none>", "<none>"}));
    EXPECT_FALSE(HoleReportYellow(table, 6, 1) || HoleReportYellow(table, 6, 2) || HoleReportYellow(table, 6, 3));
    EXPECT_EQ(HoleReportCell(table, 7, 0), "<none>") << "an evaluated check lists no messages";

    // The pin puck has no face points: both cells are empty.
    check->SetHoleCheckType(BKWFeatureHoleCheck::PinPuckMeasurement);
    GReportTable pin;
    ASSERT_TRUE(check->GetDetailReportTable(pin));
    EXPECT_EQ(HoleReportCell(pin, 5, 2), "");
    EXPECT_EQ(HoleReportCell(pin, 6, 2), "");
}
} // namespace
