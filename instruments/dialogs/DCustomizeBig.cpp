#include "instruments/dialogs/DCustomizeBig.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CColorDialog.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFontDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"
#include "reports/TextBox.h"

namespace
{
const platform::DialogRegistration customizeBigDialog([] {
    return platform::DialogTemplate(DCustomizeBig::IDD, "Customize", CRect(0, 0, 200, 180))
        .Combo(IDC_BIG_BOXES)
        .Check(IDC_BIG_VISIBLE, "Visible")
        .Group("Text")
        .Button(IDC_BIG_FONT, "Font")
        .Button(IDC_BIG_TEXT_COLOR, "Color")
        .EndGroup()
        .Group("Border")
        .Check(IDC_BIG_DRAW_BORDER, "Draw")
        .Button(IDC_BIG_BORDER_COLOR, "Color")
        .EndGroup()
        .Group("Background")
        .Check(IDC_BIG_FILL, "Fill")
        .Button(IDC_BIG_BACKGROUND_COLOR, "Color")
        .EndGroup()
        .Group("Highlight")
        .Button(IDC_BIG_HIGHLIGHT_COLOR, "Color")
        .EndGroup()
        .Button(IDC_BIG_APPLY, "Apply")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DCustomizeBig::DCustomizeBig(BKWObArray<TextBox>& boxes, std::function<void()> redraw)
    : CDialog(IDD), m_boxes(boxes), m_redraw(std::move(redraw))
{
    MapControl(CBN_SELCHANGE, IDC_BIG_BOXES, &DCustomizeBig::OnBoxChanged);
    MapCommand(IDC_BIG_FONT, &DCustomizeBig::OnFont);
    MapCommand(IDC_BIG_TEXT_COLOR, [this] { OnColor(&TextBox::m_textColor); });
    MapCommand(IDC_BIG_BORDER_COLOR, [this] { OnColor(&TextBox::m_borderColor); });
    MapCommand(IDC_BIG_BACKGROUND_COLOR, [this] { OnColor(&TextBox::m_fillColor); });
    MapCommand(IDC_BIG_HIGHLIGHT_COLOR, [this] { OnColor(&TextBox::m_highlightColour); });
    MapCommand(IDC_BIG_APPLY, &DCustomizeBig::OnApply);
}

void DCustomizeBig::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_BIG_BOXES, m_boxList);
}

BOOL DCustomizeBig::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    for (unsigned long i = 0; i < m_boxes.GetSize(); ++i)
        m_boxList.AddString(m_boxes[i].m_strName);
    m_boxList.SetCurSel(0);
    m_selected = m_boxes.GetSize() > 0 ? 0 : -1;
    LoadBoxFlags();
    return TRUE;
}

TextBox* DCustomizeBig::Selected() const
{
    if (m_selected < 0 || static_cast<unsigned long>(m_selected) >= m_boxes.GetSize())
        return nullptr;
    return m_boxes.GetAt(static_cast<unsigned long>(m_selected));
}

void DCustomizeBig::ApplyBoxFlags()
{
    TextBox* box = Selected();
    if (!box)
        return;
    box->m_bVisible = IsDlgButtonChecked(IDC_BIG_VISIBLE) == BST_CHECKED;
    box->m_bBordered = IsDlgButtonChecked(IDC_BIG_DRAW_BORDER) == BST_CHECKED;
    box->m_bFilled = IsDlgButtonChecked(IDC_BIG_FILL) == BST_CHECKED;
}

void DCustomizeBig::LoadBoxFlags()
{
    const TextBox* box = Selected();
    CheckDlgButton(IDC_BIG_VISIBLE, box && box->m_bVisible ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_BIG_DRAW_BORDER, box && box->m_bBordered ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_BIG_FILL, box && box->m_bFilled ? BST_CHECKED : BST_UNCHECKED);
}

void DCustomizeBig::OnBoxChanged()
{
    ApplyBoxFlags();
    m_selected = m_boxList.GetCurSel();
    LoadBoxFlags();
    m_redraw();
}

void DCustomizeBig::OnFont()
{
    TextBox* box = Selected();
    if (!box)
        return;
    CFontDialog dialog(&box->m_font, CF_SCREENFONTS | CF_SCALABLEONLY | CF_INITTOLOGFONTSTRUCT);
    if (dialog.DoModal() != IDOK)
        return;
    dialog.GetCurrentFont(&box->m_font);
    m_redraw();
}

void DCustomizeBig::OnColor(COLORREF TextBox::*colour)
{
    TextBox* box = Selected();
    if (!box)
        return;
    CColorDialog dialog(box->*colour, CC_FULLOPEN);
    if (dialog.DoModal() != IDOK)
        return;
    box->*colour = dialog.GetColor();
    m_redraw();
}

void DCustomizeBig::OnApply()
{
    ApplyBoxFlags();
    m_redraw();
}
