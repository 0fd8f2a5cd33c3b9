#include "plans/arguments/MPArgReturn.h"

#include "olmarek/SerializeLOGFONT.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/StockFont.h"

#include <cmath>
#include <cstdlib>

IMPLEMENT_SERIAL(MPArgReturn, CObject, 0)
IMPLEMENT_SERIAL(MPArgReturnInt, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnDouble, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnBool, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnString, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnStringList, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnPointName, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnVectorName, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnCollectionObjectName, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnFont, MPArgReturn, 0)

namespace
{

// Every value begins with a version byte, which readers pass over.
void VersionByte(CArchive& ar, BYTE written = 0)
{
    if (ar.IsStoring()) {
        ar << written;
    } else {
        BYTE version;
        ar >> version;
    }
}

template <class Value, class Field> void ScalarRecord(CArchive& ar, Field& field)
{
    VersionByte(ar);
    if (ar.IsStoring())
        ar << field;
    else
        ar >> field;
}

template <class Value> void AssignSame(Value& target, const MPArgReturn& source)
{
    if (source.IsKindOf(Value::GetThisClass()))
        target.Assign(static_cast<const Value&>(source));
}

} // namespace

void MPArgReturn::Serialize(CArchive& ar)
{
    VersionByte(ar);
}

void MPArgReturn::SetValue(const MPArgReturn&) {}

MPArgReturnInt* MPArgReturnInt::Create(int value)
{
    auto* result = new MPArgReturnInt;
    result->m_value = value;
    return result;
}

void MPArgReturnInt::Serialize(CArchive& ar)
{
    ScalarRecord<MPArgReturnInt>(ar, m_value);
}

void MPArgReturnInt::SetValue(const MPArgReturn& source)
{
    AssignSame(*this, source);
}

MPArgReturnDouble* MPArgReturnDouble::Create(double value)
{
    auto* result = new MPArgReturnDouble;
    result->m_value = value;
    return result;
}

void MPArgReturnDouble::Serialize(CArchive& ar)
{
    ScalarRecord<MPArgReturnDouble>(ar, m_value);
}

void MPArgReturnDouble::SetValue(const MPArgReturn& source)
{
    AssignSame(*this, source);
}

bool MPArgReturnDouble::HoldsFiniteNumbers() const
{
    return std::isfinite(m_value);
}

MPArgReturnBool* MPArgReturnBool::Create(int value)
{
    auto* result = new MPArgReturnBool;
    result->m_value = value;
    return result;
}

void MPArgReturnBool::Serialize(CArchive& ar)
{
    ScalarRecord<MPArgReturnBool>(ar, m_value);
}

void MPArgReturnBool::SetValue(const MPArgReturn& source)
{
    AssignSame(*this, source);
}

MPArgReturnString* MPArgReturnString::Create(const CString& value)
{
    auto* result = new MPArgReturnString;
    result->m_value = value;
    return result;
}

void MPArgReturnString::Serialize(CArchive& ar)
{
    ScalarRecord<MPArgReturnString>(ar, m_value);
}

void MPArgReturnString::SetValue(const MPArgReturn& source)
{
    AssignSame(*this, source);
}

void MPArgReturnStringList::Serialize(CArchive& ar)
{
    VersionByte(ar);
    m_value.Serialize(ar);
}

void MPArgReturnPointName::Serialize(CArchive& ar)
{
    VersionByte(ar);
    m_value.Serialize(ar);
}

void MPArgReturnVectorName::Serialize(CArchive& ar)
{
    VersionByte(ar);
    m_value.Serialize(ar);
}

MPArgReturnCollectionObjectName* MPArgReturnCollectionObjectName::Create(const CString& collection,
                                                                         const CString& object, const CString& type,
                                                                         int typeEditable)
{
    auto* result = new MPArgReturnCollectionObjectName;
    result->m_value.m_collection = collection;
    result->m_value.m_object = object;
    result->m_value.m_type = type;
    result->m_typeEditable = typeEditable;
    return result;
}

void MPArgReturnCollectionObjectName::Serialize(CArchive& ar)
{
    VersionByte(ar);
    m_value.Serialize(ar);
}

void MPArgReturnCollectionObjectName::SetValue(const MPArgReturn& source)
{
    AssignSame(*this, source);
}

void MPArgReturnCollectionObjectName::Assign(const MPArgReturnCollectionObjectName& other)
{
    m_value.CopyFrom(other.m_value);
    m_typeEditable = other.m_typeEditable;
}

MPArgReturnFont::MPArgReturnFont() : m_font(DefaultGuiFont())
{
    m_pointSize = MulDiv(std::abs(int(m_font.lfHeight)), 72, ScreenPixelsPerInchY());
}

void MPArgReturnFont::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_pointSize << m_color;
    } else {
        BYTE version;
        ar >> version >> m_pointSize;
        if (version >= 1)
            ar >> m_color;
    }
    SerializeLOGFONT(ar, m_font);
}

void MPArgReturnFont::SetValue(const MPArgReturn& source)
{
    AssignSame(*this, source);
}

void MPArgReturnFont::Assign(const MPArgReturnFont& other)
{
    m_font = other.m_font;
    m_pointSize = other.m_pointSize;
    m_color = other.m_color;
}
