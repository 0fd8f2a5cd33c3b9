#pragma once
// The base of every dialog that hosts a grid window: the hooks through which the grid reports the
// operator's mouse actions to its owner.
#include "platform/core/Arrays.h"
#include "platform/grid/CGXRange.h"
#include "platform/ui/CDialog.h"

class GridDialog : public CDialog
{
public:
    // The base takes no template: the derived dialog names its own when its window is made (a modal
    // run prepared with it, a modeless window created from it).
    GridDialog() = default;
    explicit GridDialog(UINT, CWnd* parent = nullptr) { m_pParentWnd = parent; }
    GridDialog(LPCTSTR, CWnd* parent) { m_pParentWnd = parent; }

    // After the grid handled a left-button release.
    virtual void OnGridLButtonUp(int, UINT) {}
    virtual void OnGridNotify(int, int, int, int) {}
    // Before the grid handles a double click; false swallows it.
    virtual bool CanGridDblClk() { return true; }
    // A double click on a cell, when the grid's double-click notification is on.
    virtual void OnGridCellDblClk(ROWCOL, ROWCOL) {}
    // A right click on a cell, before the grid's own handling; x and y in the grid's client area.
    virtual void OnGridRButtonClicked(ROWCOL, ROWCOL, int, int) {}
    virtual void OnGridCellToggled(ROWCOL, ROWCOL, int) {}
    virtual void OnGridChoiceSelected(ROWCOL, ROWCOL, int, const CStringArray&, const CString&) {}
};
