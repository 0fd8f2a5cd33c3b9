// Annotations in the offscreen view: texts with their frames and attach points, and the CAD faces
// an annotation stands for, drawn only while it is active or the tree's current item.
#include <gtest/gtest.h>

#include "document/database/BlobRef.h"
#include "document/database/items/CollectionAnnotations.h"
#include "gdt/GDTSymbolFont.h"
#include "gdt/annotations/AnnotateText.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "testsupport/kernel/SampleModels.h"
#include "view/render/CGLFont.h"
#include "view/render/GDTGlyphs.h"
#include "view/tests/ViewTestJob.h"

namespace
{

// Fixture that places texts in a job's collection and checks the attach points a drawing leaves on
// them. The job's document is current during each test and is cleared in TearDown, before the job
// member is destroyed, so no dangling document stays behind.
class AnnotationView3D : public testing::Test
{
protected:
    void SetUp() override { SetCurrentDoc(&job.document); }
    void TearDown() override { SetCurrentDoc(nullptr); }

    AnnotateText& AddText(std::initializer_list<const char*> lines, LONG frameStyle)
    {
        auto* text = new AnnotateText;
        for (const char* line : lines)
            text->m_textLines.Add(line);
        text->m_frameStyle = frameStyle;
        text->m_textHeight = 14.0; // font scale 1
        // ExpectAttach adds this same offset to its expected points, so the two must change
        // together.
        text->m_placement.SetTranslation(Vector(10, 20, 0));
        job.collection->GetAnnotations().Add(text);
        return *text;
    }

    // The expected points are given relative to the text's own origin and compared in order.
    void ExpectAttach(const Annotation& a, std::initializer_list<Vector> expected)
    {
        // A wrong count leaves this helper at once, which keeps the loop below from indexing past
        // the end; the calling test itself goes on.
        ASSERT_EQ(a.m_attachPoints.GetSize(), INT_PTR(expected.size()));
        INT_PTR i = 0;
        for (const Vector& p : expected) {
            EXPECT_NEAR(a.m_attachPoints[i].Distance(p + Vector(10, 20, 0)), 0.0, 1e-12) << "attach point " << i;
            ++i;
        }
    }

    ViewTestJob job;
};

// Whether a lit, red pixel lies within the radius of the window point.
bool RedNear(const render::OffscreenGLSurface& surface, CPoint at, int radius)
{
    // Searches a square, not a disc: radius 2 covers 5 x 5 pixels. The thresholds accept red
    // dimmed by lighting but reject white and the blue of the helper segments.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const COLORREF c = surface.GetPixel(at.x + dx, at.y + dy);
            if (GetRValue(c) > 100 && GetGValue(c) < 60 && GetBValue(c) < 60)
                return true;
        }
    return false;
}

const double a = 7 * CGLFont::kPixel;  // letter height
// Each letter takes a cell 6 glyph pixels wide, so six letters make 36.
const double W6 = 36 * CGLFont::kPixel; // width of "ABCDEF"

} // namespace

TEST_F(AnnotationView3D, FramedTextsAttachAtTheirFrames)
{
    // Two lines at scale 1: the block is 2 x (a + a/5) high and as wide as the longer line.
    AnnotateText& box = AddText({"AB", "ABCD"}, 5);
    // In glyph pixels a is 7, so H = 2 x 8.4 = 16.8, W = 4 x 6 = 24 and top = 1.4. The box's
    // points are then (12, 1.4), (24, -7), (12, -15.4) and (0, -7): the middles of the top, right,
    // bottom and left sides.
    const double H = 2 * (a + a / 5), W = 24 * CGLFont::kPixel, top = 0.2 * a;
    job.view.Render();
    ExpectAttach(box, {Vector(W / 2, top, 0), Vector(W, top - H / 2, 0), Vector(W / 2, top - H, 0),
                       Vector(0, top - H / 2, 0)});

    AnnotateText& flag = AddText({"AB", "ABCD"}, 7);
    AnnotateText& empty = AddText({}, 5);
    job.view.Render();
    // Style 7 differs from the box only at the right, where the point moves out by H / 2, from 24
    // to 32.4 glyph pixels.
    ExpectAttach(flag, {Vector(W / 2, top, 0), Vector(W + H / 2, top - H / 2, 0), Vector(W / 2, top - H, 0),
                        Vector(0, top - H / 2, 0)});
    // A text without lines has no height, so all four points lie at the top; its width falls back
    // to that of six letters.
    ExpectAttach(empty, {Vector(W6 / 2, top, 0), Vector(W6, top, 0), Vector(W6 / 2, top, 0), Vector(0, top, 0)});

    // Without a frame the attach points of earlier drawings stay.
    box.m_frameStyle = 0;
    box.m_attachPoints.RemoveAll();
    // A point no frame here would produce shows whether the next drawing touched the list.
    box.m_attachPoints.Add(Vector(1, 1, 1));
    job.view.Render();
    ASSERT_EQ(box.m_attachPoints.GetSize(), 1);
    EXPECT_EQ(box.m_attachPoints[0], Vector(1, 1, 1));
}

TEST_F(AnnotationView3D, TextIsDrawnInTheContrastOfTheBackgroundAndRedWhenActive)
{
    AnnotateText& text = AddText({"HHHHHHHHHH"}, 0);
    // The scale is 20, so the sixth letter starts 5 x 6 x 2 = 60 units along the line, which the
    // placement at x 10 moves to 70. Sampling at 71 hits the middle of a stroke 2 units wide.
    text.m_textHeight = 14.0 * 20; // glyph pixels of 2 units
    // The segment gives the view an extent from x 0 to 200, wider than the text's 10 to 130, in a
    // colour that neither check can mistake for text.
    job.AddSegment("frame", Vector(0, -30, 0), Vector(200, -30, 0)).GetColor() = ObjectColor(0, 0, 255);
    job.view.OnInitialUpdate();
    job.view.ZoomToFit();
    job.view.Render();
    // The line's cap height spans y 8.8 to 22.8; a stroke of the sixth "H" starts at x 70.
    const CPoint at = job.Screen(Vector(71, 16, 0));
    EXPECT_TRUE(ColorNear(*job.surface, at, RGB(255, 255, 255), 4));
    text.SetActive(true);
    job.view.Render();
    EXPECT_TRUE(ColorNear(*job.surface, at, RGB(255, 0, 0), 4));
    // The text is still active here, so the red can vanish only because it is hidden.
    text.SetShown(false);
    job.view.Render();
    EXPECT_FALSE(ColorNear(*job.surface, at, RGB(255, 0, 0), 4));
}

TEST_F(AnnotationView3D, FacesAreDrawnOnlyWhileActive)
{
    auto* surface = new TrimmedSurf;
    surface->SetName("Plate");
    surface->SetBrep(sample::FaceGrid(1, 1).release());
    job.collection->GetBlobs().Add(surface);
    // The ids have to be assigned before the annotation can take one from the brep.
    surface->AssignFaceIds();
    // With the surface itself hidden, red at its centre can come only from the annotation.
    surface->SetVisible(false, true);
    Annotation& note = *new Annotation;
    note.m_faceIds.Add(surface->GetBrep()->GetFaceId(0));
    job.collection->GetAnnotations().Add(&note);

    const IwExtent3d box = surface->GetBrep()->CalculateBoundingBox();
    const Vector centre((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, (box.min.z + box.max.z) / 2);
    // This diagonal runs through the box centre and may cover that very pixel in blue, which is
    // why the checks search around the point.
    job.AddSegment("frame", Vector(box.min.x, box.min.y, box.min.z), Vector(box.max.x, box.max.y, box.max.z))
        .GetColor() = ObjectColor(0, 0, 255);
    job.view.OnInitialUpdate();
    job.view.ZoomToFit();
    job.view.Render();
    EXPECT_FALSE(RedNear(*job.surface, job.Screen(centre), 2));
    note.SetActive(true);
    job.view.Render();
    EXPECT_TRUE(RedNear(*job.surface, job.Screen(centre), 2));
}

TEST_F(AnnotationView3D, AssociatedSurfacesAreDrawnAndReferencesNamingNothingSkipped)
{
    auto* surface = new TrimmedSurf;
    surface->SetName("Plate");
    surface->SetBrep(sample::FaceGrid(1, 1).release());
    const BlobIndex plate = job.collection->GetBlobs().Add(surface);
    surface->SetVisible(false, true);
    Annotation& note = *new Annotation;
    // Index 77 names no object. It stands before the valid reference, so drawing that stopped at
    // it would miss the plate and fail the test.
    note.m_associatedObjects.Add(new BlobRef(job.collection->GetIndex(), BlobIndex(77)));
    note.m_associatedObjects.Add(new BlobRef(job.collection->GetIndex(), plate));
    note.SetActive(true);
    job.collection->GetAnnotations().Add(&note);

    const IwExtent3d box = surface->GetBrep()->CalculateBoundingBox();
    const Vector centre((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, (box.min.z + box.max.z) / 2);
    job.AddSegment("frame", Vector(box.min.x, box.min.y, box.min.z), Vector(box.max.x, box.max.y, box.max.z))
        .GetColor() = ObjectColor(0, 0, 255);
    job.view.OnInitialUpdate();
    job.view.ZoomToFit();
    job.view.Render();
    EXPECT_TRUE(RedNear(*job.surface, job.Screen(centre), 2));
}

TEST(SceneFont, EverySymbolTheFramesUseHasAStrokeGlyph)
{
    CGLFont font;
    double height = 0, width = 0;
    // The letter, the symbol and the three characters of "0.1" make 5 cells of 6 glyph pixels, 30
    // in all, however many bytes the symbol takes.
    font.GetStringMetrics("A" + GDTSymbolChar(226) + "0.1", height, width);
    EXPECT_DOUBLE_EQ(width, 5 * 6 * CGLFont::kPixel) << "one cell a code point";
    EXPECT_DOUBLE_EQ(height, 7 * CGLFont::kPixel);

    Annotation plain;
    for (int type = 1; type <= 14; ++type) {
        const CString symbol = Annotation::GetSymbolText(plain, &type);
        // Decodes the two-byte UTF-8 sequence that follows the first byte of the text: five bits
        // from the lead byte and six from the next. Bytes C3 A2, for example, give 3 x 64 + 34 =
        // 226.
        const int code = ((BYTE(symbol[1]) & 0x1F) << 6) | (BYTE(symbol[2]) & 0x3F);
        EXPECT_FALSE(render::GDTGlyph(code).empty()) << "type " << type << " code " << code;
    }
    for (int code : {226, 245, 246, 249, 163, 165, 161, 230})
        EXPECT_FALSE(render::GDTGlyph(code).empty()) << code;
}
