#include "gdt/TrapNames.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/DatabaseItem.h"
#include "instruments/Measurement.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"

std::vector<DatabaseItem*> ItemsSharingAFeature(DatabaseItem& item)
{
    BKWObArray<DatabaseItem> found;
    item.GetReferencingGDTItems(found);
    std::vector<DatabaseItem*> items;
    for (unsigned long i = 0; i < found.GetSize(); ++i)
        items.push_back(found.GetAt(i));
    found.RemoveAll();
    return items;
}

void TrapRun::Reset()
{
    m_group.Empty();
    m_prefix.Empty();
}

void TrapRun::File(Measurement& measurement, CTDoc* doc, const std::function<CString()>& lead)
{
    if ((m_group.IsEmpty() || m_prefix.IsEmpty()) && doc) {
        const CString name = lead();
        CollectionArray& database = doc->GetDatabase();
        Collection* collection = database.GetCollection(database.FindOrCreateCollection(measurement.GetCollectionName()));
        CString base;
        base.Format("%s_%s", name.GetString(), BKWLang.Get("Measurements").GetString());
        m_group = collection ? collection->GetBlobs().MakeUniqueGroupName(base + "1", TRUE) : base + "1";
        const CString suffix = m_group.Mid(base.GetLength());
        m_prefix.Format("%s_%s%s_", name.GetString(), BKWLang.Get("Meas").GetString(), suffix.GetString());
    }
    measurement.SetGroupName(m_group);
    CString pointName;
    pointName.Format("%s%s", m_prefix.GetString(), measurement.GetTargetName().GetString());
    measurement.SetTargetName(pointName);
}
