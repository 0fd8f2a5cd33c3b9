#pragma once
// "Inspection Auto Filter - Settings": the offsets, the offset side, the output limit, the
// grouping and the cloud thinning of one auto-filter run, edited on the dialog's own values.
// In feature inspection (mode 1) the grouping choice is hidden and the dialog is shorter.
#include "platform/ui/CDialog.h"
#include "res/resource.h"
#include "surfacing/CloudThinner.h"

class DInspAutoFilterSettings : public CDialog
{
public:
    static constexpr UINT IDD = IDD_INSP_AUTO_FILTER_SETTINGS;

    explicit DInspAutoFilterSettings(CWnd* parent = nullptr);

    double m_surfaceOffset = 0.0;
    double m_edgeOffset = 0.0;
    CloudThinner m_thinning;
    int m_mode = 0;
    int m_grouping = 1;
    int m_offsetDirection = 1;
    int m_enforceMaxPoints = 0;
    UINT m_maxPointsPerFace = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    // Shows the maximum's label and edit only while the limit is enforced.
    void UpdateMaxPointsControls();
    void OnEnforceMaxPoints();
    void OnCloudThinningOptions();
    // Hides the grouping box and its choices and moves what lies below up by the room they took.
    void DropGroupingChoice();

    bool m_updatingMaxPoints = false;
};
