/*
 * Colours the rows of a plan's step list as they are drawn. The base list answers first, the
 * stored text and background colours then replace its choice, and a commented-out or breakpoint
 * step overrides the text colour and font last. Rows are matched to steps by index through the
 * panel's plan, so a row without a step keeps the plain colours.
 */
#include "plans/MPProgressFancyList.h"

#include "plans/DMeasPlan.h"
#include "plans/MPWrapper.h"

MPProgressFancyList::MPProgressFancyList(DMeasPlan* panel) : m_panel(panel) {}

int MPProgressFancyList::GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background,
                                                CFont*& font)
{
    FancyList::GetItemCustomDrawSpecs(item, column, text, background, font);
    text = m_textColor;
    background = m_backgroundColor;
    const MPWrapper* plan = m_panel ? m_panel->GetPlan() : nullptr;
    const MPStep* step = plan ? plan->GetStepAt(item) : nullptr;
    if (!step)
        return 1;
    // Made once, at the first row that has a step, from the list's font at that moment; a later
    // change of the list's font does not reach it.
    if (!m_fontMade) {
        LOGFONT description{};
        if (const CFont* current = GetFont())
            current->GetLogFont(&description);
        description.lfItalic = TRUE;
        description.lfWeight = FW_SEMIBOLD;
        m_font.CreateFontIndirect(&description);
        m_fontMade = true;
    }
    // Tested before the breakpoint, so a step with both flags is shown in grey.
    if (step->m_rem) {
        text = RGB(196, 196, 196);
        font = &m_font;
    } else if (step->m_breakpoint) {
        text = RGB(255, 128, 0);
        font = &m_font;
    }
    return 1;
}

void MPProgressFancyList::SetColors(COLORREF background)
{
    m_textColor = RGB(0, 0, 255);
    m_backgroundColor = background;
    FancyList::SetColors(background, m_textColor);
}
