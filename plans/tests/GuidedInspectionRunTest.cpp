// The guided inspection of a datum with the simulated tracker: with automatic measurement the guide
// measures each nominal point in turn, the measurements are trapped into the datum and the guide
// follows them to the last point; the datum's measurement profile goes to the tracker first.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/guide/Guide.h"
#include "gdt/DatumBase.h"
#include "gdt/GDTFeaturePlane.h"
#include "instruments/Instrument.h"
#include "instruments/TrapMeasurementsWrapper.h"
#include "objects/Container.h"
#include "view/CTView.h"
#include "view/render/OffscreenGLSurface.h"
#include "view/selection/SelectionPrompts.h"

#include <gtest/gtest.h>

namespace
{

// Sets up a datum on a plane with three nominal points, connects a simulated instrument and lets
// the guide measure each point automatically. The instrument has to be connected and trapping into
// the datum before the inspection starts, because the measurements reach the datum through the
// trap. The tests then compare the guide's position and the trapped points with these nominals,
// which lie in the datum plane since their Z is 0.
const Vector kNominals[3] = {{10, 0, 0}, {0, 10, 0}, {10, 10, 0}};

class GuidedInspectionRun : public CommandRun
{
protected:
    GuidedInspectionRun()
    {
        EnsureSelectionPromptTables();
        // The view gets a surface that needs no screen, and gets it before its window is created.
        view.SetSurface(std::make_unique<render::OffscreenGLSurface>(CSize(200, 150)));
        document.AddView(&view);
        view.Create(nullptr, "3-D view", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 150), nullptr, 0);
        SetCurrentView(&view);
        tracker = AddTrackerAtOrigin();

        Collection& active = *document.GetDatabase().GetActiveCollection();
        CollectionBlobs& blobs = active.GetBlobs();
        auto* nominals = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Nominals", true)));
        for (int i = 0; i < 3; ++i)
            nominals->AddTarget(kNominals[i], ("N" + std::to_string(i + 1)).c_str(), 0.0);
        datum = new DatumBase;
        datum->SetName("A");
        auto* plane = new GDTFeaturePlane;
        plane->SetPlane(Vector(0, 0, 0), Vector(0, 0, 1));
        datum->SetFeature(plane);
        // The datum refers to the group instead of holding points of its own, so the group has to
        // exist in the collection first.
        datum->GetNominalPoints().AddGroup(nominals->GetRef());
        datum->SetGuideAutoMeasure(1);
        active.GetDatums().Add(datum);
    }
    ~GuidedInspectionRun() override
    {
        // The guide is reset and the current view cleared before the window is destroyed, so that
        // neither is left with a view that is gone.
        document.GetGuide().Reset();
        SetCurrentView(nullptr);
        view.DestroyWindow();
    }

    void Connect()
    {
        // The simulator has to be in place before the plan's step connects the instrument to it.
        PlaceSimulator("0,0,0,0,0,0");
        MPWrapper& plan = NewCurrentPlan();
        SetText(AddCommandStep(plan, 2602), 0, "0");
        ASSERT_TRUE(RunPlan(plan));
        ASSERT_EQ(Status(plan, 0), 2);
        ASSERT_TRUE(tracker->IsInterfaceConnected());
    }

    CTView view;
    Instrument* tracker = nullptr;
    DatumBase* datum = nullptr;
};

TEST_F(GuidedInspectionRun, AutomaticMeasurementMeasuresEveryNominalPointIntoTheDatum)
{
    Connect();
    // Trapping starts before the inspection, which measures at once; points taken without a trap
    // would not go to the datum.
    tracker->GetTrapWrapper().StartTrapping(datum);
    datum->SetMeasurementProfileName("Fine");
    datum->Inspect();

    Guide& guide = document.GetGuide();
    EXPECT_EQ(guide.GetMode(), Guide::kInspection);
    // The index counts from zero, so 2 is the third point and agrees with "3 of 3" in the guide's
    // bar.
    EXPECT_EQ(guide.GetPointIndex(), 2) << "the run followed the measurements to the last point";
    EXPECT_EQ(guide.GetBar().GetSubStepText(), CString("3 of 3 Nominal Pts"));
    EXPECT_TRUE(tracker->GetTrapWrapper().IsTrappingInto(datum));
    VectorArray measured;
    datum->GetMeasuredPoints().GatherPositions(measured, nullptr);
    ASSERT_EQ(measured.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(measured[i].Distance(kNominals[i]), 1e-6) << i;

    // A measured point on the last point of the last item leaves the guide where it is.
    guide.OnTargetMeasured(TargetRef());
    EXPECT_EQ(guide.GetPointIndex(), 2);
    // Closing the guide also ends the trapping that the test started itself.
    guide.GetBar().OnCloseGuide();
    EXPECT_FALSE(tracker->GetTrapWrapper().IsTrapping());
}

TEST_F(GuidedInspectionRun, ARefusedProfileIsShownAndTheRunGoesOn)
{
    Connect();
    tracker->GetTrapWrapper().StartTrapping(datum);
    datum->SetMeasurementProfileName("Bogus");
    // Queued before Inspect, because the message box opens inside that call.
    ui.AnswerMessageBox(IDOK, "Unknown measurement mode: Bogus");
    datum->Inspect();
    // All three points are measured although the profile was refused: the message is a notice and
    // does not stop the run.
    EXPECT_EQ(datum->GetMeasuredPoints().GetPointCount(), 3u);

    CString message;
    // A known mode is still accepted afterwards, so the refusal left the instrument usable.
    EXPECT_TRUE(tracker->SetMeasurementMode("Fast", message));
    EXPECT_EQ(message, CString("Measurement mode set."));
}

} // namespace
