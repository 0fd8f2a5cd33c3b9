#pragma once
// Base of every relationship item: a named comparison between measured and nominal data, kept in
// its collection's relationship list.
#include "document/BlobRef.h"
#include "document/DatabaseItem.h"
#include "platform/core/Arrays.h"

class CTView;
class MergeHelper;
class RelationshipWrapper;
class TargetIndex;
class TargetRef;
class TargetRemoval;

class Relationship : public DatabaseItem
{
    DECLARE_SERIAL(Relationship)
public:
    static constexpr BYTE kVersion = 5;

    // The leading part of every kind's record.
    void Serialize(CArchive& ar) override;
    bool IsHighlighted() override { return m_highlighted != 0; }

    virtual void SetShown(bool shown) { m_shown = shown ? 1 : 0; }
    virtual CString GetTypeName() const { return "Relationship"; }
    // Reference upkeep; the kinds adjust the references they hold.
    virtual bool OnCollectionDeleted(const CollectionRef& removed);
    virtual bool OnObjectDeleted(const BlobRef& removed);
    virtual bool OnTargetDeleted(const TargetRemoval& removed);
    virtual void OnTargetRenumbered(const TargetRef& group, const TargetIndex& index);
    virtual void OnObjectMoved(const BlobRef& from, const BlobRef& to);
    virtual void RemapReferences(MergeHelper& tables);
    virtual void OnObjectChanged(const BlobRef& changed);
    virtual void OnTargetChanged(const TargetRef& changed);
    virtual void CopySettingsFrom(Relationship* other);
    // Called once in every scene of the 3-D view; kinds with geometry of their own draw it here.
    virtual void OnSceneDraw(CTView*) {}

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    bool IsShown() const { return m_shown != 0; }
    RelationshipWrapper* GetWrapper() const { return m_owner; }
    void SetWrapper(RelationshipWrapper* owner) { m_owner = owner; }

protected:
    CString m_name;
    CStringArray m_extraLines;
    LONG m_shown = 1;
    LONG m_fitFlag = 1;
    double m_fitWeight = 1.0;
    // The chosen reporting frame (unset: the working frame) and the automatic vector group.
    BlobRef m_reportingFrame;
    LONG m_autoVectors = 0;
    BlobRef m_autoVectorGroup;
    BYTE m_highlighted = 0;
    RelationshipWrapper* m_owner = nullptr;
};
