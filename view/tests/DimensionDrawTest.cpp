// Dimension annotations in the offscreen view: where the texts of each tolerance format go, seen
// through the attach and outline points the drawing leaves.
#include <gtest/gtest.h>

#include "document/database/items/CollectionAnnotations.h"
#include "gdt/annotations/DimensionAnnotations.h"
#include "view/render/CGLFont.h"
#include "view/tests/ViewTestJob.h"

#include <functional>

namespace
{

const double px = CGLFont::kPixel;
const Vector kAt(10, 20, 0);
// A text of n glyphs is 6 n pixels wide and 7 pixels high.
double Wide(int glyphs)
{
    return 6.0 * glyphs * px;
}
const double kHigh = 7.0 * px;

class DimensionView3D : public testing::Test
{
protected:
    void SetUp() override { SetCurrentDoc(&job.document); }
    void TearDown() override { SetCurrentDoc(nullptr); }

    AnnotateTTFLengthDim& Add(AnnotateTTFLengthDim* dimension, int format, double textHeight)
    {
        dimension->m_toleranceFormat = format;
        dimension->m_textHeight = textHeight;
        dimension->m_decimalPlaces = 2;
        dimension->m_nominalText = "12.50";
        dimension->m_placement.SetTranslation(kAt);
        job.collection->GetAnnotations().Add(dimension);
        return *dimension;
    }
    static void ExpectPoints(const VectorArray& points, const std::vector<Vector>& expected, const char* label)
    {
        ASSERT_EQ(points.GetSize(), INT_PTR(expected.size())) << label;
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(points[INT_PTR(i)].Distance(expected[i] + kAt), 0.0, 1e-12) << label << " point " << i;
    }

    ViewTestJob job;
};

TEST_F(DimensionView3D, EachFormatPlacesItsTexts)
{
    const struct {
        const char* label;
        std::function<AnnotateTTFLengthDim*()> make;
        int format;
        double textHeight;
        std::function<void(AnnotateTTFLengthDim&)> fill;
        std::vector<Vector> attach;
    } cases[] = {
        {"symmetric",
         [] { return new AnnotateTTFLengthDim; },
         2,
         14.0,
         [](AnnotateTTFLengthDim& d) { d.m_upperDeviation = 0.05, d.m_lowerDeviation = -0.05; },
         // "12.50", then the half-size "+-0.05"; the suffix ignores the tolerance's width.
         {Vector(-1.1 * Wide(5), kHigh / 2, 0), Vector(0.1 * Wide(5) + 1.1 * Wide(5) / 2, kHigh / 2, 0),
          Vector(0.1 * Wide(5), kHigh / 2, 0)}},
        {"two deviations at double size",
         [] { return new AnnotateTTFLengthDim; },
         2,
         28.0,
         [](AnnotateTTFLengthDim& d) {
             d.m_upperDeviation = 0.1, d.m_lowerDeviation = -0.05;
             d.m_upperDeviationText = "+0.10", d.m_lowerDeviationText = "-0.05", d.m_suffixText = "mm";
         },
         // The main text's scaled width is scaled once more for the suffix.
         {Vector(-1.1 * 2 * Wide(5), kHigh, 0), Vector(0.1 * 2 * Wide(5) + 1.1 * Wide(5), kHigh, 0),
          Vector(0.1 * (2 * Wide(5) * 2 + Wide(5)), kHigh, 0)}},
        {"deviations rounding to zero",
         [] { return new AnnotateTTFLengthDim; },
         2,
         14.0,
         [](AnnotateTTFLengthDim& d) { d.m_upperDeviation = 0.001, d.m_lowerDeviation = -0.004; },
         {Vector(-1.1 * Wide(5), kHigh / 2, 0), Vector(0.1 * Wide(5), kHigh / 2, 0),
          Vector(0.1 * Wide(5), kHigh / 2, 0)}},
        {"exact diameter without sign",
         [] { return new AnnotateTTFDiameterDim; },
         0,
         14.0,
         [](AnnotateTTFLengthDim& d) { d.m_suffixText = "never"; },
         {Vector(-1.1 * Wide(5), kHigh / 2, 0)}},
        {"diameter limits",
         [] { return new AnnotateTTFDiameterDim; },
         3,
         14.0,
         [](AnnotateTTFLengthDim& d) { d.m_lowerLimitText = "12.4", d.m_upperLimitText = "12.6"; },
         // " " sign "12.4" "-" "12.6" " ": 12 glyphs.
         {Vector(-1.1 * Wide(12), kHigh / 2, 0)}},
        {"angle",
         [] { return new AnnotateTTFAngleDim; },
         0,
         14.0,
         [](AnnotateTTFLengthDim&) {},
         {Vector(-1.1 * Wide(6), kHigh / 2, 0)}},
        {"stacked limits",
         [] { return new AnnotateTTFLengthDim; },
         4,
         14.0,
         [](AnnotateTTFLengthDim& d) { d.m_upperLimitText = "12.60", d.m_lowerLimitText = "12.4"; },
         // No prefix: the block starts at the origin and its height comes from "123".
         {Vector(0, kHigh / 2, 0), Vector(1.1 * Wide(5) / 2, kHigh / 2, 0), Vector(0.1 * Wide(5), kHigh / 2, 0)}},
    };
    for (const auto& c : cases) {
        AnnotateTTFLengthDim& dimension = Add(c.make(), c.format, c.textHeight);
        c.fill(dimension);
        job.view.Render();
        ExpectPoints(dimension.m_attachPoints, c.attach, c.label);
        // The outline is the box of the attach points and the origin.
        Vector low(0, 0, 0), high(0, 0, 0);
        for (const Vector& p : c.attach)
            low.SetMin(p), high.SetMax(p);
        ExpectPoints(
            dimension.m_outlinePoints,
            {Vector(low.x, high.y, 0), Vector(high.x, high.y, 0), Vector(high.x, low.y, 0), Vector(low.x, low.y, 0)},
            c.label);
        dimension.SetShown(false);
    }
}

TEST_F(DimensionView3D, HiddenFormatsDrawNothingAndTheLeaderEndsAtTheOrigin)
{
    for (int format : {1, 7}) {
        AnnotateTTFLengthDim& dimension = Add(new AnnotateTTFLengthDim, format, 14.0);
        dimension.m_leaderPoints.Add(Vector(0, 0, 0));
        job.view.Render();
        EXPECT_EQ(dimension.m_attachPoints.GetSize(), 0) << format;
        ExpectPoints(dimension.m_outlinePoints, {Vector(), Vector(), Vector(), Vector()}, "hidden");
        dimension.UpdatePlacement();
        ASSERT_EQ(dimension.m_leaderPoints.GetSize(), 2);
        EXPECT_EQ(dimension.m_leaderPoints[1], kAt);
        dimension.SetShown(false);
    }

    // In the property editor the dimension is not drawn and keeps its points.
    AnnotateTTFLengthDim& edited = Add(new AnnotateTTFLengthDim, 0, 14.0);
    edited.m_inPropertyEditor = 1;
    job.view.Render();
    EXPECT_EQ(edited.m_outlinePoints.GetSize(), 0);
}

TEST_F(DimensionView3D, ADamagedDecimalCountDrawsFifteenPlaces)
{
    AnnotateTTFLengthDim& dimension = Add(new AnnotateTTFLengthDim, 2, 14.0);
    dimension.m_decimalPlaces = 0x7FFFFFFF;
    dimension.m_upperDeviation = 0.05;
    dimension.m_lowerDeviation = -0.05;
    job.view.Render();
    // The plus-minus sign and "0.050000000000000": 18 glyphs at half size.
    ASSERT_EQ(dimension.m_attachPoints.GetSize(), 3);
    EXPECT_NEAR(dimension.m_attachPoints[1].Distance(Vector(0.1 * Wide(5) + 1.1 * Wide(18) / 2, kHigh / 2, 0) + kAt),
                0.0, 1e-12);
}

} // namespace
