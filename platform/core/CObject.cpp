/*
 * Gives objects run-time class information through static CRuntimeClass records, each pointing to
 * its base. Kind tests follow these pointers up to CObject, whose base is null. A separate
 * registry maps class names to records, so that a class can be found by name and then created
 * through its record.
 */
#include "platform/core/CObject.h"

#include "platform/core/Exceptions.h"

#include <cstring>
#include <map>
#include <string>

const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

CObject* CRuntimeClass::CreateObject() const
{
    if (!m_pfnCreateObject)
        throw CNotSupportedException(CString("Class cannot be created dynamically: ") + m_lpszClassName);
    return m_pfnCreateObject();
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // Records are compared by address, not by name. A class counts as derived from itself.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base)
            return true;
    return false;
}

namespace {
std::map<std::string, const CRuntimeClass*>& Registry()
{
    // Built on first use, because registrations run during static initialisation, whose order
    // across source files is not fixed; a plain global might not exist yet.
    static std::map<std::string, const CRuntimeClass*> registry;
    return registry;
}
} // namespace

// A second class of the same name replaces the first.
void CRuntimeClass::Register(const CRuntimeClass* cls) { Registry()[cls->m_lpszClassName] = cls; }

const CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    auto it = Registry().find(className ? className : "");
    return it == Registry().end() ? nullptr : it->second;
}
