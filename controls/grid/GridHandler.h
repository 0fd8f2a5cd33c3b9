#pragma once
// The base of the report grid fillers: a name and a quiet flag (nonzero: no progress display while
// filling), and the operations through which a report grid window has its grid filled, its printed
// header and footer set up, the filled grid finished before it is stored or output, and a right click
// on a cell answered. The base fills nothing and handles no click.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/grid/CGXRange.h"

class CGridControl;
class CGXProperties;

class GridHandler : public CObject
{
    DECLARE_DYNAMIC(GridHandler)
public:
    ~GridHandler() override = default;

    virtual void FillGrid(CGridControl*) {}
    virtual void SetupHeaderFooter(CGXProperties*) {}
    // Before the filled grid is stored or output.
    virtual void AdjustRows(CGridControl*) {}
    virtual void SetQuiet(int quiet) { m_quiet = quiet; }
    virtual CString GetName() const { return m_name; }
    // True when the handler showed a menu of its own; the point is in the grid's client area.
    virtual bool OnContextMenu(ROWCOL, ROWCOL, CPoint&, CGridControl*) { return false; }

protected:
    CString m_name;
    int m_quiet = 0;
};
