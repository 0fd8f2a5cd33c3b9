// CalloutPageView: the page properties and the automatic arrangement of its callouts.
#include "document/CTDoc.h"
#include "olmarek/ui/DlgFontCode.h"
#include "reports/CalloutPageView.h"
#include "reports/callouts/DArrangeCallouts.h"
#include "reports/callouts/DCalloutPage.h"

void CalloutPageView::ShowProperties()
{
    DCalloutPage dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DCalloutPage::IDD);
    // The owner list is checked after the dialog has closed, so a page that lost its list in the
    // meantime triggers no repaint.
    if (dialog.DoModal() != IDOK || !HasOwnerList())
        return;
    if (CTDoc* document = GetDocument())
        document->RepaintTreeAndUpdateView();
}

void CalloutPageView::Move()
{
    // The dialog works on this page itself, so the positions are saved before it opens. Any result
    // other than OK puts them back and updates the view to match.
    SavePositions();
    DArrangeCallouts dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DArrangeCallouts::IDD);
    if (dialog.DoModal() == IDOK)
        return;
    RestorePositions();
    if (CTDoc* document = GetDocument())
        document->UpdateView();
}
