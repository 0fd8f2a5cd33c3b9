#pragma once
// The option sets of control charts. The class of a chart's option set decides its kind; its fields
// hold the chart's name, titles, labels, limits and colouring, and DrawChart fills and draws the
// SPC chart control from the chart's subgroups.
#include "olmarek/Vector2D.h"
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"

class ChartDispatch;
class CWnd;
class Wiggle;
class WiggleData;

class WiggleOpt : public CObject
{
    DECLARE_SERIAL(WiggleOpt)
public:
    void Serialize(CArchive& ar) override;

    virtual WiggleOpt* Clone() const { return nullptr; }
    // Fills and draws the chart control (a CQAChart) from the subgroups; true when drawn.
    virtual bool DrawChart(const WiggleData& data, CWnd& chart);
    // The kind's modal options dialog; the item is redrawn when options are applied.
    virtual void EditOptions(Wiggle& item);
    virtual int GetValuesPerItem() const { return 1; }

    void CopyFrom(const WiggleOpt& other);

    CString name;
    CString title;
    CString subtitle;
    CStringArray notes;
    CString yAxisLabel;
    CString xAxisLabel;
    int rainbowColoring = 0;
    int showControlLimits = 1;
    double controlLimitOrdinate = 3.0;
    int lowLimitOn = 0;
    double lowLimit = -1.0;
    int highLimitOn = 0;
    double highLimit = 1.0;

protected:
    // Titles, colouring, upper and lower tolerance limits and the white background.
    void SetUpChart(ChartDispatch& chart) const;
    // Control limits shown or not, at the ordinate.
    void SetUpControlLimits(ChartDispatch& chart) const;
    // The subgroups with their values and labels.
    void FillChartData(const WiggleData& data, ChartDispatch& chart) const;
};

class WiggleOptIndivXMovingR : public WiggleOpt
{
    DECLARE_SERIAL(WiggleOptIndivXMovingR)
public:
    void Serialize(CArchive& ar) override;
    WiggleOpt* Clone() const override;
    bool DrawChart(const WiggleData& data, CWnd& chart) override;
    void EditOptions(Wiggle& item) override;

private:
    // The statistics panel under the program's identification text.
    void WriteStatistics(ChartDispatch& chart) const;
};

class WiggleOptBullseye : public WiggleOpt
{
    DECLARE_SERIAL(WiggleOptBullseye)
public:
    WiggleOptBullseye();
    void Serialize(CArchive& ar) override;
    WiggleOpt* Clone() const override;
    bool DrawChart(const WiggleData& data, CWnd& chart) override;
    void EditOptions(Wiggle& item) override;
    int GetValuesPerItem() const override { return 2; }

    void CopyFrom(const WiggleOptBullseye& other);

    int manualScale = 0;
    double scaleRadius = 10.0;
    int manualOrigin = 1;
    Vector2D origin;
};

class WiggleOptRun : public WiggleOpt
{
    DECLARE_SERIAL(WiggleOptRun)
public:
    void Serialize(CArchive& ar) override;
    WiggleOpt* Clone() const override;
    bool DrawChart(const WiggleData& data, CWnd& chart) override;
    void EditOptions(Wiggle& item) override;
};
