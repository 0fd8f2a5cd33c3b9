#pragma once
// "Point Cloud Properties": the modeless property dialog of a cloud. "Apply" takes the name, the
// notes and the targeting offsets; "Color" recolours at once; "Menu" shows the cloud's context menu;
// "Display options (all clouds)" edits the job's cloud display settings.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Cloud;

class DCloudProp : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_CLOUD_PROPERTIES;
    static constexpr UINT kName = 4308;
    static constexpr UINT kInfo = 5093;
    static constexpr UINT kNotes = 4324;
    static constexpr UINT kPlanarOffset = 4309;
    static constexpr UINT kRadialOffset = 4335;
    static constexpr UINT kMenu = 4084;
    static constexpr UINT kDisplayOptions = 4091;
    static constexpr UINT kColor = 4070;

    DCloudProp(ModelessDialogTracker* tracker, Cloud* cloud);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    // The window's place is kept between openings.
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;

private:
    void OnColor();
    void OnMenu();
    // "Cloud contains n points.  m are visible."
    void UpdateInfo();
    void OnDisplayOptions();

    Cloud* m_pCloud;
    CString m_strName;
    MultiLineEdit m_notesEdit;
    CString m_strInfo;
    double m_planar = 0.0;
    double m_radial = 0.0;
};
