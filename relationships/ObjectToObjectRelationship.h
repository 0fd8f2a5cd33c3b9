#pragma once
// Base of the relationships between two job items given by object references: it holds the two
// references and keeps them valid when the job changes; it computes nothing itself.
#include "document/database/BlobRef.h"
#include "relationships/Relationship.h"

class Blob;
class CTDoc;

class ObjectToObjectRelationship : public Relationship
{
    DECLARE_SERIAL(ObjectToObjectRelationship)
public:
    static constexpr BYTE kVersion = 1;

    ObjectToObjectRelationship();

    // The base record, then version byte 1 and the two references. Version 0 held two object
    // indexes in collection 0.
    void Serialize(CArchive& ar) override;

    // The designated items, without a validity test.
    Blob* GetFirstObject() const;
    Blob* GetSecondObject() const;
    // True when the reference is set and designates an existing item.
    bool Resolves(const BlobRef& object) const;

    const BlobRef& GetFirstRef() const { return m_first; }
    const BlobRef& GetSecondRef() const { return m_second; }
    void SetObjects(const BlobRef& first, const BlobRef& second);

    void ToggleHighlight() override;
    bool OnCollectionDeleted(const CollectionRef& removed) override;
    bool OnObjectDeleted(const BlobRef& removed) override;
    void OnObjectMoved(const BlobRef& from, const BlobRef& to) override;
    void RemapReferences(MergeHelper& tables) override;
    void OnObjectChanged(const BlobRef& changed) override;
    void OnTargetChanged(const TargetRef& changed) override;

protected:
    // The first pick becomes the first (33746) or second (33747) reference of the pending command
    // when admits() takes it; a command other than -1 replaces the pending one. Then the tree, and a
    // new evaluation; false when there is no pick or it is not admitted.
    bool TakePickedReference(const std::vector<const CollectionRef*>& picks, int command, int& pending,
                             bool (*admits)(CTDoc& doc, const BlobRef& picked));

    BlobRef m_first;
    BlobRef m_second;
};
