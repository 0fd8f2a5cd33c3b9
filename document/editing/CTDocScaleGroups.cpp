// CTDoc: Analysis > Temperature Compensation: picked point groups scaled about a frame's origin by a
// thermal scale factor, in place or in copies named with a suffix.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/DScaleGroup.h"
#include "instruments/CTESettings.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TemperatureCompensationHelper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{
const bool g_scaleGroupsBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnAnalysisTemperatureCompensation",
                              [](SelectionBodyCall& call) { call.doc.ScaleGroupsAboutFrame(); });
    return true;
}();
} // namespace

void CTDoc::ScaleGroupsAboutFrame()
{
    const SelectionWrapper& selection = *m_pSelection;
    CollectionArray& database = GetDatabase();
    const auto* frameRef =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0)) : nullptr;
    Blob* frame = frameRef && database.IsValidBlobRef(*frameRef) ? database.GetBlob(*frameRef) : nullptr;
    Collection* active = database.GetActiveCollection();
    if (!frame || !active)
        return;

    double scale = 1.0;
    CString description;
    TemperatureCompensationHelper compensation;
    if (!compensation.GetScaleFactor(&scale, &description, m_pCTESettings.get()))
        return;

    DScaleGroup dialog;
    if (compensation.GetOverrideFlag()) {
        dialog.m_suffix.Format(" %s %f", BKWLang.Get("Scale =").GetString(), scale);
    } else {
        double initial = 0.0, final = 0.0;
        compensation.GetTemperatures(&initial, &final);
        dialog.m_suffix.Format(" %4.1f %s %4.1f", AdjustDoubleForRounding(initial), BKWLang.Get("to").GetString(),
                               AdjustDoubleForRounding(final));
    }
    const int groups = selection.GetSelectedCount() - 1;
    dialog.m_message.Format("%s %s%s %d\n%s%f", BKWLang.Get("Scaling Origin Frame:").GetString(),
                            frame->GetName().GetString(), BKWLang.Get(", Groups to be Scaled:").GetString(), groups,
                            BKWLang.Get("Scale Factor = ").GetString(), scale);
    DlgFontCode::PreModalWithFont(&dialog, DScaleGroup::IDD);
    if (dialog.DoModal() != IDOK)
        return;

    const Vector centre = frame->GetTranslation();
    for (int i = 1; i < selection.GetSelectedCount(); ++i) {
        const auto* groupRef = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i));
        Container* group =
            groupRef && database.IsValidGroupRef(*groupRef) ? database.GetTargetGroup(*groupRef) : nullptr;
        if (!group)
            continue;
        if (dialog.m_makeCopy) {
            const CString name = active->GetBlobs().MakeUniqueGroupName(group->GetName() + dialog.m_suffix, FALSE);
            auto* copy = dynamic_cast<Container*>(group->Clone());
            if (!copy)
                continue;
            active->GetBlobs().Add(copy);
            group->SetVisible(false, false);
            copy->SetName(name);
            group = copy;
        }
        ContainerTargetArray& targets = group->GetTargets();
        for (unsigned long t = 0; t < targets.GetSize(); ++t) {
            Target& point = *targets.GetAt(t);
            *point.GetPosition() = centre + scale * (*point.GetPosition() - centre);
            point.ClearMeasuredFlag(true);
        }
    }
    UpdateTreeAndView();
}

void CTDoc::CollectAllTargetRefs(BKWObArray<TargetRef>& refs) const
{
    refs.DeleteAll();
    const CollectionArray& database = *m_pCollections;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (const auto* group = DYNAMIC_DOWNCAST(Container, blobs.BKWObArray<Blob>::GetAt(b)))
                for (unsigned long t = 0; t < group->GetTargets().GetSize(); ++t)
                    refs.Add(new TargetRef(CollectionIndex(int(c)), BlobIndex(int(b)), TargetIndex(int(t))));
    }
}
