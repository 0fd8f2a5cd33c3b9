// Selecting as an operator does it on the desktop while a fit asks for points: a whole group ticked in
// the F2 list, a Shift box drawn over the view, double clicks in the view and in the job tree, and the
// highlight of what was picked shown in both.
#include "controls/CVXMultiSelTree.h"
#include "document/database/CollectionBlobs.h"
#include "gui/tests/OperatorDesk.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "platform/ui/CCommandLineInfo.h"

#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>

#include <cmath>
#include <vector>

namespace {

using qtdriving::Pump;

class OperatorSelection : public operatordesk::OperatorDesk {
protected:
    void Start()
    {
        OperatorDesk::Start();
        view = View();
        ASSERT_NE(view, nullptr);
        gl = dynamic_cast<gui::GLView*>(gui::TheRenderer().WidgetOf(view));
        ASSERT_NE(gl, nullptr);
        CollectionBlobs& objects = GetCurrentDoc()->GetDatabase().GetAt(0)->GetBlobs();
        bore = new Container;
        bore->SetName("Bore");
        for (int i = 0; i < 16; ++i) { // two rings of 8 on a bore of radius 10 along z
            const double angle = (i % 8) * M_PI / 4.0;
            bore->AddTarget(Vector(10 * std::cos(angle), 10 * std::sin(angle), i < 8 ? 0.0 : 20.0),
                            CString(("B" + std::to_string(i + 1)).c_str()), 0.0);
        }
        objects.Add(bore);
        face = new Container;
        face->SetName("Face");
        for (int i = 0; i < 4; ++i)
            face->AddTarget(Vector(200 + 30 * (i % 2), 150 + 30 * (i / 2), 0),
                            CString(("F" + std::to_string(i + 1)).c_str()), 0.0);
        objects.Add(face);
        GetCurrentDoc()->UpdateTreeAndView();
        Choose(ID_VIEW_AUTOSCALE);
    }

    QPointF At(const Vector& p) const
    {
        double at[2];
        view->WorldToScreenD(p, at);
        const qreal ratio = gl->devicePixelRatioF();
        return QPointF(at[0] / ratio, at[1] / ratio);
    }
    QRectF BoxOf(const Container& group) const
    {
        QRectF box;
        for (unsigned long i = 0; i < group.GetTargets().GetSize(); ++i) {
            const QPointF at = At(*group.GetTargets().GetAt(i)->GetPosition());
            box = box.isNull() ? QRectF(at, QSizeF(0.01, 0.01)) : box.united(QRectF(at, QSizeF(0.01, 0.01)));
        }
        return box;
    }
    void Mouse(QEvent::Type type, QPointF where, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QMouseEvent event(type, where, QPointF(gl->mapToGlobal(where)), button, held, keys);
        QApplication::sendEvent(gl, &event);
    }
    void Key(QEvent::Type type, int key, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QKeyEvent event(type, key, keys);
        QApplication::sendEvent(gl, &event);
    }
    // Shift held, a left drag from a to b, Shift let go.
    void ShiftDrag(QPointF a, QPointF b)
    {
        Key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        Mouse(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
        for (int step = 1; step <= 4; ++step)
            Mouse(QEvent::MouseMove, a + (b - a) * step / 4.0, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
        Mouse(QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
        Key(QEvent::KeyRelease, Qt::Key_Shift);
        Settle(50);
    }
    // The Qt node of a point, its group expanded in the job tree first.
    QTreeWidgetItem* PointNode(const QString& group, const QString& point)
    {
        for (QTreeWidgetItem* node = FindNode(group); node; node = node->parent())
            if (!node->isExpanded()) {
                node->setExpanded(true); // as the operator opens it; the tree is built again
                Settle(50);
                return PointNode(group, point);
            }
        return FindNode(point);
    }
    static bool ShownHighlighted(const QTreeWidgetItem* node)
    {
        return node && node->font(0).bold() && node->foreground(0).color() == QColor(0, 0, 200);
    }
    unsigned long PickedPoints() const { return GetCurrentDoc()->m_pSelection->pointPicks.GetSize(); }
    bool Picked(const Container& group, unsigned long index) const
    {
        const auto& picks = GetCurrentDoc()->m_pSelection->pointPicks;
        for (unsigned long i = 0; i < picks.GetSize(); ++i)
            if (GetCurrentDoc()->GetDatabase().GetTarget(*picks.GetAt(i)) == group.GetTargets().GetAt(index))
                return true;
        return false;
    }

    CTView* view = nullptr;
    gui::GLView* gl = nullptr;
    Container* bore = nullptr;
    Container* face = nullptr;
};

// F2 while the cylinder fit asks for points: the "Target/Point Selection" list shows the groups with
// check boxes; one click on the box of "Bore", never expanded, ticks it, and OK picks all 16 of its
// points and none of "Face".
TEST_F(OperatorSelection, AGroupTickedInTheF2ListGivesTheFitAllItsPoints)
{
    Start();
    Choose(ID_CYLINDER_FIT);
    ASSERT_TRUE(GetCurrentDoc()->m_pSelection->IsActive());
    bool ticked = false;
    WhenShown([] { return ModalTitled("Target/Point Selection"); }, [&ticked](QWidget& dialog) {
        auto* tree = dialog.findChild<QTreeWidget*>();
        auto group = [tree] {
            const auto found =
                tree ? tree->findItems("Bore", Qt::MatchExactly | Qt::MatchRecursive) : QList<QTreeWidgetItem*>();
            return found.isEmpty() ? nullptr : found.front();
        };
        if (group() && (group()->flags() & Qt::ItemIsUserCheckable)) {
            for (QTreeWidgetItem* item = group()->parent(); item; item = item->parent())
                item->setExpanded(true);
            Pump(50);
            ClickCheckBox(*tree, group());
            ticked = group() && group()->checkState(0) == Qt::Checked;
        }
        Press(dialog, "OK");
    });
    Key(QEvent::KeyPress, Qt::Key_F2);
    Settle();
    ASSERT_TRUE(ticked) << "one click on the group's check box ticks it";
    EXPECT_EQ(PickedPoints(), 16u);
    EXPECT_TRUE(Picked(*bore, 0) && Picked(*bore, 15));
    EXPECT_FALSE(Picked(*face, 0));
    for (unsigned long i = 0; i < 16; ++i)
        EXPECT_TRUE(bore->GetTargets().GetAt(i)->IsHighlighted()) << i;
    EXPECT_TRUE(ShownHighlighted(PointNode("Bore", "B7"))) << "the tree shows the picked points";
}

// A Shift box drawn around the bore picks its points and says how many; the same box again picks none
// more. A plain box zooms instead.
TEST_F(OperatorSelection, AShiftBoxOverTheViewPicksThePointsInside)
{
    Start();
    Choose(ID_CYLINDER_FIT);
    const QRectF box = BoxOf(*bore).adjusted(-8, -8, 8, 8);
    ShiftDrag(box.topLeft(), box.bottomRight());
    EXPECT_EQ(PickedPoints(), 16u);
    EXPECT_FALSE(Picked(*face, 0));
    auto* status = window->findChild<QStatusBar*>();
    ASSERT_NE(status, nullptr);
    const QString shown = [&] {
        QString all = status->currentMessage();
        for (QLabel* label : status->findChildren<QLabel*>())
            all += "|" + label->text();
        return all;
    }();
    EXPECT_TRUE(shown.contains("Picked 16 points")) << shown.toStdString();
    EXPECT_TRUE(ShownHighlighted(PointNode("Bore", "B3")));
    EXPECT_FALSE(ShownHighlighted(PointNode("Face", "F1")));

    ShiftDrag(box.topLeft(), box.bottomRight());
    EXPECT_EQ(PickedPoints(), 16u);
}

// A double click on a point in the view picks it and its tree node turns bold blue; a second double
// click unpicks it. A double click on a point's node in the tree picks it for the view: highlighted
// there, and unpicked by a second double click.
TEST_F(OperatorSelection, APointPickedInTheViewOrTheTreeIsHighlightedInBoth)
{
    Start();
    Choose(ID_CYLINDER_FIT);
    QTreeWidgetItem* f2 = PointNode("Face", "F2");
    ASSERT_NE(f2, nullptr);
    EXPECT_FALSE(ShownHighlighted(f2));

    PickInTheView({*face->GetTargets().GetAt(1)->GetPosition()});
    EXPECT_TRUE(Picked(*face, 1));
    EXPECT_TRUE(ShownHighlighted(PointNode("Face", "F2")));
    PickInTheView({*face->GetTargets().GetAt(1)->GetPosition()});
    EXPECT_FALSE(Picked(*face, 1));
    EXPECT_FALSE(ShownHighlighted(PointNode("Face", "F2")));

    MouseOn(*Tree(), PointNode("Face", "F4"), true);
    Settle();
    EXPECT_TRUE(Picked(*face, 3));
    EXPECT_TRUE(face->GetTargets().GetAt(3)->IsHighlighted());
    EXPECT_TRUE(ShownHighlighted(PointNode("Face", "F4")));
    MouseOn(*Tree(), PointNode("Face", "F4"), true);
    Settle();
    EXPECT_FALSE(Picked(*face, 3));
    EXPECT_FALSE(face->GetTargets().GetAt(3)->IsHighlighted());
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

// The job tree keeps the operator's place while picks in the view repaint it.
TEST_F(OperatorSelection, TheTreeKeepsItsPlaceWhileTheViewPicks)
{
    Start();
    auto* many = new Container;
    many->SetName("Many");
    for (int i = 0; i < 80; ++i)
        many->AddTarget(Vector(0, 0, 10), CString(("M" + std::to_string(i + 1)).c_str()), 0.0);
    GetCurrentDoc()->GetDatabase().GetAt(0)->GetBlobs().Add(many);
    GetCurrentDoc()->UpdateTreeAndView();
    Settle();
    ASSERT_NE(PointNode("Many", "M1"), nullptr);
    ASSERT_NE(PointNode("Face", "F1"), nullptr);
    MouseOn(*Tree(), FindNode("Face"), false); // the selected node, then scrolled out of sight
    Settle();
    QScrollBar* bar = Tree()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->value() > bar->maximum() / 2 ? 0 : bar->maximum());
    Pump();
    ASSERT_FALSE(Tree()->viewport()->rect().intersects(Tree()->visualItemRect(FindNode("Face"))));
    const int place = bar->value();

    Choose(ID_CYLINDER_FIT);
    PickInTheView({*face->GetTargets().GetAt(0)->GetPosition()});
    ASSERT_TRUE(Picked(*face, 0));
    EXPECT_EQ(Tree()->verticalScrollBar()->value(), place);
}

// With the developer option MULTISELTREE the job tree keeps several selected nodes: a click on one group and
// a Ctrl click on another select both, the tree shows both selected, and the right press offers the popup
// of several nodes.
TEST_F(OperatorSelection, ACtrlClickInTheMultipleSelectionTreeAddsANode)
{
    struct DeveloperOption {
        DeveloperOption() { platform::SetCommandLineArguments({"/DEV:MULTISELTREE"}); }
        ~DeveloperOption() { platform::SetCommandLineArguments({}); }
    } option;
    Start();
    CVXMultiSelTree& model = frame->GetTreeBar().GetMultiSelTree();
    auto* tree = dynamic_cast<QTreeWidget*>(gui::TheRenderer().WidgetOf(&model));
    ASSERT_NE(tree, nullptr);
    auto node = [tree](const char* text) {
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    };
    for (QTreeWidgetItem* item = node("Bore")->parent(); item; item = item->parent()) // the groups stay closed
        item->setExpanded(true);
    Settle();
    auto click = [&](const char* text, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
        QTreeWidgetItem* item = node(text);
        ASSERT_NE(item, nullptr) << text;
        tree->scrollToItem(item);
        const QPoint at = tree->visualItemRect(item).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, tree->viewport()->mapToGlobal(at), button,
                              type == QEvent::MouseButtonPress ? button : Qt::NoButton, keys);
            QApplication::sendEvent(tree->viewport(), &event);
        }
        Settle();
    };
    click("Bore", Qt::LeftButton, Qt::NoModifier);
    click("Face", Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(model.GetSelectedCount(), 2u);
    ASSERT_NE(node("Bore"), nullptr);
    EXPECT_TRUE(node("Bore")->isSelected() && node("Face")->isSelected()) << "the tree shows both selected";

    QStringList entries;
    WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, [&entries](QWidget& popup) {
        for (QAction* action : static_cast<QMenu&>(popup).actions())
            entries << action->text();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&popup, &escape);
    });
    click("Face", Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(entries, QStringList{"Delete All"}) << "the popup of several selected nodes";
}

} // namespace
