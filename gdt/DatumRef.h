#pragma once
// Designates a GD&T datum: its collection and its position in the collection's datum list.
#include "document/database/CollectionRef.h"
#include "document/database/DatumIndex.h"

class DatumRef : public CollectionRef
{
    DECLARE_SERIAL(DatumRef)
public:
    // Designates nothing: both indices -1.
    DatumRef() : CollectionRef(CollectionIndex(-1)), m_datum(-1) {}
    DatumRef(const DatumRef& other) : CollectionRef(other), m_datum(other.m_datum) {}
    DatumRef(const CollectionRef& owner, const DatumIndex& index) : CollectionRef(owner), m_datum(index) {}
    DatumRef(const CollectionIndex& collection, const DatumIndex& index) : CollectionRef(collection), m_datum(index) {}
    ~DatumRef() override = default;
    DatumRef& operator=(const DatumRef& other);

    // The CollectionRef part, then version byte 0 and the index.
    void Serialize(CArchive& ar) override;
    void OnInvalidReference() override;

    using CollectionRef::operator==;
    using CollectionRef::operator!=;
    bool operator==(const DatumRef& other) const;
    bool operator!=(const DatumRef& other) const { return !(*this == other); }

    // False when the datum lay in another collection; true when it was this datum; a later
    // datum moves down.
    bool AdjustForRemovedDatum(const DatumRef& removed);
    // Becomes `to` when it equals `from`.
    void ReplaceIfEqual(const DatumRef& from, const DatumRef& to);

    const DatumIndex& GetDatumIndex() const { return m_datum; }
    void SetDatumIndex(const ArrayIndex& index) { m_datum = index; }

protected:
    DatumIndex m_datum;
};
