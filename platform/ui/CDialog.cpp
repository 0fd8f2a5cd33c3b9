#include "platform/ui/CDialog.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiHost.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog()
{
    MapCommand(IDOK, &CDialog::OnOK);
    MapCommand(IDCANCEL, &CDialog::OnCancel);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : CDialog()
{
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
}

CDialog::~CDialog() = default;

const platform::DialogTemplate* CDialog::GetTemplate() const
{
    return m_pIndirect ? m_pIndirect : platform::DialogTemplate::Find(m_nIDTemplate);
}

void CDialog::SetTemplateFont(const CString& face, int pointSize)
{
    m_fontFace = face;
    m_fontSize = pointSize;
}

BOOL CDialog::CreateFromTemplate(const platform::DialogTemplate* dialogTemplate, CWnd* parent, bool asChild)
{
    const platform::DialogTemplate empty(m_nIDTemplate);
    const platform::DialogTemplate& source = dialogTemplate ? *dialogTemplate : empty;
    if (m_fontFace.IsEmpty() && !source.GetFontFace().IsEmpty())
        SetTemplateFont(source.GetFontFace(), source.GetFontSize());
    m_bEnded = false;
    m_nResult = 0;
    DWORD style = source.GetStyle() & ~WS_VISIBLE;
    if (asChild)
        style = (style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)) | WS_CHILD;
    if (!CWnd::CreateEx(source.GetExStyle(), "#32770", source.GetCaption(), style, source.GetRect(), parent, 0))
        return FALSE;
    source.CreateControls(*this);
    const HWND made = m_hWnd;
    const LRESULT focus = SendMessage(WM_INITDIALOG, 0, 0);
    // A dialog whose window went during its initialisation may have gone with it.
    if (!IsWindow(made))
        return FALSE;
    if (focus) {
        // The first control that takes the tab key gets the focus.
        for (CWnd* child : GetChildren())
            if ((child->GetStyle() & WS_TABSTOP) && child->IsWindowEnabled()) {
                child->SetFocus();
                break;
            }
    }
    if (m_hWnd && (source.GetStyle() & WS_VISIBLE) && !m_bEnded && !asChild)
        ShowWindow(SW_SHOW);
    return m_hWnd != nullptr;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    if (m_hWnd)
        return FALSE;
    m_nIDTemplate = templateId;
    m_pIndirect = nullptr;
    m_pParentWnd = parent;
    m_bModal = false;
    return CreateFromTemplate(GetTemplate(), parent);
}

BOOL CDialog::CreateIndirect(const platform::DialogTemplate& dialogTemplate, CWnd* parent)
{
    if (m_hWnd)
        return FALSE;
    m_nIDTemplate = dialogTemplate.GetId();
    m_pIndirect = &dialogTemplate;
    m_pParentWnd = parent;
    m_bModal = false;
    return CreateFromTemplate(&dialogTemplate, parent);
}

BOOL CDialog::InitModalIndirect(const platform::DialogTemplate& dialogTemplate, CWnd* parent)
{
    m_pIndirect = &dialogTemplate;
    m_nIDTemplate = dialogTemplate.GetId();
    if (parent)
        m_pParentWnd = parent;
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd)
        return -1;
    CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : AfxGetMainWnd();
    if (owner && !owner->m_hWnd)
        owner = nullptr;
    // The owner takes no input while the dialog runs.
    const bool ownerWasEnabled = owner && owner->IsWindowEnabled();
    struct Restore {
        CDialog& dialog;
        CWnd* owner;
        bool enableOwner;
        ~Restore()
        {
            if (enableOwner && owner && IsWindow(owner->m_hWnd))
                owner->EnableWindow(TRUE);
            if (dialog.m_hWnd) {
                dialog.ShowWindow(SW_HIDE);
                dialog.DestroyWindow();
            }
            dialog.m_bModal = false;
        }
    } restore{*this, owner, ownerWasEnabled};
    if (ownerWasEnabled)
        owner->EnableWindow(FALSE);
    m_bModal = true;
    if (!CreateFromTemplate(GetTemplate(), owner))
        return -1;
    if (!m_bEnded) {
        ShowWindow(SW_SHOW);
        platform::UiHost::Get().RunModal(*this);
    }
    if (!m_bEnded)
        m_nResult = IDCANCEL;
    return m_nResult;
}

void CDialog::EndDialog(int result)
{
    m_nResult = result;
    m_bEnded = true;
    if (m_hWnd)
        ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnClose()
{
    CWnd* cancel = GetDlgItem(IDCANCEL);
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), cancel ? LPARAM(cancel->m_hWnd) : 0);
}

DWORD CDialog::GetDefID() const
{
    if (m_defId)
        return m_defId;
    for (CWnd* child : GetChildren())
        if (auto* button = dynamic_cast<CButton*>(child); button && (button->GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return DWORD(child->GetDlgCtrlID());
    return GetDlgItem(IDOK) ? DWORD(IDOK) : 0;
}

void CDialog::SetDefID(UINT id) { m_defId = id; }

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (!control)
        return;
    control->SetFocus();
    if (auto* edit = dynamic_cast<CEdit*>(control))
        edit->SetSel(0, -1);
}

void CDialog::NextDlgCtrl()
{
    const std::vector<CWnd*>& children = GetChildren();
    auto it = std::find(children.begin(), children.end(), GetFocus());
    for (std::size_t n = 1; n <= children.size(); ++n) {
        const std::size_t start = it == children.end() ? children.size() - 1 : std::size_t(it - children.begin());
        CWnd* next = children[(start + n) % children.size()];
        if ((next->GetStyle() & WS_TABSTOP) && next->IsWindowEnabled() && next->IsWindowVisible()) {
            next->SetFocus();
            return;
        }
    }
}

void CDialog::PrevDlgCtrl()
{
    const std::vector<CWnd*>& children = GetChildren();
    auto it = std::find(children.begin(), children.end(), GetFocus());
    const std::size_t count = children.size();
    for (std::size_t n = 1; n <= count; ++n) {
        const std::size_t start = it == children.end() ? 0 : std::size_t(it - children.begin());
        CWnd* previous = children[(start + count - n) % count];
        if ((previous->GetStyle() & WS_TABSTOP) && previous->IsWindowEnabled() && previous->IsWindowVisible()) {
            previous->SetFocus();
            return;
        }
    }
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}
