// The instrument as an operator connects it from the desktop alone: the simulated tracker added from the
// add-instrument dialog with its interface program named in the options, a free shot of that program
// followed by the watch window, and the two Run Interface commands of the Instrument menu.
#include "gui/tests/OperatorDesk.h"
#include "instruments/WatchItem.h"
#include "instruments/WatchItemList.h"
#include "instruments/WatchWrapper.h"
#include "instruments/modes/DWatchWindow.h"
#include "olmarek/Transform.h"
#include "reports/TextBox.h"

#include <QToolBar>


#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class OperatorInstrument : public operatordesk::OperatorDesk {};

// Counts the paint events of a window and its children.
struct PaintCount : QObject {
    explicit PaintCount(QWidget& window)
    {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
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

    // View > Watch Window > Add Instrument's Point, the tracker picked in the view.
    Choose(ID_WATCH_ADD_INSTRUMENT_POINT);
    PickTrackerInTheView();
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
    // The program's point is in the tracker's frame; the job has it where the tracker's placement puts it.
    const double factor = GetCurrentDoc()->InchesToUnitsFactor();
    const Vector expected = tracker->GetPlacement() * (Vector(1, 2, 3) * factor);
    EXPECT_NEAR(measured.x, expected.x, 1e-9);
    EXPECT_NEAR(measured.y, expected.y, 1e-9);
    EXPECT_NEAR(measured.z, expected.z, 1e-9);

    // The read-out followed: its X value is the shot's, and the window on screen changed with it.
    Settle();
    BKWObArray<TextBox>& boxes = watch->GetTextBoxes();
    ASSERT_GT(boxes.GetSize(), 1ul);
    ASSERT_GT(boxes[1].m_lines.GetSize(), 0);
    EXPECT_NEAR(std::atof(boxes[1].m_lines[0].GetString()), measured.x, 1e-3);
    EXPECT_NE(shown->grab().toImage(), before);
}

// Instrument > "Run Interface Module and Connect" with two trackers added without their interface: the
// tracker picked in the view connects. Instrument > "Run Interface Module" starts the program named for the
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
    // Apart in the view, so that each is picked where it is shown.
    Transform left, right;
    left.SetTranslation(Vector(-40, 0, 0));
    right.SetTranslation(Vector(40, 0, 0));
    first->SetPlacement(left);
    second->SetPlacement(right);
    View()->ZoomToFit();
    Settle();

    // Of two trackers the one picked in the view is started and connects.
    Choose(ID_INSTRUMENT_RUN_INTERFACE);
    ASSERT_TRUE(GetCurrentDoc()->m_pSelection->IsActive());
    PickTrackerInTheView(1);
    EXPECT_TRUE(SettleUntil([second] { return second->IsInterfaceConnected(); }));
    EXPECT_FALSE(first->IsInterfaceConnected());

    // A program that writes down how it was started, named for the trackers' program file.
    ScratchFolder::Write(program / "started_by_hand", "#!/bin/sh\necho \"$# $(pwd)\" > started.txt\n");
    fs::permissions(program / "started_by_hand", fs::perms::owner_all, fs::perm_options::add);
    AfxGetApp()->WriteProfileString("Interface Programs", "VX Laser Trackers.exe", "started_by_hand");
    QStringList entries;
    QPoint shownAt;
    WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, [&entries, &shownAt](QWidget& popup) {
        auto& menu = static_cast<QMenu&>(popup);
        shownAt = menu.pos();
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
    // The list opens one pixel below the lower-left corner of the tool bar's button of the command 33225.
    QToolBar* mainBar = window->findChild<QToolBar*>(QString::number(AFX_IDW_TOOLBAR));
    ASSERT_NE(mainBar, nullptr);
    const int index = frame->GetMainToolBar().CommandToIndex(ID_INSTRUMENT_RUN_INTERFACE);
    ASSERT_GE(index, 0);
    QWidget* button = mainBar->widgetForAction(mainBar->actions()[index]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(shownAt, button->mapToGlobal(QPoint(0, button->height() + 1)));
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

// The tracker's program streams live readings that move along X: the watch window of the tracker's point
// follows them, its X read-out and the window on screen change from reading to reading.
TEST_F(OperatorInstrument, TheWatchWindowFollowsTheLiveReadingsWhileTheTrackerMoves)
{
    ASSERT_FALSE(BuiltSimulator().empty()) << "the simulator is not built beside the program";
    ScratchFolder::Write(program / "moving_tracker",
                         "#!/bin/sh\nexec '" + BuiltSimulator() + "' \"$@\" --live-interval 100 --live-step 0.5\n");
    fs::permissions(program / "moving_tracker", fs::perms::owner_all, fs::perm_options::add);
    Start();
    AddTrackerFromTheDialog({"moving_tracker"}, true);
    Instrument* tracker = Tracker();
    ASSERT_NE(tracker, nullptr);
    ASSERT_TRUE(SettleUntil([tracker] { return tracker->IsInterfaceConnected(); }));
    Choose(ID_WATCH_ADD_INSTRUMENT_POINT);
    PickTrackerInTheView();
    ASSERT_EQ(tracker->GetWatchItems().GetSize(), 1ul);
    DWatchWindow* watch = tracker->GetWatchItems()[0].GetWindow().GetWindow();
    ASSERT_NE(watch, nullptr);
    QWidget* shown = gui::TheRenderer().WidgetOf(watch);
    ASSERT_NE(shown, nullptr);
    auto readX = [watch] {
        BKWObArray<TextBox>& boxes = watch->GetTextBoxes();
        return boxes.GetSize() > 1 && boxes[1].m_lines.GetSize() > 0 ? std::string(boxes[1].m_lines[0].GetString())
                                                                     : std::string();
    };
    ASSERT_TRUE(SettleUntil([&] { return !readX().empty(); }));
    const std::string first = readX();
    const QImage before = shown->grab().toImage();
    PaintCount painted(*shown); // the window on screen is painted again, not only its model changed
    ASSERT_TRUE(SettleUntil([&] { return readX() != first; })) << first;
    const double factor = GetCurrentDoc()->InchesToUnitsFactor();
    EXPECT_GT(std::atof(readX().c_str()) - std::atof(first.c_str()), 0.4 * factor) << first << " " << readX();
    Settle();
    EXPECT_GT(painted.count, 0);
    EXPECT_NE(shown->grab().toImage(), before);
}

namespace {

// The programs this test started: the zombies (ended, waiting to be reaped), or those that still run.
std::vector<pid_t> Children(bool zombies)
{
    std::vector<pid_t> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        char state = 0;
        int parent = 0;
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        if (rest >> state >> parent && parent == ::getpid() && (state == 'Z') == zombies)
            found.push_back(pid_t(std::stoi(line)));
    }
    return found;
}

int RunningChildren() { return int(Children(false).size()); }

} // namespace

// The tracker's interface program ends with the job: File > New closes the job (its changes not saved) and
// the program the tracker started is gone, also one that does not end by itself when its link closes (the
// simulator run by a script that stays).
TEST_F(OperatorInstrument, ClosingTheJobEndsItsInstrumentsInterfacePrograms)
{
    ASSERT_FALSE(BuiltSimulator().empty()) << "the simulator is not built beside the program";
    Start(false);
    // Message boxes read and accepted; a question ("Save changes?") answered No.
    QObject::connect(&boxTimer, &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages << box->text();
            for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) == QMessageBox::NoRole)
                    return button->click();
            box->accept();
        }
    });
    boxTimer.start(20);
    ScratchFolder::Write(program / "staying_tracker", "#!/bin/sh\n'" + BuiltSimulator() + "' \"$@\"\nsleep 30\n");
    fs::permissions(program / "staying_tracker", fs::perms::owner_all, fs::perm_options::add);
    for (const char* interface : {"tracker_simulator", "staying_tracker"}) {
        AddTrackerFromTheDialog({interface}, true);
        Instrument* tracker = Tracker();
        ASSERT_NE(tracker, nullptr) << interface;
        ASSERT_TRUE(SettleUntil([tracker] { return tracker->IsInterfaceConnected(); })) << interface;
        ASSERT_EQ(RunningChildren(), 1) << interface;

        Choose(ID_FILE_NEW);
        ASSERT_EQ(Tracker(), nullptr) << messages.join("|").toStdString();
        EXPECT_TRUE(SettleUntil([] { return RunningChildren() == 0; }, 8000)) << interface;
    }
}

// An interface program whose link ends while the job stays open (here it is stopped from outside) is
// reaped at once: no zombie is left until the job closes.
TEST_F(OperatorInstrument, AnInterfaceProgramThatEndsIsReapedWhileTheJobStaysOpen)
{
    ASSERT_FALSE(BuiltSimulator().empty()) << "the simulator is not built beside the program";
    Start();
    ConnectTracker();
    ASSERT_FALSE(HasFailure());
    Instrument* tracker = Tracker();
    const std::vector<pid_t> running = Children(false);
    ASSERT_EQ(running.size(), 1u);

    ASSERT_EQ(::kill(running.front(), SIGTERM), 0);
    EXPECT_TRUE(SettleUntil([] { return Children(false).empty() && Children(true).empty(); }, 8000))
        << Children(true).size() << " zombie(s)";
    EXPECT_EQ(Tracker(), tracker) << "the job and its tracker stay";
}
