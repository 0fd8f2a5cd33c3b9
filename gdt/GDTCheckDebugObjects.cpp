#include "gdt/DatumBase.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/GDTFeatureBase.h"

void GDTCheckBase::CreateDebugObjects()
{
    if (!GDTFeatureBase::IsDebugging())
        return;
    CArray<DatumBase*> datums;
    m_datums.CollectDatums(datums);
    for (INT_PTR i = 0; i < datums.GetSize(); ++i)
        if (GDTFeatureBase* feature = datums[i]->GetFeature())
            feature->CreateDebugObjects(datums[i]->GetName());
    for (unsigned long i = 0; i < m_features.GetSize(); ++i)
        m_features[i].CreateDebugObjects(m_name);
}
