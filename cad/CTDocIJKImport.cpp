// File > Import > Custom Formats > "xyz,ijk File (IJK)": a new vector group read from an IJK file.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "objects/VectorContainer.h"

#include <memory>

void CTDoc::ImportIJKFile()
{
    auto group = std::make_unique<VectorContainer>(this);
    group->GetColor() = m_pWorkingColor->GetNewObjectColor();
    group->SetVisible(true, false);
    if (!group->ImportIJK())
        return;
    VectorContainer* added = group.release();
    GetDatabase().GetActiveCollection()->GetBlobs().Add(added);
    added->UpdateGeometry();
    UpdateTreeAndView();
}
