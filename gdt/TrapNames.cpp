/*
 * Gathers the items that refer to the same features as a given item, and renames trapped
 * measurements so that one run ends up in one point group. The caller owns the group name and
 * point prefix, which carry the run's state: the first call fills them, later calls reuse them,
 * and emptying either makes the next call choose again.
 */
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

void FileTrappedMeasurement(Measurement& measurement, CTDoc* doc, const std::function<CString()>& lead,
                            CString& trapGroupName, CString& trapPointPrefix)
{
    if ((trapGroupName.IsEmpty() || trapPointPrefix.IsEmpty()) && doc) {
        const CString name = lead();
        CollectionArray& database = doc->GetDatabase();
        Collection* collection = database.GetCollection(database.FindOrCreateCollection(measurement.GetCollectionName()));
        CString base;
        base.Format("%s_%s", name.GetString(), BKWLang.Get("Measurements").GetString());
        trapGroupName = collection ? collection->GetBlobs().MakeUniqueGroupName(base + "1", TRUE) : base + "1";
        // The number is cut from the chosen group name so that group and points share it: for lead
        // "A" in English, "A_Measurements3" leaves "3" and the prefix becomes "A_Meas3_".
        const CString suffix = trapGroupName.Mid(base.GetLength());
        trapPointPrefix.Format("%s_%s%s_", name.GetString(), BKWLang.Get("Meas").GetString(), suffix.GetString());
    }
    measurement.SetGroupName(trapGroupName);
    CString pointName;
    // The measurement's own target name stays as the tail. With an empty prefix and no job it is
    // unchanged.
    pointName.Format("%s%s", trapPointPrefix.GetString(), measurement.GetTargetName().GetString());
    measurement.SetTargetName(pointName);
}
