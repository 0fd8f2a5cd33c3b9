#pragma once
// Makes one child window scrollable inside a smaller area: the first child that is neither of its
// two scroll bars nor the corner label is measured once, and moved to negative offsets as the
// operator scrolls. The main frame hosts the GD&T tool panel in one.
#include "platform/ui/docking/CExtScrollWnd.h"

class CExtScrollContainerWnd : public CExtScrollWnd
{
    DECLARE_DYNAMIC(CExtScrollContainerWnd)
public:
    // Identifiers of the vertical bar, the horizontal bar and the corner label.
    static constexpr UINT kVerticalBarId = 1;
    static constexpr UINT kHorizontalBarId = 2;
    static constexpr UINT kCornerId = 3;

    BOOL Create(CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE);
    void PreSubclassWindow() override { CExtScrollWnd::PreSubclassWindow(); }
    // A window without border or edges that clips its siblings and children and takes its children's
    // tab stops, of a class of its own: double clicks, whole redraws on resizing, the arrow, no
    // background (it paints all of it) and no icon.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CExtScrollBar* OnSwGetScrollBarCtrl(int bar) const override;
    // The measured content; the page is 100 by 100 and a line 1 by 1 whatever the content.
    CSize OnSwGetTotalSize() const override { return m_contentSize; }
    CSize OnSwGetPageSize(int) const override { return {100, 100}; }
    CSize OnSwGetLineSize(int) const override { return {1, 1}; }
    CRect OnSwRecalcLayout(bool doLayout, LPCRECT rectClientReal = nullptr) override;
    CPoint OnSwGetScrollPaintPos() const override { return {0, 0}; }
    bool OnSwDoScrollBy(CSize sizeScroll, bool doScroll = true) override;
    // The background colour over the client area: the theme's docked-window background (or its
    // 3-D face when it has none) while the colour is -1.
    void OnSwPaint(CDC& dc) override;
    // The corner between the bars in the theme's 3-D face.
    void OnSwPaintAreaBetweenScrollBarWindows(CDC& dc, const RECT& area) override;

    // The first child that is not a scroll bar nor the corner label; null when there is none.
    virtual CWnd* GetContainedWnd() const;

    CSize GetContentSize() const { return m_contentSize; }
    const CExtLabel& GetCorner() const { return m_corner; }

    // -1: the theme's background.
    COLORREF m_backgroundColor = COLORREF(-1);

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;

private:
    // The contained window at the scroll offsets, at least as large as the client area.
    void PlaceContained(CWnd& contained, const CRect& client);

    CExtScrollBar m_horizontal;
    CExtScrollBar m_vertical;
    CExtLabel m_corner;
    CSize m_contentSize{0, 0};
};
