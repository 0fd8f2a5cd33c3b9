#pragma once
// A dialog template's size in pixels: its width counts quarters of the font's average character
// width, its height eighths of the font's height.
#include <QFont>
#include <QSize>

namespace gui
{

QSize DialogUnitsToPixels(QSize units, const QFont& font);

} // namespace gui
