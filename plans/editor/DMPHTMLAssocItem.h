#pragma once
// One keyword of a custom HTML report and its value, each typed in or taken from an argument of
// another step: the keyword from a text, the value from any argument that has a value text. The
// caller sets the association and reads it back after OK.
#include "plans/values/MPListElement.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class MPWrapper;

class DMPHTMLAssocItem : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_HTML_ASSOC_ITEM;

    explicit DMPHTMLAssocItem(MPWrapper* plan, CWnd* parent = nullptr);

    MPHTMLAssoc m_association;

protected:
    // The window's place is restored when shown and kept when it goes.
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnSymbolReference();
    void OnValueReference();

private:
    MPWrapper* m_plan;
    CString m_symbol;
    CString m_value;
};
