#include "plans/arguments/MPTypedTextArguements.h"

#include "plans/arguments/MPArgReturn.h"

IMPLEMENT_SERIAL(MPFrameNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPPerimeterNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPViewNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPCloudNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPCollectionNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPObjectNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPGroupNameArguement, MPArguement, 0)

MPViewNameArguement::MPViewNameArguement()
{
    Retype(160, "View Name");
    m_allowedModes.RemoveAll();
    for (const char* mode : {"Enter View Name", "Reference"})
        m_allowedModes.Add(mode);
    m_acceptedTypes.RemoveAll();
    for (WORD type : {160, 103})
        m_acceptedTypes.Add(type);
}

MPTypedStringArguement::MPTypedStringArguement()
{
    Define(0, "", {}, {}, new MPArgReturnString);
}

MPArgReturnString& MPTypedStringArguement::Own() const
{
    return *static_cast<MPArgReturnString*>(m_value);
}

CString MPTypedStringArguement::GetDisplayText()
{
    return ModeIs("Reference") ? GetReferenceText() : Own().m_value;
}

CString MPTypedStringArguement::GetValueText()
{
    auto* value = ValueAs<MPArgReturnString>(GetValue());
    return value ? value->m_value : CString();
}

int MPTypedStringArguement::SetValueText(const CString& text)
{
    Own().m_value = text;
    return 1;
}

void MPTypedStringArguement::Retype(int typeCode, const CString& typeName)
{
    m_typeCode = typeCode;
    m_typeName = typeName;
}

MPArguement* MPTypedStringArguement::Clone()
{
    MPTypedStringArguement* copy = MakeEmpty();
    copy->CopyDefinition(*this);
    if (auto* value = ValueAs<MPArgReturnString>(GetValue()))
        copy->Own().m_value = value->m_value;
    return copy;
}

void MPTypedStringArguement::LimitToNames(std::initializer_list<WORD> acceptedTypes)
{
    m_allowedModes.RemoveAll();
    for (const char* mode : {"Enter Value", "Reference"})
        m_allowedModes.Add(mode);
    m_acceptedTypes.RemoveAll();
    for (WORD type : acceptedTypes)
        m_acceptedTypes.Add(type);
}

MPArguement* MPObjectNameArguement::Clone()
{
    MPArguement* copy = MPTypedStringArguement::Clone();
    copy->CopyOwners(*this);
    return copy;
}

MPObjectNameArguement::MPObjectNameArguement()
{
    Retype(144, "Object Name");
    LimitToNames({144, 103, 150, 320, 140, 138});
}

MPGroupNameArguement::MPGroupNameArguement()
{
    Retype(140, "Group Name");
    LimitToNames({140, 103});
}
