#pragma once
// The automatic vector group of a relationship: whether its evaluations refill a vector group of
// the job, and which group that is.
#include "document/database/BlobRef.h"
#include "platform/core/CString.h"

#include <memory>

class MergeHelper;
class Relationship;
class VectorContainer;

class AutoRelationshipVectorGroupWrapper : public CObject
{
    DECLARE_SERIAL(AutoRelationshipVectorGroupWrapper)
public:
    AutoRelationshipVectorGroupWrapper() { m_group->Invalidate(); }
    AutoRelationshipVectorGroupWrapper(const AutoRelationshipVectorGroupWrapper&) = delete;
    AutoRelationshipVectorGroupWrapper& operator=(const AutoRelationshipVectorGroupWrapper&) = delete;

    // Version byte 0, the switch, then the group's reference.
    void Serialize(CArchive& ar) override;

    bool IsEnabled() const { return m_enabled != 0; }
    void SetEnabled(bool enabled) { m_enabled = enabled ? 1 : 0; }
    const BlobRef& GetGroupRef() const { return *m_group; }

    // The group the relationship fills: the referenced vector group while it exists, else a new
    // one "Auto Vectors: <relationship's name>" in the active collection of the relationship's job,
    // which is then referenced. Null when none could be made.
    VectorContainer* GetVectorGroup(const Relationship& relationship);

    // Reference upkeep; true when the group was the removed item.
    bool OnCollectionDeleted(const CollectionRef& removed);
    bool OnObjectDeleted(const BlobRef& removed);
    void OnObjectMoved(const BlobRef& from, const BlobRef& to);
    void RemapReferences(MergeHelper& tables);

private:
    LONG m_enabled = 0;
    std::unique_ptr<BlobRef> m_group = std::make_unique<BlobRef>();
};
