#pragma once
// The cell of a custom prompt row: its browse button calls the row's picker instead of a file
// chooser, and the picker's answer is stored as if the operator had typed it.
#include "platform/loop/Msg.h"
#include "platform/ui/propertygrid/ExtGridCells.h"

class CBKWPropertyValueStringCustomPrompt;
class CBKWPropertyValueStringCustomPromptCB;

class CExtGridCellStringCustomPrompt : public CExtGridCellFile
{
    DECLARE_SERIAL(CExtGridCellStringCustomPrompt)
public:
    void OnButtonPressed(CExtPropertyGridWnd& grid) override;
    // The picker's answer: null does nothing; otherwise the cell shows the text, the owning value
    // stores it and its grid control hears of a completed input, and the grid is redrawn.
    void SetPromptResult(const CString* text);
    // The file cell's data, then one byte (0 written, ignored when read).
    void Serialize(CArchive& ar) override;
    void Assign(const CExtGridCell& other) override;

    CBKWPropertyValueStringCustomPrompt* m_owningValue = nullptr;
    CBKWPropertyValueStringCustomPromptCB* m_callback = nullptr;

private:
    // The grid window of the last button press, held by its handle: the grid may be gone when the
    // picker answers.
    HWND m_gridWindow = nullptr;
};
