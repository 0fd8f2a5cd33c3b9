// Composite feature control frames and datum symbols in the offscreen view: the compartments'
// layout seen through their attach and outline points.
#include <gtest/gtest.h>

#include "document/CollectionAnnotations.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "view/render/CGLFont.h"
#include "view/tests/ViewTestJob.h"

namespace
{

const double px = CGLFont::kPixel;
const Vector kAt(10, 20, 0);

class FrameView3D : public testing::Test
{
protected:
    void SetUp() override { SetCurrentDoc(&job.document); }
    void TearDown() override { SetCurrentDoc(nullptr); }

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
        ASSERT_EQ(points.GetSize(), INT_PTR(expected.size()));
        INT_PTR i = 0;
        for (const Vector& p : expected) {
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
    const double tolerance = 18 * px + 24 * px * 1.1; // " 0.1"
    const double datum = tolerance + 12 * px * 1.1;   // " A"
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
    const double tolerance = 36 * px + 24 * px * 1.1;
    const double datum = tolerance + 12 * px * 1.1;
    ExpectPoints(frame.m_attachPoints, {Vector(0, -1.75 * px, 0), Vector(18 * px, 8.75 * px, 0),
                                        Vector(18 * px, -12.25 * px, 0), Vector(tolerance, 3.5 * px, 0),
                                        Vector(datum, 3.5 * px, 0)});
    ASSERT_EQ(frame.m_outlinePoints.GetSize(), 4);
    EXPECT_NEAR(frame.m_outlinePoints[1].x - kAt.x, datum, 1e-12);

    // A leader of one point ends at the attach point nearest to it.
    frame.m_leaderPoints.Add(kAt + Vector(100, 0, 0));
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
        EXPECT_NEAR(right.x, kAt.x, 1e-12) << target;
        EXPECT_NEAR(bottom.y, kAt.y, 1e-12) << target;
        ASSERT_EQ(symbol->m_outlinePoints.GetSize(), 4);
        EXPECT_NEAR(symbol->m_outlinePoints[2].Distance(kAt), 0.0, 1e-12) << target;
    }
}

} // namespace
