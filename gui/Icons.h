#pragma once
// Pictures the resources name but the model does not hold: icons of tool bar commands, icon
// resources and the images of bitmap strips, drawn as small labelled badges.
#include <QIcon>

namespace gui {

// An icon resource; a null icon for id 0.
QIcon ResourceIcon(unsigned id);
// The picture of a tool bar command.
QIcon CommandIcon(unsigned commandId, const QString& tip);
// One image of a bitmap strip.
QIcon StripIcon(unsigned bitmapId, int index);

} // namespace gui
