#pragma once
// The base of the report grid fillers: a name and a quiet flag (no progress display), and the
// operations through which a grid window fills, sets up for printing and refits its grid.
#include "platform/core/CString.h"
#include "platform/grid/CGXRange.h"

class CGridControl;
class CGridProperties;

class GridHandler
{
public:
    virtual ~GridHandler() = default;

    virtual void FillGrid(CGridControl*) {}
    virtual void SetupHeaderFooter(CGridProperties*) {}
    virtual void AdjustRows(CGridControl*) {}
    virtual void SetQuiet(bool quiet) { m_quiet = quiet; }
    virtual CString GetName() const { return m_name; }
    // True when the handler showed a menu of its own.
    virtual bool OnContextMenu(ROWCOL, ROWCOL, CPoint, CGridControl*) { return false; }

protected:
    CString m_name;
    bool m_quiet = false;
};
