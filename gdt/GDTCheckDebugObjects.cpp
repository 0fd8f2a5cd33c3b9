/*
 * Puts debug objects for a check's datums and features into the job when debugging is on, with the
 * iteration counter in their names so that the objects of successive iterations can be told apart.
 */
#include "gdt/DatumBase.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/GDTEvaluationCounter.h"
#include "gdt/GDTFeatureBase.h"

void DatumBase::CreateDebugObjects() const
{
    if (!GDTFeatureBase::IsDebugging() || !GetFeature())
        return;
    CString name;
    name.Format("GDTDebug-Iter%d-Datum-%s", GDTEvaluationCounter, GetName().GetString());
    GetFeature()->CreateDebugObjects(name);
}

int GDTCheckBase::CreateDebugObjects()
{
    if (!GDTFeatureBase::IsDebugging())
        return 0;
    CArray<DatumBase*> datums;
    m_datums.CollectDatums(datums);
    for (INT_PTR i = 0; i < datums.GetSize(); ++i)
        datums[i]->CreateDebugObjects();
    CString name;
    name.Format("GDTDebug-Iter%d-Check-%s", GDTEvaluationCounter, m_name.GetString());
    for (unsigned long i = 0; i < m_features.GetSize(); ++i)
        m_features[i].CreateDebugObjects(name);
    // Counts features only; the datums handled above are not included.
    return int(m_features.GetSize());
}
