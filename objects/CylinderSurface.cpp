// Cylinder: the tube surface made from the cylinder.
#include "objects/Cylinder.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"

bool Cylinder::CreateSurface(const CString&, Collection*)
{
    CTDoc* doc = GetCurrentDoc();
    BlobRef added;
    return doc && doc->CreateTubeSurface(m_name, doc->GetDatabase().GetActiveCollection(), *this, m_normalsInward != 0,
                                         false, added);
}
