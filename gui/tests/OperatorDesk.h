#pragma once
// The desktop as an operator works it in tests: a program folder holding the tracker model and the
// simulator under a name of its own, the main window started, message boxes read and answered, menu
// commands chosen as the operator chooses them, the job tree clicked, the simulated tracker added from
// the add-instrument dialog, and points double-clicked in the 3-D view.
#include "app/CMainFrame.h"
#include "app/CTApp.h"
#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionWrapper.h"
#include "gui/Desktop.h"
#include "gui/GLView.h"
#include "gui/tests/QtDriving.h"
#include "instruments/Instrument.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"
#include "testsupport/app/BuiltProgram.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/CTView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace operatordesk
{

namespace fs = std::filesystem;

// The path typed into the next file dialog, which is then accepted.
inline void ChooseInFileDialog(const std::string& path)
{
    qtdriving::WhenShown([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                         [path](QWidget& dialog) {
                             auto& files = static_cast<QFileDialog&>(dialog);
                             files.selectFile(QString::fromStdString(path));
                             // A focused name field keeps its text through selectFile: type the path there.
                             if (auto* name = files.findChild<QLineEdit*>("fileNameEdit"))
                                 name->setText(QString::fromStdString(path));
                             static_cast<QDialog&>(files).accept(); // the dialog's own checks run
                         });
}

// The program folder's list of instrument models: the laser tracker alone.
inline constexpr const char* kTrackerModels = "10\n39\nStand\n0\n3\n6\nLaser Tracker\n0 0 0 0\n0\nEND\n";

// The simulator shoots `targets` (its targets file, "name x y z" in inches) in turn.
class OperatorDesk : public ::testing::Test
{
protected:

    // The simulator the build puts beside the program.
    static std::string BuiltSimulator() { return BuiltProgram("xyz_simulator"); }

    static QWidget* ModalTitled(const QString& title)
    {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->windowTitle().trimmed() == title ? modal : nullptr;
    }

    static bool Press(QWidget& dialog, const QString& text)
    {
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            if (button->text() == text && button->isEnabled()) {
                button->click();
                return true;
            }
        return false;
    }

    // A left click on the node, or a double click.
    static void MouseOn(QTreeWidget& tree, QTreeWidgetItem* item, bool twice)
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
    // A left click on the node's check box, where the style draws it; both loops work between the
    // press and the release, as between an operator's.
    static void ClickCheckBox(QTreeWidget& tree, QTreeWidgetItem* item)
    {
        tree.scrollToItem(item);
        QStyleOptionViewItem option;
        option.initFrom(&tree);
        option.rect = tree.visualItemRect(item);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = item->text(0);
        option.icon = item->icon(0);
        if (!option.icon.isNull())
            option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = tree.iconSize().isValid() ? tree.iconSize() : QSize(16, 16);
        const QPoint at = tree.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &tree).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, tree.viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(tree.viewport(), &event);
            Pump();
        }
    }
    static void Pump(int ms = 50) { qtdriving::Pump(ms); }
    static void WhenShown(std::function<QWidget*()> find, std::function<void(QWidget&)> act)
    {
        qtdriving::WhenShown(std::move(find), std::move(act));
    }

    explicit OperatorDesk(const char* targets = "P1 1 2 3\nP2 -4 0 10.5\n")
    {
        fs::create_directories(program / "Instrument Models");
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", kTrackerModels);
        ScratchFolder::Write(program / "xyz_simulator.txt", targets);
        if (!BuiltSimulator().empty())
            fs::create_symlink(BuiltSimulator(), program / "tracker_simulator");
        ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
        UseAnyFreeServerPorts();
    }
    ~OperatorDesk() override
    {
        if (app.m_pMainWnd) {
            app.m_pMainWnd->DestroyWindow();
            app.m_pMainWnd = nullptr;
            app.ExitInstance();
        }
        ::unsetenv("VELTRANE_PROGRAM_DIR");
    }

    // Lets the loops work, then the idle work run as the program's loop runs it after events, up to the
    // count at which the document's deferred refreshes run.
    void Settle(int ms = 200)
    {
        Pump(ms);
        for (LONG count = 0; app.OnIdle(count) && count <= app.GetDeferredUpdatePeriod(); ++count) {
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

    // With `answerBoxes` every message box is read into `messages` and accepted; without, the test
    // answers them itself.
    void Start(bool answerBoxes = true)
    {
        ASSERT_TRUE(gui::StartDesktop(app));
        frame = GetMainFrame();
        ASSERT_NE(frame, nullptr);
        window = qobject_cast<QMainWindow*>(gui::TheRenderer().WidgetOf(frame));
        ASSERT_NE(window, nullptr);
        window->resize(1100, 760);
        if (answerBoxes)
            AnswerMessageBoxes();
        Settle();
        Settle(); // the first activation lays the bars out again from a posted message
    }
    void AnswerMessageBoxes()
    {
        QObject::connect(&boxTimer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->accept();
            }
        });
        boxTimer.start(20);
    }

    // The menu command as the operator chooses it: its popup opens (update handlers run), then the item.
    QAction* MenuAction(UINT id)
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
                    if (!action->menu() && action->data().toUInt() == id)
                        return action;
        }
        return nullptr;
    }
    void Choose(UINT id)
    {
        QAction* found = MenuAction(id);
        ASSERT_NE(found, nullptr) << id;
        ASSERT_TRUE(found->isEnabled()) << found->text().toStdString();
        found->trigger();
        Settle();
    }

    QTreeWidget* Tree() const
    {
        return dynamic_cast<QTreeWidget*>(gui::TheRenderer().WidgetOf(&frame->GetTreeBar().GetTree()));
    }
    // The first node of the text (by default the whole label).
    QTreeWidgetItem* FindNode(const QString& text, Qt::MatchFlags match = Qt::MatchExactly) const
    {
        QTreeWidget* tree = Tree();
        if (!tree)
            return nullptr;
        const auto found = tree->findItems(text, match | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    // Whether the menu or one of its submenus holds the entry.
    static bool MenuHolds(const QMenu& menu, UINT id)
    {
        for (QAction* action : menu.actions())
            if (action->menu() ? MenuHolds(*action->menu(), id) : action->data().toUInt() == id)
                return true;
        return false;
    }
    // In the open popup, with the keyboard: the entry, or the submenu that holds it opened and the entry
    // chosen there; Escape when the popup holds no such entry that can be chosen.
    static void ChooseInPopup(QMenu& menu, UINT id, bool& chosen)
    {
        for (QAction* action : menu.actions())
            if (!action->menu() && action->data().toUInt() == id && action->isEnabled()) {
                chosen = true;
                menu.setActiveAction(action);
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(&menu, &enter);
                return;
            }
        for (QAction* action : menu.actions())
            if (QMenu* submenu = action->menu(); submenu && MenuHolds(*submenu, id)) {
                menu.setActiveAction(action);
                QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                QApplication::sendEvent(&menu, &right);
                WhenShown([submenu] { return QApplication::activePopupWidget() == submenu ? submenu : nullptr; },
                          [id, &chosen](QWidget& shown) { ChooseInPopup(static_cast<QMenu&>(shown), id, chosen); });
                return;
            }
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&menu, &escape);
    }
    // The entry of the node's popup menu (or of one of its submenus), chosen with the right mouse button
    // and the keyboard.
    void ChooseFromNodeMenu(QTreeWidgetItem* node, UINT id)
    {
        QTreeWidget* tree = Tree();
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(node, nullptr);
        bool chosen = false;
        WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                  [id, &chosen](QWidget& popup) { ChooseInPopup(static_cast<QMenu&>(popup), id, chosen); });
        tree->scrollToItem(node);
        const QPoint at = tree->visualItemRect(node).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, tree->viewport()->mapToGlobal(at), Qt::RightButton,
                              type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(tree->viewport(), &event);
        }
        Settle();
        ASSERT_TRUE(chosen) << "entry " << id << " of the node's menu";
    }

    // "Add..." from the Instrument menu: the tracker chosen in the dialog's tree, its options set (the
    // program named, the interface run or not), then "Add Instrument". A named program that is refused is
    // followed by the next of the list.
    void AddTrackerFromTheDialog(const QStringList& programs, bool runInterface)
    {
        QStringList* shownMessages = &messages;
        WhenShown([] { return ModalTitled("Add Instrument to VX"); },
                  [=](QWidget& dialog) {
                      auto* tree = dialog.findChild<QTreeWidget*>();
                      if (!tree)
                          return static_cast<QDialog&>(dialog).reject();
                      const auto models = tree->findItems("Laser Tracker", Qt::MatchExactly | Qt::MatchRecursive);
                      if (models.isEmpty())
                          return static_cast<QDialog&>(dialog).reject();
                      MouseOn(*tree, models.front(), false);
                      WhenShown([] { return ModalTitled("Add Instrument Options"); },
                                [=](QWidget& options) {
                                    auto* name = options.findChild<QLineEdit*>(
                                        QString::number(IDC_ADD_OPTIONS_INTERFACE_PROGRAM));
                                    auto* run = options.findChild<QAbstractButton*>(
                                        QString::number(IDC_ADD_OPTIONS_RUN_INTERFACE));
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

    // The simulated tracker added from the dialog with its interface run, once it has connected.
    void ConnectTracker()
    {
        AddTrackerFromTheDialog({"tracker_simulator"}, true);
        Instrument* tracker = Tracker();
        ASSERT_NE(tracker, nullptr);
        ASSERT_TRUE(SettleUntil([tracker] { return tracker->IsInterfaceConnected(); }));
    }

    // When the program asks for a name: the field emptied and the name typed key by key, then Enter.
    void TypeNameWhenAsked(const QString& name)
    {
        WhenShown([] { return ModalTitled(AfxGetAppName()) ? QApplication::activeModalWidget() : nullptr; },
                  [name](QWidget& dialog) {
                      auto* field = dialog.findChild<QLineEdit*>();
                      if (!field)
                          return static_cast<QDialog&>(dialog).reject();
                      field->setFocus();
                      QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, "a");
                      QApplication::sendEvent(field, &all);
                      QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
                      QApplication::sendEvent(field, &erase);
                      for (const QChar c : name) {
                          QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                          QApplication::sendEvent(field, &key);
                      }
                      Pump(20);
                      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                      QApplication::sendEvent(field, &enter);
                  });
    }

    // A plan file of one step per catalogue command, in the home folder; the steps numbered in
    // `breakpoints` have a breakpoint.
    std::string SavePlan(const char* name, const std::vector<int>& commands, const std::vector<int>& breakpoints = {})
    {
        MPWrapper plan;
        for (const int command : commands) {
            int index = -1;
            EXPECT_TRUE(plan.FindCommandById(command, index)) << command;
            auto* step = new MPStep(&plan);
            step->CreateArguments(index);
            plan.AddStep(step);
        }
        for (const int step : breakpoints)
            plan.GetStepAt(step)->m_breakpoint = 1;
        const std::string path = home / name;
        EXPECT_TRUE(plan.SaveToFile(path.c_str()));
        return path;
    }

    Instrument* Tracker(unsigned long index = 0) const
    {
        Collection* active = GetCurrentDoc()->GetDatabase().GetActiveCollection();
        return active && active->GetInstruments().GetSize() > index ? active->GetInstruments().GetAt(index) : nullptr;
    }

    // A double click on the tracker's node when a command's "Select Instrument" prompt asks for it (a
    // command takes the job's only instrument without asking).
    // A tracker picked where the view shows it (a double click on it), while a selection waits for it.
    void PickTrackerInTheView(unsigned long index = 0)
    {
        Settle(50);
        if (!GetCurrentDoc()->m_pSelection->IsActive())
            return;
        PickInTheView({Tracker(index)->GetPlacement().GetTranslation()});
        Settle();
    }

    CTView* View() const { return dynamic_cast<CTView*>(frame->GetActiveView()); }
    // The pick gesture on each point where the view shows it: a double click.
    void PickInTheView(const std::vector<Vector>& points)
    {
        CTView* view = View();
        ASSERT_NE(view, nullptr);
        auto* gl = dynamic_cast<gui::GLView*>(gui::TheRenderer().WidgetOf(view));
        ASSERT_NE(gl, nullptr);
        for (const Vector& p : points) {
            double at[2];
            view->WorldToScreenD(p, at);
            const QPointF local(at[0], at[1]);
            ASSERT_TRUE(gl->rect().contains(local.toPoint())) << at[0] << ", " << at[1];
            const QPointF global(gl->mapToGlobal(local));
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                      QEvent::MouseButtonRelease}) {
                const bool down = type != QEvent::MouseButtonRelease;
                QMouseEvent event(type, local, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier);
                QApplication::sendEvent(gl, &event);
            }
            Settle(50);
        }
    }
    // Enter in the view, which ends a selection.
    void EnterInTheView()
    {
        auto* gl = dynamic_cast<gui::GLView*>(gui::TheRenderer().WidgetOf(View()));
        ASSERT_NE(gl, nullptr);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(gl, &enter);
        Settle(300);
    }

    ScratchFolder home{true};
    ScratchFolder program;
    CTApp app;
    CMainFrame* frame = nullptr;
    QMainWindow* window = nullptr;
    QTimer boxTimer;
    QStringList messages;
};

} // namespace operatordesk
