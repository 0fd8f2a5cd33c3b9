/*
 * Turns resource, command and image-list numbers into Qt icons. A number is looked up in a switch
 * that yields a picture's name, and Picture loads that name from the Qt resources. Where no name
 * or no file is found, the command, bitmap and strip lookups draw a Badge coloured by the number,
 * so the same number looks the same each time. WindowIcon and ImageListIcon first work out which
 * number they hold and then pass it on. Nothing is cached or shared between calls.
 */
#include "gui/Icons.h"

#include "platform/ui/CImageList.h"
#include "platform/ui/CWnd.h"
#include "res/resource.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

#include <cstdint>

namespace gui {

namespace {

// The factor 47 has no divisor in common with 360, so neighbouring numbers land far apart on the
// colour wheel: 1 gives 47, 2 gives 94, 8 gives 376 - 360 = 16. The remainder keeps the hue in the
// 0 to 359 that fromHsv accepts.
QColor Hue(unsigned seed, int saturation = 150, int value = 200)
{
    return QColor::fromHsv(int((seed * 47u) % 360u), saturation, value);
}

QIcon Badge(const QString& letters, const QColor& colour, int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap's content is undefined; clearing it keeps the corners outside the rounded shape
    // see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker(150));
    painter.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), 4, 4);
    QFont font = painter.font();
    // Two letters take 9/20 of the badge and a single one 12/20, so at size 20 they are 9 and 12
    // pixels high. Multiplying before the integer division keeps the fraction from becoming 0.
    font.setPixelSize(size * (letters.size() > 1 ? 9 : 12) / 20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, letters);
    return QIcon(pixmap);
}

// Takes the capitals of the first two words that begin with a letter or digit: "Save file as"
// gives "SF", "(new) part" gives "P". Empty parts are skipped, so word[0] exists even after a
// double space; an empty tip gives a badge without letters.
QString Initials(const QString& tip)
{
    QString letters;
    for (const QString& word : tip.split(' ', Qt::SkipEmptyParts))
        if (word[0].isLetterOrNumber() && letters.size() < 2)
            letters += word[0].toUpper();
    return letters;
}

// Our own pictures (data/icons, built into the host as resources); null when there is none.
QIcon Picture(const char* name)
{
    const QString path = QStringLiteral(":/icons/") + name + ".svg";
    // QIcon reads a file lazily, so the file is tested first: callers choose the badge by isNull.
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

// The names are file names without ".svg"; null sends CommandIcon to its badge.
const char* CommandPicture(unsigned commandId)
{
    switch (commandId) {
    case ID_HELP_SYSTEM: return "help";
    case ID_FILE_NEW: return "file-new";
    case ID_FILE_OPEN: return "file-open";
    case ID_FILE_AUTO_IMPORT: return "file-auto-import";
    case ID_FILE_SAVE: return "file-save";
    case ID_VIEW_USER_OPTIONS: return "user-options";
    case ID_EDIT_OBJECT_PROPERTIES: return "object-properties";
    case ID_INSTRUMENT_ADD: return "instrument-add";
    case ID_INSTRUMENT_RUN_INTERFACE: return "instrument-interface";
    case ID_INSTRUMENT_VX_NETWORK: return "network";
    case ID_VIEW_WIREFRAME: return "shade-wireframe";
    case ID_VIEW_HIDDEN_LINE_REMOVED: return "shade-hidden-line";
    case ID_VIEW_SOLID_EDGES: return "shade-solid-edges";
    case ID_VIEW_SOLID: return "shade-solid";
    case ID_VIEWPOINTS: return "viewpoints";
    case ID_VIEW_BACKGROUND: return "background";
    case ID_VIEW_ROTATION_CENTER: return "rotation-center";
    case ID_VIEW_AUTOSCALE: return "autoscale";
    case ID_CALLOUT_VIEW: return "callout-view";
    case ID_COLOR_OBJECTS: return "color-objects";
    case ID_SELECT_FROM_LIST: return "select-from-list";
    case ID_END_MULTIPLE_SELECTION: return "end-selection";
    case ID_GRAPHICAL_SELECTION_MODE: return "graphical-selection";
    case ID_CAPTURE_GRAPHICS_PICTURE: return "capture-picture";
    default: return nullptr;
    }
}

// The job tree strip's images by their numbers.
const char* TreePicture(int index)
{
    // Unlike the other tables this one has a name for each index: 2, for instance, falls to
    // "tree-generic".
    switch (index) {
    case 0: return "tree-item";
    case 1: return "tree-instrument";
    case 3: return "tree-point";
    case 4: return "tree-point-measured";
    case 5: return "tree-folder";
    case 26: return "tree-collection";
    case 32: return "tree-folder-open";
    default: return "tree-generic";
    }
}

// Bitmap resources that grid cells and picture buttons show by number.
const char* BitmapPicture(unsigned id)
{
    switch (id) {
    case IDB_BUILD_PLAIN: return "build-plain";
    case IDB_BUILD_ANCHOR: return "build-anchor";
    case IDB_BUILD_IGNORED: return "build-ignored";
    case IDB_BUILD_MEASURED: return "build-measured";
    case IDB_IMEAS_CURRENT_STEP: return "step-current";
    case IDB_IMEAS_OTHER_STEP: return "step-other";
    case IDB_IMEAS_FIT_DETAILS: return "fit-details";
    case IDB_TEMPLATE_UP: return "arrow-up";
    case IDB_TEMPLATE_DOWN: return "arrow-down";
    default: return nullptr;
    }
}

} // namespace

QIcon BitmapIcon(unsigned id)
{
    const char* name = BitmapPicture(id);
    QIcon picture = name ? Picture(name) : QIcon();
    return picture.isNull() ? Badge(QString(), Hue(id, 120, 210), 16) : picture;
}

QIcon ResourceIcon(unsigned id)
{
    switch (id) {
    // Must stay apart from the default case, or a window without an icon would show a badge.
    case 0: return QIcon();
    case IDR_MAINFRAME: return Picture("program");
    case IDI_EXPLORER: return Picture("explorer");
    case IDI_UI_PROFILES: return Picture("ui-profiles");
    case IDI_AUTO_FILTER_SURFACE_OFFSET: return Picture("surface-offset");
    case IDI_AUTO_FILTER_EDGE_OFFSET: return Picture("edge-offset");
    case IDI_MP_STEP_NOT_RUN: return Picture("step-not-run");
    case IDI_MP_STEP_RUNNING: return Picture("step-running");
    case IDI_MP_STEP_SUCCESS: return Picture("step-success");
    case IDI_MP_STEP_FAILURE: return Picture("step-failure");
    case IDI_MP_STEP_PARTIAL: return Picture("step-partial");
    case IDI_MP_STEP_WAITING: return Picture("step-waiting");
    case IDI_GUIDE_CLOSE: return Picture("guide-close");
    case IDI_GUIDE_NEXT: return Picture("guide-next");
    case IDI_GUIDE_PREVIOUS: return Picture("guide-previous");
    case IDI_GUIDE_FOLD: return Picture("guide-fold");
    // Only numbers not listed above get a badge; a listed one whose file is absent gives a null
    // icon.
    default: return Badge(QString(), Hue(id), 16);
    }
}

QIcon WindowIcon(const CWnd& wnd)
{
    // The handle's value is itself read as the resource number, so a window with neither icon
    // yields 0 and thus a null icon.
    HICON icon = wnd.GetIcon(TRUE) ? wnd.GetIcon(TRUE) : wnd.GetIcon(FALSE);
    return ResourceIcon(unsigned(reinterpret_cast<std::uintptr_t>(icon)));
}

QIcon CommandIcon(unsigned commandId, const QString& tip)
{
    const char* name = CommandPicture(commandId);
    QIcon picture = name ? Picture(name) : QIcon();
    return picture.isNull() ? Badge(Initials(tip), Hue(commandId), 20) : picture;
}

QIcon StripIcon(unsigned bitmapId, int index)
{
    QIcon picture = bitmapId == IDB_JOB_TREE_IMAGES ? Picture(TreePicture(index)) : QIcon();
    // The index is part of the seed, so images of one strip differ in colour: strip 10, image 2
    // gives seed 312 and hue 264.
    return picture.isNull() ? Badge(QString(), Hue(bitmapId * 31u + unsigned(index), 120, 210), 16) : picture;
}

QIcon ImageListIcon(const CImageList* images, int index)
{
    // A negative index, the usual mark for "no image", never reaches the list.
    const CImageList::Source* source = images && index >= 0 ? images->GetSource(index) : nullptr;
    if (!source)
        return QIcon();
    return source->icon ? ResourceIcon(unsigned(reinterpret_cast<std::uintptr_t>(source->icon)))
                        : StripIcon(source->bitmapId, source->indexInStrip);
}

} // namespace gui
