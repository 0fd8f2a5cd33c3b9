// Scaled copies of picked vector groups: the base points (and on request the directions) scaled per
// axis of a picked frame, about its origin, as "Scale Vector Groups" asks.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/DScaleVectorGroups.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "objects/Frame.h"
#include "objects/VectorContainer.h"

#include <memory>
#include <vector>

namespace
{
// Multiplies the frame-local components of a point (or, with rotation only, a direction).
class FrameScaling
{
public:
    // The inverse is computed once here, as it is needed for each vector of each group.
    FrameScaling(const Transform& frame, const double (&factors)[3])
        : m_frame(frame), m_inverse(frame.GetInverse()), m_factors{factors[0], factors[1], factors[2]}
    {
    }
    // The point goes into the frame, is scaled there and comes back. With a frame at (10,0,0),
    // axes parallel to the world and an x factor of 2, the point (12,0,0) is (2,0,0) locally,
    // becomes (4,0,0) and returns as (14,0,0). The frame's origin stays fixed.
    Vector Point(const Vector& point) const { return m_frame * Scaled(m_inverse * point); }
    // Only the rotation is applied, because a direction has no place: the frame's translation
    // would otherwise be mixed into it.
    Vector Direction(const Vector& direction) const
    {
        return m_frame.MultiplyRot(Scaled(m_inverse.MultiplyRot(direction)));
    }

private:
    Vector Scaled(const Vector& local) const
    {
        return {local.x * m_factors[0], local.y * m_factors[1], local.z * m_factors[2]};
    }

    Transform m_frame, m_inverse;
    double m_factors[3];
};

// Picks: the frame (handed over by the completion), then the vector groups; true when copies were made.
bool ScaleVectorGroupsCopy(CTDoc& doc, const BlobRef& frameRef, const std::vector<VectorContainer*>& groups)
{
    CollectionArray& database = doc.GetDatabase();
    Blob* frame = database.IsValidBlobRef(frameRef) ? database.GetBlob(frameRef) : nullptr;
    // Checked before the dialog opens, so the operator is not asked for factors that could not be
    // used.
    if (!frame || groups.empty())
        return false;
    Transform placement;
    frame->CopyTransformTo(placement);
    DScaleVectorGroups dialog(doc);
    dialog.m_strFrameName = frame->GetFullName();
    if (dialog.DoModal() != IDOK)
        return false;
    const FrameScaling scaling(placement, dialog.m_factors);
    CollectionBlobs& objects = database.GetActiveCollection()->GetBlobs();
    for (VectorContainer* source : groups) {
        // The clone is held by the smart pointer until objects.Add takes it. The plain pointer
        // copy stays usable after that, and the scaling below works through it.
        std::unique_ptr<Blob> clone(source->Clone());
        auto* copy = static_cast<VectorContainer*>(clone.get());
        // The source is hidden after the clone is taken, so the copy cannot pick up the hidden
        // state.
        source->SetVisible(false, false);
        // The suffix alone may give a name already in use, so the result is made unique among the
        // vector groups of the active collection.
        copy->SetName(objects.MakeUniqueName(source->GetName() + dialog.m_strSuffix, RUNTIME_CLASS(VectorContainer),
                                             TRUE));
        objects.Add(clone.release());
        for (int i = 0; i < copy->GetVectors().GetCount(); ++i) {
            GVector& vector = *copy->GetVectors().GetAt(i);
            vector.m_base = scaling.Point(vector.m_base);
            // Without this option only the base points move; each vector keeps its direction and
            // length.
            if (!dialog.m_scaleDirections)
                continue;
            vector.m_vector = scaling.Direction(vector.m_vector);
            // Unequal factors change both direction and length. A vector (0,0,2) with a z factor
            // of 3 becomes (0,0,6), and normalizing brings it to (0,0,1).
            if (dialog.m_normalize)
                vector.m_vector.Normalize();
        }
        // Colors and geometry are rebuilt only after the whole group is scaled, since both depend
        // on the changed vectors.
        copy->RebuildColorValues();
        copy->UpdateGeometry();
    }
    doc.UpdateTreeAndView();
    return true;
}

const bool g_scaleVectorGroupsBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructVectorGroupScaleExistingVectorGroups", [](SelectionBodyCall& call) {
        // The frame comes from the call's references, not from the selection. It stays null when
        // there is no reference or it is not an object reference, and then nothing is done.
        const auto* frame = call.references.empty() ? nullptr : dynamic_cast<const BlobRef*>(call.references[0]);
        std::vector<VectorContainer*> groups;
        // The whole selection is scanned, and picks that are not vector groups are left out.
        for (int i = 0; i < call.doc.m_pSelection->GetSelectedCount(); ++i)
            if (auto* group = picked::ObjectOfKind<VectorContainer>(call.doc, i))
                groups.push_back(group);
        if (frame)
            ScaleVectorGroupsCopy(call.doc, *frame, groups);
    });
    return true;
}();
} // namespace
