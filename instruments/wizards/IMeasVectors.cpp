// The error vectors of the wizards: one vector group of the active collection per result group.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/wizards/IMeas.h"
#include "objects/VectorContainer.h"
#include "objects/VectorContainerGVectorArray.h"

namespace
{
VectorContainer* ActiveVectorGroup(CTDoc& document, const CString& name)
{
    Collection* collection = document.GetDatabase().GetActiveCollection();
    if (!collection)
        return nullptr;
    CollectionBlobs& blobs = collection->GetBlobs();
    return dynamic_cast<VectorContainer*>(blobs.GetAt(blobs.FindOrCreateVectorGroup(name)));
}
} // namespace

void IMeas::PutErrorVector(const CString& group, const CString& name, const Vector& start, const Vector& end,
                           int flag)
{
    CTDoc& document = *GetDoc();
    VectorContainer* vectors = ActiveVectorGroup(document, group);
    if (!vectors)
        return;
    VectorIndex existing;
    if (vectors->GetVectors().FindVector(name, &existing))
        vectors->RemoveVector(existing);
    vectors->AddVectorBetweenPoints(name, start, end, flag);
    document.UpdateTreeAndView();
}

void IMeas::OpenVectorGroupProperties(const CString& group)
{
    if (VectorContainer* vectors = ActiveVectorGroup(*GetDoc(), group))
        vectors->OpenPropertiesDialog();
}
