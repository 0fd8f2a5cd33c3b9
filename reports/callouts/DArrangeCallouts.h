#pragma once
// "Auto-arrange Callouts": its buttons move the boxes of a callout page at once and redraw the
// view. Its opener saved the positions before and restores them unless it ends with OK.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CalloutPage;

class DArrangeCallouts : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ARRANGE_CALLOUTS;

    explicit DArrangeCallouts(CalloutPage& page, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    void OnArrangeRadially();
    void OnOptimize();
    void OnUndo();

    CalloutPage& m_page;
};
