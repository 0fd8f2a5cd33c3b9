#pragma once
// "Point List": a modeless list of one point group's points with their working-frame coordinates
// (Cartesian, cylindrical or spherical) and first note lines. Names can be edited in place; rows can
// be sorted, copied and exported. The group keeps it current while it is open.
#include "document/remote/RemoteVXWndViewable.h"
#include "olmarek/ui/FancyList.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Container;
class DPointList;
class TargetIndex;

class DPointList : public CDialog, public ModelessDialogHelper, public RemoteVXWndViewable
{
public:
    static constexpr UINT IDD = IDD_POINT_LIST;

    class PointListFancyList : public FancyList
    {
    public:
        int SortCompareOperator(int column, int item1, int item2, BOOL descending) override;
        void OnLabelEdited(int item, const CString& text) override;
        DPointList* m_owner = nullptr;
    };

    DPointList(ModelessDialogTracker* tracker, Container* group);

    // Without an index every row is rebuilt; with one, that point's row is refilled (appended when
    // it has none) and scrolled into view.
    void UpdateList(const TargetIndex* index = nullptr);
    // 1 Cartesian, 2 cylindrical, 3 spherical; the headings follow and the rows are rebuilt.
    void SetCoordinateMode(int mode);
    int GetCoordinateMode() const { return m_coordinateMode; }
    PointListFancyList& GetList() { return m_list; }
    void OnExport();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override { DestroyWindow(); }
    void OnCancel() override { DestroyWindow(); }
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    void FillRow(int row, int point);
    bool WorkingPosition(int point, Vector& position) const;
    void OnCoordinateMenu();

    PointListFancyList m_list;

public:
    // Set by the opener: the saved window placement is not restored.
    int m_keepPlacement = 0;

private:
    int m_coordinateMode = 1;
    Container* m_group;
};
