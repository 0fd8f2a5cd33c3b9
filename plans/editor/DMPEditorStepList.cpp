#include "plans/editor/DMPEditorStepList.h"

#include "plans/MPWrapper.h"

namespace
{

constexpr int longestTip = 80;
constexpr char elision[] = " [...] ";
constexpr int elisionLength = int(sizeof elision - 1);

} // namespace

int DMPEditor::StepListFancyList::GetItemCustomDrawSpecs(int item, int column, COLORREF& text,
                                                          COLORREF& background, CFont*& font)
{
    const int shown = FancyList::GetItemCustomDrawSpecs(item, column, text, background, font);
    const MPStep* step = m_editor.GetPlan().GetStepAt(item);
    if (!step || (!step->m_rem && !step->m_breakpoint))
        return shown;
    if (!m_markedFontMade) {
        LOGFONT description{};
        if (const CFont* current = GetFont())
            current->GetLogFont(&description);
        description.lfWeight = FW_SEMIBOLD;
        m_markedFont.CreateFontIndirect(&description);
        m_markedFontMade = true;
    }
    text = step->m_rem ? RGB(196, 196, 196) : RGB(255, 128, 0);
    font = &m_markedFont;
    return 1;
}

void DMPEditor::StepListFancyList::OnRClick(CPoint screenPoint, int item, int)
{
    // The click has selected its line; the step editor follows before the popup acts on it.
    if (item >= 0 && item != m_editor.GetSelectedStep())
        m_editor.SelectStep();
    m_editor.ShowStepMenu(screenPoint);
}

int DMPEditor::StepListFancyList::GetToolTip(int item, int column, CString& tip)
{
    const int row = GetItemFromRow(DWORD_PTR(item));
    if (row < 0)
        return 0;
    tip = ShortenedLine(GetItemText(row, column));
    return 1;
}

CString DMPEditor::StepListFancyList::ShortenedLine(const CString& line)
{
    if (line.GetLength() <= longestTip)
        return line;
    int kept = 0;
    while (2 * (kept + 1) + elisionLength < longestTip)
        ++kept;
    return line.Left(kept) + elision + line.Right(kept);
}
