/*
 * Declares the object root and the macros that give a class its CRuntimeClass record. A DECLARE
 * macro in the class body needs the matching IMPLEMENT macro in one source file, which defines the
 * record and links it to the base class's record. The three levels build on each other: DYNAMIC
 * allows kind tests, DYNCREATE adds creation through the record, and SERIAL adds a schema number
 * and an entry in the registry that FromName searches. DYNAMIC_DOWNCAST relies on the same records
 * for its checked casts.
 */
#pragma once
// The framework's object root: run-time class information, creation by class name, serialisation.
#include "platform/core/WinTypes.h"

class CArchive;
class CObject;

// The IMPLEMENT macros fill this by position, so the order of the fields must match their braces.
struct CRuntimeClass {
    const char* m_lpszClassName;
    UINT m_wSchema; // 0xFFFF: not serialisable
    // Null for classes that cannot be created through their record; CreateObject then throws.
    // Otherwise it returns a new object that the caller owns.
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    bool IsSerializable() const { return m_wSchema != 0xFFFF; }

    // The one class registry of everything that is stored or sent.
    static const CRuntimeClass* FromName(const char* className);
    static void Register(const CRuntimeClass* cls);
};

class CObject {
public:
    static const CRuntimeClass classCObject;
    static const CRuntimeClass* GetThisClass() { return &classCObject; }

    // Virtual because objects made by CreateObject are handled, and may be deleted, through a
    // CObject pointer.
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
    bool IsKindOf(const CRuntimeClass* cls) const;
    bool IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }

protected:
    // Protected, so that only derived classes can be built or copied, and a derived object cannot
    // be sliced into a bare CObject.
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

namespace platform {
// Registers a class with the class registry when its library is loaded.
struct ClassRegistration {
    explicit ClassRegistration(const CRuntimeClass* cls) { CRuntimeClass::Register(cls); }
};
} // namespace platform

#define RUNTIME_CLASS(cls) (&cls::class##cls)

// Ends in a public section, so members that follow are public until the next access label.
// GetThisClass is static and names the class itself, while the virtual GetRuntimeClass names the
// class of the actual object.
#define DECLARE_DYNAMIC(cls)                                                                       \
public:                                                                                            \
    static const CRuntimeClass class##cls;                                                         \
    static const CRuntimeClass* GetThisClass() { return &class##cls; }                             \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(cls)                                                                     \
    DECLARE_DYNAMIC(cls)                                                                           \
    static CObject* CreateObject();

#define DECLARE_SERIAL(cls) DECLARE_DYNCREATE(cls)

#define VELTRANE_IMPLEMENT_RUNTIMECLASS(cls, base, name, schema, create)                           \
    const CRuntimeClass cls::class##cls = {name, schema, create, RUNTIME_CLASS(base)};             \
    const CRuntimeClass* cls::GetRuntimeClass() const { return RUNTIME_CLASS(cls); }

#define IMPLEMENT_DYNAMIC(cls, base) VELTRANE_IMPLEMENT_RUNTIMECLASS(cls, base, #cls, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(cls, base)                                                             \
    CObject* cls::CreateObject() { return new cls; }                                               \
    VELTRANE_IMPLEMENT_RUNTIMECLASS(cls, base, #cls, 0xFFFF, cls::CreateObject)

// A serialisable class, stored under the given class name (for nested or namespaced classes).
#define IMPLEMENT_SERIAL_AS(cls, base, schema, name)                                               \
    CObject* cls::CreateObject() { return new cls; }                                               \
    VELTRANE_IMPLEMENT_RUNTIMECLASS(cls, base, name, schema, cls::CreateObject)                    \
    static const platform::ClassRegistration registration##cls(RUNTIME_CLASS(cls));

#define IMPLEMENT_SERIAL(cls, base, schema) IMPLEMENT_SERIAL_AS(cls, base, schema, #cls)

template <class T>
T* DYNAMIC_DOWNCAST_IMPL(CObject* p)
{
    // The cast is only as good as the record: a T without its own DECLARE_DYNAMIC inherits
    // GetThisClass from its base, and the test would then accept plain base objects.
    return p && p->IsKindOf(T::GetThisClass()) ? static_cast<T*>(p) : nullptr;
}
template <class T>
const T* DYNAMIC_DOWNCAST_IMPL(const CObject* p)
{
    return p && p->IsKindOf(T::GetThisClass()) ? static_cast<const T*>(p) : nullptr;
}
#define DYNAMIC_DOWNCAST(cls, p) DYNAMIC_DOWNCAST_IMPL<cls>(p)
