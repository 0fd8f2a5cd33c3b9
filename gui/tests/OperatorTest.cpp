// The program as an operator meets it: started, points put into the job, saved with Save As and
// Ctrl+S, a new job, the saved one opened again from File > Open and the recent-file list, and
// Exit from the menu, all through the widgets of the running window.
#include "app/CMainFrame.h"
#include "app/CTApp.h"
#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/GLBackground.h"
#include "document/files/BackupWrapper.h"
#include "document/selection/SelectionWrapper.h"
#include "gui/Desktop.h"
#include "gui/GLView.h"
#include "gui/GridView.h"
#include "gui/TreeView.h"
#include "gui/tests/OperatorDesk.h"
#include "gui/tests/QtDriving.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "plans/MPWrapper.h"
#include "plans/editor/DMPEditor.h"
#include "plans/editor/DMPFunctionTree.h"
#include "platform/core/FileSystem.h"
#include "platform/doc/CRecentFileList.h"
#include "platform/ui/WindowList.h"
#include "reports/QuickReportControlBar.h"
#include "res/resource.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/CTView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QToolButton>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <filesystem>

namespace {

// Every message box shown meanwhile, answered with the button of the given text.
class MessageBoxes {
public:
    explicit MessageBoxes(const QString& answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == answer) {
                        button->click();
                        return;
                    }
                box->reject();
            }
        });
        m_timer.start(20);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

// Chooses the path in the next file dialog.
using operatordesk::ChooseInFileDialog;

// Message boxes are answered by each test.
class Operator : public operatordesk::OperatorDesk {
protected:
    void Start() { OperatorDesk::Start(false); }

    // A point group of three points in the job's first collection.
    void MeasurePoints(const char* name)
    {
        auto* group = new Container;
        group->SetName(name);
        for (int i = 0; i < 3; ++i)
            group->AddTarget(Vector(40.0 * i, 25.0 * i, 5.0 * i), CString(("P" + std::to_string(i + 1)).c_str()), 0.0);
        GetCurrentDoc()->GetDatabase().GetAt(0)->GetBlobs().Add(group);
        GetCurrentDoc()->UpdateTreeAndView();
        Settle(50);
    }
    // Whether each point of the group is drawn where the view's projection puts it.
    void ExpectPointsDrawn(const char* shot)
    {
        auto* view = dynamic_cast<CTView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        auto* gl = dynamic_cast<gui::GLView*>(gui::TheRenderer().WidgetOf(view));
        ASSERT_NE(gl, nullptr);
        Settle();
        const QImage image = gl->grabFramebuffer();
        const qreal ratio = gl->devicePixelRatioF();
        // The background may be a gradient from top to bottom: each row is compared with its own left end.
        auto differs = [&image](QPoint p) {
            const QColor a = image.pixelColor(p), b = image.pixelColor(1, p.y());
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60;
        };
        for (int i = 0; i < 3; ++i) {
            double at[2];
            view->WorldToScreenD(Vector(40.0 * i, 25.0 * i, 5.0 * i), at);
            bool drawn = false;
            for (int dy = -2; dy <= 2 && !drawn; ++dy)
                for (int dx = -2; dx <= 2 && !drawn; ++dx) {
                    const QPoint p(int(at[0] * ratio) + dx, int(at[1] * ratio) + dy);
                    drawn = image.rect().contains(p) && differs(p);
                }
            EXPECT_TRUE(drawn) << "P" << i + 1 << " at " << at[0] << ", " << at[1];
        }
        window->grab().save(shot); // kept beside the test executable
    }

};

TEST_F(Operator, SavesOpensAndExitsFromTheWindowAlone)
{
    Start();
    MessageBoxes prompts("No");
    ASSERT_NE(GetCurrentDoc(), nullptr);
    EXPECT_EQ(app.m_pMainWnd, frame);
    EXPECT_EQ(frame->GetActiveDocument(), GetCurrentDoc()) << "the job is found through the main frame";
    EXPECT_FALSE(GetCurrentDoc()->IsModified()) << "a fresh job has no changes";
    Choose(ID_FILE_NEW);
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join("|").toStdString();

    MeasurePoints("Bracket");
    EXPECT_TRUE(GetCurrentDoc()->IsModified());
    const std::string job = home / "bracket.dov";
    ChooseInFileDialog(job);
    Choose(ID_FILE_SAVE_AS);
    ASSERT_TRUE(platform::FileExists(job.c_str()));
    EXPECT_FALSE(GetCurrentDoc()->IsModified());
    EXPECT_EQ(window->windowTitle(), "bracket.dov - Veltrane");

    const auto savedSize = std::filesystem::file_size(job);
    MeasurePoints("Holes");
    QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
    QApplication::sendEvent(window, &ctrlS);
    Settle(300);
    EXPECT_GT(std::filesystem::file_size(job), savedSize) << "Ctrl+S wrote the change to the job's file";
    EXPECT_FALSE(GetCurrentDoc()->IsModified());

    Choose(ID_FILE_NEW);
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join("|").toStdString();
    EXPECT_EQ(FindNode("Bracket"), nullptr);
    EXPECT_NE(window->windowTitle(), "bracket.dov - Veltrane");

    ChooseInFileDialog(job);
    Choose(ID_FILE_OPEN);
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join("|").toStdString();
    EXPECT_EQ(window->windowTitle(), "bracket.dov - Veltrane");
    frame->GetTreeBar().GetTree().ExpandByOperator(frame->GetTreeBar().GetTree().GetRootItem(), true);
    Settle(50);
    EXPECT_NE(FindNode("Point Groups"), nullptr) << "the tree shows the opened job";
    EXPECT_FALSE(GetCurrentDoc()->IsModified()) << "opening changes nothing";
    ExpectPointsDrawn("operator-measured-job.png");

    // The recent-file list brings the job back after a new one.
    Choose(ID_FILE_NEW);
    UINT recent = 0;
    for (UINT id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_LAST && !recent; ++id)
        if (QAction* entry = MenuAction(id); entry && entry->text().endsWith(" bracket.dov"))
            recent = id;
    ASSERT_NE(recent, 0u) << "the job is in the recent-file list";
    Choose(recent);
    EXPECT_EQ(GetCurrentDoc()->GetPathName(), CString(job.c_str()));

    Choose(ID_APP_EXIT);
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join("|").toStdString();
    EXPECT_EQ(app.m_pMainWnd, nullptr) << "the main window closed";
    EXPECT_EQ(app.Run(), 0) << "the loop ends";
    EXPECT_EQ(GetCurrentDoc(), nullptr);
}

// The hover read-out's mark in the window: it stays while the pointer moves over the point and goes
// when the pointer leaves the view.
TEST_F(Operator, TheHoverMarkStaysOverThePointAndGoesWhenThePointerLeaves)
{
    Start();
    MeasurePoints("Bracket");
    Choose(ID_VIEW_AUTOSCALE); // every point in the window
    Choose(ID_VIEW_HOVER);
    auto* view = dynamic_cast<CTView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* gl = dynamic_cast<gui::GLView*>(gui::TheRenderer().WidgetOf(view));
    ASSERT_NE(gl, nullptr);
    const COLORREF contrast = GetCurrentDoc()->GetBackground().GetContrastColor();
    double at[2];
    view->WorldToScreenD(Vector(40, 25, 5), at);
    const QPoint point(int(std::lround(at[0])), int(std::lround(at[1])));
    ASSERT_TRUE(gl->rect().adjusted(20, 20, -20, -20).contains(point)) << point.x() << ", " << point.y();
    const qreal ratio = gl->devicePixelRatioF();
    auto marked = [&] {
        Settle(50);
        const QImage image = gl->grabFramebuffer();
        // The square's right side, 10 pixels right of the point.
        for (int dy = 3; dy <= 5; ++dy)
            for (int dx = 9; dx <= 11; ++dx) {
                const QColor c = image.pixelColor(QPoint(int((point.x() + dx) * ratio), int((point.y() + dy) * ratio)));
                if (std::abs(c.red() - GetRValue(contrast)) + std::abs(c.green() - GetGValue(contrast)) +
                        std::abs(c.blue() - GetBValue(contrast)) < 30)
                    return true;
            }
        return false;
    };
    auto moveTo = [&](QPoint where) {
        QMouseEvent move(QEvent::MouseMove, QPointF(where), QPointF(gl->mapToGlobal(where)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(gl, &move);
    };
    ASSERT_FALSE(marked());
    moveTo(point + QPoint(0, 2));
    EXPECT_TRUE(marked());
    moveTo(point + QPoint(1, 2)); // the same point: nothing new is presented
    EXPECT_TRUE(marked());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(gl, &leave);
    EXPECT_FALSE(marked());
    window->grab().save("hover-mark.png");
}

TEST_F(Operator, ExitAsksToSaveRealChangesOnly)
{
    Start();
    MessageBoxes prompts("No");
    MeasurePoints("Bracket");
    Choose(ID_APP_EXIT);
    ASSERT_EQ(prompts.texts.size(), 1);
    EXPECT_TRUE(prompts.texts.front().startsWith("Save changes to")) << prompts.texts.front().toStdString();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(app.Run(), 0);
}

TEST_F(Operator, MakesAPlanInTheEditorWindowThroughItsGridAndMenu)
{
    Start();
    MessageBoxes prompts("No");
    Choose(ID_MP_CREATE_EDIT);
    DMPEditor* editor = nullptr;
    for (CWnd* window : platform::AllWindows())
        if (auto* found = dynamic_cast<DMPEditor*>(window))
            editor = found;
    ASSERT_NE(editor, nullptr);
    QWidget* dialog = gui::TheRenderer().WidgetOf(editor);
    ASSERT_NE(dialog, nullptr);
    // A step added from the catalogue: "Add Step", the command picked, "Add" (after the selected step).
    auto pressButton = [](QWidget& window, const QString& text) {
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            if (button->text() == text && button->isVisible())
                return button->click(), true;
        return false;
    };
    ASSERT_TRUE(pressButton(*dialog, "Add Step [F3]"));
    Settle();
    DMPFunctionTree* functions = editor->GetFunctionTree();
    ASSERT_NE(functions, nullptr);
    QWidget* functionsWindow = gui::TheRenderer().WidgetOf(functions);
    ASSERT_NE(functionsWindow, nullptr);
    int node = -1;
    ASSERT_TRUE(editor->GetPlan().FindCommandById(1002, node));
    ASSERT_TRUE(functions->SelectCatalogItem(node));
    ASSERT_TRUE(pressButton(*functionsWindow, "Add"));
    Settle();
    ASSERT_EQ(editor->GetPlan().GetStepCount(), 1);

    // The argument grid made live by a click on its cell of the step grid; the argument's value typed
    // into its cell there, then its method chosen from the drop-down.
    auto* grid = dialog->findChild<gui::GridView*>();
    ASSERT_NE(grid, nullptr);
    const int argumentCell = int(GridStepEditWrapper::kArgumentGridRow) - 1;
    grid->PressCell(grid->model()->index(argumentCell, 0), Qt::LeftButton);
    Settle();
    auto arguments = [&] { return dynamic_cast<gui::GridView*>(grid->cellWidget(argumentCell, 0)); };
    ASSERT_NE(arguments(), nullptr);
    const int row = int(GridStepEditWrapper::kFirstArgumentRow) - 1;
    QTableWidgetItem* value = arguments()->item(row, 4);
    ASSERT_NE(value, nullptr);
    ASSERT_TRUE(value->flags() & Qt::ItemIsEditable);
    value->setText("42"); // what the cell's editor does when the operator ends the edit
    Settle();
    MPArguement& argument = *editor->GetPlan().GetStepAt(0)->GetArgumentAt(0);
    EXPECT_EQ(argument.GetValueText(), CString("42"));
    ASSERT_NE(arguments(), nullptr) << "the argument grid stays live";
    auto* method = qobject_cast<QComboBox*>(arguments()->cellWidget(row, 3));
    ASSERT_NE(method, nullptr);
    method->setCurrentText("Reference");
    emit method->activated(method->currentIndex());
    Settle();
    EXPECT_EQ(argument.GetMode(), CString("Reference"));
    ASSERT_NE(arguments(), nullptr);
    QWidget* hotSpot = arguments()->cellWidget(row, 4); // its text beside the button that opens the browser
    ASSERT_NE(hotSpot, nullptr);
    EXPECT_NE(hotSpot->findChild<QLineEdit*>(), nullptr);
    EXPECT_NE(hotSpot->findChild<QToolButton*>(), nullptr);
    const QSize gridBefore = grid->size();
    dialog->resize(dialog->width() + 200, dialog->height() + 200);
    Settle(50);
    EXPECT_GT(grid->height(), gridBefore.height() + 100) << "the argument grid takes the enlarged window's room";
    dialog->grab().save("operator-plan-editor.png"); // kept beside the test executable

    // Saved from the editor's own menu bar.
    auto* menus = dialog->findChild<QMenuBar*>();
    ASSERT_NE(menus, nullptr);
    QAction* save = nullptr;
    for (QAction* top : menus->actions())
        if (QMenu* popup = top->menu()) {
            emit popup->aboutToShow();
            for (QAction* action : popup->actions())
                if (action->data().toUInt() == IDC_MPE_SAVE)
                    save = action;
        }
    ASSERT_NE(save, nullptr);
    const std::string path = home / "made.mp";
    ChooseInFileDialog(path);
    save->trigger();
    Settle();
    EXPECT_TRUE(platform::FileExists(path.c_str()));
    EXPECT_FALSE(editor->IsModified());
    editor->SendMessage(WM_COMMAND, IDCANCEL);
    Settle();
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join("|").toStdString();
    Choose(ID_APP_EXIT);
    EXPECT_EQ(app.Run(), 0) << "the loop ends";
}

// The windows a command opens stay in front of the main window, wholly on the screen: a small one
// over the middle of the main window (clear of its menu bar), one taller than the screen cut to it
// with its fields reachable by scrolling.
TEST_F(Operator, WindowsOpenInFrontOfTheMainWindowAndFitTheScreen)
{
    Start();
    window->move(0, 0);
    Settle(50);
    const QRect room = window->screen()->availableGeometry();
    auto shownDialogs = [] {
        QList<QDialog*> dialogs;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialogs << dialog;
        return dialogs;
    };
    ASSERT_TRUE(shownDialogs().isEmpty());

    Choose(ID_VIEW_HOVER);
    const QList<QDialog*> hover = shownDialogs();
    ASSERT_EQ(hover.size(), 1);
    EXPECT_EQ(hover.front()->windowHandle()->transientParent(), window->windowHandle());
    EXPECT_TRUE(room.contains(hover.front()->frameGeometry()));
    const QRect menuBar(window->menuBar()->mapToGlobal(QPoint(0, 0)), window->menuBar()->size());
    EXPECT_FALSE(hover.front()->frameGeometry().intersects(menuBar));
    EXPECT_TRUE(window->frameGeometry().contains(hover.front()->frameGeometry().center()));
    Choose(ID_VIEW_HOVER); // closes it again

    // The options dialog, with a screen a third as tall as the desktop's.
    struct Seen {
        bool shown = false, inFront = false, onScreen = false, reachable = false;
    } seen;
    const int shortScreen = room.height() / 3;
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget& widget) {
                  seen.shown = true;
                  seen.inFront = widget.windowHandle() && widget.windowHandle()->transientParent() == window->windowHandle();
                  seen.onScreen = room.contains(widget.frameGeometry());
                  auto* area = widget.findChild<QScrollArea*>();
                  if (area && area->widget()) {
                      widget.resize(widget.width(), shortScreen);
                      Pump(50);
                      const int content = area->widget()->minimumSizeHint().height();
                      seen.reachable = content > area->viewport()->height() &&
                                       area->verticalScrollBar()->maximum() >= content - area->viewport()->height();
                  }
                  static_cast<QDialog&>(widget).reject();
              });
    Choose(ID_VIEW_USER_OPTIONS);
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(seen.inFront);
    EXPECT_TRUE(seen.onScreen);
    EXPECT_TRUE(seen.reachable) << "fields below the window's edge are reached by scrolling";
}

// Save As of a job that has a name already: the window's title and the recent-file list follow the
// new name, and a new job lets go of it.
TEST_F(Operator, SaveAsUnderANewNameRetitlesTheWindow)
{
    Start();
    MessageBoxes prompts("No");
    MeasurePoints("Bracket");
    ChooseInFileDialog(home / "first.dov");
    Choose(ID_FILE_SAVE_AS);
    ASSERT_EQ(window->windowTitle(), "first.dov - Veltrane");
    MeasurePoints("Holes");
    ChooseInFileDialog(home / "second.dov");
    Choose(ID_FILE_SAVE_AS);
    EXPECT_TRUE(platform::FileExists((home / "second.dov").c_str()));
    EXPECT_EQ(GetCurrentDoc()->GetPathName(), CString((home / "second.dov").c_str()));
    EXPECT_EQ(window->windowTitle(), "second.dov - Veltrane");
    QAction* first = MenuAction(ID_FILE_MRU_FILE1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->text().endsWith(" second.dov")) << first->text().toStdString();
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join("|").toStdString();
}

// The report bar at the bottom: the operator's height is kept as the job changes and is what the
// frame keeps; floated, the bar stays shown in a window of its own; docked again, it is at the bottom.
TEST_F(Operator, TheReportBarKeepsTheOperatorsHeightAndStaysShownWhenFloated)
{
    Start();
    QuickReportControlBar& model = frame->GetReportBar();
    auto* dock = qobject_cast<QDockWidget*>(gui::TheRenderer().WidgetOf(&model));
    ASSERT_NE(dock, nullptr);
    ASSERT_TRUE(dock->isVisible());
    ASSERT_EQ(window->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    EXPECT_GE(dock->height(), 150) << "room for a report under the bar's buttons";

    window->resizeDocks({dock}, {320}, Qt::Vertical); // as the separator dragged by the operator
    Settle(50);
    const int chosen = dock->height();
    MeasurePoints("Bracket"); // the job changes and the window is brought up to date
    GetCurrentDoc()->UpdateTreeAndView();
    Settle();
    EXPECT_NEAR(dock->height(), chosen, 2);
    EXPECT_NEAR(model.GetDesiredSizeHorizontal().cy, chosen, 2) << "the frame's kept layout has the height";

    dock->setFloating(true); // the operator's float button
    Settle();
    EXPECT_TRUE(dock->isFloating());
    EXPECT_TRUE(dock->isVisible()) << "the floated bar vanished";
    EXPECT_TRUE(model.IsFloating());
    EXPECT_TRUE(model.IsShown());
    MeasurePoints("Holes");
    Settle();
    EXPECT_TRUE(dock->isFloating());
    EXPECT_TRUE(dock->isVisible());

    dock->setFloating(false); // the float button again
    Settle();
    EXPECT_FALSE(model.IsFloating());
    EXPECT_EQ(model.GetDockBarId(), UINT(AFX_IDW_DOCKBAR_BOTTOM));
    EXPECT_EQ(window->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(dock->isVisible());
}

// A UI profile saved after the operator resized the report bar brings that height back over the
// factory layout.
TEST_F(Operator, AProfileKeepsTheReportBarHeightTheOperatorGaveIt)
{
    Start();
    MessageBoxes prompts("OK");
    auto* dock = qobject_cast<QDockWidget*>(gui::TheRenderer().WidgetOf(&frame->GetReportBar()));
    ASSERT_NE(dock, nullptr);
    const int factory = dock->height();
    window->resizeDocks({dock}, {factory + 90}, Qt::Vertical);
    Settle(50);
    const int chosen = dock->height();
    ASSERT_GT(chosen, factory + 40);
    frame->SaveUIProfile("Operator");
    frame->LoadFactoryDefaultUI();
    Settle();
    EXPECT_NEAR(dock->height(), factory, 2);
    frame->LoadUIProfile("Operator");
    Settle();
    EXPECT_NEAR(dock->height(), chosen, 2);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join("|").toStdString();
}

// Undo to a restore point: the job comes back under its own name, in the title and at the head of
// the recent-file list.
TEST_F(Operator, ARestoredJobKeepsItsOwnNameInTheTitleAndTheRecentFiles)
{
    Start();
    MessageBoxes prompts("No");
    MeasurePoints("Bracket");
    const std::string job = home / "bracket.dov";
    ChooseInFileDialog(job);
    Choose(ID_FILE_SAVE_AS);
    ASSERT_EQ(window->windowTitle(), "bracket.dov - Veltrane");
    Choose(ID_EDIT_CREATE_RESTORE_POINT);
    BackupWrapper& backups = app.GetBackups();
    ASSERT_GE(backups.GetRestorePoints().m_points.GetSize(), 1u);
    unsigned newest = unsigned(backups.GetRestorePoints().m_points.GetSize() - 1);
    MeasurePoints("Holes");

    ASSERT_TRUE(backups.RestoreRestorePoint(newest));
    Settle();
    EXPECT_EQ(GetCurrentDoc()->GetPathName(), CString(job.c_str()));
    EXPECT_EQ(window->windowTitle(), "bracket.dov - Veltrane");
    EXPECT_EQ(FindNode("Holes"), nullptr) << "the job as it stood at the restore point";
    const CRecentFileList* recent = app.GetRecentFileList();
    ASSERT_NE(recent, nullptr);
    ASSERT_GT(recent->GetSize(), 0);
    EXPECT_EQ((*recent)[0], CString(job.c_str()));
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join("|").toStdString();
}

} // namespace

// Points double-clicked in the view while the plane fit prompts for them, then Enter: the fitted plane is
// made in the job and lies on the points.
TEST_F(Operator, APlaneFittedToPointsClickedInTheViewLiesOnThem)
{
    Start();
    const Vector points[] = {{0, 0, 3}, {60, 0, 3}, {60, 40, 3}, {0, 40, 3}, {30, 20, 3}, {15, 35, 3}};
    auto* group = new Container;
    group->SetName("Face");
    for (int i = 0; i < 6; ++i)
        group->AddTarget(points[i], CString(("F" + std::to_string(i + 1)).c_str()), 0.0);
    CollectionBlobs& objects = GetCurrentDoc()->GetDatabase().GetAt(0)->GetBlobs();
    objects.Add(group);
    GetCurrentDoc()->UpdateTreeAndView();
    Choose(ID_VIEW_AUTOSCALE);

    Choose(ID_KEY_ALT_P);
    PickInTheView({std::begin(points), std::end(points)}); // the pick gesture is the double click
    EXPECT_EQ(GetCurrentDoc()->m_pSelection->pointPicks.GetSize(), 6u) << "each double click picked its point";

    // The fit dialog: Fit, then Accept.
    QStringList dialogs;
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }, [&dialogs](QWidget& dialog) {
        dialogs << dialog.windowTitle();
        auto press = [&dialog](const QString& text) {
            for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
                if (button->text() == text)
                    return button->click(), true;
            return false;
        };
        press("Fit");
        Pump(100);
        if (!press("Accept"))
            static_cast<QDialog&>(dialog).reject();
    });
    EnterInTheView();
    const Plane* plane = nullptr;
    for (unsigned long i = 0; i < objects.GetSize() && !plane; ++i)
        plane = dynamic_cast<const Plane*>(objects.GetAt(BlobIndex(int(i))));
    ASSERT_NE(plane, nullptr) << dialogs.join("|").toStdString();
    const Transform placement = plane->GetTransform();
    EXPECT_NEAR(std::fabs(placement.GetZAxis().z), 1.0, 1e-9);
    EXPECT_NEAR(placement.GetTranslation().z, 3.0, 1e-9);
}
