// Geometry fit texts in the job's unit: the job holds its lengths in that unit, so every length of the
// report lines (fit report item, object notes, object log, job log) equals the stored object's.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "fitting/FitReportItem.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "tessagar/FitSummary.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{

// The code is written into the document's unit field, and the name is the text that the report
// lines must show for it.
struct JobUnit {
    int code;
    const char* name;
};

// The tests run once per unit on the same physical part. A test adds scaled points with AddPoint,
// runs FitGeometry, then compares the texts with the stored object.
class GeomFitUnits : public ::testing::TestWithParam<JobUnit>
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test works on a half-built
        // document.
        ASSERT_TRUE(doc.OnNewDocument());
        // The unit has to be in place before a test body calls Inch(), since the points are scaled
        // by a factor taken from the document.
        doc.m_nUnits = BYTE(GetParam().code);
        Collection& active = *doc.GetDatabase().GetActiveCollection();
        // The collection receives this pointer below. The fixture keeps it for adding points and
        // does not delete it.
        group = new Container;
        group->SetName("G");
        groupRef = BlobRef(active.GetRef(), active.GetBlobs().Add(group));
    }

    // One inch in the job's unit: the same physical part in every job.
    double Inch() const { return doc.InchesToUnitsFactor(); }
    Collection* Active() { return doc.GetDatabase().GetActiveCollection(); }
    void AddPoint(const Vector& p)
    {
        CString name;
        // The number comes from the size before the insertion, so an empty group gives P1. The
        // cast matches %d, which reads an int from the argument list.
        name.Format("P%d", int(group->GetTargets().GetSize()) + 1);
        points.Add(TargetRef(groupRef, group->AddTarget(p, name, 0.0)));
    }
    // The lines the fit left in the fit report item, which every other record must repeat.
    const CStringArray& ReportLines() const
    {
        // Takes the newest item, so at least one fit must have been reported before this is
        // called.
        return doc.m_fitReportItems[doc.m_fitReportItems.GetSize() - 1].m_lines;
    }
    // Call this straight after the fit: it reads the last entry of the job log and of the object's
    // history, and a later entry in either would be compared instead.
    void ExpectRecordedEverywhere(Blob& object) const
    {
        const CStringArray& lines = ReportLines();
        const LogEntry& job = doc.GetJobLog().GetEntry(doc.GetJobLog().GetCount() - 1);
        const LogEntry& own = object.GetHistory().GetEntry(object.GetHistory().GetCount() - 1);
        // The three size checks guard the indexing below. A failure leaves this helper but not the
        // calling test.
        ASSERT_EQ(job.GetLines().GetSize(), lines.GetSize());
        ASSERT_EQ(own.GetLines().GetSize(), lines.GetSize());
        ASSERT_EQ(object.GetNoteLines().GetSize(), lines.GetSize());
        for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
            EXPECT_EQ(job.GetLines()[i], lines[i]);
            EXPECT_EQ(own.GetLines()[i], lines[i]);
            EXPECT_EQ(object.GetNoteLines()[i], lines[i]);
        }
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    Container* group = nullptr;
    BlobRef groupRef;
    BKWObArray<TargetRef> points;
};

// The line that starts with the label; empty when there is none.
CString LineOf(const CStringArray& lines, const char* label)
{
    // Find must return 0, so a label in the middle of a line does not count. The first matching
    // line wins.
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        if (lines[i].Find(label) == 0)
            return lines[i];
    return CString();
}

// The numbers that follow the label, comma separated, and what follows them.
std::vector<double> NumbersAfter(const CString& line, const char* label, CString* rest = nullptr)
{
    std::vector<double> values;
    const char* at = line.GetString() + CString(label).GetLength();
    for (;;) {
        char* end = nullptr;
        const double value = std::strtod(at, &end);
        // strtod leaves end at its start when no number follows, which ends the loop at a unit
        // name. It would accept "inf", but "Inches" differs at the third letter.
        if (end == at)
            break;
        values.push_back(value);
        // Without stepping over the comma, the next strtod would stop on it and "2, 1, 0" would
        // give one value instead of three. Blanks are skipped by strtod itself.
        at = *end == ',' ? end + 1 : end;
    }
    if (rest)
        *rest = CString(at).Trim();
    return values;
}

TEST_P(GeomFitUnits, BoreTextsGiveTheStoredCylinderInTheJobsUnit)
{
    // A bore of 12.02 mm diameter about (2, 1) inches, 10 mm deep.
    const double radius = 6.01 / 25.4 * Inch();
    const Vector axis(2 * Inch(), 1 * Inch(), 0);
    // Two rings of twelve points, 30 degrees apart: level 0 lies at z = 0 and level 1 at 10 mm
    // below, which is -10 in a millimetre job and about -0.3937 in an inch job.
    for (int level = 0; level < 2; ++level)
        for (int i = 0; i < 12; ++i) {
            const double a = i * std::numbers::pi / 6;
            AddPoint(axis + Vector(radius * std::cos(a), radius * std::sin(a), -level * 10.0 / 25.4 * Inch()));
        }
    BlobRef result;
    ASSERT_TRUE(doc.FitGeometry(Active(), 4, points, result, 0, "", "Bore", -1.0, nullptr, nullptr, nullptr));
    auto* bore = dynamic_cast<Cylinder*>(doc.GetDatabase().GetBlob(result));
    ASSERT_NE(bore, nullptr);
    // The stored value is held to a bound that scales with the unit, while the printed numbers
    // below get a fixed 1e-6 to allow for rounding in the text.
    EXPECT_NEAR(bore->m_diameter, 2 * radius, 1e-9 * Inch());

    const CStringArray& lines = ReportLines();
    EXPECT_NE(lines[0].Find(GetParam().name), -1) << lines[0].GetString();
    CString unit;
    const std::vector<double> r = NumbersAfter(LineOf(lines, "Radius:"), "Radius:", &unit);
    ASSERT_EQ(r.size(), 1u);
    // The radius reads about 0.2366 in inches, 6.01 in millimetres and 0.00601 in metres, so a
    // text in the wrong unit misses by far more than the bound.
    EXPECT_NEAR(r[0], bore->m_diameter / 2, 1e-6);
    EXPECT_EQ(unit, GetParam().name);
    const std::vector<double> d = NumbersAfter(LineOf(lines, "Diameter:"), "Diameter:");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NEAR(d[0], bore->m_diameter, 1e-6);
    // The axis passes through the bore's centre, in the job's unit.
    const std::vector<double> start = NumbersAfter(LineOf(lines, "Axis start:"), "Axis start:");
    ASSERT_EQ(start.size(), 3u);
    // Only x and y are compared: the axis runs along Z, so they are the same wherever on the axis
    // the start lies.
    EXPECT_NEAR(start[0], axis.x, 1e-6);
    EXPECT_NEAR(start[1], axis.y, 1e-6);
    ExpectRecordedEverywhere(*bore);
}

TEST_P(GeomFitUnits, PlaneTextsGivePointAndResidualsInTheJobsUnit)
{
    // A datum plane at z = 1 inch, its points alternately 0.001 inch above and below.
    const double height = Inch(), deviation = 0.001 * Inch();
    // In this 4 by 4 checkerboard each row and column has two points up and two down. The offsets
    // cancel in height and tilt, so the best plane stays level at z = height.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            AddPoint(Vector(x * Inch(), y * Inch(), height + ((x + y) % 2 ? deviation : -deviation)));
    FitSummary summary;
    BlobRef result;
    ASSERT_TRUE(doc.FitGeometry(Active(), 2, points, result, 0, "", "Datum A", -1.0, nullptr, nullptr, &summary));
    auto* plane = dynamic_cast<Plane*>(doc.GetDatabase().GetBlob(result));
    ASSERT_NE(plane, nullptr);
    EXPECT_NEAR(plane->GetTranslation().z, height, 1e-9 * Inch());
    // All 16 residuals have the size of the deviation, so the RMS equals it when divided by the
    // point count. Dividing by 13 degrees of freedom would give about 1.109 times as much.
    EXPECT_NEAR(summary.m_rms, deviation, 1e-9 * Inch());

    const CStringArray& lines = ReportLines();
    const std::vector<double> point = NumbersAfter(LineOf(lines, "Point:"), "Point:");
    ASSERT_EQ(point.size(), 3u);
    EXPECT_NEAR(point[2], plane->GetTranslation().z, 1e-6);
    const std::vector<double> rms = NumbersAfter(LineOf(lines, "RMS:"), "RMS:");
    ASSERT_EQ(rms.size(), 1u);
    EXPECT_NEAR(rms[0], deviation, 1e-6);
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const CString name = doc.GetTargetName(points[i]);
        // The two blanks keep "P1" from matching the line of "P10".
        const CString line = LineOf(lines, name + "  ");
        const std::vector<double> residual = NumbersAfter(line, name);
        ASSERT_EQ(residual.size(), 1u) << line.GetString();
        // The sign depends on which way the plane's normal points, so the size alone is compared.
        EXPECT_NEAR(std::fabs(residual[0]), deviation, 1e-6) << line.GetString();
    }
    ExpectRecordedEverywhere(*plane);
}

TEST_P(GeomFitUnits, ToleranceInTheJobsUnitLeavesOutOnlyTheOutlier)
{
    const double height = Inch();
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y)
            AddPoint(Vector(x * Inch(), y * Inch(), height));
    // The outlier sits over the centre of the grid. A fit through all 13 points would rise by 0.01
    // / 13, about 0.00077 inch, without tilting, leaving the outlier about 0.0092 inch off, beyond
    // the 0.005 inch tolerance, and the others well inside.
    AddPoint(Vector(1.5 * Inch(), Inch(), height + 0.01 * Inch()));
    bool ignore = true;
    FitSummary summary;
    BlobRef result;
    ASSERT_TRUE(doc.FitGeometry(Active(), 2, points, result, 0, "", "Datum A", 0.005 * Inch(), nullptr, &ignore,
                                &summary));
    EXPECT_EQ(summary.m_numUsed, 12);
    auto* plane = dynamic_cast<Plane*>(doc.GetDatabase().GetBlob(result));
    ASSERT_NE(plane, nullptr);
    // With the outlier still included, the height would be off by about 0.00077 inch, far above
    // this bound.
    EXPECT_NEAR(plane->GetTranslation().z, height, 1e-9 * Inch());
}

// The unit name becomes the test name suffix, so it must be unique and hold just letters, digits
// or underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(Jobs, GeomFitUnits,
                         ::testing::Values(JobUnit{4, "Inches"}, JobUnit{2, "Millimeters"}, JobUnit{0, "Meters"}),
                         [](const ::testing::TestParamInfo<JobUnit>& info) { return std::string(info.param.name); });

} // namespace
