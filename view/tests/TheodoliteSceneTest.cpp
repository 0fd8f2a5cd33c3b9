// Theodolites in the 3-D view: the rays of their shots by the shot display options, and the theodolite
// data observer's cross at its current point, checked by pixels of the offscreen view.
#include <gtest/gtest.h>

#include "document/display/ShotGraphicsOptions.h"
#include "instruments/InstrumentGraphics.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/DTheoMonitor.h"
#include "instruments/devices/theo/EDMShot.h"
#include "instruments/devices/theo/EDMTheodolite.h"
#include "testsupport/app/ModelFileWriter.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/tests/ViewTestJob.h"

namespace
{

constexpr COLORREF kRed = RGB(255, 0, 0);

class TheodoliteScene : public testing::Test
{
protected:
    void SetUp() override
    {
        // The group's points frame the scene and stay clear of the rays.
        job.AddGroup("G", {Vector(-20, -20, 0), Vector(120, 120, 0)}, RGB(0, 0, 255));
        job.document.m_pShotGraphics->m_nMode = ShotGraphicsOptions::allShots;
        job.document.m_pShotGraphics->m_dDefaultLength = 80.0;
    }

    // An inactive shot (drawn red) of the station towards the world point.
    template <class Station> Station& StationWithShotTowards(const Vector& point)
    {
        auto* station = new Station;
        job.collection->GetInstruments().Add(station);
        AddModel(*station);
        station->GetMeasurements().EnsureLiveRecord();
        Measurement* shot = station->MakeMeasurementToPoint(point);
        shot->SetActive(false);
        station->GetMeasurements().Add(shot);
        return *station;
    }

    // Shots are drawn with the 3-D model: a small blue square off the rays.
    void AddModel(Instrument& station)
    {
        const std::vector<Vector> corners = {Vector(-15, 100, 0), Vector(-5, 100, 0), Vector(-5, 110, 0),
                                             Vector(-15, 110, 0)};
        WriteModel(folder / "square.nbx", {{RGB(0, 0, 220), corners, {{false, {0, 1, 2, 3}}}}});
        EXPECT_TRUE(station.GetGraphics().AddGroup().ReadModelFile((folder / "square.nbx").c_str(), 1.0));
    }

    bool RedAt(const Vector& world) const { return ColorNear(*job.surface, job.Screen(world), kRed, 1); }

    ViewTestJob job;
    ScratchFolder folder;
};

TEST_F(TheodoliteScene, AStoredShotDrawsItsRayWithTheDefaultLengthWhileItsPointIsNotComputed)
{
    StationWithShotTowards<Theodolite>(Vector(100, 100, 0));
    job.view.OnInitialUpdate();
    EXPECT_TRUE(RedAt(Vector(28, 28, 0)));
    EXPECT_TRUE(RedAt(Vector(52, 52, 0)));
    EXPECT_FALSE(RedAt(Vector(70, 70, 0))); // beyond 80 along the ray

    // Only the last shot, and only while connected: nothing here.
    job.document.m_pShotGraphics->m_nMode = ShotGraphicsOptions::lastShotOnly;
    job.view.ForceUpdate(0);
    EXPECT_FALSE(RedAt(Vector(28, 28, 0)));
}

TEST_F(TheodoliteScene, APolarShotsRayIsAsLongAsItsDistance)
{
    EDMTheodolite& station = StationWithShotTowards<EDMTheodolite>(Vector(30, 0, 0));
    job.view.OnInitialUpdate();
    EXPECT_TRUE(RedAt(Vector(20, 0, 0)));
    EXPECT_FALSE(RedAt(Vector(50, 0, 0)));

    // Without a distance the default length.
    dynamic_cast<EDMShot&>(*station.GetMeasurements().GetAt(1ul)).SetDistance(-1.0);
    job.view.ForceUpdate(0);
    EXPECT_TRUE(RedAt(Vector(50, 0, 0)));
}

TEST(TheodoliteObserverScene, TheCrossMarksTheCurrentPointWhileAskedFor)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(-20, -20, 0), Vector(120, 120, 0)}, RGB(0, 0, 255));
    DTheoMonitor* observer = job.document.ShowTheodoliteMonitor();
    ASSERT_NE(observer, nullptr);
    job.document.m_observerPoint = Vector(50, 50, 0);
    job.view.OnInitialUpdate();
    const CPoint arm = job.Screen(Vector(51.5, 50, 0));
    EXPECT_FALSE(ColorNear(*job.surface, arm, ViewTestJob::kContrast, 0));

    observer->m_bDrawCurrentPoint = 1;
    job.view.ForceUpdate(0);
    for (const Vector& end : {Vector(51.5, 50, 0), Vector(48.5, 50, 0), Vector(50, 51.5, 0), Vector(50, 48.5, 0)})
        EXPECT_TRUE(ColorNear(*job.surface, job.Screen(end), ViewTestJob::kContrast, 1));
    EXPECT_FALSE(ColorNear(*job.surface, job.Screen(Vector(54, 50, 0)), ViewTestJob::kContrast, 0));
    observer->DestroyWindow();
}

} // namespace
