#pragma once
// A step of the same plan by its index from 0: typed, or referred to a step itself (its index), to
// another step id or to an integer argument.
#include "plans/arguments/MPArguement.h"

class MPArgReturnInt;

class MPStepIDArguement : public MPArguement
{
    DECLARE_SERIAL(MPStepIDArguement)
public:
    MPStepIDArguement();
    // The own index, or the reference text in mode "Reference".
    CString GetDisplayText() override;
    CString GetValueText() override;
    // Takes a whole number; false, value unchanged, for any other text.
    int SetValueText(const CString& text) override;
    MPArguement* Clone() override;

private:
    MPArgReturnInt& Own() const;
};
