#pragma once
// One answer of a decision list, typed in or taken from a text argument of another
// step ("Reference"), and the index of the step the run goes on at when it is chosen. The caller
// sets the decision and reads it back after OK.
#include "plans/values/MPListElement.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class MPWrapper;

class DMPDecisionItem : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_DECISION_ITEM;

    // The plan offers the arguments a reference may name.
    explicit DMPDecisionItem(MPWrapper* plan, CWnd* parent = nullptr);

    MPDecision m_decision;

protected:
    // The window's place is restored when shown and kept when it goes.
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnReference();

private:
    MPWrapper* m_plan;
    CString m_text;
    int m_jumpStep = 0;
};
