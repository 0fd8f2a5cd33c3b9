/*
 * Copies the caller's text lines into a list box when the dialog opens, using a layout registered
 * during static initialization. The caller fills m_lines before showing the dialog, since
 * OnInitDialog reads it once and later changes do not reach the list box.
 */
#include "surfacing/DTrimDetails.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration trimDetailsDialog([] {
    return platform::DialogTemplate(DTrimDetails::IDD, "Trimmed Surface Details", CRect(0, 0, 260, 200))
        .List(DTrimDetails::kLines, LBS_NOSEL)
        .DefButton(IDOK, "OK");
});
} // namespace

DTrimDetails::DTrimDetails(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DTrimDetails::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(int(kLines)))) {
        list->ResetContent();
        for (INT_PTR i = 0; i < m_lines.GetSize(); ++i)
            list->AddString(m_lines[i]);
    }
    return TRUE;
}
