// The photogrammetry software's results report: stations and points read, and the import command's
// camera network built from them.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/NetworkElement.h"
#include "instruments/devices/photogrammetry/ImportVSTARSOutStarWorker.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "platform/ui/WinMessages.h"
#include "res/resource.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace outstar_import_test
{

// A station block as the software writes it: the header, some lines, then the six value lines.
std::string Station(const std::string& file, const double values[6], int linesBefore = 2)
{
    std::string text = "Results for Station 1   FileName  " + file + "\n";
    for (int i = 0; i < linesBefore; ++i)
        text += "   parameter      value\n";
    const char* labels[] = {"X", "Y", "Z", "AZ", "EL", "ROLL"};
    for (int i = 0; i < 6; ++i)
        text += std::string("   ") + labels[i] + "   1.0   2.0   " + std::to_string(values[i]) + "   0.1\n";
    return text;
}

class OutStarImport : public ::testing::Test
{
protected:
    bool Read(const std::string& text)
    {
        cameras.DeleteAll();
        points.RemoveAll();
        ScratchFolder::Write(path, text);
        ImportVSTARSOutStarWorker worker(path.c_str(), cameras, points);
        const bool read = worker.Read();
        names.clear();
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
            names.push_back(points[i]->m_name.GetString());
        if (points.GetSize())
            firstPoint = *points[0];
        return read;
    }

    ScratchFolder scratch;
    std::string path = scratch / "outstar.txt";
    BKWObArray<VSCamera> cameras;
    NamedVectorArray points;
    std::vector<std::string> names;
    Vector firstPoint;
};

TEST_F(OutStarImport, AStationTakesTheThirdNumberOfEachValueLineAndTurnsItsRotation)
{
    const double values[6] = {12.5, -3.0, 7.25, 30.0, 20.0, 10.0}; // about z, y, x last
    ASSERT_TRUE(Read("V-STARS report\n" + Station("IMG 0001.JPG", values)));
    ASSERT_EQ(cameras.GetSize(), 1ul);
    EXPECT_EQ(cameras[0ul].m_name, "IMG0001.JPG");
    ExpectVectorNear(cameras[0ul].GetTranslation(), Vector(12.5, -3.0, 7.25));
    // (10, 20, 30) about x, y, z becomes (-10, -20, 120).
    Transform expected;
    expected.SetRotation(-10.0, -20.0, 120.0);
    ExpectVectorNear(cameras[0ul].GetXAxis(), expected.GetXAxis());
    ExpectVectorNear(cameras[0ul].GetZAxis(), expected.GetZAxis());
}

TEST_F(OutStarImport, ValueLinesWithFewerThanThreeNumbersGiveZero)
{
    std::string text = "Results for Station 2   FileName  a.jpg\n   X   10.0   10.1   12.5\n   Y   1.0\n";
    for (const char* label : {"Z", "AZ", "EL", "ROLL"})
        text += std::string("   ") + label + "  0 0 0\n";
    ASSERT_TRUE(Read(text));
    ExpectVectorNear(cameras[0ul].GetTranslation(), Vector(12.5, 0.0, 0.0));
}

TEST_F(OutStarImport, TheCoordinateLineMustComeWithinFiveHundredLines)
{
    const double values[6] = {};
    // The coordinate line is the 500th line after the header: accepted; the 501st: the import fails.
    EXPECT_TRUE(Read(Station("a.jpg", values, 499)));
    EXPECT_FALSE(Read(Station("a.jpg", values, 500)));
    // A station cut inside its value lines fails; what was read before stays.
    const std::string whole = Station("first.jpg", values);
    const std::string cut = Station("second.jpg", values);
    EXPECT_FALSE(Read(whole + cut.substr(0, cut.rfind("   EL"))));
    EXPECT_EQ(cameras.GetSize(), 1ul);
}

TEST_F(OutStarImport, PointSectionsEndAtTheFirstEmptyLine)
{
    const double values[6] = {};
    const std::string points = "Point Coordinates\n  name   x   y   z\nP1 1.5 2.5 3.5\nP2 4 five 6\n\nP3 7 8 9\n";
    ASSERT_TRUE(Read(Station("a.jpg", values) + points));
    EXPECT_EQ(names, (std::vector<std::string>{"P1", "P2"}));
    ExpectVectorNear(firstPoint, Vector(1.5, 2.5, 3.5));
    // Points without a station are read, but the report fails.
    EXPECT_FALSE(Read(points));
    EXPECT_EQ(names.size(), 2u);
    // A section that runs to the end of the file without its empty line fails.
    EXPECT_FALSE(Read(Station("a.jpg", values) + "Point Coordinates\nheadings\nP1 1 2 3\n"));
    EXPECT_FALSE(Read("does not matter") );
    EXPECT_FALSE(Read(""));
}

// A report whose section closes with a line of blanks (as a report edited by hand may): that line is
// no point, so no nameless point at the origin joins the imported ones.
TEST_F(OutStarImport, ALineOfBlanksEndsThePointSectionAndMakesNoPoint)
{
    const double values[6] = {};
    for (const char* closing : {"   \n", "\t \n", " \r\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(closing)));
        ASSERT_TRUE(Read(Station("a.jpg", values) + "Point Coordinates\nh\nP1 1 2 3\nP2 4 5 6\n" + closing +
                         "P3 7 8 9\n"));
        EXPECT_EQ(names, (std::vector<std::string>{"P1", "P2"}));
    }
}

// What is no regular file is refused before it is opened: a FIFO would hold the import (and the
// window) until something wrote to it.
TEST_F(OutStarImport, AReportThatIsNoRegularFileIsRefusedAtOnce)
{
    const std::string fifo = scratch / "report.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = scratch / "report folder";
    std::filesystem::create_directory(folder);
    for (const std::string& named : {fifo, folder}) {
        ImportVSTARSOutStarWorker worker(named.c_str(), cameras, points);
        EXPECT_FALSE(worker.Read()) << named;
        EXPECT_EQ(cameras.GetSize(), 0ul);
    }
}

TEST_F(OutStarImport, TheWorkerLeavesThePointListEmpty)
{
    const double values[6] = {};
    ScratchFolder::Write(path, Station("a.jpg", values) + "Point Coordinates\nh\nP1 1 2 3\n\n");
    {
        ImportVSTARSOutStarWorker worker(path.c_str(), cameras, points);
        ASSERT_TRUE(worker.Read());
        EXPECT_EQ(points.GetSize(), 1);
    }
    EXPECT_EQ(points.GetSize(), 0);
}

class CameraImport : public OutStarImport
{
protected:
    InstrumentTestJob job;
};

TEST_F(CameraImport, TheFirstStationPlacesTheNetworkAndTheOthersBecomeItsCameras)
{
    const double first[6] = {100, 0, 0, 0, 0, 0}, second[6] = {100, 50, 0, 0, 0, 0};
    ScratchFolder::Write(path, Station("one.jpg", first) + Station("two.jpg", second) +
                                   "Point Coordinates\nheadings\nT1 1 2 3\nT1 4 5 6\n\n");
    job.doc.ImportVSTARSCameras(CString(path.c_str()));
    Collection& imported = job.ActiveCollection();
    EXPECT_EQ(imported.GetName(), "V-Stars");
    // The network was added to the collection active when the import began.
    CameraXYZNetworkDevice* network = nullptr;
    CollectionArray& database = job.doc.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize() && !network; ++c)
        for (unsigned long i = 0; i < database.GetAt(c)->GetInstruments().GetSize() && !network; ++i)
            network = dynamic_cast<CameraXYZNetworkDevice*>(database.GetAt(c)->GetInstruments().GetAt(i));
    ASSERT_NE(network, nullptr);
    ExpectVectorNear(network->GetPlacement().GetTranslation(), Vector(100, 0, 0));
    ASSERT_EQ(network->GetNetworkElements().GetSize(), 1ul);
    EXPECT_EQ(network->GetNetworkElements().GetAt(0ul)->GetName(), "two.jpg");
    ExpectVectorNear((network->GetPlacement() * network->GetNetworkElements().GetAt(0ul)->GetTransform()).GetTranslation(),
                     Vector(100, 50, 0));
    // The points, with names made unique.
    BlobIndex found;
    ASSERT_TRUE(imported.GetBlobs().FindGroup("Imported Pts", found));
    const auto* group = dynamic_cast<const Container*>(imported.GetBlobs().GetAt(found));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetTargets().GetSize(), 2ul);
    EXPECT_NE(group->GetTargets().GetAt(0ul)->GetName(), group->GetTargets().GetAt(1ul)->GetName());
}

TEST_F(CameraImport, AReportWithoutStationsChangesNothing)
{
    ScratchFolder::Write(path, "Point Coordinates\nheadings\nT1 1 2 3\n\n");
    const CString before = job.ActiveCollection().GetName();
    job.doc.ImportVSTARSCameras(path.c_str());
    EXPECT_EQ(job.ActiveCollection().GetName(), before);
    EXPECT_EQ(job.ActiveCollection().GetInstruments().GetSize(), 0ul);
}

} // namespace outstar_import_test
