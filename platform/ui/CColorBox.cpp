#include "platform/ui/CColorBox.h"

#include "platform/ui/CColorDialog.h"

IMPLEMENT_DYNAMIC(CColorBox, CButton)

CColorBox::CColorBox()
{
    MapReflectControl(BN_CLICKED, &CColorBox::OnClicked);
}

void CColorBox::SetColor(COLORREF color)
{
    m_color = color;
    CString text;
    text.Format("%d, %d, %d", GetRValue(color), GetGValue(color), GetBValue(color));
    SetWindowText(text);
}

void CColorBox::OnClicked()
{
    CColorDialog chooser(m_color, CC_FULLOPEN | CC_RGBINIT, GetParent());
    if (chooser.DoModal() == IDOK)
        SetColor(chooser.GetColor());
}
