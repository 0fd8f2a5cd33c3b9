/*
 * Stores and loads the named variables of a plan. The base class handles the common head and then
 * calls SerializeValue, through which each kind appends its value, so a kind cannot change the
 * head.
 */
#include "plans/variables/MPVariable.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MPVariableInteger, CObject, 0)
IMPLEMENT_SERIAL(MPVariableDouble, CObject, 0)
IMPLEMENT_SERIAL(MPVariableString, CObject, 0)
IMPLEMENT_SERIAL(MPVariableArgumentList, CObject, 0)
IMPLEMENT_SERIAL(MPVariablePointName, CObject, 0)
IMPLEMENT_SERIAL(MPVariableFont, CObject, 0)

CString VariableKey(const CString& name)
{
    // Makes "My Var" and "MYVAR" the same key, MYVAR, although SetName keeps the case of the
    // stored name.
    CString key = name;
    key.Remove(' ');
    key.MakeUpper();
    return key;
}

void MPVariableBase::SetName(const CString& name)
{
    m_name = name;
    m_name.Remove(' ');
}

void MPVariableBase::Serialize(CArchive& ar)
{
    BYTE schema = 0;
    if (ar.IsStoring()) {
        ar << schema << m_name << m_typeCode << schema;
    } else {
        // Both schema bytes are read to keep the stream position right; neither selects a
        // different layout.
        ar >> schema >> m_name >> m_typeCode >> schema;
    }
    SerializeValue(ar);
}

void MPVariableInteger::SerializeValue(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_value;
    else
        ar >> m_value;
}

void MPVariableDouble::SerializeValue(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_value;
    else
        ar >> m_value;
}

void MPVariableString::SerializeValue(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_value;
    else
        ar >> m_value;
}

void MPVariableArgumentList::SerializeValue(CArchive& ar)
{
    m_value.Serialize(ar);
}

void MPVariablePointName::SerializeValue(CArchive& ar)
{
    m_value.Serialize(ar);
}

void MPVariableFont::SerializeValue(CArchive& ar)
{
    m_value.Serialize(ar);
}
