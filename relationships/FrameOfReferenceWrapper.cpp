#include "relationships/FrameOfReferenceWrapper.h"

#include "document/CTDoc.h"
#include "document/MergeHelper.h"
#include "objects/Frame.h"
#include "olmarek/BKWObArray.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(FrameOfReferenceWrapper, CObject, 0)

void FrameOfReferenceWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_frame.Serialize(ar);
}

BlobRef FrameOfReferenceWrapper::GetFrameRef(const CTDoc& doc) const
{
    return UsesWorkingFrame() ? doc.GetWorkingFrameRef() : m_frame;
}

void FrameOfReferenceWrapper::TransformPoint(const CTDoc& doc, const Vector& world, Vector& local) const
{
    if (UsesWorkingFrame() || !doc.ToFrame(world, local, m_frame))
        doc.ToWorking(world, local);
}

void FrameOfReferenceWrapper::TransformVector(const CTDoc& doc, const Vector& world, Vector& local) const
{
    if (UsesWorkingFrame() || !doc.ToFrameRot(world, local, m_frame))
        doc.ToWorkingRot(world, local);
}

void FrameOfReferenceWrapper::OnCollectionDeleted(const CollectionRef& removed)
{
    if (m_frame.IsValid() && m_frame.AdjustForRemovedCollection(removed))
        m_frame.Invalidate();
}

void FrameOfReferenceWrapper::OnObjectDeleted(const BlobRef& removed)
{
    if (m_frame.IsValid() && m_frame.AdjustForRemovedItem(removed))
        m_frame.Invalidate();
}

void FrameOfReferenceWrapper::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    if (m_frame.IsValid())
        m_frame.Replace(from, to);
}

void FrameOfReferenceWrapper::RemapReferences(MergeHelper& tables)
{
    tables.ConvertCollectionRef(m_frame);
}

bool FrameOfReferenceWrapper::EditFrame(CTDoc& doc)
{
    BKWObArray<BlobRef> chosen;
    if (!doc.PickObjects(RUNTIME_CLASS(Frame), chosen, true) || chosen.GetSize() == 0)
        return false;
    m_frame = chosen[0];
    return true;
}
