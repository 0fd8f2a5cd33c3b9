// The GD&T datum alignment: the measured datums of a datum set fitted onto their nominal definition.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionFeatureChecks.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumBucket.h"
#include "olmarek/BKWLanguageSupport.h"

bool CTDoc::AlignToDatums(DatumBucket& bucket, CStringArray& messages, int fromCheck)
{
    messages.RemoveAll();
    if (fromCheck == 0)
        ClearAllGatheredPoints();
    CArray<DatumBase*> datums;
    bucket.CollectDatums(datums);
    // Datums hold no measurements of their own yet, so none can take part in a fit.
    for (INT_PTR i = 0; i < datums.GetSize(); ++i) {
        CString text;
        text.Format(BKWLang.Get("No measurements for datum %s"), datums[i]->GetName().GetString());
        messages.Add(text);
    }
    if (datums.GetSize() == 0)
        messages.Add(BKWLang.Get("No datum features available for alignment"));
    if (fromCheck == 0)
        ClearAllGatheredPoints();
    return false;
}

void CTDoc::ClearAllGatheredPoints()
{
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionFeatureChecks& checks = database.GetAt(c)->GetFeatureChecks();
        for (unsigned long k = 0; k < checks.GetSize(); ++k)
            checks.BKWObArray<FeatureCheckBase>::GetAt(k)->GetGatheredPoints().DeleteAll();
    }
}
