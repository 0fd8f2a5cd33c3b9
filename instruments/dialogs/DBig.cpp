#include "instruments/dialogs/DBig.h"

#include "document/CTDoc.h"
#include "document/measuring/BigEntry.h"
#include "instruments/dialogs/DCustomizeBig.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/core/CTime.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/WinMessages.h"
#include "reports/TextBox.h"

namespace
{

using platform::MenuItem;
using platform::MenuPopup;

constexpr COLORREF kBigBackground = RGB(215, 215, 215);
constexpr int kBigSmallestSide = 10;

// Enter has no button to press; Escape closes.
const platform::DialogRegistration bigDialog([] {
    return platform::DialogTemplate(DBig::IDD, "Big Text", CRect(0, 0, 300, 200))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
        .DefButton(IDOK, "OK", WS_DISABLED, CRect(0, 0, 0, 0));
});

const platform::MenuRegistration bigMenu(
    IDR_BIG_MENU,
    {MenuItem(ID_BIG_CUSTOMIZE, "Customize"),
     MenuPopup("Re-Size",
               {MenuItem(ID_BIG_ALLOW_SIZING, "Allow Sizing (Toggle)"), MenuItem(ID_BIG_HOW_TO_RESIZE, "How To Re-Size")}),
     MenuPopup("Functions", {MenuItem(ID_BIG_COPY_TEXT, "Copy text to clipboard"),
                             MenuItem(ID_BIG_COPY_GRAPHICS, "Copy graphics to clipboard")}),
     MenuItem(ID_BIG_BACK, "<Back>"), MenuItem(ID_BIG_FORWARD, "<Forward>"), MenuItem(ID_BIG_LAST, "<Last>")});
} // namespace

DBig::DBig(CTDoc& document) : CDialog(IDD), m_document(document)
{
    MapCommand(ID_BIG_CUSTOMIZE, &DBig::OnCustomize);
    MapCommand(ID_BIG_ALLOW_SIZING, &DBig::OnAllowSizing);
    MapCommand(ID_BIG_HOW_TO_RESIZE, &DBig::OnHowToResize);
    MapCommand(ID_BIG_COPY_TEXT, &DBig::OnCopyText);
    MapCommand(ID_BIG_COPY_GRAPHICS, &DBig::OnCopyGraphics);
    MapCommand(ID_BIG_BACK, &DBig::OnBack);
    MapCommand(ID_BIG_FORWARD, &DBig::OnForward);
    MapCommand(ID_BIG_LAST, &DBig::OnLast);
}

DBig::~DBig() = default;

BOOL DBig::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (m_menu.LoadMenu(IDR_BIG_MENU)) {
        BKWLang.TranslateMenu(&m_menu);
        SetMenu(&m_menu);
    }
    SetWindowText(BKWLang.Get("Buffered Data."));
    return TRUE;
}

void DBig::RedrawBoxes()
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    m_clientSize = client.Size();
    if (m_clientSize.cx < kBigSmallestSide || m_clientSize.cy < kBigSmallestSide) {
        // Too small to draw: not even the background is shown.
        m_picture.reset();
        Invalidate(FALSE);
        return;
    }
    auto picture = std::make_unique<CImageDC>(m_clientSize.cx, m_clientSize.cy);
    picture->SetTextColor(RGB(0, 0, 0));
    picture->SetBkMode(TRANSPARENT);
    picture->FillSolidRect(0, 0, m_clientSize.cx, m_clientSize.cy, kBigBackground);
    BKWObArray<TextBox>& boxes = m_document.m_textBoxes;
    for (unsigned long i = 0; i < boxes.GetSize(); ++i)
        boxes[i].DrawInSize(picture.get(), m_clientSize, m_sizingAllowed);
    m_picture = std::move(picture);
    Invalidate(FALSE);
}

void DBig::OnPaint()
{
    RedrawBoxes();
}

void DBig::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    RedrawBoxes();
}

void DBig::PickBoxCorner(CPoint point)
{
    m_pickedBox = -1;
    m_pickedCorner = -1;
    float best = 1000000.0f;
    BKWObArray<TextBox>& boxes = m_document.m_textBoxes;
    for (unsigned long i = 0; i < boxes.GetSize(); ++i) {
        float distance = 0.0f;
        const int corner = boxes[i].NearestCorner(point, m_clientSize, distance);
        if (corner >= 0 && distance < best) {
            best = distance;
            m_pickedBox = int(i);
            m_pickedCorner = corner;
        }
    }
}

void DBig::OnLButtonDown(UINT flags, CPoint point)
{
    CDialog::OnLButtonDown(flags, point);
    m_lastPoint = point;
    PickBoxCorner(point);
}

void DBig::OnRButtonDown(UINT flags, CPoint point)
{
    CDialog::OnRButtonDown(flags, point);
    m_lastPoint = point;
    PickBoxCorner(point);
}

void DBig::OnMouseMove(UINT flags, CPoint point)
{
    CDialog::OnMouseMove(flags, point);
    BKWObArray<TextBox>& boxes = m_document.m_textBoxes;
    if (!m_sizingAllowed || m_pickedBox < 0 || static_cast<unsigned long>(m_pickedBox) >= boxes.GetSize())
        return;
    const int dx = point.x - m_lastPoint.x, dy = point.y - m_lastPoint.y;
    m_lastPoint = point;
    TextBox& box = boxes[static_cast<unsigned long>(m_pickedBox)];
    if (flags & MK_LBUTTON) {
        box.MoveBy(dx, dy, m_clientSize.cx, m_clientSize.cy);
        RedrawBoxes();
    }
    if (flags & MK_RBUTTON) {
        box.DragCorner(m_pickedCorner, dx, dy, m_clientSize.cx, m_clientSize.cy);
        RedrawBoxes();
    }
}

void DBig::StoreEntry()
{
    const int size = m_document.m_nBigWindowCacheSize;
    if (size == 0)
        return;
    if (m_writeIndex > size)
        m_writeIndex = 0;
    BKWObArray<BigEntry>& buffer = m_document.GetReadoutBuffer();
    if (static_cast<unsigned long>(m_writeIndex) == buffer.GetSize())
        buffer.Add(new BigEntry);
    BigEntry& entry = buffer[static_cast<unsigned long>(m_writeIndex)];
    entry.m_lines.RemoveAll();
    BKWObArray<TextBox>& boxes = m_document.m_textBoxes;
    for (unsigned long i = 0; i < boxes.GetSize(); ++i)
        entry.m_lines.Append(boxes[i].m_lines);
    entry.m_nSerial = m_document.TakeReadoutSerial();
    entry.m_time = CTime::GetCurrentTime().GetTime();
    m_shownEntry = m_writeIndex;
    ++m_writeIndex;
}

CString DBig::EntryCaption(const char* prefix, int index) const
{
    const BigEntry& entry = m_document.GetReadoutBuffer()[static_cast<unsigned long>(index)];
    CString caption;
    caption.Format("%s %d, %s", BKWLang.Get(prefix).GetString(), entry.m_nSerial,
                   CTime(entry.m_time).Format("%c").GetString());
    return caption;
}

void DBig::RecordLiveData()
{
    RedrawBoxes();
    StoreEntry();
    // Nothing is kept with a buffer size of 0: the window shows the read-out and logs nothing.
    if (m_document.m_nBigWindowCacheSize == 0)
        return;
    const CString caption = EntryCaption("Live Data:  Serial #", m_shownEntry);
    SetWindowText(caption);
    CStringArray lines;
    lines.Add(caption);
    BKWObArray<TextBox>& boxes = m_document.m_textBoxes;
    for (unsigned long i = 0; i < boxes.GetSize(); ++i) {
        if (!boxes[i].m_bVisible)
            continue;
        for (INT_PTR j = 0; j < boxes[i].m_lines.GetSize(); ++j) {
            const CString& line = boxes[i].m_lines[j];
            if (!line.IsEmpty() && line != " ")
                lines.Add(line);
        }
    }
    m_document.AddLogLines(lines, LogEntry::eOperation);
}

void DBig::ShowEntry(int index)
{
    BKWObArray<BigEntry>& buffer = m_document.GetReadoutBuffer();
    if (index < 0 || static_cast<unsigned long>(index) >= buffer.GetSize())
        return;
    // The lines go back in storing order; boxes that now hold more lines keep the rest.
    const CStringArray& lines = buffer[static_cast<unsigned long>(index)].m_lines;
    INT_PTR next = 0;
    BKWObArray<TextBox>& boxes = m_document.m_textBoxes;
    for (unsigned long i = 0; i < boxes.GetSize() && next < lines.GetSize(); ++i)
        for (INT_PTR j = 0; j < boxes[i].m_lines.GetSize() && next < lines.GetSize(); ++j)
            boxes[i].m_lines[j] = lines[next++];
    SetWindowText(EntryCaption("Buffered Data:  Serial #", index));
    RedrawBoxes();
}

void DBig::OnBack()
{
    const int length = int(m_document.GetReadoutBuffer().GetSize());
    m_shownEntry = m_shownEntry - 1 < 0 ? length - 1 : m_shownEntry - 1;
    ShowEntry(m_shownEntry);
}

void DBig::OnForward()
{
    const int length = int(m_document.GetReadoutBuffer().GetSize());
    m_shownEntry = m_shownEntry + 1 > length - 1 ? 0 : m_shownEntry + 1;
    ShowEntry(m_shownEntry);
}

void DBig::OnLast()
{
    const int length = int(m_document.GetReadoutBuffer().GetSize());
    m_shownEntry = m_writeIndex - 1 < 0 ? length - 1 : m_writeIndex - 1;
    ShowEntry(m_shownEntry);
}

void DBig::OnCustomize()
{
    DCustomizeBig dialog(m_document.m_textBoxes, [this] { RedrawBoxes(); });
    DlgFontCode::PreModalWithFont(&dialog, DCustomizeBig::IDD);
    dialog.DoModal();
    RedrawBoxes();
}

void DBig::OnAllowSizing()
{
    m_sizingAllowed = !m_sizingAllowed;
    m_menu.CheckMenuItem(ID_BIG_ALLOW_SIZING, MF_BYCOMMAND | (m_sizingAllowed ? MF_CHECKED : MF_UNCHECKED));
    RedrawBoxes();
}

void DBig::OnHowToResize()
{
    BKWLang.ShowMessage("First, check the 'Allow Re-Sizing' menu item.\nThen, move the mouse to a corner of the box "
                        "you wish to move or size.\nDrag with the LEFT button to move and RIGHT button to size the "
                        "window.");
}

void DBig::OnCopyText()
{
    CString text;
    BKWObArray<TextBox>& boxes = m_document.m_textBoxes;
    for (unsigned long i = 0; i < boxes.GetSize(); ++i) {
        if (!boxes[i].m_bVisible)
            continue;
        for (INT_PTR j = 0; j < boxes[i].m_lines.GetSize(); ++j)
            text += boxes[i].m_lines[j] + "\r\n";
    }
    platform::UiHost::Get().SetClipboardText(text);
}

void DBig::OnCopyGraphics()
{
    RedrawBoxes();
    if (!m_picture)
        return;
    if (!platform::UiHost::Get().SetClipboardImage(m_picture->EncodePng()))
        AfxMessageBox(BKWLang.Get("Cannot open the Clipboard!"), MB_OK);
}

void DBig::OnDestroy()
{
    if (m_document.GetBigWindow() == this)
        m_document.SetBigWindow(nullptr);
    CDialog::OnDestroy();
}

void DBig::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
