#include "objects/TargetNameIndex.h"

#include "objects/ContainerTargetArray.h"
#include "objects/Target.h"
#include "olmarek/StringHelper.h"

TargetNameIndex::TargetNameIndex(const ContainerTargetArray& targets)
    : m_targets(&targets), m_count(targets.GetSize())
{
    m_keys.reserve(m_count);
    for (unsigned long i = 0; i < m_count; ++i)
        m_keys.insert(StringHelper::NameKey(targets.GetAt(i)->GetName()));
    m_editCount = Target::GetEditCount();
}

bool TargetNameIndex::Describes(const ContainerTargetArray& targets) const
{
    return m_targets == &targets && targets.GetSize() == m_count && Target::GetEditCount() == m_editCount;
}

bool TargetNameIndex::Has(const CString& name) const { return m_keys.count(StringHelper::NameKey(name)) > 0; }

CString TargetNameIndex::MakeUnique(const CString& name) const
{
    CString candidate = name;
    while (Has(candidate))
        candidate += "*";
    return candidate;
}

void TargetNameIndex::Added(const CString& name, const ContainerTargetArray& targets)
{
    m_keys.insert(StringHelper::NameKey(name));
    m_count = targets.GetSize();
    m_editCount = Target::GetEditCount();
}
