#pragma once
// The job's scale bars whose two ends are network points: reported, or length constraints of the
// adjustment when the overall weight is not 0.
#include "olmarek/BKWObArray.h"

class DoubleArray;
class Tarvo;
class TarvoPoint;

class TarvoScaleBar : public CObject
{
public:
    bool IsActive() const { return weight != 0.0 && computed; }

    CString nameA, nameB;
    double nominalLength = 10.0;
    double uncertainty = 0.001;
    double weight = 1.0;
    BYTE computed = 0;
    double measuredLength = 0.0;
    double error = 0.0;
    double weightedError = 0.0;
    TarvoPoint* pointA = nullptr;
    TarvoPoint* pointB = nullptr;
};

class TarvoScaleBarList : public CObject, public BKWObArray<TarvoScaleBar>
{
public:
    explicit TarvoScaleBarList(Tarvo* network) : network(network) {}

    // Returns the number of job scale bars.
    int BuildFromJob();
    int ComputeErrors();
    int CountConstraints() const;
    void GetConstraintErrors(DoubleArray& out) const;
    int GetErrors(DoubleArray& out) const;
    void GetSummary(CString& out) const;
    // separatorKind: 1 tab, 0 two tabs, 2 comma, anything else a blank.
    void AppendReport(CStringArray& lines, int separatorKind) const;
    // The bars keep their calibrated lengths in every Monte Carlo run.
    void BeginSimulation() {}
    void PerturbLengths() {}
    void EndSimulation() {}

    double overallWeight = 0.0;
    Tarvo* network;
};
