#pragma once
// The modeless dialog of the point-to-objects wizard: a grid with the deviation of the last computed
// point in the working frame ("X", "Y", "Z", "Total", "Analysis Offset"), the instrument's buttons and
// the error vector options. A total beyond the tolerance is shown on a light red row.
#include "controls/grid/CGridControl.h"
#include "controls/grid/GridDialog.h"
#include "document/remote/RemoteVXWndViewable.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "res/resource.h"

class IMeasSingleList;

class DIMeasSingleList : public GridDialog, public ModelessDialogHelper, public RemoteVXWndViewable
{
public:
    static constexpr UINT IDD = IDD_IMEAS_SINGLE_LIST;
    // The grid rows; the values stand in column 3, the analysis offset in column 2.
    enum Row { kHeading, kX, kY, kZ, kTotal, kOffset };
    static constexpr COLORREF kOutOfTolerance = RGB(255, 128, 128);

    DIMeasSingleList(ModelessDialogTracker* tracker, IMeasSingleList* wizard);

    // The wizard's result, or empty value cells without one.
    void FillDeviationGrid();
    // The "Make Vectors" box as the dialog shows it.
    bool GetMakeVectors();
    CGridControl& GetGrid() { return m_grid; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void InitGrid();

    IMeasSingleList* m_pWizard;
    CGridControl m_grid;
    int m_bMakeVectors = 0;
};
