#pragma once
// The modeless dialog of a multi-step measurement wizard: a grid with a row per step (its sample count
// and result), then the nominal, actual and difference rows, which the wizard lays out and fills. A
// left-button release in the grid goes to the wizard, which reads the grid's current cell.
#include "controls/grid/CGridControl.h"
#include "platform/grid/GridDialog.h"
#include "document/remote/RemoteVXWndViewable.h"
#include "instruments/wizards/IMeasDialogs.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "res/resource.h"

class DIMeasMultiStep : public GridDialog,
                        public IMeasMultiStepDialog,
                        public ModelessDialogHelper,
                        public RemoteVXWndViewable
{
public:
    static constexpr UINT IDD = IDD_IMEAS_MULTI_STEP;

    DIMeasMultiStep(ModelessDialogTracker* tracker, IMeasMultiStep* wizard);

    CGridControl& GetGrid() override { return m_grid; }
    void Refresh() override;
    // With a nominal "Make Error Vector" and "Error Colorization Options" are enabled and the nominal's
    // name shows under "Pick Nominal"; without one both are disabled and the name stays. "Create" is
    // enabled while the wizard holds a result.
    void UpdateControls() override;
    void OnGridLButtonUp(int, UINT) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    // Stores the result as the point of the group, with the ticked error vector, geometry and report.
    void OnCreate();
    void OnColorizationOptions();
    void OnPickNominal();
    void EnableNominalControls(bool enable);

    IMeasMultiStep* m_pWizard;
    CGridControl m_grid;
    CString m_strGroup;
    CString m_strTarget;
    int m_bAppendToReport = 0;
    int m_bMakeGeometry = 0;
    int m_bMakeErrorVector = 0;
};
