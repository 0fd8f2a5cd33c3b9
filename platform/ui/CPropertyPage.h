#pragma once
// A page of a property sheet: a dialog made, as a child of the sheet, when it is first shown.
// Leaving it reads its controls (OnKillActive); OK and Apply give every page that was made
// OnApply (OnOK), Cancel gives them OnReset (OnCancel).
#include "platform/ui/CDialog.h"

constexpr DWORD PSP_DEFAULT = 0x0000;
constexpr DWORD PSP_USETITLE = 0x0008;
constexpr DWORD PSP_HASHELP = 0x0020;

struct PROPSHEETPAGE {
    DWORD dwFlags = PSP_DEFAULT;
    LPCTSTR pszTitle = nullptr;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT templateId = 0, UINT captionId = 0);

    PROPSHEETPAGE m_psp;

    // The tab's text: m_psp.pszTitle with PSP_USETITLE, else the template's caption.
    CString GetTitle() const;
    void SetModified(BOOL changed = TRUE) { m_bModified = changed; }
    bool IsModified() const { return m_bModified; }
    CPropertySheet* GetSheet() const { return m_pSheet; }

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    void OnOK() override;
    void OnCancel() override;
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual BOOL OnQueryCancel();

private:
    friend class CPropertySheet;
    BOOL CreatePage(CPropertySheet* sheet);

    CPropertySheet* m_pSheet = nullptr;
    bool m_bModified = false;
};
