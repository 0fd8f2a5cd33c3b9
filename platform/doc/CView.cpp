#include "platform/doc/CView.h"

#include "platform/doc/CDocument.h"
#include "platform/print/CPrintInfo.h"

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

BOOL CView::DoPreparePrinting(CPrintInfo* info)
{
    CPrintDialog& dialog = *info->m_pPD;
    dialog.SetPrinter(ApplicationPrinter());
    if (dialog.DoModal() != IDOK)
        return FALSE;
    ApplicationPrinter() = dialog.GetPrinter();
    return TRUE;
}
