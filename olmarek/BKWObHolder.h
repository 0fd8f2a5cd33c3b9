#pragma once
// Holds exactly one polymorphic object in an owning array, so that it is stored with its class and
// can be replaced, copied and serialised as a unit.
#include "olmarek/BKWObArray.h"
#include "olmarek/ObArrayHelper.h"

template <class T> class BKWObHolder
{
public:
    BKWObHolder() { m_array.Add(new T); }
    BKWObHolder(const BKWObHolder& other) : BKWObHolder() { *this = other; }
    BKWObHolder& operator=(const BKWObHolder& other)
    {
        if (this != &other)
            Set(other.GetCopy());
        return *this;
    }
    virtual ~BKWObHolder() = default;

    T* Get() const { return m_array.GetAt(0); }
    // Takes ownership of the new object and deletes the former one.
    void Set(T* object)
    {
        if (object == Get())
            return;
        m_array.DeleteAll();
        m_array.Add(object);
    }
    // A copy through the object's own record; the caller owns it.
    T* GetCopy() const { return ObArrayHelper::Copy(Get()); }

    // The object with its class identity; a record that does not hold exactly one whole object is
    // refused, and leaves the holder with a new object.
    void Serialize(CArchive& ar)
    {
        if (ar.IsStoring()) {
            m_array.SerializeObArray(ar);
            return;
        }
        try {
            m_array.SerializeObArray(ar);
            if (m_array.GetSize() != 1)
                ar.ThrowError(CArchiveException::badIndex, "A stored object holder does not hold exactly one object.");
        } catch (...) {
            m_array.DeleteAll();
            m_array.Add(new T);
            throw;
        }
    }

private:
    BKWObArray<T> m_array;
};
