// "Mirror Cube" frames: two stations autocollimate on faces of a planted cube; the frame, the box and
// the point's shots are checked afterwards, with the refusals of the command and of its dialogs.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DMirrorCube.h"
#include "instruments/dialogs/DMirrorInsts.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Box.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "olmarek/Ray.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace mirror_cube_frame_test
{
using platform::UserActions;

// An angle shot: the station's line of sight through the observed point.
class SightShot : public Measurement
{
public:
    void SetToPoint(const Vector& point) override { observed = point; }
    Vector observed;
};

class SightStation : public XYZDevice
{
public:
    Measurement* MakeMeasurementToPoint(const Vector& point) override
    {
        auto* record = new SightShot;
        record->SetInstrument(this);
        record->SetToPoint(point);
        return record;
    }
    int PointAtTarget(const MeasurementIndex&, Vector&) override { return 0; }
    int RayToTarget(const MeasurementIndex& index, Ray& ray) override
    {
        auto* record =
            GetMeasurements().IsValidIndex(index) ? dynamic_cast<SightShot*>(GetMeasurements().GetAt(index)) : nullptr;
        if (!record)
            return 0;
        const Vector origin = GetPlacement().GetTranslation();
        ray = Ray(origin, record->observed - origin);
        return 1;
    }
};

CString Text(CWnd& dialog, int id)
{
    CString text;
    UserActions::Control(dialog, id).GetWindowText(text);
    return text;
}

void ExpectNear(const Vector& actual, const Vector& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.Distance(expected), 0.0, tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

class MirrorCubeFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        job.doc.m_nUnits = 2; // millimetres
        cube.SetRotation(Vector(1, 2, 3), 37.0);
    }

    // A station 1000 units out from the cube point along the outward normal of the face it looks at.
    SightStation& StationFacing(const Vector& outwardNormal)
    {
        auto* station = new SightStation;
        job.ActiveCollection().GetInstruments().Add(station);
        station->GetMeasurements().EnsureLiveRecord();
        Transform placement;
        placement.SetTranslation(cubePoint + outwardNormal * 1000.0);
        station->SetPlacement(placement);
        return *station;
    }

    Measurement& Observe(XYZDevice& station)
    {
        Measurement* record = station.MakeMeasurementToPoint(cubePoint);
        record->SetNames(job.ActiveCollection().GetName(), "Points", "MC1");
        const MeasurementIndex index = station.AddMeasurement(record, true);
        return *station.GetMeasurements().GetAt(index);
    }

    TargetRef PointRef()
    {
        BlobRef group;
        EXPECT_TRUE(job.doc.GetDatabase().FindGroup(job.ActiveCollection().GetName(), "Points", group));
        TargetIndex index;
        EXPECT_TRUE(job.doc.GetDatabase().GetTargetGroup(group)->GetTargets().FindTarget("MC1", index));
        return TargetRef(group, index);
    }

    void Run()
    {
        job.doc.m_pSelection->Clear();
        job.doc.m_pSelection->SetSelectedRefAt(0, PointRef());
        SelectionBodyCall call(job.doc, view, SelectionMode::ConstructFrameMirrorCube);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnConstructFrameMirrorCube", call));
    }

    template <class Kind> Kind* Find(const char* name)
    {
        CollectionBlobs& objects = job.ActiveCollection().GetBlobs();
        for (int i = 0; i < int(objects.GetSize()); ++i)
            if (auto* object = dynamic_cast<Kind*>(objects.GetAt(BlobIndex(i))); object && object->GetName() == name)
                return object;
        return nullptr;
    }

    int ActiveShots()
    {
        int count = 0;
        const TargetShotList& shots = job.doc.GetDatabase().GetTarget(PointRef())->GetMeasurementList();
        for (unsigned long i = 0; i < shots.GetSize(); ++i)
            count += job.doc.GetDatabase().GetMeasurement(*shots.GetAt(i))->IsActive();
        return count;
    }

    InstrumentTestJob job;
    CTView view;
    Transform cube;
    const Vector cubePoint{100, 200, 300};
};

TEST_F(MirrorCubeFrame, FrameAndInchBoxOnThePointWithTheCubesAxes)
{
    SightStation& onX = StationFacing(cube.GetXAxis());
    SightStation& onY = StationFacing(cube.GetYAxis());
    Observe(onX);
    Observe(onX);
    Observe(onY);
    ASSERT_TRUE(job.doc.RecomputeTarget(PointRef()));
    const Vector position = *job.doc.GetDatabase().GetTarget(PointRef())->GetPosition();
    ExpectNear(position, cubePoint, 1e-6);

    CString firstName;
    job.host.AnswerModal<DMirrorCube>([&](DMirrorCube& dialog) {
        firstName = Text(dialog, IDC_MIRROR_CUBE_NAME1);
        EXPECT_EQ(Text(dialog, IDC_MIRROR_CUBE_WEIGHT1), CString("50%"));
        UserActions::Slide(dialog, IDC_MIRROR_CUBE_WEIGHTING, 100);
        EXPECT_EQ(Text(dialog, IDC_MIRROR_CUBE_WEIGHT1), CString("100%"));
        EXPECT_EQ(Text(dialog, IDC_MIRROR_CUBE_WEIGHT2), CString("0%"));
        EXPECT_EQ(Text(dialog, IDC_MIRROR_CUBE_CAPTION1), CString("Face1 Error"));
        UserActions::Click(dialog, IDOK);
    });
    Run();
    job.host.VerifyAllAnswersUsed();
    EXPECT_EQ(firstName, onX.GetFullName());

    Frame* frame = Find<Frame>("Mirror Frame MC1");
    ASSERT_NE(frame, nullptr);
    const Transform placement = frame->GetTransform();
    ExpectNear(placement.GetTranslation(), position);
    ExpectNear(placement.GetXAxis(), cube.GetXAxis());
    ExpectNear(placement.GetYAxis(), cube.GetYAxis());
    ExpectNear(placement.GetZAxis(), cube.GetZAxis());
    ASSERT_GT(frame->GetHistory().GetCount(), 0);
    EXPECT_EQ(frame->GetHistory().GetEntry(frame->GetHistory().GetCount() - 1).GetTitle(),
              CString("Constructed From Mirror Cube"));
    const LogEntry& logged = job.doc.GetJobLog().GetEntry(job.doc.GetJobLog().GetCount() - 1);
    EXPECT_NE(logged.GetTitle().Find("Constructed From Mirror Cube"), -1);
    ASSERT_EQ(logged.GetLines().GetSize(), 2u);
    EXPECT_EQ(logged.GetLines().GetAt(0), CString("Mirror Cube Point:"));

    // One inch in a millimetre job, centred on the point along the frame's axes.
    Box* box = Find<Box>("Mirror MC1");
    ASSERT_NE(box, nullptr);
    ExpectNear(box->m_size, Vector(25.4, 25.4, 25.4));
    const Transform corner = box->GetTransform();
    ExpectNear(corner.GetXAxis(), cube.GetXAxis());
    ExpectNear(corner.GetZAxis(), cube.GetZAxis());
    ExpectNear(corner * Vector(12.7, 12.7, 12.7), position);

    EXPECT_EQ(ActiveShots(), 0);
    // A second run finds every shot ignored.
    job.host.AnswerMessageBox(IDOK, "At least two instruments must measure the mirror cube!");
    Run();
    job.host.VerifyAllAnswersUsed();
}

TEST_F(MirrorCubeFrame, OneInstrumentOrOnlyIgnoredShotsOfTheSecondAreRefused)
{
    SightStation& onX = StationFacing(cube.GetXAxis());
    Observe(onX);
    job.host.AnswerMessageBox(IDOK, "At least two instruments must measure the mirror cube!");
    Run();
    Observe(StationFacing(cube.GetYAxis())).SetActive(false);
    job.host.AnswerMessageBox(IDOK, "At least two instruments must measure the mirror cube!");
    Run();
    job.host.VerifyAllAnswersUsed();
    EXPECT_EQ(Find<Frame>("Mirror Frame MC1"), nullptr);
}

TEST_F(MirrorCubeFrame, ThreeInstrumentsAskForTwoFirst)
{
    SightStation& onX = StationFacing(cube.GetXAxis());
    SightStation& onY = StationFacing(cube.GetYAxis());
    SightStation& onZ = StationFacing(cube.GetZAxis());
    for (SightStation* station : {&onX, &onY, &onZ})
        Observe(*station);

    job.host.AnswerModal<DMirrorInsts>([&](DMirrorInsts& dialog) {
        auto& list = static_cast<CListBox&>(UserActions::Control(dialog, IDC_MIRROR_INSTS_LIST));
        ASSERT_EQ(list.GetCount(), 3);
        EXPECT_EQ(list.GetSelCount(), 2); // the first two lines
        list.SetSel(2, TRUE);
        UserActions::Click(dialog, IDOK);
        list.SetSel(0, FALSE);
        list.SetSel(1, FALSE);
        UserActions::Click(dialog, IDOK);
        list.SetSel(0, TRUE); // the X and Z stations
        UserActions::Click(dialog, IDOK);
    });
    job.host.AnswerMessageBox(IDOK, "Select only 2 instruments!");
    job.host.AnswerMessageBox(IDOK, "You must select 2 instruments!");
    CString secondName;
    job.host.AnswerModal<DMirrorCube>([&](DMirrorCube& dialog) {
        secondName = Text(dialog, IDC_MIRROR_CUBE_NAME2);
        UserActions::Select(dialog, IDC_MIRROR_CUBE_FACE2, 2); // face 3: +Z
        UserActions::Click(dialog, IDOK);
    });
    Run();
    job.host.VerifyAllAnswersUsed();
    EXPECT_EQ(secondName, onZ.GetFullName());
    Frame* frame = Find<Frame>("Mirror Frame MC1");
    ASSERT_NE(frame, nullptr);
    ExpectNear(frame->GetTransform().GetXAxis(), cube.GetXAxis());
    ExpectNear(frame->GetTransform().GetYAxis(), cube.GetYAxis());
}

TEST_F(MirrorCubeFrame, BadFacesKeepTheLastOrientationAndCancelChangesNothing)
{
    SightStation& onX = StationFacing(cube.GetXAxis());
    SightStation& onY = StationFacing(cube.GetYAxis());
    Observe(onX);
    Observe(onY);
    job.host.AnswerModal<DMirrorCube>([&](DMirrorCube& dialog) {
        const CString axis = Text(dialog, IDC_MIRROR_CUBE_AXIS1);
        UserActions::Select(dialog, IDC_MIRROR_CUBE_FACE2, 5); // face 6 opposite face 1
        EXPECT_EQ(Text(dialog, IDC_MIRROR_CUBE_AXIS2), CString("Invalid mirror face selection"));
        EXPECT_EQ(Text(dialog, IDC_MIRROR_CUBE_AXIS1), CString());
        UserActions::Select(dialog, IDC_MIRROR_CUBE_FACE2, 1);
        EXPECT_EQ(Text(dialog, IDC_MIRROR_CUBE_AXIS1), axis);

        // Without a selected shot of instrument 2 there is no new orientation either.
        static_cast<CListBox&>(UserActions::Control(dialog, IDC_MIRROR_CUBE_SHOTS2)).SetSel(0, FALSE);
        job.host.AnswerMessageBox(IDOK, "You must select one measurement from each instrument!");
        UserActions::Click(dialog, IDC_MIRROR_CUBE_COMPUTE);
        UserActions::Click(dialog, IDCANCEL);
    });
    Run();
    job.host.VerifyAllAnswersUsed();
    EXPECT_EQ(Find<Frame>("Mirror Frame MC1"), nullptr);
    EXPECT_EQ(Find<Box>("Mirror MC1"), nullptr);
    EXPECT_EQ(ActiveShots(), 2);

    // "Create Frame!" after a bad face choice: the frame takes the orientation computed last.
    job.host.AnswerModal<DMirrorCube>([&](DMirrorCube& dialog) {
        UserActions::Select(dialog, IDC_MIRROR_CUBE_FACE2, 5);
        EXPECT_EQ(Text(dialog, IDC_MIRROR_CUBE_AXIS2), CString("Invalid mirror face selection"));
        UserActions::Click(dialog, IDOK);
    });
    Run();
    job.host.VerifyAllAnswersUsed();
    Frame* frame = Find<Frame>("Mirror Frame MC1");
    ASSERT_NE(frame, nullptr);
    ExpectNear(frame->GetTransform().GetXAxis(), cube.GetXAxis());
    ExpectNear(frame->GetTransform().GetYAxis(), cube.GetYAxis());
}
} // namespace mirror_cube_frame_test
