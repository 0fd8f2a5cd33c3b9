// Applying stored views to the 200 x 150 test view: the zoom restored in a window of another size,
// and the animated turn that fits the job in the stored orientation.
#include "document/display/PresetView.h"
#include "platform/ui/ScriptedUiHost.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

TEST(StoredView, TheRestoredZoomFitsTheWindowInItsTighterDirection)
{
    struct Case {
        int storedWidth, storedHeight;
        double expectedScale;
    };
    // The view is 200 x 150; the stored scale is 4.
    const Case cases[] = {{400, 150, 2.0}, {200, 300, 2.0}, {100, 75, 8.0}, {200, 150, 4.0}, {0, 0, 4.0}};
    for (const Case& c : cases) {
        ViewTestJob job;
        PresetView stored;
        stored.m_bRestoreZoom = TRUE;
        stored.m_nWindowWidth = c.storedWidth;
        stored.m_nWindowHeight = c.storedHeight;
        stored.m_viewScale = 4.0;
        stored.m_viewCenter = Vector2D(12.0, -3.0);
        stored.m_rotation = Vector(-90, 0, 0);
        job.view.ApplyPresetView(stored, FALSE, TRUE);
        EXPECT_DOUBLE_EQ(job.view.GetScale(), c.expectedScale) << c.storedWidth << " x " << c.storedHeight;
        PresetView captured;
        job.view.CapturePresetView(captured);
        EXPECT_DOUBLE_EQ(captured.m_viewCenter.x, 12.0);
        EXPECT_DOUBLE_EQ(captured.m_viewCenter.y, -3.0);
        EXPECT_NEAR(captured.m_rotation.x, -90.0, 1e-9);
        EXPECT_EQ(captured.m_nWindowWidth, 200);
        EXPECT_EQ(captured.m_nWindowHeight, 150);
    }
}

// Without the zoom, the turn ends with the job fitted in the stored orientation, whatever the number
// of animation steps; the display mode comes back only when the view stores one.
TEST(StoredView, AnAnimatedTurnEndsFittedInTheStoredOrientation)
{
    for (WORD steps : {WORD(0), WORD(1), WORD(8)}) {
        ViewTestJob job;
        job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 50, 40)});
        job.document.m_nViewAnimationSteps = steps;
        job.view.ZoomBy(20.0);
        job.view.SetDisplayMode(4);
        PresetView front;
        front.m_rotation = Vector(-90, 0, 0);
        front.m_displayMode = 6;
        job.view.ApplyPresetView(front, TRUE, TRUE);
        job.view.Render();
        EXPECT_NEAR(job.view.GetRotationAngles().x, -90.0, 1e-9) << steps;
        EXPECT_NEAR(job.view.GetRotationAngles().y, 0.0, 1e-9) << steps;
        EXPECT_EQ(job.view.GetDisplayMode(), 4);
        for (const Vector& p : {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 50, 40)}) {
            double at[2];
            job.view.WorldToScreenD(p, at);
            EXPECT_TRUE(at[0] >= 0 && at[0] <= 200 && at[1] >= 0 && at[1] <= 150) << steps;
        }
        front.m_hasDisplayMode = TRUE;
        job.view.ApplyPresetView(front, FALSE, FALSE);
        EXPECT_EQ(job.view.GetDisplayMode(), 6);
    }
}

// The standard views ("Reset to Defaults" and an old job without views) look along the
// named axes in the view's own rotation angles.
TEST(StoredView, TheStandardViewsLookAlongTheirAxes)
{
    struct Case {
        const char* name;
        Vector right, up; // world directions that appear to the right of and above the origin
    };
    const Case cases[] = {{"Top", Vector(1, 0, 0), Vector(0, 1, 0)},
                          {"Front", Vector(1, 0, 0), Vector(0, 0, 1)},
                          {"Side", Vector(0, 1, 0), Vector(0, 0, 1)}};
    ViewTestJob job;
    job.document.CreateStandardPresetViews();
    ASSERT_EQ(job.document.m_presetViews.GetSize(), 4);
    const char* const names[] = {"Top", "Front", "Side", "Oblique"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(job.document.m_presetViews.GetAt(i)->m_strName, names[i]);
    for (const Case& c : cases) {
        ASSERT_TRUE(job.view.ApplyPresetViewByName(c.name, FALSE)) << c.name;
        double origin[2], right[2], up[2];
        job.view.WorldToScreenD(Vector(0, 0, 0), origin);
        job.view.WorldToScreenD(c.right * 10.0, right);
        job.view.WorldToScreenD(c.up * 10.0, up);
        EXPECT_GT(right[0] - origin[0], 1.0) << c.name;
        EXPECT_NEAR(right[1], origin[1], 1e-6) << c.name;
        EXPECT_LT(up[1] - origin[1], -1.0) << c.name; // window y grows downwards
        EXPECT_NEAR(up[0], origin[0], 1e-6) << c.name;
    }
}

// The first update shows the job's remembered view; only a remembered view without its window size
// lets the whole job come into view.
TEST(StoredView, TheFirstUpdateShowsTheJobsRememberedView)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 50, 40)});
    const auto expectAngles = [&](const Vector& angles) {
        EXPECT_NEAR(job.view.GetRotationAngles().Distance(angles), 0.0, 1e-9);
    };
    job.view.OnInitialUpdate();
    job.view.Render();
    expectAngles(Vector(-70, -45, -15));
    const double fitted = job.view.GetScale();

    job.view.SetRotationAngles(Vector(10, 20, 30));
    job.view.ZoomBy(3.0);
    const double zoomed = job.view.GetScale();
    ASSERT_NE(zoomed, fitted);
    job.view.StoreCurrentView();
    job.view.OnInitialUpdate();
    job.view.Render();
    expectAngles(Vector(10, 20, 30));
    EXPECT_DOUBLE_EQ(job.view.GetScale(), zoomed);

    job.document.m_pHomeView->Reset();
    job.view.OnInitialUpdate();
    job.view.Render();
    expectAngles(Vector(-70, -45, -15));
    EXPECT_DOUBLE_EQ(job.view.GetScale(), fitted);
}

TEST(StoredView, TheCurrentViewIsAddedWithItsZoom)
{
    ViewTestJob job;
    SetCurrentView(&job.view);
    job.view.ZoomBy(4.0);
    PresetViewArray views;
    views.AddCurrentView();
    ASSERT_EQ(views.GetSize(), 1);
    EXPECT_TRUE(views.GetAt(0)->m_bRestoreZoom);
    EXPECT_DOUBLE_EQ(views.GetAt(0)->m_viewScale, job.view.GetScale());
    EXPECT_EQ(views.GetAt(0)->m_nWindowWidth, 200);
}

// With views following the working frame, "Top" looks down the working frame's Z with its X to the
// right and Y up, and capturing that view gives back the stored angles; without, the frame is ignored.
TEST(StoredView, ViewsFollowingTheWorkingFrameTurnWithIt)
{
    ViewTestJob job;
    Transform working;
    working.SetRotation(90.0, 0.0, 30.0);
    working.SetTranslation(5, -7, 2);
    BlobRef frame;
    job.document.AddNamedFrame(frame, working, "W");
    ASSERT_TRUE(job.document.SetWorkingFrame(frame));
    job.document.CreateStandardPresetViews();
    for (int follow = 0; follow < 2; ++follow) {
        job.document.m_bViewRelativeToWorkingFrame = BYTE(follow);
        ASSERT_TRUE(job.view.ApplyPresetViewByName("Top", FALSE));
        const Transform placed = follow ? working : Transform();
        const Vector origin = placed.GetTranslation();
        double o[2], right[2], up[2];
        job.view.WorldToScreenD(origin, o);
        job.view.WorldToScreenD(origin + placed.GetXAxis() * 10.0, right);
        job.view.WorldToScreenD(origin + placed.GetYAxis() * 10.0, up);
        EXPECT_NEAR(right[0] - o[0], 10.0 * job.view.GetScale(), 1e-6) << follow;
        EXPECT_NEAR(right[1], o[1], 1e-6) << follow;
        EXPECT_NEAR(up[1] - o[1], -10.0 * job.view.GetScale(), 1e-6) << follow;
        EXPECT_NEAR(up[0], o[0], 1e-6) << follow;
        PresetView captured;
        job.view.CapturePresetView(captured);
        EXPECT_NEAR(captured.m_rotation.x, 0.0, 1e-9) << follow;
        EXPECT_NEAR(captured.m_rotation.y, 0.0, 1e-9) << follow;
        EXPECT_NEAR(captured.m_rotation.z, 0.0, 1e-9) << follow;
    }
}

// An index out of the list or an unknown name changes nothing.
TEST(StoredView, AnIndexOutOfTheListOrAnUnknownNameDoesNothing)
{
    ViewTestJob job;
    job.document.CreateStandardPresetViews();
    job.view.SetRotationAngles(Vector(12, 34, 56));
    for (int index : {-1, 4, 100})
        job.view.ApplyPresetViewAt(index, TRUE);
    EXPECT_FALSE(job.view.ApplyPresetViewByName("Nowhere", TRUE));
    EXPECT_NEAR(job.view.GetRotationAngles().x, 12.0, 1e-9);
    EXPECT_NEAR(job.view.GetRotationAngles().y, 34.0, 1e-9);
    EXPECT_NEAR(job.view.GetRotationAngles().z, 56.0, 1e-9);
    job.view.ApplyPresetViewAt(1, FALSE);
    EXPECT_NEAR(job.view.GetRotationAngles().x, -90.0, 1e-9);
}

// A change of the job's length unit scales the camera with the model, so the picture stays.
TEST(StoredView, AChangeOfTheJobsUnitKeepsThePicture)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 60, 0)});
    job.view.OnInitialUpdate();
    const CPoint before = job.Screen(Vector(100, 60, 0));
    const double scale = job.view.GetScale();
    host.AnswerMessageBox(IDYES, "from Inches to Millimeters");
    ASSERT_TRUE(job.document.ConvertModelUnits(2));
    host.VerifyAllAnswersUsed();
    EXPECT_NEAR(job.view.GetScale(), scale / 25.4, 1e-9 * scale);
    const CPoint after = job.Screen(Vector(2540, 1524, 0));
    EXPECT_NEAR(after.x, before.x, 1);
    EXPECT_NEAR(after.y, before.y, 1);
}
