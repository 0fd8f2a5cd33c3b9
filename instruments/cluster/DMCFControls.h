#pragma once
// The cluster bar's home panel: locate the tracker, measure the features, save or cancel the session.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMCF;

class DMCFControls : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CLUSTER_CONTROLS;

    DMCFControls();

    DMCF* m_bar = nullptr;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    // Escape runs the bar's cancel rule.
    void OnCancel() override;

private:
    void OnLocate();
    void OnMeasureFeatures();
    void OnSaveSession();
    // The job report as a draft.
    void OnJobReport();
};
