#pragma once
// A list box: texts with data values, one selection or (LBS_MULTIPLESEL, LBS_EXTENDEDSEL) several.
// The operator's selections tell the parent LBN_SELCHANGE when the style has LBS_NOTIFY.
#include "platform/ui/CWnd.h"
#include "platform/ui/ListItems.h"

constexpr int LB_OKAY = 0;
constexpr int LB_ERR = -1;
constexpr int LB_ERRSPACE = -2;

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const { return m_items.Count(); }
    // The selected item; in a list of several selections the caret item.
    int GetCurSel() const;
    int SetCurSel(int select);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    int FindString(int startAfter, LPCTSTR prefix) const { return m_items.FindPrefix(startAfter, prefix); }
    int FindStringExact(int startAfter, LPCTSTR text) const { return m_items.FindExact(startAfter, text); }
    int SelectString(int startAfter, LPCTSTR prefix);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetItemDataPtr(int index, void* data) { return SetItemData(index, DWORD_PTR(data)); }
    void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }

    bool IsMultipleSelection() const;
    // Multiple selection: selected state of one item, or of all with index -1.
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
    int GetSelItems(int maxItems, int* items) const;
    int SelItemRange(BOOL select, int first, int last);
    int GetCaretIndex() const { return m_caret; }
    int SetCaretIndex(int index, BOOL scroll = TRUE);
    int GetTopIndex() const { return m_top; }
    int SetTopIndex(int index);
    void SetHorizontalExtent(int) {}
    BOOL SetTabStops(int, const int*) { return TRUE; }

    // The operator clicks an item (with Ctrl in a multiple-selection list it toggles it).
    void SelectByOperator(int index, bool toggle = false);
    void DoubleClickByOperator(int index);

    void TakeOver(CWnd& placeholder) override;

private:
    void Changed();

    platform::ListItems m_items;
    int m_curSel = LB_ERR;
    int m_caret = 0;
    int m_top = 0;
};
