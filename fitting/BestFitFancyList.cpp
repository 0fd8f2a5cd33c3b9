#include "fitting/BestFitFancyList.h"

#include "fitting/DBestFitPoints.h"

int BestFitFancyList::GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background,
                                             CFont*& font)
{
    FancyList::GetItemCustomDrawSpecs(item, column, text, background, font);
    m_dialog.GetPointCellColors(item, column, text, background);
    return 1;
}

int BestFitFancyList::GetToolTip(int item, int column, CString& tip)
{
    FancyList::GetToolTip(item, column, tip);
    return m_dialog.GetPointToolTip(item, column, tip);
}

int BestFitFancyList::SortCompareOperator(int column, int item1, int item2, BOOL descending)
{
    return m_dialog.ComparePairs(column, item1, item2, descending);
}

void BestFitFancyList::OnCheckChange(int item, BOOL checked)
{
    FancyList::OnCheckChange(item, checked);
    m_dialog.OnPairCheckChange(item, checked);
}

void BestFitFancyList::OnRClick(CPoint screenPoint, int item, int column)
{
    FancyList::OnRClick(screenPoint, item, column);
    m_dialog.EditSelectedPairs();
}

int BestFitResultsFancyList::GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background,
                                                    CFont*& font)
{
    FancyList::GetItemCustomDrawSpecs(item, column, text, background, font);
    m_dialog.GetResultsCellColors(item, column, text, background);
    return 1;
}
