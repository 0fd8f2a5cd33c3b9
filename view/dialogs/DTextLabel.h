#pragma once
// "Callout Text": a multi-line text edited in place of the caller's lines. OK writes the lines back,
// one entry per line; Cancel leaves them alone. The window can be resized; the editor follows.
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DTextLabel : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CALLOUT_TEXT;

    explicit DTextLabel(CWnd* parent = nullptr);

    // The window title; the template's title when empty.
    CString m_caption;
    CStringArray* m_lines = nullptr;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    // Where the controls sit against the client edges, taken when the dialog opens.
    struct Margins {
        int editLeft = 0, editTop = 0, editRight = 0, editBottom = 0;
        int okLeft = 0, okBottom = 0;
        int cancelRight = 0, cancelBottom = 0;
    };
    CRect ChildRect(UINT id) const;

    MultiLineEdit m_editor;
    Margins m_margins;
    bool m_laidOut = false;
};
