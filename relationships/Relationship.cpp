#include "relationships/Relationship.h"

#include "document/MergeHelper.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(Relationship, DatabaseItem, 0)

namespace
{
// The record of a reference held in a small wrapper: version byte 0, then the reference.
void SerializeWrappedRef(CArchive& ar, BlobRef& ref)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    ref.Serialize(ar);
}
} // namespace

void Relationship::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_name << m_shown << m_fitFlag << m_fitWeight;
        SerializeWrappedRef(ar, m_reportingFrame);
        ar << BYTE(0) << m_autoVectors;
        m_autoVectorGroup.Serialize(ar);
        m_extraLines.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_name;
    if (version >= 1)
        ar >> m_shown;
    if (version >= 2)
        ar >> m_fitFlag >> m_fitWeight;
    if (version == 3) {
        BlobRef frame;
        LONG chosen;
        frame.Serialize(ar);
        ar >> chosen;
        if (chosen)
            m_reportingFrame = frame;
        else
            m_reportingFrame.Invalidate();
    }
    if (version >= 4)
        SerializeWrappedRef(ar, m_reportingFrame);
    if (version >= 5) {
        BYTE wrapperVersion;
        ar >> wrapperVersion >> m_autoVectors;
        m_autoVectorGroup.Serialize(ar);
    }
    m_extraLines.Serialize(ar);
}

bool Relationship::OnCollectionDeleted(const CollectionRef& removed)
{
    if (m_reportingFrame.IsValid() && m_reportingFrame.AdjustForRemovedCollection(removed))
        m_reportingFrame.Invalidate();
    if (m_autoVectorGroup.IsValid() && m_autoVectorGroup.AdjustForRemovedCollection(removed))
        m_autoVectorGroup.Invalidate();
    return false;
}

bool Relationship::OnObjectDeleted(const BlobRef& removed)
{
    if (m_reportingFrame.AdjustForRemovedItem(removed))
        m_reportingFrame.Invalidate();
    if (m_autoVectorGroup.AdjustForRemovedItem(removed))
        m_autoVectorGroup.Invalidate();
    return false;
}

bool Relationship::OnTargetDeleted(const TargetRemoval&)
{
    return false;
}
void Relationship::OnTargetRenumbered(const TargetRef&, const TargetIndex&) {}

void Relationship::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    m_reportingFrame.Replace(from, to);
    m_autoVectorGroup.Replace(from, to);
}

void Relationship::RemapReferences(MergeHelper& tables)
{
    tables.ConvertCollectionRef(m_reportingFrame);
    tables.ConvertCollectionRef(m_autoVectorGroup);
}

void Relationship::OnObjectChanged(const BlobRef&) {}
void Relationship::OnTargetChanged(const TargetRef&) {}
void Relationship::CopySettingsFrom(Relationship*) {}
