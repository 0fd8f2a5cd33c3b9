#pragma once
// The page state of a print run: its print dialog, the page range, the current page, whether to go
// on and the rectangle to draw the current page into.
#include "platform/core/WinTypes.h"
#include "platform/print/CPrintDialog.h"

#include <memory>

struct CPrintInfo {
    static constexpr UINT kUnknownMaxPage = 65535;

    void SetMinPage(UINT page) { m_pPD->m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_pPD->m_nMaxPage = page; }
    UINT GetMinPage() const { return m_pPD->m_nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_nMaxPage; }
    UINT GetFromPage() const { return m_pPD->m_nFromPage; }
    UINT GetToPage() const { return m_pPD->m_nToPage; }

    std::unique_ptr<CPrintDialog> m_pPD = std::make_unique<CPrintDialog>();
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    bool m_bDirect = false;
    bool m_bPreview = false;
    bool m_bContinuePrinting = true;
    CString m_strPageDesc;
    CRect m_rectDraw;
};
