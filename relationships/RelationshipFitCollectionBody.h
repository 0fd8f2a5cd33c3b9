#pragma once
// One collection of a collection fit: it moves as its own rigid body (or stays fixed), with its own
// degrees of freedom in its DOF frame, and can be moved by hand in its own transform dialog.
#include "document/database/CollectionRef.h"
#include "document/transform/TransformDialogTracker.h"
#include "olmarek/Transform.h"
#include "platform/core/CObject.h"
#include "platform/core/WinTypes.h"

class Collection;
class RelationshipFitUsingCollections;

class RelationshipFitCollectionBody : public CObject, public TransformDialogTracker
{
public:
    RelationshipFitCollectionBody(RelationshipFitUsingCollections& owner, const CollectionRef& collection);

    const CollectionRef& GetCollectionRef() const { return m_collection; }
    // The collection, or null when it is gone.
    Collection* GetCollection() const;
    // With rotate about centroid the collection's centroid frame, else the current working frame.
    void ComputeDOFFrame();
    int CountFreeDegrees() const;
    void SetDegreesOfFreedom(int x, int y, int z, int rx, int ry, int rz, int rotateAboutCentroid);
    // The "Degrees of Freedom" dialog on this body's flags; true, with the flags taken, on OK.
    bool EditDegreesOfFreedom();
    // Moves the collection by the world motion from its placement at the start of the move.
    void ApplyMotion(const Transform& motion);
    // The collection back where it was when the fit began, its motion the identity.
    void RestoreInitialTransformation() { ApplyMotion(Transform()); }

    // The body's own transform dialog, brought to the front when it is open already.
    void OpenMoveDialog();
    void OnTransformChanged(const Transform& transform) override { OnTransformFromDialog(transform); }
    // A transform typed or dragged in the dialog, in the DOF frame, becomes the body's motion.
    void OnTransformFromDialog(const Transform& transform);
    // Shows the current motion in the open dialog.
    void UpdateMoveDialog();

    void SetOwner(RelationshipFitUsingCollections& owner) { m_owner = &owner; }
    RelationshipFitUsingCollections& GetOwner() const { return *m_owner; }

    bool IsMoving() const { return m_moving != 0; }
    void SetMoving(bool moving) { m_moving = BYTE(moving ? 1 : 0); }
    const BYTE (&GetFree() const)[6] { return m_free; }
    bool RotatesAboutCentroid() const { return m_rotateAboutCentroid != 0; }
    const Transform& GetMotion() const { return m_motion; }
    // The current world motion expressed in the DOF frame.
    Transform GetMotionInDOFFrame() const { return m_motion.GetMotionInAltFrame(m_dofFrame); }
    const Transform& GetParameterTransform() const { return m_parameterTransform; }
    const Transform& GetDOFFrame() const { return m_dofFrame; }

private:
    friend class RelationshipFitUsingCollections;
    friend class RelationshipFittingUsingCollectionsSystem;

    CollectionRef m_collection;
    Transform m_motion;
    Transform m_parameterTransform;
    BYTE m_moving = 1;
    BYTE m_free[6] = {1, 1, 1, 1, 1, 1};
    BYTE m_rotateAboutCentroid = 1;
    Transform m_dofFrame;
    Transform m_inverseDOFFrame;
    Transform m_startMotion;
    RelationshipFitUsingCollections* m_owner;
};
