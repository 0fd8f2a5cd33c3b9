#pragma once
// The two lists of the best-fit points dialog; each hands its hooks to the dialog, which knows the pairs
// and the statistics behind the rows.
#include "olmarek/ui/FancyList.h"

class DBestFitPoints;

// One row per pair; the row's data value is the pair's index.
class BestFitFancyList : public FancyList
{
public:
    explicit BestFitFancyList(DBestFitPoints& dialog) : m_dialog(dialog) {}

    int GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font) override;
    int GetToolTip(int item, int column, CString& tip) override;
    int SortCompareOperator(int column, int item1, int item2, BOOL descending) override;
    void OnCheckChange(int item, BOOL checked) override;
    void OnRClick(CPoint screenPoint, int item, int column) override;

private:
    DBestFitPoints& m_dialog;
};

// The statistics and motion rows; the row's data value is its row number.
class BestFitResultsFancyList : public FancyList
{
public:
    explicit BestFitResultsFancyList(DBestFitPoints& dialog) : m_dialog(dialog) {}

    int GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font) override;

private:
    DBestFitPoints& m_dialog;
};
