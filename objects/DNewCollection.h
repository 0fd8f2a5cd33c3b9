#pragma once
// "New Collection": the name of a new collection and whether it becomes the default (active) one.
#include "platform/ui/CDialog.h"

class DNewCollection : public CDialog
{
public:
    static constexpr UINT IDD = 890;
    static constexpr int IDC_NAME = 4308;
    static constexpr int IDC_SET_DEFAULT = 4109;

    explicit DNewCollection(CWnd* parent = nullptr);

    CString m_strName;
    int m_bSetDefault = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
