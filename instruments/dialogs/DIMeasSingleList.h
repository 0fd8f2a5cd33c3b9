#pragma once
// The modeless dialog of the point-to-objects wizard: the deviation of the last computed point in the
// working frame ("X", "Y", "Z", "Total", "Analysis Offset"), the instrument's buttons and the error
// vector options, the deviation in a grid. A total beyond the tolerance turns its row light red.
#include "document/remote/RemoteVXWndViewable.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/grid/CGXGridWnd.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class IMeasSingleList;

class DIMeasSingleList : public CDialog, public ModelessDialogHelper, public RemoteVXWndViewable
{
public:
    static constexpr UINT IDD = IDD_IMEAS_SINGLE_LIST;
    // The rows of the deviation grid.
    enum Row { kHeading, kX, kY, kZ, kTotal, kOffset };
    static constexpr COLORREF kOutOfTolerance = RGB(255, 128, 128);

    DIMeasSingleList(ModelessDialogTracker* tracker, IMeasSingleList* wizard);

    // The wizard's result, or empty value cells without one.
    void FillDeviationGrid();
    // The "Make Vectors" box as the dialog shows it.
    bool GetMakeVectors();
    const CGXGridWnd& GetGrid() const { return m_grid; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    IMeasSingleList* m_pWizard;
    CGXGridWnd m_grid;
    int m_bMakeVectors = 0;
};
