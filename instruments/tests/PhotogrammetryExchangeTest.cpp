// The camera network's exchange with the photogrammetry software: the project written, the five
// commands over the command socket, the adjusted project read back into the records' uncertainties.
// The software is played by its stand-in from tools/ on a thread of the test.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/photogrammetry/DCameraNetworkInstrumentProp.h"
#include "instruments/devices/photogrammetry/PhotogrammetryProject.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "instruments/devices/xyz/UncertXyzNetworkShot.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "olmarek/packets/VXIPNetworkElementList.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "tools/vstars_simulator/VStarsSimulator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace photogrammetry_exchange_test
{

class PhotogrammetryExchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        camera = new CameraXYZNetworkDevice;
        camera->SetName("Cameras");
        job.ActiveCollection().GetInstruments().Add(camera);
        group = new Container;
        group->SetName("Targets");
        job.ActiveCollection().GetBlobs().Add(group);
        // Two cameras 20 apart along X, looking along +Y.
        VXIPNetworkElementList cameras;
        for (int i = 0; i < 2; ++i) {
            Transform pose;
            pose.SetTranslation(-10.0 + 20.0 * i, 0, 0);
            cameras.Add(new VXIPNetworkElement(CString("Camera ") + char('1' + i), pose));
        }
        camera->SetNetworkElements(cameras);
        seen = Point("Seen", {0, 50, 0});          // both cameras
        onNear = Point("OnNear", {10, 12, 0});     // the second camera only
        Point("Aside", {100, 50, 0});              // neither
        camera->GetNetworkPointGroups().Add(group->GetRef());
        ASSERT_TRUE(camera->SimulateNetworkMeasurements(false));
        project = scratch / "Network.cpf";
    }
    void TearDown() override
    {
        if (server.joinable()) {
            software.Stop();
            server.join();
        }
        DCameraNetworkInstrumentProp::s_photogrammetryPort = 1210;
    }
    TargetRef Point(const char* name, const Vector& at) { return TargetRef(group->GetRef(), group->AddTarget(at, name, 0.0)); }
    UncertXyzNetworkShot* Record(const TargetRef& point)
    {
        const InstrumentMeasurementArray& records = camera->GetMeasurements();
        for (unsigned long i = 1; i < records.GetSize(); ++i)
            if (auto* shot = dynamic_cast<UncertXyzNetworkShot*>(records.GetAt(i)); shot && shot->GetTargetRef() == point)
                return shot;
        return nullptr;
    }
    void StartSoftware()
    {
        ASSERT_TRUE(software.Listen(0));
        DCameraNetworkInstrumentProp::s_photogrammetryPort = software.Port();
        server = std::thread([this] { software.Serve(); });
    }
    DCameraNetworkInstrumentProp& Properties()
    {
        camera->ShowProperties();
        auto* dialog = dynamic_cast<DCameraNetworkInstrumentProp*>(camera->GetPropertyTracker().GetDlg());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    CString Name(const char* point)
    {
        return job.ActiveCollection().GetName() + "_Targets_" + point;
    }

    InstrumentTestJob job;
    ScratchFolder scratch;
    CameraXYZNetworkDevice* camera = nullptr;
    Container* group = nullptr;
    TargetRef seen, onNear;
    std::string project;
    VStarsSimulator software;
    std::thread server;
};

TEST_F(PhotogrammetryExchange, TheProjectHoldsTheCameraTheStationsAndTheImagedPoints)
{
    camera->WriteAnalysisProject(project.c_str());
    GPhotogrammetryProject written;
    ASSERT_TRUE(written.Read(project.c_str()));
    ASSERT_EQ(written.cameras.size(), 1u);
    const GCameraParameters& definition = written.cameras[0];
    EXPECT_EQ(definition.description, "Veltrane V-STARS Photogrammetry System");
    EXPECT_NEAR(definition.focalLength, 22.0, 1e-9);
    EXPECT_EQ(definition.pixelSize, 0.01);
    // The stored inch values lie a hair above 35 and 23 mm: the counts round up.
    EXPECT_EQ(definition.pixelsX, 3501);
    EXPECT_EQ(definition.pixelsY, 2301);
    ASSERT_EQ(definition.stations.size(), 2u);
    EXPECT_EQ(definition.stations[1].pose[3], 10.0); // row 0, column 3: the second camera's X
    EXPECT_EQ(definition.stations[1].pose[0], 1.0);
    ASSERT_EQ(definition.stations[0].imagePoints.size(), 1u);
    EXPECT_EQ(definition.stations[0].imagePoints[0].name, Name("Seen"));
    ASSERT_EQ(definition.stations[1].imagePoints.size(), 2u);
    // One object point per stored record, at its point.
    ASSERT_EQ(written.objectPoints.size(), 2u);
    EXPECT_EQ(written.objectPoints[0].name, Name("Seen"));
    EXPECT_EQ(written.objectPoints[0].y, 50.0);

    // Without simulated records: stations without image points and no object points.
    camera->GetNetworkPointGroups().DeleteAll();
    camera->SimulateNetworkMeasurements(false);
    camera->WriteAnalysisProject(project.c_str());
    ASSERT_TRUE(written.Read(project.c_str()));
    EXPECT_TRUE(written.objectPoints.empty());
    ASSERT_EQ(written.cameras[0].stations.size(), 2u);
    EXPECT_TRUE(written.cameras[0].stations[0].imagePoints.empty());
}

TEST_F(PhotogrammetryExchange, RunBundleSendsTheFiveCommandsAndReadsThePrecisionsBack)
{
    StartSoftware();
    // What the operator keeps in and beside the software's working folder.
    const std::filesystem::path working = scratch.path() + "/Network";
    std::filesystem::create_directories(working / "kept");
    std::filesystem::create_directories(scratch.path() + "/Network2");
    ScratchFolder::Write(working / "old.txt", "x");
    ScratchFolder::Write(working / "kept" / "own.txt", "x");
    ScratchFolder::Write(scratch / "Network2/own.txt", "x");
    DCameraNetworkInstrumentProp& dialog = Properties();
    job.host.AnswerFile(CString(project.c_str()));
    platform::UserActions::Click(dialog, IDC_CAMNET_RUN_BUNDLE);

    const std::string path = project;
    const std::vector<std::string> expected = {"File.Open(filename=\"" + path + "\")", "MakeSimulationProject()",
                                               "Project.Bundle.Run(Start,Accept)",
                                               "ExportProject(filename=\"" + path + "\")", "File.Close()"};
    EXPECT_EQ(software.Commands(), expected);
    // The stand-in's covariance: 0.01, 0.02, 0.03 over the number of cameras that imaged the point.
    ASSERT_NE(Record(seen), nullptr);
    EXPECT_NEAR(Record(seen)->GetUncertainty().x, 0.005, 1e-12);
    EXPECT_NEAR(Record(seen)->GetUncertainty().y, 0.01, 1e-12);
    EXPECT_NEAR(Record(seen)->GetUncertainty().z, 0.015, 1e-12);
    EXPECT_NEAR(Record(onNear)->GetUncertainty().z, 0.03, 1e-12);
    // The project stays; everything in the working folder goes ("Network/*.*"), the folder itself and
    // anything beside it stay.
    EXPECT_TRUE(std::filesystem::exists(project));
    EXPECT_TRUE(std::filesystem::is_directory(working));
    EXPECT_TRUE(std::filesystem::is_empty(working));
    EXPECT_TRUE(std::filesystem::exists(scratch / "Network2/own.txt"));
}

// A bundle takes as long as it takes: while the software works, the window's messages are served,
// and the next command waits for the reply.
TEST_F(PhotogrammetryExchange, TheWindowIsServedWhileTheSoftwareWorks)
{
    std::atomic<bool> served{false};
    std::atomic<bool> servedDuringBundle{false};
    software.beforeReply = [&](const std::string& command) {
        if (command != "Project.Bundle.Run(Start,Accept)")
            return;
        for (int i = 0; i < 500 && !served; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        servedDuringBundle = served.load();
    };
    StartSoftware();
    DCameraNetworkInstrumentProp& dialog = Properties();
    job.host.AnswerFile(CString(project.c_str()));
    platform::EventLoop::Get().PostTask([&served] { served = true; });
    platform::UserActions::Click(dialog, IDC_CAMNET_RUN_BUNDLE);
    EXPECT_TRUE(servedDuringBundle);
    EXPECT_EQ(software.Commands().size(), 5u);
    EXPECT_NEAR(Record(seen)->GetUncertainty().x, 0.005, 1e-12) << "the exported results were read";
}

// A project that cannot be written is not handed to the software: the operator is told why.
TEST_F(PhotogrammetryExchange, AProjectThatCannotBeWrittenIsNotSent)
{
    StartSoftware();
    std::filesystem::create_directory(project); // a folder where the project would go
    const Vector before = Record(seen)->GetUncertainty();
    DCameraNetworkInstrumentProp& dialog = Properties();
    job.host.AnswerFile(CString(project.c_str()));
    job.host.AnswerMessageBox(IDOK, CString(project.c_str()) + ": ");
    platform::UserActions::Click(dialog, IDC_CAMNET_RUN_BUNDLE);
    job.host.VerifyAllAnswersUsed();
    EXPECT_TRUE(software.Commands().empty());
    EXPECT_TRUE(Record(seen)->GetUncertainty() == before);
}

// The commands quote the path: one holding a quotation mark would name another file to the software.
TEST_F(PhotogrammetryExchange, APathWithAQuotationMarkIsRefused)
{
    StartSoftware();
    const std::string quoted = scratch / "Net\") File.Close(\".cpf";
    DCameraNetworkInstrumentProp& dialog = Properties();
    job.host.AnswerFile(CString(quoted.c_str()));
    job.host.AnswerMessageBox(IDOK, "a path with a quotation mark cannot be handed to V-Stars.");
    platform::UserActions::Click(dialog, IDC_CAMNET_RUN_BUNDLE);
    job.host.VerifyAllAnswersUsed();
    EXPECT_TRUE(software.Commands().empty());
    EXPECT_FALSE(std::filesystem::exists(quoted));
}

TEST_F(PhotogrammetryExchange, AWorkingFolderThatIsNoFolderIsReportedAndKept)
{
    StartSoftware();
    ScratchFolder::Write(scratch / "Network", "the operator's file");
    DCameraNetworkInstrumentProp& dialog = Properties();
    job.host.AnswerFile(CString(project.c_str()));
    const std::string pattern = scratch / "Network/*.*";
    job.host.AnswerMessageBox(IDOK, CString("Unable to remove temporary VStars directory.  Please remove manually.\n\n") +
                                        pattern.c_str());
    platform::UserActions::Click(dialog, IDC_CAMNET_RUN_BUNDLE);
    job.host.VerifyAllAnswersUsed();
    EXPECT_TRUE(std::filesystem::is_regular_file(scratch / "Network"));
}

TEST_F(PhotogrammetryExchange, WithoutTheSoftwareTheProjectIsWrittenAndTheOperatorTold)
{
    // A port that nothing listens on.
    ASSERT_TRUE(software.Listen(0));
    DCameraNetworkInstrumentProp::s_photogrammetryPort = software.Port();
    software.Stop();
    const Vector before = Record(seen)->GetUncertainty();
    DCameraNetworkInstrumentProp& dialog = Properties();
    job.host.AnswerFile(CString(project.c_str()));
    job.host.AnswerMessageBox(IDOK, "Could not Connect to V-Stars!");
    platform::UserActions::Click(dialog, IDC_CAMNET_RUN_BUNDLE);
    EXPECT_TRUE(std::filesystem::exists(project));
    EXPECT_TRUE(Record(seen)->GetUncertainty() == before);
}

TEST_F(PhotogrammetryExchange, CancellingTheFileDialogWritesAndSendsNothing)
{
    StartSoftware();
    DCameraNetworkInstrumentProp& dialog = Properties();
    job.host.AnswerFile(std::vector<CString>{});
    platform::UserActions::Click(dialog, IDC_CAMNET_RUN_BUNDLE);
    EXPECT_TRUE(software.Commands().empty());
    EXPECT_FALSE(std::filesystem::exists(project));
}

TEST_F(PhotogrammetryExchange, OnlyUpperCaseNamesOfTheProjectMatchTheRecords)
{
    auto file = [&](const CString& name) {
        ScratchFolder::Write(project, "CPF 1\nOBJECT 0 50 0 3 3 0.5 0 0 0 0.6 0 0 0 0.7|" + std::string(name.GetString()) +
                                          "\nEND\n");
    };
    CString exact = Name("Seen");
    file(exact); // as the job spells it, with lower case letters
    EXPECT_FALSE(camera->ReadSensitivityResults(project.c_str()));
    CString upper = exact;
    upper.MakeUpper();
    file(upper);
    EXPECT_TRUE(camera->ReadSensitivityResults(project.c_str()));
    EXPECT_TRUE(Record(seen)->GetUncertainty() == Vector(0.5, 0.6, 0.7));
    // A smaller matrix gives only the axes it holds.
    Record(seen)->SetUncertainty(Vector(9, 9, 9));
    ScratchFolder::Write(project, "CPF 1\nOBJECT 0 0 0 1 1 0.25|" + std::string(upper.GetString()) + "\nEND\n");
    EXPECT_TRUE(camera->ReadSensitivityResults(project.c_str()));
    EXPECT_TRUE(Record(seen)->GetUncertainty() == Vector(0.25, 9, 9));
}

// Damaged or hostile projects change nothing.
TEST_F(PhotogrammetryExchange, AMalformedProjectChangesNothing)
{
    CString name = Name("Seen");
    name.MakeUpper();
    const std::string good = "OBJECT 0 50 0 1 1 0.5|" + std::string(name.GetString()) + "\n";
    const std::vector<std::string> files = {
        "",                                                  // empty
        good + "END\n",                                      // no header
        "CPF 1\n" + good,                                    // cut before its end
        "CPF 1\n" + good + "END\nOBJECT 0 0 0 0 0|X\n",      // lines after the end
        "CPF 1\nOBJECT 0 50 0 1 1|" + std::string(name.GetString()) + "\nEND\n", // fewer values than the matrix
        "CPF 1\n" + good + "OBJECT 0 0 0 100000 100000 1|Y\nEND\n",            // a huge matrix
        "CPF 1\n" + good + "OBJECT 0 0 0 -1 1 1|Y\nEND\n",                     // a negative size
        "CPF 1\n" + good + "OBJECT 0 nan 0 0 0|Y\nEND\n",                     // not a finite number
        "CPF 1\n" + good + "STATION 0 0 0 0 0 0 0 0\nEND\n",                  // a station without a camera
        "CPF 1\n" + good + "OBJECT 0 0 0 0 0 Y\nEND\n",                       // no name separator
        "CPF 1\n" + good + "PIXEL 1 2\nEND\n",                                 // an unknown record
    };
    for (size_t i = 0; i < files.size(); ++i) {
        ScratchFolder::Write(project, files[i]);
        const Vector before = Record(seen)->GetUncertainty();
        EXPECT_FALSE(camera->ReadSensitivityResults(project.c_str())) << i;
        EXPECT_TRUE(Record(seen)->GetUncertainty() == before) << i;
        GPhotogrammetryProject read;
        read.objectPoints.resize(1);
        EXPECT_FALSE(read.Read(project.c_str())) << i;
        EXPECT_EQ(read.objectPoints.size(), 1u) << i;
    }
    EXPECT_FALSE(camera->ReadSensitivityResults((scratch / "missing.cpf").c_str()));
}

} // namespace photogrammetry_exchange_test
