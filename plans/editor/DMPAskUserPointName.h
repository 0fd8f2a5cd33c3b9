#pragma once
// "Point Name": a question over a point's collection, group and target, which the operator edits;
// CTDoc::AskUserPointName shows it.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMPAskUserPointName : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_ASK_USER_POINT_NAME;

    explicit DMPAskUserPointName(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    CString m_question;
    CString m_collection;
    CString m_group;
    CString m_target;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
};
