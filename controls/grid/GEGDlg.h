#pragma once
// "Group Edit": the points of a point group in the group edit grid (name, three coordinates,
// notes), shown in Cartesian, cylindric or polar form. The operator edits, copies, cuts and pastes
// cells and adds points in the empty last row; "Apply Changes" hands the rows back, which the
// point group reads with GetRow.
#include "controls/grid/CGridCtrl.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class GEData;

class GEGDlg : public CDialog
{
    DECLARE_DYNAMIC(GEGDlg)
public:
    static constexpr UINT IDD = IDD_GROUP_EDIT;
    static constexpr UINT kRefillTimer = 62;

    explicit GEGDlg(CWnd* parent = nullptr);
    ~GEGDlg() override;

    void AddRow(const CString& name, const Vector& position, const CString& notes, int index);
    void SetTitle(const CString& title);
    void SetDecimals(int decimals) { m_grid.SetDecimalPlaces(decimals); }
    // The number of row records the grid holds.
    int GetRowCount() const { return int(m_grid.GetPointData().size()); }
    // The rows handed back by "Apply Changes" (0 until then).
    int GetRowsHandedBack() const { return m_rowsHandedBack; }
    // Row index (0 the first point); false when there is no such row or it is an added row left
    // without a name.
    bool GetRow(int index, GEData& row);
    int GetCoordinateSystem() const { return m_coordinateSystem; }
    CGridCtrl& GetGrid() { return m_grid; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnTimer(UINT_PTR id) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;

private:
    void OnCoordinateSystemButton();
    void ChooseCoordinateSystem(int system);
    void OnUpdateCopy(CCmdUI* ui);
    void OnUpdatePaste(CCmdUI* ui);

    CGridCtrl m_grid;
    CString m_title = "Group Edit";
    int m_clientWidth = -1;
    int m_clientHeight = -1;
    BOOL m_noBeginEdit = FALSE;
    BOOL m_noEndEdit = FALSE;
    int m_rowsHandedBack = 0;
    int m_coordinateSystem = 1;
};
