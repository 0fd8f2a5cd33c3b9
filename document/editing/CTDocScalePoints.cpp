// CTDoc: a copy of a point group scaled about a frame's origin by a factor per frame axis.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DScalePoints.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{
// T . S . T^-1 . p, with S scaling the frame's local axes.
Vector ScaledAbout(const Transform& frame, const Transform& toFrame, const Vector& factors, const Vector& point)
{
    const Vector local = toFrame * point;
    return frame * Vector(local.x * factors.x, local.y * factors.y, local.z * factors.z);
}

const bool g_scalePointsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsScalePoints",
                              [](SelectionBodyCall& call) { call.doc.ScalePointsCommand(); });
    return true;
}();
} // namespace

bool CTDoc::ScaleGroupCopy(const Blob& frame, const Container& source, const Vector& factors, const CString& name)
{
    CTDoc& doc = *this;
    CollectionBlobs& active = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    if (active.HasGroup(name))
        return false;
    CString created = name;
    Container& copy = *static_cast<Container*>(active.CreateGroup(created));
    const Transform placement = frame.GetTransform();
    const Transform toFrame = placement.GetInverse();
    const ContainerTargetArray& points = source.GetTargets();
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const Target& point = *points.GetTarget(TargetIndex(int(i)));
        copy.AddTarget(ScaledAbout(placement, toFrame, factors, *point.GetPosition()), point.GetName(), 0.0);
    }
    CString line;
    line.Format(BKWLang.Get("Created by scaling group '%s'").GetString(), source.GetName().GetString());
    copy.GetNoteLines().Add(line);
    line.Format(BKWLang.Get("Scaled by: %f, %f, %f").GetString(), factors.x, factors.y, factors.z);
    copy.GetNoteLines().Add(line);
    doc.UpdateTreeAndView();
    return true;
}

void CTDoc::ScalePointsCommand()
{
    CTDoc& doc = *this;
    const SelectionWrapper& selection = *doc.m_pSelection;
    if (selection.GetSelectedCount() < 2)
        return;
    const auto* frameRef = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0));
    const auto* groupRef = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(1));
    CollectionArray& database = doc.GetDatabase();
    const Blob* frame = frameRef && database.IsValidBlobRef(*frameRef) ? database.GetBlob(*frameRef) : nullptr;
    const Container* group = groupRef && database.IsValidBlobRef(*groupRef) ? database.GetTargetGroup(*groupRef) : nullptr;
    if (!frame || !group)
        return;
    DScalePoints dialog(doc, *frameRef, *groupRef);
    DlgFontCode::PreModalWithFont(&dialog, DScalePoints::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    doc.EndSelectionMode();
    ScaleGroupCopy(*frame, *group, Vector(dialog.m_factors[0], dialog.m_factors[1], dialog.m_factors[2]),
                   dialog.m_strNewGroup);
}
