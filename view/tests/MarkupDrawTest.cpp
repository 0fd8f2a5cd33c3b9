// Imported markup, older dimensions and saved annotation views in the offscreen view: where their
// lines land.
#include <gtest/gtest.h>

#include <filesystem>

#include "document/database/items/CollectionAnnotations.h"
#include "gdt/AnnotationPRC.h"
#include "gdt/annotations/AnnotationView.h"
#include "gdt/annotations/LegacyDimensionAnnotations.h"
#include "platform/gdi/PrivateFonts.h"
#include "view/tests/ViewTestJob.h"

namespace
{

class MarkupView3D : public testing::Test
{
protected:
    void SetUp() override { SetCurrentDoc(&job.document); }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Frames the square from (-10, -10) to (110, 110) of the XZ plane, which faces the view, in a blue
    // that no annotation uses.
    void Show()
    {
        job.AddSegment("frame", Vector(-10, 0, -10), Vector(110, 0, 110)).GetColor() = ObjectColor(0, 0, 255);
        job.view.OnInitialUpdate();
        job.view.ZoomToFit();
        job.view.Render();
    }
    bool Lit(const Vector& world) const
    {
        return ColorNear(*job.surface, job.Screen(world), ViewTestJob::kContrast, 1);
    }

    static PRCMarkupPolyline* Polyline(const Vector& from, const Vector& to)
    {
        auto* polyline = new PRCMarkupPolyline;
        polyline->m_points.Add(new Vector(from));
        polyline->m_points.Add(new Vector(to));
        return polyline;
    }
    static PRCMarkupMatrix* Shift(const Vector& by)
    {
        auto* matrix = new PRCMarkupMatrix;
        matrix->m_matrix.SetTranslation(by);
        return matrix;
    }

    ViewTestJob job;
};

TEST_F(MarkupView3D, MarkupIsReplayedInItsOwnMatrices)
{
    auto* markup = new AnnotationPRCGdt;
    // The placement is not applied: the items carry their own matrices.
    markup->m_placement.SetTranslation(Vector(0, 0, -20));
    markup->m_leaderMarkup.Add(Polyline(Vector(0, 0, 90), Vector(40, 0, 90)));
    markup->m_bodyMarkup.Add(Shift(Vector(50, 0, 0)));
    markup->m_bodyMarkup.Add(Polyline(Vector(0, 0, 0), Vector(40, 0, 0)));
    markup->m_bodyMarkup.Add(new PRCMarkupMatrixEnd);
    markup->m_bodyMarkup.Add(Polyline(Vector(0, 0, 60), Vector(40, 0, 60)));
    job.collection->GetAnnotations().Add(markup);
    Show();
    EXPECT_TRUE(AnnotationPRC::IsSharedFontCreated());
    EXPECT_TRUE(Lit(Vector(20, 0, 90)));
    EXPECT_TRUE(Lit(Vector(70, 0, 0)));
    EXPECT_FALSE(Lit(Vector(20, 0, 0)));
    EXPECT_TRUE(Lit(Vector(20, 0, 60))); // after the matrix end
    EXPECT_FALSE(Lit(Vector(20, 0, 90 - 20)));

    markup->SetShown(false);
    job.view.Render();
    EXPECT_FALSE(Lit(Vector(70, 0, 0)));
}

// The build puts the markup texts' font beside the program: a face named TS3D with the letters and
// symbols the markup writes.
TEST(MarkupFont, TheProgramsMarkupFontIsTheFaceTS3D)
{
    const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ts3d.ttf";
    ASSERT_TRUE(platform::AddPrivateFont(file.string().c_str())) << file;
    ASSERT_TRUE(platform::HasPrivateFont("TS3D"));
    for (unsigned code : {unsigned('A'), 0xD8u, 0xB1u, 0xB0u}) {
        platform::GlyphOutline outline;
        ASSERT_TRUE(platform::GetGlyphOutline("TS3D", code, outline)) << code;
        EXPECT_FALSE(outline.contours.empty()) << code;
    }
}

TEST_F(MarkupView3D, UnpairedMatricesOfAStoredListStayInTheirList)
{
    auto* markup = new AnnotationPRCText;
    // An end without a matrix, then a matrix that is never closed.
    markup->m_leaderMarkup.Add(new PRCMarkupMatrixEnd);
    markup->m_leaderMarkup.Add(Shift(Vector(0, 0, 50)));
    markup->m_leaderMarkup.Add(Polyline(Vector(0, 0, 0), Vector(40, 0, 0)));
    markup->m_bodyMarkup.Add(Polyline(Vector(60, 0, 20), Vector(100, 0, 20)));
    job.collection->GetAnnotations().Add(markup);
    Show();
    EXPECT_TRUE(Lit(Vector(20, 0, 50)));
    EXPECT_TRUE(Lit(Vector(80, 0, 20)));
    EXPECT_FALSE(Lit(Vector(80, 0, 70)));
}

TEST_F(MarkupView3D, OlderDimensionsDrawTheirPolylinesAndExtensionLines)
{
    auto* distance = new AnnotateDistDim;
    distance->m_dimensionPoints.Add(Vector(0, 0, 0));
    distance->m_dimensionPoints.Add(Vector(40, 0, 0));
    // The placement applied to its own translation: (0, 80), to the second placement's origin.
    distance->m_placement.SetTranslation(Vector(0, 0, 40));
    distance->m_placement2.SetTranslation(Vector(40, 0, 80));
    job.collection->GetAnnotations().Add(distance);

    auto* cylinder = new AnnotateCylDim;
    cylinder->m_dimensionPoints.Add(Vector(60, 0, 0));
    cylinder->m_dimensionPoints.Add(Vector(100, 0, 0));
    cylinder->m_placement.SetTranslation(Vector(80, 0, 40));
    job.collection->GetAnnotations().Add(cylinder);

    auto* threePoints = new AnnotateCylDim;
    for (double x : {60.0, 80.0, 100.0})
        threePoints->m_dimensionPoints.Add(Vector(x, 0, 60));
    threePoints->m_placement.SetTranslation(Vector(80, 0, 75));
    job.collection->GetAnnotations().Add(threePoints);
    Show();

    EXPECT_TRUE(Lit(Vector(20, 0, 0)));
    EXPECT_TRUE(Lit(Vector(20, 0, 80)));
    EXPECT_FALSE(Lit(Vector(20, 0, 40)));
    // Two extension lines to 42 and no line between their feet.
    EXPECT_TRUE(Lit(Vector(60, 0, 20)));
    EXPECT_TRUE(Lit(Vector(100, 0, 41)));
    EXPECT_FALSE(Lit(Vector(100, 0, 46)));
    EXPECT_FALSE(Lit(Vector(80, 0, 0)));
    // Three points: nothing.
    EXPECT_FALSE(Lit(Vector(60, 0, 67)));
    EXPECT_FALSE(Lit(Vector(70, 0, 60)));
}

TEST_F(MarkupView3D, TheViewSquareIsTenInchesInTheJobsUnit)
{
    // Whether the vertical side at x is lit somewhere along its middle (the side is dashed).
    auto sideLit = [&](double x, double half) {
        for (double z = 50 - 0.8 * half; z <= 50 + 0.8 * half; z += 0.25)
            if (ColorNear(*job.surface, job.Screen(Vector(x, 0, z)), ViewTestJob::kContrast, 1))
                return true;
        return false;
    };
    auto* view = new AnnotationView;
    // The frame's XY plane on the world's XZ plane, centred at (50, 0, 50).
    view->m_placement.SetRotation(90, 0, 0);
    view->m_placement.SetTranslation(Vector(50, 0, 50));
    job.collection->GetAnnotations().Add(view);
    job.document.m_nUnits = 4; // inches: half a side is 10
    Show();
    EXPECT_TRUE(sideLit(60, 10));
    EXPECT_FALSE(sideLit(75.4, 25.4));
    job.document.m_nUnits = 1; // centimetres: 25.4
    job.view.Render();
    EXPECT_FALSE(sideLit(60, 10));
    EXPECT_TRUE(sideLit(75.4, 25.4));
}

} // namespace
