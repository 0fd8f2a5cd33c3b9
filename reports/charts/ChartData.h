#pragma once
// The data a chart draws: named series of values (point i at x = i) and their value range.
#include <memory>
#include <vector>

#include "olmarek/GenVec.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class SeriesBase : public CObject
{
public:
    CString m_name = "Undefined";
    COLORREF m_colour = RGB(255, 0, 0);
    int m_penWidth = 1;
    BOOL m_visible = 1; // hidden series take no part in ranges, drawing or the legend
};

class Series : public SeriesBase
{
public:
    GenVec m_values;
};

class ChartData : public CObject
{
public:

    // The range of every value of the visible series; with none, minimum stays above maximum.
    void ComputeMinMax();
    int CountVisible() const;
    void DeleteAll() { m_series.clear(); }
    Series& AddSeries();
    // The series at an index; outside the array, CInvalidArgException.
    Series& GetSeries(int index) const;

    double m_maximum = -1000000.0;
    double m_minimum = 1000000.0;
    std::vector<std::unique_ptr<Series>> m_series;
};
