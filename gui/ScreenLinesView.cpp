/*
 * Replaces the whole set of line windows whenever the platform reports a change: the listener set
 * at construction calls Show, which deletes the old windows, reads the current lines and makes one
 * parentless window for each. The vector of guarded pointers is the only state, and the destructor
 * clears it up.
 */
#include "gui/ScreenLinesView.h"

#include "platform/gdi/ScreenLines.h"

#include <QPalette>

#include <algorithm>

namespace gui {

ScreenLinesView::ScreenLinesView()
{
    platform::SetScreenLinesListener([this] { Show(); });
}

ScreenLinesView::~ScreenLinesView()
{
    // The listener holds this object's address, so it is taken away before the windows go.
    platform::SetScreenLinesListener({});
    for (QPointer<QWidget>& window : m_windows)
        delete window.data();
}

void ScreenLinesView::Show()
{
    for (QPointer<QWidget>& window : m_windows)
        delete window.data();
    m_windows.clear();
    for (const platform::ScreenLine& line : platform::GetScreenLines()) {
        // A line covers its end points; a slanted one shows as the box around it.
        const int left = int(std::min(line.from.x, line.to.x)), right = int(std::max(line.from.x, line.to.x));
        // Both ends count: a line from (10, 5) to (10, 200) gives a window 1 wide and 196 high.
        const int top = int(std::min(line.from.y, line.to.y)), bottom = int(std::max(line.from.y, line.to.y));
        auto* window = new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                                Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->setAutoFillBackground(true);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, QColor(int(line.color & 0xFF), int((line.color >> 8) & 0xFF),
                                                  int((line.color >> 16) & 0xFF)));
        window->setPalette(palette);
        window->setGeometry(left, top, right - left + 1, bottom - top + 1);
        window->show();
        m_windows.emplace_back(window);
    }
}

} // namespace gui
