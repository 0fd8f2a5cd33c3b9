#include "plans/arguments/MPArgReturnArgList.h"

#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

IMPLEMENT_SERIAL(MPArgReturnArgList, MPArgReturn, 0)

MPArgReturnArgList* MPArgReturnArgList::Create(const CString& presetType, int presetFlag)
{
    auto* result = new MPArgReturnArgList;
    result->m_presetType = presetType;
    result->m_presetFlag = presetFlag;
    return result;
}

void MPArgReturnArgList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_entries.SerializeObArray(ar);
}

void MPArgReturnArgList::SetValue(const MPArgReturn& source)
{
    if (source.IsKindOf(RUNTIME_CLASS(MPArgReturnArgList)))
        Assign(static_cast<const MPArgReturnArgList&>(source));
}

void MPArgReturnArgList::Assign(const MPArgReturnArgList& other)
{
    if (&other == this)
        return;
    RemoveAll();
    Append(other);
    m_presetFlag = other.m_presetFlag;
    m_presetType = other.m_presetType;
}

void MPArgReturnArgList::Append(const MPArgReturnArgList& source)
{
    const unsigned long count = source.m_entries.GetSize(); // the source may be this list
    for (unsigned long i = 0; i < count; ++i) {
        MPArguement& entry = source.m_entries[i];
        MPArguement* copy = entry.Clone();
        copy->CopyFrom(entry);
        copy->SetWrapper(entry.GetWrapper());
        copy->SetStep(entry.GetStep());
        m_entries.Add(copy);
    }
}

int MPArgReturnArgList::GetStringList(CStringArray& lines) const
{
    lines.RemoveAll();
    for (unsigned long i = 0; i < m_entries.GetSize(); ++i) {
        MPArgReturn* value = m_entries[i].GetValue();
        if (value && value->IsKindOf(RUNTIME_CLASS(MPArgReturnString)))
            lines.Add(static_cast<MPArgReturnString*>(value)->m_value);
    }
    return 1;
}

int MPArgReturnArgList::GetDoubleList(DoubleArray& values) const
{
    values.RemoveAll();
    for (unsigned long i = 0; i < m_entries.GetSize(); ++i)
        if (auto* value = ValueAs<MPArgReturnDouble>(m_entries[i].GetValue()))
            values.Add(value->m_value);
    return 1;
}

int MPArgReturnArgList::GetIntList(IntArray& values) const
{
    values.RemoveAll();
    for (unsigned long i = 0; i < m_entries.GetSize(); ++i)
        if (auto* value = ValueAs<MPArgReturnInt>(m_entries[i].GetValue()))
            values.Add(int(value->m_value));
    return 1;
}

bool MPArgReturnArgList::HoldsFiniteNumbers() const
{
    if (m_checking)
        return true;
    m_checking = true;
    bool finite = true;
    try {
        for (unsigned long i = 0; finite && i < m_entries.GetSize(); ++i)
            if (const MPArgReturn* value = m_entries[i].GetValue())
                finite = value->HoldsFiniteNumbers();
    } catch (...) {
        m_checking = false;
        throw;
    }
    m_checking = false;
    return finite;
}
