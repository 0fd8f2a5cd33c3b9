#pragma once
// The modeless dialog of the point-to-objects wizard: the deviation of the last computed point in the
// working frame ("X", "Y", "Z", "Total", "Analysis Offset"), the instrument's buttons and the error
// vector options. A total beyond the tolerance is the selected (highlighted) row.
#include "document/remote/RemoteVXWndViewable.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class IMeasSingleList;

class DIMeasSingleList : public CDialog, public ModelessDialogHelper, public RemoteVXWndViewable
{
public:
    static constexpr UINT IDD = IDD_IMEAS_SINGLE_LIST;
    // The rows of the deviation list.
    enum Row { kHeading, kX, kY, kZ, kTotal, kOffset };

    DIMeasSingleList(ModelessDialogTracker* tracker, IMeasSingleList* wizard);

    // The wizard's result, or empty value cells without one.
    void FillDeviationGrid();
    // The "Make Vectors" box as the dialog shows it.
    bool GetMakeVectors();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    IMeasSingleList* m_pWizard;
    int m_bMakeVectors = 0;
};
