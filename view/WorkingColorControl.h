#pragma once
// The colour swatch of the colour tool bar: filled with the job's working colour; a click opens
// "Working Color".
#include "platform/gdi/CGdiObject.h"
#include "platform/ui/docking/CExtScrollWnd.h"

class WorkingColorControl : public CExtLabel
{
    DECLARE_DYNAMIC(WorkingColorControl)
public:
    // The colour the swatch shows: the active job's working colour, blue without a job.
    static COLORREF ShownColor();

protected:
    // The reflected colour request and click of the static control.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    CBrush m_brush;
};
