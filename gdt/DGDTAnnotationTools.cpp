#include "gdt/DGDTAnnotationTools.h"

#include "platform/ui/DialogTemplate.h"

IMPLEMENT_DYNAMIC(DGDTAnnotationTools, CDialog)

BOOL DGDTAnnotationTools::CreateInside(CWnd* parent)
{
    if (!CreateFromTemplate(GetTemplate(), parent, true))
        return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}
