#pragma once
// "Vector Constraints": the high and low limit with their switches for X, Y, Z and the magnitude,
// in the framework's plain number format.
#include "objects/VectorLimitsDialog.h"
#include "res/resource.h"

class DVectorConstraints : public VectorLimitsDialog
{
public:
    static constexpr UINT IDD = IDD_VECTOR_CONSTRAINTS;

    DVectorConstraints();

protected:
    void ExchangeNumber(CDataExchange* dx, int id, double& value) override;
    const char* InvertedMessage(Row row) const override;

private:
    // Every value zero, the X, Y and Z limits on and the magnitude's off.
    void OnNominal();
    void OnNone();
    // The set value becomes the high, the low or both limits of every row; X, Y and Z are switched
    // on, the magnitude's switches stay as they are.
    void OnSetAllHigh();
    void OnSetAllLow();
    void OnSetAllPlusMinus();
};
