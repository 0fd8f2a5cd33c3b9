// A dialog on the desktop made larger by the operator: its lists take the new room, its one-line
// fields keep their height, and its buttons stay at the bottom.
#include "gui/Renderer.h"
#include "gui/tests/QtDriving.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/DialogTemplate.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace DialogLayoutTest
{

using qtdriving::Pump;

// Each id is used twice: in the registration that describes the dialog and in the Shown that a
// test builds from it, so the two must agree.
constexpr UINT kListDialog = 61011;
constexpr UINT kFormDialog = 61012;
constexpr UINT kBoxesDialog = 61013;

// A namespace-scope object, so the registration is constructed before a test body asks Create for
// this id.
const platform::DialogRegistration listDialog([] {
    return platform::DialogTemplate(kListDialog, "Pick Items", CRect(0, 0, 220, 160))
        .Static(-1, "Name:")
        .Edit(101)
        .Group("Items")
        .List(102, LBS_NOTIFY, {"One", "Two", "Three"})
        .EndGroup()
        .ListView(103)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

const platform::DialogRegistration formDialog([] {
    return platform::DialogTemplate(kFormDialog, "Name", CRect(0, 0, 200, 60))
        .Static(-1, "Name:")
        .Edit(101)
        .DefButton(IDOK, "OK");
});

// The first two boxes each hold a one-line field and the third a multi-line one, so one dialog
// covers both the shared row and the row of its own.
const platform::DialogRegistration boxesDialog([] {
    return platform::DialogTemplate(kBoxesDialog, "Axis", CRect(0, 0, 200, 120))
        .Group("Begin")
        .Static(-1, "X")
        .Edit(201)
        .EndGroup()
        .Group("End")
        .Static(-1, "X")
        .Edit(202)
        .EndGroup()
        .Group("Notes:")
        .Edit(203, ES_MULTILINE)
        .EndGroup()
        .DefButton(IDOK, "OK");
});

// Holds one dialog on screen for the length of a test. The destructor destroys the window while
// the dialog member still exists, since members go only after its body; top is a borrowed pointer
// and is not deleted here.
struct Shown {
    explicit Shown(UINT id) : dialog(id)
    {
        // A fatal assertion cannot be used in a constructor, so a failed Create is only recorded
        // and each test checks top before using it.
        EXPECT_TRUE(dialog.Create(id));
        dialog.ShowWindow(SW_SHOW);
        Pump(100);
        top = gui::TheRenderer().WidgetOf(&dialog);
    }
    ~Shown() { dialog.DestroyWindow(); }
    // Looks the control up by its id in decimal as object name, 101 as "101", at any depth under
    // top. The result is null when there is none, and top itself must not be null.
    QWidget* Field(int id) const { return top->findChild<QWidget*>(QString::number(id)); }
    // The top-level window made taller by the operator.
    void Enlarge(int by)
    {
        // Only the height grows; events are then pumped so that the new layout is in place before
        // a test measures it.
        top->resize(top->width(), top->height() + by);
        Pump(100);
    }
    CDialog dialog;
    QWidget* top = nullptr;
};

TEST(DesktopDialogLayout, AnEnlargedDialogGivesItsListsTheRoomAndKeepsItsButtonsAtTheBottom)
{
    Shown shown(kListDialog);
    ASSERT_NE(shown.top, nullptr);
    QWidget* name = shown.Field(101);
    QWidget* list = shown.Field(102);
    QWidget* table = shown.Field(103);
    auto* ok = qobject_cast<QPushButton*>(shown.Field(IDOK));
    ASSERT_TRUE(name && list && table && ok);
    ASSERT_TRUE(qobject_cast<QAbstractItemView*>(list) && qobject_cast<QAbstractItemView*>(table));
    // The two heights are summed, so the test does not depend on how the lists divide the new
    // room.
    const int nameHeight = name->height(), lists = list->height() + table->height();

    shown.Enlarge(300);
    EXPECT_EQ(name->height(), nameHeight) << "a one-line field keeps its height";
    // Of the 300 added pixels, up to 50 may go elsewhere.
    EXPECT_GE(list->height() + table->height() - lists, 250) << "the lists take the new room";
    // The button's lower edge in the window's coordinates: in a window 500 high it must be at 460
    // or lower.
    const int okBottom = ok->mapTo(shown.top, QPoint(0, ok->height())).y();
    EXPECT_GE(okBottom, shown.top->height() - 40) << "the buttons stay at the bottom";
}

TEST(DesktopDialogLayout, AFormWithoutListsKeepsItsFieldsAtTheTop)
{
    Shown shown(kFormDialog);
    ASSERT_NE(shown.top, nullptr);
    QWidget* name = shown.Field(101);
    ASSERT_NE(name, nullptr);
    // Taken before the enlargement, as the values to compare with afterwards.
    const int nameTop = name->mapTo(shown.top, QPoint()).y(), nameHeight = name->height();
    shown.Enlarge(300);
    EXPECT_EQ(name->mapTo(shown.top, QPoint()).y(), nameTop);
    EXPECT_EQ(name->height(), nameHeight);
}

// Group boxes of fields that follow each other share a row; a box with a text pane keeps a row of its own.
TEST(DesktopDialogLayout, SmallGroupBoxesSitSideBySide)
{
    Shown shown(kBoxesDialog);
    ASSERT_NE(shown.top, nullptr);
    QWidget* begin = shown.Field(201);
    QWidget* end = shown.Field(202);
    QWidget* notes = shown.Field(203);
    ASSERT_TRUE(begin && end && notes);
    // Positions are mapped to the window, because coordinates relative to different parents could
    // not be compared.
    const QRect beginAt(begin->mapTo(shown.top, QPoint()), begin->size());
    const QRect endAt(end->mapTo(shown.top, QPoint()), end->size());
    const QRect notesAt(notes->mapTo(shown.top, QPoint()), notes->size());
    EXPECT_EQ(beginAt.top(), endAt.top()) << "the two boxes share a row";
    // QRect's right is its last pixel column: a field at 10, 80 wide, ends at 89, so the next may
    // start at 90.
    EXPECT_LT(beginAt.right(), endAt.left());
    EXPECT_GT(notesAt.top(), beginAt.bottom()) << "the notes below them";
    EXPECT_GT(notesAt.width(), beginAt.width() + endAt.width()) << "the notes across the dialog";
}

} // namespace DialogLayoutTest
