#pragma once
// "Measure a Batch of Points": the suffixes of the measured groups and points, and the guidance values the
// interface program uses while it measures the batch.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DBatchMeasure : public CDialog
{
public:
    static constexpr UINT IDD = IDD_BATCH_MEASURE;
    static constexpr int kMaxSuffix = 19;

    explicit DBatchMeasure(CWnd* parent = nullptr);

    CString m_header;
    CString m_groupSuffix = "_actual";
    CString m_targetSuffix;
    double m_driveTolerance = 0.0;
    double m_rampStartZone = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Refuses the settings when neither suffix would tell the measured points from the nominal ones.
    void OnOK() override;
};
