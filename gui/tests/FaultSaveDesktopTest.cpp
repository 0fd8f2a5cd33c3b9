// A fault the program catches while a job is open, in a desktop run of its own (the death test's child:
// this test program started again): the save it offers keeps the work in the job's own file, and the
// window's place is written for the next start as at a clean exit.
#include "app/CMainFrame.h"
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "gui/Desktop.h"
#include "gui/tests/OperatorDesk.h"
#include "gui/tests/QtDriving.h"
#include "objects/Container.h"
#include "platform/loop/EventLoop.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace
{

// The folder the test and its child share, named to the child through the environment.
constexpr const char* kSharedFolder = "VELTRANE_FAULT_TEST_FOLDER";

class FaultWithTheJobOpen : public ::testing::Test
{
protected:
    FaultWithTheJobOpen()
    {
        if (const char* parent = std::getenv(kSharedFolder)) {
            folder = parent;
        } else {
            scratch.emplace();
            folder = scratch->path();
            ::setenv(kSharedFolder, folder.c_str(), 1);
        }
        for (const char* name : {"VELTRANE_HOME", "VELTRANE_PROGRAM_DIR"})
            if (const char* value = std::getenv(name))
                kept.emplace_back(name, value);
        ::setenv("VELTRANE_HOME", (folder + "/home").c_str(), 1);
        ::setenv("VELTRANE_PROGRAM_DIR", (folder + "/program").c_str(), 1);
        std::filesystem::create_directories(folder + "/program/Instrument Models");
        ScratchFolder::Write(folder + "/program/Instrument Models/Instrument.lst", operatordesk::kTrackerModels);
        UseAnyFreeServerPorts();
    }
    ~FaultWithTheJobOpen() override
    {
        ::unsetenv("VELTRANE_HOME");
        ::unsetenv("VELTRANE_PROGRAM_DIR");
        for (const auto& [name, value] : kept)
            ::setenv(name.c_str(), value.c_str(), 1);
        if (scratch)
            ::unsetenv(kSharedFolder);
    }

    static void AddGroup(CTDoc& job, const char* name)
    {
        auto* group = new Container;
        group->SetName(name);
        group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
        job.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
        job.UpdateTreeAndView();
    }

    // In the child: the desktop with a saved job and work since, the window moved, then a crash in the
    // message loop. Its boxes are answered "Yes" and "OK"; the save dialog's offer is noted and taken.
    void CrashWithWorkUnsaved()
    {
        CTApp app;
        if (!gui::StartDesktop(app))
            std::_Exit(2);
        auto* frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        auto* window = frame ? qobject_cast<QMainWindow*>(gui::TheRenderer().WidgetOf(frame)) : nullptr;
        CTDoc* job = GetCurrentDoc();
        if (!window || !job)
            std::_Exit(3);
        AddGroup(*job, "Saved");
        if (!job->OnSaveDocument((folder + "/Bracket.dov").c_str()))
            std::_Exit(4);
        AddGroup(*job, "Unsaved");
        window->setGeometry(70, 60, 900, 640);
        qtdriving::Pump(200);
        CRect place;
        frame->GetWindowRect(&place);
        ScratchFolder::Write(folder + "/place.txt", std::to_string(place.left) + "," + std::to_string(place.top) + "," +
                                                        std::to_string(place.right) + "," + std::to_string(place.bottom));
        QTimer answers;
        QFileDialog* taken = nullptr;
        QObject::connect(&answers, &QTimer::timeout, [this, &taken] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                for (QAbstractButton* button : box->buttons())
                    if (button->text().remove('&') == "Yes")
                        return button->click();
                box->accept();
            } else if (auto* files = qobject_cast<QFileDialog*>(modal); files && files == taken) {
                files->reject(); // the offer was no name to save under
            } else if (files) {
                taken = files;
                const QStringList offered = files->selectedFiles();
                ScratchFolder::Write(folder + "/offered.txt", offered.isEmpty() ? "" : offered.front().toStdString());
                // Taken once this answer is done, so that the question whether to replace the file is answered.
                QTimer::singleShot(0, files, [files] { static_cast<QDialog*>(files)->accept(); });
            }
        });
        answers.start(20);
        platform::EventLoop::Get().PostTask([] { std::raise(SIGSEGV); });
        app.Run();
        std::_Exit(5);
    }

    std::optional<ScratchFolder> scratch;
    std::string folder;
    std::vector<std::pair<std::string, std::string>> kept;
};

TEST_F(FaultWithTheJobOpen, TheOfferedSaveKeepsTheWorkInTheJobsFileAndTheNextStartHasTheWindowsPlace)
{
    // The child runs this program anew: a forked one would share the display connection with this one.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CrashWithWorkUnsaved(), testing::KilledBySignal(SIGSEGV), "");
    GTEST_FLAG_SET(death_test_style, style);
    EXPECT_EQ(ScratchFolder::Read(folder + "/offered.txt"), folder + "/Bracket.dov") << "the job's own file is offered";

    // The next start: the window where it was, the job's file with the work done after its last save.
    CTApp app;
    ASSERT_TRUE(gui::StartDesktop(app));
    CRect place;
    app.m_pMainWnd->GetWindowRect(&place);
    EXPECT_EQ(std::to_string(place.left) + "," + std::to_string(place.top) + "," + std::to_string(place.right) + "," +
                  std::to_string(place.bottom),
              ScratchFolder::Read(folder + "/place.txt"));
    CTDoc* job = GetCurrentDoc();
    ASSERT_NE(job, nullptr);
    ASSERT_TRUE(job->OnOpenDocument((folder + "/Bracket.dov").c_str()));
    CollectionBlobs& objects = job->GetDatabase().GetActiveCollection()->GetBlobs();
    BlobIndex found;
    EXPECT_TRUE(objects.FindGroup("Saved", found));
    EXPECT_TRUE(objects.FindGroup("Unsaved", found)) << "the work since the last save is in the job's file";
    app.m_pMainWnd->DestroyWindow();
    app.m_pMainWnd = nullptr;
    app.ExitInstance();
}

} // namespace
