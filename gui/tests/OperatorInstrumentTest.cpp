// The instrument as an operator connects it from the desktop alone: the simulated tracker added from the
// add-instrument dialog with its interface program named in the options, a free shot of that program
// followed by the watch window, and the two Run Interface commands of the Instrument menu.
#include "app/CMainFrame.h"
#include "app/CTApp.h"
#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionInstruments.h"
#include "document/selection/SelectionWrapper.h"
#include "gui/Desktop.h"
#include "gui/tests/QtDriving.h"
#include "instruments/Instrument.h"
#include "instruments/WatchItem.h"
#include "instruments/WatchItemList.h"
#include "instruments/WatchWrapper.h"
#include "instruments/modes/DWatchWindow.h"
#include "platform/ui/CWinApp.h"
#include "reports/TextBox.h"
#include "res/resource.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using qtdriving::Pump;
using qtdriving::WhenShown;

const char* const kTrackerModels = "3\n6\nLaser Tracker\n0 0 0 0\n0\nEND\n";

// The simulator the build puts beside the program.
std::string BuiltSimulator()
{
    std::error_code error;
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
         !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
        if (fs::is_regular_file(folder / "app" / "xyz_simulator"))
            return (folder / "app" / "xyz_simulator").string();
    return "";
}

QWidget* ModalTitled(const QString& title)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->windowTitle().trimmed() == title ? modal : nullptr;
}

bool Press(QWidget& dialog, const QString& text)
{
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text() == text && button->isEnabled()) {
            button->click();
            return true;
        }
    return false;
}

void MouseOn(QTreeWidget& tree, QTreeWidgetItem* item, bool twice)
{
    tree.scrollToItem(item);
    const QPointF at = tree.visualItemRect(item).center();
    const QPointF global = tree.viewport()->mapToGlobal(at);
    QList<QEvent::Type> types{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
    if (twice)
        types << QEvent::MouseButtonDblClick << QEvent::MouseButtonRelease;
    for (QEvent::Type type : types) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &event);
    }
    Pump();
}

// A program folder holding the tracker model, the simulator under a name of its own and its targets.
class OperatorInstrument : public ::testing::Test {
protected:
    OperatorInstrument()
    {
        fs::create_directories(program / "Instrument Models");
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", kTrackerModels);
        ScratchFolder::Write(program / "xyz_simulator.txt", "P1 1 2 3\nP2 -4 0 10.5\n");
        if (!BuiltSimulator().empty())
            fs::create_symlink(BuiltSimulator(), program / "tracker_simulator");
        ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
        UseAnyFreeServerPorts();
    }
    ~OperatorInstrument() override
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
    // Lets the loops work until the condition holds or the time is up.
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
        window->resize(1100, 760);
        // Every message box is read and answered.
        QObject::connect(&boxTimer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->accept();
            }
        });
        boxTimer.start(20);
        Settle();
    }

    void Choose(UINT id)
    {
        QAction* found = nullptr;
        for (QAction* top : window->menuBar()->actions()) {
            QMenu* popup = top->menu();
            if (!popup || found)
                continue;
            emit popup->aboutToShow();
            QList<QMenu*> menus = popup->findChildren<QMenu*>();
            menus << popup;
            for (QMenu* menu : menus)
                for (QAction* action : menu->actions())
                    if (!action->menu() && action->data().toUInt() == id)
                        found = action;
        }
        ASSERT_NE(found, nullptr) << id;
        ASSERT_TRUE(found->isEnabled()) << found->text().toStdString();
        found->trigger();
        Settle();
    }

    QTreeWidget* Tree() const
    {
        return dynamic_cast<QTreeWidget*>(gui::TheRenderer().WidgetOf(&frame->GetTreeBar().GetTree()));
    }

    // "Add..." from the Instrument menu: the tracker chosen in the dialog's tree, its options set (the
    // program named, the interface run or not), then "Add Instrument". A named program that is refused is
    // followed by the next of the list.
    void AddTrackerFromTheDialog(const QStringList& programs, bool runInterface)
    {
        QStringList* shownMessages = &messages;
        WhenShown([] { return ModalTitled("Add Instrument to VX"); }, [=](QWidget& dialog) {
            auto* tree = dialog.findChild<QTreeWidget*>();
            if (!tree)
                return static_cast<QDialog&>(dialog).reject();
            const auto models = tree->findItems("Laser Tracker", Qt::MatchExactly | Qt::MatchRecursive);
            if (models.isEmpty())
                return static_cast<QDialog&>(dialog).reject();
            MouseOn(*tree, models.front(), false);
            WhenShown([] { return ModalTitled("Add Instrument Options"); }, [=](QWidget& options) {
                auto* name = options.findChild<QLineEdit*>(QString::number(IDC_ADD_OPTIONS_INTERFACE_PROGRAM));
                auto* run = options.findChild<QAbstractButton*>(QString::number(IDC_ADD_OPTIONS_RUN_INTERFACE));
                if (!name || !run)
                    return static_cast<QDialog&>(options).reject();
                if (run->isChecked() != runInterface)
                    run->click();
                for (const QString& program : programs) {
                    name->setText(program);
                    emit name->textEdited(program);
                    // A refusal is a message box (answered by the fixture), and the options stay.
                    const qsizetype before = shownMessages->size();
                    Press(options, "OK");
                    Pump(100);
                    if (shownMessages->size() == before)
                        return;
                }
                static_cast<QDialog&>(options).reject();
            });
            Press(dialog, "Options");
            Pump(100);
            Press(dialog, "Add Instrument");
        });
        Choose(ID_INSTRUMENT_ADD);
        Settle();
    }

    Instrument* Tracker(unsigned long index = 0) const
    {
        Collection* active = GetCurrentDoc()->GetDatabase().GetActiveCollection();
        return active && active->GetInstruments().GetSize() > index ? active->GetInstruments().GetAt(index) : nullptr;
    }

    // A double click on the tracker's node when a command's "Select Instrument" prompt asks for it (a
    // command takes the job's only instrument without asking).
    void PickTrackerInTheTree(unsigned long index = 0)
    {
        Settle(50);
        if (!GetCurrentDoc()->m_pSelection->IsActive())
            return;
        QTreeWidget* tree = Tree();
        ASSERT_NE(tree, nullptr);
        const auto found = tree->findItems(QString::fromLocal8Bit(Tracker(index)->GetTreeLabel().GetString()),
                                           Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << Tracker(index)->GetTreeLabel().GetString();
        MouseOn(*tree, found.front(), true);
        Settle();
    }

    ScratchFolder home{true};
    ScratchFolder program;
    CTApp app;
    CMainFrame* frame = nullptr;
    QMainWindow* window = nullptr;
    QTimer boxTimer;
    QStringList messages;
};

} // namespace

// The options name the program (a name that is not there is refused and the options stay open), the
// setting keeps it for the model's program file, and "Add Instrument" starts it and it connects back. A
// free shot of the program then lands in the job and the watch window of the tracker's point shows it.
TEST_F(OperatorInstrument, TheTrackerAddedFromTheDialogConnectsAndItsShotReachesTheJobAndTheWatchWindow)
{
    ASSERT_FALSE(BuiltSimulator().empty()) << "the simulator is not built beside the program";
    Start();
    AddTrackerFromTheDialog({"no_such_simulator", "tracker_simulator"}, true);
    ASSERT_EQ(messages.size(), 1) << messages.join("|").toStdString();
    EXPECT_TRUE(messages.front().startsWith("The interface program cannot be found:")) << messages.front().toStdString();
    EXPECT_TRUE(messages.front().contains("no_such_simulator"));
    EXPECT_EQ(std::string(AfxGetApp()->GetProfileString("Interface Programs", "VX Laser Trackers.exe", "")),
              "tracker_simulator");

    Instrument* tracker = Tracker();
    ASSERT_NE(tracker, nullptr);
    ASSERT_TRUE(SettleUntil([tracker] { return tracker->IsInterfaceConnected(); }));

    // View > Watch Window > Add Instrument's Point, the tracker picked in the tree.
    Choose(ID_WATCH_ADD_INSTRUMENT_POINT);
    PickTrackerInTheTree();
    ASSERT_EQ(tracker->GetWatchItems().GetSize(), 1ul);
    DWatchWindow* watch = tracker->GetWatchItems()[0].GetWindow().GetWindow();
    ASSERT_NE(watch, nullptr);
    QWidget* shown = gui::TheRenderer().WidgetOf(watch);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    const QImage before = shown->grab().toImage();

    // The program's own measure button: a free shot, named by the program.
    ASSERT_NE(tracker->HitMeasureButton(false), 0);
    Vector measured;
    ASSERT_TRUE(SettleUntil([&] { return GetCurrentDoc()->FindTarget("", "Simulated", "P1", &measured); }));
    const double factor = GetCurrentDoc()->InchesToUnitsFactor();
    EXPECT_NEAR(measured.x, 1 * factor, 1e-9);
    EXPECT_NEAR(measured.y, 2 * factor, 1e-9);
    EXPECT_NEAR(measured.z, 3 * factor, 1e-9);

    // The read-out followed: its X value is the shot's, and the window on screen changed with it.
    Settle();
    BKWObArray<TextBox>& boxes = watch->GetTextBoxes();
    ASSERT_GT(boxes.GetSize(), 1ul);
    ASSERT_GT(boxes[1].m_lines.GetSize(), 0);
    EXPECT_NEAR(std::atof(boxes[1].m_lines[0].GetString()), measured.x, 1e-3);
    EXPECT_NE(shown->grab().toImage(), before);
}

// Instrument > "Run Interface Module and Connect" with two trackers added without their interface: the
// tracker picked in the tree connects. Instrument > "Run Interface Module" starts the program named for the
// family by itself, with no arguments, in the program folder.
TEST_F(OperatorInstrument, TheRunInterfaceCommandsStartTheNamedProgram)
{
    ASSERT_FALSE(BuiltSimulator().empty()) << "the simulator is not built beside the program";
    Start();
    AddTrackerFromTheDialog({"tracker_simulator"}, false);
    AddTrackerFromTheDialog({"tracker_simulator"}, false);
    Instrument* first = Tracker(0);
    Instrument* second = Tracker(1);
    ASSERT_NE(second, nullptr);
    Settle(300);
    ASSERT_FALSE(first->IsInterfaceConnected());
    ASSERT_FALSE(second->IsInterfaceConnected());

    // Of two trackers the one picked in the tree is started and connects.
    Choose(ID_INSTRUMENT_RUN_INTERFACE);
    ASSERT_TRUE(GetCurrentDoc()->m_pSelection->IsActive());
    PickTrackerInTheTree(1);
    EXPECT_TRUE(SettleUntil([second] { return second->IsInterfaceConnected(); }));
    EXPECT_FALSE(first->IsInterfaceConnected());

    // A program that writes down how it was started, named for the trackers' program file.
    ScratchFolder::Write(program / "started_by_hand", "#!/bin/sh\necho \"$# $(pwd)\" > started.txt\n");
    fs::permissions(program / "started_by_hand", fs::perms::owner_all, fs::perm_options::add);
    AfxGetApp()->WriteProfileString("Interface Programs", "VX Laser Trackers.exe", "started_by_hand");
    QStringList entries;
    WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, [&entries](QWidget& popup) {
        auto& menu = static_cast<QMenu&>(popup);
        QAction* trackers = nullptr;
        for (QAction* action : menu.actions()) {
            entries << action->text();
            if (action->text() == "Laser Trackers")
                trackers = action;
        }
        if (trackers)
            menu.setActiveAction(trackers);
        QKeyEvent enter(QEvent::KeyPress, trackers ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&menu, &enter);
    });
    Choose(ID_INSTRUMENT_RUN_INTERFACE_MENU);
    EXPECT_EQ(entries.size(), 22) << entries.join("|").toStdString();
    const fs::path started = program / "started.txt";
    ASSERT_TRUE(SettleUntil([&] { return fs::exists(started) && fs::file_size(started) > 0; }));
    std::ifstream in(started);
    std::string line;
    std::getline(in, line);
    std::string folder = program.path();
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    EXPECT_EQ(line, "0 " + fs::canonical(folder).string());
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}
