/*
 * Shows four numbers in edit boxes and hands them back through public members. The caller sets the
 * members before opening, because CDialog::OnInitDialog copies them into the controls, and reads
 * them after OK. No tube is written to here.
 */
#include "relationships/DPipeSegmentProperties.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration pipeSegmentPropertiesDialog([] {
    return platform::DialogTemplate(DPipeSegmentProperties::IDD, "Pipe Segment Properties", CRect(0, 0, 220, 120))
        .Group("Diameters")
        .Static(IDC_STATIC, "Inner")
        .Edit(IDC_PIPE_INNER)
        .Static(IDC_STATIC, "Outer")
        .Edit(IDC_PIPE_OUTER)
        .EndGroup()
        .Group("Cut Region (distance along pipe axis)")
        .Static(IDC_STATIC, "Begin")
        .Edit(IDC_PIPE_BEGIN)
        .Static(IDC_STATIC, "End")
        .Edit(IDC_PIPE_END)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DPipeSegmentProperties::DPipeSegmentProperties(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DPipeSegmentProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

// One routine serves both directions: dx says whether the members fill the boxes or the boxes fill
// the members.
void DPipeSegmentProperties::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_PIPE_INNER, m_inner);
    DDX_Text(dx, IDC_PIPE_OUTER, m_outer);
    DDX_Text(dx, IDC_PIPE_BEGIN, m_begin);
    DDX_Text(dx, IDC_PIPE_END, m_end);
}
