#include "reports/print/DChoosePrintSize.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration printSizeDialog([] {
    return platform::DialogTemplate(IDD_CHOOSE_PRINT_SIZE, "Choose Printing Resolution", CRect(0, 0, 220, 120))
        .Static(-1, "Resolution:")
        .Slider(IDC_PRINT_SIZE_SLIDER)
        .Static(IDC_PRINT_SIZE_PERCENT, "")
        .Static(-1, "Image size:")
        .Static(IDC_PRINT_SIZE_PIXELS, "")
        .Static(IDC_PRINT_SIZE_DEPTH, "")
        .Static(-1, "Spool size:")
        .Static(IDC_PRINT_SIZE_SPOOL, "")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

CString DChoosePrintSize::SpoolSizeText(int width, int height)
{
    const float bytes = float(double(width) * double(height) * 2.86);
    CString text;
    if (bytes < 1000.0f)
        text.Format("%3.0f bytes", double(bytes));
    else if (bytes < 1000000.0f)
        text.Format("%3.0f k", double(bytes / 1000.0f));
    else
        text.Format("%4.2f MB", double(bytes / 1000000.0f));
    return text;
}

BOOL DChoosePrintSize::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_PRINT_SIZE_SLIDER))) {
        slider->SetRange(0, 100);
        slider->SetPos(m_nPercent);
    }
    UpdateTexts();
    return TRUE;
}

BOOL DChoosePrintSize::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == IDC_PRINT_SIZE_SLIDER)
        if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_PRINT_SIZE_SLIDER))) {
            m_nPercent = slider->GetPos();
            UpdateTexts();
        }
    return CDialog::OnNotify(wParam, lParam, result);
}

void DChoosePrintSize::UpdateTexts()
{
    CString text;
    text.Format("%d%%", m_nPercent);
    SetDlgItemText(IDC_PRINT_SIZE_PERCENT, text);
    const int width = int(m_nFullWidth * m_nPercent / 100.0);
    const int height = int(m_nFullHeight * m_nPercent / 100.0);
    text.Format("%d %s %d", width, BKWLang.Get("x").GetString(), height);
    SetDlgItemText(IDC_PRINT_SIZE_PIXELS, text);
    SetDlgItemText(IDC_PRINT_SIZE_DEPTH, BKWLang.Get("24 bits per pixel"));
    SetDlgItemText(IDC_PRINT_SIZE_SPOOL, SpoolSizeText(width, height));
}
