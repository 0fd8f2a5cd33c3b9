// The layer output's outline queries on planted outlines: sides at a coordinate, extents, inside
// tests, nearest points, the crossing of a frame's plane and the interleaved label text.
#include "document/CTDoc.h"
#include "hullbay/layer/SK_LayerOutput.h"
#include "hullbay/model/SK_Sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

namespace layer_geometry_test
{

VectorArray Outline(std::initializer_list<std::pair<double, double>> points)
{
    VectorArray outline;
    for (const auto& [x, y] : points)
        outline.Add(Vector(x, y, 0));
    return outline;
}

// A layer output over the perimeter with no gaps, sheets or fasteners asked for.
class LayerOutputOn
{
public:
    explicit LayerOutputOn(const VectorArray& points)
    {
        perimeter.Copy(points);
        output = std::make_unique<SK_LayerOutput>(
            &document, nullptr, &frame, &name, &perimeter, index, index, count, gapTable, &sheets, q, q, q, q, q, q,
            q, q, false, false, false, false, 0.75, false, false, false, 0.046875, 0.0, 0.0, 0.0, 0.0, 0.0, false,
            false, false, false, 0.125, 0.125, false, false, start, start, pattern, pattern, distance, distance,
            false, false, collection);
    }
    SK_LayerOutput& operator*() { return *output; }
    SK_LayerOutput* operator->() { return output.get(); }

private:
    CTDoc document;
    Transform frame;
    CString name = "Layer_1_of_1-Shield_0P5000";
    VectorArray perimeter;
    int index = 0, count = 1, pattern = 8;
    CString gapTable, collection;
    SK_AvailableMaterials sheets;
    double q = 0.5, start = 0.0, distance = 1.5;
    std::unique_ptr<SK_LayerOutput> output;
};

// Counter-clockwise from the right side: right, top, left (slanted), bottom.
const VectorArray kHexagon = Outline({{10, 5}, {9, 10}, {1, 10}, {0, 5}, {1, 0}, {9, 0}});

TEST(SideQueries, EachSideAnswersAtItsCoordinateWithTheSegmentItUsed)
{
    LayerOutputOn layer(kHexagon);
    int segment = -7;
    EXPECT_DOUBLE_EQ(layer->PerimeterLeftXAt(8.0, segment), 0.6);
    EXPECT_EQ(segment, 2);
    EXPECT_DOUBLE_EQ(layer->PerimeterRightXAt(8.0, segment), 9.4);
    EXPECT_EQ(segment, 0);
    EXPECT_DOUBLE_EQ(layer->PerimeterTopYAt(5.0, segment), 10.0);
    EXPECT_EQ(segment, 1);
    // x = 1 is the end of segment 3 and the start of segment 4: the first in list order is taken
    EXPECT_DOUBLE_EQ(layer->PerimeterBottomYAt(1.0, segment), 0.0);
    EXPECT_EQ(segment, 3);
    // y = 2 lies on the rising right side only along the closing segment from (9, 0) to (10, 5)
    EXPECT_DOUBLE_EQ(layer->PerimeterRightXAt(2.0, segment), 9.4);
    EXPECT_EQ(segment, 5);
    segment = -7;
    EXPECT_EQ(layer->PerimeterBottomYAt(11.0, segment), 0.0);
    EXPECT_EQ(segment, -7) << "no segment: the index is left";
}

TEST(SideQueries, AnExactlyVerticalSideGivesItsXAndALevelOneIsNeverTakenForAnX)
{
    const VectorArray rectangle = Outline({{10, 3}, {10, 6}, {0, 6}, {0, 0}, {10, 0}});
    LayerOutputOn layer(rectangle);
    int segment = -7;
    EXPECT_EQ(layer->PerimeterLeftXAt(3.0, segment), 0.0);
    EXPECT_EQ(segment, 2) << "the left side, from (0, 6) to (0, 0)";
    EXPECT_EQ(SK_LayerOutput::OutlineRightXAt(4.0, rectangle), 10.0);
    EXPECT_EQ(SK_LayerOutput::OutlineRightXAt(1.0, rectangle), 10.0) << "on the closing segment";
    EXPECT_DOUBLE_EQ(SK_LayerOutput::OutlineTopYAt(4.0, rectangle), 6.0);
    // At the top's own height the level top is passed over for the left side below it.
    const VectorArray shifted = Outline({{10, 3}, {10, 6}, {2, 6}, {1, 6}, {0, 0}, {10, 0}});
    EXPECT_DOUBLE_EQ(SK_LayerOutput::OutlineLeftXAt(6.0, shifted), 1.0);
    EXPECT_DOUBLE_EQ(SK_LayerOutput::OutlineLeftXAt(3.0, shifted), 0.5);
}

TEST(Extents, AnEmptyListGivesZeroAndOthersTheirBox)
{
    EXPECT_EQ(SK_LayerOutput::OutlineMinX(VectorArray()), 0.0);
    EXPECT_EQ(SK_LayerOutput::OutlineMaxY(VectorArray()), 0.0);
    LayerOutputOn layer(kHexagon);
    EXPECT_EQ(layer->PerimeterMinX(), 0.0);
    EXPECT_EQ(layer->PerimeterMaxX(), 10.0);
    EXPECT_EQ(layer->PerimeterMinY(), 0.0);
    EXPECT_EQ(layer->PerimeterMaxY(), 10.0);
    EXPECT_EQ(layer->extentX, 10.0);
    EXPECT_EQ(layer->extentY, 10.0);
    EXPECT_EQ(SK_LayerOutput::OutlineMinX(Outline({{2e6, 1}})), 1000000.0) << "the search's start value";
}

// A rectangle with exactly vertical sides away from x = 0: its sides answer their own x, and a
// point within it is inside. A vertical side skipped as giving 0 would put every point of the
// rectangle right of its right side.
TEST(InsideTests, APointInARectangleWithVerticalSidesIsInside)
{
    const VectorArray rectangle = Outline({{20, 3}, {20, 10}, {10, 10}, {10, 0}, {20, 0}});
    EXPECT_EQ(SK_LayerOutput::OutlineLeftXAt(5.0, rectangle), 10.0);
    EXPECT_EQ(SK_LayerOutput::OutlineRightXAt(5.0, rectangle), 20.0);
    EXPECT_EQ(SK_LayerOutput::OutlineRightXAt(1.0, rectangle), 20.0) << "on the closing segment";
    EXPECT_TRUE(SK_LayerOutput::IsInsideOutline(Vector(15, 5, 0), rectangle));
    EXPECT_FALSE(SK_LayerOutput::IsInsideOutline(Vector(21, 5, 0), rectangle));
    LayerOutputOn layer(rectangle);
    int segment = -7;
    EXPECT_EQ(layer->PerimeterRightXAt(5.0, segment), 20.0);
    EXPECT_EQ(segment, 0);
}

TEST(InsideTests, OutlineBoundaryIsInsideAndTheBoxComesFirst)
{
    EXPECT_TRUE(SK_LayerOutput::IsInsideOutline(Vector(5, 5, 0), kHexagon));
    EXPECT_TRUE(SK_LayerOutput::IsInsideOutline(Vector(5, 10, 0), kHexagon));
    EXPECT_FALSE(SK_LayerOutput::IsInsideOutline(Vector(0.2, 9, 0), kHexagon));
    EXPECT_FALSE(SK_LayerOutput::IsInsideOutline(Vector(5, 10.5, 0), kHexagon));
    LayerOutputOn layer(kHexagon);
    EXPECT_TRUE(layer->IsInsidePerimeter(Vector(5, 5, 0), 0, 0, 10, 10));
    EXPECT_FALSE(layer->IsInsidePerimeter(Vector(5, 5, 0), 6, 0, 10, 10));
    EXPECT_FALSE(layer->IsInsidePerimeter(Vector(0.2, 9.5, 0), 0, 0, 10, 10)) << "outside the left and top sides";
    EXPECT_TRUE(SK_LayerOutput::IsBetween(2.0, 2.0, 3.0));
    EXPECT_FALSE(SK_LayerOutput::IsBetween(3.5, 2.0, 3.0));
}

TEST(InsideTests, ASectionHoldsPointsByTheMarginInsideItsExtentsAndPerimeterSides)
{
    SK_InverseNestedSection section(Outline({{10, 3}, {9.9, 6}, {0.1, 6}, {0, 3}, {0.1, 0}, {9.9, 0}}));
    section.bottomOnPerimeter = true;
    EXPECT_TRUE(SK_LayerOutput::IsInsideSection(Vector(5, 3, 0), section, 1.125));
    EXPECT_FALSE(SK_LayerOutput::IsInsideSection(Vector(9.0, 3, 0), section, 1.125)) << "1.0 inside a cut side";
    EXPECT_FALSE(SK_LayerOutput::IsInsideSection(Vector(5, 1.0, 0), section, 1.125)) << "1.0 inside the perimeter";
    EXPECT_TRUE(SK_LayerOutput::IsInsideSection(Vector(9.9, 0, 0), section, 0.0)) << "on the outline";
}

TEST(NearestPoints, TheFirstNearestPerimeterPointAndTheLastNearerCutLine)
{
    LayerOutputOn layer(Outline({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}));
    const Vector nearest = layer->NearestPerimeterPoint(Vector(0, 0, 0));
    EXPECT_EQ(nearest.x, 1.0);
    EXPECT_EQ(nearest.y, 0.0);

    SK_InverseNestedSection section(Outline({{10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    section.rightOnPerimeter = section.bottomOnPerimeter = true; // left and top are cut lines
    section.bottomLeft = Vector(2, 0, 0);
    section.topLeft = Vector(0, 7, 0);
    const Vector p(3, 5, 0); // 1 from the left cut line, 2 from the top one, 5 from the nearest outline point
    const Vector found = SK_LayerOutput::NearestSectionOutlinePoint(p, section);
    EXPECT_EQ(found.x, 3.0);
    EXPECT_EQ(found.y, 7.0);
}

TEST(Lines, StraightLineFormulasAndTheCrossingOfAFramePlane)
{
    EXPECT_DOUBLE_EQ(SK_LayerOutput::LineYAtX(Vector(0, 1, 0), Vector(2, 5, 0), 1.0), 3.0);
    EXPECT_DOUBLE_EQ(SK_LayerOutput::LineXAtY(Vector(0, 1, 0), Vector(2, 5, 0), 3.0), 1.0);

    Transform a, b;
    b.SetTranslation(Vector(0, 0, 1));
    Vector crossing;
    ASSERT_TRUE(SK_LayerOutput::IntersectFramePlane(a, b, Vector(0, 0, 0), Vector(1, 0, 2), crossing));
    EXPECT_NEAR(crossing.x, 0.5, 1e-12);
    EXPECT_NEAR(crossing.z, 1.0, 1e-12);
    ASSERT_TRUE(SK_LayerOutput::IntersectFramePlane(a, b, Vector(0, 0, 3), Vector(1, 0, 4), crossing));
    EXPECT_NEAR(crossing.x, -2.0, 1e-12) << "beyond the segment";
    EXPECT_FALSE(SK_LayerOutput::IntersectFramePlane(a, b, Vector(4, 0, 3), Vector(1, 2, 3), crossing));
    EXPECT_EQ(crossing.x, 4.0);
}

TEST(LabelText, ThreeLinesAreBlankedUpperCasedPaddedAndInterleaved)
{
    CStringArray lines;
    lines.Add("A,1");
    lines.Add("B#2");
    lines.Add("c");
    CString text = ">";
    ASSERT_TRUE(SK_LayerOutput::InterleaveLabelLines(lines, text));
    EXPECT_EQ(text, CString(">ABC   12 "));
    lines.RemoveAt(2);
    EXPECT_FALSE(SK_LayerOutput::InterleaveLabelLines(lines, text));
    EXPECT_EQ(text, CString(">ABC   12 "));

    // A letter of two bytes counts as one character: it is neither split nor padded short.
    CStringArray named;
    named.Add("\xC3\x85" "1");
    named.Add("B");
    named.Add("C");
    CString label;
    ASSERT_TRUE(SK_LayerOutput::InterleaveLabelLines(named, label));
    EXPECT_EQ(label, CString("\xC3\x85" "BC1  "));
}

TEST(CsvItems, NumbersByPositionAndZeroForText)
{
    EXPECT_EQ(SK_LayerOutput::CsvItemAsInt("a, 42 ,x", 2), 42);
    EXPECT_EQ(SK_LayerOutput::CsvItemAsInt("a,x", 2), 0);
    EXPECT_EQ(SK_LayerOutput::CsvItemAsInt("a,99999999999999", 2), INT_MAX);
    // The C library's floating conversion of the item: its leading number, 0 for text.
    const struct {
        const char* line;
        int item;
        double value;
    } doubles[] = {
        {"1.5,-2.25e1", 2, -22.5}, {"1.5", 4, 0.0},        {"a,12.5mm", 2, 12.5},
        {"a, \t3.5", 2, 3.5},      {"a,0x1p3", 2, 8.0},    {"a,1e3x", 2, 1000.0},
        {"a,x1", 2, 0.0},          {"a,inf", 2, HUGE_VAL}, {"a,-1e999", 2, -HUGE_VAL},
    };
    for (const auto& c : doubles)
        EXPECT_EQ(SK_LayerOutput::CsvItemAsDouble(c.line, c.item), c.value) << c.line;
}

TEST(PerimeterGaps, RefusedForAnEmptyPerimeter)
{
    LayerOutputOn empty{VectorArray()};
    double x = 7, y = 7;
    EXPECT_FALSE(empty->GetPerimeterGaps(x, y));
    EXPECT_EQ(x, 7.0);
    LayerOutputOn layer(kHexagon);
    ASSERT_TRUE(layer->GetPerimeterGaps(x, y));
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(layer->GetSelectedSheetIndex(), -1);
}

} // namespace layer_geometry_test
