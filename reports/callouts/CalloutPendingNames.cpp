// Point callouts of old records name their points: once the job is read, the names become references.
#include "document/CTDoc.h"
#include "reports/CalloutPage.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutPointCompare.h"

namespace
{
// Fills the reference from the collection, group and point names when it is not set; the names go
// once the point is found and stay otherwise.
void Resolve(CTDoc& document, TargetRef& target, std::unique_ptr<CStringArray>& names)
{
    if (target.IsValid() || !names || names->GetSize() < 3)
        return;
    if (document.FindTarget(names->GetAt(0), names->GetAt(1), names->GetAt(2), nullptr, &target))
        names.reset();
    else
        target.Invalidate();
}
} // namespace

void Callout::ResolvePendingReference(CTDoc&) {}

void CalloutPoint::ResolvePendingReference(CTDoc& document)
{
    Resolve(document, m_target, m_pendingNames);
}

void CalloutPointCompare::ResolvePendingReference(CTDoc& document)
{
    CalloutPoint::ResolvePendingReference(document);
    Resolve(document, m_target2, m_pendingNames2);
}

void CalloutPage::ResolvePendingReferences()
{
    // Only page views are made: the job is the one their collection belongs to.
    const auto* view = dynamic_cast<const CalloutPageView*>(this);
    CTDoc* document = view ? view->GetDocument() : nullptr;
    if (!document)
        return;
    for (unsigned long i = 0; i < m_callouts.GetSize(); ++i)
        m_callouts.GetAt(i)->ResolvePendingReference(*document);
}
