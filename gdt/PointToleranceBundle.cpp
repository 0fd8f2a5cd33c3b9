/*
 * Ties a vector tolerance to the frame whose axes it is expressed in, and decides whether another
 * frame can use it unchanged. GetIfInFrame rests on IsInFrame, while Set and Get move frame and
 * tolerance together.
 */
#include "gdt/PointToleranceBundle.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(PointToleranceBundle, CObject, 0)

bool PointToleranceBundle::IsInFrame(const BlobRef& frame) const
{
    // The bundle's own frame is accepted before the document is consulted, so it matches even
    // without a current document or a valid reference.
    if (frame == m_frame)
        return true;
    const CTDoc* document = GetCurrentDoc();
    if (!document)
        return false;
    CollectionArray& database = document->GetDatabase();
    // Both references must be valid before their objects are used below.
    if (!database.IsValidBlobRef(frame) || !database.IsValidBlobRef(m_frame))
        return false;
    const Transform asked = database.GetBlob(frame)->GetTransform();
    return database.GetBlob(m_frame)->GetTransform().IsSameAxesIgnoringSign(asked, 1.0);
}

bool PointToleranceBundle::GetIfInFrame(const BlobRef& frame, VectorTolerance& tolerance) const
{
    // On false the caller's tolerance is left untouched.
    if (!IsInFrame(frame))
        return false;
    tolerance.Copy(m_tolerance);
    return true;
}

void PointToleranceBundle::Set(const BlobRef& frame, const VectorTolerance& tolerance)
{
    m_frame = frame;
    m_tolerance.Copy(tolerance);
}

void PointToleranceBundle::Get(BlobRef& frame, VectorTolerance& tolerance) const
{
    frame = m_frame;
    tolerance.Copy(m_tolerance);
}

void PointToleranceBundle::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_frame.Serialize(ar);
    m_tolerance.Serialize(ar);
}
