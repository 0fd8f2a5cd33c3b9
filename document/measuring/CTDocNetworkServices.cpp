// CTDoc: the services the uncertainty network asks of the job: unit labels and point name parts.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"

// Supplies the bracketed unit labels and splits a point reference into the names of its
// collection, group and target.
CString CTDoc::GetUnitsLabel() const
{
    CString label;
    // Unit numbers of 5 and above use entry 4, so the index does not run past that entry.
    label.Format("[%s]", m_strUnitNames[m_nUnits < 5 ? m_nUnits : 4]);
    return label;
}

CString CTDoc::GetAngleUnitsLabel() const
{
    return BKWLang.Get("[deg]");
}

void CTDoc::GetTargetNameParts(const TargetRef& point, CString& collection, CString& group, CString& target) const
{
    CollectionArray& database = GetDatabase();
    // Emptied first, so an invalid reference yields three empty names rather than the caller's old
    // text.
    collection.Empty();
    group.Empty();
    target.Empty();
    if (!database.IsValidTargetRef(point))
        return;
    collection = database.GetCollection(point)->GetName();
    group = database.GetTargetGroup(point)->GetName();
    target = database.GetTarget(point)->GetName();
}
