// Dialogs opened from the desktop's menus and keys: each opens once, at least at the size its template
// gives and wide enough for its tables' columns, with every control wholly in view (no scroll bar,
// nothing cut), and the screen under it is painted again once it closes.
#include "document/database/CollectionBlobs.h"
#include "gui/GridView.h"
#include "gui/tests/OperatorDesk.h"
#include "gui/tests/ScreenPixels.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Plane.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowList.h"
#include "reports/grid/DFancyGridReport.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeView>

#include <cmath>
#include <functional>
#include <vector>

namespace dialog_fit_desktop_test
{
namespace
{

// What a shown dialog looked like.
struct Seen {
    QSize client;        // the dialog's panel
    QSize templateSize;  // its template's size
    QSize inFont;        // the template's size in dialog units of the panel's font
    bool scrolls = true; // a scroll bar shows
    QStringList cut;     // controls not wholly inside the visible panel
};

// The model's dialog a top-level widget shows.
CDialog* DialogOf(QWidget& top)
{
    for (CWnd* wnd : platform::AllWindows())
        if (auto* dialog = dynamic_cast<CDialog*>(wnd); dialog && gui::TheRenderer().WidgetOf(dialog) == &top)
            return dialog;
    return nullptr;
}

Seen Look(QWidget& top)
{
    Seen seen;
    auto* area = top.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    if (!area || !area->widget())
        return seen;
    QWidget& panel = *area->widget();
    seen.client = area->viewport()->size();
    if (const CDialog* dialog = DialogOf(top); dialog && dialog->GetTemplate()) {
        const CRect rect = dialog->GetTemplate()->GetRect();
        seen.templateSize = QSize(int(rect.Width()), int(rect.Height()));
        // A dialog unit is a quarter of the font's average letter width across, an eighth of its height down.
        const QFontMetrics metrics(panel.font());
        const double letter = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0;
        seen.inFont = QSize(int(rect.Width() * std::round(letter) / 4), int(rect.Height() * metrics.height() / 8));
    }
    seen.scrolls = area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
    const QRect shown(QPoint(0, 0), area->viewport()->size());
    for (QWidget* control : panel.findChildren<QWidget*>()) {
        if (!control->isVisible() || control->objectName().isEmpty() || control->objectName() == "-1")
            continue;
        const QRect at(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        if (!shown.contains(at))
            seen.cut << control->objectName();
    }
    return seen;
}

class DialogFit : public operatordesk::OperatorDesk
{
protected:
    // Chooses the command, looks at the dialog of the title when it shows, and closes it; the count of
    // times it was shown.
    int OpenAndClose(UINT command, const QString& title, Seen& seen)
    {
        int shown = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* dialog = ModalTitled(title);
            if (!dialog || !dialog->isVisible())
                return;
            ++shown;
            Pump(100);
            seen = Look(*dialog);
            static_cast<QDialog*>(dialog)->reject();
        });
        watch.start(20);
        Choose(command);
        Settle(300);
        return shown;
    }
};

TEST_F(DialogFit, MenuDialogsOpenOnceAtTheirTemplateSizeWithNothingCut)
{
    Start();
    window->show();
    Choose(ID_EDIT_CREATE_RESTORE_POINT);
    const struct {
        UINT command;
        const char* title;
    } cases[] = {
        {ID_INSTRUMENT_ADD, "Add Instrument to VX"},
        {ID_EDIT_UNDO_TO_RESTORE_POINT, "Backup Selection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Seen seen;
        EXPECT_EQ(OpenAndClose(c.command, c.title, seen), 1) << "opened once";
        ASSERT_FALSE(seen.templateSize.isEmpty());
        EXPECT_GE(seen.client.width(), seen.templateSize.width());
        EXPECT_GE(seen.client.height(), seen.templateSize.height());
        EXPECT_FALSE(seen.scrolls);
        EXPECT_TRUE(seen.cut.isEmpty()) << seen.cut.join(",").toStdString();
        EXPECT_TRUE(SettleUntil([&] { return screenpixels::ScreenDifference(*window) < 0.02; }, 20000))
            << "the window is painted again where the dialog was";
    }
}

// A modeless properties dialog opened from a node's menu keeps the same rule.
TEST_F(DialogFit, AGroupsPropertiesOpenAtTheirTemplateSizeWithNothingCut)
{
    Start();
    window->show();
    auto* group = new Container;
    group->SetName("Bore");
    group->AddTarget(Vector(0, 0, 0), "P1", 0.0);
    GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
    GetCurrentDoc()->UpdateTreeAndView();
    Settle();
    ChooseFromNodeMenu(FindNode("Bore", Qt::MatchStartsWith), ID_PROPERTIES);
    QWidget* shown = nullptr;
    ASSERT_TRUE(SettleUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowTitle() == "Group" && DialogOf(*top))
                shown = top;
        return shown != nullptr;
    }));
    const Seen seen = Look(*shown);
    ASSERT_FALSE(seen.templateSize.isEmpty());
    EXPECT_GE(seen.client.width(), seen.templateSize.width());
    EXPECT_GE(seen.client.height(), seen.templateSize.height());
    EXPECT_FALSE(seen.scrolls);
    EXPECT_TRUE(seen.cut.isEmpty()) << seen.cut.join(",").toStdString();
    DialogOf(*shown)->SendMessage(WM_COMMAND, IDCANCEL);
    Settle();
}

// A dialog's table wider than its template: the dialog opens wide enough for all its columns.
TEST_F(DialogFit, TheReportDialogShowsAllTheColumnsOfItsTable)
{
    Start();
    window->show();
    Choose(ID_REPORT_FIT_QUERY_RESULTS);
    DFancyGridReport* report = nullptr;
    for (CWnd* wnd : platform::AllWindows())
        if (auto* found = dynamic_cast<DFancyGridReport*>(wnd); found && found->IsWindowVisible())
            report = found;
    ASSERT_NE(report, nullptr);
    QWidget* top = gui::TheRenderer().WidgetOf(report);
    ASSERT_NE(top, nullptr);
    auto* grid = top->findChild<gui::GridView*>();
    ASSERT_NE(grid, nullptr);
    int columns = 0;
    for (int c = 0; c < grid->columnCount(); ++c)
        columns += grid->isColumnHidden(c) ? 0 : grid->columnWidth(c);
    ASSERT_GT(columns, report->GetTemplate()->GetRect().Width()) << "the table is wider than the template";
    EXPECT_LE(columns, grid->viewport()->width()) << "every column is in view";
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    report->SendMessage(WM_COMMAND, IDOK);
    Settle();
}

TEST_F(DialogFit, AShortcutTypedInTheJobTreeOpensItsDialogOnce)
{
    Start();
    window->show();
    Choose(ID_EDIT_CREATE_RESTORE_POINT);
    QTreeWidget* tree = Tree();
    ASSERT_NE(tree, nullptr);
    const struct {
        Qt::Key key;
        std::function<bool(QWidget*)> isTheDialog;
        const char* name;
    } cases[] = {
        {Qt::Key_Z, [](QWidget* modal) { return modal->windowTitle() == "Backup Selection"; }, "restore points"},
        {Qt::Key_O, [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; }, "open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int shown = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || !c.isTheDialog(modal))
                return;
            ++shown;
            static_cast<QDialog*>(modal)->reject();
        });
        watch.start(20);
        tree->setFocus();
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::ControlModifier);
        QApplication::sendEvent(tree, &press);
        Settle(300);
        EXPECT_EQ(shown, 1);
    }
}

// The dialogs an operator opens while inspecting, each from its own command: each opens at least as wide
// and tall as its template in dialog units of the desktop's font, with every control inside it.
TEST_F(DialogFit, DialogsOpenAtTheirTemplateInTheFontsDialogUnits)
{
    Start();
    window->show();
    CollectionBlobs& objects = GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetBlobs();
    auto* plane = new Plane;
    plane->SetName("Face");
    objects.Add(plane);
    auto* cylinder = new Cylinder;
    cylinder->SetName("Bore");
    cylinder->SetAxisEndPoints(Vector(0, 0, 0), Vector(0, 0, 20));
    objects.Add(cylinder);
    auto* group = new Container;
    group->SetName("Rim");
    group->AddTarget(Vector(0, 0, 0), "R1", 0.0);
    objects.Add(group);
    GetCurrentDoc()->UpdateTreeAndView();
    Choose(ID_EDIT_CREATE_RESTORE_POINT);
    Settle();
    const struct {
        const char* title;
        std::function<void()> open;
    } cases[] = {
        {"Plane", [&] { ChooseFromNodeMenu(FindNode("Face", Qt::MatchStartsWith), ID_PROPERTIES); }},
        {"Cylinder", [&] { ChooseFromNodeMenu(FindNode("Bore", Qt::MatchStartsWith), ID_PROPERTIES); }},
        {"HTML Web Report", [&] { Choose(ID_REPORT_HTML); }},
        {"Backup Selection", [&] { Choose(ID_EDIT_UNDO_TO_RESTORE_POINT); }},
        {"Target/Point Selection",
         [&] {
             Choose(ID_CYLINDER_FIT);
             QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
             QApplication::sendEvent(gui::TheRenderer().WidgetOf(GetMainFrame()->GetActiveView()), &f2);
             Settle();
             GetCurrentDoc()->EndSelectionMode();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Seen seen;
        int shown = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* dialog = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->windowTitle() == c.title && DialogOf(*top))
                    dialog = top;
            if (!dialog || shown++)
                return;
            Pump(100);
            seen = Look(*dialog);
            static_cast<QDialog*>(dialog)->reject();
        });
        watch.start(20);
        c.open();
        ASSERT_TRUE(SettleUntil([&] { return shown > 0; }));
        ASSERT_FALSE(seen.inFont.isEmpty());
        EXPECT_GE(seen.client.width(), seen.inFont.width());
        EXPECT_GE(seen.client.height(), seen.inFont.height());
        EXPECT_FALSE(seen.scrolls);
        EXPECT_TRUE(seen.cut.isEmpty()) << seen.cut.join(",").toStdString();
        Settle();
    }
}

// The file dialog names each filter once and lists the files with every column in view, none
// narrower than its heading or its entries.
TEST_F(DialogFit, TheFileDialogNamesItsFiltersOnceAndShowsAllItsColumns)
{
    Start();
    window->show();
    QStringList filters, cut;
    int lack = 0;
    int looks = 0;
    QTimer watch;
    // The dialog widens once its folder is read: looked at until its columns fit or for a few seconds.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        const auto* list = files ? files->findChild<QTreeView*>("treeView") : nullptr;
        if (!list || !list->isVisible())
            return;
        lack = list->header()->length() - list->viewport()->width();
        cut.clear();
        const QHeaderView& header = *list->header();
        for (int c = 0; c < header.count(); ++c)
            if (!header.isSectionHidden(c) &&
                (header.sectionSize(c) < header.sectionSizeHint(c) ||
                 header.sectionSize(c) < static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(c)))
                cut << list->model()->headerData(c, Qt::Horizontal).toString();
        const bool listed = list->model()->rowCount(list->rootIndex()) > 0;
        if ((lack > 0 || !cut.isEmpty() || !listed) && ++looks < 150)
            return;
        filters = files->nameFilters();
        files->reject();
    });
    watch.start(20);
    Choose(ID_FILE_OPEN);
    ASSERT_TRUE(SettleUntil([&] { return !filters.isEmpty(); }));
    for (const QString& filter : filters)
        EXPECT_EQ(filter.count('('), 1) << filter.toStdString();
    EXPECT_LE(lack, 0) << "the size, type and date columns are in view";
    EXPECT_TRUE(cut.isEmpty()) << cut.join(", ").toStdString();
}

} // namespace
} // namespace dialog_fit_desktop_test
