#pragma once
// The modeless dialog of a multi-step measurement wizard: a row per step with its sample count and
// result, then the nominal, actual and difference rows. Clicking a step row makes it the current step.
#include "document/remote/RemoteVXWndViewable.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CStringArray;
class IMeasMultiStep;

class DIMeasMultiStep : public CDialog, public ModelessDialogHelper, public RemoteVXWndViewable
{
public:
    static constexpr UINT IDD = IDD_IMEAS_MULTI_STEP;

    DIMeasMultiStep(ModelessDialogTracker* tracker, IMeasMultiStep* wizard);

    // Shows the wizard's rows, then its nominal.
    void ShowRows(const CStringArray& rows);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void OnRowClicked();
    // The step's fit details.
    void OnRowDoubleClicked();
    // Stores the result as the point of the group, with the ticked error vector, geometry and report.
    void OnCreate();
    void OnColorizationOptions();
    void OnClearItem();
    void OnPickNominal();
    void UpdateControls();

    IMeasMultiStep* m_pWizard;
    CString m_strGroup;
    CString m_strTarget;
    int m_bAppendToReport = 0;
    int m_bMakeGeometry = 0;
    int m_bMakeErrorVector = 0;
};
