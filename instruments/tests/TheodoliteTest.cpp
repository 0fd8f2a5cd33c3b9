// Theodolites and EDM theodolites: angle conventions, records and their stored forms, rays and points,
// uncertainties, and points intersected from the rays of two stations.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/DEDMTheoShot.h"
#include "instruments/devices/theo/DUncertEDM.h"
#include "instruments/devices/theo/DUncertTheo.h"
#include "instruments/devices/theo/EDMShot.h"
#include "instruments/devices/theo/EDMTheodolite.h"
#include "instruments/devices/theo/UC.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/Ray.h"
#include "olmarek/packets/VXIPMeasDataEDMTheo.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{

using platform::UserActions;

Transform Placement(const Vector& rotation, const Vector& translation)
{
    Transform placement;
    placement.SetRotation(rotation);
    placement.SetTranslation(translation);
    return placement;
}

void ExpectNearVector(const Vector& actual, const Vector& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.Distance(expected), 0.0, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// A record of the instrument observing the world point, stored under "Points"::name.
Measurement& Observe(Instrument& instrument, CTDoc& doc, const Vector& point, const char* name = "P1")
{
    Measurement* record = instrument.MakeMeasurementToPoint(point);
    record->SetNames(doc.GetDatabase().GetActiveCollection()->GetName(), "Points", name);
    return *instrument.GetMeasurements().GetAt(instrument.AddMeasurement(record, true));
}

Target& PointNamed(CTDoc& doc, const char* name = "P1")
{
    BlobRef group;
    EXPECT_TRUE(doc.GetDatabase().FindGroup(doc.GetDatabase().GetActiveCollection()->GetName(), "Points", group));
    TargetIndex index;
    EXPECT_TRUE(doc.GetDatabase().GetTargetGroup(group)->GetTargets().FindTarget(name, index));
    return *doc.GetDatabase().GetTarget(TargetRef(group, index));
}

} // namespace

TEST(TheoShot, AnglesOfKnownPointsFromKnownPlacements)
{
    // H grows clockwise seen from above, 0 along the instrument's +X; V is the zenith angle.
    const double r = std::sqrt(0.5);
    struct Case {
        const char* what;
        Transform placement;
        Vector point;
        double horizontal;
        double vertical;
    } cases[] = {
        {"along +X", Transform(), Vector(10, 0, 0), 0.0, 90.0},
        {"along +Y", Transform(), Vector(0, 3, 0), 270.0, 90.0},
        {"along -Y", Transform(), Vector(0, -3, 0), 90.0, 90.0},
        {"behind and left", Transform(), Vector(-1, -1, 0), 135.0, 90.0},
        {"45 degrees below the horizon", Transform(), Vector(2, 0, -2), 0.0, 135.0},
        {"30 degrees above the horizon", Transform(), Vector(std::sqrt(3.0), 0, 1), 0.0, 60.0},
        {"turned 90 about Z and moved", Placement(Vector(0, 0, 90), Vector(5, 0, 0)), Vector(5, 4, 0), 0.0, 90.0},
        {"turned 90 about Z, world +X", Placement(Vector(0, 0, 90), Vector(5, 0, 0)), Vector(9, 0, 0), 90.0, 90.0},
        {"tilted 90 about X", Placement(Vector(90, 0, 0), Vector(0, 0, 1)), Vector(0, 0, 1 + r), 270.0, 90.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentTestJob job;
        Theodolite& theodolite = job.AddTheodolite();
        theodolite.SetPlacement(c.placement);
        theodolite.SetScaleFactor(3.0); // plays no part for angles
        std::unique_ptr<Measurement> record(theodolite.MakeMeasurementToPoint(c.point));
        auto& shot = dynamic_cast<TheoShot&>(*record);
        EXPECT_NEAR(shot.GetHorizontal(), c.horizontal, 1e-9);
        EXPECT_NEAR(shot.GetVertical(), c.vertical, 1e-9);
        EXPECT_GE(shot.GetHorizontal(), 0.0);
        EXPECT_LT(shot.GetHorizontal(), 360.0);

        // The record's ray starts at the instrument and points at the point.
        Ray ray;
        ASSERT_EQ(theodolite.RayToTargetTheo(shot, ray), 1);
        ExpectNearVector(ray.GetOrigin(), c.placement.GetTranslation());
        Vector towards = c.point - c.placement.GetTranslation();
        towards.Normalize();
        ExpectNearVector(ray.GetNormal(), towards);
        EXPECT_FALSE(ray.HasLength());
    }
}

TEST(TheoShot, NewRecordsAndConversions)
{
    TheoShot angles;
    EXPECT_EQ(angles.GetHorizontal(), 180.0);
    EXPECT_EQ(angles.GetVertical(), 0.0);
    double angular = 5, linear = 5;
    EXPECT_TRUE(angles.GetPointingErrors(angular, linear));
    EXPECT_EQ(angular, 0.0);
    EXPECT_EQ(linear, 0.0);

    EDMShot polar;
    EXPECT_EQ(polar.GetDistance(), -1.0);
    EXPECT_EQ(polar.GetHorizontal(), 180.0);

    EXPECT_DOUBLE_EQ(UC::DegreesToGons(90.0), 100.0);
    EXPECT_DOUBLE_EQ(UC::GonsToDegrees(UC::DegreesToGons(123.456)), 123.456);
}

TEST(TheoShot, StoredFormsOfEveryVersion)
{
    TheoShot written;
    written.SetAngles(12.5, 87.25);
    written.SetPointingErrors(0.01, 0.2);
    written.SetNames("C", "G", "P7");
    TheoShot read;
    Load(Store(written), read);
    EXPECT_EQ(read.GetHorizontal(), 12.5);
    EXPECT_EQ(read.GetVertical(), 87.25);
    EXPECT_EQ(read.GetAngularError(), 0.01);
    EXPECT_EQ(read.GetLinearError(), 0.2);
    EXPECT_EQ(read.GetTargetName(), "P7");
    EXPECT_TRUE(EveryPrefixThrows<TheoShot>(Store(written)));

    // Version 0 holds only the angles: the pointing errors keep their new values.
    Measurement base;
    TheoShot old;
    Load(Golden().Bytes(Store(base)).Byte(0).Double(30).Double(95).bytes(), old);
    EXPECT_EQ(old.GetHorizontal(), 30.0);
    EXPECT_EQ(old.GetVertical(), 95.0);
    EXPECT_EQ(old.GetAngularError(), 0.0);
    EXPECT_EQ(old.GetLinearError(), 0.0);

    EDMShot polar;
    polar.SetAngles(1, 2);
    polar.SetPointingErrors(-1, -1);
    polar.SetDistance(1234.5);
    EDMShot polarRead;
    const RecordBytes bytes = Store(polar);
    // The TheoShot record, then version byte 0 and the distance.
    TheoShot anglesOnly;
    anglesOnly = polar;
    EXPECT_EQ(bytes, Golden().Bytes(Store(anglesOnly)).Byte(0).Double(1234.5).bytes());
    Load(bytes, polarRead);
    EXPECT_EQ(polarRead.GetDistance(), 1234.5);
    EXPECT_EQ(polarRead.GetAngularError(), -1.0);
}

TEST(Theodolite, StoredUncertaintiesOfEveryVersion)
{
    Instrument base;
    const RecordBytes instrumentPart = Store(base);
    struct Case {
        const char* what;
        RecordBytes tail;
        double horizontal;
        double vertical;
    } cases[] = {
        {"version 2, arc seconds", Golden().Byte(2).Double(1.5).Double(2.5).bytes(), 1.5, 2.5},
        {"version 1, degrees", Golden().Byte(1).Double(0.001).Double(0.002).bytes(), 3.6, 7.2},
        {"version 0, two unused values first", Golden().Byte(0).Double(9).Double(9).Double(0.001).Double(0.5).bytes(),
         3.6, 1800.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Theodolite read;
        Load(Golden().Bytes(instrumentPart).Bytes(c.tail).bytes(), read);
        EXPECT_NEAR(read.GetHorizontalUncertainty(), c.horizontal, 1e-12);
        EXPECT_NEAR(read.GetVerticalUncertainty(), c.vertical, 1e-12);
    }
    Theodolite written;
    written.SetAngleUncertainties(0.7, 0.9);
    EXPECT_EQ(Store(written), Golden().Bytes(instrumentPart).Byte(2).Double(0.7).Double(0.9).bytes());
}

TEST(EDMTheodolite, StoredUncertaintiesOfEveryVersion)
{
    Instrument base;
    const RecordBytes instrumentPart = Store(base);
    struct Case {
        const char* what;
        RecordBytes tail;
        double horizontal;
        double constant;
        double proportional;
    } cases[] = {
        {"version 3, arc seconds", Golden().Byte(3).Double(1).Double(1).Double(0.025).Double(2e-6).bytes(), 1.0, 0.025,
         2e-6},
        {"version 2, degrees with the proportional error",
         Golden().Byte(2).Double(0.001).Double(0.001).Double(0.025).Double(2e-6).bytes(), 3.6, 0.025, 2e-6},
        {"version 1, degrees without it", Golden().Byte(1).Double(0.001).Double(0.001).Double(0.025).bytes(), 3.6,
         0.025, 0.0},
        {"version 0, three unused values first",
         Golden().Byte(0).Double(7).Double(7).Double(7).Double(0.001).Double(0.001).Double(0.025).bytes(), 3.6, 0.025,
         0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EDMTheodolite read;
        Load(Golden().Bytes(instrumentPart).Bytes(c.tail).bytes(), read);
        EXPECT_NEAR(read.GetHorizontalUncertainty(), c.horizontal, 1e-12);
        EXPECT_NEAR(read.GetVerticalUncertainty(), c.horizontal, 1e-12);
        EXPECT_EQ(read.GetDistanceConstant(), c.constant);
        EXPECT_EQ(read.GetDistanceProportional(), c.proportional);
    }
}

TEST(Theodolite, JobFileKeepsStationsAndTheirRecords)
{
    ScratchFolder folder;
    const std::string path = folder / "stations.dov";
    {
        InstrumentTestJob job;
        ASSERT_TRUE(job.doc.OnNewDocument());
        Theodolite& theodolite = job.AddTheodolite();
        theodolite.SetPlacement(Placement(Vector(0, 0, 30), Vector(1, 2, 3)));
        Observe(theodolite, job.doc, Vector(10, 5, 4));
        EDMTheodolite& station = job.AddTotalStation();
        Observe(station, job.doc, Vector(10, 5, 4));
        ASSERT_TRUE(job.doc.OnSaveDocument(path.c_str()));
    }
    InstrumentTestJob job;
    ASSERT_TRUE(job.doc.OnOpenDocument(path.c_str()));
    CollectionInstruments& instruments = job.ActiveCollection().GetInstruments();
    ASSERT_EQ(instruments.GetSize(), 2u);
    auto* theodolite = DYNAMIC_DOWNCAST(Theodolite, instruments.GetAt(0ul));
    auto* station = DYNAMIC_DOWNCAST(EDMTheodolite, instruments.GetAt(1ul));
    ASSERT_TRUE(theodolite && station);
    EXPECT_FALSE(theodolite->IsKindOf(RUNTIME_CLASS(EDMTheodolite)));
    EXPECT_EQ(theodolite->GetHorizontalUncertainty(), 1.5);
    EXPECT_EQ(station->GetDistanceProportional(), 4e-6);
    auto* polar = DYNAMIC_DOWNCAST(EDMShot, station->GetMeasurements().GetAt(1ul));
    ASSERT_NE(polar, nullptr);
    Vector point;
    ASSERT_EQ(station->PointAtTarget(MeasurementIndex(1), point), 1);
    ExpectNearVector(point, Vector(10, 5, 4));
    ExpectNearVector(*PointNamed(job.doc).GetPosition(), Vector(10, 5, 4));
}

// Added with the default model code, whose row is the "Stand" under every instrument: the name and the
// defaults come from the instrument's own row, not from the stand's (which has neither).
TEST(Theodolite, NewStationsTakeTheirRowsNameAndUncertaintyDefaults)
{
    InstrumentTestJob job;
    job.doc.m_nUnits = 2; // millimetres
    Theodolite& theodolite = job.AddTheodolite();
    EXPECT_EQ(theodolite.GetName(), "Theodolite");
    EXPECT_EQ(theodolite.GetModelCode(), 39);
    EXPECT_EQ(theodolite.GetHorizontalUncertainty(), 1.5);
    EXPECT_EQ(theodolite.GetVerticalUncertainty(), 2.5);
    EDMTheodolite& station = job.AddTotalStation();
    EXPECT_EQ(station.GetName(), "Total Station");
    EXPECT_EQ(station.GetHorizontalUncertainty(), 2.0);
    EXPECT_EQ(station.GetVerticalUncertainty(), 3.0);
    EXPECT_NEAR(station.GetDistanceConstant(), 12.7, 1e-12); // half an inch
    EXPECT_NEAR(station.GetDistanceProportional(), 4e-6, 1e-18);

    // The document's "load defaults" puts them back after an edit.
    station.SetAngleUncertainties(9, 9);
    station.SetDistanceErrors(9, 9);
    station.LoadDefaultUncertainties();
    EXPECT_EQ(station.GetHorizontalUncertainty(), 2.0);
    EXPECT_NEAR(station.GetDistanceConstant(), 12.7, 1e-12);
}

TEST(Theodolite, CopiesParametersOnlyFromItsOwnKind)
{
    InstrumentTestJob job;
    Theodolite& theodolite = job.AddTheodolite();
    EDMTheodolite& station = job.AddTotalStation();
    XYZDevice& tracker = job.AddTracker();
    station.SetAngleUncertainties(4, 5);
    station.SetDistanceErrors(0.1, 2e-6);

    EXPECT_EQ(theodolite.CopyParametersFrom(station), 1); // an EDM theodolite is a theodolite
    EXPECT_EQ(theodolite.GetHorizontalUncertainty(), 4.0);
    EXPECT_EQ(theodolite.GetVerticalUncertainty(), 5.0);
    EXPECT_EQ(theodolite.CopyParametersFrom(tracker), 0);

    EDMTheodolite& other = job.AddTotalStation();
    EXPECT_EQ(other.CopyParametersFrom(theodolite), 0); // no distance errors to take
    EXPECT_EQ(other.GetHorizontalUncertainty(), 2.0);
    EXPECT_EQ(other.CopyParametersFrom(station), 1);
    EXPECT_EQ(other.GetDistanceConstant(), 0.1);
    EXPECT_EQ(other.GetDistanceProportional(), 2e-6);
}

TEST(Theodolite, TwoStationsIntersectAKnownPointAndLeaveTheirPointingErrors)
{
    InstrumentTestJob job;
    Theodolite& left = job.AddTheodolite();
    Theodolite& right = job.AddTheodolite();
    left.SetPlacement(Placement(Vector(0, 0, 20), Vector(0, 0, 0)));
    right.SetPlacement(Placement(Vector(5, -3, 170), Vector(100, 0, 10)));
    const Vector known(40, 60, 25);
    auto& first = dynamic_cast<TheoShot&>(Observe(left, job.doc, known));
    auto& second = dynamic_cast<TheoShot&>(Observe(right, job.doc, known));

    Target& point = PointNamed(job.doc);
    ExpectNearVector(*point.GetPosition(), known, 1e-7);
    EXPECT_TRUE(point.IsIntersectionResult());
    EXPECT_NEAR(first.GetAngularError(), 0.0, 1e-7);
    EXPECT_NEAR(second.GetLinearError(), 0.0, 1e-7);

    // A second look of the left station off by 0.01 degree in H: the point moves; each record's pointing
    // errors are the angle between its ray and the computed point, and sin of it times the distance.
    auto& third = dynamic_cast<TheoShot&>(Observe(left, job.doc, known));
    third.SetAngles(third.GetHorizontal() + 0.01, third.GetVertical());
    Vector solved;
    {
        BlobRef group;
        ASSERT_TRUE(job.doc.GetDatabase().FindGroup(job.ActiveCollection().GetName(), "Points", group));
        TargetIndex index;
        ASSERT_TRUE(job.doc.GetDatabase().GetTargetGroup(group)->GetTargets().FindTarget("P1", index));
        ASSERT_TRUE(job.doc.RecomputeTarget(TargetRef(group, index)));
        solved = *point.GetPosition();
    }
    for (auto [shot, station] : {std::pair<TheoShot*, Theodolite*>{&first, &left}, {&second, &right}, {&third, &left}}) {
        Ray ray;
        ASSERT_EQ(station->RayToTargetTheo(*shot, ray), 1);
        const Vector toPoint = solved - ray.GetOrigin();
        const double angle = ray.GetNormal().AngleBetween(toPoint);
        EXPECT_NEAR(shot->GetAngularError(), angle, 1e-12);
        EXPECT_NEAR(shot->GetLinearError(), std::sin(angle * DTR) * toPoint.Length(), 1e-12);
    }
    // The newer look of the same station replaces the first (the job's default use of prior measurements),
    // whose error is still filled.
    EXPECT_FALSE(first.IsActive());
    EXPECT_GT(first.GetAngularError(), 0.005);

    // Back to the first look: the known point again, and the inactive record's error filled as well.
    third.SetActive(false);
    first.SetActive(true);
    point.SetComputed(false);
    ASSERT_TRUE(job.doc.ComputeTargetFromMeasurements(point, nullptr, true));
    ExpectNearVector(*point.GetPosition(), known, 1e-7);
    EXPECT_GT(third.GetAngularError(), 0.005);
}

TEST(Theodolite, OneStationAloneGivesNoPoint)
{
    InstrumentTestJob job;
    Theodolite& theodolite = job.AddTheodolite();
    Observe(theodolite, job.doc, Vector(3, 4, 5));
    Observe(theodolite, job.doc, Vector(3, 4, 5));
    EXPECT_FALSE(PointNamed(job.doc).IsComputed());
    Vector point;
    for (int index : {0, 1, 2, 9})
        EXPECT_EQ(theodolite.PointAtTarget(MeasurementIndex(index), point), 0) << index;
    EXPECT_EQ(theodolite.PointAtTargetEDM(*theodolite.GetMeasurements().GetAt(1ul), point), 0);
}

TEST(EDMTheodolite, EveryShotGivesItsPointWithTheScaleFactor)
{
    InstrumentTestJob job;
    EDMTheodolite& station = job.AddTotalStation();
    station.SetPlacement(Placement(Vector(10, 20, 30), Vector(1, -2, 3)));
    station.SetScaleFactor(1.25);
    const Vector known(30, 5, -7);
    auto& shot = dynamic_cast<EDMShot&>(Observe(station, job.doc, known));
    EXPECT_NEAR(shot.GetDistance() * 1.25, known.Distance(Vector(1, -2, 3)), 1e-9);
    Vector point;
    ASSERT_EQ(station.PointAtTarget(MeasurementIndex(1), point), 1);
    ExpectNearVector(point, known);
    ExpectNearVector(*PointNamed(job.doc).GetPosition(), known, 1e-9);
    Ray ray;
    ASSERT_EQ(station.RayToTarget(MeasurementIndex(1), ray), 1);
    EXPECT_NEAR(ray.GetLength(), known.Distance(Vector(1, -2, 3)), 1e-9);

    // A shot without distance gives no point and a ray without length.
    shot.SetDistance(-1.0);
    EXPECT_EQ(station.PointAtTarget(MeasurementIndex(1), point), 0);
    EXPECT_EQ(station.PointAtTarget(MeasurementIndex(0), point), 0); // the new live record
    ASSERT_EQ(station.RayToTarget(MeasurementIndex(1), ray), 1);
    EXPECT_FALSE(ray.HasLength());
}

TEST(EDMTheodolite, UncertaintyAcrossAndAlongTheLineOfSight)
{
    InstrumentTestJob job;
    EDMTheodolite& station = job.AddTotalStation();
    station.SetAngleUncertainties(1, 1);
    station.SetDistanceErrors(0.025, 0.000002);
    Measurement& record = Observe(station, job.doc, Vector(1000, 0, 0));
    ASSERT_NEAR(dynamic_cast<EDMShot&>(record).GetDistance(), 1000.0, 1e-9);
    Vector uncertainty;
    ASSERT_TRUE(station.GetMeasurementUncertainty(MeasurementIndex(1), uncertainty));
    const double across = std::sin(1.0 / 3600.0 * M_PI / 180.0) * 1000.0;
    EXPECT_NEAR(uncertainty.x, across, 1e-12);
    EXPECT_NEAR(uncertainty.y, across, 1e-12);
    EXPECT_NEAR(uncertainty.z, 0.027, 1e-12);
    EXPECT_NEAR(across, 0.004848, 1e-6);
}

TEST(EDMTheodolite, LengthUnitChangeScalesDistancesOnly)
{
    InstrumentTestJob job;
    EDMTheodolite& station = job.AddTotalStation();
    station.SetAngleUncertainties(1, 2);
    station.SetDistanceErrors(0.5, 3e-6);
    auto& shot = dynamic_cast<EDMShot&>(Observe(station, job.doc, Vector(0, 0, 10)));
    station.ScaleLengths(25.4);
    EXPECT_NEAR(shot.GetDistance(), 254.0, 1e-9);
    EXPECT_NEAR(shot.GetVertical(), 0.0, 1e-12);
    EXPECT_EQ(station.GetDistanceConstant(), 12.7);
    EXPECT_EQ(station.GetDistanceProportional(), 3e-6);
    EXPECT_EQ(station.GetHorizontalUncertainty(), 1.0);
}

TEST(TheoShot, PerturbationDrawsFromTheInstrumentsUncertaintyAndThePointingError)
{
    struct Case {
        const char* what;
        double horizontalSeconds;
        double verticalSeconds;
        double pointingError;
        double expectedHorizontalScale; // degrees per unit draw
        double expectedVerticalScale;
    } cases[] = {
        {"zero uncertainty, not computed", 0, 0, -1, 0, 0},
        {"zero uncertainty, no pointing error", 0, 0, 0, 0, 0},
        {"uncertainty only when not computed", 36, 72, -1, 0.01, 0.02},
        {"uncertainty plus the pointing error", 36, 72, 0.5, 0.51, 0.52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentTestJob job;
        Theodolite& theodolite = job.AddTheodolite();
        theodolite.SetAngleUncertainties(c.horizontalSeconds, c.verticalSeconds);
        std::unique_ptr<Measurement> record(theodolite.NewMeasurement());
        auto& shot = dynamic_cast<TheoShot&>(*record);
        shot.SetAngles(100, 80);
        shot.SetPointingErrors(c.pointingError, -1);
        shot.SaveReading();
        job.doc.GetRandomGenerator().Seed(17);
        RandomDataGenerator same(17);
        shot.PerturbReading();
        EXPECT_NEAR(shot.GetHorizontal(), 100 + same.GaussianRandom() * c.expectedHorizontalScale, 1e-12);
        EXPECT_NEAR(shot.GetVertical(), 80 + same.GaussianRandom() * c.expectedVerticalScale, 1e-12);
        shot.RestoreReading();
        EXPECT_EQ(shot.GetHorizontal(), 100.0);
        EXPECT_EQ(shot.GetVertical(), 80.0);
    }
}

TEST(EDMShot, PerturbationAddsTheDistanceErrorAsAThirdDraw)
{
    InstrumentTestJob job;
    EDMTheodolite& station = job.AddTotalStation();
    station.SetAngleUncertainties(3.6, 3.6);
    station.SetDistanceErrors(0.2, 1e-4);
    std::unique_ptr<Measurement> record(station.NewMeasurement());
    auto& shot = dynamic_cast<EDMShot&>(*record);
    shot.SetAngles(10, 20);
    shot.SetDistance(1000);
    shot.SaveReading();
    job.doc.GetRandomGenerator().Seed(3);
    RandomDataGenerator same(3);
    shot.PerturbReading();
    EXPECT_NEAR(shot.GetHorizontal(), 10 + same.GaussianRandom() * 0.001, 1e-12);
    EXPECT_NEAR(shot.GetVertical(), 20 + same.GaussianRandom() * 0.001, 1e-12);
    EXPECT_NEAR(shot.GetDistance(), 1000 + same.GaussianRandom() * 0.3, 1e-12);
    shot.RestoreReading();
    EXPECT_EQ(shot.GetDistance(), 1000.0);
}

TEST(Theodolite, TextsFieldsJointsAndPackets)
{
    InstrumentTestJob job;
    job.doc.m_nUnits = 2; // millimetres: packets carry inches
    EDMTheodolite& station = job.AddTotalStation();
    CString text;
    station.GetLiveReadingText(text);
    EXPECT_EQ(text, "Theta = 180.000000  Phi = 0.000000  Z = -1.000000");
    EXPECT_EQ(station.GetJointCount(), 3);
    CStringArray names;
    station.GetJointNames(names);
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[0], "Horizontal");
    EXPECT_EQ(names[2], "Distance");
    station.SetJointValue(0, 45);
    station.SetJointValue(1, 91);
    station.SetJointValue(2, 254);
    EXPECT_EQ(station.GetJointValue(0), 45.0);
    EXPECT_EQ(station.GetJointValue(1), 91.0);
    EXPECT_EQ(station.GetJointValue(2), 254.0);

    // The live record into a packet and back.
    std::unique_ptr<VXIPMeasData> data(station.NewMeasData());
    auto* polar = DYNAMIC_DOWNCAST(VXIPMeasDataEDMTheo, data.get());
    ASSERT_NE(polar, nullptr);
    station.GetMeasurements().GetAt(0ul)->FillMeasData(*polar);
    EXPECT_EQ(polar->m_horizontal, 45.0);
    EXPECT_NEAR(polar->m_distance, 10.0, 1e-12);
    std::unique_ptr<Measurement> copy(station.NewMeasurement());
    copy->SetFromMeasData(*polar);
    auto& shot = dynamic_cast<EDMShot&>(*copy);
    EXPECT_EQ(shot.GetVertical(), 91.0);
    EXPECT_NEAR(shot.GetDistance(), 254.0, 1e-9);

    double values[3];
    CString time, user, active;
    int xyz = 7;
    shot.GetReportFields(values, time, user, active, xyz);
    EXPECT_EQ(values[2], shot.GetDistance());
    EXPECT_EQ(active, "Yes");
    EXPECT_EQ(xyz, 0);
    text.Empty();
    shot.GetListText(text);
    EXPECT_EQ(text.Find("Theta=45.000000  Phi=91.000000  Z=254.000000 "), 0) << text;

    Theodolite& theodolite = job.AddTheodolite();
    EXPECT_EQ(theodolite.GetJointCount(), 2);
    TheoShot angles;
    angles.GetReportFields(values, time, user, active, xyz);
    EXPECT_EQ(values[2], -1.0);
    EXPECT_EQ(job.AddTracker().GetJointCount(), -1);
}

TEST(Theodolite, StoringTheLiveReadingKeepsItsAnglesAndDistance)
{
    InstrumentTestJob job;
    EDMTheodolite& station = job.AddTotalStation();
    station.SetJointValue(0, 10);
    station.SetJointValue(1, 80);
    station.SetJointValue(2, 50);
    ASSERT_TRUE(station.StoreCurrentReading(job.ActiveCollection().GetName(), "Points", "P1"));
    ASSERT_EQ(station.GetMeasurements().GetSize(), 2u);
    auto* stored = DYNAMIC_DOWNCAST(EDMShot, station.GetMeasurements().GetAt(1ul));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetInstrument(), &station);
    EXPECT_EQ(stored->GetHorizontal(), 10.0);
    EXPECT_EQ(stored->GetDistance(), 50.0);
    EXPECT_TRUE(PointNamed(job.doc).IsComputed()); // a polar shot is a point by itself
}

TEST(Theodolite, OffsettingTheAzimuthWhileDisconnected)
{
    InstrumentTestJob job;
    Theodolite& theodolite = job.AddTheodolite();
    auto& stored = dynamic_cast<TheoShot&>(Observe(theodolite, job.doc, Vector(0, -5, 0)));
    const int logged = theodolite.GetLog().GetCount();
    job.host.AnswerMessageBox(IDOK, " Unable to send Azimuth correction packet to the instrument interface. ");
    EXPECT_FALSE(theodolite.OffsetAzimuth(2.5));
    EXPECT_NEAR(stored.GetHorizontal(), 92.5, 1e-12);
    EXPECT_EQ(theodolite.GetJointValue(0), 182.5); // the live record too
    ASSERT_EQ(theodolite.GetLog().GetCount(), logged + 1);
    const LogEntry& entry = theodolite.GetLog().GetEntry(logged);
    EXPECT_EQ(entry.GetTitle(), "All Azimuth measurements offset by 2.500000");
    EXPECT_EQ(entry.GetSignificance(), LogEntry::eDataChange);
}

TEST(TheoShot, EditingTellsWhetherThePointMustBeRecomputed)
{
    struct Case {
        const char* what;
        bool polar;
        double distance;
        std::function<void(DEDMTheoShot&)> operatorDoes;
        bool recompute;
        double horizontal;
        double distanceAfter;
    } cases[] = {
        {"angles, OK unchanged", false, 0, [](DEDMTheoShot& d) { UserActions::Click(d, IDOK); }, false, 12.5, 0},
        {"angles, H typed", false, 0,
         [](DEDMTheoShot& d) {
             UserActions::Type(d, IDC_SHOT_VALUE1, "13");
             UserActions::Click(d, IDOK);
         },
         true, 13, 0},
        {"polar, distance typed", true, 100,
         [](DEDMTheoShot& d) {
             EXPECT_TRUE(d.GetDlgItem(IDC_SHOT_VALUE3)->IsWindowVisible());
             UserActions::Type(d, IDC_SHOT_VALUE3, "101");
             UserActions::Click(d, IDOK);
         },
         true, 12.5, 101},
        {"polar without distance: the field is hidden and the value stays", true, -1,
         [](DEDMTheoShot& d) {
             EXPECT_FALSE(d.GetDlgItem(IDC_SHOT_VALUE3)->IsWindowVisible());
             UserActions::Type(d, IDC_SHOT_VALUE3, "55");
             UserActions::Click(d, IDOK);
         },
         false, 12.5, -1},
        {"polar, cancel", true, 100,
         [](DEDMTheoShot& d) {
             UserActions::Type(d, IDC_SHOT_VALUE1, "1");
             UserActions::Click(d, IDCANCEL);
         },
         false, 12.5, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentTestJob job;
        Theodolite& station = c.polar ? job.AddTotalStation() : job.AddTheodolite();
        std::unique_ptr<Measurement> record(station.NewMeasurement());
        auto& shot = dynamic_cast<TheoShot&>(*record);
        shot.SetAngles(12.5, 88);
        if (auto* polar = DYNAMIC_DOWNCAST(EDMShot, &shot))
            polar->SetDistance(c.distance);
        job.host.AnswerModal<DEDMTheoShot>([&c](DEDMTheoShot& dialog) {
            if (!c.polar) {
                EXPECT_FALSE(dialog.GetDlgItem(IDC_SHOT_VALUE3)->IsWindowVisible());
            }
            EXPECT_EQ(dialog.m_label1, "Theta");
            c.operatorDoes(dialog);
        });
        EXPECT_EQ(shot.Edit(), c.recompute);
        EXPECT_EQ(shot.GetHorizontal(), c.horizontal);
        EXPECT_EQ(shot.GetVertical(), 88.0);
        if (auto* polar = DYNAMIC_DOWNCAST(EDMShot, &shot)) {
            EXPECT_EQ(polar->GetDistance(), c.distanceAfter);
        }
    }
}

// Shown with 4 decimals and confirmed unchanged: a total station's values count as unchanged, a
// theodolite's angles as changed, since only the total station compares with what was shown.
TEST(TheoShot, AnUnchangedShownValueIsNoChangeOnlyForATotalStation)
{
    for (const bool polar : {true, false}) {
        SCOPED_TRACE(polar ? "total station" : "theodolite");
        InstrumentTestJob job;
        job.app.SetDisplayPrecision(4);
        Theodolite& station = polar ? job.AddTotalStation() : job.AddTheodolite();
        std::unique_ptr<Measurement> record(station.NewMeasurement());
        auto& shot = dynamic_cast<TheoShot&>(*record);
        shot.SetAngles(12.123456789, 88);
        if (auto* edm = DYNAMIC_DOWNCAST(EDMShot, &shot))
            edm->SetDistance(100.000042);
        job.host.AnswerModal<DEDMTheoShot>([](DEDMTheoShot& dialog) { UserActions::Click(dialog, IDOK); });
        EXPECT_EQ(shot.Edit(), !polar);
        EXPECT_EQ(shot.GetHorizontal(), 12.1235);
    }
}

TEST(EDMTheodolite, UncertaintyDialogTakesPartsPerMillion)
{
    InstrumentTestJob job;
    EDMTheodolite& station = job.AddTotalStation();
    station.SetDistanceErrors(0.1, 2e-6);
    job.host.AnswerModal<DUncertEDM>([](DUncertEDM& dialog) {
        EXPECT_NEAR(dialog.m_distancePpm, 2.0, 1e-9);
        UserActions::Type(dialog, IDC_UNCERT_HORIZONTAL, "0.8");
        UserActions::Type(dialog, IDC_UNCERT_DISTANCE_PPM, "5");
        UserActions::Click(dialog, IDOK);
    });
    station.EditUncertaintyParameters();
    EXPECT_EQ(station.GetHorizontalUncertainty(), 0.8);
    EXPECT_NEAR(station.GetDistanceProportional(), 5e-6, 1e-18);
    EXPECT_EQ(station.GetDistanceConstant(), 0.1);
}

// The numeric fields of the measurement and uncertainty dialogs go through the program's number
// exchange: they show the display decimals.
TEST(Theodolite, DialogNumbersShowTheDisplayDecimals)
{
    InstrumentTestJob job;
    job.app.SetDisplayPrecision(4);
    Theodolite& theodolite = job.AddTheodolite();
    theodolite.SetAngleUncertainties(0.123456, 2.5);
    job.host.AnswerModal<DUncertTheo>([](DUncertTheo& dialog) {
        CString horizontal, vertical;
        dialog.GetDlgItemText(IDC_UNCERT_HORIZONTAL, horizontal);
        dialog.GetDlgItemText(IDC_UNCERT_VERTICAL, vertical);
        EXPECT_EQ(horizontal, "0.1235");
        EXPECT_EQ(vertical, "2.5");
        UserActions::Type(dialog, IDC_UNCERT_VERTICAL, "0.75");
        UserActions::Click(dialog, IDOK);
    });
    theodolite.EditUncertaintyParameters();
    EXPECT_EQ(theodolite.GetVerticalUncertainty(), 0.75);

    std::unique_ptr<Measurement> record(theodolite.NewMeasurement());
    record->SetOffsets(0.0123456, 1.5);
    job.host.AnswerModal<DEDMTheoShot>([](DEDMTheoShot& dialog) {
        CString planar, radial;
        dialog.GetDlgItemText(IDC_SHOT_PLANAR_OFFSET, planar);
        dialog.GetDlgItemText(IDC_SHOT_RADIAL_OFFSET, radial);
        EXPECT_EQ(planar, "0.0123");
        EXPECT_EQ(radial, "1.5");
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(record->Edit());
}
