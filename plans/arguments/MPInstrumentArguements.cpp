#include "plans/arguments/MPInstrumentArguements.h"

#include "platform/grid/GridDialog.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"

#include <cstdio>

IMPLEMENT_SERIAL(MPInstArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPInstTypeNameArguement, MPArguement, 0)

// ---- Instrument id ----

MPInstArguement::MPInstArguement()
{
    Define(130, "Inst. ID", {"Enter Value", "Reference"}, {130, 100}, new MPArgReturnInt);
}

MPArgReturnInt& MPInstArguement::Own() const
{
    return *static_cast<MPArgReturnInt*>(m_value);
}

CString MPInstArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    CString text;
    text.Format("%d", int(Own().m_value));
    return text;
}

CString MPInstArguement::GetValueText()
{
    CString text;
    if (auto* value = ValueAs<MPArgReturnInt>(GetValue()))
        text.Format("%d", int(value->m_value));
    return text;
}

int MPInstArguement::SetValueText(const CString& text)
{
    int value = 0;
    const bool read = std::sscanf(text, "%d", &value) == 1;
    Own().m_value = read ? value : 0;
    return read ? 1 : 0;
}

MPArguement* MPInstArguement::Clone()
{
    auto* copy = new MPInstArguement;
    copy->CopyDefinition(*this);
    if (auto* value = ValueAs<MPArgReturnInt>(GetValue()))
        copy->Own().m_value = value->m_value;
    return copy;
}

// ---- Instrument type name ----

MPInstTypeNameArguement::MPInstTypeNameArguement()
{
    Define(132, "Inst. Type", {"Current List", "Reference"}, {132, 103}, new MPArgReturnString);
    LoadTypeNames();
}

void MPInstTypeNameArguement::LoadTypeNames()
{
    // No owning plan yet: a plan made for the purpose gives the names.
    const MPWrapper plan;
    CStringArray variants;
    plan.GetInstrumentTypeNames(m_choices, variants);
}

MPArgReturnString& MPInstTypeNameArguement::Own() const
{
    return *static_cast<MPArgReturnString*>(m_value);
}

int MPInstTypeNameArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    if (!grid)
        return 0;
    if (mode == "Current List")
        grid->OnGridChoiceSelected(row, column, 2, m_choices, Own().m_value);
    else
        grid->OnGridCellToggled(row, column, 1);
    return 0;
}

CString MPInstTypeNameArguement::GetDisplayText()
{
    return ModeIs("Reference") ? GetReferenceText() : Own().m_value;
}

CString MPInstTypeNameArguement::GetValueText()
{
    auto* value = ValueAs<MPArgReturnString>(GetValue());
    return value ? value->m_value : CString();
}

int MPInstTypeNameArguement::SetChoice(const CString& text)
{
    Own().m_value = text;
    return 1;
}

MPArguement* MPInstTypeNameArguement::Clone()
{
    auto* copy = new MPInstTypeNameArguement;
    copy->CopyDefinition(*this);
    if (auto* value = ValueAs<MPArgReturnString>(GetValue()))
        copy->Own().m_value = value->m_value;
    return copy;
}
