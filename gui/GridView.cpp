#include "gui/GridView.h"
#include "gui/Icons.h"
#include "gui/QtText.h"

#include "controls/grid/CGridControl.h"
#include "platform/grid/CGXGridWnd.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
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

QColor Color(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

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
    unsigned id = 0;
    char end = 0;
    return std::sscanf(value.GetString(), "#BMP(%u%c", &id, &end) == 2 && end == ')' ? id : 0;
}

// An image cell's picture fitted into the cell less its margin, proportions kept.
QPixmap Fitted(const CGXImage& image, QSize cell, int margin)
{
    QImage copy(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                image.width * 4, QImage::Format_ARGB32);
    const QSize room(std::max(cell.width() - 2 * margin, 1), std::max(cell.height() - 2 * margin, 1));
    return QPixmap::fromImage(copy.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// A cell's border pens, kept with its item: width, colour and pen style per side.
constexpr int kBorderRole = Qt::UserRole + 10;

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
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QRectF cell = QRectF(option.rect).adjusted(0, 0, 1, 1);
        for (int side = CGXStyle::BorderLeft; side <= CGXStyle::BorderBottom; ++side) {
            const QVariantList pen = index.data(kBorderRole + side).toList();
            if (pen.size() != 3)
                continue;
            const double width = std::max(pen[0].toInt(), 1);
            const double half = width / 2;
            painter->save();
            painter->setPen(QPen(pen[1].value<QColor>(), width, PenStyle(pen[2].toInt()), Qt::FlatCap));
            // Left, right, top and bottom edges, in the kit's order of sides.
            const QLineF edges[4] = {{cell.left() + half, cell.top(), cell.left() + half, cell.bottom()},
                                     {cell.right() - half, cell.top(), cell.right() - half, cell.bottom()},
                                     {cell.left(), cell.top() + half, cell.right(), cell.top() + half},
                                     {cell.left(), cell.bottom() - half, cell.right(), cell.bottom() - half}};
            painter->drawLine(edges[side]);
            painter->restore();
        }
    }
};

// The frozen columns, drawn over the table's left edge; its clicks are the grid's.
class FrozenColumnsView : public QTableView {
public:
    explicit FrozenColumnsView(GridView& grid) : QTableView(&grid), m_grid(grid) {}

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

GridView::GridView(CGXGridWnd& grid, QWidget* parent)
    : QTableWidget(parent), m_grid(grid), m_cells(dynamic_cast<CGridControl*>(&grid))
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // An edit the operator ends goes to the notifying cell's grid.
    connect(this, &QTableWidget::itemChanged, [this](QTableWidgetItem* item) {
        if (!m_syncing && m_cells)
            m_cells->EditCellByOperator(ROWCOL(item->row() + 1), ROWCOL(item->column() + 1),
                                        item->text().toUtf8().constData());
    });
    setItemDelegate(new BorderDelegate(this));
    connect(verticalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int fromVisual, int toVisual) { OnRowMoved(fromVisual, toVisual); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { OnColumnResized(column, width); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { OnRowResized(row, height); });
    Sync();
}

int GridView::NotifyingKind(const CGXStyle& style) const
{
    return m_cells && style.control && !style.readOnly.value_or(false) ? *style.control : 0;
}

// Drop-downs, push buttons and the buttons of edit-with-button cells of the program's grids.
void GridView::AddCellControl(int row, int col, const CGXStyle& style, QTableWidgetItem& item)
{
    const ROWCOL r = ROWCOL(row + 1), c = ROWCOL(col + 1);
    switch (NotifyingKind(style)) {
    case CGridControl::kEditCell:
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
        layout->addWidget(edit);
        connect(edit, &QLineEdit::editingFinished, [this, edit, r, c] {
            if (!edit->isModified())
                return;
            edit->setModified(false);
            m_cells->EditCellByOperator(r, c, edit->text().toUtf8().constData());
        });
        auto* button = new QToolButton(holder);
        button->setText("...");
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, [this, r, c] { m_cells->PressCellByOperator(r, c); });
        setCellWidget(row, col, holder);
        break;
    }
    case CGridControl::kComboCell: {
        auto* box = new QComboBox;
        const CStringArray choices = CGridControl::ChoicesOf(style);
        for (INT_PTR i = 0; i < choices.GetSize(); ++i)
            box->addItem(Text(choices[i]));
        box->setCurrentText(Text(style.GetFormattedValue()));
        connect(box, &QComboBox::activated, [this, box, r, c](int) {
            m_cells->ChooseCellByOperator(r, c, box->currentText().toUtf8().constData());
        });
        setCellWidget(row, col, box);
        break;
    }
    case CGridControl::kPushButtonCell: {
        auto* button = new QPushButton(Text(style.GetFormattedValue()));
        connect(button, &QPushButton::clicked, [this, r, c] { m_cells->PressCellByOperator(r, c); });
        setCellWidget(row, col, button);
        break;
    }
    default:
        break;
    }
}

void GridView::Sync()
{
    m_syncing = true;
    clearSpans();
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
    setShowGrid(m_grid.m_displayHorzLines || m_grid.m_displayVertLines);
    verticalHeader()->setSectionsMovable(m_grid.m_moveRows);
    verticalHeader()->setSectionResizeMode(m_grid.m_resizeRowHeights ? QHeaderView::Interactive : QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(m_grid.m_resizeColWidths ? QHeaderView::Interactive
                                                                       : QHeaderView::Fixed);
    for (int c = 1; c <= cols; ++c) {
        setHorizontalHeaderItem(c - 1, new QTableWidgetItem(Text(m_grid.GetFormattedValue(0, ROWCOL(c)))));
        setColumnWidth(c - 1, m_grid.GetColWidth(ROWCOL(c)));
    }
    for (int r = 1; r <= rows; ++r) {
        setVerticalHeaderItem(r - 1, new QTableWidgetItem(Text(m_grid.GetFormattedValue(ROWCOL(r), 0))));
        setRowHeight(r - 1, m_grid.GetRowHeight(ROWCOL(r)));
        for (int c = 1; c <= cols; ++c) {
            const CGXStyle style = m_grid.GetStyleRowCol(ROWCOL(r), ROWCOL(c));
            QTableWidgetItem* item = MakeItem(style, r, c);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            setItem(r - 1, c - 1, item);
            AddCellControl(r - 1, c - 1, style, *item);
        }
    }
    for (const CGXRange& block : m_grid.GetCoveredCells())
        if (block.top >= 1 && block.left >= 1 && int(block.bottom) <= rows && int(block.right) <= cols)
            setSpan(int(block.top) - 1, int(block.left) - 1, int(block.bottom - block.top) + 1,
                    int(block.right - block.left) + 1);
    SyncFrozen(std::min(int(m_grid.GetFrozenCols()), cols));
    m_syncing = false;
}

void GridView::SyncFrozen(int frozen)
{
    if (frozen <= 0) {
        delete m_frozen;
        m_frozen = nullptr;
        return;
    }
    if (!m_frozen) {
        m_frozen = new FrozenColumnsView(*this);
        m_frozen->setModel(model());
        m_frozen->setSelectionModel(selectionModel());
        m_frozen->setItemDelegate(itemDelegate());
        m_frozen->setFocusPolicy(Qt::NoFocus);
        m_frozen->verticalHeader()->hide();
        m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->stackUnder(m_frozen);
        connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
                &QAbstractSlider::setValue);
    }
    m_frozen->setShowGrid(showGrid());
    for (int c = 0; c < columnCount(); ++c) {
        m_frozen->setColumnHidden(c, c >= frozen);
        if (c < frozen)
            m_frozen->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < rowCount(); ++r)
        m_frozen->setRowHeight(r, rowHeight(r));
    m_frozen->show();
    PlaceFrozen();
}

void GridView::PlaceFrozen()
{
    int width = 0;
    for (int c = 0; c < columnCount() && !m_frozen->isColumnHidden(c); ++c)
        width += columnWidth(c);
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), width,
                          viewport()->height() + horizontalHeader()->height());
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    if (m_frozen)
        PlaceFrozen();
}

QTableWidgetItem* GridView::MakeItem(const CGXStyle& style, int row, int col) const
{
    const CString value = style.GetFormattedValue();
    const unsigned bitmap = BitmapOf(value);
    auto* item = new QTableWidgetItem(bitmap ? QString() : Text(value));
    if (bitmap)
        item->setIcon(BitmapIcon(bitmap));
    if (style.image && !style.image->IsEmpty())
        item->setData(Qt::DecorationRole, Fitted(*style.image, QSize(m_grid.GetColWidth(ROWCOL(col)),
                                                                     m_grid.GetRowHeight(ROWCOL(row))),
                                                 style.imageMargin.value_or(0)));
    for (int side = CGXStyle::BorderLeft; side <= CGXStyle::BorderBottom; ++side)
        if (const auto& pen = style.borders[std::size_t(side)])
            item->setData(kBorderRole + side, QVariantList{pen->width, Color(pen->color), pen->style});
    if (style.interior)
        item->setBackground(Color(*style.interior));
    if (style.textColor)
        item->setForeground(Color(*style.textColor));
    QFont font = item->font();
    font.setBold(style.bold.value_or(false));
    font.setItalic(style.italic.value_or(false));
    if (style.fontSize)
        font.setPointSize(*style.fontSize);
    if (style.faceName)
        font.setFamily(Text(*style.faceName));
    item->setFont(font);
    item->setTextAlignment(Alignment(style));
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
    Sync();
}

void GridView::OnColumnResized(int column, int width)
{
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
    if (QTableWidgetItem* cell = item(index.row(), index.column()); cell && (cell->flags() & Qt::ItemIsEditable))
        editItem(cell);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return QTableWidget::mousePressEvent(event);
    PressCell(index, event->button());
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    DoubleClickCell(indexAt(event->position().toPoint()));
}

} // namespace gui
