// Scaled copies of picked vector groups: the base points (and on request the directions) scaled per
// axis of a picked frame, about its origin, as "Scale Vector Groups" asks.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DScaleVectorGroups.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "objects/Frame.h"
#include "objects/VectorContainer.h"
#include "olmarek/ui/DlgFontCode.h"

#include <memory>
#include <vector>

namespace
{
// Multiplies the frame-local components of a point (or, with rotation only, a direction).
class FrameScaling
{
public:
    FrameScaling(const Transform& frame, const double (&factors)[3])
        : m_frame(frame), m_inverse(frame.GetInverse()), m_factors{factors[0], factors[1], factors[2]}
    {
    }
    Vector Point(const Vector& point) const { return m_frame * Scaled(m_inverse * point); }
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

const bool g_scaleVectorGroupsBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructVectorGroupScaleExistingVectorGroups", [](SelectionBodyCall& call) {
        const auto* frame = call.references.empty() ? nullptr : dynamic_cast<const BlobRef*>(call.references[0]);
        BKWObArray<BlobRef> groups;
        for (int i = 0; i < call.doc.m_pSelection->GetSelectedCount(); ++i)
            if (auto* group = picked::ObjectOfKind<VectorContainer>(call.doc, i))
                groups.Add(new BlobRef(group->GetRef()));
        if (frame)
            call.doc.ScaleVectorGroupsCopy(*frame, groups);
    });
    return true;
}();
} // namespace

bool CTDoc::ScaleVectorGroupsCopy(const BlobRef& frameRef, const BKWObArray<BlobRef>& groupRefs)
{
    CTDoc& doc = *this;
    CollectionArray& database = doc.GetDatabase();
    std::vector<VectorContainer*> groups;
    for (unsigned long i = 0; i < groupRefs.GetSize(); ++i)
        if (database.IsValidBlobRef(*groupRefs.GetAt(i)))
            if (auto* group = dynamic_cast<VectorContainer*>(database.GetBlob(*groupRefs.GetAt(i))))
                groups.push_back(group);
    Blob* frame = database.IsValidBlobRef(frameRef) ? database.GetBlob(frameRef) : nullptr;
    if (!frame || groups.empty())
        return false;
    Transform placement;
    frame->CopyTransformTo(placement);
    DScaleVectorGroups dialog(doc);
    dialog.m_strFrameName = frame->GetFullName();
    DlgFontCode::PreModalWithFont(&dialog, DScaleVectorGroups::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    const FrameScaling scaling(placement, dialog.m_factors);
    CollectionBlobs& objects = database.GetActiveCollection()->GetBlobs();
    for (VectorContainer* source : groups) {
        std::unique_ptr<Blob> clone(source->Clone());
        auto* copy = static_cast<VectorContainer*>(clone.get());
        source->SetVisible(false, false);
        copy->SetName(objects.MakeUniqueName(source->GetName() + dialog.m_strSuffix, RUNTIME_CLASS(VectorContainer),
                                             TRUE));
        objects.Add(clone.release());
        for (int i = 0; i < copy->GetVectors().GetCount(); ++i) {
            GVector& vector = *copy->GetVectors().GetAt(i);
            vector.m_base = scaling.Point(vector.m_base);
            if (!dialog.m_scaleDirections)
                continue;
            vector.m_vector = scaling.Direction(vector.m_vector);
            if (dialog.m_normalize)
                vector.m_vector.Normalize();
        }
        copy->RebuildColorValues();
        copy->UpdateGeometry();
    }
    doc.UpdateTreeAndView();
    return true;
}
