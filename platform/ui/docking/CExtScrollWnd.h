#pragma once
// The kit's scrolling window: a window whose content is larger than itself. The derived class tells
// the total, page and line sizes and may hand over its own scroll bars; the window keeps the 32-bit
// scroll positions within the limits, shows a bar only while its direction needs scrolling, and lays
// the bars out along the right and bottom edges. Also the kit's themed scroll bar and label.
#include "platform/ui/CStatic.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/PictureWindow.h"

#include <memory>

class CDC;
class CImageDC;

constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;
constexpr DWORD SBS_BOTTOMALIGN = 0x0004;
constexpr DWORD SBS_RIGHTALIGN = 0x0004;

class CExtScrollBar : public CWnd
{
    DECLARE_DYNAMIC(CExtScrollBar)
public:
    // Which edge of its window the bar is drawn for.
    enum eScrollerOrientation_t { __ESO_TOP, __ESO_BOTTOM, __ESO_LEFT, __ESO_RIGHT, __ESO_AUTO };
    // Width of a vertical bar, height of a horizontal one.
    static constexpr int kThickness = 16;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    bool IsVertical() const { return (GetStyle() & SBS_VERT) != 0; }
    // The bar across from this one, whose corner this one leaves free.
    void SyncReservedSpace(CExtScrollBar* other) { m_pPartner = other; }
    CExtScrollBar* GetPartner() const { return m_pPartner; }

    eScrollerOrientation_t m_eSO = __ESO_AUTO;

private:
    CExtScrollBar* m_pPartner = nullptr;
};

class CExtLabel : public CStatic
{
    DECLARE_DYNAMIC(CExtLabel)
};

class CExtScrollWnd : public CWnd, public PictureWindow
{
    DECLARE_DYNAMIC(CExtScrollWnd)
public:
    CExtScrollWnd();
    ~CExtScrollWnd() override;

    // The window's own bar of a direction (SB_HORZ or SB_VERT), or null for none.
    virtual CExtScrollBar* OnSwGetScrollBarCtrl(int bar) const;
    virtual CSize OnSwGetTotalSize() const { return {0, 0}; }
    virtual CSize OnSwGetPageSize(int) const { return {0, 0}; }
    virtual CSize OnSwGetLineSize(int) const { return {0, 0}; }
    // Fits the scroll positions to the sizes, shows or hides the bars and, with doLayout, lays them
    // out; the client rectangle left for the content.
    virtual CRect OnSwRecalcLayout(bool doLayout, LPCRECT rectClientReal = nullptr);
    virtual CPoint OnSwGetScrollPaintPos() const { return {0, 0}; }
    // Moves the scroll positions by the size, within the limits; whether they moved.
    virtual bool OnSwDoScrollBy(CSize sizeScroll, bool doScroll = true);
    // The background of the client area; nothing of its own.
    virtual void OnSwPaint(CDC& dc);
    // The rest area: the corner right of the horizontal bar and below the vertical one while both
    // show; filled with the theme's 3-D face.
    virtual void OnSwPaintAreaBetweenScrollBarWindows(CDC& dc, const RECT& area);

    const CImageDC* GetPicture() const override { return m_picture.get(); }

    LONG ScrollPos32Get(int bar) const { return bar == SB_HORZ ? m_position.cx : m_position.cy; }
    void ScrollPos32Set(int bar, LONG position);
    // The largest scroll position of a direction: the content beyond the client area.
    LONG ScrollLimit32Get(int bar) const;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;

private:
    CRect ContentRect() const;

    CSize m_position{0, 0};
    std::unique_ptr<CImageDC> m_picture;
};
