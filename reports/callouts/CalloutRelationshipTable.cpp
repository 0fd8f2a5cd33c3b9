// The relationship callout's table and anchor.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "relationships/Relationship.h"
#include "reports/CalloutRelationship.h"

// The table is emptied before the checks, so without a document or a valid relationship it ends up
// empty, not stale.
void CalloutRelationship::RebuildTable()
{
    m_table.Clear();
    CTDoc* document = GetCurrentDoc();
    if (!document || !document->GetDatabase().IsValidRelationshipRef(m_relationship))
        return;
    Relationship* relationship = document->GetDatabase().GetRelationship(m_relationship);
    // The plain report table is only the fallback for a relationship that gives no detail table.
    if (!relationship->GetDetailReportTable(m_table))
        relationship->GetReportTable(m_table);
    AppendTextRows(-1);
}

bool CalloutRelationship::GetAnchor(CPoint* anchor)
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !document->GetDatabase().IsValidRelationshipRef(m_relationship))
        return false;
    int position[2];
    // A non-zero result counts as failure, and anchor is then left unwritten.
    if (!document->GetDatabase().GetRelationship(m_relationship)->QueryValue(position))
        return false;
    *anchor = CPoint(position[0], position[1]);
    return true;
}
