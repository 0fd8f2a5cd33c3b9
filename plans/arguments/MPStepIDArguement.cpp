/*
 * Keeps a step index as an integer that is typed in or taken from a reference. Display shows the
 * own number or the reference text, while the value text and the copy use whatever GetValue
 * yields.
 */
#include "plans/arguments/MPStepIDArguement.h"

#include "plans/arguments/MPArgReturn.h"

#include <cstdio>

IMPLEMENT_SERIAL(MPStepIDArguement, MPArguement, 0)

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
    if (ModeIs("Reference"))
        return GetReferenceText();
    CString text;
    text.Format("%d", int(Own().m_value));
    return text;
}

CString MPStepIDArguement::GetValueText()
{
    CString text;
    if (auto* value = ValueAs<MPArgReturnInt>(GetValue()))
        text.Format("%d", int(value->m_value));
    return text;
}

int MPStepIDArguement::SetValueText(const CString& text)
{
    int value;
    char rest;
    // The extra %c catches anything after the number: "12" and "12 " give 1 and pass, "12.5" and
    // "12 x" give 2, "abc" gives 0, and an empty text gives EOF.
    if (std::sscanf(text, "%d %c", &value, &rest) != 1)
        return 0;
    Own().m_value = value;
    return 1;
}

MPArguement* MPStepIDArguement::Clone()
{
    auto* copy = new MPStepIDArguement;
    copy->CopyDefinition(*this);
    if (auto* value = ValueAs<MPArgReturnInt>(GetValue()))
        copy->Own().m_value = value->m_value;
    return copy;
}
