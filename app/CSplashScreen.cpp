/*
 * Shows the splash as one composed image whose opacity is changed from outside. SetBitmap stores
 * pixels and a centred position, OnPaint fits the window to them, and Compose draws the bitmap,
 * text and status line into m_picture. Changes to the bitmap or status line call OnPaint directly
 * so that the image is rebuilt at once. Both fades run on the caller's thread and handle waiting
 * messages between steps. The object must come from the heap, since it deletes itself after its
 * window.
 */
#include "app/CSplashScreen.h"

#include "app/ProductPicture.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "olmarek/ui/WindowTransparency.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/StockFont.h"
#include "platform/ui/WinSystem.h"
#include "view/CTView.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace
{
// An empty, captionless pop-up.
const platform::DialogRegistration splashDialog([] {
    // The size is only a start value: OnPaint resizes the window once there is a picture.
    return platform::DialogTemplate(CSplashScreen::IDD, "", CRect(0, 0, 100, 100)).WithStyle(WS_POPUP);
});

// FadeIn pauses after 13 steps, so it takes at least 260 ms.
constexpr int kFadeStepMs = 20;

// The product picture (603 x 452): the program draws it, there is no picture file to ship.
bool DrawProductPicture(std::vector<BYTE>& pixels, int& width, int& height)
{
    width = 603;
    height = 452;
    CImageDC picture(width, height);
    PaintProductBackdrop(picture, width, height, 90, 64, CRect(0, 130, width, 210));
    LOGFONT face = DefaultGuiFont();
    face.lfHeight = -20;
    face.lfWeight = 400;
    CFont line;
    line.CreateFontIndirect(&face);
    picture.SelectObject(&line);
    picture.SetTextColor(RGB(220, 225, 235));
    CRect lineRect(0, 230, width, 260);
    picture.DrawText("Portable coordinate metrology", &lineRect, DT_CENTER | DT_SINGLELINE);
    CRect makerRect(0, height - 70, width, height - 45);
    picture.DrawText("Brackwater", &makerRect, DT_CENTER | DT_SINGLELINE);
    const unsigned char* data = picture.GetData();
    const int stride = picture.GetStride();
    // Four bytes a pixel: 603 * 452 * 4 = 1,090,224 bytes.
    pixels.resize(std::size_t(width) * std::size_t(height) * 4u);
    // Copied by row and column because a source row is stride bytes long, which need not equal
    // width * 4; the result is packed without gaps.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 4; ++x)
            pixels[std::size_t(y) * std::size_t(width) * 4u + std::size_t(x)] = data[y * stride + x];
    return true;
}

// The pixels of one of the program's bitmap resources; false for an id that is not one.
bool LoadBitmapResource(UINT id, std::vector<BYTE>& pixels, int& width, int& height)
{
    if (id == IDB_SPLASH)
        return DrawProductPicture(pixels, width, height);
    return false;
}

void Pause()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(kFadeStepMs));
}

// Draws the text centred in the rectangle on one line, vertically too.
void DrawCentredLine(CDC& dc, const CString& text, CRect rect)
{
    // The height comes from a fixed letter, so it does not depend on the text. In a rectangle from
    // 0 to 40 with a line height of 16, the text lies from 12 to 28. The rectangle is a copy, so
    // the caller's stays unchanged.
    const int height = dc.GetTextExtent(CString("X")).cy;
    rect.top += (rect.Height() - height) / 2;
    rect.bottom = rect.top + height;
    dc.DrawText(text, &rect, DT_CENTER | DT_SINGLELINE);
}
} // namespace

CSplashScreen::CSplashScreen(ModelessDialogTracker* tracker, CWnd* parent)
    : CDialog(IDD, parent), ModelessDialogHelper(tracker, this), m_pParent(parent),
      m_textFormat(DT_CENTER | DT_SINGLELINE), m_textFont(DefaultGuiFont())
{
}

CSplashScreen::~CSplashScreen() = default;

bool CSplashScreen::SetBitmap(UINT bitmapId, int, int, int)
{
    // Loading goes into locals, so an unknown id leaves the stored picture and position as they
    // were.
    std::vector<BYTE> pixels;
    int width = 0;
    int height = 0;
    if (!LoadBitmapResource(bitmapId, pixels, width, height))
        return false;
    m_bitmap = std::move(pixels);
    m_bitmapWidth = width;
    m_bitmapHeight = height;
    // On a full-screen area 1920 wide, a picture of 603 starts at (1920 - 603) / 2 = 658. A
    // picture larger than the area gets a negative position and overhangs on both sides.
    m_left = (GetSystemMetrics(SM_CXFULLSCREEN) - width) / 2;
    m_top = (GetSystemMetrics(SM_CYFULLSCREEN) - height) / 2;
    // Before the window exists the values are only stored; OnInitDialog then paints with them.
    if (GetSafeHwnd())
        OnPaint();
    return true;
}

BOOL CSplashScreen::OnInitDialog()
{
    CDialog::OnInitDialog();
    EnableTransparency(this);
    // Opacity 0 comes before the first painting, so nothing is seen until FadeIn raises it.
    SetWindowAlphaTransparency(this, 0);
    ModifyStyleEx(0, WS_EX_TOPMOST);
    OnPaint();
    return TRUE;
}

void CSplashScreen::OnPaint()
{
    CRect window;
    GetWindowRect(&window);
    // The window is moved only if its place or size differs, as this method runs at every change
    // of the content.
    if (HasPicture() && (window.left != m_left || window.top != m_top || window.Width() != m_bitmapWidth ||
                         window.Height() != m_bitmapHeight))
        SetWindowPos(nullptr, m_left, m_top, m_bitmapWidth, m_bitmapHeight, SWP_NOACTIVATE | SWP_NOZORDER);
    Compose();
    Invalidate(FALSE);
}

void CSplashScreen::Compose()
{
    CRect client;
    GetClientRect(&client);
    // At least 1 by 1, so that an empty client area still gives a valid image.
    const int width = std::max(1, HasPicture() ? m_bitmapWidth : int(client.Width()));
    const int height = std::max(1, HasPicture() ? m_bitmapHeight : int(client.Height()));
    // Drawn into a new image that replaces m_picture only at the end, so GetPicture never hands
    // out a half-drawn one.
    auto picture = std::make_unique<CImageDC>(width, height);
    if (HasPicture())
        picture->StretchPixels(m_bitmap, m_bitmapWidth, m_bitmapHeight, CRect(0, 0, m_bitmapWidth, m_bitmapHeight));
    picture->SetBkMode(TRANSPARENT);
    if (!m_text.IsEmpty()) {
        CFont font;
        font.CreateFontIndirect(&m_textFont);
        picture->SelectObject(&font);
        picture->SetTextColor(m_textColor);
        DrawCentredLine(*picture, m_text, m_textRect);
    }
    // The desktop shows the window's picture only: the status line is drawn into it where it lies.
    if (m_status && (m_status->GetStyle() & WS_VISIBLE)) {
        CString status;
        m_status->GetWindowText(status);
        CRect line;
        m_status->GetWindowRect(&line);
        // From screen to client coordinates, which are also those of the image, as it starts at
        // the client's corner.
        ScreenToClient(&line);
        LOGFONT face = DefaultGuiFont();
        CFont font;
        font.CreateFontIndirect(&face);
        picture->SelectObject(&font);
        picture->SetTextColor(RGB(0, 0, 0));
        picture->FillSolidRect(&line, RGB(255, 255, 255));
        DrawCentredLine(*picture, status, line);
    }
    m_picture = std::move(picture);
}

void CSplashScreen::SetStatusText(const CString& text)
{
    // Without a window the text is dropped, not kept for later.
    if (!GetSafeHwnd())
        return;
    if (!m_status) {
        LOGFONT face = DefaultGuiFont();
        CFont font;
        font.CreateFontIndirect(&face);
        CImageDC measure(1, 1);
        measure.SelectObject(&font);
        // An empty text is measured as a letter to give the line a height. That height is set on
        // the first call; later calls change only the text.
        const int lineHeight = measure.GetTextExtent(text.IsEmpty() ? CString("X") : text).cy;
        CRect client;
        GetClientRect(&client);
        m_status = std::make_unique<CStatic>();
        // With a client height of 452 and a line height of 16, the line lies from 436 to 452.
        m_status->Create(text, WS_CHILD | WS_VISIBLE | SS_CENTER,
                         CRect(0, client.bottom - lineHeight, client.right, client.bottom), this);
    } else {
        m_status->SetWindowText(text);
    }
    OnPaint();
}

void CSplashScreen::FadeIn()
{
    // Stops at 240, because the next step, 260, does not fit in a BYTE and would wrap to 4. Full
    // opacity is set separately below.
    for (int alpha = 0; alpha <= 240; alpha += 20) {
        SetWindowAlphaTransparency(this, BYTE(alpha));
        ProcessWaitingMessages();
        Pause();
    }
    SetWindowAlphaTransparency(this, 255);
    ProcessWaitingMessages();
}

void CSplashScreen::FadeOutAndClose(ModelessDialogTracker& tracker, int step)
{
    // A step of zero or less would never bring the loop to its end.
    if (!tracker.IsPopped() || step <= 0)
        return;
    for (int alpha = 255; alpha >= 0; alpha -= step) {
        // Handling messages can close the splash, which then deletes itself. The tracker is
        // therefore asked again before each use of the dialog; this method is static and holds no
        // pointer of its own.
        if (!tracker.IsPopped())
            return;
        SetWindowAlphaTransparency(tracker.GetDlg(), BYTE(alpha));
        ProcessWaitingMessages();
        Pause();
    }
    if (!tracker.IsPopped())
        return;
    // The loop need not land on 0: a step of 50 ends at 5.
    SetWindowAlphaTransparency(tracker.GetDlg(), 0);
    ProcessWaitingMessages();
    tracker.CloseDialog();
}

void CSplashScreen::OnDestroy()
{
    CDialog::OnDestroy();
    // There may be no view, for instance while the program is closing.
    if (CTView* view = GetCurrentView())
        view->Invalidate(FALSE);
}

void CSplashScreen::OnCancel()
{
    // The base handler is not called, since it ends a modal dialog and would leave a modeless
    // window undestroyed.
    DestroyWindow();
}

void CSplashScreen::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // Must stay the last statement: no member may be used after it.
    delete this;
}
