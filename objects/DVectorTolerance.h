#pragma once
// "Vector Tolerance": the high and low tolerance with their switches for X, Y, Z and the magnitude,
// in the program's number format.
#include "objects/VectorLimitsDialog.h"
#include "res/resource.h"

class DVectorTolerance : public VectorLimitsDialog
{
public:
    static constexpr UINT IDD = IDD_VECTOR_TOLERANCE;

    DVectorTolerance();

protected:
    void ExchangeNumber(CDataExchange* dx, int id, double& value) override;
    const char* InvertedMessage(Row row) const override;

private:
    void OnEnableAll();
    void OnDisableAll();
    // The set value becomes the high, the low or both tolerances of every row, all of them on.
    void OnSetAllHigh();
    void OnSetAllLow();
    void OnSetAllPlusMinus();
};
