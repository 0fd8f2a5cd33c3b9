// CTDoc: Edit > Surface Normal Conditioning > Reverse surface normals.
#include "document/CTDoc.h"

#include "document/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"

namespace
{
const bool g_surfaceNormalBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditSurfaceNormalConditioningReverseSurfaceNormals",
                              [](SelectionBodyCall& call) { call.doc.ReverseSurfaceNormals(); });
    return true;
}();
} // namespace

void CTDoc::ReverseSurfaceNormals()
{
    const SelectionWrapper& selection = *m_pSelection;
    // A surface picked twice is reversed once.
    BKWObArray<BlobRef> surfaces;
    for (int i = 0; i < selection.GetSelectedCount(); ++i) {
        const BlobRef* picked = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i));
        if (!picked)
            continue;
        bool repeated = false;
        for (unsigned long j = 0; j < surfaces.GetSize() && !repeated; ++j)
            repeated = surfaces[j] == *picked;
        if (!repeated)
            surfaces.Add(*picked);
    }
    if (surfaces.GetSize() == 0)
        return;
    BKWProgress progress(BKWLang.Get("Reversing Surfaces..."));
    for (unsigned long i = 0; i < surfaces.GetSize(); ++i)
        if (m_pCollections->IsValidBlobRef(surfaces[i]))
            if (auto* surface = DYNAMIC_DOWNCAST(TrimmedSurf, m_pCollections->GetBlob(surfaces[i])))
                surface->ReverseNormals();
    UpdateView();
}
