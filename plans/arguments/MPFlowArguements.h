#pragma once
// Integer arguments of a plan's process flow: a step id (a jump target or a step of a range), a
// counter declared by "Create Counter", and the reference through which the counting commands reach
// a counter.
#include "plans/arguments/MPArguement.h"

class MPArgReturnInt;

// A step index of the same plan, typed or referred to a step (its index) or to an integer.
class MPStepIDArguement : public MPArguement
{
    DECLARE_SERIAL(MPStepIDArguement)
public:
    MPStepIDArguement();
    CString GetDisplayText() override;
    CString GetValueText() override;
    int SetValueText(const CString& text) override;
    MPArguement* Clone() override;
    MPArgReturnInt& Own() const;
};

// A count that a plan counts with; only typed. It remembers the count its "Create Counter" step
// first found, for as long as the argument object lives (neither stored nor copied).
class MPCounterArguement : public MPArguement
{
    DECLARE_SERIAL(MPCounterArguement)
public:
    MPCounterArguement();
    CString GetDisplayText() override;
    CString GetValueText() override;
    int SetValueText(const CString& text) override;
    MPArguement* Clone() override;
    MPArgReturnInt& Own() const;

    // False, nothing changed, when a start value is already remembered.
    bool RememberStartValue(int value);
    // False while no start value is remembered.
    bool GetStartValue(int& value) const;

private:
    BYTE m_startValueRemembered = 0;
    LONG m_startValue = -99999;
};

// The counter a counting command changes; only a reference to a counter.
class MPCounterRefArguement : public MPArguement
{
    DECLARE_SERIAL(MPCounterRefArguement)
public:
    MPCounterRefArguement();
    // Never typed into.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    MPArguement* Clone() override;
};
