#pragma once
// The "Observations" sheet: one row per measurement of every point of every point group of the
// active collection: the instrument, the raw observation (azimuth, elevation and distance, or X, Y
// and Z for Cartesian instruments), time, user, whether it is used, and a theodolite's point error.
// Long groups end in a clickable "-More-" row as on the Coordinates sheet. Angles follow the angle
// format of the sheet's format record, which its "Units" commands choose.
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "reports/sheets/CRepView.h"

class Collection;
class Container;

class CRepViewM : public CRepView
{
    DECLARE_DYNCREATE(CRepViewM)
public:
    // The sheet's pop-up of the report sheets' context menu.
    static constexpr int kMenuPopup = 1;

    CRepViewM();

    void OnInitialUpdate() override;
    void BuildSheet() override;
    int CountObservationRows();
    void FillObservations();
    // The point of the row; null for other rows.
    const TargetRef* GetRowTarget(ROWCOL row) const;
    // The angle format of the sheet's format record: 0 decimal degrees, 1 degrees-minutes-seconds, 2 gons.
    int GetAngleFormat() const;
    void SetAngleFormat(int format);

    BOOL OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

    BKWObArray<TargetRef> m_rowTargets;
    int m_totalRows = 0;

private:
    Collection* ActiveCollection() const;
    void SetRowTarget(ROWCOL row, const TargetRef& point);
};
