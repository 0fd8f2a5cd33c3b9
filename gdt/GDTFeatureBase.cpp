#include "gdt/GDTFeatureBase.h"

#include "olmarek/ObArrayHelper.h"

IMPLEMENT_SERIAL(GDTFeatureBase, CObject, 0)

CString GDTFeatureBase::GetIdentifier() const
{
    CDWordArray ids;
    ids.Copy(m_faceIds);
    ObArrayHelper::RemoveDuplicates(ids);
    CString identifier;
    ObArrayHelper::FormIdentifier(ids, identifier);
    return identifier;
}
