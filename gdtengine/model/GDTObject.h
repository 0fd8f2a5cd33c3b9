#pragma once

#include "gdtengine/model/MyString.h"

#include <vector>

namespace GDTAnalysis
{

// Root of every engine object: interfaces are reached by integer identifiers, never by casts.
// The engine's length unit is the millimetre: callers hand it millimetres, its general-tolerance
// tables are in millimetres and its fixed length thresholds (acceptance of fits and datum
// relations) are millimetre values.
class CGDTSupports
{
public:
    CGDTSupports() = default;
    CGDTSupports(const CGDTSupports&) {}
    CGDTSupports& operator=(const CGDTSupports&) { return *this; }
    virtual ~CGDTSupports() = default;

    // Stores the sub-object answering `id` in *out and returns true; false leaves *out untouched.
    virtual bool QueryInterface(int id, void** out) = 0;
    virtual int GetTypeId() = 0;
};

// A named engine object that keeps the list of objects referring to it (its links).
class IGDTObject : public CGDTSupports
{
public:
    IGDTObject() = default;
    // Links are never copied.
    IGDTObject(const IGDTObject& other);
    IGDTObject& operator=(const IGDTObject&) = delete;
    // Tells every dependent that this object is going away.
    ~IGDTObject() override;

    virtual bool AddLink(IGDTObject* obj);
    virtual bool RemoveLink(IGDTObject* obj);
    // Discards what the object computed; true.
    virtual bool Reset() = 0;
    virtual void SetName(const CMyString& name) { m_name = name; }
    virtual void SetIdList(const std::vector<int>& ids) { m_ids = ids; }
    // Drops every reference to `dying` without calling back into it.
    virtual void ReleaseObject(IGDTObject* dying) = 0;
    // Appends the objects this one refers to.
    virtual void CollectReferences(std::vector<IGDTObject*>& out) = 0;
    virtual std::vector<IGDTObject*> GetLinks() { return m_links; }
    virtual void SetExcluded(bool excluded) { m_excluded = excluded; }
    virtual CMyString GetName() { return m_name; }
    virtual std::vector<int> GetIdList() { return m_ids; }

    int FindLink(IGDTObject* obj) const;
    bool IsExcluded() const { return m_excluded; }

private:
    std::vector<IGDTObject*> m_links;
    CMyString m_name;
    std::vector<int> m_ids;
    bool m_excluded = false;
};
} // namespace GDTAnalysis
