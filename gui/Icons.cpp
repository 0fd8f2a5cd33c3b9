#include "gui/Icons.h"

#include "res/resource.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace gui {

namespace {

QColor Hue(unsigned seed, int saturation = 150, int value = 200)
{
    return QColor::fromHsv(int((seed * 47u) % 360u), saturation, value);
}

QIcon Badge(const QString& letters, const QColor& colour, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker(150));
    painter.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), 4, 4);
    QFont font = painter.font();
    font.setPixelSize(size * (letters.size() > 1 ? 9 : 12) / 20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, letters);
    return QIcon(pixmap);
}

QString Initials(const QString& tip)
{
    QString letters;
    for (const QString& word : tip.split(' ', Qt::SkipEmptyParts))
        if (word[0].isLetterOrNumber() && letters.size() < 2)
            letters += word[0].toUpper();
    return letters;
}

} // namespace

QIcon ResourceIcon(unsigned id) { return id ? Badge(QString(), Hue(id), 16) : QIcon(); }

QIcon CommandIcon(unsigned commandId, const QString& tip)
{
    QStyle* style = QApplication::style();
    switch (commandId) {
    case ID_FILE_NEW: return style->standardIcon(QStyle::SP_FileIcon);
    case ID_FILE_OPEN: return style->standardIcon(QStyle::SP_DialogOpenButton);
    case ID_FILE_SAVE: return style->standardIcon(QStyle::SP_DialogSaveButton);
    case ID_HELP_SYSTEM: return style->standardIcon(QStyle::SP_DialogHelpButton);
    default: return Badge(Initials(tip), Hue(commandId), 20);
    }
}

// Folders of the job tree strip are yellow folders; the other images coloured badges.
QIcon StripIcon(unsigned bitmapId, int index)
{
    if (index == 5 || index == 32)
        return QApplication::style()->standardIcon(index == 32 ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
    return Badge(QString(), Hue(bitmapId * 31u + unsigned(index), 120, 210), 16);
}

} // namespace gui
