// The 3-D view captured as a picture of the job (the tool bar's Capture Graphics Picture, drawn through
// the offscreen OpenGL library) goes on drawing on the screen: a zoom with the wheel afterwards changes
// what the screen shows of the view.
#include "gui/tests/OperatorDesk.h"
#include "gui/tests/ScreenPixels.h"
#include "document/database/items/CollectionPictures.h"

#include <QToolBar>
#include <QWheelEvent>

namespace view_capture_desktop_test
{
namespace
{

class ViewCapture : public operatordesk::OperatorDesk
{
protected:
    QWidget* GL() const { return gui::TheRenderer().WidgetOf(View()); }
    // The wheel turned over the view's centre.
    void Zoom(int steps)
    {
        QWidget* gl = GL();
        const QPointF at(gl->width() / 2.0, gl->height() / 2.0);
        for (int i = 0; i < steps; ++i) {
            QWheelEvent wheel(at, gl->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(gl, &wheel);
        }
        Settle(300);
    }
};

TEST_F(ViewCapture, TheViewGoesOnDrawingAfterACapture)
{
    Start();
    window->show();
    ASSERT_NE(GL(), nullptr);
    ASSERT_TRUE(SettleUntil([&] { return screenpixels::ScreenDifference(*GL()) < 0.02; }, 20000));
    const QImage before = screenpixels::OnScreen(*GL());
    Zoom(2);
    const QImage zoomed = screenpixels::OnScreen(*GL());
    ASSERT_NE(zoomed, before) << "a zoom shows on the screen";

    QAction* capture = nullptr;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->toolTip() == "Capture Graphics Picture")
                capture = action;
    ASSERT_NE(capture, nullptr) << "the tool bar's button";
    capture->trigger();
    Settle();
    ASSERT_EQ(GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetPictures().GetSize(), 1ul) << "the picture is taken";
    Zoom(2);
    EXPECT_NE(screenpixels::OnScreen(*GL()), zoomed) << "the view draws on the screen after the capture";
}

} // namespace
} // namespace view_capture_desktop_test
