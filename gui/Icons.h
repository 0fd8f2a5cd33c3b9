#pragma once
// Pictures the resources name but the model does not hold: icons of tool bar commands, icon and
// bitmap resources and the images of the job tree's strip, from our own set (data/icons); anything the
// set does not draw is a small coloured badge.
#include <QIcon>

class CImageList;
class CWnd;

namespace gui {

// An icon resource; a null icon for id 0.
QIcon ResourceIcon(unsigned id);
// A top-level window's icon: its large icon, else its small one; null when it has neither.
QIcon WindowIcon(const CWnd& wnd);
// The picture of a tool bar command.
QIcon CommandIcon(unsigned commandId, const QString& tip);
// A bitmap resource, as grid cells show it ("#BMP(n)").
QIcon BitmapIcon(unsigned id);
// One image of a bitmap strip.
QIcon StripIcon(unsigned bitmapId, int index);
// The image at the index of an image list (an icon resource or a strip's image); null when the list
// has none there.
QIcon ImageListIcon(const CImageList* images, int index);

} // namespace gui
