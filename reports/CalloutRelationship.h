#pragma once
// A callout showing the report table of one relationship.
#include "relationships/RelationshipRef.h"
#include "reports/Callout.h"

class CalloutRelationship : public Callout
{
    DECLARE_SERIAL(CalloutRelationship)
public:
    CalloutRelationship() = default;
    CalloutRelationship(const CalloutRelationship& other) : CalloutRelationship()
    {
        CalloutRelationship::CopyFrom(other);
    }
    ~CalloutRelationship() override = default;

    // The callout's part, version byte 0 (ignored), the relationship reference.
    void Serialize(CArchive& ar) override;
    void CopyFrom(const Callout& other) override;
    bool AdjustForRemovedCollection(const CollectionRef& removed) override;
    bool AdjustForRemovedRelationship(const CollectionRef& removed) override;
    // The relationship's own callout anchor; none for a reference the job rejects.
    bool GetAnchor(CPoint* anchor) override;
    // The relationship's (detail) report table, then the notes left-aligned; a reference the job
    // rejects gives an empty table.
    void RebuildTable() override;

    RelationshipRef m_relationship;
};
