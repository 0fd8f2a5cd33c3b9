#pragma once
// The trackers of the "Move Objects" and "Copy Objects" transform dialogs: every applied transform
// moves their objects from where each was when the move began; closing the dialog ends the move.
#include "document/database/BlobRef.h"
#include "document/transform/TransformDialogTracker.h"
#include "olmarek/BKWObArray.h"

class CTDoc;
class CollectionRef;

class DTransCopyObjectsHandler : public TransformDialogTracker
{
public:
    explicit DTransCopyObjectsHandler(CTDoc& doc) : m_doc(doc) {}
    ~DTransCopyObjectsHandler() override;

    void SetObjects(const BKWObArray<BlobRef>& objects) { m_objects.Copy(objects); }
    const BKWObArray<BlobRef>& GetObjects() const { return m_objects; }

    void OnDialogClosed() override;
    void OnTransformChanged(const Transform& transform) override;
    // The job's removal and relocation notices keep the list in step; an emptied list closes the dialog.
    virtual void OnCollectionRemoved(const CollectionRef& removed);
    virtual void OnBlobRemoved(const BlobRef& removed);
    virtual void OnBlobMoved(const BlobRef& from, const BlobRef& to);

private:
    CTDoc& m_doc;
    BKWObArray<BlobRef> m_objects;
};

class DTransMoveObjectsHandler : public DTransCopyObjectsHandler
{
public:
    using DTransCopyObjectsHandler::DTransCopyObjectsHandler;
    ~DTransMoveObjectsHandler() override;
    void OnTransformChanged(const Transform& transform) override;
};
