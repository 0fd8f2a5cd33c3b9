// CTDoc: "Select Object to toggle transparency", the first pick turns see-through or solid again.
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"

namespace
{
const bool g_transparencyBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnViewObjectVisibilityTransparentToggle",
                              [](SelectionBodyCall& call) { call.doc.ToggleTransparency(); });
    return true;
}();
} // namespace

void CTDoc::ToggleTransparency()
{
    const SelectionWrapper& selection = *m_pSelection;
    const BlobRef* picked =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0)) : nullptr;
    if (!picked || !m_pCollections->IsValidBlobRef(*picked))
        return;
    m_pCollections->GetBlob(*picked)->ToggleTransparency();
    UpdateView();
}
