// Composite feature control frames and datum symbols in the offscreen view: the compartments'
// layout seen through their attach and outline points.
#include <gtest/gtest.h>

#include "document/database/items/CollectionAnnotations.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "view/render/CGLFont.h"
#include "view/tests/ViewTestJob.h"

#include <algorithm>
#include <vector>

namespace
{

// Expected layouts are multiples of one glyph pixel, so they follow the font's size.
const double px = CGLFont::kPixel;
// The placement is off the origin with different x and y, so a lost or swapped translation shows
// up in the points.
const Vector kAt(10, 20, 0);

// Draws frames and datum symbols placed at kAt and compares the points that drawing leaves in them
// with positions worked out by hand. Render therefore has to come before the attach or outline
// points are read.
class FrameView3D : public testing::Test
{
protected:
    void SetUp() override { SetCurrentDoc(&job.document); }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Each pair gives one flatness row its primary and secondary datum; an empty string means no
    // datum. The frame is handed to the job's collection, and the reference is for reading it
    // after drawing.
    AnnotationGDTComposite& AddFrame(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        auto* frame = new AnnotationGDTComposite;
        for (const auto& [primary, secondary] : rows) {
            auto* row = new AnnotateFlatness;
            row->m_valueText = "0.1";
            row->m_primaryDatum = primary;
            row->m_secondaryDatum = secondary;
            row->m_textHeight = 14.0; // font scale 1
            frame->GetChildren().Add(row);
        }
        frame->m_placement.SetTranslation(kAt);
        job.collection->GetAnnotations().Add(frame);
        return *frame;
    }
    static void ExpectPoints(const VectorArray& points, std::initializer_list<Vector> expected)
    {
        // A fatal assertion leaves only this helper, not the calling test; it keeps the loop from
        // indexing past the end of a shorter array.
        ASSERT_EQ(points.GetSize(), INT_PTR(expected.size()));
        INT_PTR i = 0;
        for (const Vector& p : expected) {
            // Expected points are given relative to the placement, so kAt is added here.
            EXPECT_NEAR(points[i].Distance(p + kAt), 0.0, 1e-12) << "point " << i;
            ++i;
        }
    }

    ViewTestJob job;
};

TEST_F(FrameView3D, OneRowFrameLaysOutItsCompartments)
{
    // Symbol " x " 18 px wide, 7 px high: margin 1.75 px, row 10.5 px from y -1.75 px.
    AnnotationGDTComposite& frame = AddFrame({{"A", ""}});
    job.view.Render();
    EXPECT_DOUBLE_EQ(frame.GetScale(), 1.0);
    EXPECT_NEAR(frame.GetMargin(), 1.75 * px, 1e-12);
    // Four characters of 6 px make 24 px, widened by 1.1 to 26.4 px, so this compartment ends at
    // 18 + 26.4 = 44.4 px. The two characters of the datum add 13.2 px, which puts the right edge
    // at 57.6 px.
    const double tolerance = 18 * px + 24 * px * 1.1; // " 0.1"
    const double datum = tolerance + 12 * px * 1.1;   // " A"
    // The order is left middle, top and bottom over the symbol's middle, then the right end of
    // each text compartment. The row runs from -1.75 to 8.75 px, so its middle is at 3.5 px.
    ExpectPoints(frame.m_attachPoints, {Vector(0, 3.5 * px, 0), Vector(9 * px, 8.75 * px, 0),
                                        Vector(9 * px, -1.75 * px, 0), Vector(tolerance, 3.5 * px, 0),
                                        Vector(datum, 3.5 * px, 0)});
    ExpectPoints(frame.m_outlinePoints, {Vector(0, 8.75 * px, 0), Vector(datum, 8.75 * px, 0),
                                         Vector(datum, -1.75 * px, 0), Vector(0, -1.75 * px, 0)});
}

TEST_F(FrameView3D, TwoRowFrameDoublesTheSymbolAndAttachesOnlyToTheFirstRow)
{
    // The second row's secondary datum gives no attach point; the symbol box is 36 px wide and two
    // rows (21 px) high from y -12.25 px.
    AnnotationGDTComposite& frame = AddFrame({{"A", ""}, {"", "B"}});
    job.view.Render();
    // Only the symbol's width doubles, so the compartments end at 62.4 and 75.6 px. The left
    // attach point drops to the middle of both rows, (8.75 - 12.25) / 2 = -1.75 px, while the text
    // compartments keep the first row's 3.5 px.
    const double tolerance = 36 * px + 24 * px * 1.1;
    const double datum = tolerance + 12 * px * 1.1;
    ExpectPoints(frame.m_attachPoints, {Vector(0, -1.75 * px, 0), Vector(18 * px, 8.75 * px, 0),
                                        Vector(18 * px, -12.25 * px, 0), Vector(tolerance, 3.5 * px, 0),
                                        Vector(datum, 3.5 * px, 0)});
    ASSERT_EQ(frame.m_outlinePoints.GetSize(), 4);
    // The outline is no wider than the first row: the second row's datum takes the place of its
    // empty primary one.
    EXPECT_NEAR(frame.m_outlinePoints[1].x - kAt.x, datum, 1e-12);

    // A leader of one point ends at the attach point nearest to it.
    frame.m_leaderPoints.Add(kAt + Vector(100, 0, 0));
    // The end point is chosen among the attach points of the last drawing and appended after the
    // given one.
    frame.UpdatePlacement();
    ASSERT_EQ(frame.m_leaderPoints.GetSize(), 2);
    EXPECT_NEAR(frame.m_leaderPoints[1].Distance(kAt + Vector(datum, 3.5 * px, 0)), 0.0, 1e-12);
}

TEST_F(FrameView3D, AnchorTypeTwentyTwoPutsTheSymbolsLowerRightCornerOnTheOrigin)
{
    for (LONG target : {0, 1}) {
        auto* symbol = new AnnotateDatum;
        symbol->m_isTarget = target;
        symbol->m_upperText = "A";
        symbol->m_lowerText = target ? "A1" : "";
        symbol->m_anchorPointType = 22;
        symbol->m_textHeight = 0.5;
        symbol->m_placement.SetTranslation(kAt);
        job.collection->GetAnnotations().Add(symbol);
        job.view.Render();
        ASSERT_EQ(symbol->m_attachPoints.GetSize(), 4);
        const VectorArray& p = symbol->m_attachPoints;
        // Feature symbol: top, right, bottom, left; target: left, bottom, right, top.
        const Vector right = target ? p[2] : p[1];
        const Vector bottom = target ? p[1] : p[2];
        // Attach points are the middles of the sides, so the right one fixes only x and the bottom
        // one only y; together they place the corner.
        EXPECT_NEAR(right.x, kAt.x, 1e-12) << target;
        EXPECT_NEAR(bottom.y, kAt.y, 1e-12) << target;
        ASSERT_EQ(symbol->m_outlinePoints.GetSize(), 4);
        EXPECT_NEAR(symbol->m_outlinePoints[2].Distance(kAt), 0.0, 1e-12) << target;
    }
}

// Height and width of a text in font units: 7 by 6 glyph pixels a character, nothing for no text.
double TextHeight(const char* text) { return *text ? 7 * CGLFont::kPixel : 0.0; }
double TextWidth(const char* text) { return 6 * CGLFont::kPixel * double(CString(text).GetLength()); }

TEST_F(FrameView3D, TheSymbolIsSizedByItsTextsAndPlacedByItsAnchor)
{
    const struct {
        const char* label;
        LONG target;
        const char *upper, *lower;
        LONG anchor;
        double textHeight;
    } cases[] = {
        {"one-line feature symbol, centred", 0, "AB", "", -1, 1.0},
        {"two-line feature symbol from its top left corner", 0, "A", "B", 0, 2.0},
        {"target, centred on an unknown anchor", 1, "", "A1", 33, 1.0},
        {"target from its left middle", 1, "0.5", "A12", 10, 0.5},
    };
    for (const auto& c : cases) {
        // Names the case in failure messages, as all cases share the same assertions.
        SCOPED_TRACE(c.label);
        auto* symbol = new AnnotateDatum;
        symbol->m_isTarget = c.target;
        symbol->m_upperText = c.upper;
        symbol->m_lowerText = c.lower;
        symbol->m_anchorPointType = c.anchor;
        symbol->m_textHeight = c.textHeight;
        symbol->m_placement.SetTranslation(kAt);
        job.collection->GetAnnotations().Add(symbol);
        job.view.Render();

        // The box in font units, then drawn at 1.7 times the text height; a target's circle.
        const double t = c.textHeight, k = 1.7 * t;
        // The larger of both lines is used, so a target with an empty upper text still gets a
        // margin, 7 / 5 = 1.4 px.
        const double hM = std::max(TextHeight(c.upper), TextHeight(c.lower));
        const double wM = std::max(TextWidth(c.upper), TextWidth(c.lower));
        const double m = hM / 5;
        const double bw = wM + 2 * m;
        // A lower text adds one more margin, even below an empty upper one. "A" over "B" gives 7 +
        // 7 + 2.8 + 1.4 = 18.2 px, and "A1" alone in a target gives 11.2 px.
        const double bh = TextHeight(c.upper) + TextHeight(c.lower) + 2 * m + (*c.lower ? m : 0.0);
        // A target's radius is the longer side times the text height, without the 1.7: "0.5" over
        // "A12" is 20.8 px wide and 18.2 px high, so at height 0.5 the radius is 10.4 px. A
        // feature symbol takes half of its scaled box: "AB" gives 14.8 * 1.7 / 2 = 12.58 px.
        const double hw = c.target ? std::max(bw, bh) * t : bw * k / 2;
        const double hh = c.target ? std::max(bw, bh) * t : bh * k / 2;
        Vector centre;
        // Anchor 0 puts the upper left corner on the origin and 10 the left middle. The other two
        // values, -1 and 33, leave the symbol centred there.
        if (c.anchor == 0)
            centre = Vector(hw, -hh, 0);
        else if (c.anchor == 10)
            centre = Vector(hw, 0, 0);
        // The two kinds list their sides in different orders, a target starting at the left and a
        // feature symbol at the top.
        const std::vector<Vector> attach =
            c.target ? std::vector<Vector>{centre + Vector(-hw, 0, 0), centre + Vector(0, -hh, 0),
                                           centre + Vector(hw, 0, 0), centre + Vector(0, hh, 0)}
                     : std::vector<Vector>{centre + Vector(0, hh, 0), centre + Vector(hw, 0, 0),
                                           centre + Vector(0, -hh, 0), centre + Vector(-hw, 0, 0)};
        ASSERT_EQ(symbol->m_attachPoints.GetSize(), 4);
        Vector low, high; // the box of the attach points and the origin
        for (size_t i = 0; i < attach.size(); ++i) {
            EXPECT_NEAR(symbol->m_attachPoints[INT_PTR(i)].Distance(attach[i] + kAt), 0.0, 1e-12) << "attach " << i;
            low.SetMin(attach[i]);
            high.SetMax(attach[i]);
        }
        // Corners run from the upper left through the upper right and lower right to the lower
        // left. The side middles alone span the full box, although none of them is a corner.
        const Vector corners[] = {Vector(low.x, high.y, 0), Vector(high.x, high.y, 0), Vector(high.x, low.y, 0),
                                  Vector(low.x, low.y, 0)};
        ASSERT_EQ(symbol->m_outlinePoints.GetSize(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(symbol->m_outlinePoints[i].Distance(corners[i] + kAt), 0.0, 1e-12) << "corner " << i;
        // Symbols stay in the collection and share one placement, so each is hidden before the
        // next is drawn.
        symbol->SetShown(false);
    }
}

TEST_F(FrameView3D, ALeaderEndsAtTheAttachPointNearestItsFirstPoint)
{
    auto* symbol = new AnnotateDatum;
    symbol->m_upperText = "A";
    symbol->m_textHeight = 1.0;
    symbol->m_placement.SetTranslation(kAt);
    // The first point lies straight below the symbol, which makes the bottom middle, index 2, the
    // nearest attach point.
    symbol->m_leaderPoints.Add(kAt + Vector(0, -30, 0));
    symbol->m_leaderPoints.Add(kAt + Vector(5, -20, 0));
    job.collection->GetAnnotations().Add(symbol);
    // Before any drawing there is nothing to attach to but the origin.
    symbol->UpdatePlacement();
    ASSERT_EQ(symbol->m_leaderPoints.GetSize(), 3);
    EXPECT_EQ(symbol->m_leaderPoints[2], kAt);
    job.view.Render();
    symbol->UpdatePlacement();
    // Each call appends one end point and keeps the earlier ones, so the count goes from 2 to 3 to
    // 4.
    ASSERT_EQ(symbol->m_leaderPoints.GetSize(), 4);
    // The bottom side's middle, whatever the other leader points.
    EXPECT_NEAR(symbol->m_leaderPoints[3].Distance(symbol->m_attachPoints[2]), 0.0, 1e-12);
    // Confirms that index 2 really is the side below the origin, which the previous check takes
    // for granted.
    EXPECT_LT(symbol->m_attachPoints[2].y, kAt.y);
}

} // namespace
