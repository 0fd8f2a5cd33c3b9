#pragma once
// "Auto Measure Proximity Trigger Properties": the group for the measurements, an optional vector group
// of results, projection onto nominal vectors (offered only for a vector group) and the three thresholds
// in job units.
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DAutoMeasProxTriggerProp : public CDialog
{
public:
    static constexpr UINT IDD = IDD_AUTO_MEAS_PROX_TRIGGER_PROP;

    DAutoMeasProxTriggerProp() : CDialog(IDD) {}

    // Only a vector group of nominals offers the projection; the opener sets it.
    int m_vectorNominals = 0;
    CString m_groupName;
    double m_pointThreshold = 0.0;
    double m_axisThreshold = 0.0;
    int m_makeVectors = 0;
    CString m_vectorGroupName;
    double m_rampZone = 0.0;
    int m_project = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    CButton m_projectButton;
};
