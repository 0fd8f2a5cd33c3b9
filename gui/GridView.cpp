/*
 * Shows a CGXGridWnd in a Qt table and passes what the operator does there back to that grid,
 * which stays the owner of the contents. Sync rebuilds the table from the grid: headers, sizes,
 * items, cell widgets and spans, then the overlay views for frozen columns and rows. Clicks,
 * edits, scrolling, row moves and resizes travel the other way. While m_syncing is set, signals
 * raised by the rebuild are not taken for the operator's. The table counts cells from 0, the grid
 * from 1 with row 0 and column 0 as headers, hence the + 1 and - 1 throughout.
 */
#include "gui/GridView.h"
#include "gui/Icons.h"
#include "gui/QtText.h"

#include "controls/grid/CGridControl.h"
#include "controls/grid/GridCellControls.h"
#include "platform/gdi/CDC.h"
#include "platform/grid/CGXGridWnd.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

namespace gui {

namespace {

// A COLORREF keeps red in its lowest byte, the reverse of a QRgb, so the parts are taken out one
// by one: 0x000000FF becomes pure red.
QColor Color(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

// A style that names neither centre nor right falls to the left, and one that names neither centre
// nor bottom falls to the top.
Qt::Alignment Alignment(const CGXStyle& style)
{
    Qt::Alignment align = Qt::AlignLeft;
    if (style.horizontalAlignment == CGXStyle::AlignCenter)
        align = Qt::AlignHCenter;
    else if (style.horizontalAlignment == CGXStyle::AlignRight)
        align = Qt::AlignRight;
    if (style.verticalAlignment == CGXStyle::AlignVCenter)
        align |= Qt::AlignVCenter;
    else if (style.verticalAlignment == CGXStyle::AlignBottom)
        align |= Qt::AlignBottom;
    else
        align |= Qt::AlignTop;
    return align;
}

// The bitmap resource a cell value names as "#BMP(n)"; 0 for any other value.
unsigned BitmapOf(const CString& value)
{
    // The closing bracket is read as a character of its own because sscanf's count would not tell
    // whether a literal one matched. "#BMP(12)" gives two conversions and 12; "#BMP(12" gives one
    // and so 0.
    unsigned id = 0;
    char end = 0;
    return std::sscanf(value.GetString(), "#BMP(%u%c", &id, &end) == 2 && end == ')' ? id : 0;
}

// An image cell's picture fitted into the cell less its margin, proportions kept.
QPixmap Fitted(const CGXImage& image, QSize cell, int margin)
{
    // This QImage only wraps the picture's pixels, so they must stay alive until the scaled pixmap
    // is made below.
    QImage copy(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                image.width * 4, QImage::Format_ARGB32);
    // The room is kept at 1 x 1 or more, as scaling to an empty size yields a null image. A 100 x
    // 20 cell with margin 2 leaves 96 x 16, into which a 32 x 32 picture goes as 16 x 16.
    const QSize room(std::max(cell.width() - 2 * margin, 1), std::max(cell.height() - 2 * margin, 1));
    return QPixmap::fromImage(copy.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// A cell's border pens, kept with its item: width, colour and pen style per side.
constexpr int kBorderRole = Qt::UserRole + 10;
// Set on cells that their grid's cell control draws.
constexpr int kControlDrawnRole = Qt::UserRole + 20;
// Set on cells whose style wraps their text.
constexpr int kWrapRole = Qt::UserRole + 21;

// What a cell control drew into a cell of the size.
QImage ControlPicture(CGXGridWnd& grid, ROWCOL row, ROWCOL col, QSize size)
{
    CGXControl* control = grid.GetControl(row, col);
    // The null image returned here tells the delegate that there is nothing to draw.
    if (!control || size.isEmpty())
        return QImage();
    // The control draws at the origin of an image of the cell's size; the delegate then places the
    // image at the cell's position.
    CImageDC dc(size.width(), size.height());
    control->Draw(dc, CRect(0, 0, size.width(), size.height()), row, col, grid.GetStyleRowCol(row, col),
                  &grid.StandardStyle());
    // The QImage made here borrows the memory of dc, which ends with this function; copy() gives
    // the result pixels of its own.
    return QImage(dc.GetData(), dc.GetWidth(), dc.GetHeight(), dc.GetStride(), QImage::Format_ARGB32_Premultiplied)
        .copy();
}

// The program's icon resource as a 32 x 32 picture for icon cells.
std::shared_ptr<const CGXImage> IconPicture(int id)
{
    const QIcon icon = ResourceIcon(unsigned(id));
    if (icon.isNull())
        return nullptr;
    // QIcon::pixmap may return another size than the one asked for, so the image is scaled to
    // exactly the icon size. The 32-bit format is what lets the loop below read each line as QRgb
    // values.
    const QImage image = icon.pixmap(CGXIconControl::kIconSize, CGXIconControl::kIconSize)
                             .toImage()
                             .scaled(CGXIconControl::kIconSize, CGXIconControl::kIconSize)
                             .convertToFormat(QImage::Format_ARGB32);
    auto picture = std::make_shared<CGXImage>();
    picture->width = image.width();
    picture->height = image.height();
    picture->pixels.reserve(size_t(picture->width) * size_t(picture->height));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Drawn over the cell's white: transparent parts stay white.
            const QColor c = QColor::fromRgba(line[x]);
            const double a = c.alphaF();
            // Blends one channel over white and rounds: with a = 0 the result is 255, with a = 1
            // it is v itself, and black at a = 0.5 gives 127.5 + 0.5 = 128. The pixel stored is
            // therefore fully opaque.
            auto over = [a](int v) { return uint32_t(v * a + 255 * (1 - a) + 0.5); };
            picture->pixels.push_back(0xFF000000u | over(c.red()) << 16 | over(c.green()) << 8 | over(c.blue()));
        }
    }
    return picture;
}

// Turns the pen style number kept in a border into Qt's; 0 and any number not listed draw a solid
// line.
Qt::PenStyle PenStyle(int style)
{
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// Paints the cells as the table does, then their borders on the cell's edges.
class BorderDelegate : public QStyledItemDelegate {
public:
    // The grid is held by reference and asked again at each paint of a control-drawn cell, so it
    // must outlive the delegate.
    BorderDelegate(CGXGridWnd& grid, QObject* parent) : QStyledItemDelegate(parent), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Cells of the program's picture, text-fitting, nested-grid and button kinds draw themselves.
        if (index.data(kControlDrawnRole).toBool()) {
            // The picture is made afresh from the grid's present state, not kept with the item.
            // The return below also skips the border lines, which are drawn only for the table's
            // own cells.
            const QImage picture =
                ControlPicture(m_grid, ROWCOL(index.row() + 1), ROWCOL(index.column() + 1), option.rect.size());
            if (!picture.isNull())
                painter->drawImage(option.rect.topLeft(), picture);
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
        // The table leaves its grid line outside option.rect, at the right and bottom; the extra
        // pixel lets borders there cover that line.
        const QRectF cell = QRectF(option.rect).adjusted(0, 0, 1, 1);
        for (int side = CGXStyle::BorderLeft; side <= CGXStyle::BorderBottom; ++side) {
            // Each side has its own role, kBorderRole plus the side's number. A side without a pen
            // has no data, gives an empty list and is skipped.
            const QVariantList pen = index.data(kBorderRole + side).toList();
            if (pen.size() != 3)
                continue;
            const double width = std::max(pen[0].toInt(), 1);
            // A pen is centred on its line, so the line is moved inward by half its width. With
            // the cell's left edge at 10 and width 2 it runs at 11 and covers 10 to 12.
            const double half = width / 2;
            painter->save();
            painter->setPen(QPen(pen[1].value<QColor>(), width, PenStyle(pen[2].toInt()), Qt::FlatCap));
            // Left, right, top and bottom edges, in the kit's order of sides.
            const QLineF edges[4] = {{cell.left() + half, cell.top(), cell.left() + half, cell.bottom()},
                                     {cell.right() - half, cell.top(), cell.right() - half, cell.bottom()},
                                     {cell.left(), cell.top() + half, cell.right(), cell.top() + half},
                                     {cell.left(), cell.bottom() - half, cell.right(), cell.bottom() - half}};
            // The side serves as the index, so the enumeration must run from 0 to 3 in the order
            // of the edges above.
            painter->drawLine(edges[side]);
            painter->restore();
        }
    }

protected:
    // A cell's text wraps only when its style says so; else it keeps to its one line.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(kWrapRole).toBool())
            option->features &= ~QStyleOptionViewItem::WrapText;
    }

private:
    CGXGridWnd& m_grid;
};

// The column header, where a block that covers several columns of the header row shows as one
// section with its text across the block.
class CoveringHeader : public QHeaderView {
public:
    CoveringHeader(CGXGridWnd& grid, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), m_grid(grid)
    {
        // A header made by hand starts without clicking and highlighting, unlike the one a
        // QTableView makes for itself, so both are switched on here.
        setSectionsClickable(true);
        setHighlightSections(true);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        CGXRange block;
        // Header cells are looked up in the grid's row 0. A column outside any block, or in a
        // block one column wide, is painted in the usual way.
        if (!m_grid.GetCoveredCellsRowCol(0, ROWCOL(logicalIndex + 1), block) || block.left == block.right) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        // Each section of the block paints its part of the block's one section.
        const int first = int(block.left) - 1, last = std::min(int(block.right), count()) - 1;
        // For a block over grid columns 2 to 4, first is 1 and last is 3, and whole spans those
        // three sections. A block reaching past the last column is cut at count().
        QRect whole = rect;
        whole.setLeft(sectionViewportPosition(first));
        whole.setRight(sectionViewportPosition(last) + sectionSize(last) - 1);
        painter->save();
        // All sections of the block paint the same wide rectangle with the first one's text; the
        // clip keeps each to its own part, so the parts join into one picture.
        painter->setClipRect(rect);
        QHeaderView::paintSection(painter, whole, first);
        painter->restore();
    }

private:
    CGXGridWnd& m_grid;
};

// A press in the edit of an edit-with-button cell goes to the grid first; when the cell's control
// takes it (an empty, "::" or read-only cell is pressed, not edited) the edit does not start.
class HotSpotPress : public QObject {
public:
    // The filter is given the edit as its parent and goes away with it, while the grid is only
    // referred to.
    HotSpotPress(CGridControl& grid, ROWCOL row, ROWCOL col, QObject* parent)
        : QObject(parent), m_grid(grid), m_row(row), m_col(col)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        // The click comes first because the question below is about its outcome. Returning true
        // stops the event before the edit sees it; false lets the edit place its cursor as usual.
        m_grid.ClickCellByOperator(m_row, m_col);
        return m_grid.ReleaseTakenByControl();
    }

private:
    CGridControl& m_grid;
    ROWCOL m_row, m_col;
};

// The look of an edit-with-button cell's button, as its control draws it.
QIcon HotSpotButtonIcon(CGridControl& grid, ROWCOL row, ROWCOL col, int height)
{
    auto* hotSpot = dynamic_cast<CGXHotSpotEdit*>(grid.GetControl(row, col));
    // Without such a control, or without its button, the tool button gets an empty icon.
    if (!hotSpot || !hotSpot->GetButton())
        return QIcon();
    const int h = std::max(height - 2, 1);
    CImageDC dc(16, h);
    CGXChild* button = hotSpot->GetButton();
    // The button belongs to the control and has its own place there. It is moved to the image's
    // origin for this one drawing and put back afterwards, so the control's layout does not
    // change.
    const CRect was = button->GetRect();
    button->SetRect(CRect(0, 0, 16, h));
    button->Draw(dc, FALSE);
    button->SetRect(was);
    return QIcon(QPixmap::fromImage(
        QImage(dc.GetData(), dc.GetWidth(), dc.GetHeight(), dc.GetStride(), QImage::Format_ARGB32_Premultiplied).copy()));
}

// The frozen columns or rows, drawn over the table's left or top edge; its clicks are the grid's.
class FrozenCellsView : public QTableView {
public:
    // Its presses and double clicks go to the GridView and not to QTableView, so a frozen cell
    // takes the same path as any other. The indexes fit both views because they share one model.
    explicit FrozenCellsView(GridView& grid) : QTableView(&grid), m_grid(grid) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_grid.PressCell(indexAt(event->position().toPoint()), event->button());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        m_grid.DoubleClickCell(indexAt(event->position().toPoint()));
    }

private:
    GridView& m_grid;
};

} // namespace

// m_cells is null when the grid is not a CGridControl. Such a grid is still shown and clicked, but
// gets no edits and no cell widgets.
GridView::GridView(CGXGridWnd& grid, QWidget* parent)
    : QTableWidget(parent), m_grid(grid), m_cells(dynamic_cast<CGridControl*>(&grid))
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // An edit the operator ends goes to the notifying cell's grid.
    connect(this, &QTableWidget::itemChanged, [this](QTableWidgetItem* item) {
        // Filling items during Sync raises itemChanged as well; without the flag the grid's own
        // values would come back to it as operator edits.
        if (!m_syncing && m_cells)
            m_cells->EditCellByOperator(ROWCOL(item->row() + 1), ROWCOL(item->column() + 1),
                                        item->text().toUtf8().constData());
    });
    setItemDelegate(new BorderDelegate(m_grid, this));
    // The new header must be in place before the connection to horizontalHeader() below, which
    // would otherwise hang on the header replaced here.
    setHorizontalHeader(new CoveringHeader(m_grid, this));
    // The icon source is shared by all icon controls, so it is set only if there is none yet.
    if (!CGXIconControl::HasIconSource())
        CGXIconControl::SetIconSource(IconPicture);
    // Scrolling is the grid's: its cell controls hear of it (a live nested grid steps back).
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this, [this](int position) {
        // Setting rows, columns and sizes in Sync can move the scroll bar too; only moves outside
        // it are sent to the grid. The horizontal bar follows the same rule.
        if (!m_syncing)
            m_grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(position)), 0);
    });
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, this, [this](int position) {
        if (!m_syncing)
            m_grid.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(position)), 0);
    });
    connect(verticalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int fromVisual, int toVisual) { OnRowMoved(fromVisual, toVisual); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { OnColumnResized(column, width); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { OnRowResized(row, height); });
    // The first fill comes last, when the delegate, header and connections it relies on are in
    // place.
    Sync();
}

// A cell without a control counts as the table's own. Classes derived from CGXEditControl pass the
// cast too, so they also stay with the table.
bool GridView::DrawnByControl(ROWCOL row, ROWCOL col) const
{
    // Edit cells keep the table's own editors; the other controls draw their cells.
    CGXControl* control = m_grid.GetControl(row, col);
    return control && !dynamic_cast<CGXEditControl*>(control);
}

// The control kind for which the operator's input is handled, or 0 when the grid is not a
// CGridControl, the style names no control or the cell is read-only. An unset read-only flag
// counts as writable.
int GridView::NotifyingKind(const CGXStyle& style) const
{
    return m_cells && style.control && !style.readOnly.value_or(false) ? *style.control : 0;
}

// Drop-downs, push buttons and the buttons of edit-with-button cells of the program's grids.
void GridView::AddCellControl(int row, int col, const CGXStyle& style, QTableWidgetItem& item)
{
    // The signal handlers below capture these numbers by value, as the style and the item passed
    // in may be gone when they run.
    const ROWCOL r = ROWCOL(row + 1), c = ROWCOL(col + 1);
    switch (NotifyingKind(style)) {
    case CGridControl::kEditCell:
        // Sync has removed this flag from the item just before; only writable edit cells get it
        // back.
        item.setFlags(item.flags() | Qt::ItemIsEditable);
        break;
    case CGridControl::kHotSpotCell: {
        // The text edited in place beside the cell's button.
        auto* holder = new QWidget;
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* edit = new QLineEdit(item.text(), holder);
        edit->setFrame(false);
        // A press is first the grid's: a cell that the control presses instead is not edited.
        edit->installEventFilter(new HotSpotPress(*m_cells, r, c, edit));
        layout->addWidget(edit);
        connect(edit, &QLineEdit::editingFinished, [this, edit, r, c] {
            // editingFinished also comes when the focus leaves an untouched edit. The modified
            // mark filters that out, and clearing it before the call keeps a second signal from
            // sending the same text again.
            if (!edit->isModified())
                return;
            edit->setModified(false);
            m_cells->EditCellByOperator(r, c, edit->text().toUtf8().constData());
        });
        auto* button = new QToolButton(holder);
        button->setIcon(HotSpotButtonIcon(*m_cells, r, c, rowHeight(row)));
        button->setIconSize(QSize(16, std::max(rowHeight(row) - 2, 1)));
        button->setAutoRaise(true);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, [this, r, c] { m_cells->PressCellByOperator(r, c); });
        // The table takes ownership of the holder, and with it of the layout, edit and button.
        setCellWidget(row, col, holder);
        break;
    }
    case CGridControl::kComboCell: {
        auto* box = new QComboBox;
        const CStringArray choices = CGridControl::ChoicesOf(style);
        for (INT_PTR i = 0; i < choices.GetSize(); ++i)
            box->addItem(Text(choices[i]));
        box->setCurrentText(Text(style.GetFormattedValue()));
        // activated is raised by the operator's choice and not by setCurrentText, so filling the
        // box reports nothing to the grid.
        connect(box, &QComboBox::activated, [this, box, r, c](int) {
            m_cells->ChooseCellByOperator(r, c, box->currentText().toUtf8().constData());
        });
        setCellWidget(row, col, box);
        break;
    }
    case CGridControl::kNestedGridCell: {
        // The active current cell shows the live nested grid over it.
        auto* wrapper = dynamic_cast<GridWndCtrlWrapper*>(m_cells->GetControl(r, c));
        // The position is compared as well, so that the nested view appears only in the cell where
        // the control is active at the moment.
        if (wrapper && wrapper->NestedGrid() && wrapper->IsActive() && wrapper->GetRow() == r && wrapper->GetCol() == c) {
            // The nested grid gets a whole GridView of its own, whose constructor runs its own
            // Sync; setCellWidget then makes it part of this table.
            auto* nested = new GridView(*wrapper->NestedGrid(), nullptr);
            if (style.draw3dFrame && *style.draw3dFrame != CGXStyle::FrameNormal)
                nested->setFrameStyle(QFrame::Panel |
                                      (*style.draw3dFrame == CGXStyle::FrameInset ? QFrame::Sunken : QFrame::Raised));
            setCellWidget(row, col, nested);
        }
        break;
    }
    default:
        break;
    }
}

// Rebuilds everything the table shows from the grid's present state; nothing is compared with what
// was there before. The flag stays set from start to end, so no change made here is reported as
// the operator's.
void GridView::Sync()
{
    m_syncing = true;
    clearSpans();
    // The old widgets are removed while the old row and column counts still hold; after the resize
    // below some of their cells may no longer exist.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QWidget* control = cellWidget(r, c)) {
                removeCellWidget(r, c);
                control->deleteLater(); // it may be the one whose signal led here
            }
    const int rows = int(m_grid.GetRowCount());
    const int cols = int(m_grid.GetColCount());
    setRowCount(rows);
    setColumnCount(cols);
    // Qt's table has one switch for both directions, so either of the grid's flags turns all lines
    // on.
    setShowGrid(m_grid.m_displayHorzLines || m_grid.m_displayVertLines);
    // The grid's own background colour, beyond the cells and under those without a colour of their own.
    if (COLORREF background = 0; m_cells && m_cells->GetProperties().GetColor(CGXProperties::kBackgroundColor, background)) {
        QPalette palette = viewport()->palette();
        palette.setColor(QPalette::Base, Color(background));
        viewport()->setPalette(palette);
        viewport()->setAutoFillBackground(true);
    }
    verticalHeader()->setSectionsMovable(m_grid.m_moveRows);
    // Fixed only stops dragging by the operator; the heights set from the grid further down still
    // apply.
    verticalHeader()->setSectionResizeMode(m_grid.m_resizeRowHeights ? QHeaderView::Interactive : QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(m_grid.m_resizeColWidths ? QHeaderView::Interactive
                                                                       : QHeaderView::Fixed);
    for (int c = 1; c <= cols; ++c) {
        setHorizontalHeaderItem(c - 1, new QTableWidgetItem(Text(m_grid.GetFormattedValue(0, ROWCOL(c)))));
        setColumnWidth(c - 1, m_grid.GetColWidth(ROWCOL(c)));
    }
    for (int r = 1; r <= rows; ++r) {
        setVerticalHeaderItem(r - 1, new QTableWidgetItem(Text(m_grid.GetFormattedValue(ROWCOL(r), 0))));
        // The height must be set before the row's cells are made, as AddCellControl sizes the
        // button icon by rowHeight.
        setRowHeight(r - 1, m_grid.GetRowHeight(ROWCOL(r)));
        for (int c = 1; c <= cols; ++c) {
            const CGXStyle style = m_grid.GetStyleRowCol(ROWCOL(r), ROWCOL(c));
            QTableWidgetItem* item = MakeItem(style, r, c);
            // New table items are editable by default. The flag goes from every cell here, and
            // AddCellControl restores it where the grid accepts edits.
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (DrawnByControl(ROWCOL(r), ROWCOL(c))) {
                item->setText(QString());
                // A bitmap icon and a fitted picture both sit under this role, so one reset
                // removes either.
                item->setData(Qt::DecorationRole, QVariant());
                item->setData(kControlDrawnRole, true);
            }
            setItem(r - 1, c - 1, item);
            AddCellControl(r - 1, c - 1, style, *item);
        }
    }
    // Blocks that touch the headers or reach past the last cell get no span; those in the header
    // row are the header's to draw. A block over rows 2 to 3 and columns 1 to 4 becomes setSpan(1,
    // 0, 2, 4).
    for (const CGXRange& block : m_grid.GetCoveredCells())
        if (block.top >= 1 && block.left >= 1 && int(block.bottom) <= rows && int(block.right) <= cols)
            setSpan(int(block.top) - 1, int(block.left) - 1, int(block.bottom - block.top) + 1,
                    int(block.right - block.left) + 1);
    // Floats may replace items, so they follow the filling of the cells. The frozen views copy
    // sizes already set in the table and come last, with their counts limited to the rows and
    // columns there are.
    SyncFloats();
    SyncFrozen(std::min(int(m_grid.GetFrozenCols()), cols));
    SyncFrozenRows(std::min(int(m_grid.GetFrozenRows()), rows));
    m_syncing = false;
}

// Joins cells of a row over which a text floats. In row 3, a block over columns 2 to 4 whose text
// is in column 4 becomes a span of three cells from table column 1; that text moves to column 1
// and its old item is emptied.
void GridView::SyncFloats()
{
    if (m_grid.GetFloatCellsMode() == CGXGridCore::FloatCellsOff)
        return;
    for (int r = 1; r <= rowCount(); ++r)
        for (int c = 1; c <= columnCount(); ++c) {
            CGXRange block;
            ROWCOL text = 0;
            // The grid reports the same block for every cell in it; only its leftmost cell sets
            // the span.
            if (!m_grid.GetFloatedCellsRowCol(ROWCOL(r), ROWCOL(c), block, &text) || block.left != ROWCOL(c))
                continue;
            // The table draws a span from its first cell: the text goes there.
            if (text != block.left) {
                QTableWidgetItem* shown = MakeItem(m_grid.GetStyleRowCol(ROWCOL(r), text), r, int(text));
                // An edit made in the moved text would be reported for the block's first column
                // instead of the text's own, so it is not editable.
                shown->setFlags(shown->flags() & ~Qt::ItemIsEditable);
                setItem(r - 1, c - 1, shown);
                item(r - 1, int(text) - 1)->setText(QString());
            }
            setSpan(r - 1, c - 1, 1, int(block.right - block.left) + 1);
        }
}

// The overlay is made once and then only refreshed; with no frozen columns it is deleted, and the
// null pointer tells resizeEvent that there is none.
void GridView::SyncFrozen(int frozen)
{
    if (frozen <= 0) {
        delete m_frozen;
        m_frozen = nullptr;
        return;
    }
    if (!m_frozen) {
        m_frozen = new FrozenCellsView(*this);
        // With one model and one selection model, the overlay shows the same items and the same
        // selection as the table, without copying either.
        m_frozen->setModel(model());
        m_frozen->setSelectionModel(selectionModel());
        m_frozen->setItemDelegate(itemDelegate());
        m_frozen->setFocusPolicy(Qt::NoFocus);
        m_frozen->verticalHeader()->hide();
        m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The viewport goes below the overlay in the stacking order; otherwise it would cover the
        // frozen columns.
        viewport()->stackUnder(m_frozen);
        // The two scroll bars drive each other. This ends by itself, since setValue raises
        // valueChanged only when the value differs.
        connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
                &QAbstractSlider::setValue);
    }
    m_frozen->setShowGrid(showGrid());
    for (int c = 0; c < columnCount(); ++c) {
        // The overlay knows all the columns of the model, so those beyond the frozen ones are
        // hidden; a later call with a larger count shows them again.
        m_frozen->setColumnHidden(c, c >= frozen);
        if (c < frozen)
            m_frozen->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < rowCount(); ++r)
        m_frozen->setRowHeight(r, rowHeight(r));
    m_frozen->show();
    PlaceFrozen();
}

// Needs m_frozen to exist; both callers see to that. The loop stops at the first hidden column, so
// frozen columns of 80 and 60 give a width of 140. The overlay has its own column header, hence it
// starts at the table's top and is taller than the viewport by the header's height.
void GridView::PlaceFrozen()
{
    int width = 0;
    for (int c = 0; c < columnCount() && !m_frozen->isColumnHidden(c); ++c)
        width += columnWidth(c);
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), width,
                          viewport()->height() + horizontalHeader()->height());
}

void GridView::SyncFrozenRows(int frozen)
{
    if (frozen <= 0) {
        delete m_frozenRows;
        m_frozenRows = nullptr;
        return;
    }
    if (!m_frozenRows) {
        m_frozenRows = new FrozenCellsView(*this);
        m_frozenRows->setModel(model());
        m_frozenRows->setSelectionModel(selectionModel());
        m_frozenRows->setItemDelegate(itemDelegate());
        m_frozenRows->setFocusPolicy(Qt::NoFocus);
        m_frozenRows->horizontalHeader()->hide();
        m_frozenRows->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        m_frozenRows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_frozenRows->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Scroll values count either columns or pixels, depending on the mode. Both views need the
        // same mode for the values exchanged below to mean the same position.
        m_frozenRows->setHorizontalScrollMode(horizontalScrollMode());
        viewport()->stackUnder(m_frozenRows);
        connect(m_frozenRows->horizontalScrollBar(), &QAbstractSlider::valueChanged, horizontalScrollBar(),
                &QAbstractSlider::setValue);
        connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, m_frozenRows->horizontalScrollBar(),
                &QAbstractSlider::setValue);
    }
    m_frozenRows->setShowGrid(showGrid());
    for (int r = 0; r < rowCount(); ++r) {
        m_frozenRows->setRowHidden(r, r >= frozen);
        if (r < frozen)
            m_frozenRows->setRowHeight(r, rowHeight(r));
    }
    for (int c = 0; c < columnCount(); ++c)
        m_frozenRows->setColumnWidth(c, columnWidth(c));
    m_frozenRows->show();
    PlaceFrozenRows();
}

void GridView::PlaceFrozenRows()
{
    int height = 0;
    for (int r = 0; r < rowCount() && !m_frozenRows->isRowHidden(r); ++r)
        height += rowHeight(r);
    // This overlay shows its own row header, which must be as wide as the table's for the columns
    // to line up. That is also why it starts at the left frame and adds the header's width to its
    // own.
    m_frozenRows->verticalHeader()->setFixedWidth(verticalHeader()->width());
    m_frozenRows->setGeometry(frameWidth(), frameWidth() + horizontalHeader()->height(),
                              verticalHeader()->width() + viewport()->width(), height);
    // A newly made overlay starts at the left end, while the table may already be scrolled.
    m_frozenRows->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void GridView::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, as the overlays are placed by the viewport's new size.
    QTableWidget::resizeEvent(event);
    if (m_frozen)
        PlaceFrozen();
    if (m_frozenRows)
        PlaceFrozenRows();
}

// Makes a new item from a style; row and col are the grid's numbers, counted from 1, and serve to
// find the cell's size. The caller owns the item until it hands it to setItem.
QTableWidgetItem* GridView::MakeItem(const CGXStyle& style, int row, int col) const
{
    const CString value = style.GetFormattedValue();
    const unsigned bitmap = BitmapOf(value);
    auto* item = new QTableWidgetItem(bitmap ? QString() : Text(value));
    if (bitmap)
        item->setIcon(BitmapIcon(bitmap));
    int margin = 0;
    // The picture is stored under the role that setIcon uses, so it takes the place of a bitmap
    // named by the value.
    if (const CGXImage* picture = style.GetPicture(&margin))
        item->setData(Qt::DecorationRole,
                      Fitted(*picture, QSize(m_grid.GetColWidth(ROWCOL(col)), m_grid.GetRowHeight(ROWCOL(row))), margin));
    for (int side = CGXStyle::BorderLeft; side <= CGXStyle::BorderBottom; ++side)
        if (const auto& pen = style.borders[std::size_t(side)])
            item->setData(kBorderRole + side, QVariantList{pen->width, Color(pen->color), pen->style});
    // Without an interior colour the item has no background of its own and the viewport's shows
    // through.
    if (style.interior)
        item->setBackground(Color(*style.interior));
    if (style.textColor)
        item->setForeground(Color(*style.textColor));
    // Bold, italic, underline and strike-out are off when the style leaves them unset; size and
    // face then stay those of the item's default font.
    QFont font = item->font();
    font.setBold(style.bold.value_or(false));
    font.setItalic(style.italic.value_or(false));
    font.setUnderline(style.underline.value_or(false));
    font.setStrikeOut(style.strikeOut.value_or(false));
    if (style.fontSize)
        font.setPointSize(*style.fontSize);
    if (style.faceName)
        font.setFamily(Text(*style.faceName));
    item->setFont(font);
    item->setTextAlignment(Alignment(style));
    item->setData(kWrapRole, style.wrapText.value_or(false));
    if (m_grid.m_toolTips)
        item->setToolTip(Text(style.GetUserAttribute(CGXStyle::kToolTipAttribute)));
    return item;
}

void GridView::OnRowMoved(int fromVisual, int toVisual)
{
    if (m_syncing)
        return;
    // The table keeps no order of its own: the header goes back and the model moves the row.
    m_syncing = true;
    verticalHeader()->moveSection(toVisual, fromVisual);
    m_syncing = false;
    m_grid.DragRowsByOperator(ROWCOL(fromVisual + 1), ROWCOL(fromVisual + 1), ROWCOL(toVisual + 1));
    // The table is filled again whatever the grid made of the request, so it shows the grid's
    // order.
    Sync();
}

void GridView::OnColumnResized(int column, int width)
{
    // A width the grid accepts is already on the screen. When it refuses, Sync puts the old width
    // back. Widths set during Sync also raise this signal and are ignored; rows work the same way.
    if (!m_syncing && !m_grid.DragColWidthByOperator(ROWCOL(column + 1), width))
        Sync();
}

void GridView::OnRowResized(int row, int height)
{
    if (!m_syncing && !m_grid.DragRowHeightByOperator(ROWCOL(row + 1), height))
        Sync();
}

void GridView::PressCell(const QModelIndex& index, Qt::MouseButton button)
{
    if (!index.isValid())
        return;
    const ROWCOL row = ROWCOL(index.row() + 1), col = ROWCOL(index.column() + 1);
    // Every button other than the right one counts as an ordinary click.
    if (button == Qt::RightButton)
        m_grid.RightClickCellByOperator(row, col);
    else
        m_grid.ClickCellByOperator(row, col);
}

void GridView::DoubleClickCell(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_grid.DoubleClickCellByOperator(ROWCOL(index.row() + 1), ROWCOL(index.column() + 1));
    // The item is looked up after the grid's call, since a Sync during that call would have
    // replaced the items. Editing is started by hand because the table's own edit triggers are
    // off.
    if (QTableWidgetItem* cell = item(index.row(), index.column()); cell && (cell->flags() & Qt::ItemIsEditable))
        editItem(cell);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A press beyond the last cell stays with the table. A press on a cell does not reach the base
    // class, so the table starts no selection of its own there.
    if (!index.isValid())
        return QTableWidget::mousePressEvent(event);
    PressCell(index, event->button());
}

// Qt sends the second press of a double click here instead of to mousePressEvent, so the grid gets
// one click and then one double click.
void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    DoubleClickCell(indexAt(event->position().toPoint()));
}

} // namespace gui
