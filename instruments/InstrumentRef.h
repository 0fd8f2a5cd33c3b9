#pragma once
// Designates an instrument: its collection and its position in the collection's instrument list.
#include "document/database/CollectionRef.h"
#include "document/database/InstrumentIndex.h"

class InstrumentRef : public CollectionRef
{
    DECLARE_SERIAL(InstrumentRef)
public:
    InstrumentRef() = default;
    InstrumentRef(const InstrumentRef& other) : CollectionRef(other), m_instrument(other.m_instrument) {}
    InstrumentRef(const CollectionRef& owner, const InstrumentIndex& index) : CollectionRef(owner), m_instrument(index)
    {
    }
    InstrumentRef(const CollectionIndex& collection, const InstrumentIndex& index)
        : CollectionRef(collection), m_instrument(index)
    {
    }
    ~InstrumentRef() override = default;
    InstrumentRef& operator=(const InstrumentRef& other);

    // The CollectionRef part, then version byte 0 and the index.
    void Serialize(CArchive& ar) override;
    void OnInvalidReference() override;

    using CollectionRef::operator==;
    using CollectionRef::operator!=;
    bool operator==(const InstrumentRef& other) const;
    bool operator!=(const InstrumentRef& other) const { return !(*this == other); }

    // After an instrument was removed: true when this reference designated it; a reference behind
    // it in the same collection moves down by one.
    bool AdjustForRemoval(const InstrumentRef& removed);
    // Becomes `to` when it equals `from`.
    void Redirect(const InstrumentRef& from, const InstrumentRef& to);

    const InstrumentIndex& GetInstrumentIndex() const { return m_instrument; }
    void SetInstrumentIndex(const ArrayIndex& index) { m_instrument = index; }

protected:
    InstrumentIndex m_instrument;
};
