#pragma once
// A dialog: a window made from its template (platform::DialogTemplate, by resource id) with its
// controls. Modal (DoModal: the UI host runs it until EndDialog) or modeless (Create, then
// ShowWindow; DestroyWindow ends it). A dialog object can also be used without a window. IDOK and
// IDCANCEL go to OnOK and OnCancel; the close box and Escape give IDCANCEL.
#include "platform/ui/CWnd.h"

namespace platform {
class DialogTemplate;
}

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Modeless: makes the window and its controls and initialises it (OnInitDialog). It stays hidden
    // unless its template is visible.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL CreateIndirect(const platform::DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    // Modal from a template of the caller's (the next DoModal uses it).
    BOOL InitModalIndirect(const platform::DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    // Returns the code given to EndDialog, or -1 when the window could not be made.
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    // A template id without a registered template gives an empty dialog of that id.
    UINT GetTemplateId() const { return m_nIDTemplate; }
    void SetTemplateId(UINT templateId) { m_nIDTemplate = templateId; }
    const platform::DialogTemplate* GetTemplate() const;
    // The font the dialog is made with (DlgFontCode sets the language's font).
    void SetTemplateFont(const CString& face, int pointSize);
    const CString& GetTemplateFontFace() const { return m_fontFace; }
    int GetTemplateFontSize() const { return m_fontSize; }
    bool IsModal() const { return m_bModal; }
    // A dialog that moves its own controls when it is resized keeps them at their rectangles on
    // the desktop, instead of the desktop's arrangement.
    virtual bool PlacesItsControls() const { return false; }
    // Whether EndDialog was called since the window was made, and with which code.
    bool HasEnded() const { return m_bEnded; }
    int GetEndResult() const { return m_nResult; }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void OnClose() override;

    DWORD GetDefID() const;
    void SetDefID(UINT id);
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl();
    void PrevDlgCtrl();
    void MapDialogRect(LPRECT) const {}

    CWnd* m_pParentWnd = nullptr;
    UINT m_nIDHelp = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Makes the window from the template (an empty one when null); a child window when asChild.
    BOOL CreateFromTemplate(const platform::DialogTemplate* dialogTemplate, CWnd* parent, bool asChild = false);

private:
    UINT m_nIDTemplate = 0;
    const platform::DialogTemplate* m_pIndirect = nullptr;
    CString m_fontFace;
    int m_fontSize = 0;
    UINT m_defId = 0;
    bool m_bModal = false;
    bool m_bEnded = false;
    int m_nResult = 0;
};
