#pragma once
// A collection's relationships in list order; a relationship's position is its relationship index.
#include "document/RelationshipIndex.h"
#include "olmarek/BKWObArray.h"
#include "relationships/Relationship.h"

class Collection;
class InstrumentRef;
class MeasurementRef;

class RelationshipWrapper : public CObject
{
    DECLARE_SERIAL(RelationshipWrapper)
public:
    ~RelationshipWrapper() override = default;

    // Version byte 0, then the relationships with their class identity.
    void Serialize(CArchive& ar) override;

    void SetCollection(Collection* collection) { m_collection = collection; }
    Collection* GetCollection() const { return m_collection; }

    int GetCount() const { return int(m_relationships.GetSize()); }
    // Throws CInvalidArgException for an index outside the list.
    Relationship* GetAt(int index) const;
    // Takes ownership; returns the new relationship's index.
    int AddRelationship(Relationship* relationship);
    bool FindByName(const CString& name, int& found) const;
    // Deletes the relationship when it is in the list; the later ones move down.
    void RemoveRelationship(Relationship* relationship);
    CString MakeUniqueName(const CString& base, bool increment) const;
    void RelinkAfterLoad();
    void SetAllShown(bool shown);
    void CopySettingsToAll(Relationship* source);
    // Asks every open relationship report window to rebuild its contents.
    void RefreshReportWindows();

    // Reference upkeep, passed to every relationship in list order.
    void OnCollectionDeleted(const CollectionRef& removed);
    void OnObjectDeleted(const BlobRef& removed);
    void OnTargetDeleted(const TargetRemoval& removed);
    void OnTargetRenumbered(const TargetRef& group, const TargetIndex& index);
    void OnObjectMoved(const BlobRef& from, const BlobRef& to);
    void RemapReferences(MergeHelper& tables);
    void OnObjectChanged(const BlobRef& changed);
    void OnTargetChanged(const TargetRef& changed);
    // Relationships refer to no instrument or measurement: these change nothing.
    void OnInstrumentDeleted(const InstrumentRef&) {}
    void OnInstrumentMoved(const InstrumentRef&, const InstrumentRef&) {}
    void OnMeasurementDeleted(const MeasurementRef&) {}

private:
    template <class Fn> void ForEach(Fn fn)
    {
        for (unsigned long i = 0; i < m_relationships.GetSize(); ++i)
            fn(*m_relationships.GetAt(i));
    }

    BKWObArray<Relationship> m_relationships;
    Collection* m_collection = nullptr;
};
