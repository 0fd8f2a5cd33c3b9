#pragma once
// Older surfaces described by lists of parametric curves, read from job files. PSurface holds the
// defining curves and a second list that every update empties; Surface is the "Bi-Param Surface".
#include "objects/PCurve.h"
#include "objects/SurfBase.h"

#include <memory>
#include <vector>

class PSurface : public SurfBase
{
    DECLARE_SERIAL(PSurface)
public:
    PSurface() = default;
    PSurface(const PSurface&) = delete;
    PSurface& operator=(const PSurface&) = delete;

    // Version byte, the division counts, both curve lists, then the whole SurfBase record.
    void Serialize(CArchive& ar) override;
    // Empties the second list and takes the placement; no grid is drawn.
    void UpdateGeometry() override;
    // The factor is not applied.
    void Scale(double factor) override;
    // Empties both lists, then takes a copy of every listed curve that can copy itself; answers 1.
    virtual int SetCurves(const std::vector<PCurve*>& curves);

    std::vector<std::unique_ptr<PCurve>> curves;
    std::vector<std::unique_ptr<PCurve>> derivedCurves;
};

class Surface : public PSurface
{
    DECLARE_SERIAL(Surface)
public:
    // A version-0 record cannot be read: the operator is told and the job load is abandoned.
    void Serialize(CArchive& ar) override;
    CString GetTypeName() override { return "Bi-Param Surface"; }

    BYTE flag = 0;
    double parameter = 1.0;
};
