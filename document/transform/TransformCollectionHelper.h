#pragma once
// Moves a whole collection, every object and instrument in it, as one rigid body through the
// modeless transform dialog: each applied transform replaces the previous one, and closing the
// dialog keeps the contents where the last one put them.
#include "document/transform/TransformDialogTracker.h"
#include "olmarek/Transform.h"
#include "platform/core/CObject.h"

class Collection;

class TransformCollectionHelper : public CObject, public TransformDialogTracker
{
public:
    explicit TransformCollectionHelper(Collection* collection) : m_pCollection(collection) {}
    ~TransformCollectionHelper() override;

    // Starts the move and opens the dialog titled with the collection's name; nothing while it is open.
    void ShowDialog();
    void OnTransformChanged(const Transform& transform) override;
    // Gives the objects their instrument associations back and ends their move.
    void OnDialogClosed() override;
    // Remembers the document's working frame and its inverse.
    void CaptureWorkingFrame();

    // The motion last applied, in world terms.
    const Transform& GetMotion() const { return m_motion; }

private:
    Collection* m_pCollection;
    Transform m_motion;
    Transform m_workingFrame;
    Transform m_workingFrameInverse;
};
