/*
 * Keeps one collection's motion, its degrees of freedom and the frame in which these are
 * expressed. The motion is held in world terms; the transform dialog and the fit parameters work
 * in the DOF frame, and m_inverseDOFFrame leads back from there. Changes made in the move dialog
 * go through ApplyMotion to the collection and then to the owner, which is told to refresh.
 */
#include "relationships/RelationshipFitCollectionBody.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/transform/DTrans.h"
#include "fitting/DRelFitColDOFProp.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "relationships/RelationshipFitUsingCollections.h"

RelationshipFitCollectionBody::RelationshipFitCollectionBody(RelationshipFitUsingCollections& owner,
                                                             const CollectionRef& collection)
    : m_collection(collection), m_owner(&owner)
{
}

Collection* RelationshipFitCollectionBody::GetCollection() const
{
    return m_owner->GetDocument().GetDatabase().GetCollection(m_collection);
}

void RelationshipFitCollectionBody::ComputeDOFFrame()
{
    Collection* collection = GetCollection();
    m_dofFrame = m_rotateAboutCentroid && collection ? collection->GetCentroidFrame()
                                                     : m_owner->GetDocument().GetWorkingTransform();
    // The inverse is stored beside the frame and has to be renewed with it, since motions are
    // converted one way with m_dofFrame and back with m_inverseDOFFrame.
    m_inverseDOFFrame = m_dofFrame.GetInverse();
}

// Summing works as counting because SetDegreesOfFreedom stores nothing but 0 or 1: flags 5, 0, -1,
// 0, 0, 0 are kept as 1, 0, 1, 0, 0, 0 and count as 2.
int RelationshipFitCollectionBody::CountFreeDegrees() const
{
    int count = 0;
    for (BYTE free : m_free)
        count += free;
    return count;
}

void RelationshipFitCollectionBody::SetDegreesOfFreedom(int x, int y, int z, int rx, int ry, int rz,
                                                        int rotateAboutCentroid)
{
    const int flags[6] = {x, y, z, rx, ry, rz};
    for (int i = 0; i < 6; ++i)
        m_free[i] = BYTE(flags[i] ? 1 : 0);
    // The frame is not recomputed here. A changed centroid choice takes effect at the next
    // ComputeDOFFrame, which a fit calls before it starts.
    m_rotateAboutCentroid = BYTE(rotateAboutCentroid ? 1 : 0);
}

bool RelationshipFitCollectionBody::EditDegreesOfFreedom()
{
    DRelFitColDOFProp dialog;
    const Collection* collection = GetCollection();
    dialog.m_caption.Format(BKWLang.Get("Collection: %s"), collection ? collection->GetName().GetString() : "");
    for (int i = 0; i < 6; ++i)
        dialog.m_allow[i] = m_free[i];
    dialog.m_aboutCentroid = m_rotateAboutCentroid;
    DlgFontCode::PreModalWithFont(&dialog, DRelFitColDOFProp::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    SetDegreesOfFreedom(dialog.m_allow[0], dialog.m_allow[1], dialog.m_allow[2], dialog.m_allow[3], dialog.m_allow[4],
                        dialog.m_allow[5], dialog.m_aboutCentroid == 1);
    return true;
}

// The motion replaces the previous one and does not add to it: a shift of 2 followed by a shift of
// 3 ends at 3, not 5. The solver depends on this, as it applies a new trial motion at each
// evaluation.
void RelationshipFitCollectionBody::ApplyMotion(const Transform& motion)
{
    m_motion = motion;
    if (Collection* collection = GetCollection())
        collection->MoveAllScaled(motion, 1.0, Vector(0, 0, 0));
}

void RelationshipFitCollectionBody::OpenMoveDialog()
{
    if (IsAlreadyPopped(true))
        return;
    // The dialog is modeless and outlives this call, so it is created on the heap; it reports back
    // to this body through the tracker passed to it.
    auto* dialog = new DTrans(this);
    dialog->SetTransformAndReference(GetMotionInDOFFrame());
    DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD);
    if (const Collection* collection = GetCollection())
        dialog->SetWindowText(collection->GetName());
    dialog->ShowWindow(SW_SHOW);
}

void RelationshipFitCollectionBody::OnTransformFromDialog(const Transform& transform)
{
    // Converting with the inverse frame undoes GetMotionInDOFFrame, so a transform that is shown
    // and returned unchanged gives the same world motion.
    ApplyMotion(transform.GetMotionInAltFrame(m_inverseDOFFrame));
    m_owner->OnFitIteration();
}

void RelationshipFitCollectionBody::UpdateMoveDialog()
{
    UpdateTransform(GetMotionInDOFFrame());
}
