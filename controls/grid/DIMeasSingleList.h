#pragma once
// The modeless dialog of the point-to-objects wizard: the deviation of the last computed point in the
// working frame ("X", "Y", "Z", "Total", "Analysis Offset") in a grid, the instrument's buttons and the
// error vector options. A total beyond the tolerance turns its row light red.
#include "controls/grid/CGridControl.h"
#include "platform/grid/GridDialog.h"
#include "document/remote/RemoteVXWndViewable.h"
#include "instruments/wizards/IMeasDialogs.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "res/resource.h"

class DIMeasSingleList : public GridDialog,
                         public IMeasSingleListDialog,
                         public ModelessDialogHelper,
                         public RemoteVXWndViewable
{
public:
    static constexpr UINT IDD = IDD_IMEAS_SINGLE_LIST;
    // The rows of the deviation grid.
    enum Row { kHeading, kX, kY, kZ, kTotal, kOffset };
    static constexpr COLORREF kOutOfTolerance = RGB(255, 128, 128);

    DIMeasSingleList(ModelessDialogTracker* tracker, IMeasSingleList* wizard);

    void FillDeviationGrid() override;
    bool IsMakeVectorsChecked() override;
    const CGridControl& GetGrid() const { return m_grid; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    // The large blue italic bold face of the labels and values.
    void SetLargeFont(ROWCOL row, ROWCOL col);

    IMeasSingleList* m_pWizard;
    CGridControl m_grid;
    int m_bMakeVectors = 0;
};
