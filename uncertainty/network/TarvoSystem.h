#pragma once
// The solver levels of the network: one system per point (its three coordinates), one for the network
// (the free placement parameters of all instruments, re-solving every point per evaluation), and a
// guess system that places the position instruments by the differences of what they observe.
#include "olmarek/SystemWithHookeJeeves.h"

class Tarvo;
class TarvoPoint;

class TarvoPointSystem : public SystemSolver
{
public:
    explicit TarvoPointSystem(TarvoPoint* point);
    void ComputeResiduals(double* values) override;

    int prepared = 1;
    TarvoPoint* point;
};

class TarvoSystem : public SystemWithHookeJeeves
{
public:
    explicit TarvoSystem(Tarvo* network);
    void ComputeResiduals(double* values) override;

    Tarvo* network;
};

// Residuals: for every network point in order, the weighted differences between each pair of its
// observed places (the placement parameters of the position instruments only), times the point's weight.
class TarvoGuessSystem : public SystemSolver
{
public:
    explicit TarvoGuessSystem(Tarvo* network);
    void ComputeResiduals(double* values) override;

    Tarvo* network;
};
