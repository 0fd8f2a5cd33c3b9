#pragma once
// "Point Cloud Properties": the modeless property dialog of a cloud. "Apply" takes the name, the
// notes and the targeting offsets; "Color" recolours at once; "Menu" shows the cloud's context menu;
// "Display options (all clouds)" edits the job's cloud display settings.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Cloud;

class DCloudProp : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_CLOUD_PROPERTIES;

    DCloudProp(ModelessDialogTracker* tracker, Cloud* cloud);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void OnColor();
    void OnMenu();
    // "Cloud contains n points.  m are visible."
    void UpdateInfo();
    void OnDisplayOptions();

    Cloud* m_pCloud;
    CString m_strName;
    CString m_strNotes;
    CString m_strInfo;
    double m_planar = 0.0;
    double m_radial = 0.0;
};
