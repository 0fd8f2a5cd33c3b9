#pragma once
// A tab control: tabs with text, image and a data value, and the current tab. The operator's change
// of tab sends TCN_SELCHANGING (which may refuse it) and TCN_SELCHANGE; the program's does not.
#include "platform/ui/CWnd.h"

class CImageList;

constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_IMAGE = 0x0002;
constexpr UINT TCIF_PARAM = 0x0008;

struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    LONG InsertItem(int item, LPCTSTR text);
    LONG InsertItem(int item, LPCTSTR text, int image);
    LONG InsertItem(int item, TCITEM* info);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const { return int(m_tabs.size()); }
    BOOL GetItem(int item, TCITEM* info) const;
    BOOL SetItem(int item, TCITEM* info);
    CString GetItemText(int item) const;
    int GetCurSel() const { return m_curSel; }
    // Returns the previous tab, or -1.
    int SetCurSel(int item);
    int GetCurFocus() const { return m_curSel; }
    void SetCurFocus(int item) { SetCurSel(item); }
    CImageList* SetImageList(CImageList* list);
    CImageList* GetImageList() const { return m_images; }
    // The area below the tabs where pages go.
    void AdjustRect(BOOL larger, LPRECT rect) const;

    void SelectByOperator(int item);

private:
    struct Tab {
        CString text;
        int image = -1;
        LPARAM data = 0;
    };
    bool IsValid(int item) const { return item >= 0 && item < GetItemCount(); }

    std::vector<Tab> m_tabs;
    int m_curSel = -1;
    CImageList* m_images = nullptr;
};
