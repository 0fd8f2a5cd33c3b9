// The inspection auto-filter run that selection mode 363 ends in, and the faces that the surface and
// face picking modes choose for it.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/InspAutoFilter.h"
#include "gdt/InspAutoFilterSettings.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"

void CTDoc::RunInspectionAutoFilter(const BKWObArray<CollectionRef>& picks)
{
    InspAutoFilter filter;
    filter.GetSettings() = *m_inspAutoFilterSettings;
    filter.GetSettings().m_nMode = m_nInspAutoFilterSource;
    filter.GetFaceIds().Copy(m_selectedFaces);
    if (!filter.GetSettings().Edit())
        return;
    *m_inspAutoFilterSettings = filter.GetSettings();
    filter.Run(picks);
}

namespace
{
// The three steps of the mode leave every pick, in picking order, in the first-stage list.
const bool g_autoFilterBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInspectionAutoFilter", [](SelectionBodyCall& call) {
        call.doc.RunInspectionAutoFilter(call.doc.m_pSelection->firstStagePicks);
    });
    // Every face of each picked trimmed surface (other picks ignored), or the picked faces.
    SelectionBodies::Register("CTDoc::StoreAutoFilterFaces", [](SelectionBodyCall& call) {
        CTDoc& document = call.doc;
        const SelectionWrapper& selection = *document.m_pSelection;
        document.m_selectedFaces.RemoveAll();
        if (call.mode == SelectionMode::PickFaces) {
            for (const CadFace& face : selection.facePicks)
                if (face.surface && face.surface->GetBrep())
                    document.m_selectedFaces.Add(face.surface->GetBrep()->GetFaceId(face.face));
            return;
        }
        for (int i = 0; i < selection.GetSelectedCount(); ++i) {
            const auto* reference = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i));
            const auto* surface =
                reference ? dynamic_cast<const TrimmedSurf*>(document.GetDatabase().GetBlob(*reference)) : nullptr;
            if (surface) {
                CDWordArray ids;
                surface->GetFaceIds(ids);
                document.m_selectedFaces.Append(ids);
            }
        }
    });
    return true;
}();
} // namespace
