#pragma once
// "Point Name": a point (collection, group, point) or, in its vector form, a vector (collection,
// vector group, vector) typed in or picked from the job's tree.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMPPointName : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_POINT_NAME;

    explicit DMPPointName(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    // "Pick from Tree": the one point (or vector) chosen in the job's chooser names the three edits;
    // a cancelled chooser leaves them as typed.
    void OnPickFromTree();

    CString m_collection;
    CString m_group;
    CString m_point;
    int m_vectorForm = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
};
