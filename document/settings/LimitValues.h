#pragma once
// The four values of a tolerance as a dialog edits them: each limit with its switch.
#include "platform/core/WinTypes.h"

class CDataExchange;
class Tolerance;

struct LimitValues
{
    void Load(const Tolerance& tolerance);
    void Store(Tolerance& tolerance) const;
    // Exchanges the values with a high check and entry and a low check and entry, the entries at the
    // program's display precision.
    void Exchange(CDataExchange* dx, int highOnId, int highId, int lowOnId, int lowId);
    // The same with the framework's plain number exchange.
    void ExchangePlain(CDataExchange* dx, int highOnId, int highId, int lowOnId, int lowId);
    // Both limits on with the high one below the low one.
    bool IsInverted() const { return highOn && lowOn && high < low; }
    // False, after telling the operator, when the limits are inverted.
    bool ConfirmOrder() const;

    int highOn = 0;
    double high = 0.0;
    int lowOn = 0;
    double low = 0.0;
};
