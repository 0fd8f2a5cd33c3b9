#pragma once
// "New Collection": the name of a new collection and whether it becomes the default (active) one.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DNewCollection : public CDialog
{
public:
    static constexpr UINT IDD = IDD_NEW_COLLECTION;

    explicit DNewCollection(CWnd* parent = nullptr);

    CString m_strName;
    int m_bSetDefault = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
