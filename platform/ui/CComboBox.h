#pragma once
// A combo box: a list of texts with data values and a current selection; a drop-down combo
// (CBS_DROPDOWN) also has an edit field, a drop-down list (CBS_DROPDOWNLIST) shows only the
// selected text. Program changes of the selection tell the parent nothing; the operator's do.
#include "platform/ui/CWnd.h"
#include "platform/ui/ListItems.h"

constexpr int CB_OKAY = 0;
constexpr int CB_ERR = -1;
constexpr int CB_ERRSPACE = -2;

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const { return m_items.Count(); }
    int GetCurSel() const { return m_curSel; }
    // Returns the index, or CB_ERR when it is out of range (then nothing is selected).
    int SetCurSel(int select);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    void GetLBText(int index, CString& text) const;
    int GetLBText(int index, LPTSTR buffer) const;
    int GetLBTextLen(int index) const;
    int FindString(int startAfter, LPCTSTR prefix) const { return m_items.FindPrefix(startAfter, prefix); }
    int FindStringExact(int startAfter, LPCTSTR text) const { return m_items.FindExact(startAfter, text); }
    // Selects the first item starting with the prefix; returns its index or CB_ERR.
    int SelectString(int startAfter, LPCTSTR prefix);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetItemDataPtr(int index, void* data) { return SetItemData(index, DWORD_PTR(data)); }
    void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
    BOOL LimitText(int maxChars);
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const { return m_dropped; }
    bool HasEdit() const;

    // The operator picks an item: CBN_SELCHANGE, then CBN_SELENDOK.
    void SelectByOperator(int index);
    // The operator types into the edit field of a drop-down combo: CBN_EDITUPDATE, CBN_EDITCHANGE.
    void TypeText(LPCTSTR text);

    void TakeOver(CWnd& placeholder) override;

private:
    void ShowSelectionText();

    platform::ListItems m_items;
    int m_curSel = CB_ERR;
    int m_limit = 0;
    bool m_dropped = false;
};
