#pragma once
// A property sheet: a dialog with a tab per page and the buttons OK, Cancel and (unless
// PSH_NOAPPLYNOW) Apply. Run modally (DoModal, through the UI host) or modeless (Create). The pages
// belong to the caller; a page's window is made when its tab is first chosen.
#include "platform/ui/CDialog.h"

#include <vector>

class CPropertyPage;
class CTabCtrl;

constexpr DWORD PSH_PROPTITLE = 0x00000001;
constexpr DWORD PSH_WIZARD = 0x00000020;
constexpr DWORD PSH_NOAPPLYNOW = 0x00000080;
constexpr DWORD PSH_HASHELP = 0x00000200;

constexpr int PSBTN_OK = 3;
constexpr int PSBTN_APPLYNOW = 4;
constexpr int PSBTN_CANCEL = 5;

// Control ids of the sheet's own tab control and Apply button.
constexpr int AFX_IDC_TAB_CONTROL = 0x3020;
constexpr int ID_APPLY_NOW = 0x3021;

struct PROPSHEETHEADER {
    DWORD dwFlags = 0;
    UINT nStartPage = 0;
    LPCTSTR pszCaption = nullptr;
};

class CPropertySheet : public CDialog {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(LPCTSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    PROPSHEETHEADER m_psh;

    void AddPage(CPropertyPage* page);
    void RemovePage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_active; }
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    void SetTitle(LPCTSTR title, UINT style = 0);
    CTabCtrl* GetTabControl() const;

    // Modeless: the sheet window, shown.
    BOOL Create(CWnd* parent = nullptr, DWORD style = DWORD(-1), DWORD exStyle = 0);
    INT_PTR DoModal() override;
    BOOL PressButton(int button);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    virtual void OnApplyNow();

private:
    bool ActivatePage(int index);
    void OnTabChanging(NMHDR* header, LRESULT* result);
    void OnTabChanged(NMHDR* header, LRESULT* result);
    bool LeaveActivePage();
    void ApplyPages();

    CString m_caption;
    std::vector<CPropertyPage*> m_pages;
    int m_active = -1;
    int m_requestedTab = -1;
};
