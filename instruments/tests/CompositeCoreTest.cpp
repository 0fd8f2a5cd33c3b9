// The composite core measurement through its picks, with the interface program played by the test: only
// the nominal points on the surfaces are listed, a reply becomes a deviation vector of the mean surface
// distance of its measured points, a failed reply changes nothing, and the automatic run stops after the
// last row.
#include "SampleModels.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DCoreMeasurement.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/InterfaceProgram.h"
#include "kernel/IwBrep.h"
#include "objects/GVector.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/packets/VXIPMeasureCompositeCore.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

using namespace std::chrono_literals;

namespace composite_core_test
{

// Sets up a tracker, a plate and nominal vectors, and answers measurement requests in place of the
// interface program. The tests drive the dialog by clicks and then look at the requests the
// program received and at the vectors in the results group.
class CompositeCore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tracker = &job.AddTracker(true);
        tracker->SetPlacement(Transform());
        CollectionBlobs& blobs = job.ActiveCollection().GetBlobs();
        // The plate's top face is the plane z = 5 (inches).
        auto* plate = new TrimmedSurf;
        plate->SetName("Plate");
        plate->SetBrep(sample::PlateWithHole().release());
        blobs.Add(plate);
        plate->UpdateGeometry();
        plateRef = plate->GetRef();
        auto* nominals = new VectorContainer;
        nominals->SetName("Core");
        blobs.Add(nominals);
        // The distances to the plate at z = 5 are 0 for C1, 0.02 for Off and 0.005 for C2, so the
        // listing limit is tested from both sides. C2's direction has length 2 on purpose of the
        // check on its result: the deviation must come out as 0.2, not scaled to 0.4.
        nominals->GetVectors().Add(new GVector("C1", Vector(20, 20, 5), Vector(0, 0, 1)));
        nominals->GetVectors().Add(new GVector("Off", Vector(20, 40, 5.02), Vector(0, 0, 1)));
        nominals->GetVectors().Add(new GVector("C2", Vector(80, 40, 5.005), Vector(0, 0, 2)));
        nominalsRef = nominals->GetRef();
        ASSERT_TRUE(LinkProgram(program, *tracker));
        // The program measures two surface points 0.1 and 0.3 above the plate (or reports a failure).
        program.onPacket = [this](InterfaceProgram& self, CObject& packet) {
            // Other packets also reach this handler and are passed over by their type.
            auto* request = DYNAMIC_DOWNCAST(VXIPMeasureCompositeCore, &packet);
            if (!request)
                return;
            VXIPMeasureCompositeCore reply;
            reply.m_target = request->m_target;
            reply.m_point = request->m_point;
            reply.m_firstDirection = request->m_secondDirection;
            // The height is the plate's and not the requested point's, so C2 with its nominal z of
            // 5.005 gets the same two distances, 0.1 and 0.3, as C1.
            const Vector onSurface(request->m_point.x, request->m_point.y, 5.0);
            reply.m_measuredPoints.Add(onSurface + Vector(0, 0, 0.1));
            reply.m_measuredPoints.Add(onSurface + Vector(0, 0, 0.3));
            // A failed reply still carries its two measured points, so the dialog has to go by the
            // status and not by whether points arrived. The flag is read when a request comes in,
            // which lets a test switch it between clicks.
            reply.m_status = fail ? VXIPMeasureCompositeCore::kFailed : 0;
            self.Send(reply);
        };
    }

    // Runs the menu command's body on a prepared selection and returns the dialog it leaves open,
    // or null if there is none. The selection order matters: instrument first, then the nominal
    // vectors, then the surface.
    DCoreMeasurement* Open()
    {
        SelectionWrapper& selection = *job.doc.m_pSelection;
        selection.Clear();
        const InstrumentRef trackerRef = tracker->GetRef();
        selection.SetSelectedRefAt(0, trackerRef);
        selection.SetSelectedRefAt(1, nominalsRef);
        selection.SetSelectedRefAt(2, plateRef);
        SelectionBodyCall call(job.doc, view, SelectionMode::InstrumentAutomaticMeasurementAutoMeasureCompositeCore);
        EXPECT_TRUE(SelectionBodies::Run("CTDoc::OnInstrumentAutomaticMeasurementAutoMeasureCompositeCore", call));
        auto* dialog = dynamic_cast<DCoreMeasurement*>(job.doc.GetCompositeCoreTracker().GetDlg());
        // The condition is never true, so the loop handles events for the full 50 ms; without this
        // wait a click could come before a row is selected.
        platform::EventLoop::Get().RunUntil([] { return false; }, 50ms); // its first row is selected
        return dialog;
    }

    // Looks the group up anew on each call and gives null as long as it does not exist, so no
    // pointer is kept across a measurement that may replace vectors.
    VectorContainer* Results()
    {
        BlobIndex found;
        CollectionBlobs& blobs = job.ActiveCollection().GetBlobs();
        return blobs.FindVectorGroup("Core_Results", found) ? dynamic_cast<VectorContainer*>(blobs.GetAt(found))
                                                             : nullptr;
    }
    // Null means that no vector of that name has been stored, whether the group or just the vector
    // is absent; the tests use this as "not measured yet".
    GVector* Result(const char* name)
    {
        VectorIndex index;
        VectorContainer* results = Results();
        return results && results->GetVectors().FindVector(name, &index) ? results->GetVectors().GetVector(index)
                                                                         : nullptr;
    }
    // Runs the event loop for a full 100 ms, so that the request, the program's reply and the
    // dialog's handling of it are done before the checks.
    static void Settle() { platform::EventLoop::Get().RunUntil([] { return false; }, 100ms); }

    InstrumentTestJob job;
    CTView view;
    XYZDevice* tracker = nullptr;
    BlobRef plateRef, nominalsRef;
    InterfaceProgram program;
    bool fail = false;
};

TEST_F(CompositeCore, ASinglePointBecomesTheMeanSurfaceDeviation)
{
    DCoreMeasurement* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // 0.02 from the plate is not listed, 0.005 is.
    ASSERT_EQ(dialog->GetCandidates().size(), 2u);
    EXPECT_EQ(dialog->GetCandidates()[0].name, "C1");
    EXPECT_EQ(dialog->GetCandidates()[1].name, "C2");
    // A second command keeps the open window.
    EXPECT_EQ(Open(), dialog);

    platform::UserActions::Click(*dialog, IDC_CORE_SINGLE);
    Settle();
    ASSERT_EQ(program.Received<VXIPMeasureCompositeCore>().size(), 1u);
    const VXIPMeasureCompositeCore& request = *program.Received<VXIPMeasureCompositeCore>()[0];
    EXPECT_EQ(request.m_target, "C1");
    EXPECT_EQ(request.m_group, "Core_Results");
    EXPECT_NEAR(request.m_point.Distance(Vector(20, 20, 5)), 0.0, 1e-9);
    // Only the size of z is compared, as the face normal may point to either side of the plate.
    EXPECT_NEAR(std::fabs(request.m_firstDirection.z), 1.0, 1e-9); // the plate's normal
    EXPECT_NEAR(request.m_secondDirection.Distance(Vector(0, 0, 1)), 0.0, 1e-12); // the nominal direction
    GVector* c1 = Result("C1");
    ASSERT_NE(c1, nullptr);
    EXPECT_NEAR(c1->m_base.Distance(Vector(20, 20, 5)), 0.0, 1e-9);
    // The mean of 0.1 and 0.3, laid along the plate's normal direction from the nominal point.
    EXPECT_NEAR(c1->m_vector.Distance(Vector(0, 0, 0.2)), 0.0, 1e-6);
    EXPECT_EQ(c1->m_direction, 1);
    EXPECT_EQ(dialog->GetList().GetItemText(0, 4), "0.2000");
    // Single point measures one row; the selection moves on to the next.
    EXPECT_EQ(Result("C2"), nullptr);
    EXPECT_EQ(dialog->GetList().GetNextItem(-1, LVNI_SELECTED), 1);

    // A failed reply changes nothing and the selection stays.
    fail = true;
    platform::UserActions::Click(*dialog, IDC_CORE_SINGLE);
    Settle();
    EXPECT_EQ(Results()->GetVectors().GetSize(), 1ul);
    EXPECT_EQ(dialog->GetList().GetNextItem(-1, LVNI_SELECTED), 1);
    fail = false;
    platform::UserActions::Click(*dialog, IDC_CORE_SINGLE);
    Settle();
    ASSERT_NE(Result("C2"), nullptr);
    // Measuring a row again replaces its vector.
    dialog->GetList().SetItemState(1, 0, LVIS_SELECTED);
    dialog->GetList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    platform::UserActions::Click(*dialog, IDC_CORE_SINGLE);
    Settle();
    EXPECT_EQ(Results()->GetVectors().GetSize(), 2ul);
    // Four requests for two vectors: C1, the failed C2, C2 again and the repeated C1.
    EXPECT_EQ(program.Received<VXIPMeasureCompositeCore>().size(), 4u);
}

TEST_F(CompositeCore, ApplyListsTheNamedGroupAndLeavesNoRowSelected)
{
    DCoreMeasurement* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    platform::UserActions::Click(*dialog, IDC_CORE_SINGLE);
    Settle();
    ASSERT_NE(Result("C1"), nullptr);

    platform::UserActions::Type(*dialog, IDC_CORE_RESULTS_NAME, "Elsewhere");
    platform::UserActions::Click(*dialog, IDC_CORE_APPLY);
    EXPECT_EQ(dialog->GetList().GetItemText(0, 0), "C1");
    // No results exist under the new name, so the rows remain but their deviation column is empty.
    EXPECT_EQ(dialog->GetList().GetItemText(0, 4), "");
    EXPECT_EQ(dialog->GetList().GetNextItem(-1, LVNI_SELECTED), -1);
    // With no row selected the click leads to this message instead of a request, and the count of
    // requests stays at 1.
    job.host.AnswerMessageBox(IDOK, "Select the point you wish to measure.");
    platform::UserActions::Click(*dialog, IDC_CORE_SINGLE);
    EXPECT_EQ(program.Received<VXIPMeasureCompositeCore>().size(), 1u);

    platform::UserActions::Type(*dialog, IDC_CORE_RESULTS_NAME, "Core_Results");
    platform::UserActions::Click(*dialog, IDC_CORE_APPLY);
    // Going back to the first name shows the deviation again without a new measurement: the column
    // is filled from the vectors stored in the named group.
    EXPECT_EQ(dialog->GetList().GetItemText(0, 4), "0.2000");
    platform::UserActions::Click(*dialog, IDCANCEL);
}

TEST_F(CompositeCore, TheAutomaticRunMeasuresEveryRowOnceAndStopsAtTheLast)
{
    DCoreMeasurement* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    platform::UserActions::Click(*dialog, IDC_CORE_MULTIPLE);
    ASSERT_TRUE(RunUntil([&] { return !dialog->IsAutomatic(); }));
    // Waits on after the run has ended, so that a surplus third request would still arrive and be
    // counted.
    Settle();
    EXPECT_EQ(program.Received<VXIPMeasureCompositeCore>().size(), 2u);
    ASSERT_NE(Result("C2"), nullptr);
    EXPECT_NEAR(Result("C2")->m_vector.Length(), 0.2, 1e-6);
    // The selection stays on the last row, index 1, and does not wrap round to the first.
    EXPECT_EQ(dialog->GetList().GetNextItem(-1, LVNI_SELECTED), 1);
    CString caption;
    platform::UserActions::Control(*dialog, IDC_CORE_MULTIPLE).GetWindowText(caption);
    EXPECT_EQ(caption, "Multiple Points");

    platform::UserActions::Click(*dialog, IDCANCEL);
    // Closing the window also clears the document's pointer to it, which the command uses to find
    // an open dialog.
    EXPECT_EQ(job.doc.GetCompositeCoreTracker().GetDlg(), nullptr);
}

} // namespace composite_core_test
