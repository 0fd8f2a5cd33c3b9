#pragma once
// "Bundle Adjustment Progress": the front end of a bundle adjustment. The operator sets the weighting
// options, starts and stops the computation, sees the shot errors before and after, picks the points,
// and accepts or discards the result.
#include "platform/ui/CDialog.h"
#include "platform/ui/CProgressCtrl.h"
#include "res/resource.h"

class BundleAdjustment;

class DBundleProgress : public CDialog
{
public:
    static constexpr UINT IDD = IDD_BUNDLE_PROGRESS;
    static constexpr int kProgressSteps = 30;

    explicit DBundleProgress(BundleAdjustment& bundle, CWnd* parent = nullptr);

    // The totals, the errors before adjustment, then the adjusted values.
    void UpdateResults();
    // The iteration count, the adjusted shot errors and the adjusted scale error.
    void UpdateAdjustedResults();
    // The adjustment advanced: the progress bar to the iteration, the adjusted values refreshed.
    void OnProgressStep(int iteration);

    double m_scaleWeight = 1.0;
    int m_weightByUncertainty = 0;
    int m_scaleBarUse = 0; // 0 "Weight Scale Bars", 1 "Ignore Scale Bars"
    int m_forceVertical = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnBegin();
    void OnStop();
    void OnSelectTargets();
    void OnDetails();
    void SetNumber(UINT id, double value);

    BundleAdjustment& m_bundle;
    CProgressCtrl m_progress;
};
