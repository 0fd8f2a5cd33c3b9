#pragma once
// The start-up splash: a borderless, topmost window that shows the product picture, fades in while
// the program starts, may carry one status line (the developer options in force) and is faded out
// and closed by the 3-D view after its first update. It is kept by the application's splash tracker
// and deletes itself when its window is gone.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/LogFont.h"
#include "platform/ui/PictureWindow.h"
#include "res/resource.h"

#include <memory>
#include <vector>

class CStatic;
class ModelessDialogTracker;

class CSplashScreen : public CDialog, public ModelessDialogHelper, public PictureWindow
{
public:
    static constexpr UINT IDD = IDD_SPLASH;
    // Style flag: the picture is centred on the screen.
    static constexpr UINT kCentre = 0x1;

    CSplashScreen(ModelessDialogTracker* tracker, CWnd* parent);
    ~CSplashScreen() override;

    // Replaces the picture by the bitmap resource and centres it in the screen's work area; false,
    // leaving the splash without a picture, when there is no such bitmap. The transparent colour
    // (-1, -1, -1 for none) is not used.
    bool SetBitmap(UINT bitmapId, int red = -1, int green = -1, int blue = -1);
    // The status line along the bottom edge, made on first use.
    void SetStatusText(const CString& text);

    bool HasPicture() const { return !m_bitmap.empty(); }
    CSize GetPictureSize() const { return CSize(m_bitmapWidth, m_bitmapHeight); }
    CPoint GetPicturePosition() const { return CPoint(m_left, m_top); }
    CStatic* GetStatusLine() const { return m_status.get(); }
    UINT GetStyleFlags() const { return m_styleFlags; }
    const CImageDC* GetPicture() const override { return m_picture.get(); }

    // Steps 0, 20, ... 240 and then 255, each followed by the waiting messages and (but the last) a
    // 20 ms pause.
    void FadeIn();
    // The open splash of the tracker, if any, faded from 255 down in steps of the given size and
    // closed through the tracker.
    static void FadeOutAndClose(ModelessDialogTracker& tracker, int step);

protected:
    // Layered with opacity 0 and topmost, neither moved nor sized.
    BOOL OnInitDialog() override;
    // The picture at (0, 0) in full size, the window moved and sized to it, then the text.
    void OnPaint() override;
    // The 3-D view repaints what the splash covered.
    void OnDestroy() override;
    // Modeless: the window is destroyed.
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    // The window's picture from the bitmap, the text and the status line.
    void Compose();

    CWnd* m_pParent;
    std::vector<BYTE> m_bitmap; // B, G, R, A rows, top first
    int m_bitmapWidth = 0;
    int m_bitmapHeight = 0;
    int m_left = 0;
    int m_top = 0;
    UINT m_styleFlags = kCentre;
    // The text drawn over the picture in its rectangle: empty in this program, so nothing is drawn.
    CString m_text;
    CRect m_textRect;
    COLORREF m_textColor = RGB(0, 0, 0);
    UINT m_textFormat;
    LOGFONT m_textFont;
    std::unique_ptr<CStatic> m_status;
    std::unique_ptr<CImageDC> m_picture;
};
