#pragma once
// "Hole Tolerance": three buttons that edit the centre, diameter and angle tolerance of a hole.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class HoleTolerance;

class DHoleTolerance : public CDialog
{
public:
    static constexpr UINT IDD = IDD_HOLE_TOLERANCE;

    explicit DHoleTolerance(HoleTolerance& tolerance, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    HoleTolerance& m_tolerance;
};
