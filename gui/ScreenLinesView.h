#pragma once
// Shows the screen's inverted lines (platform/gdi/ScreenLines.h), such as a splitter bar's drag
// line, as thin frameless windows above every other window: one for each line, in the line's
// colour, that the pointer passes through.
#include <QPointer>
#include <QWidget>

#include <vector>

namespace gui {

class ScreenLinesView {
public:
    ScreenLinesView();
    ~ScreenLinesView();
    ScreenLinesView(const ScreenLinesView&) = delete;
    ScreenLinesView& operator=(const ScreenLinesView&) = delete;

    // The windows that show the lines now, in the order of the lines.
    const std::vector<QPointer<QWidget>>& GetLineWindows() const { return m_windows; }

private:
    void Show();

    std::vector<QPointer<QWidget>> m_windows;
};

} // namespace gui
