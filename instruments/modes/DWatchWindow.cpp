#include "instruments/modes/DWatchWindow.h"

#include "document/CTDoc.h"
#include "instruments/WatchArrowWrapper.h"
#include "instruments/WatchConfiguration.h"
#include "instruments/WatchItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/gdi/CDC.h"
#include "platform/loop/Msg.h"
#include "platform/ui/CColorDialog.h"
#include "platform/ui/CFontDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/ui/WinMessages.h"
#include "olmarek/BKWObArray.h"

#include <algorithm>

namespace
{

using platform::MenuItem;
using platform::MenuPopup;
using platform::MenuSeparator;

constexpr COLORREF kNewBoxBackground = RGB(200, 200, 200);
constexpr int kCartesianPosition = 11;

const platform::DialogRegistration watchDialog([] {
    return platform::DialogTemplate(IDD_WATCH_WINDOW, "", CRect(0, 0, 173, 105))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
});

const platform::MenuRegistration watchMenu(
    IDR_WATCH_MENU,
    {MenuPopup("Watch",
               {MenuItem(ID_WATCH_PRECISION, "Precision"), MenuItem(ID_WATCH_FONT, "Font"),
                MenuItem(ID_WATCH_TEXT_COLOR, "Text Color"), MenuItem(ID_WATCH_BACKGROUND_COLOR, "Background Color"),
                MenuItem(ID_WATCH_HIGHLIGHT_COLOR, "Highlight Color"), MenuSeparator(),
                MenuItem(ID_WATCH_ARROW_SETTINGS, "Arrow Settings"), MenuSeparator(),
                MenuItem(ID_WATCH_HIDE_ROW_ITEMS, "Hide Row Items"), MenuItem(ID_WATCH_SHOW_ALL_ITEMS, "Show All Items"),
                MenuSeparator(), MenuItem(ID_WATCH_CARTESIAN, "Cartesian"), MenuItem(ID_WATCH_CYLINDRIC, "Cylindric"),
                MenuItem(ID_WATCH_POLAR, "Polar"), MenuSeparator(),
                MenuItem(ID_WATCH_FRAME_OF_REFERENCE, "Set Frame of Reference [FoR]"), MenuSeparator(),
                MenuItem(ID_WATCH_DEFAULT_TOLERANCE, "Default Tolerance"),
                MenuItem(ID_WATCH_PROJECTION_OPTIONS, "Projection Options")})});

} // namespace

DWatchWindow::DWatchWindow(const CString& title, ModelessDialogTracker* tracker, WatchItem* item)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_strTitle(title), m_pItem(item)
{
    MapCommand(ID_WATCH_PRECISION, &DWatchWindow::OnPrecision);
    MapCommand(ID_WATCH_FONT, &DWatchWindow::OnFont);
    MapCommand(ID_WATCH_TEXT_COLOR, [this] { OnColor(&TextBox::m_textColor); });
    MapCommand(ID_WATCH_BACKGROUND_COLOR, [this] { OnColor(&TextBox::m_fillColor); });
    MapCommand(ID_WATCH_HIGHLIGHT_COLOR, [this] { OnColor(&TextBox::m_highlightColour); });
    MapCommand(ID_WATCH_ARROW_SETTINGS, &DWatchWindow::OnArrowSettings);
    MapCommand(ID_WATCH_HIDE_ROW_ITEMS, &DWatchWindow::OnHideRowItems);
    MapCommand(ID_WATCH_SHOW_ALL_ITEMS, &DWatchWindow::OnShowAllItems);
    MapCommand(ID_WATCH_CARTESIAN, [this] { OnCoordinateMode(WatchItem::cartesian); });
    MapCommand(ID_WATCH_CYLINDRIC, [this] { OnCoordinateMode(WatchItem::cylindrical); });
    MapCommand(ID_WATCH_POLAR, [this] { OnCoordinateMode(WatchItem::spherical); });
    MapCommand(ID_WATCH_FRAME_OF_REFERENCE, &DWatchWindow::OnFrameOfReference);
    MapCommand(ID_WATCH_DEFAULT_TOLERANCE, &DWatchWindow::OnDefaultTolerance);
    MapCommand(ID_WATCH_PROJECTION_OPTIONS, &DWatchWindow::OnProjectionOptions);
    MapMessage(WM_GETMINMAXINFO, &DWatchWindow::OnGetMinMaxInfo);
    if (m_pItem)
        LoadLayout();
}

DWatchWindow::~DWatchWindow() = default;

CTDoc* DWatchWindow::GetDocument() const
{
    if (m_pItem && m_pItem->GetDocument())
        return m_pItem->GetDocument();
    return GetCurrentDoc();
}

void DWatchWindow::BuildTextBoxes(const DoubleArray& rowHeights, const DoubleArray& columnWidths,
                                  const CWordArray& grouped)
{
    m_boxes.DeleteAll();
    double y = 0.0;
    for (INT_PTR i = 0; i <= rowHeights.GetSize(); ++i) {
        const double h = i < rowHeights.GetSize() ? rowHeights[i] : 1.0 - y;
        double x = 0.0;
        for (INT_PTR j = 0; j <= columnWidths.GetSize(); ++j) {
            auto* box = new TextBox;
            box->m_fillColor = kNewBoxBackground;
            m_boxes.Add(box);
            box->m_topLeft = Vector2D(x, y);
            x = j < columnWidths.GetSize() ? x + columnWidths[j] : 1.0;
            box->m_bottomRight = Vector2D(x, y + h);
        }
        y += h;
    }
    MarkGroupedBoxes(grouped);
    m_rowHeights.Copy(rowHeights);
    m_columnWidths.Copy(columnWidths);
}

void DWatchWindow::MarkGroupedBoxes(const CWordArray& grouped)
{
    if (grouped.GetSize() < 2)
        return;
    for (INT_PTR i = 0; i < grouped.GetSize(); ++i)
        if (grouped[i] < m_boxes.GetSize())
            m_boxes[grouped[i]].m_useFixedHeight = 1;
}

void DWatchWindow::LayoutTextBoxes(const DoubleArray& rowHeights, const DoubleArray& columnWidths)
{
    double y = 0.0;
    const int columns = int(columnWidths.GetSize()) + 1;
    for (int i = 0; i <= int(rowHeights.GetSize()); ++i) {
        const bool last = i == int(rowHeights.GetSize());
        const double h = last ? 1.0 - y : rowHeights[i];
        if (h == 0.0)
            continue;
        double x = 0.0;
        for (int j = 0; j < columns; ++j) {
            const unsigned long index = static_cast<unsigned long>(i * columns + j);
            if (index >= m_boxes.GetSize())
                return;
            TextBox& box = m_boxes[index];
            box.m_topLeft = Vector2D(x, y);
            x = j < columns - 1 ? x + columnWidths[j] : 1.0;
            box.m_bottomRight = Vector2D(x, y + h);
        }
        y += h;
    }
}

void DWatchWindow::AttachWatchItem(WatchItem* item)
{
    m_pItem = item;
    for (unsigned long i = 0; i < m_boxes.GetSize(); ++i)
        m_boxes[i].m_fillColor = RGB(255, 255, 255);
    m_strTitle = item->GetTitle();
    LoadLayout();
}

int DWatchWindow::SetTextBoxData(const BKWObArray<TextBoxData>& boxes)
{
    for (unsigned long i = 0; i < m_boxes.GetSize() && i < boxes.GetSize(); ++i)
        ApplyTextBoxData(int(i), boxes[i]);
    return int(m_boxes.GetSize());
}

void DWatchWindow::ApplyTextBoxData(int index, const TextBoxData& data)
{
    if (index < 0 || static_cast<unsigned long>(index) >= m_boxes.GetSize())
        return;
    TextBox& box = m_boxes[static_cast<unsigned long>(index)];
    box.SetLineCount(int(data.lines.GetSize()));
    box.m_bHighlighted = BYTE(data.highlighted);
    box.m_bRightAligned = BYTE(data.rightAligned);
    box.m_topTagHighlighted = data.upperTagHighlighted;
    box.m_bottomTagHighlighted = data.lowerTagHighlighted;
    box.m_topTag = data.hasUpperTag ? data.upperTag : CString();
    box.m_bottomTag = data.hasLowerTag ? data.lowerTag : CString();
    box.m_fMargin = 2.0f;
    for (INT_PTR i = 0; i < data.lines.GetSize(); ++i)
        box.m_lines[i] = data.lines[i];
}

void DWatchWindow::Redraw()
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    m_clientSize = client.Size();
    if (m_clientSize.cx < 10 || m_clientSize.cy < 10)
        return;
    auto picture = std::make_unique<CImageDC>(m_clientSize.cx, m_clientSize.cy);
    // The grouped boxes take the smallest of their fitted fonts: heights are negative, so the largest.
    int common = -1000;
    for (unsigned long i = 0; i < m_boxes.GetSize(); ++i) {
        TextBox& box = m_boxes[i];
        int height = 0;
        if (box.m_bVisible && box.m_useFixedHeight && box.FitFont(picture.get(), m_clientSize, height))
            common = std::max(common, height);
    }
    for (unsigned long i = 0; i < m_boxes.GetSize(); ++i) {
        TextBox& box = m_boxes[i];
        if (box.m_useFixedHeight)
            box.m_fixedHeight = common;
        box.DrawInSize(picture.get(), m_clientSize);
        if (!box.m_topTag.IsEmpty())
            box.DrawTag(picture.get(), m_clientSize, true);
        if (!box.m_bottomTag.IsEmpty())
            box.DrawTag(picture.get(), m_clientSize, false);
    }
    m_picture = std::move(picture);
    Invalidate(FALSE);
    SignalRemoteUpdate();
}

CRect DWatchWindow::PixelRect(const TextBox& box) const
{
    return CRect(int(box.m_topLeft.x * m_clientSize.cx), int(box.m_topLeft.y * m_clientSize.cy),
                 int(box.m_bottomRight.x * m_clientSize.cx), int(box.m_bottomRight.y * m_clientSize.cy));
}

int DWatchWindow::TextBoxAt(CPoint point) const
{
    for (unsigned long i = 0; i < m_boxes.GetSize(); ++i)
        if (m_boxes[i].m_bVisible && PixelRect(m_boxes[i]).PtInRect(point))
            return int(i);
    return -1;
}

int DWatchWindow::NearestTextBox(CPoint point) const
{
    int nearest = -1;
    double best = 1000000.0;
    for (unsigned long i = 0; i < m_boxes.GetSize(); ++i) {
        const CRect rect = PixelRect(m_boxes[i]);
        const double dx = (rect.left + rect.right) / 2.0 - point.x;
        const double dy = (rect.top + rect.bottom) / 2.0 - point.y;
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = int(i);
        }
    }
    return nearest;
}

void DWatchWindow::LoadLayout()
{
    if (!m_pItem)
        return;
    WatchConfiguration configuration;
    configuration.Apply(BKWLang.Get("Default"), *m_pItem, m_boxes, m_strLayoutName);
}

void DWatchWindow::SaveLayout()
{
    CTDoc* document = GetDocument();
    if (!m_pItem || !document)
        return;
    auto* configuration = new WatchConfiguration;
    configuration->Capture(BKWLang.Get("Default"), *m_pItem, m_boxes);
    document->StoreWatchConfiguration(configuration);
}

BOOL DWatchWindow::OnInitDialog()
{
    CDialog::OnInitDialog();
    StartRemoteViewing(this, "Watch Window");
    BKWLang.Translate(this);
    SetWindowText(m_strTitle);
    return TRUE;
}

CString DWatchWindow::PlacementKey() const
{
    return m_strLayoutName.IsEmpty() ? CString("DWatchWindow") : "DWatchWindow_" + m_strLayoutName;
}

void DWatchWindow::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", PlacementKey(), this, 15);
}

BOOL DWatchWindow::DestroyWindow()
{
    if (m_pItem && GetSafeHwnd()) {
        if (CTDoc* document = GetDocument()) {
            m_pItem->m_result.SetStatus(MPResult::kSuccessful);
            document->PostMPResult(m_pItem->m_result);
        }
        SaveLayout();
    }
    return CDialog::DestroyWindow();
}

void DWatchWindow::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", PlacementKey(), this, 15);
    CDialog::OnDestroy();
}

void DWatchWindow::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}

BOOL DWatchWindow::PreTranslateMessage(MSG* msg)
{
    // Enter and Escape never become OK or Cancel: the window stays open.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
        OnKeyDown(UINT(msg->wParam), 1, 0);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void DWatchWindow::OnPaint()
{
    Redraw();
}

void DWatchWindow::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (type != SIZE_MINIMIZED)
        Redraw();
}

LRESULT DWatchWindow::OnGetMinMaxInfo(WPARAM, LPARAM info)
{
    if (auto* sizes = reinterpret_cast<MINMAXINFO*>(info))
        sizes->ptMinTrackSize = POINT{50, 100};
    return 0;
}

void DWatchWindow::OnRButtonDown(UINT flags, CPoint point)
{
    CDialog::OnRButtonDown(flags, point);
    m_lastRightClick = point;
    CRect client;
    GetClientRect(&client);
    m_clientSize = client.Size();
    m_nClickedBox = TextBoxAt(point);
    if (m_nClickedBox < 0)
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_WATCH_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    BKWLang.TranslateMenu(popup);
    if (!m_pItem) {
        for (UINT id : {ID_WATCH_POLAR, ID_WATCH_CARTESIAN, ID_WATCH_CYLINDRIC, ID_WATCH_DEFAULT_TOLERANCE,
                        ID_WATCH_PROJECTION_OPTIONS, ID_WATCH_FRAME_OF_REFERENCE})
            popup->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
    } else {
        const UINT position = UINT(kCartesianPosition + std::clamp(m_pItem->m_nCoordinateMode, 0, 2));
        popup->CheckMenuRadioItem(kCartesianPosition, kCartesianPosition + 2, position, MF_BYPOSITION);
    }
    CPoint screen = point;
    ClientToScreen(&screen);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
}

void DWatchWindow::OnPrecision()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    int precision = document->m_nWatchPrecision;
    if (!AskUser(BKWLang.Get("New Precision:(0-9 digits)"), precision))
        return;
    if (precision < 0 || precision > 9) {
        BKWLang.ShowMessage("Precision must be in range 0-9 digits");
        return;
    }
    document->m_nWatchPrecision = precision;
    Redraw();
}

void DWatchWindow::OnFont()
{
    if (m_nClickedBox < 0 || static_cast<unsigned long>(m_nClickedBox) >= m_boxes.GetSize())
        return;
    TextBox& clicked = m_boxes[static_cast<unsigned long>(m_nClickedBox)];
    CFontDialog dialog(&clicked.m_font, 0x20041);
    if (dialog.DoModal() == IDOK)
        dialog.GetCurrentFont(&clicked.m_font);
    for (unsigned long i = 0; i < m_boxes.GetSize(); ++i)
        m_boxes[i].m_font = clicked.m_font;
    Redraw();
}

void DWatchWindow::OnColor(COLORREF TextBox::*colour)
{
    if (m_nClickedBox < 0 || static_cast<unsigned long>(m_nClickedBox) >= m_boxes.GetSize())
        return;
    TextBox& clicked = m_boxes[static_cast<unsigned long>(m_nClickedBox)];
    CColorDialog dialog(clicked.*colour, CC_FULLOPEN);
    if (dialog.DoModal() != IDOK)
        return;
    clicked.*colour = dialog.GetColor();
    Redraw();
}

void DWatchWindow::OnArrowSettings()
{
    if (CTDoc* document = GetDocument(); document && document->GetWatchArrows().EditSettings())
        document->UpdateView();
}

void DWatchWindow::OnHideRowItems()
{
    const int columns = Columns();
    const int rows = Rows();
    auto rowVisible = [&](int row) {
        const unsigned long first = static_cast<unsigned long>(row * columns);
        return first < m_boxes.GetSize() && m_boxes[first].m_bVisible;
    };
    int visible = 0;
    for (int r = 0; r < rows; ++r)
        visible += rowVisible(r) ? 1 : 0;
    if (visible <= 1 || m_nClickedBox < 0)
        return;
    const int clickedRow = m_nClickedBox / columns;
    for (int c = 0; c < columns; ++c)
        if (static_cast<unsigned long>(clickedRow * columns + c) < m_boxes.GetSize())
            m_boxes[static_cast<unsigned long>(clickedRow * columns + c)].m_bVisible = 0;

    DoubleArray heights;
    heights.Copy(m_rowHeights);
    double sum = 0.0;
    for (INT_PTR i = 0; i < m_rowHeights.GetSize(); ++i)
        sum += m_rowHeights[i];
    double pool = 0.0;
    int shown = 0;
    for (int r = 0; r < rows; ++r) {
        if (rowVisible(r)) {
            ++shown;
        } else if (r < int(heights.GetSize())) {
            pool += heights[r];
            heights[r] = 0.0;
        } else {
            pool += 1.0 - sum;
        }
    }
    const double share = pool / shown;
    for (int r = 0; r < int(heights.GetSize()); ++r)
        if (rowVisible(r))
            heights[r] += share;
    LayoutTextBoxes(heights, m_columnWidths);
    Redraw();
}

void DWatchWindow::OnShowAllItems()
{
    for (unsigned long i = 0; i < m_boxes.GetSize(); ++i)
        m_boxes[i].m_bVisible = 1;
    LayoutTextBoxes(m_rowHeights, m_columnWidths);
    Redraw();
}

void DWatchWindow::OnCoordinateMode(int mode)
{
    if (!m_pItem)
        return;
    m_pItem->m_nCoordinateMode = mode;
    m_pItem->Refresh();
}

void DWatchWindow::OnFrameOfReference()
{
    CTDoc* document = GetDocument();
    if (!m_pItem || !document || !m_pItem->m_reportingFrame->Edit(*document))
        return;
    m_pItem->Refresh();
    m_pItem->UpdateTitle();
    document->DeferViewUpdate();
}

void DWatchWindow::OnDefaultTolerance()
{
    if (!m_pItem)
        return;
    m_pItem->EditTolerance();
    if (CTDoc* document = GetDocument())
        document->UpdateView();
}

void DWatchWindow::OnProjectionOptions()
{
    if (!m_pItem)
        return;
    m_pItem->EditProjectionOptions();
    if (CTDoc* document = GetDocument())
        document->UpdateView();
}
