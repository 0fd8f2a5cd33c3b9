// Digital levels and their height records: stored forms, heights of known points, simulation noise,
// editing, level data files, and what a point computed from a height shows.
#include "instruments/devices/level/DigitalLevel.h"
#include "document/TextExchange.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/level/DDigitalLevelUncertainty.h"
#include "instruments/devices/level/DLevelShot.h"
#include "instruments/devices/level/LevelShot.h"
#include "instruments/devices/theo/EDMTheodolite.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/RandomDataGenerator.h"
#include "olmarek/Ray.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

using platform::UserActions;

LevelShot& NewShot(DigitalLevel& level, std::unique_ptr<Measurement>& owner)
{
    owner.reset(level.NewMeasurement());
    return dynamic_cast<LevelShot&>(*owner);
}

} // namespace

TEST(LevelShot, StoredFormIsTheRecordThenVersionAndElevation)
{
    LevelShot written;
    written.SetNames("C", "G", "P1");
    written.SetElevation(12.25);
    Measurement base;
    base.SetNames("C", "G", "P1");
    const RecordBytes bytes = Store(written);
    EXPECT_EQ(bytes, Golden().Bytes(Store(base)).Byte(0).Double(12.25).bytes());
    LevelShot read;
    Load(bytes, read);
    EXPECT_EQ(read.GetElevation(), 12.25);
    EXPECT_EQ(read.GetTargetName(), "P1");
    EXPECT_TRUE(EveryPrefixThrows<LevelShot>(bytes));

    DigitalLevel level;
    level.SetElevationUncertainty(0.002);
    Instrument plain;
    const RecordBytes levelBytes = Store(level);
    EXPECT_EQ(levelBytes, Golden().Bytes(Store(plain)).Byte(0).Double(0.002).bytes());
    DigitalLevel levelRead;
    Load(levelBytes, levelRead);
    EXPECT_EQ(levelRead.GetElevationUncertainty(), 0.002);
}

TEST(DigitalLevel, HeightsOfKnownPointsInTheLevelsFrameAndNoRayOrPoint)
{
    InstrumentTestJob job;
    DigitalLevel& level = job.AddLevel();
    Transform placement;
    placement.SetRotation(Vector(90, 0, 0)); // the level's z is the world's -y
    placement.SetTranslation(Vector(1, 2, 3));
    level.SetPlacement(placement);
    level.SetScaleFactor(2.0);
    const Vector world = placement * Vector(4, 5, 6);
    std::unique_ptr<Measurement> record(level.MakeMeasurementToPoint(world));
    auto& shot = dynamic_cast<LevelShot&>(*record);
    EXPECT_NEAR(shot.GetElevation(), 3.0, 1e-12); // 6 / scale 2

    const MeasurementIndex index = level.AddMeasurement(record.release(), false);
    double elevation = 0.0;
    EXPECT_TRUE(level.GetElevation(index, elevation));
    EXPECT_NEAR(elevation, 3.0, 1e-12);
    EXPECT_FALSE(level.GetElevation(MeasurementIndex(99), elevation));
    Vector point;
    Ray ray;
    EXPECT_EQ(level.PointAtTarget(index, point), 0);
    EXPECT_EQ(level.RayToTarget(index, ray), 0);
    Vector uncertainty;
    level.SetElevationUncertainty(0.01);
    EXPECT_TRUE(level.GetMeasurementUncertainty(index, uncertainty));
    EXPECT_EQ(uncertainty.z, 0.01);
    EXPECT_EQ(uncertainty.x, 0.0);
}

TEST(DigitalLevel, NoiseUnitChangesAndParametersFromOtherKinds)
{
    InstrumentTestJob job;
    DigitalLevel& level = job.AddLevel();
    level.SetElevationUncertainty(0.5);
    std::unique_ptr<Measurement> owner;
    LevelShot& shot = NewShot(level, owner);
    shot.SetElevation(10.0);
    shot.SaveReading();
    job.doc.GetRandomGenerator().Seed(5);
    RandomDataGenerator same(5);
    shot.PerturbReading();
    EXPECT_NEAR(shot.GetElevation(), 10.0 + 0.5 * same.GaussianRandom(), 1e-12);
    shot.RestoreReading();
    EXPECT_EQ(shot.GetElevation(), 10.0);

    // A unit change scales the reading and its saved copy.
    shot.SaveReading();
    shot.ScaleLengths(25.4);
    shot.RestoreReading();
    EXPECT_NEAR(shot.GetElevation(), 254.0, 1e-12);
    level.ScaleLengths(2.0);
    EXPECT_EQ(level.GetElevationUncertainty(), 1.0);

    EDMTheodolite& station = job.AddTotalStation();
    EXPECT_EQ(level.CopyParametersFrom(station), 0);
    EXPECT_EQ(level.GetElevationUncertainty(), 1.0);
    DigitalLevel& other = job.AddLevel();
    other.SetElevationUncertainty(0.25);
    EXPECT_EQ(level.CopyParametersFrom(other), 1);
    EXPECT_EQ(level.GetElevationUncertainty(), 0.25);

    double values[3];
    CString time, user, active;
    int xyz = 0;
    shot.GetReportFields(values, time, user, active, xyz);
    EXPECT_EQ(values[2], shot.GetElevation());
    EXPECT_EQ(values[0], 0.0);
    EXPECT_EQ(xyz, 1);
}

TEST(LevelShot, EditingTellsWhetherThePointMustBeRecomputed)
{
    // The elevation as the field shows it at the display precision: OK takes back what it shows.
    constexpr double kShown = -1.0;
    struct Case {
        const char* what;
        std::function<void(DLevelShot&)> operatorDoes;
        bool recompute;
        double elevationAfter;
        bool activeAfter;
    } cases[] = {
        {"OK untouched", [](DLevelShot& d) { UserActions::Click(d, IDOK); }, false, kShown, true},
        {"use flag changed",
         [](DLevelShot& d) {
             UserActions::Click(d, IDC_SHOT_ACTIVE);
             UserActions::Click(d, IDOK);
         },
         true, kShown, false},
        {"elevation typed",
         [](DLevelShot& d) {
             UserActions::Type(d, IDC_SHOT_VALUE3, "2.5");
             UserActions::Click(d, IDOK);
         },
         true, 2.5, true},
        {"cancel",
         [](DLevelShot& d) {
             UserActions::Type(d, IDC_SHOT_VALUE3, "7");
             UserActions::Click(d, IDCANCEL);
         },
         false, 1.123456789, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentTestJob job;
        std::unique_ptr<Measurement> owner;
        LevelShot& shot = NewShot(job.AddLevel(), owner);
        shot.SetElevation(1.123456789);
        shot.SetActive(true);
        job.host.AnswerModal<DLevelShot>([&c](DLevelShot& dialog) { c.operatorDoes(dialog); });
        EXPECT_EQ(shot.Edit(), c.recompute);
        const double expected = c.elevationAfter == kShown ? RoundToDisplayPrecision(1.123456789) : c.elevationAfter;
        EXPECT_EQ(shot.GetElevation(), expected);
        EXPECT_EQ(shot.IsActive(), c.activeAfter);
    }
}

TEST(LevelShot, OkOnAFieldShowingFewerDecimalsIsNoChange)
{
    InstrumentTestJob job;
    std::unique_ptr<Measurement> owner;
    LevelShot& shot = NewShot(job.AddLevel(), owner);
    shot.SetElevation(1.123456789);
    const RaisedDisplayPrecision fourDecimals(4);
    job.host.AnswerModal<DLevelShot>([](DLevelShot& dialog) { UserActions::Click(dialog, IDOK); });
    EXPECT_FALSE(shot.Edit()) << "the operator left the shown value as it was";
    EXPECT_EQ(shot.GetElevation(), 1.1235) << "the shown value is what comes back";
}

TEST(DigitalLevel, UncertaintyDialogEditsTheElevationError)
{
    InstrumentTestJob job;
    DigitalLevel& level = job.AddLevel();
    job.app.SetDisplayPrecision(4);
    level.SetElevationUncertainty(0.123456);
    job.host.AnswerModal<DDigitalLevelUncertainty>([](DDigitalLevelUncertainty& dialog) {
        CString shown;
        dialog.GetDlgItemText(IDC_LEVEL_ELEVATION_ERROR, shown);
        EXPECT_EQ(shown, "0.1235"); // the program's number exchange
        UserActions::Type(dialog, IDC_LEVEL_ELEVATION_ERROR, "0.03");
        UserActions::Click(dialog, IDOK);
    });
    level.EditUncertaintyParameters();
    EXPECT_EQ(level.GetElevationUncertainty(), 0.03);
}

TEST(DigitalLevel, LevelDataFiles)
{
    struct Case {
        const char* what;
        const char* content;
        bool imported;
        int records;
        double firstElevation;
        const char* lastLine;
    } cases[] = {
        {"empty file", "", true, 0, 0, "Imported 0 level measurements."},
        {"two lines, the fourth item ignored", "Points,P1,1.5,note\nPoints,P2,-2\n", true, 2, 1.5,
         "Imported 2 level measurements."},
        {"decimal comma: the integer part", "Points,P1,3,75\n", true, 1, 3.0, "Imported 1 level measurements."},
        {"blank line stops the import", "Points,P1,1\n\nPoints,P2,2\n", false, 1, 1.0,
         "Invalid format.  Should be: <group>, <target>, <elevation>"},
        {"header line", "Group,Point,Elevation\nPoints,P1,1\n", false, 0, 0,
         "Invalid format.  Should be: <group>, <target>, <elevation>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentTestJob job;
        DigitalLevel& level = job.AddLevel();
        ScratchFolder folder;
        ScratchFolder::Write(folder / "levels.csv", c.content);
        CStringArray report;
        EXPECT_EQ(level.ImportLevelData((folder / "levels.csv").c_str(), report), c.imported);
        ASSERT_GT(report.GetSize(), 0);
        EXPECT_EQ(report[report.GetSize() - 1], c.lastLine);
        ASSERT_EQ(int(level.GetMeasurements().GetSize()) - 1, c.records);
        if (c.records == 0)
            continue;
        const auto& first = dynamic_cast<const LevelShot&>(*level.GetMeasurements().GetAt(1ul));
        EXPECT_EQ(first.GetElevation(), c.firstElevation);
        EXPECT_EQ(first.GetGroupName(), "Points");
        EXPECT_EQ(first.GetTargetName(), "P1");
        EXPECT_EQ(first.GetInfoLines()[0], "Imported from level data file");
        // Each record is bound to its point, which the import creates.
        EXPECT_TRUE(job.doc.GetDatabase().IsValidTargetRef(first.GetTargetRef()));
    }
    CStringArray report;
    InstrumentTestJob job;
    EXPECT_FALSE(job.AddLevel().ImportLevelData("/nonexistent/levels.csv", report));
    EXPECT_EQ(report[0], "Unable to open level measurements file.");
}

TEST(DigitalLevel, AHeightMarksItsPointAndGivesItNoPosition)
{
    InstrumentTestJob job;
    DigitalLevel& level = job.AddLevel();
    ScratchFolder folder;
    CStringArray report;
    ScratchFolder::Write(folder / "levels.csv", "Points,P1,4.5\n");
    ASSERT_TRUE(level.ImportLevelData((folder / "levels.csv").c_str(), report));
    const TargetRef point = level.GetMeasurements().GetAt(1ul)->GetTargetRef();
    Target& target = *job.doc.GetDatabase().GetTarget(point);
    *target.GetPosition() = Vector(1, 2, 3);
    EXPECT_FALSE(job.doc.RecomputeTarget(point));
    EXPECT_TRUE(target.HasElevation());
    EXPECT_EQ(*target.GetPosition(), Vector(1, 2, 3));
}
