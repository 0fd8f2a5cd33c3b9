#include "document/transform/DTransObjectsHandlers.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "objects/DynamicDialogUpdate.h"

DTransCopyObjectsHandler::~DTransCopyObjectsHandler() = default;

void DTransCopyObjectsHandler::OnDialogClosed()
{
    ModelessDialogTracker::OnDialogClosed();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        if (m_doc.GetDatabase().IsValidBlobRef(m_objects[i]))
            m_doc.GetDatabase().GetBlob(m_objects[i])->EndMove();
    m_objects.DeleteAll();
}

void DTransCopyObjectsHandler::OnTransformChanged(const Transform& transform)
{
    // One frame for the whole move: a moved frame writes back the reference it was given when the
    // move began, so a moving working frame does not drag the others' motion along.
    CollectionArray& database = m_doc.GetDatabase();
    Transform frame = m_doc.GetWorkingTransformInverse();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        if (database.IsValidBlobRef(m_objects[i]))
            database.GetBlob(m_objects[i])->GetMoveReference(frame);
    const Transform motion = transform.GetMotionInAltFrame(frame);
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        if (database.IsValidBlobRef(m_objects[i]))
            database.GetBlob(m_objects[i])->MoveFromOriginal(motion);
    m_doc.UpdateTreeAndView();
    UpdateOpenObjectDialogs();
}

void DTransCopyObjectsHandler::OnCollectionRemoved(const CollectionRef& removed)
{
    for (unsigned long i = m_objects.GetSize(); i-- > 0;)
        if (m_objects[i].AdjustForRemovedCollection(removed))
            m_objects.DeleteAt(i);
    if (m_objects.GetSize() == 0)
        CloseDialog();
}

void DTransCopyObjectsHandler::OnBlobRemoved(const BlobRef& removed)
{
    for (unsigned long i = m_objects.GetSize(); i-- > 0;)
        if (m_objects[i].AdjustForRemovedItem(removed))
            m_objects.DeleteAt(i);
    if (m_objects.GetSize() == 0)
        CloseDialog();
}

void DTransCopyObjectsHandler::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        m_objects[i].Replace(from, to);
}

DTransMoveObjectsHandler::~DTransMoveObjectsHandler() = default;

void DTransMoveObjectsHandler::OnTransformChanged(const Transform& transform)
{
    DTransCopyObjectsHandler::OnTransformChanged(transform);
}
