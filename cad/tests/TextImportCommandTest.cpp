// Text point imports through the document's commands: the options dialog answered as an operator
// would, the items checked in the job against the file's numbers taken through the working frame.
#include "app/CTApp.h"
#include "cad/VXTextImport.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/xyz/UncertXyzShot.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/Frame.h"
#include "objects/GVector.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "objects/VectorContainerGVectorArray.h"
#include "objects/VectorTolerance.h"
#include "objects/WeightSet.h"
#include "olmarek/Transform.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/UserActions.h"
#include "quillon/DTextImportOptions.h"
#include "quillon/QuillonResources.h"
#include "res/resource.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {
using platform::UserActions;

// World() and the checks multiply file numbers by this to get job units.
constexpr double kMm = 1 / 25.4; // a millimetre in the job's inches

// One XYZ instrument model, code 64.
const char* const kXyzModel = "10\n39\nStand\n0\n3\n64 (xyz.png)\nXYZ\n0 0 0 0\n0\nEND\n";

// What the scripted operator enters in the options dialog; everything but the format has a
// default.
struct Options
{
    const char* format;
    int units = TextImport::Millimetres;
    // Null leaves the name that the dialog proposes.
    const char* name = nullptr;
    bool cloud = false;
};

// Every test imports into a job in inches from files in millimetres, through a working frame that
// differs from the world, so a missed unit or frame shows up in the coordinates.
class TextPointImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Loaded before any import, since points with uncertainties need an instrument model to
        // make their instrument from.
        app.GetInstrumentList().LoadFromText(kXyzModel);
        doc.SetInstrumentLinksPermitted(false);
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 4; // inches
        // A working frame turned a quarter about Z and moved, so that working and world differ.
        Transform working;
        // An import that ignored the frame would be out by about 100 inches, and one that ignored
        // only the turn would mix up X and Y.
        working.SetRotation(0, 0, 90);
        working.SetTranslation(100, 0, 0);
        BlobRef frame;
        // Fills in the reference of the new frame, which the next call needs.
        doc.AddNamedFrame(frame, working, "Work");
        ASSERT_TRUE(doc.SetWorkingFrame(frame));
    }

    // Returns the full path, which the log titles are compared with.
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = folder / name;
        ScratchFolder::Write(path, text);
        return path;
    }
    void Answer(const Options& options)
    {
        // The options are captured by value because the lambda runs only when the dialog opens, by
        // which time a temporary passed by the caller could be gone.
        ui.AnswerModal<DTextImportOptions>([options](DTextImportOptions& dialog) {
            int format = -1;
            // The format is looked up by name, so the tests do not depend on its place in the
            // list. The index found is also the row to select.
            ASSERT_TRUE(TextImport().FindFormatByName(options.format, format)) << options.format;
            UserActions::Select(dialog, quillon::IDC_TEXT_FORMAT, format);
            UserActions::Select(dialog, quillon::IDC_TEXT_UNITS, options.units);
            if (options.name)
                UserActions::Type(dialog, quillon::IDC_TEXT_OBJECT_NAME, options.name);
            // Clicked only when a cloud is wanted; otherwise the box keeps the state the dialog
            // opens it in.
            if (options.cloud)
                UserActions::Click(dialog, quillon::IDC_TEXT_CLOUD);
            UserActions::Click(dialog, IDOK);
        });
    }
    void Import(const std::string& name, const std::string& text, const Options& options)
    {
        // The answer has to be queued first, because the options dialog opens inside the import.
        Answer(options);
        EXPECT_EQ(1, doc.ImportFileByExtension(Write(name, text).c_str(), true));
    }

    Collection& Active() { return *doc.GetDatabase().GetActiveCollection(); }
    // Looks in the active collection unless another is given, and returns null if there is no
    // match. The class is part of the search, which makes the cast valid and keeps a cloud and a
    // group of the same name apart.
    template <class T> T* Find(const CString& name, Collection* collection = nullptr)
    {
        BlobIndex found;
        CollectionBlobs& blobs = (collection ? *collection : Active()).GetBlobs();
        return blobs.FindByName(name, found, T::GetThisClass()) ? static_cast<T*>(blobs.GetAt(found)) : nullptr;
    }
    // Where a file point (millimetres, working frame) lies in the world (inches).
    Vector World(double x, double y, double z) const { return doc.GetWorkingTransform() * (Vector(x, y, z) * kMm); }
    // Needs at least one entry in the log; with none the index would be -1.
    const LogEntry& LastLog() const { return doc.GetJobLog().GetEntry(doc.GetJobLog().GetCount() - 1); }

    platform::testing::ScriptedUi ui;
    ScratchFolder folder{true};
    // Declared before the document, so the application is there when the document is constructed
    // and is destroyed after it.
    CTApp app;
    CTDoc doc;
};

// Compares the length of the difference in double precision, so it is too strict for cloud points,
// which are kept in single precision.
void ExpectNear(const Vector& expected, const Vector& actual)
{
    EXPECT_LT((expected - actual).Length(), 1e-9) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(TextPointImport, TextFileByExtensionBecomesNumberedPointsInAGroupNamedAfterIt)
{
    // The extension is in capitals on purpose: it must be recognised all the same, and the group
    // must keep the spelling of the file name.
    const std::string path = Write("Survey.TXT", "1 2 3\n# note\n4 5 6\n7 8 9\n");
    Answer({"X Y Z"});
    ASSERT_EQ(1, doc.ImportFileByExtension(path.c_str(), true));

    Container* group = Find<Container>("Survey.TXT");
    ASSERT_TRUE(group);
    ASSERT_EQ(3u, group->GetTargets().GetSize());
    // The numbering counts points and not lines, so the comment between the first two points
    // leaves no gap.
    const char* names[] = {"P0", "P1", "P2"};
    for (unsigned long i = 0; i < 3; ++i) {
        const Target& point = *group->GetTargets().GetAt(i);
        EXPECT_EQ(names[i], point.GetName());
        // Line i holds 1 + 3i, 2 + 3i and 3 + 3i; for i = 2 that is 7 8 9.
        ExpectNear(World(1 + 3.0 * i, 2 + 3.0 * i, 3 + 3.0 * i), *point.GetPosition());
    }
    const LogEntry& entry = LastLog();
    EXPECT_EQ(CString("ASCII Import (3 entities): ") + path.c_str(), entry.GetTitle());
    EXPECT_EQ(LogEntry::eFileEvent, entry.GetSignificance());
    // Six lines are the summary, the heading and the four lines of the file. The comment line is
    // listed as well, at index 3, behind "1 2 3" at index 2.
    ASSERT_EQ(6, entry.GetLines().GetSize());
    EXPECT_EQ("Lines: 4, Skipped: 1, Format: X Y Z", entry.GetLines()[0]);
    EXPECT_EQ("--------------- File Contents --------------------", entry.GetLines()[1]);
    EXPECT_EQ("# note", entry.GetLines()[3]);
}

TEST_F(TextPointImport, NamedCollectionsAndGroupsAreFoundOrMadeLineByLine)
{
    // G1 comes back after G2, so the third line has to find the group made by the first and not
    // make a second G1.
    Import("groups.txt", "C2 G1 A 1 2 3\nC2 G2 B 4 5 6\nC2 G1 C 7 8 9\n", {"Collection Group Name X Y Z"});
    CollectionRef second;
    // The collection did not exist before, so finding it shows that the import made it.
    ASSERT_TRUE(doc.GetDatabase().FindCollection("C2", second));
    Collection* c2 = doc.GetDatabase().GetCollection(second);
    Container* g1 = Find<Container>("G1", c2);
    Container* g2 = Find<Container>("G2", c2);
    ASSERT_TRUE(g1 && g2);
    ASSERT_EQ(2u, g1->GetTargets().GetSize());
    EXPECT_EQ("A", g1->GetTargets().GetAt(0ul)->GetName());
    EXPECT_EQ("C", g1->GetTargets().GetAt(1ul)->GetName());
    EXPECT_EQ("B", g2->GetTargets().GetAt(0ul)->GetName());
    ExpectNear(World(4, 5, 6), *g2->GetTargets().GetAt(0ul)->GetPosition());
    // Every line names its own group, so no group named after the file may appear, neither in C2
    // nor in the active collection.
    EXPECT_FALSE(Find<Container>("groups.txt", c2));
    EXPECT_FALSE(Find<Container>("groups.txt"));
}

TEST_F(TextPointImport, OffsetsTolerancesAndWeightsGoWithTheirPoints)
{
    // All three files go to the same name, so the later points join the group made by the first.
    // Points 0, 1 and 2 are therefore A, B and W.
    Import("offsets.txt", "A 1 2 3 2.54 -25.4\n", {"Name X Y Z Offset1 Offset2", TextImport::Millimetres, "Pts"});
    Import("tolerances.txt", "B 1 2 3 0.5 0 0 0.7\n", {"Name X Y Z TolX TolY TolZ Tol", TextImport::Millimetres, "Pts"});
    Import("weights.txt", "W 1 2 3 1 2 3 4\n", {"Name X Y Z Wx Wy Wz W", TextImport::Millimetres, "Pts"});
    Container* group = Find<Container>("Pts");
    ASSERT_TRUE(group);
    ASSERT_EQ(3u, group->GetTargets().GetSize());

    const Target& a = *group->GetTargets().GetAt(0ul);
    // Offsets are lengths and are converted: 2.54 mm is 0.1 inch and -25.4 mm is -1 inch.
    EXPECT_NEAR(0.1, a.GetOffset1(), 1e-12);
    EXPECT_NEAR(-1.0, a.GetOffset2(), 1e-12);

    VectorTolerance tolerance;
    // The tolerance is asked for in the working frame, the one the file's columns refer to. In
    // another frame the X part would not stay on X.
    ASSERT_TRUE(group->GetTargets().GetAt(1ul)->GetTolerance().GetToleranceInFrame(doc.GetWorkingFrameRef(), tolerance));
    EXPECT_TRUE(tolerance.m_tolerance[VectorTolerance::x].IsSet());
    // A zero in the file means no tolerance on that axis, not a tolerance of zero.
    EXPECT_FALSE(tolerance.m_tolerance[VectorTolerance::y].IsSet());
    EXPECT_FALSE(tolerance.m_tolerance[VectorTolerance::z].IsSet());
    EXPECT_TRUE(tolerance.m_tolerance[VectorTolerance::magnitude].IsSet());

    // Weights are held by the group and found by the name of the point, not by its index.
    WeightSet* weights = group->GetWeights().FindWeightSet("W");
    ASSERT_TRUE(weights);
    // Weights are plain factors, so they are not converted from millimetres: 1 2 3 stays 1 2 3.
    EXPECT_EQ(Vector(1, 2, 3), static_cast<const Vector&>(*weights));
    EXPECT_EQ(4, weights->m_weight);
    // The three axis weights mean something only together with a frame, so the group records the
    // working frame for them.
    EXPECT_TRUE(group->GetWeights().m_frame == doc.GetWorkingFrameRef());
}

TEST_F(TextPointImport, DirectionsBecomeVectorsOrPlanes)
{
    Import("vectors.txt", "V1 1 0 0 0 0 2 1\nV2 2 0 0 1 0 0 -1\n", {"Name X Y Z I J K Sign", TextImport::Millimetres, "Vecs"});
    VectorContainer* vectors = Find<VectorContainer>("Vecs");
    ASSERT_TRUE(vectors);
    ASSERT_EQ(2u, vectors->GetVectors().GetSize());
    const GVector& second = *vectors->GetVectors().GetAt(1ul);
    EXPECT_EQ("V2", second.m_name);
    ExpectNear(World(2, 0, 0), second.m_base);
    // MultiplyRot turns a direction without adding the frame's translation, which would be wrong
    // for anything but a position.
    ExpectNear(doc.GetWorkingTransform().MultiplyRot(Vector(1, 0, 0)), second.m_vector); // not scaled
    // The Sign column becomes a flag: -1 is stored as 0 and 1 as 1.
    EXPECT_EQ(0, second.m_direction);
    EXPECT_EQ(1, vectors->GetVectors().GetAt(0ul)->m_direction);

    // A negative size gives planes of 20 inches; a name already taken is incremented.
    Import("planes.txt", "PL1 0 0 0 0 0 3 -1\nPL1 0 0 0 1 0 0 5\n", {"Name X Y Z I J K Size (planes)"});
    // Both lines ask for PL1; the second plane is found as PL2.
    Plane* first = Find<Plane>("PL1");
    Plane* renamed = Find<Plane>("PL2");
    ASSERT_TRUE(first && renamed);
    // The first corner lies at half the size: 20 / 2 = 10 for the negative size, and 5 / 2 = 2.5
    // below. The 5 is taken in job units, although the coordinates are in millimetres.
    EXPECT_DOUBLE_EQ(10, first->GetOutline()[0].x);
    EXPECT_DOUBLE_EQ(2.5, renamed->GetOutline()[0].x);
    // The direction 0 0 3 has length three, yet the Z axis of the plane must be of unit length.
    ExpectNear(doc.GetWorkingTransform().MultiplyRot(Vector(0, 0, 1)), first->GetTransform().GetZAxis());
}

TEST_F(TextPointImport, CloudsAndFramesAreMadeInTheWorkingFrame)
{
    // The last point is -1, 0 and 100 inches, so the cloud covers a wide range and not just points
    // near the origin of the frame.
    Import("scan.txt", "1 2 3\n4 5 6\n-25.4 0 2540\n", {"X Y Z", TextImport::Millimetres, "Scan", true});
    Cloud* cloud = Find<Cloud>("Scan");
    ASSERT_TRUE(cloud);
    ASSERT_EQ(3, cloud->GetPointCount());
    // With the cloud option on, the points must not also be made as a group.
    EXPECT_FALSE(Find<Container>("Scan"));
    const Vector file[] = {{1, 2, 3}, {4, 5, 6}, {-25.4, 0, 2540}};
    for (int i = 0; i < 3; ++i) {
        const CloudPoint& point = cloud->GetPoint(size_t(i));
        const Vector world = World(file[i].x, file[i].y, file[i].z);
        // Single precision about 100 inches from the origin.
        EXPECT_NEAR(world.x, point.x, 1e-4) << i;
        EXPECT_NEAR(world.y, point.y, 1e-4) << i;
        EXPECT_NEAR(world.z, point.z, 1e-4) << i;
        // To the bit what the job's working frame makes of the point in metres, in inches.
        const Vector exact = doc.GetWorkingTransform().Multiply(file[i] * 0.001 / 0.0254);
        // An exact comparison works only if the arithmetic follows the same steps: to metres, then
        // to inches, then through the frame, and to float at the end. Multiplying by kMm could
        // round the last bit differently.
        EXPECT_EQ(float(exact.x), point.x) << i;
        EXPECT_EQ(float(exact.y), point.y) << i;
        EXPECT_EQ(float(exact.z), point.z) << i;
    }

    Import("frames.txt", "F 25.4 0 0 0 0 90\n", {"Name X Y Z Rx Ry Rz (frames)"});
    Frame* frame = Find<Frame>("F");
    ASSERT_TRUE(frame);
    Transform local;
    local.SetRotation(0, 0, 90);
    local.SetTranslation(1, 0, 0);
    // The order matters. This way the one-inch offset is turned and then moved by 100 inches; the
    // other way round the 100 inches would be turned.
    const Transform expected = doc.GetWorkingTransform() * local;
    ExpectNear(expected.GetTranslation(), frame->GetTransform().GetTranslation());
    ExpectNear(expected.GetZAxis(), frame->GetTransform().GetZAxis());
}

TEST_F(TextPointImport, UncertaintiesMakeMeasurementsOfANewInstrumentInJobUnits)
{
    Import("shots.txt", "S1 25.4 0 0 0.254 2.54 25.4\n", {"Name X Y Z Ux Uy Uz", TextImport::Millimetres, "Shots"});
    CollectionInstruments& instruments = Active().GetInstruments();
    // The job had no instrument, so the import has made this one.
    ASSERT_EQ(1u, instruments.GetSize());
    // The qualified name calls GetAt of the base array directly.
    Instrument& instrument = *instruments.BKWObArray<Instrument>::GetAt(0);
    // The code of the only model loaded in SetUp.
    EXPECT_EQ(64, instrument.GetTypeCode());
    // The instrument stands at the origin of the working frame, so its readings are simply working
    // coordinates.
    ExpectNear(doc.GetWorkingTransform().GetTranslation(), instrument.GetPlacement().GetTranslation());
    const InstrumentMeasurementArray& records = instrument.GetMeasurements();
    // Takes the last record, because the import adds to the end. The cast gives null for another
    // kind of measurement, and the check after it stops the test before the pointer is used.
    auto* shot = dynamic_cast<UncertXyzShot*>(records.GetAt(records.GetSize() - 1));
    ASSERT_TRUE(shot);
    EXPECT_EQ("Shots", shot->GetGroupName());
    EXPECT_EQ("S1", shot->GetTargetName());
    EXPECT_EQ("XYZ Uxyz import", shot->GetUser());
    ASSERT_EQ(1, shot->GetInfoLines().GetSize());
    EXPECT_EQ("ASCII import", shot->GetInfoLines()[0]);
    // 25.4 mm is one inch. The reading is not taken to the world; the placement of the instrument
    // does that.
    ExpectNear(Vector(1, 0, 0), shot->GetReading()); // working frame, inches
    // 0.254, 2.54 and 25.4 mm become 0.01, 0.1 and 1 inch, still along the axes of the file.
    ExpectNear(Vector(0.01, 0.1, 1), shot->GetUncertainty());
    // The import is logged twice, in the job and in the instrument it made, under the same title.
    EXPECT_EQ(LastLog().GetTitle(), instrument.GetLog().GetEntry(instrument.GetLog().GetCount() - 1).GetTitle());
}

TEST_F(TextPointImport, ABadLineEndsTheImportKeepingWhatCameBeforeIt)
{
    // The second line has a word where Y should be; the third is good but comes too late.
    const std::string path = Write("bad.txt", "P1 1 2 3\nP2 1 x 3\nP3 4 5 6\n");
    Answer({"Name X Y Z", TextImport::Millimetres, "Bad"});
    doc.ImportTextFile(path.c_str());
    Container* group = Find<Container>("Bad");
    ASSERT_TRUE(group);
    // P1 stays and P3 is not reached: the import stops at the bad line instead of skipping it.
    ASSERT_EQ(1u, group->GetTargets().GetSize());
    EXPECT_EQ(CString("P1"), group->GetTargets().GetAt(0ul)->GetName());
    ExpectNear(World(1, 2, 3), *group->GetTargets().GetAt(0ul)->GetPosition());
    EXPECT_EQ(CString("ASCII Import (1 entities): ") + path.c_str() + "  FAILED.", LastLog().GetTitle());
    const CStringArray& lines = LastLog().GetLines();
    // The summary, the heading and all three lines of the file. "Lines: 2" counts up to and
    // including the bad line, while the listing goes on to the end.
    ASSERT_EQ(5, lines.GetSize());
    EXPECT_EQ("Lines: 2, Skipped: 0, Format: Name X Y Z", lines[0]);
    EXPECT_EQ("--------------- File Contents --------------------", lines[1]);
    EXPECT_EQ("P2 1 x 3", lines[3]);
    EXPECT_TRUE(ui.MessageTexts().empty()) << "the job log tells it";

    // Measurements: the new instrument stays with the shots read, and its log has the entry too.
    const std::string shots = Write("shots.txt", "S1 25.4 0 0 0.254 2.54 25.4\nS2 1 2\n");
    // The second shot has only two of its six numbers, so one shot is complete when the import
    // stops.
    Answer({"Name X Y Z Ux Uy Uz", TextImport::Millimetres, "Shots"});
    doc.ImportTextFile(shots.c_str());
    CollectionInstruments& instruments = Active().GetInstruments();
    // A failed import must not remove the instrument, since the shot already read belongs to it.
    ASSERT_EQ(1u, instruments.GetSize());
    Instrument& instrument = *instruments.BKWObArray<Instrument>::GetAt(0);
    const InstrumentMeasurementArray& records = instrument.GetMeasurements();
    int imported = 0;
    // Counted by the user text, so that any other record of the instrument does not matter.
    for (unsigned long i = 0; i < records.GetSize(); ++i)
        imported += records.GetAt(i)->GetUser() == "XYZ Uxyz import" ? 1 : 0;
    EXPECT_EQ(1, imported);
    EXPECT_EQ(CString("ASCII Import (1 entities): ") + shots.c_str() + "  FAILED.",
              instrument.GetLog().GetEntry(instrument.GetLog().GetCount() - 1).GetTitle());

    // Cancelling the options imports and logs nothing.
    const int entries = doc.GetJobLog().GetCount();
    ui.AnswerModal<DTextImportOptions>([](DTextImportOptions& dialog) { UserActions::Click(dialog, IDCANCEL); });
    doc.ImportTextFile(path.c_str());
    // The number of entries is enough to show it, as any import, failed or not, adds one to the
    // job log.
    EXPECT_EQ(entries, doc.GetJobLog().GetCount());
}

// The first number of line i of a large cloud file, with one decimal.
std::string XOfLine(int i)
{
    return std::to_string(i % 997).append(".").append(std::to_string(i % 10));
}

TEST_F(TextPointImport, LargeCloudsArriveWholeOrUpToTheirFirstBadLine)
{
    // More lines than one chunk of read numbers holds, so the points arrive in several chunks.
    const int lines = 50000;
    std::string text;
    // Y is minus the line number and so differs on every line, which gives away a lost, doubled or
    // swapped chunk.
    for (int i = 0; i < lines; ++i)
        text.append(XOfLine(i)).append(" ").append(std::to_string(-i)).append(" 2.5\n");
    // Checks the points of the large file in order and, if appended is set, one further point
    // behind them.
    const auto expectPoints = [&](const char* name, int count, bool appended) {
        Cloud* cloud = Find<Cloud>(name);
        // ASSERT leaves only this lambda, not the test, so the checks after the call still run.
        ASSERT_TRUE(cloud) << name;
        ASSERT_EQ(count + (appended ? 1 : 0), cloud->GetPointCount()) << name;
        for (int i = 0; i < cloud->GetPointCount(); ++i) {
            // An index past the large file belongs to the one-line import that followed it.
            const Vector file = i < count ? Vector(std::stod(XOfLine(i)), -i, 2.5) : Vector(7, 8, 9);
            const Vector exact = doc.GetWorkingTransform().Multiply(file * 0.001 / 0.0254);
            const CloudPoint& point = cloud->GetPoint(size_t(i));
            // ASSERT ends the loop at the first wrong point; EXPECT could report thousands.
            ASSERT_EQ(float(exact.x), point.x) << name << " " << i;
            ASSERT_EQ(float(exact.y), point.y) << name << " " << i;
            ASSERT_EQ(float(exact.z), point.z) << name << " " << i;
        }
    };

    Import("scan.txt", text, {"X Y Z", TextImport::Millimetres, "Scan", true});
    // The same name finds the existing cloud, so the new point goes behind the 50000 others
    // instead of into a second cloud.
    Import("scan.txt", "7 8 9\n", {"X Y Z", TextImport::Millimetres, "Scan", true}); // appended
    expectPoints("Scan", lines, true);

    // A bad last line: the cloud holds every point before it.
    const std::string bad = Write("bad_scan.txt", text + "1 2 x\n");
    Answer({"X Y Z", TextImport::Millimetres, "Cut", true});
    doc.ImportTextFile(bad.c_str());
    // The points read just before the bad line must arrive too, even if their chunk was not full
    // when the reading stopped.
    expectPoints("Cut", lines, false);
    EXPECT_EQ(CString("ASCII Import (50000 entities): ") + bad.c_str() + "  FAILED.", LastLog().GetTitle());
}

TEST_F(TextPointImport, CloudLinesGoToTheCloudsTheyNameInFileOrder)
{
    // "Left" holds a point already, so its points are appended behind it; the names match as job
    // names do (case and blanks), and lines of three clouds alternate over several chunks of reading.
    Import("left.txt", "0 0 1\n", {"X Y Z", TextImport::Millimetres, "Left", true});
    // The name as written in the file and, at the same index below, the cloud it must lead to.
    // Five spellings stand for three clouds.
    const char* const groups[] = {"LEFT", "Right", "left", "Mid", "\" Right \""};
    const char* const clouds[] = {"Left", "Right", "Left", "Mid", "Right"};
    const int lines = 50000;
    std::string text;
    // Starts with the point that Left already holds. The map is ordered by name, so it says
    // nothing about the order in which clouds are made.
    std::map<std::string, std::vector<Vector>> expected{{"Left", {Vector(0, 0, 1)}}};
    for (int i = 0; i < lines; ++i) {
        const int g = (i / 7) % 5;
        text.append(groups[g]).append(" N").append(std::to_string(i)).append(" ");
        text.append(XOfLine(i)).append(" ").append(std::to_string(i)).append(" -1.5\n");
        // Kept as file numbers in millimetres; the check converts them in the same steps as the
        // import.
        expected[clouds[g]].push_back(Vector(std::stod(XOfLine(i)), i, -1.5));
    }
    // No object name is given, as each line names its own cloud.
    const Options options{"Group Name X Y Z", TextImport::Millimetres, nullptr, true};

    // Captures by reference, so the second call sees the lists as they have been extended by then.
    const auto expectClouds = [&] {
        for (const auto& [name, points] : expected) {
            Cloud* cloud = Find<Cloud>(name.c_str());
            ASSERT_TRUE(cloud) << name;
            ASSERT_EQ(int(points.size()), cloud->GetPointCount()) << name;
            for (size_t i = 0; i < points.size(); ++i) {
                const Vector exact = doc.GetWorkingTransform().Multiply(points[i] * 0.001 / 0.0254);
                const CloudPoint& point = cloud->GetPoint(i);
                ASSERT_EQ(float(exact.x), point.x) << name << " " << i;
                ASSERT_EQ(float(exact.y), point.y) << name << " " << i;
                ASSERT_EQ(float(exact.z), point.z) << name << " " << i;
            }
        }
    };

    Import("groups.txt", text, options);
    BlobIndex left, right, mid;
    CollectionBlobs& blobs = Active().GetBlobs();
    ASSERT_TRUE(blobs.FindCloud("Left", left) && blobs.FindCloud("Right", right) && blobs.FindCloud("Mid", mid));
    EXPECT_LT(right, mid); // made in the order the file names them
    // The cloud keeps the spelling that made it; the quoted form with blanks finds it later but
    // does not rename it.
    EXPECT_EQ("Right", blobs.GetAt(right)->GetName());
    expectClouds();
    // Only points from this file are counted, without the one that Left had before.
    EXPECT_EQ(CString("ASCII Import (50000 entities): ") + (folder / "groups.txt").c_str(), LastLog().GetTitle());

    // The same lines and then a bad one: each cloud gets its lines again, up to the bad one.
    const std::string bad = Write("bad_groups.txt", text + "Mid N 1 2\n");
    // Loops over a copy, because inserting a vector's own elements into itself would invalidate
    // the iterators being read. Left skips its first point, which came from the other file and is
    // not read again.
    for (const auto& [name, points] : std::map<std::string, std::vector<Vector>>(expected))
        expected[name].insert(expected[name].end(), points.begin() + (name == "Left" ? 1 : 0), points.end());
    Answer(options);
    doc.ImportTextFile(bad.c_str());
    // All 50000 good lines are in the clouds a second time. The bad line names Mid, but Mid must
    // not gain a point from it.
    expectClouds();
    EXPECT_EQ(CString("ASCII Import (50000 entities): ") + bad.c_str() + "  FAILED.", LastLog().GetTitle());
}

TEST_F(TextPointImport, MenuCommandsImportAFileAndTheClipboard)
{
    ui.AnswerFile(CString(Write("menu.txt", "M 1 2 3\n").c_str()));
    Answer({"Name X Y Z", TextImport::Millimetres, "Menu"});
    // Sends the command as the menu would, so the file dialog and then the options dialog take the
    // two answers queued above.
    doc.OnCmdMsg(ID_FILE_IMPORT_ASCII_PREDEFINED, CN_COMMAND, nullptr, nullptr);
    ASSERT_TRUE(Find<Container>("Menu"));

    // Lines end in carriage return and line feed here, and neither may end up in a number or make
    // an extra point.
    platform::UiHost::Get().SetClipboardText("Q 1 2 3\r\nR 4 5 6\r\n");
    Answer({"Name X Y Z", TextImport::Millimetres, "Clip"});
    doc.OnCmdMsg(ID_EDIT_PASTE_CLIPBOARD_POINTS, CN_COMMAND, nullptr, nullptr);
    Container* clip = Find<Container>("Clip");
    ASSERT_TRUE(clip);
    EXPECT_EQ(2u, clip->GetTargets().GetSize());
    // The second line, 4 5 6, is taken through units and frame just as a line from a file is.
    ExpectNear(World(4, 5, 6), *clip->GetTargets().GetAt(1ul)->GetPosition());
    // A clipboard import lists no file contents.
    EXPECT_EQ("--------------- File Contents --------------------",
              LastLog().GetLines()[LastLog().GetLines().GetSize() - 1]);
}

// Unit words are matched without regard to capitals, and several words can lead to the same code,
// as "inches" and "in" do.
TEST(TextImportUnits, UnitWordsGiveTheReadersUnitCodes)
{
    CTDoc doc;
    const struct
    {
        const char* word;
        int code;
    } cases[] = {{"MM", TextImport::Millimetres}, {"inches", TextImport::Inches}, {"ft", TextImport::Feet},
                 {"meter", TextImport::Metres},   {"cm", TextImport::Centimetres}, {"in", TextImport::Inches}};
    for (const auto& c : cases) {
        // Reset for each word, so that a code left from the word before cannot pass as the answer.
        int code = -1;
        EXPECT_TRUE(doc.TextImportUnitFromName(c.word, code)) << c.word;
        EXPECT_EQ(c.code, code) << c.word;
    }
    int code = -1;
    // An unknown word is refused by the return value, so a caller has to test that before using
    // the code.
    EXPECT_FALSE(doc.TextImportUnitFromName("yards", code));
}

} // namespace
