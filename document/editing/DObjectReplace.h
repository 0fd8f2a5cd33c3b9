#pragma once
// "Replace": the text to find in the names of a folder's objects and the text to put in its place.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DObjectReplace : public CDialog
{
public:
    static constexpr UINT IDD = IDD_OBJECT_REPLACE;

    explicit DObjectReplace(CWnd* parent = nullptr);

    CString m_strSearch;
    CString m_strReplace;
    int m_bConfirm = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
