#pragma once
// The framework's hash map. Iteration with GetStartPosition and GetNextAssoc visits the entries
// in the order they were first added; removing the entry just visited is allowed.
#include "platform/core/CList.h"

#include <unordered_map>

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
public:
    explicit CMap(INT_PTR = 10) {}
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    INT_PTR GetCount() const { return m_entries.GetCount(); }
    INT_PTR GetSize() const { return m_entries.GetCount(); }
    bool IsEmpty() const { return m_entries.IsEmpty(); }

    bool Lookup(ARG_KEY key, VALUE& value) const
    {
        auto it = m_index.find(KEY(key));
        if (it == m_index.end())
            return false;
        value = m_entries.GetAt(it->second).value;
        return true;
    }
    // The value of the key, added with a default value when missing.
    VALUE& operator[](ARG_KEY key)
    {
        KEY k(key);
        auto it = m_index.find(k);
        if (it == m_index.end())
            it = m_index.emplace(k, m_entries.AddTail(Entry{k, VALUE()})).first;
        return m_entries.GetAt(it->second).value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    bool RemoveKey(ARG_KEY key)
    {
        auto it = m_index.find(KEY(key));
        if (it == m_index.end())
            return false;
        m_entries.RemoveAt(it->second);
        m_index.erase(it);
        return true;
    }
    void RemoveAll()
    {
        m_entries.RemoveAll();
        m_index.clear();
    }
    void InitHashTable(UINT size, bool = true) { m_index.reserve(size); }

    POSITION GetStartPosition() const { return m_entries.GetHeadPosition(); }
    void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const
    {
        const Entry& entry = m_entries.GetNext(pos);
        key = entry.key;
        value = entry.value;
    }

private:
    struct Entry {
        KEY key;
        VALUE value;
    };
    CList<Entry, const Entry&> m_entries;
    std::unordered_map<KEY, POSITION> m_index;
};
