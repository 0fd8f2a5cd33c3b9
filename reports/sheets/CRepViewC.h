#pragma once
// The "Coordinates" sheet: one row per point of every point group of the active collection, in the
// working frame in Cartesian, cylindrical or polar coordinates, with the instruments that measured
// it and its coordinate uncertainty. Groups longer than the job's row limit end in a "-More-" row
// that lists them whole when clicked ("-Truncate-" cuts them again); the group and point notes
// follow in a notes section. Uncertainties are shown as the points hold them and computed on demand.
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "reports/sheets/CRepView.h"

class Collection;
class Container;
class Target;

class CRepViewC : public CRepView
{
    DECLARE_DYNCREATE(CRepViewC)
public:
    // The coordinate systems, also the positions of their entries in the context menu.
    enum { Cartesian = 4, Cylindrical = 5, Polar = 6 };
    // The sheet's pop-up of the report sheets' context menu.
    static constexpr int kMenuPopup = 0;

    CRepViewC();

    void OnInitialUpdate() override;
    void BuildSheet() override;
    int CountPointRows();
    int CountNoteRows();
    // Writes the groups from row 3; the next free row.
    ROWCOL FillPointGroups();
    ROWCOL AddNotesSection(ROWCOL row);
    // For each instrument of the active collection its index when it measured the point, else "_".
    CString FormatMeasuredBy(const Target& point) const;
    // The point's uncertainty computed from its measurements and its row rewritten; true when the row
    // holds a point.
    bool ComputeRowUncertainty(ROWCOL row);
    void UpdateRowUncertainty(const TargetRef& point, ROWCOL row);

    // The point shown in the row; null for other rows.
    const TargetRef* GetRowTarget(ROWCOL row) const;

    void OnComputeSelectedUncertainties();
    void OnComputeAllUncertainties();
    void OnCartesian();
    void OnCylindrical();
    void OnPolar();

    BOOL OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

    BKWObArray<TargetRef> m_rowTargets;
    int m_totalRows = 0;
    int m_coordinateSystem = Cartesian;

private:
    Collection* ActiveCollection() const;
    void SetRowTarget(ROWCOL row, TargetRef* point);
    // Columns 7 to 10 from the point's uncertainty field; false when it yields no statistics.
    bool WriteUncertainty(const Target& point, ROWCOL row);
    void ComputeRows(const std::vector<ROWCOL>& rows);
    // The group shown in the row above a paging row; null when that row holds no point.
    Container* GroupAbove(ROWCOL row) const;
};
