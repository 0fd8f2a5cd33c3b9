#pragma once
// A callout showing the report table of one geometric object, pointing at its centre.
#include "document/database/BlobRef.h"
#include "reports/Callout.h"

class CalloutObject : public Callout
{
    DECLARE_SERIAL(CalloutObject)
public:
    CalloutObject() = default;
    CalloutObject(const CalloutObject& other) : CalloutObject() { CalloutObject::CopyFrom(other); }
    ~CalloutObject() override = default;

    // The callout's part, version byte 0 (ignored), the object reference.
    void Serialize(CArchive& ar) override;
    void CopyFrom(const Callout& other) override;
    bool AdjustForRemovedItem(const CollectionRef& removed) override;
    bool AdjustForRemovedCollection(const CollectionRef& removed) override;
    void ReplaceItemRef(const CollectionRef& from, const CollectionRef& to) override;
    bool GetAnchor(CPoint* anchor) override;
    // The object's (detail) report table and the notes; its centre in the view is the anchor. A
    // reference that designates no object shows "* unknown object".
    void RebuildTable() override;

    BlobRef m_object;
    CPoint m_anchor;         // not stored
    int m_anchorValid = 0;   // not stored
};
