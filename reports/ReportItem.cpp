/*
 * Resolves a report instruction to a job item and passes the report's requests for tables, notes
 * and verdicts on to it. Stored references hold a kind and names and are looked up afresh on each
 * request, so the result follows the job's present state; a direct reference returns its pointer
 * instead. The requests go through GetObject and answer false when it finds nothing.
 */
#include "reports/ReportItem.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionRef.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/FeatureCheckBase.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/ReportPropertyDialogs.h"

IMPLEMENT_SERIAL(ReportItem, CObject, 0)

void ReportItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // A pointer means nothing in an archive, so a direct reference is stored as None and comes
        // back without a target.
        ar << BYTE(0) << LONG(m_nKind == Direct ? None : m_nKind) << m_strCollection << m_strItem;
        return;
    }
    BYTE version;
    LONG kind;
    ar >> version >> kind >> m_strCollection >> m_strItem;
    m_nKind = int(kind);
}

DatabaseItem* ReportItem::GetObject()
{
    return m_nKind == Direct ? m_pObject : FindObject();
}

// Finds the collection first, then searches the list that belongs to the kind. None and Direct
// have no list and end in the default case with null.
DatabaseItem* ReportItem::FindObject()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return nullptr;
    CollectionArray& database = doc->GetDatabase();
    CollectionRef ref;
    if (!database.FindCollection(m_strCollection, ref))
        return nullptr;
    Collection* collection = database.GetCollection(ref);
    switch (m_nKind) {
    case Object: {
        BlobIndex index;
        // The index is used just after a successful search, since the search is what fills it in.
        return collection->GetBlobs().FindByName(m_strItem, index, nullptr) ? collection->GetBlobs().GetAt(index)
                                                                            : nullptr;
    }
    case Relationship: {
        int index;
        return collection->GetRelationships().FindByName(m_strItem, index)
                   ? collection->GetRelationships().GetAt(index)
                   : nullptr;
    }
    case Callout: {
        CalloutViewIndex index;
        return collection->GetCallouts().FindByName(m_strItem, index) ? collection->GetCallouts().GetAt(index)
                                                                      : nullptr;
    }
    case Instrument: {
        InstrumentIndex index;
        // Instruments are matched by full name, unlike the other kinds.
        return collection->GetInstruments().FindByFullName(m_strItem, index)
                   ? collection->GetInstruments().GetAt(index)
                   : nullptr;
    }
    default: return nullptr;
    }
}

bool ReportItem::GetReportTable(GReportTable& table)
{
    DatabaseItem* item = m_nKind == None ? nullptr : GetObject();
    // False can mean a missing item or an item that itself answers false.
    return item && item->GetReportTable(table);
}

bool ReportItem::GetDetailReportTable(GReportTable& table)
{
    DatabaseItem* item = m_nKind == None ? nullptr : GetObject();
    return item && item->GetDetailReportTable(table);
}

bool ReportItem::GetNotes(CStringArray& lines)
{
    DatabaseItem* item = m_nKind == None ? nullptr : GetObject();
    return item && item->GetNotes(lines);
}

bool ReportItem::GetCheckVerdict(CString& verdict)
{
    // A null item passes through the cast as null, so a missing item and one that is not a check
    // both return false and leave the verdict untouched.
    auto* check = dynamic_cast<FeatureCheckBase*>(m_nKind == None ? nullptr : GetObject());
    if (check)
        verdict = check->GetStatusText();
    return check != nullptr;
}

CString ReportItem::GetDescription() const
{
    if (m_nKind == None)
        return "None";
    const char* kindText = "";
    switch (m_nKind) {
    case Object: kindText = "Object"; break;
    case Relationship: kindText = "Relationship"; break;
    case Callout: kindText = "CallOut"; break;
    case Instrument: kindText = "Instrument"; break;
    default: break;
    }
    CString text;
    // Gives, for example, "Object: Main::Plane1". The casts are needed because a variable argument
    // list does not convert a CString to a character pointer.
    text.Format("%s: %s::%s", kindText, static_cast<const char*>(m_strCollection),
                static_cast<const char*>(m_strItem));
    return text;
}

bool ReportItem::EditProperties()
{
    DReportItemProp dialog;
    // The dialog edits copies, so cancelling leaves the item as it was.
    dialog.m_nKind = m_nKind;
    dialog.m_strCollection = m_strCollection;
    dialog.m_strItem = m_strItem;
    DlgFontCode::PreModalWithFont(&dialog, DReportItemProp::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    m_nKind = dialog.m_nKind;
    m_strCollection = dialog.m_strCollection;
    m_strItem = dialog.m_strItem;
    return true;
}
