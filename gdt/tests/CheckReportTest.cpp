// The report tables of GD&T checks as the job's reports take them: a measured plate's checks
// evaluated, then reported through a report item, the report grid and the HTML table writer.
#include "MeasuredPlate.h"
#include "SampleModels.h"
#include "app/CTApp.h"
#include "controls/grid/CGridControl.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/guide/Guide.h"
#include "gdt/GDTCheckSurfaceProfileComposite.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTDatumAlignmentCheck.h"
#include "gdt/GDTFeatureSurface.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/CDibSection.h"
#include "platform/grid/CGXImage.h"
#include "reports/GReportTable.h"
#include "reports/ReportItem.h"
#include "reports/ReportOptions.h"
#include "reports/VXReport.h"
#include "reports/grid/GenericReportGridHandler.h"
#include "reports/outputs/excel/XlsxDocument.h"
#include "testsupport/platform/CommandOutput.h"
#include "testsupport/platform/MainWindowOnDocument.h"
#include "testsupport/platform/PrintedWords.h"
#include "testsupport/platform/RtfReader.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/WordDocumentReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace
{

// COLORREF packs a colour as 0x00BBGGRR, so red is the low byte: 255 is pure red.
constexpr COLORREF kFail = 255;
// 6618980 is 0x64FF64, a light green of red 100, green 255 and blue 100. Its red and blue bytes
// are equal, so it reads the same in COLORREF and in RGB order.
constexpr COLORREF kPass = 6618980;
// 65535 is 0x00FFFF in blue-green-red order, that is red and green full and blue off: yellow. It
// is the background of a message row.
constexpr COLORREF kMessage = 65535;
constexpr COLORREF kWhite = 0xFFFFFF;

// A check with results as an evaluation leaves them: an upper tier inside its zone, a lower tier
// 0.01 beyond its own.
template <class Check> class WithResults : public Check
{
public:
    // Results are set by hand so that a test can pair a status with numbers no evaluation has to
    // produce. The measured values 0.2 and 0.12 differ between the tiers, so a table that took its
    // text from the wrong tier shows at once. The base depends on the template parameter, which is
    // why the inherited names need "this->".
    explicit WithResults(FeatureCheckBase::FeatureCheckStatus status)
    {
        this->SetName("Pattern");
        this->m_status = status;
        this->m_pointsAssociated = 1;
        this->m_measuredValue = 0.2;
        this->m_hasOutOfTolerance = 1;
        this->m_outOfTolerance = -0.05;
        this->m_lowerTierMeasuredValue = 0.12;
        this->m_lowerTierHasOutOfTolerance = 1;
        this->m_lowerTierOutOfTolerance = 0.01;
    }
    // Reads the point sets that AssociatePointsToFeatures fills, so call it after that. The index
    // is not checked here and must belong to a feature of the check.
    unsigned long PointsOfFeature(unsigned long feature) { return this->m_featurePointSets[feature].m_points.GetSize(); }
};

// The fixture holds a fresh document made current for each test, and helpers that read a
// GReportTable by text. Tests find a row by its label and then look at neighbouring rows and
// columns, because messages and optional blocks shift the row numbers.
class CheckReports : public ::testing::Test
{
protected:
    // The fatal assertion stops the setup before a document that failed to initialise becomes
    // current. Three decimal places are part of what the tests expect: texts such as "0.300" and
    // "0.025" depend on this setting.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        doc.m_nDecimalPlaces = 3;
    }
    // The document is a member of the fixture and is destroyed after this runs, so the current
    // document pointer is cleared first and never points at a dead object.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Builds a position check on datums A, B and C and evaluates it. Evaluate returns 1 when the
    // check got results, whether or not they are within tolerance; the verdict is in GetStatus.
    // With 0.25 the plate's worst bore, at 0.300, fails although Evaluate gives 1.
    GDTCheckTruePosition* EvaluatedPositionCheck(MeasuredPlate& plate, double tolerance)
    {
        GDTCheckTruePosition* check = plate.AddPositionCheck(
            "Bores", tolerance, {plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C")});
        EXPECT_EQ(check->Evaluate(), 1);
        return check;
    }

    // GetCellText also reports the span and an out-of-tolerance flag, which are dropped here. The
    // return converts to std::string, so the caller holds its own copy of the characters.
    static std::string Text(const GReportTable& table, UINT row, UINT column)
    {
        int span = 0;
        bool outOfTolerance = false;
        return table.GetCellText(row, column, span, outOfTolerance).GetString();
    }
    // The rows whose first cell shows the text.
    static std::vector<UINT> RowsOf(const GReportTable& table, const char* text)
    {
        // The comparison below is for the whole text of column 0, not a part of it, so "Feature
        // Summary" does not match a longer label. The rows come back in ascending order, which
        // lets tests pair the n-th hit with the n-th feature.
        UINT rows = 0, columns = 0;
        table.GetDimensions(rows, columns);
        std::vector<UINT> found;
        for (UINT r = 0; r < rows; ++r) {
            if (Text(table, r, 0) == text)
                found.push_back(r);
        }
        return found;
    }
    // For labels that must occur exactly once. The expectation is not fatal, because a function
    // that returns a value cannot use ASSERT: with no hit the caller goes on with row 0, with
    // several it gets the first, and the test is already marked as failed with the label in its
    // message.
    static UINT RowOf(const GReportTable& table, const char* text)
    {
        const std::vector<UINT> rows = RowsOf(table, text);
        EXPECT_EQ(rows.size(), 1u) << text;
        return rows.empty() ? 0 : rows[0];
    }
    // The cell's background colour, or white when it has none.
    static COLORREF Colour(const GReportTable& table, UINT row, UINT column)
    {
        GReportTableCell* cell = nullptr;
        // White stands both for a cell without a background and for a cell that does not exist. A
        // test that expects white therefore says nothing about whether the cell is there; HasCell
        // or Text has to show that.
        COLORREF colour = 0xFFFFFF;
        if (table.FindCell(row, column, cell))
            cell->GetBackgroundColor(colour);
        return colour;
    }
    // The first point row of a feature table: the one after the "Offset" heading.
    static UINT FirstPointRow(const GReportTable& table)
    {
        UINT rows = 0, columns = 0;
        table.GetDimensions(rows, columns);
        // The heading is looked for in column 4, after the name and the X, Y and Z columns. The
        // first hit wins, so in a table of several features this is the first point of the first
        // feature.
        for (UINT r = 0; r < rows; ++r)
            if (Text(table, r, 4) == "Offset")
                return r + 1;
        ADD_FAILURE() << "no point heading";
        return 0;
    }
    // Tells an absent cell from one that is present but empty, which a comparison of texts alone
    // would not make plain.
    static bool HasCell(const GReportTable& table, UINT row, UINT column)
    {
        GReportTableCell* cell = nullptr;
        return table.FindCell(row, column, cell);
    }

    // As a fixture member the document outlives the plates, checks and reports that the test
    // bodies create on top of it.
    CTDoc doc;
};

TEST_F(CheckReports, AFailingPositionCheckShowsItsValueExcessToleranceAndDatumFrame)
{
    MeasuredPlate plate(doc);
    // The bores measure 0.000, 0.100, 0.200 and 0.300, and the check takes the worst. Against a
    // tolerance of 0.25 that is a failure.
    GDTCheckTruePosition* check = EvaluatedPositionCheck(plate, 0.25);
    ASSERT_EQ(check->GetStatus(), FeatureCheckBase::failed);

    ReportItem reference(check);
    GReportTable table;
    ASSERT_TRUE(reference.GetDetailReportTable(table));
    EXPECT_EQ(table.GetTitle(), CString("GD&T True Position Check - Bores"));
    EXPECT_EQ(table.GetHeaderRowCount(), 1);
    EXPECT_EQ(table.widthPercent, 60);

    const UINT result = RowOf(table, "ASME Y14.5 Measured Deviation for Check");
    EXPECT_EQ(Text(table, result, 1), "0.300");
    EXPECT_EQ(Text(table, result, 2), "Distance Out of Tolerance");
    // The excess is half of what the measured value has over the tolerance: (0.300 - 0.25) / 2 =
    // 0.025. The measured value is twice the bore's offset, so the halved figure is again a
    // distance.
    EXPECT_EQ(Text(table, result, 3), "0.025");
    EXPECT_EQ(Colour(table, result, 1), kFail);
    EXPECT_EQ(Colour(table, result, 3), kFail);

    // The datums settle where they were measured: no motion.
    const UINT fit = RowOf(table, "Fit Transform");
    // The row above the values holds the names of the six motion components, Tx in column 1 to Rz
    // in column 6.
    EXPECT_EQ(Text(table, fit - 1, 1), "Tx");
    EXPECT_EQ(Text(table, fit - 1, 6), "Rz");
    for (UINT column = 1; column <= 6; ++column)
        EXPECT_EQ(Text(table, fit, column), "0.000") << column;

    CString upper, lower;
    check->GetToleranceText(upper, lower);
    // Row 0 can stand for "not found" because the heading never comes first in this table: the
    // result block is above it.
    UINT toleranceRow = 0;
    UINT rows = 0, columns = 0;
    table.GetDimensions(rows, columns);
    for (UINT r = 0; r < rows; ++r) {
        // "Tolerance" is matched in column 1, since column 0 is kept for the tier label. The scan
        // does not stop at a hit, so the last match counts.
        if (Text(table, r, 1) == "Tolerance")
            toleranceRow = r;
    }
    // This has to be fatal. The next line reads the row above, and with an unsigned row 0 the
    // subtraction would wrap to a huge number.
    ASSERT_GT(toleranceRow, 0u);
    EXPECT_EQ(Text(table, toleranceRow - 1, 2), "Datums");
    EXPECT_EQ(Text(table, toleranceRow, 2), "Primary");
    EXPECT_EQ(Text(table, toleranceRow, 4), "Tertiary");
    EXPECT_EQ(Text(table, toleranceRow + 1, 0), "") << "no tier label without a lower tier";
    // The expected text comes from the check itself, so the test fixes where the tolerance is
    // shown and not how it is formatted.
    EXPECT_EQ(Text(table, toleranceRow + 1, 1), upper.GetString());
    EXPECT_EQ(Text(table, toleranceRow + 1, 2), "A");
    EXPECT_EQ(Text(table, toleranceRow + 1, 3), "B");
    EXPECT_EQ(Text(table, toleranceRow + 1, 4), "C");

    // Datum faces measured exactly: every tier's residuals are zero.
    for (const char* label : {"Fit Residuals Max", "Fit Residuals Avg", "Fit Residuals StdDev"}) {
        const UINT r = RowOf(table, label);
        // Columns 2 to 4 are the primary, secondary and tertiary datums, in line with the datum
        // columns of the tolerance block.
        for (UINT column = 2; column <= 4; ++column)
            EXPECT_EQ(Text(table, r, column), "0.000") << label << " " << column;
    }
}

TEST_F(CheckReports, EachBoreGetsItsSummaryAndMeasuredPoints)
{
    MeasuredPlate plate(doc);
    GDTCheckTruePosition* check = EvaluatedPositionCheck(plate, 0.25);

    GReportTable table;
    // GetReportTable gives the table of the features, one block for each bore, while
    // GetDetailReportTable in the test above gives the table of the check as a whole.
    ASSERT_TRUE(ReportItem(check).GetReportTable(table));
    EXPECT_EQ(table.GetTitle(), CString("GD&T True Position Check Feature Results - Bores"));

    const std::vector<UINT> summaries = RowsOf(table, "ASME Y14.5 Measured Deviation for Feature");
    ASSERT_EQ(summaries.size(), 4u);
    // In the order of the bores. Only the last one is above 0.25, which is why the expectations
    // below single out b == 3.
    const char* values[] = {"0.000", "0.100", "0.200", "0.300"};
    for (size_t b = 0; b < 4; ++b) {
        const UINT r = summaries[b];
        EXPECT_EQ(Text(table, r - 1, 0), "Feature Summary") << b;
        EXPECT_EQ(Text(table, r, 1), values[b]) << b;
        ASSERT_EQ(Text(table, r, 2), "Distance Out of Tolerance") << b;
        // Inside the zone the excess is negative: shown as 0, not coloured.
        EXPECT_EQ(Text(table, r, 3), b == 3 ? "0.025" : "0.000") << b;
        EXPECT_EQ(Colour(table, r, 1), b == 3 ? kFail : kWhite) << b;
        EXPECT_EQ(Colour(table, r, 3), b == 3 ? kFail : kWhite) << b;
        GReportTableCell* cell = nullptr;
        // The frame is a property of the cell and not of its text, so the cell itself is fetched.
        // The assertion is fatal because the next line uses the pointer.
        ASSERT_TRUE(table.FindCell(r, 4, cell));
        EXPECT_EQ(cell->GetBorders(), 1) << "the summary row is framed above up to column 4";
    }

    // Every bore's sixteen measured points follow its summary and rows, each with its name,
    // working-frame position and offset.
    const std::vector<UINT> data = RowsOf(table, "Actual Data");
    ASSERT_EQ(data.size(), 4u);
    EXPECT_EQ(Text(table, data[0] + 1, 1), "X");
    EXPECT_EQ(Text(table, data[0] + 1, 4), "Offset");
    // "Actual Data" is followed by the heading row, so the points start two rows below it. The
    // next bore's result row has its "Feature Summary" title directly above and one more row
    // before that title. Taking 2 from the result row thus lands just past the last point, and the
    // difference is the number of points.
    EXPECT_EQ(summaries[1] - 2 - (data[0] + 2), 16u);
    const UINT first = data[0] + 2;
    // The name is searched for and not compared, because the cell may hold more than the bare
    // point name.
    EXPECT_NE(Text(table, first, 0).find("Bore1_0"), std::string::npos) << Text(table, first, 0);
    EXPECT_EQ(Text(table, first, 1), "25.000");
    EXPECT_EQ(Text(table, first, 2), "20.000");
    EXPECT_EQ(Text(table, first, 3), "-5.000");
    EXPECT_EQ(Text(table, first, 4), "0.000");
}

TEST_F(CheckReports, ACheckWithoutResultsShowsItsMessagesAndNoSummaries)
{
    MeasuredPlate plate(doc);
    DatumBase* c = plate.AddDatum("C");
    // The datum stays in the check's frame but loses its measured points. This must happen before
    // Evaluate, which then finds nothing to fit for C and returns 0.
    c->GetMeasuredPoints().DeleteAll();
    GDTCheckTruePosition* check = plate.AddPositionCheck("Bores", 0.25, {plate.AddDatum("A"), plate.AddDatum("B"), c});
    ASSERT_EQ(check->Evaluate(), 0);

    GReportTable detail;
    // The table is still produced and reported as filled: with no results it holds the messages,
    // starting in row 0, where a result row would otherwise stand.
    ASSERT_TRUE(check->GetDetailReportTable(detail));
    EXPECT_TRUE(RowsOf(detail, "ASME Y14.5 Measured Deviation for Check").empty());
    EXPECT_EQ(Text(detail, 0, 0), "Need measurements for datum C");
    EXPECT_EQ(Colour(detail, 0, 0), kMessage);
    EXPECT_TRUE(RowsOf(detail, "Fit Transform").empty());

    GReportTable features;
    ASSERT_TRUE(check->GetReportTable(features));
    // The feature table must not invent a summary either. An empty list of matching rows is the
    // expected outcome here, so RowsOf is used and not RowOf, which would fail the test on no
    // match.
    EXPECT_TRUE(RowsOf(features, "Feature Summary").empty());
}

TEST_F(CheckReports, APassedCheckWithoutDatumsIsGreenWithItsToleranceAlone)
{
    MeasuredPlate plate(doc);
    GDTCheckFlatness* check = plate.AddFlatnessCheck("Top", 0.05, "A");
    // Both values are checked because they answer different questions: 1 says that results exist,
    // and the status says that they are within 0.05.
    ASSERT_EQ(check->Evaluate(), 1);
    ASSERT_EQ(check->GetStatus(), FeatureCheckBase::passed);

    GReportTable table;
    ASSERT_TRUE(check->GetDetailReportTable(table));
    EXPECT_EQ(table.GetTitle(), CString("GD&T Flatness Check - Top"));
    const UINT result = RowOf(table, "ASME Y14.5 Measured Deviation for Check");
    EXPECT_EQ(Colour(table, result, 1), kPass);
    EXPECT_TRUE(RowsOf(table, "Fit Transform").empty());
    EXPECT_TRUE(RowsOf(table, "Fit Residuals Max").empty());

    CString upper, lower;
    check->GetToleranceText(upper, lower);
    UINT rows = 0, columns = 0;
    table.GetDimensions(rows, columns);
    // Without datums the tolerance block closes the table, so its heading and its value are the
    // last two rows and can be addressed from the end.
    EXPECT_EQ(Text(table, rows - 2, 1), "Tolerance");
    EXPECT_EQ(Text(table, rows - 1, 1), upper.GetString());
    // Every row is searched, since a "Datums" heading in any place would be wrong. HasCell comes
    // first, so the text is compared only for a cell that exists.
    for (UINT r = 0; r < rows; ++r)
        EXPECT_FALSE(HasCell(table, r, 2) && Text(table, r, 2) == "Datums") << r;
    EXPECT_FALSE(HasCell(table, rows - 1, 2)) << "no tier columns without datums";
}

TEST_F(CheckReports, ACompositeCheckAddsItsLowerTierTablesToTheReportGrid)
{
    MeasuredPlate plate(doc);
    // The composite check is assembled by hand, since the lower tier's tolerance, the datum flags
    // and the material conditions have to be set one by one.
    auto* check = new GDTCheckTruePositionComposite;
    check->SetName("Pattern");
    check->SetTolerance(0.25);
    check->SetLowerTierTolerance(0.1);
    check->GetZone().SetKind(1);
    // Flag 0 makes the lower tier repeat the primary datum. The other flags are left alone, so B
    // and C must stay out of the lower tier's row.
    check->m_datumFlags[0] = 1;
    DatumBase* datums[] = {plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C")};
    for (int t = 0; t < 3; ++t)
        check->GetDatums().GetTier(t).GetPairs().Add(
            new DatumMaterialPair(datums[t]->GetDatumRef(), MCM(t == 0 ? 0 : 1)));
    check->GetFeatures().Add(plate.BoreFeature(0));
    check->GetMeasuredPoints().AddGroup(plate.bores[0]);
    plate.collection->GetFeatureChecks().Add(check);
    // The association gives the feature tables their point rows, so that both tiers have a feature
    // table for the grid to show.
    check->AssociatePointsToFeatures(); // its points, without results

    GReportTable lowerCheck;
    ASSERT_TRUE(check->AddCheckResultsToReport(lowerCheck));
    EXPECT_EQ(lowerCheck.GetTitle(), CString("GD&T Composite True Position Check - Pattern - Lower Tier"));
    CString upper, lower;
    check->GetToleranceText(upper, lower);
    // An empty lower text would make the comparison with the table's cell below say nothing, so
    // the test stops here in that case.
    ASSERT_FALSE(lower.IsEmpty());
    const UINT upperRow = RowOf(lowerCheck, "Upper Tier");
    EXPECT_EQ(Text(lowerCheck, upperRow, 2), "A");
    EXPECT_EQ(Text(lowerCheck, upperRow, 3), "B(M)");
    const UINT lowerRow = RowOf(lowerCheck, "Lower Tier");
    EXPECT_EQ(Text(lowerCheck, lowerRow, 1), lower.GetString());
    EXPECT_EQ(Text(lowerCheck, lowerRow, 2), "A") << "the lower tier repeats the primary datum only";
    // Column 3 would hold B. The cell must be absent, not merely empty.
    EXPECT_FALSE(HasCell(lowerCheck, lowerRow, 3));

    VXReport report;
    report.GetInstructions().Add(new ReportItem(check));
    GenericReportGridHandler handler(report);
    handler.SetQuiet(true);
    CGridControl grid;
    handler.FillGrid(&grid);
    std::vector<std::string> titles;
    // A table title covers several grid columns, so it is found among the covered ranges, with its
    // text in the top left cell. Looking there also skips the ordinary value cells.
    for (const CGXRange& block : grid.GetCoveredCells()) {
        const std::string text = grid.GetValueRowCol(block.top, block.left).GetString();
        // rfind with position 0 can match only at the start of the text, so this is a test for the
        // prefix.
        if (text.rfind("GD&T", 0) == 0)
            titles.push_back(text);
    }
    const std::vector<std::string> expected = {
        "GD&T Composite True Position Check - Pattern",
        "GD&T Composite True Position Check Feature Results - Pattern",
        "GD&T Composite True Position Check - Pattern - Lower Tier",
        "GD&T Composite True Position Check Feature Results - Pattern - Lower Tier",
    };
    // Comparing whole lists checks the order as well as the contents: the check's own two tables
    // first, then the lower tier's two, with no title missing or repeated.
    EXPECT_EQ(titles, expected);
}

TEST_F(CheckReports, ACompositeSurfaceProfilesLowerTierNamesTheDatumsItRepeats)
{
    MeasuredPlate plate(doc);
    auto* check = new GDTCheckSurfaceProfileComposite;
    check->SetName("Skin");
    check->SetTolerance(0.4);
    check->SetLowerTierTolerance(0.1);
    // Flag 1 selects the secondary datum alone. A repeated datum keeps the column it has in the
    // upper tier: flag 0 stands for column 2 and flag 1 for column 3, so B appears in column 3
    // with nothing on either side of it.
    check->m_datumFlags[1] = 1;
    DatumBase* datums[] = {plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C")};
    for (int t = 0; t < 3; ++t)
        check->GetDatums().GetTier(t).GetPairs().Add(new DatumMaterialPair(datums[t]->GetDatumRef(), MCM(0)));
    plate.collection->GetFeatureChecks().Add(check);

    GReportTable lowerCheck;
    // The check has neither features nor results at this point. The lower tier's table is still
    // made, because its tolerance rows depend on the check's definition alone.
    ASSERT_TRUE(check->AddCheckResultsToReport(lowerCheck));
    const UINT lowerRow = RowOf(lowerCheck, "Lower Tier");
    EXPECT_EQ(Text(lowerCheck, lowerRow, 1), GDTCheckBase::FormatValue(0.1).GetString());
    EXPECT_FALSE(HasCell(lowerCheck, lowerRow, 2));
    EXPECT_EQ(Text(lowerCheck, lowerRow, 3), "B");
    EXPECT_FALSE(HasCell(lowerCheck, lowerRow, 4));
}

// A surface profile shows each point's result beside the point, without the "Actual Data" row, and
// its outer tolerances after the tolerance texts of the upper tier's table.
TEST_F(CheckReports, ASurfaceProfileShowsPointResultsAndOuterTolerances)
{
    MeasuredPlate plate(doc);
    // This check is a local object and is not added to the plate's collection. It is declared
    // after the plate, so it is destroyed before it.
    WithResults<GDTCheckSurfaceProfileComposite> check(FeatureCheckBase::failed);
    check.SetTolerance(0.4);
    check.SetOuterTolerance(0.3);
    check.SetLowerTierTolerance(0.1);
    check.SetLowerTierOuterTolerance(0.05);
    check.GetFeatures().Add(plate.BoreFeature(1));
    check.GetMeasuredPoints().AddGroup(plate.bores[1]);
    // The features and the measured points have to be in place first, because this step
    // distributes the points to the features. Without it PointsOfFeature would have nothing to
    // count.
    check.AssociatePointsToFeatures();
    GDTFeatureBase& feature = check.GetFeatures()[0];
    const unsigned long points = check.PointsOfFeature(0);
    // Three results are added below, so a fourth point is needed to show what a point without a
    // result looks like.
    ASSERT_GT(points, 3u);
    // Results belong to points by index. The three cover a pass (0.010 with -0.020), a failure
    // (0.020 with -0.040) and a pass without a deviation (0.030). The third still carries -0.06 in
    // its distance field, so an empty cell there proves that the flag is respected.
    for (int i = 0; i < 3; ++i) {
        auto* result = new GDTResult;
        result->m_value = 0.01 * (i + 1);
        result->m_status = i == 1 ? FeatureCheckBase::failed : FeatureCheckBase::passed;
        result->m_hasDeviation = i != 2;
        result->m_distanceFromNominal = -0.02 * (i + 1);
        feature.GetResults().Add(result);
        // The lower tier gets a copy of its own, so the two lists do not share one object.
        feature.GetLowerTierResults().Add(new GDTResult(*result));
    }

    GReportTable upper;
    ASSERT_TRUE(check.GetReportTable(upper));
    EXPECT_TRUE(RowsOf(upper, "Actual Data").empty());
    const UINT first = FirstPointRow(upper);
    EXPECT_EQ(Text(upper, first - 1, 5), "ASME Y14.5 Measured Deviation");
    EXPECT_EQ(Text(upper, first - 1, 6), "Distance From Nominal");
    const struct {
        const char* value;
        const char* distance;
        COLORREF colour;
    } rows[] = {{"0.010", "-0.020", kWhite}, {"0.020", "-0.040", kFail}, {"0.030", nullptr, kWhite}};
    for (UINT p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Text(upper, first + p, 5), rows[p].value);
        EXPECT_EQ(HasCell(upper, first + p, 6), rows[p].distance != nullptr);
        if (rows[p].distance) {
            EXPECT_EQ(Text(upper, first + p, 6), rows[p].distance);
        }
        EXPECT_EQ(Colour(upper, first + p, 5), rows[p].colour);
    }
    // In the upper tier a short list is accepted: points that have a result show it and later
    // points simply lack the cell.
    EXPECT_FALSE(HasCell(upper, first + 3, 5)) << "no result is left for the fourth point";

    // The lower tier's results stand point by point only when every point has one.
    GReportTable lower;
    ASSERT_TRUE(check.AddFeatureResultsToReport(lower));
    // Three results for a longer list of points are not shown at all in the lower tier, not even
    // for the first point, although the same three were shown in the upper tier's table.
    EXPECT_FALSE(HasCell(lower, FirstPointRow(lower), 5));
    // Default results fill the list up to exactly one for each point. The first three keep their
    // places, so the second point then shows 0.020.
    while (feature.GetLowerTierResults().GetSize() < points)
        feature.GetLowerTierResults().Add(new GDTResult);
    GReportTable full;
    ASSERT_TRUE(check.AddFeatureResultsToReport(full));
    EXPECT_EQ(Text(full, FirstPointRow(full) + 1, 5), "0.020");

    // Without datums the outer tolerances follow the tolerance column.
    GReportTable detail;
    ASSERT_TRUE(check.GetDetailReportTable(detail));
    const UINT upperRow = RowOf(detail, "Upper Tier");
    // Column 2 would be the primary datum's if the check had datums. It has none, so the outer
    // tolerance moves up to it, under its own heading in the row above.
    EXPECT_EQ(Text(detail, upperRow - 1, 2), "Outer Tolerance");
    EXPECT_EQ(Text(detail, upperRow, 2), GDTCheckBase::FormatValue(0.3).GetString());
    EXPECT_EQ(Text(detail, RowOf(detail, "Lower Tier"), 2), GDTCheckBase::FormatValue(0.05).GetString());
    GReportTable lowerCheck;
    ASSERT_TRUE(check.AddCheckResultsToReport(lowerCheck));
    const UINT lowerUpperRow = RowOf(lowerCheck, "Upper Tier");
    // The lower tier's table has the same two tier rows but no outer tolerance column, so both the
    // heading and the value have to be missing.
    EXPECT_FALSE(HasCell(lowerCheck, lowerUpperRow - 1, 2));
    EXPECT_FALSE(HasCell(lowerCheck, lowerUpperRow, 2));
}

// A surface profile on a CAD surface marks the point measured beyond the face's edge and shows
// every other point with its own result.
TEST_F(CheckReports, ASurfaceProfileMarksTheEdgePointsOfItsSurface)
{
    MeasuredPlate plate(doc);
    auto brep = sample::FaceGrid(1, 1); // 10 x 10, raised to z = 10 over datum face A
    // The face is given the id 11, and the feature below names its surface by the same number. The
    // two must agree.
    brep->SetFaceId(0, 11);
    auto* face = new TrimmedSurf;
    // The face receives the raw pointer that the unique_ptr gives up, so nothing in the test
    // deletes the brep.
    face->SetBrep(brep.release());
    Transform raised;
    raised.SetTranslation(Vector(0, 0, 10));
    face->SetTransform(raised);
    plate.collection->GetBlobs().Add(face);
    // The transform is set before this call, so that the geometry is updated with the face already
    // at z = 10. All of it precedes BuildAnalysisShape, which gets the document and has to find
    // face 11 there.
    face->UpdateGeometry();
    auto* group = new Container;
    group->SetName("Skin");
    plate.collection->GetBlobs().Add(group);
    // S0, S2 and S3 lie over the face, at 0.02 and 0.04 above it and 0.03 below it. S1 has x = -2,
    // outside the face, while its height is exactly that of the surface: what marks it is its
    // place beyond the edge and not a deviation.
    const Vector measured[] = {{3, 5, 10.02}, {-2, 5, 10.0}, {7, 2, 10.04}, {5, 5, 9.97}};
    for (int p = 0; p < 4; ++p)
        group->AddTarget(measured[p], ("S" + std::to_string(p)).c_str(), 0.0);

    auto* check = new GDTCheckSurfaceProfile;
    check->SetName("Skin");
    check->SetTolerance(0.1);
    check->SetOuterTolerance(0.05); // the zone straddles the face
    check->GetDatums().GetPrimary().GetPairs().Add(new DatumMaterialPair(plate.AddDatum("A")->GetDatumRef(), MCM(0)));
    auto* surface = new GDTFeatureSurface;
    surface->GetFaceIds().Add(11);
    // The shape must exist before the check is evaluated. The assertion is fatal, since all that
    // follows depends on it.
    ASSERT_TRUE(surface->BuildAnalysisShape(doc));
    check->GetFeatures().Add(surface);
    check->GetMeasuredPoints().AddGroup(group->GetRef());
    plate.collection->GetFeatureChecks().Add(check);
    EXPECT_EQ(check->Evaluate(), 1);
    // The rows below are read by point index, which works only if the edge point has a result too
    // and the later points are not moved up by one.
    ASSERT_EQ(check->GetFeatures()[0].GetResults().GetSize(), 4u) << "the edge point is judged as well";

    GReportTable table;
    ASSERT_TRUE(check->GetReportTable(table));
    const UINT first = FirstPointRow(table);
    EXPECT_TRUE(Text(table, first + 1, 0).ends_with("S1"));
    // The edge mark takes the place of the number in the value column and is coloured like a
    // failure. There is no distance from nominal to go with it.
    EXPECT_EQ(Text(table, first + 1, 5), "EDGE");
    EXPECT_EQ(Colour(table, first + 1, 5), kFail);
    EXPECT_FALSE(HasCell(table, first + 1, 6));
    // Twice each point's distance from the face, then its signed deviation.
    const char* const widths[] = {"0.040", nullptr, "0.080", "0.060"};
    const char* const deviations[] = {"0.020", nullptr, "0.040", "-0.030"};
    for (UINT p : {0u, 2u, 3u}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Text(table, first + p, 5), widths[p]);
        EXPECT_EQ(Text(table, first + p, 6), deviations[p]);
        EXPECT_EQ(Colour(table, first + p, 5), kWhite);
    }
}

// A point that cannot be projected onto the surface leaves the check without results, so no point
// row shows a neighbour's result.
TEST_F(CheckReports, ASurfacePointWithoutAProjectionLeavesNoResultToShow)
{
    MeasuredPlate plate(doc);
    auto brep = sample::FaceGrid(1, 1);
    brep->SetFaceId(0, 11);
    auto* face = new TrimmedSurf;
    face->SetBrep(brep.release());
    Transform raised;
    raised.SetTranslation(Vector(0, 0, 10));
    face->SetTransform(raised);
    plate.collection->GetBlobs().Add(face);
    face->UpdateGeometry();
    auto* group = new Container;
    group->SetName("Skin");
    plate.collection->GetBlobs().Add(group);
    // The setup is that of the edge test except for the second point, whose x of 1e21 is far too
    // large to project. The other three are ordinary, so results kept for them alone would slip by
    // one row from S1 on.
    const Vector measured[] = {{3, 5, 10.02}, {1e21, 5, 10.0}, {7, 2, 10.04}, {5, 5, 9.97}};
    for (int p = 0; p < 4; ++p)
        group->AddTarget(measured[p], ("S" + std::to_string(p)).c_str(), 0.0);

    auto* check = new GDTCheckSurfaceProfile;
    check->SetName("Skin");
    check->SetTolerance(0.1);
    check->GetDatums().GetPrimary().GetPairs().Add(new DatumMaterialPair(plate.AddDatum("A")->GetDatumRef(), MCM(0)));
    auto* surface = new GDTFeatureSurface;
    surface->GetFaceIds().Add(11);
    ASSERT_TRUE(surface->BuildAnalysisShape(doc));
    check->GetFeatures().Add(surface);
    check->GetMeasuredPoints().AddGroup(group->GetRef());
    plate.collection->GetFeatureChecks().Add(check);
    // One bad point is enough to leave the whole check incomplete. Its message gives the number of
    // failed points.
    EXPECT_EQ(check->Evaluate(), 0);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete);
    ASSERT_FALSE(check->GetMessages().IsEmpty());
    EXPECT_EQ(check->GetMessages()[0], CString("1 failed point projections"));

    GReportTable table;
    // The points were associated even though the evaluation failed, so the table still lists all
    // four by name, in their order. Only the result column is missing.
    check->GetReportTable(table);
    const UINT first = FirstPointRow(table);
    for (UINT p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(Text(table, first + p, 0).ends_with("S" + std::to_string(p)));
        EXPECT_FALSE(HasCell(table, first + p, 5));
    }
}

TEST_F(CheckReports, TheReportGridAndTheHtmlWriterShowAMeasuredCheck)
{
    MeasuredPlate plate(doc);
    GDTCheckTruePosition* check = EvaluatedPositionCheck(plate, 0.25);

    VXReport report;
    report.GetInstructions().Add(new ReportItem(check));
    GenericReportGridHandler handler(report);
    handler.SetQuiet(true);
    CGridControl grid;
    handler.FillGrid(&grid);
    bool value = false, excess = false, title = false;
    // Grid rows and columns count from 1 here, while those of GReportTable count from 0. The
    // distances between cells are the same in both: the value is one column to the right of its
    // label and the excess three.
    for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r) {
        for (ROWCOL c = 1; c <= grid.GetColCount(); ++c) {
            const CString text = grid.GetValueRowCol(r, c);
            // The title is remembered once it is seen, so later cells cannot undo it.
            title = title || text == "GD&T True Position Check - Bores";
            if (text == "ASME Y14.5 Measured Deviation for Check") {
                value = grid.GetValueRowCol(r, c + 1) == "0.300";
                excess = grid.GetValueRowCol(r, c + 3) == "0.025";
            }
        }
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(value);
    EXPECT_TRUE(excess);

    CStringArray lines;
    check->WriteHtmlReportTable(lines);
    // The lines are joined first, so the searches do not depend on how the writer splits its
    // output.
    CString html;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        html += lines[i];
    // Find gives -1 when the text is absent, hence the comparison with 0. The ampersand of "GD&T"
    // has to be escaped in HTML, so the search is for "GD&amp;T".
    EXPECT_GE(html.Find("GD&amp;T True Position Check Feature Results - Bores"), 0);
    EXPECT_GE(html.Find("Feature Summary"), 0);
    EXPECT_GE(html.Find("Actual Data"), 0);
}

// A quick report (the report bar's pages, "Generate Quick Report") evaluates the check again, so a check
// whose results were never computed, or not kept in the job file, is reported with its value and colour.
TEST_F(CheckReports, AQuickReportEvaluatesTheCheckAgain)
{
    MeasuredPlate plate(doc);
    const struct {
        double tolerance;
        COLORREF table;
    } cases[] = {{0.35, kPass}, {0.25, kFail}};
    std::vector<DatumBase*> datums = {plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C")};
    for (const auto& c : cases) {
        GDTCheckTruePosition* check = plate.AddPositionCheck("Bores", c.tolerance, datums);
        // Confirms that nobody has evaluated the check yet. Otherwise the change of status after
        // AddItem would prove nothing.
        ASSERT_EQ(check->GetStatus(), FeatureCheckBase::incomplete);
        VXReport report;
        report.SetOwnerList(&plate.collection->GetReportTemplates());
        // Adding the check is what evaluates it; the test never calls Evaluate itself.
        ASSERT_TRUE(report.AddItem(check));
        EXPECT_NE(check->GetStatus(), FeatureCheckBase::incomplete) << "evaluated";

        BKWObArray<CObject>& instructions = report.GetInstructions();
        ASSERT_GE(instructions.GetSize(), 3u);
        // The item that refers to the check is the last instruction, after at least two others
        // that AddItem puts in front of it.
        auto* reference = dynamic_cast<ReportItem*>(instructions.GetAt(instructions.GetSize() - 1));
        ASSERT_NE(reference, nullptr);
        GReportTable results;
        reference->GetDetailReportTable(results);
        const UINT row = RowOf(results, "ASME Y14.5 Measured Deviation for Check");
        EXPECT_EQ(Text(results, row, 1), "0.300") << "the worst bore's position, twice its 0.15 offset";
        EXPECT_EQ(Colour(results, row, 1), c.table) << c.tolerance;
    }
}

// The document's datum alignment check and the guided workflows' quick align are reported under the names
// of their results; the alignment check is not evaluated by the report.
TEST_F(CheckReports, TheDatumAlignmentCheckAndTheQuickAlignAreReportedUnderTheirResultsNames)
{
    MeasuredPlate plate(doc);
    auto* alignment = new GDTDatumAlignmentCheck;
    alignment->SetName("Datum Alignment Check");
    plate.collection->GetFeatureChecks().Add(alignment);
    VXReport report;
    report.SetOwnerList(&plate.collection->GetReportTemplates());
    ASSERT_TRUE(report.AddItem(alignment));
    EXPECT_EQ(report.GetName(), CString("GD&T Datum Alignment Results"));
    // In contrast to the quick report of an ordinary check, the status is unchanged after AddItem.
    EXPECT_EQ(alignment->GetStatus(), FeatureCheckBase::incomplete);
    ASSERT_EQ(report.GetInstructions().GetSize(), 3u);
    EXPECT_NE(dynamic_cast<ReportItem*>(report.GetInstructions().GetAt(2)), nullptr);

    // The quick align, under the active collection.
    Guide guide(doc);
    VXReport aligned;
    aligned.SetOwnerList(&plate.collection->GetReportTemplates());
    ASSERT_TRUE(aligned.AddItem(&guide));
    EXPECT_EQ(aligned.GetName(), CString("Quick Align Results"));
    ASSERT_EQ(aligned.GetInstructions().GetSize(), 3u);
    auto* reference = dynamic_cast<ReportItem*>(aligned.GetInstructions().GetAt(2));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->GetObject(), &guide);
    // The guide was never added to a collection, so the name on its item has to come from the
    // active one.
    EXPECT_EQ(reference->m_strCollection, CString(plate.collection->GetName()));
}

TEST_F(CheckReports, ValueCellsTakeTheColourOfTheirTiersStatus)
{
    // The two colours are those expected in the upper and in the lower tier's table. For a plain
    // check the lower colour is not read, because the loop goes on to the next case before it.
    struct Case {
        const char* what;
        bool composite;
        FeatureCheckBase::FeatureCheckStatus status;
        COLORREF upper, lower;
    } cases[] = {
        {"composite, both tiers passed", true, FeatureCheckBase::passed, kPass, kPass},
        {"composite, both tiers failed", true, FeatureCheckBase::failed, kFail, kFail},
        {"composite, only the lower tier failed", true, FeatureCheckBase::failedOther, kPass, kFail},
        {"plain check, status 3 takes the upper tier's pass", false, FeatureCheckBase::failedOther, kPass, kWhite},
        {"incomplete", false, FeatureCheckBase::incomplete, kWhite, kWhite},
    };
    for (const Case& c : cases) {
        std::unique_ptr<GDTCheckBase> check;
        if (c.composite)
            check = std::make_unique<WithResults<GDTCheckTruePositionComposite>>(c.status);
        else
            check = std::make_unique<WithResults<GDTCheckTruePosition>>(c.status);
        GReportTable upper;
        ASSERT_TRUE(check->GetDetailReportTable(upper));
        // These checks have no messages, so the result row is row 0 and needs no search by label.
        EXPECT_EQ(Text(upper, 0, 1), "0.200") << c.what;
        // The stored excess is -0.05. A value inside its zone is shown as 0.000 but keeps the
        // colour of its status.
        EXPECT_EQ(Text(upper, 0, 3), "0.000") << c.what << ": a negative excess shows as 0";
        EXPECT_EQ(Colour(upper, 0, 1), c.upper) << c.what;
        EXPECT_EQ(Colour(upper, 0, 3), c.upper) << c.what;
        if (!c.composite)
            continue;
        GReportTable lower;
        // The lower tier's positive excess of 0.01 is printed as it is, so this table also shows
        // that only negative values are replaced by 0.
        ASSERT_TRUE(check->AddCheckResultsToReport(lower));
        EXPECT_EQ(Text(lower, 0, 1), "0.120") << c.what;
        EXPECT_EQ(Text(lower, 0, 3), "0.010") << c.what;
        EXPECT_EQ(Colour(lower, 0, 1), c.lower) << c.what;
        EXPECT_EQ(Colour(lower, 0, 3), c.lower) << c.what;
    }
}

TEST_F(CheckReports, TheLowerTierFeatureTableSummarisesTheLowerTierResults)
{
    MeasuredPlate plate(doc);
    WithResults<GDTCheckTruePositionComposite> check(FeatureCheckBase::failedOther);
    check.GetFeatures().Add(plate.BoreFeature(1));
    check.GetMeasuredPoints().AddGroup(plate.bores[1]);
    check.AssociatePointsToFeatures();
    auto* result = new GDTResult;
    result->m_value = 0.12;
    result->m_status = FeatureCheckBase::failed;
    result->m_hasOutOfTolerance = 1;
    result->m_outOfTolerance = 0.01;
    // The result goes to the lower tier alone. The upper tier's list stays empty, so the two
    // tables below must differ.
    check.GetFeatures()[0].GetLowerTierResults().Add(result);

    GReportTable upper;
    ASSERT_TRUE(check.GetReportTable(upper));
    EXPECT_TRUE(RowsOf(upper, "Feature Summary").empty()) << "no upper-tier result for the bore";
    // The measured points are listed even when the feature has no result to summarise.
    EXPECT_EQ(RowsOf(upper, "Actual Data").size(), 1u);

    GReportTable lower;
    ASSERT_TRUE(check.AddFeatureResultsToReport(lower));
    const UINT summary = RowOf(lower, "ASME Y14.5 Measured Deviation for Feature");
    EXPECT_EQ(Text(lower, summary, 1), "0.120");
    EXPECT_EQ(Text(lower, summary, 3), "0.010");
    EXPECT_EQ(Colour(lower, summary, 1), kFail);
    EXPECT_EQ(Colour(lower, summary, 3), kFail);

    // Two results for one feature give no summary.
    check.GetFeatures()[0].GetLowerTierResults().Add(new GDTResult(*result));
    GReportTable twice;
    check.AddFeatureResultsToReport(twice);
    EXPECT_TRUE(RowsOf(twice, "Feature Summary").empty());
}

TEST_F(CheckReports, PointRowsStopAfterTheReportOptionsRowLimit)
{
    ScratchFolder home{true};
    CTApp app;
    // The report options are read through the running application, so the application and its main
    // window are set up before ReportOptions::Get is used. The scratch folder is declared first
    // and thus outlives both.
    MainWindowOnDocument shown(app, doc);
    ASSERT_NE(ReportOptions::Get(), nullptr);
    ReportOptions::Get()->m_maxTableRows = 3;
    MeasuredPlate plate(doc);
    // A single bore and no datums, which leaves just one block of points, at the end of the table.
    GDTCheckTruePosition* check = plate.AddPositionCheck("Bore", 0.25, {}, 1);
    check->AssociatePointsToFeatures();

    GReportTable table;
    ASSERT_TRUE(check->GetReportTable(table));
    const UINT data = RowOf(table, "Actual Data");
    UINT rows = 0, columns = 0;
    table.GetDimensions(rows, columns);
    // The limit is passed by one: with 3, the rows for points 0, 1, 2 and 3 are written before the
    // list stops. The first point is two rows below "Actual Data", so the rest of the table is
    // exactly these four rows.
    EXPECT_EQ(rows - (data + 2), 4u) << "points 0 to 3 of the bore's 16";
    EXPECT_NE(Text(table, rows - 1, 0).find("Bore1_3"), std::string::npos) << Text(table, rows - 1, 0);
}

// The report's RTF and Excel outputs write a composite check's lower-tier tables after its own.
TEST_F(CheckReports, TheRtfAndExcelOutputsCarryTheLowerTier)
{
    MeasuredPlate plate(doc);
    WithResults<GDTCheckTruePositionComposite> check(FeatureCheckBase::failedOther);
    check.GetFeatures().Add(plate.BoreFeature(1));
    check.GetMeasuredPoints().AddGroup(plate.bores[1]);
    check.AssociatePointsToFeatures();
    ScratchFolder folder;
    VXReport report;
    auto* reference = new ReportItem(&check);
    // The check is a local object outside any collection, so its item is given the names by hand.
    // They make up the "Job::Pattern" in the heading of the output.
    reference->m_strCollection = "Job";
    reference->m_strItem = "Pattern";
    report.GetInstructions().Add(reference);

    report.GetOutput().m_nKind = ReportOutput::RtfFile;
    report.GetOutput().m_strFile = (folder / "report.rtf").c_str();
    ASSERT_TRUE(report.Generate(1, 0));
    const std::string rtf = ScratchFolder::Read(folder / "report.rtf");
    EXPECT_NE(rtf.find("Job::Pattern Lower Tier"), std::string::npos);
    // The upper tier measures 0.200, so this text can come only from the lower tier's table.
    EXPECT_NE(rtf.find("0.120"), std::string::npos) << "the lower tier's measured value";

    report.GetOutput().m_nKind = ReportOutput::ExcelFile;
    // The same report is generated again with another kind of output. Its instructions are
    // unchanged, so both files describe the same check.
    report.GetOutput().m_strFile = (folder / "report.xlsx").c_str();
    ASSERT_TRUE(report.Generate(1, 0));
    Excel::XlsxDocument workbook;
    std::string reason;
    ASSERT_TRUE(workbook.Open(folder / "report.xlsx", reason)) << reason;
    std::vector<std::string> titles;
    int results = 0;
    for (auto& [row, cells] : workbook.GetSheet(0).rows) {
        for (auto& [column, cell] : cells) {
            if (cell.text.rfind("GD&T", 0) == 0)
                titles.push_back(cell.text);
            // The comparison adds 1 for each matching cell. The label is the same in both tiers,
            // which makes the expected number 2.
            results += cell.text == "ASME Y14.5 Measured Deviation for Check";
        }
    }
    const std::vector<std::string> expected = {
        "GD&T Composite True Position Check - Pattern",
        "GD&T Composite True Position Check Feature Results - Pattern",
        "GD&T Composite True Position Check - Pattern - Lower Tier",
        "GD&T Composite True Position Check Feature Results - Pattern - Lower Tier",
    };
    EXPECT_EQ(titles, expected);
    EXPECT_EQ(results, 2) << "the check's result row in either tier";
}

// Debian's openpyxl is a module of the system's Python, which another python3 on the PATH may hide.
constexpr const char* kPython = "/usr/bin/python3";

// Lets a test skip itself on a machine without the module. The command's exit status is 0 only if
// the import works, and its error text is discarded.
bool HasOpenpyxl()
{
    return std::system((std::string(kPython) + " -c 'import openpyxl' 2>/dev/null").c_str()) == 0;
}

// A check's result value or excess as an independent reader sees it: its fill (ARGB), its font colour
// (ARGB, or "theme1", the theme's dark text colour) and its value.
struct SeenCell {
    std::string fill, font, value;
};

// Per result row of the first sheet ("ASME Y14.5 Measured Deviation for Check"), in sheet order, the
// cells of its value and, when written, of its distance out of tolerance.
std::vector<std::vector<SeenCell>> ReadResultRows(const std::string& path)
{
    ScratchFolder folder;
    ScratchFolder::Write(folder / "reader.py", R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
for row in sheet.iter_rows():
    for i, cell in enumerate(row):
        if cell.value != 'ASME Y14.5 Measured Deviation for Check':
            continue
        seen = []
        for value in (row[i + 1], row[i + 3]):
            if value.value is not None:
                fill = value.fill.fgColor.rgb if value.fill.fill_type == 'solid' else 'none'
                font = value.font.color
                font = 'none' if font is None else font.rgb if font.type == 'rgb' else '%s%s' % (font.type, font.value)
                seen.append('%s %s %s' % (fill, font, value.value))
        print(' '.join(seen))
)");
    std::vector<std::vector<SeenCell>> rows;
    // The slash binds tighter than the plus, so the script's path is complete before it is joined
    // into the command. Both paths are put in single quotes for the shell.
    FILE* pipe = popen((std::string(kPython) + " '" + folder / "reader.py" + "' '" + path + "'").c_str(), "r");
    if (!pipe)
        return rows;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream words(line);
        // The row is added before its words are read. A result row without values prints an empty
        // line and still counts, so the number of rows stays that of the checks.
        rows.emplace_back();
        // The loop ends when three words can no longer be read, so an incomplete group is never
        // added as a cell.
        for (SeenCell cell; words >> cell.fill >> cell.font >> cell.value;)
            rows.back().push_back(cell);
    }
    pclose(pipe);
    return rows;
}

// A stored report of a failing and a passing check, generated into a workbook (silently: the file is
// not opened): each check's verdict is the fill of its value (red failed, light green passed, the colours
// of the check's table), and the value's text stays black on that fill.
TEST_F(CheckReports, AWorkbookOfChecksShowsEachVerdictAsAFillUnderReadableText)
{
    if (!HasOpenpyxl())
        GTEST_SKIP() << "python3-openpyxl is not installed";
    MeasuredPlate plate(doc);
    GDTCheckTruePosition* failing = EvaluatedPositionCheck(plate, 0.25);
    GDTCheckFlatness* passing = plate.AddFlatnessCheck("Top", 0.05, "A");
    ASSERT_EQ(passing->Evaluate(), 1);
    ASSERT_EQ(failing->GetStatus(), FeatureCheckBase::failed);
    ASSERT_EQ(passing->GetStatus(), FeatureCheckBase::passed);

    ScratchFolder folder;
    auto* report = new VXReport;
    report->SetName("Plate Checks");
    report->GetOutput().m_nKind = ReportOutput::ExcelFile;
    report->GetOutput().m_strFile = (folder / "checks.xlsx").c_str();
    report->GetInstructions().Add(new ReportItem(failing));
    report->GetInstructions().Add(new ReportItem(passing));
    // The report is placed in the collection's templates, as a stored report would be, and is not
    // deleted by the test.
    doc.GetDatabase().GetActiveCollection()->GetReportTemplates().Add(report);
    ASSERT_TRUE(report->Generate(1, 0));

    const std::vector<std::vector<SeenCell>> rows = ReadResultRows(folder / "checks.xlsx");
    ASSERT_EQ(rows.size(), 2u) << "one result row per check, in the report's order";
    ASSERT_EQ(rows[0].size(), 2u) << "the failing position's value and its distance out of tolerance";
    // The cells hold numbers and not the rounded texts of the report table, so they are compared
    // as doubles.
    EXPECT_DOUBLE_EQ(std::stod(rows[0][0].value), 0.3);
    EXPECT_NEAR(std::stod(rows[0][1].value), 0.025, 1e-12);
    // The passing row must have its value at least. Whether it also has an excess is left open,
    // and the loop below checks whatever is there.
    ASSERT_FALSE(rows[1].empty());
    const struct {
        const std::vector<SeenCell>& cells;
        const char* fill;
    } checks[] = {{rows[0], "FFFF0000"}, {rows[1], "FF64FF64"}};
    for (const auto& check : checks)
        for (const SeenCell& cell : check.cells) {
            EXPECT_EQ(cell.fill, check.fill) << cell.value;
            EXPECT_TRUE(cell.font == "FF000000" || cell.font == "theme1")
                << cell.value << " has the font " << cell.font;
        }
}

// The verdict that a check's result box draws, in words: under the box and above the check's tables, in
// every output of the check's report that holds text, as each output's reader reads it. The box and the
// verdict print on the page of the tables after them. A report given no title lines shows its name in the
// workbook's title banner, as in its other outputs.
class CheckVerdicts : public CheckReports
{
protected:
    // A failing and a passing check, and a report of the given checks as the report bar makes it.
    void SetUp() override
    {
        CheckReports::SetUp();
        plate = std::make_unique<MeasuredPlate>(doc);
        datums = {plate->AddDatum("A"), plate->AddDatum("B"), plate->AddDatum("C")};
    }
    // The checks are added without having been evaluated, and it is AddItems that evaluates them,
    // so their verdicts exist by the time the report is generated. The failed expectation is not
    // fatal here: the report is returned in any case.
    std::unique_ptr<VXReport> Report(const BKWObArray<DatabaseItem>& checks, int kind, const std::string& file)
    {
        auto report = std::make_unique<VXReport>();
        report->SetOwnerList(&plate->collection->GetReportTemplates());
        EXPECT_TRUE(report->AddItems(checks));
        report->GetOutput().m_nKind = kind;
        report->GetOutput().m_strFile = file.c_str();
        return report;
    }
    // Checks in list order, each with its expected verdict; the list only lends them.
    struct Checks : BKWObArray<DatabaseItem> {
        Checks() = default;
        ~Checks() override { RemoveAll(); }
        Checks(const Checks&) = delete;
        Checks& operator=(const Checks&) = delete;
        std::vector<std::string> verdicts;
    };
    // The order matters: the verdicts are pushed in step with the checks, and the tests expect
    // them in the file in this order. The bores fail with 0.300 against 0.25, and the top face is
    // flat within 0.05.
    void AddFailingAndPassing(Checks& checks)
    {
        checks.Add(plate->AddPositionCheck("Bores", 0.25, datums));
        checks.verdicts.push_back("CHECK FAILED");
        checks.Add(plate->AddFlatnessCheck("Top", 0.05, "A"));
        checks.verdicts.push_back("CHECK PASSED");
    }

    // Held by pointer because it can be built only after SetUp has prepared the document. Derived
    // members are destroyed before those of the base, so the plate goes before its document.
    std::unique_ptr<MeasuredPlate> plate;
    std::vector<DatumBase*> datums;
    ScratchFolder folder;
};

TEST_F(CheckVerdicts, TheRtfFileHoldsEachVerdictAsAParagraphKeptWithTheCheck)
{
    Checks checks;
    AddFailingAndPassing(checks);
    const std::string path = folder / "checks.rtf";
    ASSERT_TRUE(Report(checks, ReportOutput::RtfFile, path)->Generate(1, 1));
    const ReadRtf read = ReadRtfFile(path);
    const std::vector<std::string>& paragraphs = read.paragraphs;
    std::size_t searched = 0;
    for (std::size_t c = 0; c < checks.verdicts.size(); ++c) {
        SCOPED_TRACE(checks.verdicts[c]);
        const auto verdict =
            std::find(paragraphs.begin() + std::ptrdiff_t(searched), paragraphs.end(), checks.verdicts[c]);
        ASSERT_NE(verdict, paragraphs.end());
        searched = std::size_t(verdict - paragraphs.begin()) + 1;
        // The picture's paragraph and the blank one after it, then the verdict and the table's heading.
        ASSERT_GE(verdict - paragraphs.begin(), 2);
        EXPECT_EQ(*(verdict - 2), "") << "the result box";
        // The heading of a table names its item as collection and name joined by "::", so this
        // mark is enough to recognise it.
        const std::string description = *(verdict + 1);
        EXPECT_NE(description.find("::"), std::string::npos) << description;
    }
    // Kept with what follows: both boxes with their blank line, both verdicts, every table's heading line.
    for (const std::string& verdict : checks.verdicts)
        EXPECT_EQ(std::count(read.keptWithNext.begin(), read.keptWithNext.end(), verdict), 1) << verdict;
    EXPECT_EQ(std::count(read.keptWithNext.begin(), read.keptWithNext.end(), ""), 2) << "the boxes";
    EXPECT_GE(std::count_if(read.keptWithNext.begin(), read.keptWithNext.end(),
                            [](const std::string& p) { return p.find("::") != std::string::npos; }),
              2)
        << "the tables' headings";
    EXPECT_GE(read.headerRows, 2) << "every table's heading row repeats";
}

TEST_F(CheckVerdicts, TheWorkbookHoldsEachVerdictInABoldCellAndItsTitleInItsBanner)
{
    if (!HasOpenpyxl())
        GTEST_SKIP() << "python3-openpyxl is not installed";
    Checks checks;
    AddFailingAndPassing(checks);
    const std::string path = folder / "checks.xlsx";
    std::unique_ptr<VXReport> report = Report(checks, ReportOutput::ExcelFile, path);
    // The first instruction of a report made this way is its list of title lines. The line has to
    // be added before Generate, which draws the banner.
    auto* title = dynamic_cast<CStringArray*>(report->GetInstructions().GetAt(0));
    ASSERT_NE(title, nullptr);
    title->Add("Plate checks");
    ASSERT_TRUE(report->Generate(1, 1));
    ScratchFolder::Write(folder / "reader.py", R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
for row in sheet.iter_rows():
    for cell in row:
        if isinstance(cell.value, str) and cell.value.startswith('CHECK '):
            print(cell.value, 'bold' if cell.font.b else 'plain')
)");
    // The whole output is compared, so a third cell starting with "CHECK ", another order or a
    // plain font would all show.
    EXPECT_EQ(CommandOutput(std::string(kPython) + " '" + folder / "reader.py" + "' '" + path + "'"),
              "CHECK FAILED bold\nCHECK PASSED bold\n");

    // The banner, the workbook's first picture, shows the title's text where the banner of no lines shows none.
    const std::string png = ReadWordPackageEntry(path, "xl/media/image1.png");
    ASSERT_FALSE(png.empty());
    ScratchFolder::Write(folder / "banner.png", png);
    CGXImage banner;
    ASSERT_TRUE(banner.LoadPngFile((folder / "banner.png").c_str()));
    CDibSection empty;
    ASSERT_TRUE(VXReport::MakeTitleBanner(CStringArray(), empty));
    // The two pictures are compared pixel by pixel, so they must have the same size. The
    // assertions are fatal to keep the loop within both of them.
    ASSERT_EQ(banner.width, empty.GetWidth());
    ASSERT_EQ(banner.height, empty.GetHeight());
    int written = 0;
    for (int y = 0; y < banner.height; ++y)
        for (int x = 0; x < banner.width; ++x) {
            const uint32_t pixel = banner.pixels[std::size_t(y) * std::size_t(banner.width) + std::size_t(x)];
            // A pixel is dark when its three channels add up to less than 384, an average below
            // 128. It counts as writing only where the banner without lines is white, so the
            // banner's own dark parts are left out.
            const bool dark = ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 3 * 128;
            written += dark && empty.GetPixel(x, y) == RGB(255, 255, 255);
        }
    EXPECT_GT(written, 50) << "the title's line";
}

// Point groups of 1, 2, 3 ... points, each followed by a check, so that the page breaks fall at every
// place of a check's block: the box, its verdict and the title of its first table always share a page.
TEST_F(CheckVerdicts, ThePdfPrintsEachVerdictUnderItsBoxOnThePageOfItsTables)
{
    constexpr int kChecks = 30;
    Checks items;
    CollectionBlobs& blobs = plate->collection->GetBlobs();
    for (int i = 0; i < kChecks; ++i) {
        auto* group = new Container;
        group->SetName(("Filler" + std::to_string(i)).c_str());
        // Group i gets i + 1 points, so each filler is one row longer than the last and moves the
        // next check to a different height on its page.
        for (int p = 0; p <= i; ++p)
            group->AddTarget(Vector(p, 0, 0), ("F" + std::to_string(p)).c_str(), 0.0);
        blobs.Add(group);
        items.Add(group);
        const std::string name = "Top" + std::to_string(i);
        items.Add(plate->AddFlatnessCheck(name.c_str(), 0.05, "A"));
    }
    const std::string path = folder / "checks.pdf";
    ASSERT_TRUE(Report(items, ReportOutput::PdfFile, path)->Generate(1, 1));

    // The pages of the boxes, as pdfimages lists the file's pictures (the boxes all of one size), and of
    // each verdict's first word and each check's first table title, as pdftotext places them.
    std::vector<int> boxes;
    std::istringstream images(CommandOutput("pdfimages -list '" + path + "' 2>/dev/null"));
    std::map<std::pair<int, int>, int> sizes;
    std::vector<std::tuple<int, int, int>> listed;
    for (std::string line; std::getline(images, line);) {
        std::istringstream fields(line);
        int page = 0, number = 0, width = 0, height = 0;
        std::string type;
        // The heading lines of the listing do not start with a number, so reading the page fails
        // and they are skipped. The type keeps only proper images and drops entries such as masks.
        if (fields >> page >> number >> type >> width >> height && type == "image") {
            listed.emplace_back(page, width, height);
            ++sizes[{width, height}];
        }
    }
    for (const auto& [page, width, height] : listed)
        if (sizes[{width, height}] == kChecks)
            boxes.push_back(page);
    ASSERT_EQ(int(boxes.size()), kChecks) << "one box a check";
    std::vector<int> verdicts, titles;
    const std::vector<PrintedWord> words = PrintedWordsOf(path);
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (words[w].text == "CHECK" && w + 1 < words.size() && words[w + 1].text == "PASSED")
            verdicts.push_back(words[w].page);
        // The search waits for one name at a time, and only after that check's verdict has been
        // seen: with 2 titles found it looks for "Top2" once there are 3 verdicts. Later mentions
        // of a name in the check's other tables therefore do not count.
        if (words[w].text == "Top" + std::to_string(titles.size()) && verdicts.size() == titles.size() + 1)
            titles.push_back(words[w].page);
    }
    ASSERT_EQ(int(verdicts.size()), kChecks);
    ASSERT_EQ(int(titles.size()), kChecks);
    // The lists hold page numbers in check order, so equal lists mean that each pair shares a
    // page.
    EXPECT_EQ(verdicts, boxes) << "each verdict on the page of its box";
    EXPECT_EQ(titles, boxes) << "each box on the page of its check's first table";
    // Without enough page breaks the two comparisons above would hold trivially, so the checks
    // have to spread over more than ten pages.
    EXPECT_GT(boxes.back(), boxes.front() + 10) << "the checks run over many pages";
}

// The Reports menu's composite quick report of several checks is titled with the job, not with the last
// check it reports; every check's tables follow in list order.
TEST_F(CheckReports, ACompositeReportOfChecksIsTitledWithTheJob)
{
    MeasuredPlate plate(doc);
    doc.SetTitle("Plate Job");
    plate.AddFlatnessCheck("Top", 0.05, "A");
    EvaluatedPositionCheck(plate, 0.25);
    // Everything is taken out first and only the checks are put back, so nothing else of the plate
    // gets into the composite report.
    doc.GetDatabase().SetAllInCompositeReport(false);
    CollectionFeatureChecks& checks = doc.GetDatabase().GetActiveCollection()->GetFeatureChecks();
    for (unsigned long i = 0; i < checks.GetSize(); ++i)
        checks.GetAt(FeatureCheckIndex(int(i)))->SetInCompositeReport(true);

    CTApp app;
    MainWindowOnDocument shown(app, doc);
    ASSERT_NE(ReportOptions::Get(), nullptr);
    ReportOptions::Get()->m_outputMethod = ReportOutput::RtfFile;
    ScratchFolder folder;
    const std::filesystem::path before = std::filesystem::current_path();
    // The report writes to a relative file name, so the process works inside the scratch folder
    // for the call. The old directory is restored before any assertion, since a failing one would
    // leave the test in the wrong place.
    std::filesystem::current_path(folder / "");
    doc.GetDatabase().GenerateCompositeReport();
    std::filesystem::current_path(before);

    // A new report's output file keeps its default name, whatever the kind.
    const std::string rtf = ScratchFolder::Read(folder / "MyReport.pdf");
    const std::size_t title = rtf.find("\\b\\ql\n");
    ASSERT_NE(title, std::string::npos) << "the report's bold title paragraph";
    // The searched text is six characters long, counting the line break, so the title starts at
    // title + 6. The ten characters compared are "Plate Job" and the backslash of the next control
    // word, which shows that the title ends there.
    EXPECT_EQ(rtf.compare(title + 6, 10, "Plate Job\\"), 0) << rtf.substr(title, 40);
    const std::size_t top = rtf.find("A::Top\\par"), bores = rtf.find("A::Bores\\par");
    ASSERT_NE(bores, std::string::npos);
    EXPECT_LT(title, top);
    // A text that was not found has the largest possible position, so a missing "Top" fails here
    // as well and needs no assertion of its own.
    EXPECT_LT(top, bores) << "the checks in list order";
}

} // namespace

TEST_F(CheckReports, AnOrientationCheckShowsItsValueToleranceAndDatum)
{
    MeasuredPlate plate(doc);
    auto* check = plate.AddOrientationCheck<GDTCheckPerpendicularity>(
        "Square", 0.04, Zone::Cylindrical, plate.AddDatum("A"), plate.MeasureLeaningBore(0.005));
    ASSERT_EQ(check->Evaluate(), 1);

    GReportTable table;
    ASSERT_TRUE(ReportItem(check).GetDetailReportTable(table));
    EXPECT_EQ(table.GetTitle(), CString("GD&T Perpendicularity Check - Square"));
    const UINT result = RowOf(table, "ASME Y14.5 Measured Deviation for Check");
    EXPECT_EQ(Text(table, result, 1), "0.050");
    // The excess is the full difference here, 0.050 - 0.040 = 0.010, and not half of it as for the
    // position check.
    EXPECT_EQ(Text(table, result, 3), "0.010");
    EXPECT_EQ(Colour(table, result, 1), kFail);
    UINT rows = 0, columns = 0, toleranceRow = 0;
    table.GetDimensions(rows, columns);
    for (UINT r = 0; r < rows; ++r)
        if (Text(table, r, 1) == "Tolerance")
            toleranceRow = r;
    ASSERT_GT(toleranceRow, 0u);
    // The tolerance text has six decimals and a trailing space. It does not follow the document's
    // three decimal places, which apply to the measured values.
    EXPECT_EQ(Text(table, toleranceRow + 1, 1), "0.040000 ");
    EXPECT_EQ(Text(table, toleranceRow + 1, 2), "A");

    GReportTable features;
    ASSERT_TRUE(ReportItem(check).GetReportTable(features));
    // The check has the one leaning bore as its feature, so there is a single summary.
    EXPECT_EQ(RowsOf(features, "ASME Y14.5 Measured Deviation for Feature").size(), 1u);
}
