#pragma once
// "Add Tracker": the kind of laser tracker a cluster session adds to its job and whether its interface
// program starts at once. The bar reads both choices however the dialog was closed.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMCFAddTracker : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CLUSTER_ADD_TRACKER;
    enum Kind { kLeica = 0, kSMX = 1, kFaro = 2 };

    explicit DMCFAddTracker(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    int m_kind = kFaro;
    int m_autoConnect = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
