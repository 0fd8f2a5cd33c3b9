#pragma once
// "Virtual Instrument Connection Status": one line for every instrument of the current job, saying
// whether its interface program is linked. The list is made when the dialog opens.
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

class DVIConnectStatus : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CONNECT_STATUS;

    DVIConnectStatus() : CDialog(IDD) {}

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    CListBox m_list;
};
