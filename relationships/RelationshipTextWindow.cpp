// A relationship's text window: a watch window whose grid and boxes the relationship's kind gives.
#include "instruments/modes/DWatchWindow.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/ui/DlgFontCode.h"
#include "relationships/Relationship.h"
#include "olmarek/BKWObArray.h"

namespace
{
// The kinds number their boxes column by column; the window keeps them row by row.
struct TextWindowGrid {
    int rows;
    int columns;
    int WindowIndex(int box) const { return (box % rows) * columns + box / rows; }
};

TextWindowGrid GridOf(const DoubleArray& widths, const DoubleArray& heights)
{
    return {int(heights.GetSize()) + 1, int(widths.GetSize()) + 1};
}
} // namespace

void Relationship::AddWatchWindow()
{
    if (m_textWindow.IsAlreadyPopped(true))
        return;
    DoubleArray widths, heights;
    GetTextWindowLayout(widths, heights);
    CWordArray group;
    GetTextWindowFontGroup(group);
    const TextWindowGrid grid = GridOf(widths, heights);
    CWordArray windowGroup;
    for (INT_PTR i = 0; i < group.GetSize(); ++i)
        windowGroup.Add(WORD(grid.WindowIndex(group[i])));
    auto* window = new DWatchWindow(m_name, &m_textWindow, nullptr);
    window->BuildTextBoxes(heights, widths, windowGroup);
    if (!DlgFontCode::PreModelessWithFont(window, DWatchWindow::IDD)) {
        delete window;
        return;
    }
    window->ShowWindow(SW_SHOW);
    EvaluateIfShown();
    RefreshTextWindow();
}

void Relationship::ShowTextWindow(bool open)
{
    if (open)
        AddWatchWindow();
    else
        m_textWindow.CloseDialog();
}

void Relationship::RefreshTextWindow()
{
    auto* window = dynamic_cast<DWatchWindow*>(m_textWindow.GetDlg());
    if (!IsTextWindowOpen() || !window)
        return;
    DoubleArray widths, heights;
    GetTextWindowLayout(widths, heights);
    const TextWindowGrid grid = GridOf(widths, heights);
    BKWObArray<TextBoxData> boxes;
    BuildTextBoxes(boxes);
    for (std::size_t box = 0; box < boxes.GetSize(); ++box)
        window->ApplyTextBoxData(grid.WindowIndex(int(box)), boxes[box]);
    window->Redraw();
}
