#include "plans/arguments/MPFlowArguements.h"

#include "platform/grid/GridDialog.h"
#include "plans/arguments/MPArgReturn.h"

#include <cstdio>

IMPLEMENT_SERIAL(MPStepIDArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPCounterArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPCounterRefArguement, MPArguement, 0)

namespace
{

CString IntegerText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// "%d" of the value the argument gives now; empty without one.
CString CurrentIntegerText(MPArguement& argument)
{
    auto* value = ValueAs<MPArgReturnInt>(argument.GetValue());
    return value ? IntegerText(int(value->m_value)) : CString();
}

// Reads "%d" into the value; false, value unchanged, for any other text.
int ReadInteger(const CString& text, MPArgReturnInt& value)
{
    int read;
    if (std::sscanf(text, "%d", &read) != 1)
        return 0;
    value.m_value = read;
    return 1;
}

// A copy of the argument's class and definition holding the integer it gives now.
template <class Argument> MPArguement* CloneInteger(Argument& source)
{
    auto* copy = new Argument;
    copy->CopyDefinition(source);
    if (auto* value = ValueAs<MPArgReturnInt>(source.GetValue()))
        static_cast<MPArgReturnInt*>(copy->GetOwnValue())->m_value = value->m_value;
    return copy;
}

} // namespace

// ---- Step id ----

MPStepIDArguement::MPStepIDArguement()
{
    Define(185, "Step ID", {"Enter Value", "Reference"}, {185, 100}, new MPArgReturnInt);
}

MPArgReturnInt& MPStepIDArguement::Own() const
{
    return *static_cast<MPArgReturnInt*>(m_value);
}

CString MPStepIDArguement::GetDisplayText()
{
    return ModeIs("Reference") ? GetReferenceText() : IntegerText(int(Own().m_value));
}

CString MPStepIDArguement::GetValueText()
{
    return CurrentIntegerText(*this);
}

int MPStepIDArguement::SetValueText(const CString& text)
{
    return ReadInteger(text, Own());
}

MPArguement* MPStepIDArguement::Clone()
{
    return CloneInteger(*this);
}

// ---- Counter ----

MPCounterArguement::MPCounterArguement()
{
    Define(135, "Counter", {"Enter Value"}, {}, new MPArgReturnInt);
}

MPArgReturnInt& MPCounterArguement::Own() const
{
    return *static_cast<MPArgReturnInt*>(m_value);
}

CString MPCounterArguement::GetDisplayText()
{
    return IntegerText(int(Own().m_value));
}

CString MPCounterArguement::GetValueText()
{
    return CurrentIntegerText(*this);
}

int MPCounterArguement::SetValueText(const CString& text)
{
    return ReadInteger(text, Own());
}

MPArguement* MPCounterArguement::Clone()
{
    return CloneInteger(*this);
}

bool MPCounterArguement::RememberStartValue(int value)
{
    if (m_startValueRemembered)
        return false;
    m_startValue = value;
    m_startValueRemembered = 1;
    return true;
}

bool MPCounterArguement::GetStartValue(int& value) const
{
    if (!m_startValueRemembered)
        return false;
    value = int(m_startValue);
    return true;
}

// ---- Counter reference ----

MPCounterRefArguement::MPCounterRefArguement()
{
    Define(136, "Counter Reference", {"Reference"}, {135}, new MPArgReturnInt);
}

int MPCounterRefArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    if (grid)
        grid->OnGridCellToggled(row, column, 1);
    return 0;
}

CString MPCounterRefArguement::GetDisplayText()
{
    return ModeIs("Reference") ? GetReferenceText() : CString();
}

CString MPCounterRefArguement::GetValueText()
{
    return CurrentIntegerText(*this);
}

MPArguement* MPCounterRefArguement::Clone()
{
    return CloneInteger(*this);
}
