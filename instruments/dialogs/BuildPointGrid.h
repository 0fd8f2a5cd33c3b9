#pragma once
// The point grid of the automatic measurement window as the window uses it. The grid window itself
// (CSubGrid) lives with the program's other grid windows and registers how it is made.
#include "platform/grid/CGXGridWnd.h"
#include "platform/grid/CGXProperties.h"

#include <memory>

class DBuild;

class BuildPointGrid : public CGXGridWnd
{
public:
    using Maker = std::unique_ptr<BuildPointGrid> (*)();
    static void RegisterMaker(Maker maker);
    // A new grid window; null when no grid window registered.
    static std::unique_ptr<BuildPointGrid> Make();

    // Receives the mouse reports.
    virtual void SetOwner(DBuild* owner) = 0;
    virtual void SetStandardStyle() = 0;
    virtual void SetCellBackgroundColor(ROWCOL row, ROWCOL col, COLORREF color) = 0;
    virtual void SetRowBackgroundColor(ROWCOL row, COLORREF color) = 0;
    virtual void SetCellTextColor(ROWCOL row, ROWCOL col, COLORREF color) = 0;
    virtual void SetRowPicturePlain(ROWCOL row) = 0;
    virtual void SetRowPictureAnchor(ROWCOL row) = 0;
    virtual void SetRowPictureIgnored(ROWCOL row) = 0;
    virtual void SetRowPictureMeasured(ROWCOL row) = 0;
    // While busy, left and right clicks are not reported.
    virtual BOOL IsBusy() const = 0;
    virtual void SetBusy(int busy) = 0;
    // False, with the reason in error, when the file could not be written.
    virtual bool ExportWorkbook(const CString& path, const CGXRange& range, CString* error) = 0;
    virtual bool ExportText(const CString& path, const CGXRange& range, CString* error) = 0;

    // The current cell: the one selected cell.
    void SetCurrentCell(ROWCOL row, ROWCOL col);
    // False when no cell is current.
    bool GetCurrentCell(ROWCOL& row, ROWCOL& col) const;

    // Print margins, colour printing and the header buttons.
    CGXProperties& GetProperties() { return m_properties; }
    const CGXProperties& GetProperties() const { return m_properties; }
    // The mouse wheel scrolls the rows only once switched on.
    void EnableMouseWheel(bool on) { m_mouseWheel = on; }
    bool IsMouseWheelEnabled() const { return m_mouseWheel; }
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

private:
    CGXProperties m_properties;
    bool m_mouseWheel = false;
};
