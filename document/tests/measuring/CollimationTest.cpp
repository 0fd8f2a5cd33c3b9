// Instrument > Collimation through its picks: the moving theodolite is placed from the two sightings of
// the common target, at the typed distance or the distance a scale bar gives, optionally with its
// azimuth zeroed on the reference instrument. The planted placement of a level moving instrument is
// what a full collimation must find again.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/theo/TheoShot.h"
#include "instruments/devices/theo/Theodolite.h"
#include "instruments/dialogs/DShotSelDlg.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace collimation_test
{

constexpr double kDegrees = std::numbers::pi / 180.0;

Transform Placement(double azimuth, const Vector& at)
{
    Transform placement;
    placement.SetRotation(Vector(0, 0, 1), azimuth);
    placement.SetTranslation(at);
    return placement;
}

class Collimation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        Collection& active = *doc.GetDatabase().GetActiveCollection();
        group = &*doc.GetDatabase().GetTargetGroup(
            BlobRef(active.GetRef(), active.GetBlobs().FindOrCreateGroup("Collimation", false)));
        target = TargetRef(group->GetRef(), group->AddTarget(Vector(), "T", 0.0));
        reference = new Theodolite;
        moving = new Theodolite;
        referenceRef = InstrumentRef(active.GetRef(), active.GetInstruments().Add(reference));
        movingRef = InstrumentRef(active.GetRef(), active.GetInstruments().Add(moving));
        pair.Format("(%d-%d)", int(reference->GetIndex().GetIndex()), int(moving->GetIndex().GetIndex()));
    }

    // A shot of the target by the instrument, pointing at the world point from its current placement.
    void Shoot(Theodolite& instrument, const InstrumentRef& ref, const Vector& aim)
    {
        auto* shot = new TheoShot;
        shot->SetInstrument(&instrument);
        shot->SetToPoint(aim);
        const MeasurementRef measurement(ref, MeasurementIndex(int(instrument.GetMeasurements().Add(shot))));
        doc.GetDatabase().GetTarget(target)->GetMeasurementList().Add(new MeasurementRef(measurement));
    }

    // The two instruments see each other: the moving one really stands at truth.
    void PlantSightings(const Transform& truth)
    {
        moving->SetPlacement(truth);
        Shoot(*reference, referenceRef, truth.GetTranslation());
        Shoot(*moving, movingRef, reference->GetPlacement().GetTranslation());
        // Somewhere else before the collimation.
        moving->SetPlacement(Placement(-40.0, Vector(3, -7, 1)));
    }

    // The values as the view hands them over: full flag, baseline kind, zero-azimuth flag, d.
    void Run(SelectionMode mode, std::vector<double> values, std::initializer_list<const CollectionRef*> extra = {})
    {
        SelectionWrapper& selection = *doc.m_pSelection;
        selection.Clear();
        int i = 0;
        for (const CollectionRef* pick : {static_cast<const CollectionRef*>(&referenceRef),
                                          static_cast<const CollectionRef*>(&movingRef),
                                          static_cast<const CollectionRef*>(&target)})
            selection.SetSelectedRefAt(i++, *pick);
        for (const CollectionRef* pick : extra)
            selection.SetSelectedRefAt(i++, *pick);
        SelectionBodyCall call(doc, view, mode);
        call.values = std::move(values);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnInstrumentCollimation", call));
    }

    template <class T> T* Named(const CString& name)
    {
        CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        for (unsigned long i = 0; i < blobs.GetSize(); ++i)
            if (auto* object = dynamic_cast<T*>(blobs.GetAt(BlobIndex(int(i)))); object && object->GetName() == name)
                return object;
        return nullptr;
    }
    unsigned long Lines()
    {
        unsigned long count = 0;
        CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        for (unsigned long i = 0; i < blobs.GetSize(); ++i)
            count += dynamic_cast<Line*>(blobs.GetAt(BlobIndex(int(i)))) != nullptr;
        return count;
    }
    // The unit vector from the moving instrument to the reference instrument.
    Vector TowardsReference() const
    {
        Vector u = reference->GetPlacement().GetTranslation() - moving->GetPlacement().GetTranslation();
        u.Normalize();
        return u;
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    CTView view;
    Container* group = nullptr;
    TargetRef target;
    Theodolite* reference = nullptr;
    Theodolite* moving = nullptr;
    InstrumentRef referenceRef, movingRef;
    CString pair;
};

TEST_F(Collimation, AFullCollimationFindsTheLevelInstrumentAtTheTypedDistance)
{
    const Vector station(10 * std::cos(30 * kDegrees), 10 * std::sin(30 * kDegrees), 0);
    const Transform truth = Placement(70.0, station);
    PlantSightings(truth);
    Run(SelectionMode::InstrumentCollimation, {1, 0, 0, 10.0});

    const Transform& found = moving->GetPlacement();
    EXPECT_NEAR(found.GetTranslation().Distance(station), 0.0, 1e-9);
    EXPECT_NEAR(found.GetXAxis().Distance(truth.GetXAxis()), 0.0, 1e-9);
    EXPECT_NEAR(found.GetZAxis().Distance(Vector(0, 0, 1)), 0.0, 1e-9);
    // Both sightings drawn 1.25 times the baseline long, named with the pair of instruments.
    Line* referenceLine = Named<Line>("Reference Instrument Collimation Shot" + pair);
    Line* movingLine = Named<Line>("Moving Instrument Collimation Shot" + pair);
    ASSERT_NE(referenceLine, nullptr);
    ASSERT_NE(movingLine, nullptr);
    EXPECT_NEAR(referenceLine->GetLength(), 12.5, 1e-9);
    EXPECT_NEAR(movingLine->GetLength(), 12.5, 1e-9);
    Vector begin, end;
    movingLine->GetEndPoints(begin, end);
    EXPECT_NEAR(end.Distance(station + TowardsReference() * 12.5), 0.0, 1e-9);
    EXPECT_TRUE(movingLine->IsArrowDrawn());
    // Without azimuth zeroing no frame is made.
    EXPECT_EQ(Named<Frame>("Collimation Moving Instrument " + pair), nullptr);
}

TEST_F(Collimation, ZeroingTheAzimuthTurnsTheMovingInstrumentOntoTheReferenceAxes)
{
    PlantSightings(Placement(70.0, Vector(0, 10, 0)));
    // Not connected: the program cannot be told, which the operator hears twice.
    host.AnswerMessageBox(IDOK, "Unable to send Azimuth correction packet");
    host.AnswerMessageBox(IDOK, "Error offsetting measurements");
    Run(SelectionMode::InstrumentCollimation, {1, 0, 1, 10.0});
    host.VerifyAllAnswersUsed();

    const Transform relative = reference->GetPlacement().GetInverse() * moving->GetPlacement();
    EXPECT_NEAR(relative.GetXAxis().Distance(Vector(1, 0, 0)), 0.0, 1e-9);
    EXPECT_NEAR(moving->GetPlacement().GetTranslation().Distance(Vector(0, 10, 0)), 0.0, 1e-9);
    Frame* referenceFrame = Named<Frame>("Collimation Reference Instrument " + pair);
    Frame* movingFrame = Named<Frame>("Collimation Moving Instrument " + pair);
    ASSERT_NE(referenceFrame, nullptr);
    ASSERT_NE(movingFrame, nullptr);
    EXPECT_NEAR(movingFrame->GetTranslation().Distance(Vector(0, 10, 0)), 0.0, 1e-9);
    // The moving sighting, with its offset azimuth, still points at the reference instrument.
    Line* movingLine = Named<Line>("Moving Instrument Collimation Shot" + pair);
    ASSERT_NE(movingLine, nullptr);
    Vector begin, end;
    movingLine->GetEndPoints(begin, end);
    EXPECT_NEAR(end.Distance(Vector(0, 10, 0) + TowardsReference() * 12.5), 0.0, 1e-9);
}

TEST_F(Collimation, AScaleBarSetsTheBaselineFromItsMeasuredLength)
{
    // The provisional baseline is one metre; the bar of length d measures 2d: the baseline halves.
    const double metre = CTDoc::UnitConversionFactor(0, doc.m_nUnits);
    PlantSightings(Placement(200.0, Vector(0, -metre, 0)));
    const TargetRef first(group->GetRef(), group->AddTarget(Vector(1, 1, 1), "B1", 0.0));
    const TargetRef second(group->GetRef(), group->AddTarget(Vector(1, 1, 5), "B2", 0.0));
    Run(SelectionMode::InstrumentCollimationScaleBar, {1, 1, 0, 2.0}, {&first, &second});
    EXPECT_NEAR(moving->GetPlacement().GetTranslation().Distance(Vector(0, -0.5 * metre, 0)), 0.0, 1e-9);
}

// A scale bar whose two points stand at one place (one point picked twice) has no length to scale by:
// the moving instrument keeps the provisional baseline, where d over a length of 0 would send it an
// infinite distance away.
TEST_F(Collimation, AScaleBarOfNoLengthLeavesTheProvisionalBaseline)
{
    const double metre = CTDoc::UnitConversionFactor(0, doc.m_nUnits);
    PlantSightings(Placement(200.0, Vector(0, -metre, 0)));
    const TargetRef bar(group->GetRef(), group->AddTarget(Vector(1, 1, 1), "B1", 0.0));
    Run(SelectionMode::InstrumentCollimationScaleBar, {1, 1, 0, 2.0}, {&bar, &bar});
    EXPECT_NEAR(moving->GetPlacement().GetTranslation().Distance(Vector(0, -metre, 0)), 0.0, 1e-9);
}

TEST_F(Collimation, WithoutObjectsFollowingInstrumentsTheScaleBarIsStillReadFromTheNewPlacement)
{
    // The bar's points were intersected by both instruments; their stored positions are stale. The
    // collimation recomputes them at the provisional baseline, so the bar still fixes the true one.
    doc.m_bMoveObjectsWithInstrument = 0;
    const double metre = CTDoc::UnitConversionFactor(0, doc.m_nUnits);
    const Transform truth = Placement(200.0, Vector(0, -3 * metre, 0));
    const Vector bar[2] = {Vector(2, -1, 0.5) * metre, Vector(2, -1, 1.5) * metre};
    const TargetRef first(group->GetRef(), group->AddTarget(Vector(1, 1, 1), "B1", 0.0));
    const TargetRef second(group->GetRef(), group->AddTarget(Vector(1, 1, 5), "B2", 0.0));
    moving->SetPlacement(truth);
    for (Theodolite* instrument : {reference, moving})
        instrument->GetMeasurements().EnsureLiveRecord(); // stored records start at 1
    for (int i = 0; i < 2; ++i) {
        const TargetRef point = i == 0 ? first : second;
        for (Theodolite* instrument : {reference, moving}) {
            auto* shot = new TheoShot;
            shot->SetInstrument(instrument);
            shot->SetToPoint(bar[i]);
            shot->SetTargetRef(point);
            const InstrumentRef& ref = instrument == reference ? referenceRef : movingRef;
            const MeasurementRef measurement(ref, MeasurementIndex(int(instrument->GetMeasurements().Add(shot))));
            doc.GetDatabase().GetTarget(point)->GetMeasurementList().Add(new MeasurementRef(measurement));
        }
    }
    PlantSightings(truth);
    Run(SelectionMode::InstrumentCollimationScaleBar, {1, 1, 0, metre}, {&first, &second});
    EXPECT_NEAR(moving->GetPlacement().GetTranslation().Distance(truth.GetTranslation()), 0.0, 1e-6);
    EXPECT_NEAR(doc.GetDatabase().GetTarget(first)->GetPosition()->Distance(bar[0]), 0.0, 1e-6);
}

TEST_F(Collimation, NoTiltKeepsTheMovingInstrumentsZAxis)
{
    Transform truth = Placement(30.0, Vector(8, 0, 0));
    PlantSightings(truth);
    Transform tilted;
    tilted.SetRotation(Vector(1, 0, 0), 4.0);
    tilted.SetTranslation(Vector(3, -7, 1));
    moving->SetPlacement(tilted);
    Run(SelectionMode::InstrumentCollimation317, {0, 0, 0, 8.0});
    EXPECT_NEAR(moving->GetPlacement().GetZAxis().Distance(tilted.GetZAxis()), 0.0, 1e-9);
    EXPECT_NEAR(moving->GetPlacement().GetTranslation().Distance(Vector(8, 0, 0)), 0.0, 1e-9);
}

TEST_F(Collimation, OtherInstrumentsAndACancelledShotChoiceMakeNothing)
{
    PlantSightings(Placement(0.0, Vector(5, 0, 0)));
    // A third shot of the target by the reference instrument: the operator chooses, and cancels.
    Shoot(*reference, referenceRef, Vector(5, 0, 0));
    host.AnswerModal<DShotSelDlg>([](DShotSelDlg& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    const Transform before = moving->GetPlacement();
    Run(SelectionMode::InstrumentCollimation, {1, 0, 1, 5.0});
    EXPECT_EQ(Lines(), 0ul);
    EXPECT_EQ(moving->GetPlacement(), before);

    // A moving instrument that is no theodolite.
    Collection& active = *doc.GetDatabase().GetActiveCollection();
    movingRef = InstrumentRef(active.GetRef(), active.GetInstruments().Add(new Instrument));
    host.AnswerMessageBox(IDOK, "This option not available with this instrument type!");
    Run(SelectionMode::InstrumentCollimation, {1, 0, 1, 5.0});
    EXPECT_EQ(Lines(), 0ul);
    host.VerifyAllAnswersUsed();
}

TEST_F(Collimation, AKnownPointSightedByTheMovingInstrumentFixesTheBaseline)
{
    const Transform truth = Placement(70.0, Vector(0, 12, 0));
    PlantSightings(truth);
    // The known point stands at K; the moving instrument, where it truly stands, sighted it.
    const Vector known(5, 20, 0);
    const TargetRef nominal(group->GetRef(), group->AddTarget(known, "K", 0.0));
    const TargetRef sighted(group->GetRef(), group->AddTarget(known, "K seen", 0.0));
    const Transform before = moving->GetPlacement();
    moving->SetPlacement(truth);
    auto* shot = new TheoShot;
    shot->SetInstrument(moving);
    shot->SetToPoint(known);
    const MeasurementRef measurement(movingRef, MeasurementIndex(int(moving->GetMeasurements().Add(shot))));
    doc.GetDatabase().GetTarget(sighted)->GetMeasurementList().Add(new MeasurementRef(measurement));
    moving->SetPlacement(before);

    Run(SelectionMode::InstrumentCollimationKnownPoints, {1, 2, 0, 120.0}, {&nominal, &sighted});
    EXPECT_NEAR(moving->GetPlacement().GetTranslation().Distance(truth.GetTranslation()), 0.0, 1e-6);
}

} // namespace collimation_test
