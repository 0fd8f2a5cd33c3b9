// Undo to a restore point with a tracker whose interface program is connected: the restored job's
// tracker is connected again, and one that the restore point does not hold is named to the operator.
#include "app/CMainFrame.h"
#include "app/CTApp.h"
#include "document/BackupWrapper.h"
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionInstruments.h"
#include "gui/Desktop.h"
#include "gui/tests/QtDriving.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using qtdriving::Pump;
using qtdriving::WhenShown;

std::string Simulator()
{
    std::error_code error;
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
         !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
        if (fs::is_regular_file(folder / "app" / "xyz_simulator"))
            return (folder / "app" / "xyz_simulator").string();
    return "";
}

class OperatorRestoreLink : public ::testing::Test {
protected:
    OperatorRestoreLink()
    {
        fs::create_directories(program / "Instrument Models");
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", "3\n6\nLaser Tracker\n0 0 0 0\n0\nEND\n");
        ScratchFolder::Write(program / "xyz_simulator.txt", "P1 1 2 3\n");
        if (!Simulator().empty())
            fs::create_symlink(Simulator(), program / "tracker_simulator");
        ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
        UseAnyFreeServerPorts();
        QObject::connect(&m_boxes, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->reject();
            }
        });
        m_boxes.start(20);
    }
    ~OperatorRestoreLink() override
    {
        if (app.m_pMainWnd) {
            app.m_pMainWnd->DestroyWindow();
            app.m_pMainWnd = nullptr;
            app.ExitInstance();
        }
        ::unsetenv("VELTRANE_PROGRAM_DIR");
    }

    void Settle(int ms = 200)
    {
        Pump(ms);
        for (LONG count = 0; app.OnIdle(count) && count < 1000; ++count) {
        }
        Pump(0);
    }
    bool SettleUntil(const std::function<bool()>& done, int ms = 10000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done() && std::chrono::steady_clock::now() < end)
            Settle(50);
        return done();
    }

    void Start()
    {
        ASSERT_TRUE(app.InitInstance());
        ASSERT_TRUE(gui::OpenMainWindow(app));
        frame = GetMainFrame();
        ASSERT_NE(frame, nullptr);
        window = qobject_cast<QMainWindow*>(gui::TheRenderer().WidgetOf(frame));
        ASSERT_NE(window, nullptr);
        AfxGetApp()->WriteProfileString("Interface Programs", "VX Laser Trackers.exe", "tracker_simulator");
        Settle();
    }
    void Choose(UINT id)
    {
        for (QAction* top : window->menuBar()->actions()) {
            QMenu* popup = top->menu();
            if (!popup)
                continue;
            emit popup->aboutToShow();
            QList<QMenu*> menus = popup->findChildren<QMenu*>();
            menus << popup;
            for (QMenu* menu : menus)
                for (QAction* action : menu->actions())
                    if (!action->menu() && action->data().toUInt() == id && action->isEnabled()) {
                        action->trigger();
                        Settle();
                        return;
                    }
        }
        ADD_FAILURE() << "no enabled menu item " << id;
    }
    void SaveAs(const std::string& path)
    {
        WhenShown([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                  [path](QWidget& dialog) {
                      auto& files = static_cast<QFileDialog&>(dialog);
                      files.selectFile(QString::fromStdString(path));
                      if (auto* name = files.findChild<QLineEdit*>("fileNameEdit"))
                          name->setText(QString::fromStdString(path));
                      static_cast<QDialog&>(files).accept();
                  });
        Choose(ID_FILE_SAVE_AS);
    }
    // A tracker added to the job and its interface program started and connected.
    Instrument* ConnectedTracker()
    {
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        Instrument* tracker = GetCurrentDoc()->AddInstrument(options, nullptr, nullptr, true);
        if (!tracker)
            return nullptr;
        tracker->LaunchInterface(true, false, CString());
        return SettleUntil([tracker] { return tracker->IsInterfaceConnected(); }) ? tracker : nullptr;
    }
    Instrument* Tracker() const
    {
        CollectionArray& database = GetCurrentDoc()->GetDatabase();
        for (unsigned long c = 0; c < database.GetSize(); ++c)
            if (database.GetAt(c)->GetInstruments().GetSize() > 0)
                return database.GetAt(c)->GetInstruments().GetAt(0ul);
        return nullptr;
    }
    unsigned NewestRestorePoint() { return unsigned(app.GetBackups().GetRestorePoints().m_points.GetSize() - 1); }

    ScratchFolder home{true};
    ScratchFolder program;
    CTApp app;
    CMainFrame* frame = nullptr;
    QMainWindow* window = nullptr;
    QStringList messages;

private:
    QTimer m_boxes;
};

TEST_F(OperatorRestoreLink, TheRestoredTrackerIsConnectedAgain)
{
    ASSERT_FALSE(Simulator().empty()) << "the simulator is not built beside the program";
    Start();
    ASSERT_NE(ConnectedTracker(), nullptr) << messages.join("|").toStdString();
    SaveAs(home / "tracked.dov");
    Choose(ID_EDIT_CREATE_RESTORE_POINT);
    const unsigned point = NewestRestorePoint();
    messages.clear();

    ASSERT_TRUE(app.GetBackups().RestoreRestorePoint(point));
    Settle();
    Instrument* restored = Tracker();
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(SettleUntil([restored] { return restored->IsInterfaceConnected(); }))
        << "the restored tracker is connected again " << messages.join("|").toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_EQ(GetCurrentDoc()->GetPathName(), CString((home / "tracked.dov").c_str()));
}

TEST_F(OperatorRestoreLink, ATrackerTheRestorePointDoesNotHoldIsNamed)
{
    ASSERT_FALSE(Simulator().empty()) << "the simulator is not built beside the program";
    Start();
    SaveAs(home / "untracked.dov");
    Choose(ID_EDIT_CREATE_RESTORE_POINT); // before the tracker came
    const unsigned point = NewestRestorePoint();
    Instrument* tracker = ConnectedTracker();
    ASSERT_NE(tracker, nullptr) << messages.join("|").toStdString();
    const QString name = QString::fromLocal8Bit(tracker->GetName().GetString());
    messages.clear();

    ASSERT_TRUE(app.GetBackups().RestoreRestorePoint(point));
    Settle();
    EXPECT_EQ(Tracker(), nullptr);
    ASSERT_EQ(messages.size(), 1) << messages.join("|").toStdString();
    EXPECT_TRUE(messages.front().startsWith("The restore point does not hold this instrument")) << messages.front().toStdString();
    EXPECT_TRUE(messages.front().endsWith(name)) << messages.front().toStdString();
}

} // namespace
