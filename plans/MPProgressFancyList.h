#pragma once
// The step list of the run panel: one row per step, commented-out steps in light grey and steps with
// a breakpoint in orange, both in an italic semi-bold font.
#include "olmarek/ui/FancyList.h"
#include "platform/ui/CFont.h"

class DMeasPlan;

class MPProgressFancyList : public FancyList
{
public:
    explicit MPProgressFancyList(DMeasPlan* panel);

    int GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font) override;
    // Blue text on the background: yellow while the plan is the active plan, grey otherwise.
    void SetColors(COLORREF background);
    COLORREF GetListTextColor() const { return m_textColor; }
    COLORREF GetListBackgroundColor() const { return m_backgroundColor; }

private:
    DMeasPlan* m_panel;
    CFont m_font;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_backgroundColor = RGB(255, 255, 255);
    bool m_fontMade = false;
};
