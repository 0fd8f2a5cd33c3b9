#pragma once
// The page state of a print run: the page range, the current page, whether to go on and the
// rectangle to draw the current page into.
#include "platform/core/WinTypes.h"

struct CPrintInfo {
    static constexpr UINT kUnknownMaxPage = 65535;

    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }

    UINT m_nMinPage = 1;
    UINT m_nMaxPage = kUnknownMaxPage;
    UINT m_nCurPage = 1;
    bool m_bDirect = false;
    bool m_bContinuePrinting = true;
    CRect m_rectDraw;
};
