// The scroll container window on the desktop: the picture it paints of itself shows behind its
// content, with its class's arrow pointer, and its content scrolls inside it.
#include "controls/common/CExtScrollContainerWnd.h"
#include "gui/Renderer.h"
#include "gui/ScrollContainerView.h"
#include "gui/tests/QtDriving.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/DialogTemplate.h"

#include <QImage>

#include <gtest/gtest.h>

namespace scroll_container_desktop_test
{

using qtdriving::Pump;

constexpr UINT kToolsDialog = 61031;

const platform::DialogRegistration toolsDialog([] {
    return platform::DialogTemplate(kToolsDialog, "Tools", CRect(0, 0, 300, 200)).DefButton(IDOK, "OK");
});

TEST(DesktopScrollContainer, ItsPaintedBackgroundShowsWithItsClassPointer)
{
    CDialog dialog(kToolsDialog);
    ASSERT_TRUE(dialog.Create(kToolsDialog));
    CExtScrollContainerWnd container;
    ASSERT_TRUE(container.Create(&dialog, 200));
    container.SetWindowPos(nullptr, 0, 0, 200, 150, SWP_NOZORDER);
    container.m_backgroundColor = RGB(10, 200, 30);
    dialog.ShowWindow(SW_SHOW);
    Pump(100);

    auto* view = dynamic_cast<gui::ScrollContainerView*>(gui::TheRenderer().WidgetOf(&container));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::ArrowCursor);
    // Without content the whole client area is the container's own picture.
    const QImage shot = view->viewport()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(10, 200, 30));
    // The container hears the size it is shown at, and its picture follows.
    view->resize(260, 180);
    Pump(50);
    CRect client;
    container.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(260, 180));
    container.m_backgroundColor = RGB(200, 20, 90);
    view->viewport()->repaint();
    const QImage again = view->viewport()->grab().toImage();
    EXPECT_EQ(again.pixelColor(again.width() - 2, again.height() - 2), QColor(200, 20, 90));
    dialog.DestroyWindow();
}

} // namespace scroll_container_desktop_test
