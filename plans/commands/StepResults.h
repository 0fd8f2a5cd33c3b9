#pragma once
// Writes a body's results into its result arguments, one after another from a first index: each
// write reads the argument with its type code first, so a wrong argument fails the step there and
// the results written before it stay.
#include "olmarek/Vector.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"

class StepResults
{
public:
    StepResults(MPStep& step, int first) : m_step(step), m_next(first) {}

    StepResults& Vec(const Vector& value) { return Put<MPArgReturnVector>(105, value); }
    StepResults& Real(double value) { return Put<MPArgReturnDouble>(101, value); }
    StepResults& Integer(LONG value) { return Put<MPArgReturnInt>(100, value); }
    StepResults& Text(const CString& value) { return Put<MPArgReturnString>(103, value); }
    StepResults& Flag(bool value) { return Put<MPArgReturnBool>(104, LONG(value ? 1 : 0)); }

    // True when every write so far reached its argument.
    bool Written() const { return m_written; }

private:
    template <class Value, class Field> StepResults& Put(int typeCode, const Field& value)
    {
        if (!m_written)
            return *this;
        auto* result = m_step.GetArgumentAs<Value>(m_next++, typeCode);
        if (!result)
            m_written = false;
        else
            result->m_value = value;
        return *this;
    }

    MPStep& m_step;
    int m_next;
    bool m_written = true;
};
