#include "relationships/CriteriaGroup.h"

#include "platform/archive/CArchive.h"
#include "relationships/CriteriaDouble.h"

IMPLEMENT_SERIAL(CriteriaGroup, CObject, 0)

void CriteriaGroup::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << LONG(m_bShowToleranceColumns);
    } else {
        BYTE version;
        ar >> version;
        if (version != 0)
            ar >> m_bShowToleranceColumns;
    }
    SerializeObArray(ar);
}

bool CriteriaGroup::FindByName(const CString& name, unsigned long& index) const
{
    for (unsigned long i = 0; i < GetSize(); ++i) {
        const Criteria* criterion = GetAt(i);
        if (criterion && criterion->m_strName == name) {
            index = i;
            return true;
        }
    }
    return false;
}

Criteria& CriteriaGroup::Declare(const CString& name, bool hidden)
{
    unsigned long index;
    if (!FindByName(name, index))
        index = Add(new CriteriaDouble(name));
    Criteria& criterion = (*this)[index];
    criterion.m_bReport = hidden ? 0 : 1;
    return criterion;
}

void CriteriaGroup::SetValues(const CString& name, const Criteria& source)
{
    unsigned long index;
    if (!FindByName(name, index)) {
        index = Add(new CriteriaDouble(name));
    } else if (!GetAt(index)->IsKindOf(RUNTIME_CLASS(CriteriaDouble))) {
        DeleteAt(index);
        InsertAt(int(index), new CriteriaDouble(name));
    }
    GetAt(index)->CopyValues(source);
}

bool CriteriaGroup::Move(unsigned long index, bool up)
{
    if (index >= GetSize() || (up && index == 0) || (!up && index + 1 >= GetSize()))
        return false;
    const unsigned long other = up ? index - 1 : index + 1;
    Criteria* moved = GetAt(index);
    SetAt(index, GetAt(other));
    SetAt(other, moved);
    return true;
}

int CriteriaGroup::CountResiduals() const
{
    int count = 0;
    for (unsigned long i = 0; i < GetSize(); ++i) {
        const Criteria* criterion = GetAt(i);
        count += (criterion->m_bOptimizeDelta ? 1 : 0) + (criterion->m_bOptimizeAmountOut ? 1 : 0);
    }
    return count;
}

void CriteriaGroup::CopyFrom(const CriteriaGroup& other)
{
    DeleteAll();
    for (unsigned long i = 0; i < other.GetSize(); ++i) {
        const Criteria* source = other.GetAt(i);
        if (!source)
            continue;
        auto* copy = static_cast<Criteria*>(source->GetRuntimeClass()->CreateObject());
        copy->CopySettings(*source);
        Add(copy);
    }
    m_bShowToleranceColumns = other.m_bShowToleranceColumns;
}

void CriteriaGroup::CopySettingsFrom(const CriteriaGroup& other)
{
    CriteriaGroup previous;
    MoveAllTo(previous);
    CopyFrom(other);
    for (unsigned long i = 0; i < GetSize(); ++i) {
        unsigned long match;
        if (previous.FindByName(GetAt(i)->m_strName, match))
            GetAt(i)->CopyValues(previous[match]);
    }
}

int CriteriaGroup::Scale(double factor)
{
    int count = 0;
    for (unsigned long i = 0; i < GetSize(); ++i) {
        if (Criteria* criterion = GetAt(i)) {
            criterion->Scale(factor);
            ++count;
        }
    }
    return count;
}
