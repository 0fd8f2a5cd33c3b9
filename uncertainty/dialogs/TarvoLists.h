#pragma once
// The list controls of the network dialogs. Each row's data value is the index of the shown object
// in its network list; the hooks read the network through the owning dialog when they are called.
#include "olmarek/ui/FancyList.h"

class DTarvo;
class DTarvoPointProp;
class DTarvoScaleBars;
class Tarvo;

// A weight typed into a row's first cell: the number at the start of the text, or none.
bool ReadTypedWeight(const CString& text, double& weight);
// A number as the network lists show it: display rounding, then the given decimals.
CString FormatTarvoNumber(double value, int decimals);

// The base of the network lists: rows keep the list's colours, stay in fill order unless a list
// sorts them, and a weight typed into a row's first cell is stored and shown rounded.
class TarvoWeightList : public FancyList
{
public:
    int GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font) override;
    int SortCompareOperator(int column, int item1, int item2, BOOL descending) override;
    void OnLabelEdited(int item, const CString& text) final;

protected:
    // The weight the item's row edits, or null when the item is out of range.
    virtual double* WeightOf(int item) = 0;
    // Decimals of the shown weights.
    virtual int WeightDecimals() const = 0;
};

// One row per network instrument; the check box is the instrument's moving flag.
class DTarvoInstList : public TarvoWeightList
{
public:
    explicit DTarvoInstList(DTarvo& owner) : m_owner(owner) {}

    int GetToolTip(int item, int column, CString& tip) override;
    void OnCheckChange(int item, BOOL checked) override;

private:
    double* WeightOf(int item) override;
    int WeightDecimals() const override;

    DTarvo& m_owner;
};

// One row per network point.
class DTarvoPointList : public TarvoWeightList
{
public:
    explicit DTarvoPointList(DTarvo& owner) : m_owner(owner) {}

    int GetToolTip(int item, int column, CString& tip) override;
    int SortCompareOperator(int column, int item1, int item2, BOOL descending) override;

private:
    double* WeightOf(int item) override;
    int WeightDecimals() const override;

    DTarvo& m_owner;
};

// One row per observation of the point of a point properties dialog.
class DTarvoPointPropFancyList : public TarvoWeightList
{
public:
    explicit DTarvoPointPropFancyList(DTarvoPointProp& owner) : m_owner(owner) {}

    int GetToolTip(int item, int column, CString& tip) override;
    int SortCompareOperator(int column, int item1, int item2, BOOL descending) override;

private:
    double* WeightOf(int item) override;
    int WeightDecimals() const override;

    DTarvoPointProp& m_owner;
};

// One row per scale bar, in the network's order, without tool tips.
class DTarvoScaleBarListCtrl : public TarvoWeightList
{
public:
    explicit DTarvoScaleBarListCtrl(DTarvoScaleBars& owner) : m_owner(owner) {}

private:
    double* WeightOf(int item) override;
    int WeightDecimals() const override;

    DTarvoScaleBars& m_owner;
};
