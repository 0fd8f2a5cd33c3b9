#include "gui/DialogUnits.h"

#include <QFontMetrics>

namespace gui
{

QSize DialogUnitsToPixels(QSize units, const QFont& font)
{
    const QFontMetrics metrics(font);
    static const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const int baseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    const int baseY = metrics.height();
    return QSize((units.width() * baseX + 2) / 4, (units.height() * baseY + 4) / 8);
}

} // namespace gui
