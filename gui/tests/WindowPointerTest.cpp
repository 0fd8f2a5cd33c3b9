// The pointer on the desktop follows what a window sets over its client area: the report designer
// shows the move arrows over an item, the diagonal sizing arrows over a picture's bottom-right
// square and the arrow over empty paper, and keeps the pointer near a picture while it resizes it.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionDynamicReports.h"
#include "document/database/items/CollectionPictures.h"
#include "gui/PictureView.h"
#include "gui/Renderer.h"
#include "gui/tests/QtDriving.h"
#include "objects/PictureItem.h"
#include "objects/PictureRef.h"
#include "olmarek/CDibSection.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/WinSystem.h"
#include "reports/VXDynamicReport.h"
#include "reports/outputs/designer/CReportDesignerDocument.h"
#include "reports/outputs/designer/DReportDesigner.h"
#include "reports/outputs/designer/ReportDatabaseItem.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using qtdriving::Pump;

// Takes the window's own widget if it is a picture view, otherwise the first one found among its
// descendants. A window without a widget gives an empty list and so nullptr.
gui::PictureView* PictureViewOf(CWnd& window)
{
    QWidget* widget = gui::TheRenderer().WidgetOf(&window);
    if (auto* view = dynamic_cast<gui::PictureView*>(widget))
        return view;
    for (QWidget* child : widget ? widget->findChildren<QWidget*>() : QList<QWidget*>())
        if (auto* view = dynamic_cast<gui::PictureView*>(child))
            return view;
    return nullptr;
}

// The point is in the target's own coordinates. The button is the one that changed, and held is
// the state after the event: a press passes the left button in both, a release passes it only as
// the button, a drag only as held. sendEvent returns after the event is handled, so the effect can
// be checked at once.
void SendMouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPointF local(at), global(target.mapToGlobal(at));
    QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

void Hover(QWidget& target, QPoint at) { SendMouse(target, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }

// Turns canvas units into the point a mouse event needs, at the view's present scroll position, so
// the result is out of date once the canvas scrolls.
QPoint Device(CReportDesignerView& view, CPoint logical)
{
    const CPoint device = view.ToDevice(logical);
    return QPoint(device.x, device.y);
}

// Opens the designer of a new report "Layout" of the collection in a window of the given size.
void OpenLayoutDesigner(Collection& collection, int width, int height, VXDynamicReport*& report,
                        CReportDesignerView*& view, gui::PictureView*& widget)
{
    report = new VXDynamicReport;
    report->SetName("Layout");
    collection.GetDynamicReports().Add(report);
    // A fatal assertion leaves only this function, so the callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE; otherwise they would go on with null pointers.
    ASSERT_TRUE(report->OpenDesigner());
    auto* window = dynamic_cast<DReportDesigner*>(report->GetWindowTracker().GetDlg());
    ASSERT_NE(window, nullptr);
    Pump(100);
    view = &window->GetView();
    widget = PictureViewOf(*view);
    ASSERT_NE(widget, nullptr);
    // The size is that of the top-level window; the canvas gets what the frame and the other parts
    // leave. The second Pump lets the new layout arrive before a test measures anything.
    widget->window()->resize(width, height);
    Pump(100);
}

TEST(DesktopWindowPointer, TheDesignerShowsItsPointerAndHoldsItNearAPictureBeingResized)
{
    CWinApp application{"Veltrane"};
    CTDoc document;
    document.OnNewDocument();
    MainWindowOnDocument shown(application, document);
    Collection& collection = *document.GetDatabase().GetAt(0);
    // The 200 by 100 image gives both the width of 200 expected after drawing and the 2 : 1 shape
    // checked after the resize.
    CDibSection image;
    ASSERT_TRUE(image.Create(200, 100));
    auto* picture = new PictureItem;
    picture->SetImage(image);
    collection.GetPictures().Add(picture);
    VXDynamicReport* report = nullptr;
    CReportDesignerView* designer = nullptr;
    gui::PictureView* widget = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLayoutDesigner(collection, 800, 600, report, designer, widget));
    CReportDesignerView& view = *designer;

    auto* item = new ReportDatabaseItem;
    item->SetAnchor(view.ToLogical(CPoint(20, 20)));
    item->SetReference(new PictureRef(collection.GetRef(), PictureIndex(ArrayIndex(0))));
    report->GetDesignerDocument().m_items.Add(item);
    // The extent is read only after this update, because the width comes from the picture and not
    // from the anchor set above.
    view.OnUpdate(nullptr, 0, nullptr);
    const CRect e = item->GetExtent();
    ASSERT_EQ(e.Width(), 200) << "the picture was drawn and sized";

    // Logical y grows upwards, so top is the larger value: top - 40 and bottom + 5 lie inside the
    // picture, while right + 80 with bottom - 80 is off it. The last point, close to the top-left
    // corner, shows that only the bottom-right corner sizes, and that the pointer changes back
    // after the plain arrow.
    const struct {
        CPoint logical;
        Qt::CursorShape shape;
    } hovers[] = {
        {CPoint(e.left + 60, e.top - 40), Qt::SizeAllCursor},
        {CPoint(e.right - 5, e.bottom + 5), Qt::SizeFDiagCursor},
        {CPoint(e.right + 80, e.bottom - 80), Qt::ArrowCursor},
        {CPoint(e.left + 5, e.top - 5), Qt::SizeAllCursor},
    };
    for (const auto& hover : hovers) {
        Hover(*widget, Device(view, hover.logical));
        EXPECT_EQ(widget->cursor().shape(), hover.shape) << hover.logical.x << "," << hover.logical.y;
    }

    // Resizing from the bottom-right square: once the picture has its new size the pointer cannot
    // leave it by more than 15 pixels, so a wild move grows it only that far.
    const QPoint corner = Device(view, CPoint(e.right - 5, e.bottom + 5));
    // The last hover left the pointer at the top left, so it is brought to the sizing square
    // before the button goes down.
    Hover(*widget, corner);
    SendMouse(*widget, QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
    SendMouse(*widget, QEvent::MouseMove, corner + QPoint(20, 10), Qt::NoButton, Qt::LeftButton);
    const CRect first = item->GetExtent();
    EXPECT_GT(first.Width(), e.Width());
    // If the first move made the picture 220 wide, this one may bring it to 235 at most, although
    // the pointer asks for hundreds more. Half of 235 is no whole height, hence the tolerance of 1
    // in the shape check.
    SendMouse(*widget, QEvent::MouseMove, corner + QPoint(400, 400), Qt::NoButton, Qt::LeftButton);
    const CRect second = item->GetExtent();
    EXPECT_GT(second.Width(), first.Width());
    EXPECT_LE(second.Width(), first.Width() + 15) << "the move was held inside the confining rectangle";
    EXPECT_NEAR(second.Width(), 2 * (second.top - second.bottom), 1) << "the picture keeps its 2 : 1 shape";
    SendMouse(*widget, QEvent::MouseButtonRelease, corner + QPoint(400, 400), Qt::LeftButton, Qt::NoButton);
    // The confinement must end with the release of the button, or the pointer would stay shut in
    // after the drag.
    RECT clip{};
    EXPECT_FALSE(platform::GetPointerClip(clip));

    report->CloseDesigner();
    Pump();
}

// A sideways wheel scrolls a designer narrower than its 800-unit canvas by a line a notch.
TEST(DesktopWindowPointer, ASidewaysWheelScrollsTheDesignerAcross)
{
    CWinApp application{"Veltrane"};
    CTDoc document;
    document.OnNewDocument();
    MainWindowOnDocument shown(application, document);
    VXDynamicReport* report = nullptr;
    CReportDesignerView* designer = nullptr;
    gui::PictureView* widget = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        OpenLayoutDesigner(*document.GetDatabase().GetAt(0), 500, 400, report, designer, widget));
    CReportDesignerView& view = *designer;
    // Wheel angles count in eighths of a degree, so 120 is one notch of 15 degrees; a value in x
    // turns the wheel sideways.
    const auto wheel = [widget](QPoint delta) {
        const QPointF local(50, 50);
        QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    };
    // The logical x at the window's left edge tells how far the canvas is scrolled. A notch of
    // -120 moves it right by 25, and the opposite notch must bring it back exactly.
    const int left = view.ToLogical(CPoint(0, 0)).x;
    wheel(QPoint(-120, 0));
    EXPECT_EQ(view.ToLogical(CPoint(0, 0)).x, left + 25);
    wheel(QPoint(120, 0));
    EXPECT_EQ(view.ToLogical(CPoint(0, 0)).x, left);
    report->CloseDesigner();
    Pump();
}

// The canvas has scroll bars of its own: across for a window narrower than its 800 units, down for
// its 32000; moving a bar scrolls the canvas, and a window wide enough shows no bar across.
TEST(DesktopWindowPointer, TheDesignerScrollsItsCanvasWithItsOwnBars)
{
    CWinApp application{"Veltrane"};
    CTDoc document;
    document.OnNewDocument();
    MainWindowOnDocument shown(application, document);
    VXDynamicReport* report = nullptr;
    CReportDesignerView* designer = nullptr;
    gui::PictureView* widget = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        OpenLayoutDesigner(*document.GetDatabase().GetAt(0), 500, 400, report, designer, widget));
    CReportDesignerView& view = *designer;
    QScrollBar* across = nullptr;
    QScrollBar* down = nullptr;
    // The bars are siblings of the canvas widget, hence the search in its parent, without going
    // deeper. The conditional picks which of the two pointers is assigned.
    for (QScrollBar* bar : widget->parentWidget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        (bar->orientation() == Qt::Horizontal ? across : down) = bar;
    ASSERT_NE(across, nullptr);
    ASSERT_NE(down, nullptr);
    // Each bar lies over its strip along the edge, which the canvas leaves to it.
    const QWidget& holder = *widget->parentWidget();
    const int thick = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(widget->geometry(), holder.rect());
    EXPECT_TRUE(across->isVisible());
    EXPECT_TRUE(down->isVisible());
    EXPECT_EQ(down->geometry(), QRect(holder.width() - thick, 0, thick, holder.height() - thick));
    EXPECT_EQ(across->geometry(), QRect(0, holder.height() - thick, holder.width() - thick, thick));
    // A Qt bar's maximum is its last position and not the length of the canvas: with a page of 480
    // the bar across ends at 800 - 480 = 320.
    const ScrollBarState sideways = view.GetScrollBarState(SB_HORZ), upright = view.GetScrollBarState(SB_VERT);
    EXPECT_EQ(across->maximum(), 800 - sideways.page);
    EXPECT_EQ(across->pageStep(), sideways.page);
    EXPECT_EQ(down->maximum(), 32000 - upright.page);

    // The actions go through the bar as a click on it would. The canvas moves from 0 to 200 and
    // back by 25 to 175, and the bar must report the same position.
    across->triggerAction(QAbstractSlider::SliderPageStepAdd);
    Pump();
    EXPECT_EQ(view.ToLogical(CPoint(0, 0)).x, 200) << "a page is 200 units";
    across->triggerAction(QAbstractSlider::SliderSingleStepSub);
    Pump();
    EXPECT_EQ(view.ToLogical(CPoint(0, 0)).x, 175) << "a line is 25 units";
    EXPECT_EQ(across->value(), 175);
    // Scrolling down by 1000 shows logical y -1000 at the top, since y grows upwards; the position
    // across stays at 175.
    down->setSliderPosition(1000);
    Pump();
    EXPECT_EQ(view.ToLogical(CPoint(0, 0)), CPoint(175, -1000));

    // At 1000 pixels the 800 units fit, so the offset of 175 must go back to 0 along with the bar,
    // while the position down the canvas is kept.
    widget->window()->resize(1000, 400);
    Pump(100);
    EXPECT_FALSE(across->isVisible());
    EXPECT_EQ(view.ToLogical(CPoint(0, 0)), CPoint(0, -1000)) << "the whole width shows";
    report->CloseDesigner();
    Pump();
}

} // namespace
