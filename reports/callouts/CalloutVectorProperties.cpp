// The vector callout's own properties dialog.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "olmarek/ui/DlgFontCode.h"
#include "reports/CalloutVector.h"
#include "reports/callouts/DCalloutVector.h"

void CalloutVector::EditProperties()
{
    DCalloutVector dialog;
    dialog.LoadFlags(*this);
    dialog.m_textLines.Copy(m_textLines);
    // A reference that designates no vector has no name to show.
    if (CTDoc* document = GetCurrentDoc(); document && FindVector())
        dialog.m_fullName = document->GetDatabase().GetVectorFullName(m_vector);
    DlgFontCode::PreModalWithFont(&dialog, DCalloutVector::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    dialog.StoreFlags(*this);
    m_textLines.Copy(dialog.m_textLines);
}
