#pragma once
// Tolerances on the three components and the length of a vector, set in the vector tolerance dialog
// or referred to another such argument.
#include "objects/VectorTolerance.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"

// No tolerance set when new.
class MPArgReturnVectorTolerance : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnVectorTolerance)
public:
    // Version byte 0, the tolerance's own record.
    void Serialize(CArchive& ar) override;
    virtual void Assign(const MPArgReturnVectorTolerance& other) { m_value.Copy(other.m_value); }
    // The limits of the four tolerances, switched on or not.
    bool HoldsFiniteNumbers() const override;

    VectorTolerance m_value;
};

class MPVectorToleranceArguement : public MPArguement
{
    DECLARE_SERIAL(MPVectorToleranceArguement)
public:
    MPVectorToleranceArguement();
    // Never typed.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    // In "Enter Values": the vector tolerance dialog on the value.
    void Edit() override;
    // "X ", "Y ", "Z " and "Mag" for each tolerance that is set; the reference text in "Reference".
    CString GetDisplayText() override;
    CString GetValueText() override;
    MPArguement* Clone() override;
    MPArgReturnVectorTolerance& Own() const;
};
