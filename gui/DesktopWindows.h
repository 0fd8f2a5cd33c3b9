#pragma once
// The desktop's top-level windows of every program, as the X server lists them.
#include <QString>

namespace gui
{

// Raises and activates the first shown top-level window whose title is this one; false when there is
// none or the display is not an X display.
bool ActivateDesktopWindow(const QString& title);

} // namespace gui
