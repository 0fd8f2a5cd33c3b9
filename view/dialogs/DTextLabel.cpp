#include "view/dialogs/DTextLabel.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration textLabelDialog([] {
    return platform::DialogTemplate(DTextLabel::IDD, "Callout Text", CRect(0, 0, 240, 140))
        .Edit(IDC_CALLOUT_TEXT_LINES, ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL,
              CRect(7, 7, 233, 112))
        .DefButton(IDOK, "OK", 0, CRect(7, 119, 57, 133))
        .Button(IDCANCEL, "Cancel", 0, CRect(183, 119, 233, 133));
});

const char* const kTextLabelSection = "Windows";
const char* const kTextLabelKey = "DTextLabel";
constexpr int kTextLabelPersistKind = 11;
} // namespace

DTextLabel::DTextLabel(CWnd* parent) : CDialog(IDD, parent) {}

CRect DTextLabel::ChildRect(UINT id) const
{
    CRect rect;
    GetDlgItem(int(id))->GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

BOOL DTextLabel::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_editor.SubclassDlgItem(IDC_CALLOUT_TEXT_LINES, this);
    if (m_lines)
        m_editor.SetTextAndStyles(*m_lines);

    CRect client;
    GetClientRect(&client);
    const CRect editor = ChildRect(IDC_CALLOUT_TEXT_LINES);
    const CRect ok = ChildRect(IDOK);
    const CRect cancel = ChildRect(IDCANCEL);
    m_margins = {editor.left,         editor.top,         client.right - editor.right, client.bottom - editor.bottom,
                 ok.left,             client.bottom - ok.top, client.right - cancel.left, client.bottom - cancel.top};
    m_laidOut = true;

    if (!m_caption.IsEmpty())
        SetWindowText(m_caption);
    return TRUE;
}

void DTextLabel::OnOK()
{
    if (m_lines)
        m_editor.GetText(*m_lines);
    CDialog::OnOK();
}

void DTextLabel::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!m_laidOut)
        return;
    const CRect ok = ChildRect(IDOK);
    const CRect cancel = ChildRect(IDCANCEL);
    m_editor.MoveWindow(m_margins.editLeft, m_margins.editTop, cx - m_margins.editRight - m_margins.editLeft,
                        cy - m_margins.editBottom - m_margins.editTop);
    GetDlgItem(IDOK)->MoveWindow(m_margins.okLeft, cy - m_margins.okBottom, ok.Width(), ok.Height());
    GetDlgItem(IDCANCEL)->MoveWindow(cx - m_margins.cancelRight, cy - m_margins.cancelBottom, cancel.Width(),
                                     cancel.Height());
}

void DTextLabel::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kTextLabelSection, kTextLabelKey, this, kTextLabelPersistKind);
}

void DTextLabel::OnDestroy()
{
    PersistentWnd::SaveWndRect(kTextLabelSection, kTextLabelKey, this, kTextLabelPersistKind);
    CDialog::OnDestroy();
}
