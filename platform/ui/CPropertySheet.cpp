#include "platform/ui/CPropertySheet.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/CTabCtrl.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

namespace {
constexpr int SheetWidth = 460;
constexpr int SheetHeight = 400;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 24;
constexpr int Margin = 8;
} // namespace

CPropertySheet::CPropertySheet()
{
    MapCommand(ID_APPLY_NOW, &CPropertySheet::OnApplyNow);
    MapNotify(TCN_SELCHANGING, AFX_IDC_TAB_CONTROL, &CPropertySheet::OnTabChanging);
    MapNotify(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, &CPropertySheet::OnTabChanged);
}

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT selectPage) : CPropertySheet()
{
    m_caption = caption ? caption : "";
    m_psh.pszCaption = m_caption;
    m_psh.nStartPage = selectPage;
    m_pParentWnd = parent;
}

CPropertySheet::~CPropertySheet()
{
    if (m_hWnd)
        DestroyWindow();
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    if (!page)
        return;
    m_pages.push_back(page);
    if (CTabCtrl* tab = GetTabControl())
        tab->InsertItem(GetPageCount() - 1, page->GetTitle());
}

void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

void CPropertySheet::RemovePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return;
    CPropertyPage* page = m_pages[std::size_t(index)];
    if (page->m_hWnd)
        page->DestroyWindow();
    m_pages.erase(m_pages.begin() + index);
    if (CTabCtrl* tab = GetTabControl())
        tab->DeleteItem(index);
    if (m_active == index) {
        m_active = -1;
        if (m_hWnd && !m_pages.empty())
            ActivatePage(std::min(index, GetPageCount() - 1));
    } else if (m_active > index) {
        --m_active;
    }
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[std::size_t(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const
{
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : int(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(m_active >= 0 ? m_active : int(m_psh.nStartPage));
}

BOOL CPropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return FALSE;
    if (!m_hWnd) {
        m_psh.nStartPage = UINT(index);
        return TRUE;
    }
    return ActivatePage(index);
}

void CPropertySheet::SetTitle(LPCTSTR title, UINT)
{
    m_caption = title ? title : "";
    m_psh.pszCaption = m_caption;
    if (m_hWnd)
        SetWindowText(m_caption);
}

CTabCtrl* CPropertySheet::GetTabControl() const { return dynamic_cast<CTabCtrl*>(GetDlgItem(AFX_IDC_TAB_CONTROL)); }

bool CPropertySheet::LeaveActivePage()
{
    CPropertyPage* page = GetPage(m_active);
    return !page || !page->m_hWnd || page->OnKillActive();
}

bool CPropertySheet::ActivatePage(int index)
{
    CPropertyPage* page = GetPage(index);
    if (!page)
        return false;
    if (index != m_active && !LeaveActivePage())
        return false;
    if (!page->m_hWnd) {
        if (!page->CreatePage(this))
            return false;
        CRect area(Margin, Margin, SheetWidth - Margin, SheetHeight - 2 * Margin - ButtonHeight);
        GetTabControl()->AdjustRect(FALSE, &area);
        page->MoveWindow(&area);
    }
    if (!page->OnSetActive())
        return false;
    if (CPropertyPage* old = GetPage(m_active); old && old != page && old->m_hWnd)
        old->ShowWindow(SW_HIDE);
    m_active = index;
    page->ShowWindow(SW_SHOW);
    GetTabControl()->SetCurSel(index);
    return true;
}

void CPropertySheet::OnTabChanging(NMHDR*, LRESULT* result) { *result = LeaveActivePage() ? FALSE : TRUE; }

void CPropertySheet::OnTabChanged(NMHDR*, LRESULT*)
{
    // The page being left has already been read.
    const int chosen = GetTabControl()->GetCurSel();
    const int left = m_active;
    m_active = -1;
    if (!ActivatePage(chosen)) {
        m_active = left;
        GetTabControl()->SetCurSel(left);
    } else if (CPropertyPage* old = GetPage(left); old && old->m_hWnd && left != chosen) {
        old->ShowWindow(SW_HIDE);
    }
}

BOOL CPropertySheet::OnInitDialog()
{
    SetWindowText(m_caption);
    MoveWindow(0, 0, SheetWidth, SheetHeight);
    auto* tab = new CTabCtrl;
    tab->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                CRect(Margin, Margin, SheetWidth - Margin, SheetHeight - 2 * Margin - ButtonHeight), this,
                AFX_IDC_TAB_CONTROL);
    tab->SetAutoDelete(true);
    for (int i = 0; i < GetPageCount(); ++i)
        tab->InsertItem(i, m_pages[std::size_t(i)]->GetTitle());
    struct Button {
        int id;
        const char* text;
    };
    std::vector<Button> buttons{{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    if (!(m_psh.dwFlags & PSH_NOAPPLYNOW))
        buttons.push_back({ID_APPLY_NOW, "&Apply"});
    int right = SheetWidth - Margin;
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        auto* button = new CButton;
        const DWORD type = it->id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        button->Create(it->text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | type,
                       CRect(right - ButtonWidth, SheetHeight - Margin - ButtonHeight, right, SheetHeight - Margin),
                       this, UINT(it->id));
        button->SetAutoDelete(true);
        right -= ButtonWidth + Margin;
    }
    if (GetPageCount() > 0)
        ActivatePage(std::min(int(m_psh.nStartPage), GetPageCount() - 1));
    return TRUE;
}

void CPropertySheet::ApplyPages()
{
    for (CPropertyPage* page : m_pages)
        if (page->m_hWnd && page->OnApply())
            page->SetModified(FALSE);
}

void CPropertySheet::OnOK()
{
    if (!LeaveActivePage())
        return;
    ApplyPages();
    EndDialog(IDOK);
    if (!IsModal())
        DestroyWindow();
}

void CPropertySheet::OnCancel()
{
    for (CPropertyPage* page : m_pages)
        if (page->m_hWnd && !page->OnQueryCancel())
            return;
    for (CPropertyPage* page : m_pages)
        if (page->m_hWnd)
            page->OnReset();
    EndDialog(IDCANCEL);
    if (!IsModal())
        DestroyWindow();
}

void CPropertySheet::OnApplyNow()
{
    if (LeaveActivePage())
        ApplyPages();
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD, DWORD)
{
    if (m_hWnd)
        return FALSE;
    m_pParentWnd = parent;
    if (!CreateFromTemplate(nullptr, parent))
        return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

INT_PTR CPropertySheet::DoModal()
{
    m_active = -1;
    return CDialog::DoModal();
}

BOOL CPropertySheet::PressButton(int button)
{
    const int id = button == PSBTN_OK ? IDOK : button == PSBTN_CANCEL ? IDCANCEL : button == PSBTN_APPLYNOW ? ID_APPLY_NOW : 0;
    if (!id || !m_hWnd)
        return FALSE;
    PostMessage(WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), 0);
    return TRUE;
}
