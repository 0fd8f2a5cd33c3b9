// The object callout's table and anchor.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/CalloutObject.h"
#include "view/CTView.h"

bool CalloutObject::GetAnchor(CPoint* anchor)
{
    // The anchor dates from the last RebuildTable. On false the caller's point is left untouched.
    if (!m_anchorValid)
        return false;
    *anchor = m_anchor;
    return true;
}

void CalloutObject::RebuildTable()
{
    m_table.Clear();
    CTDoc* document = GetCurrentDoc();
    if (!document || !document->GetDatabase().IsValidBlobRef(m_object)) {
        m_table.AddTextCell(0, 0, BKWLang.Get("* unknown object"), -1);
        return;
    }
    Blob* object = document->GetDatabase().GetBlob(m_object);
    // The detail table is preferred; the ordinary report table fills in when the object reports
    // that it has none.
    if (!object->GetDetailReportTable(m_table))
        object->GetReportTable(m_table);
    AppendTextRows(-1);
    Vector centre;
    CTView* view = GetCurrentView();
    // The centre is projected again at each rebuild, so the leader line follows the object when
    // the view turns. Without a view or a centre there is no leader line.
    if (view && object->GetCenter(centre)) {
        int pixel[2];
        view->WorldToScreen(centre, pixel);
        m_anchor = CPoint(pixel[0], pixel[1]);
        m_anchorValid = 1;
    } else {
        m_anchorValid = 0;
    }
}
