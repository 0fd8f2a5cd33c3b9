#include "plans/arguments/MPDatabaseArguements.h"

#include "plans/arguments/MPArgReturn.h"

IMPLEMENT_SERIAL(MPDBConnStrArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPDBTableNameArguement, MPArguement, 0)

MPArgReturnString& MPDatabaseTextArguement::Own() const
{
    return *static_cast<MPArgReturnString*>(m_value);
}

CString MPDatabaseTextArguement::GetDisplayText()
{
    return ModeIs("Reference") ? GetReferenceText() : Own().m_value;
}

CString MPDatabaseTextArguement::GetValueText()
{
    if (!HasOwners())
        return Own().m_value;
    auto* value = dynamic_cast<MPArgReturnString*>(GetValue());
    return value ? value->m_value : CString();
}

int MPDatabaseTextArguement::SetValueText(const CString& text)
{
    Own().m_value = text;
    return 1;
}

MPArguement* MPDatabaseTextArguement::CloneInto(MPDatabaseTextArguement* copy)
{
    copy->CopyDefinition(*this);
    copy->Own().m_value = GetValueText();
    return copy;
}

MPDBConnStrArguement::MPDBConnStrArguement()
{
    Define(123, "Connection String", {"Enter Connection String", "Reference", "Browse"}, {123, 103},
           new MPArgReturnString);
}

MPArguement* MPDBConnStrArguement::Clone()
{
    return CloneInto(new MPDBConnStrArguement);
}

MPDBTableNameArguement::MPDBTableNameArguement()
{
    Define(124, "Table Name", {"Enter Table Name", "Reference", "Browse"}, {124, 103}, new MPArgReturnString);
}

MPArguement* MPDBTableNameArguement::Clone()
{
    return CloneInto(new MPDBTableNameArguement);
}
