// CollectionBlobs: the containers that measurements and imports fill, found or created.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "objects/Container.h"
#include "objects/VectorContainer.h"
#include "surfacing/Cloud.h"

CTDoc* CollectionBlobs::GetDocument() const
{
    const Collection* collection = GetCollection();
    const CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    return database ? database->GetDocument() : nullptr;
}

BlobIndex CollectionBlobs::FindOrCreateGroup(const CString& name, bool newColour)
{
    BlobIndex found;
    if (FindGroup(name, found))
        return found;
    auto* group = new Container;
    group->SetName(name);
    if (CTDoc* document = GetDocument()) {
        WorkingColorWrapper& colour = *document->m_pWorkingColor;
        group->GetColor() = newColour ? colour.GetNewObjectColor() : colour.GetWorkingColor();
    }
    return Add(group);
}

BlobIndex CollectionBlobs::FindOrCreateVectorGroup(const CString& name)
{
    BlobIndex found;
    if (FindVectorGroup(name, found))
        return found;
    CTDoc* document = GetDocument();
    auto* group = new VectorContainer(document);
    group->SetName(name);
    if (document)
        group->GetColor() = document->m_pWorkingColor->GetNewObjectColor();
    return Add(group);
}

BlobIndex CollectionBlobs::FindOrCreateCloud(const CString& name)
{
    BlobIndex found;
    if (FindCloud(name, found))
        return found;
    auto* cloud = new Cloud;
    cloud->SetName(name);
    if (CTDoc* document = GetDocument())
        cloud->GetColor() = document->m_pWorkingColor->GetNewObjectColor();
    return Add(cloud);
}

Blob* CollectionBlobs::CreateGroup(CString& name)
{
    BlobIndex found;
    while (FindGroup(name, found))
        name += "*";
    auto* group = new Container;
    group->SetName(name);
    CTDoc* document = GetDocument();
    if (document)
        group->GetColor() = document->m_pWorkingColor->GetNewObjectColor();
    Add(group);
    group->SetVisible(true, false);
    group->UpdateGeometry();
    if (document)
        document->UpdateTreeAndView();
    return group;
}

Blob* CollectionBlobs::CreateVectorGroup(CString& name)
{
    BlobIndex found;
    while (FindVectorGroup(name, found))
        name += "*";
    CTDoc* document = GetDocument();
    auto* group = new VectorContainer(document);
    group->SetName(name);
    if (document)
        group->GetColor() = document->m_pWorkingColor->GetNewObjectColor();
    group->SetVisible(true, false);
    Add(group);
    group->UpdateGeometry();
    if (document)
        document->UpdateTreeAndView();
    return group;
}
