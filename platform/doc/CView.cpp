#include "platform/doc/CView.h"

#include "platform/doc/CDocument.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}
