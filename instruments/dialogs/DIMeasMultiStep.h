#pragma once
// The modeless dialog of a multi-step measurement wizard: a grid with a row per step (its sample count
// and result), then the nominal, actual and difference rows, which the wizard lays out and fills. A
// left-button release in the grid goes to the wizard, which reads the grid's current cell.
#include "document/remote/RemoteVXWndViewable.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/grid/CGXGridWnd.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class IMeasMultiStep;

class DIMeasMultiStep : public CDialog, public ModelessDialogHelper, public RemoteVXWndViewable
{
public:
    static constexpr UINT IDD = IDD_IMEAS_MULTI_STEP;

    DIMeasMultiStep(ModelessDialogTracker* tracker, IMeasMultiStep* wizard);

    CGXGridWnd& GetGrid() { return m_grid; }
    // The grid through the wizard, then the controls and the remote view.
    void Refresh();
    // Enables the controls as the wizard's nominal and result allow; the nominal's name under "Pick Nominal".
    void UpdateControls();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    class StepGrid : public CGXGridWnd
    {
    public:
        explicit StepGrid(IMeasMultiStep* wizard) : m_pWizard(wizard) {}
        void OnLButtonUp(UINT flags, CPoint point) override;

    private:
        IMeasMultiStep* m_pWizard;
    };

    // Stores the result as the point of the group, with the ticked error vector, geometry and report.
    void OnCreate();
    void OnColorizationOptions();
    void OnPickNominal();

    IMeasMultiStep* m_pWizard;
    StepGrid m_grid;
    CString m_strGroup;
    CString m_strTarget;
    int m_bAppendToReport = 0;
    int m_bMakeGeometry = 0;
    int m_bMakeErrorVector = 0;
};
