// Navigating the view as an operator does it in the running window: Autoscale, the wheel and the
// left-button zoom box, all through the widgets.
#include "app/AppCursors.h"
#include "document/database/CollectionBlobs.h"
#include "gui/tests/OperatorDesk.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "instruments/Instrument.h"
#include "platform/ui/Cursors.h"
#include "view/picking/AdvancedPointSelection.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using qtdriving::Pump;

// The corners of a part lying away from the origin.
const std::vector<Vector> kPart = {{500, 300, 20}, {620, 300, 20}, {620, 380, 20}, {500, 380, 60}, {560, 340, 40}};

class OperatorNavigation : public operatordesk::OperatorDesk {
protected:
    void Start()
    {
        OperatorDesk::Start();
        view = View();
        ASSERT_NE(view, nullptr);
        gl = dynamic_cast<gui::GLView*>(gui::TheRenderer().WidgetOf(view));
        ASSERT_NE(gl, nullptr);
        auto* group = new Container;
        group->SetName("Part");
        for (size_t i = 0; i < kPart.size(); ++i)
            group->AddTarget(kPart[i], CString(("C" + std::to_string(i + 1)).c_str()), 0.0);
        GetCurrentDoc()->GetDatabase().GetAt(0)->GetBlobs().Add(group);
        GetCurrentDoc()->UpdateTreeAndView();
        Settle(50);
    }

    QPointF At(const Vector& p) const
    {
        double at[2];
        view->WorldToScreenD(p, at);
        const qreal ratio = gl->devicePixelRatioF();
        return QPointF(at[0] / ratio, at[1] / ratio);
    }
    // The window box of the part's corners and of the further points given.
    QRectF PartBox(std::vector<Vector> more = {}) const
    {
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        more.insert(more.end(), kPart.begin(), kPart.end());
        for (const Vector& p : more) {
            const QPointF q = At(p);
            left = std::min(left, q.x()), right = std::max(right, q.x());
            top = std::min(top, q.y()), bottom = std::max(bottom, q.y());
        }
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    }

    void Mouse(QEvent::Type type, QPointF where, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QMouseEvent event(type, where, QPointF(gl->mapToGlobal(where)), button, held, keys);
        QApplication::sendEvent(gl, &event);
    }
    void Wheel(QPointF where, int delta)
    {
        QWheelEvent event(where, QPointF(gl->mapToGlobal(where)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(gl, &event);
        Settle(50);
    }
    // A left-button drag from a to b, with the moves between.
    void LeftDrag(QPointF a, QPointF b)
    {
        Mouse(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step)
            Mouse(QEvent::MouseMove, a + (b - a) * step / 4.0, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
        Settle(50);
    }

    CTView* view = nullptr;
    gui::GLView* gl = nullptr;
};

// Autoscale after the part was panned out of sight: everything shown is in the middle of the window
// and fills the usage factor (0.9) of it in its tighter direction. The job's world frame at the origin
// is shown and counts; hidden, the part alone is fitted.
TEST_F(OperatorNavigation, AutoscaleCentresWhatIsShownAndFillsTheWindow)
{
    Start();
    Blob* world = GetCurrentDoc()->GetDatabase().GetAt(0)->GetBlobs().GetAt(0ul);
    ASSERT_EQ(world->GetName(), CString("WORLD"));
    const QPointF middle(gl->width() / 2.0, gl->height() / 2.0);
    for (const bool worldShown : {true, false}) {
        world->SetVisible(worldShown, false);
        GetCurrentDoc()->UpdateTreeAndView();
        const QPointF corner(gl->width() - 5, gl->height() - 5);
        Wheel(corner, -600);
        for (int click = 0; click < 2; ++click) { // recentres far off
            Mouse(QEvent::MouseButtonPress, corner, Qt::MiddleButton, Qt::MiddleButton);
            Mouse(QEvent::MouseButtonRelease, corner, Qt::MiddleButton, Qt::NoButton);
        }
        Settle(50);
        ASSERT_GT(std::hypot(PartBox().center().x() - middle.x(), PartBox().center().y() - middle.y()), 200.0);

        Choose(ID_VIEW_AUTOSCALE);
        // The frame's axes, 10 units long, from the origin.
        const std::vector<Vector> axes = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
        const QRectF box = PartBox(worldShown ? axes : std::vector<Vector>());
        EXPECT_NEAR(box.center().x(), middle.x(), 1.5) << worldShown;
        EXPECT_NEAR(box.center().y(), middle.y(), 1.5) << worldShown;
        const double fill = std::max(box.width() / gl->width(), box.height() / gl->height());
        EXPECT_NEAR(fill, 0.9, 0.01) << worldShown;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

// The wheel zooms about the cursor: the corner under it stays there, one notch is 10 %.
TEST_F(OperatorNavigation, TheWheelZoomsAboutTheCursor)
{
    Start();
    Choose(ID_VIEW_AUTOSCALE);
    struct Case {
        int delta;
        double factor;
    };
    for (const Case& turn : {Case{120, 1.1}, Case{-120, 0.9}, Case{240, 1.2}}) {
        for (const Vector& corner : {kPart[0], kPart[2]}) {
            const QPointF cursor = At(corner);
            const double scale = view->GetScale();
            Wheel(cursor, turn.delta);
            EXPECT_NEAR(view->GetScale(), scale * turn.factor, 1e-9 * scale) << turn.delta;
            const QPointF after = At(corner);
            EXPECT_NEAR(after.x(), cursor.x(), 1.0) << turn.delta;
            EXPECT_NEAR(after.y(), cursor.y(), 1.0) << turn.delta;
        }
    }
}

// A left drag draws a zoom box: the box's middle becomes the window's middle and the box fills the
// window in its tighter direction. A drag without height cannot zoom: the view stays and the operator
// is told so.
TEST_F(OperatorNavigation, ALeftDragZoomsToItsBoxAndAFlatOneSaysItCannot)
{
    Start();
    Choose(ID_VIEW_AUTOSCALE);
    const QPointF a(200, 150), b(400, 250);
    // The model point under the box's middle, by the window mapping before the zoom.
    const QPointF boxMiddle = (a + b) / 2.0;
    const double scale = view->GetScale();
    const Vector probe = kPart[4];
    const QPointF probeAt = At(probe);
    LeftDrag(a, b);
    const double expected = scale * std::min(gl->width() / 200.0, gl->height() / 100.0);
    EXPECT_NEAR(view->GetScale(), expected, 1e-6 * expected);
    // The probe moved as the box's middle went to the window's middle, scaled by the zoom.
    const QPointF middle(gl->width() / 2.0, gl->height() / 2.0);
    const QPointF probeNow = At(probe);
    const double zoom = expected / scale;
    EXPECT_NEAR(probeNow.x(), middle.x() + (probeAt.x() - boxMiddle.x()) * zoom, 1.5);
    EXPECT_NEAR(probeNow.y(), middle.y() + (probeAt.y() - boxMiddle.y()) * zoom, 1.5);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();

    const double zoomed = view->GetScale();
    LeftDrag(QPointF(300, 300), QPointF(420, 300));
    EXPECT_DOUBLE_EQ(view->GetScale(), zoomed) << "a flat box leaves the view";
    EXPECT_NEAR(At(probe).x(), probeNow.x(), 1e-6);
    EXPECT_NEAR(At(probe).y(), probeNow.y(), 1e-6);
    EXPECT_EQ(messages, QStringList{"Sorry! I cannot zoom that far."});

    // A short press and release neither zooms nor speaks.
    messages.clear();
    LeftDrag(QPointF(300, 300), QPointF(304, 303));
    EXPECT_DOUBLE_EQ(view->GetScale(), zoomed);
    EXPECT_TRUE(messages.isEmpty());
}

// Over the view the started program's cursors show: the arrow, the box cursor while a zoom box is
// dragged, the cross while a selection polygon is collected (Shift held), and the arrow again.
TEST_F(OperatorNavigation, TheViewShowsTheProgramsCursors)
{
    Start();
    const auto shows = [&](AppCursor cursor, Qt::CursorShape shape) {
        EXPECT_EQ(gl->cursor().shape(), shape) << int(cursor);
        EXPECT_EQ(GetCursor(), app.GetCursor(cursor)) << int(cursor);
    };
    const QPointF a(200, 150);
    Mouse(QEvent::MouseMove, a, Qt::NoButton, Qt::NoButton);
    shows(AppCursor::Arrow, Qt::ArrowCursor);
    Mouse(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, a + QPointF(40, 30), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, a + QPointF(45, 35), Qt::NoButton, Qt::LeftButton);
    shows(AppCursor::Box, Qt::BitmapCursor);
    EXPECT_FALSE(gl->cursor().pixmap().isNull()) << "the box's picture";
    Mouse(QEvent::MouseButtonRelease, a + QPointF(45, 35), Qt::LeftButton, Qt::NoButton);
    Mouse(QEvent::MouseMove, a + QPointF(46, 35), Qt::NoButton, Qt::NoButton);
    shows(AppCursor::Arrow, Qt::ArrowCursor);

    view->GetPointSelection().m_nShape = AdvancedPointSelection::polygon;
    QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(gl, &shiftDown);
    Mouse(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    Mouse(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    Mouse(QEvent::MouseMove, a + QPointF(50, 30), Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
    shows(AppCursor::Cross, Qt::CrossCursor);
    QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(gl, &shiftUp);
    Mouse(QEvent::MouseMove, a + QPointF(51, 30), Qt::NoButton, Qt::NoButton);
    shows(AppCursor::Arrow, Qt::ArrowCursor);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

} // namespace

// With the simulated tracker connected and shown, Autoscale frames the part together with the tracker's
// extents (its position plus and minus one metre in view axes); with the tracker's "Show" off, the part
// alone fills the window.
TEST_F(OperatorNavigation, AutoscaleFramesTheShownTrackerWithThePart)
{
    ASSERT_FALSE(BuiltSimulator().empty()) << "the simulator is not built beside the program";
    Start();
    ConnectTracker();
    ASSERT_FALSE(HasFailure());
    Instrument* tracker = Tracker();
    GetCurrentDoc()->GetDatabase().GetAt(0)->GetBlobs().GetAt(0ul)->SetVisible(false, false); // WORLD
    const QPointF middle(gl->width() / 2.0, gl->height() / 2.0);
    for (const bool shown : {true, false}) {
        tracker->SetShown(shown);
        Choose(ID_VIEW_AUTOSCALE);
        QRectF box = PartBox();
        if (shown) {
            const double reach = (1.0 / 0.0254) * GetCurrentDoc()->InchesToUnitsFactor() * view->GetScale() /
                                 gl->devicePixelRatioF();
            const QPointF at = At(tracker->GetPlacement().GetTranslation());
            box = box.united(QRectF(at - QPointF(reach, reach), at + QPointF(reach, reach)));
        }
        EXPECT_NEAR(box.center().x(), middle.x(), 2.0) << shown;
        EXPECT_NEAR(box.center().y(), middle.y(), 2.0) << shown;
        EXPECT_NEAR(std::max(box.width() / gl->width(), box.height() / gl->height()), 0.9, 0.01) << shown;
    }
}
