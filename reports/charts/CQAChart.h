#pragma once
// The window of the SPC chart control in the chart window. The chart program drives the control
// through its late-bound calls (GetControl); a click on a subgroup's point raises the control's
// event 2 (0, zero-based subgroup index) to the handler the owner sets. The window keeps a picture
// of the chart at its size, which the desktop shows.
#include "platform/ui/CWnd.h"
#include "platform/ui/PictureWindow.h"
#include "reports/charts/spc/SpcChartControl.h"

#include <functional>
#include <memory>

class CDC;
class CImageDC;

class CQAChart : public CWnd, public PictureWindow
{
    DECLARE_DYNCREATE(CQAChart)
public:
    // The class id of the outside SPC chart control; the program's own chart window stands in its place.
    static constexpr const char* kControlClassId = "{678280E0-C61D-11CF-9F73-00006E2FA3B6}";

    CQAChart();
    ~CQAChart() override;

    // Creates the chart control as a child of the parent, without persisted state, storage or
    // licence key; true when it was created.
    BOOL Create(LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    ChartDispatch& GetControl() { return m_control; }
    const SpcChartControl& GetChartControl() const { return m_control; }
    // Draws the chart over the window's client area.
    void Render(CDC& dc) const;
    // Draws the picture anew at the window's size and repaints.
    void Redraw();
    const CImageDC* GetPicture() const override { return m_picture.get(); }
    void SetEventHandler(std::function<void(int, int)> handler) { m_onEvent = std::move(handler); }

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    SpcChartControl m_control;
    std::unique_ptr<CImageDC> m_picture;
    std::function<void(int, int)> m_onEvent;
};
