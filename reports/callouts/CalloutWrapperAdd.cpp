// The callout manager's additions to the shown page, one per kind, at the end of their selection
// modes.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorRef.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "relationships/RelationshipRef.h"
#include "reports/CalloutObject.h"
#include "reports/CalloutPointCompare.h"
#include "reports/CalloutRelationship.h"
#include "reports/CalloutSPC.h"
#include "reports/CalloutVector.h"
#include "reports/CalloutWrapper.h"
#include "reports/callouts/CalloutCoordinates.h"
#include "reports/callouts/DCalloutLayout.h"
#include "view/CTView.h"

#include <memory>

namespace
{
// The initializer runs while the program's static objects are built and serves only to make the
// registrations; the constant itself carries nothing. A body is registered under a text key, so
// renaming a key here cuts the link to whoever looks it up. Each body fetches the callout manager
// from the document in its call, at the time of the call, and drops the result of the Add method.
const bool g_calloutAddBodiesRegistered = [] {
    auto manager = [](SelectionBodyCall& call) -> CalloutWrapper& { return call.doc.GetCalloutManager(); };
    SelectionBodies::Register("CalloutWrapper::OnSelectCalloutLocation", [manager](SelectionBodyCall& call) {
        // The location is handed over as an argument because a text callout has no picked item
        // from which a position could be derived.
        manager(call).AddTextCallout(call.view.GetLastPickPosition());
    });
    SelectionBodies::Register("CalloutWrapper::OnSelectPoint",
                              [manager](SelectionBodyCall& call) { manager(call).AddPointCallout(); });
    SelectionBodies::Register("CalloutWrapper::OnSelectBeginPoint",
                              [manager](SelectionBodyCall& call) { manager(call).AddPointCompareCallout(); });
    SelectionBodies::Register("CalloutWrapper::OnPickPointForChartAnchor", [manager](SelectionBodyCall& call) {
        manager(call).AddSPCCallout(call.view.GetLastPickPosition());
    });
    SelectionBodies::Register("CalloutWrapper::OnPointsToLabel",
                              [manager](SelectionBodyCall& call) { manager(call).AddPointLabelCallouts(); });
    SelectionBodies::Register("CalloutWrapper::OnSelectBeginGroup",
                              [manager](SelectionBodyCall& call) { manager(call).AddGroupCompareCallouts(); });
    SelectionBodies::Register("CalloutWrapper::OnSelectVectors",
                              [manager](SelectionBodyCall& call) { manager(call).AddVectorCallouts(); });
    SelectionBodies::Register("CalloutWrapper::OnSelectRelationship",
                              [manager](SelectionBodyCall& call) { manager(call).AddRelationshipCallout(); });
    SelectionBodies::Register("CalloutWrapper::OnSelectObject",
                              [manager](SelectionBodyCall& call) { manager(call).AddObjectCallout(); });
    return true;
}();

void RenderAfterAdd()
{
    if (CTView* view = GetCurrentView())
        view->Render();
}

// Dereferences the current document without a test, so a caller must already know that there is
// one. PickCount and Pick make that test themselves.
SelectionWrapper& Selection()
{
    return *GetCurrentDoc()->m_pSelection;
}

// Zero stands for "no document" as well as for "nothing picked", which lets Pick turn down every
// index without a check of its own.
int PickCount()
{
    return GetCurrentDoc() ? Selection().GetSelectedCount() : 0;
}

// The count is compared before the selection is touched. With one pick, index 0 gives its
// reference and index 1 gives null.
const CollectionRef* Pick(int index)
{
    return index < PickCount() ? Selection().GetSelectedRef(index) : nullptr;
}

// The pick as a reference of the kind, or null.
template <class Ref> const Ref* PickOf(int index)
{
    // The cast gives null both for a pick that does not exist and for one of another kind, so
    // callers need a single test.
    return dynamic_cast<const Ref*>(Pick(index));
}

// A window point as a box position, 20 pixels right of and 30 above the point.
Vector2D BoxNextTo(const CPoint& anchor)
{
    // An anchor at (400, 300) puts the box at (420, 270), since window y grows downwards. The
    // shift is made in pixels before the conversion, so it does not depend on the units of the box
    // position.
    return PixelToCalloutPosition(anchor + CPoint(20, -30));
}

// Declared ahead because the overload below falls back on it.
Vector2D BoxAwayFromCentre();

// Without a view the point has no window position: the box goes where unanchored ones go.
Vector2D BoxNextTo(const Vector& world)
{
    CTView* view = GetCurrentView();
    if (!view)
        return BoxAwayFromCentre();
    int pixel[2];
    view->WorldToScreen(world, pixel);
    return BoxNextTo(CPoint(pixel[0], pixel[1]));
}

// The view's centre, 80 pixels left and 60 up: where callouts without an anchor go.
Vector2D BoxAwayFromCentre()
{
    // With the centre at (500, 400) the box goes to (420, 340).
    return PixelToCalloutPosition(GetViewCenterPixel() + CPoint(-80, -60));
}

// Needs a current document. A non-null pick or page proves that one exists, which is why callers
// test those first. A reference that is no longer valid gives null, and callers take that as "no
// callout".
const Vector* PickedPointPosition(const TargetRef& point)
{
    CollectionArray& database = GetCurrentDoc()->GetDatabase();
    return database.IsValidTargetRef(point) ? database.GetTarget(point)->GetPosition() : nullptr;
}

// Deletes the callouts appended for a cancelled layout, the block at the end of the list.
void DeleteAdded(CalloutPageView& page, const CDWordArray& added)
{
    // Goes from the last index to the first because a deletion shifts what follows. With 5, 6 and
    // 7 added, deleting 5 first would move the other two to 5 and 6, and the stored indices would
    // miss them.
    for (INT_PTR i = added.GetSize() - 1; i >= 0; --i)
        page.m_callouts.DeleteAt(added[i]);
}

// Lays out the new callouts in the kind's dialog; unless it ends with OK they are deleted again.
template <class Layout> bool LayOutNewCallouts(CalloutPageView& page, const CDWordArray& added)
{
    // No dialog opens when none of the picks led to a callout.
    if (added.IsEmpty())
        return false;
    // The callouts are already on the page at this point; the dialog gets their indices in the
    // page's list, not the objects.
    Layout dialog(page, added);
    DlgFontCode::PreModalWithFont(&dialog, Layout::IDD);
    if (dialog.DoModal() != IDOK) {
        DeleteAdded(page, added);
        // The deleted callouts may still be on the screen, so the view is drawn again.
        RenderAfterAdd();
    }
    return true;
}
} // namespace

// Stricter than GetActiveCalloutView, which gives the page of a valid reference even while the
// callout view is off. Additions go through this method, so they reach a page only while it is
// shown.
CalloutPageView* CalloutWrapper::GetShownCalloutPage() const
{
    return IsCalloutViewActive() ? GetActiveCalloutView() : nullptr;
}

// Hands the callout over to the page's list; a caller must not delete it afterwards. The two
// page-wide settings are copied at this moment and overwrite what the callout had.
void CalloutWrapper::AppendCallout(CalloutPageView& page, Callout* callout) const
{
    callout->m_leaderThickness = page.m_leaderThickness;
    callout->m_divideTextWithLines = page.m_divideTextWithLines;
    page.m_callouts.Add(callout);
}

// Common start of most additions: it ends the selection mode and then decides whether there are
// enough picks and a page. The mode ends even when the answer is null, for example with 1 pick
// where 2 are needed. Callers pass the count as an argument, so it is taken before the mode ends,
// while the picks themselves are read afterwards.
CalloutPageView* CalloutWrapper::PageForPicks(int picked, int needed) const
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !GetCurrentView())
        return nullptr;
    document->EndSelectionMode();
    return picked >= needed ? GetShownCalloutPage() : nullptr;
}

bool CalloutWrapper::AddTextCallout(const CPoint& location)
{
    // Zero picks of zero needed passes the count test, so only the document, the view and the
    // shown page matter.
    CalloutPageView* page = PageForPicks(0, 0);
    if (!page)
        return false;
    auto* callout = new Callout;
    callout->m_boxPosition = PixelToCalloutPosition(location);
    // The callout joins the page before its dialog opens, so it already has the page's settings
    // there. Nothing here takes it off again after the dialog.
    AppendCallout(*page, callout);
    callout->EditProperties();
    RenderAfterAdd();
    return true;
}

bool CalloutWrapper::AddPointCallout()
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !GetCurrentView())
        return false;
    // This addition resets the mode instead of ending it through PageForPicks, and so repeats the
    // checks for document and view.
    document->m_pSelection->ResetMode();
    const TargetRef* point = PickOf<TargetRef>(0);
    CalloutPageView* page = GetShownCalloutPage();
    const Vector* position = point ? PickedPointPosition(*point) : nullptr;
    if (!position || !page)
        return false;
    auto* callout = new CalloutPoint;
    callout->m_target = *point;
    callout->m_boxPosition = BoxNextTo(*position);
    AppendCallout(*page, callout);
    RenderAfterAdd();
    return true;
}

// The first pick is the begin point and goes to m_target2; the second is the end point, goes to
// m_target and also anchors the box.
bool CalloutWrapper::AddPointCompareCallout()
{
    CalloutPageView* page = PageForPicks(PickCount(), 2);
    const TargetRef* begin = PickOf<TargetRef>(0);
    const TargetRef* end = PickOf<TargetRef>(1);
    const Vector* position = end ? PickedPointPosition(*end) : nullptr;
    if (!page || !begin || !position)
        return false;
    auto* callout = new CalloutPointCompare;
    callout->m_target = *end;
    callout->m_target2 = *begin;
    callout->m_boxPosition = BoxNextTo(*position);
    AppendCallout(*page, callout);
    RenderAfterAdd();
    return true;
}

bool CalloutWrapper::AddSPCCallout(const CPoint& location)
{
    CalloutPageView* page = PageForPicks(PickCount(), 1);
    const TargetRef* point = PickOf<TargetRef>(0);
    // The position serves only as proof that the point still exists; the box goes to the location
    // passed in.
    if (!page || !point || !PickedPointPosition(*point))
        return false;
    auto* callout = new CalloutSPC;
    callout->m_target = *point;
    callout->m_title = GetCurrentDoc()->GetTargetName(*point);
    callout->m_boxPosition = PixelToCalloutPosition(location);
    AppendCallout(*page, callout);
    callout->EditProperties();
    RenderAfterAdd();
    return true;
}

bool CalloutWrapper::AddRelationshipCallout()
{
    CalloutPageView* page = PageForPicks(PickCount(), 1);
    const RelationshipRef* relationship = PickOf<RelationshipRef>(0);
    if (!page || !relationship || !GetCurrentDoc()->GetDatabase().IsValidRelationshipRef(*relationship))
        return false;
    auto* callout = new CalloutRelationship;
    callout->m_relationship = *relationship;
    callout->m_boxPosition = BoxAwayFromCentre();
    AppendCallout(*page, callout);
    RenderAfterAdd();
    return true;
}

bool CalloutWrapper::AddObjectCallout()
{
    CalloutPageView* page = PageForPicks(PickCount(), 1);
    // The pick is read only when there is a page, so the one test below covers both failures.
    const BlobRef* object = page ? PickOf<BlobRef>(0) : nullptr;
    if (!object)
        return false;
    CollectionArray& database = GetCurrentDoc()->GetDatabase();
    if (!database.IsValidBlobRef(*object))
        return false;
    auto* callout = new CalloutObject;
    callout->m_object = *object;
    Vector centre;
    // An object without a centre still gets its callout, placed like an unanchored one.
    callout->m_boxPosition = database.GetBlob(*object)->GetCenter(centre) ? BoxNextTo(centre) : BoxAwayFromCentre();
    AppendCallout(*page, callout);
    RenderAfterAdd();
    return true;
}

bool CalloutWrapper::AddPointLabelCallouts()
{
    CTDoc* document = GetCurrentDoc();
    // Without a document this is null and the count passed on is 0. PageForPicks then returns
    // null, so the loop below never meets a null array.
    const BKWObArray<TargetRef>* points = document ? &Selection().pointPicks : nullptr;
    CalloutPageView* page = PageForPicks(points ? int(points->GetSize()) : 0, 1);
    if (!page)
        return false;
    CDWordArray added;
    for (unsigned long i = 0; i < points->GetSize(); ++i) {
        if (!PickedPointPosition(*points->GetAt(i)))
            continue;
        auto* callout = new CalloutPoint;
        callout->m_target = *points->GetAt(i);
        // The size before the append is the index the callout will get: on a page with 5 callouts
        // the first new one is recorded as 5.
        added.Add(DWORD(page->m_callouts.GetSize()));
        AppendCallout(*page, callout);
    }
    return LayOutNewCallouts<DCalloutPointLabels>(*page, added);
}

bool CalloutWrapper::AddGroupCompareCallouts()
{
    CalloutPageView* page = PageForPicks(PickCount(), 2);
    if (!page)
        return false;
    const BlobRef* beginRef = PickOf<BlobRef>(0);
    const BlobRef* endRef = PickOf<BlobRef>(1);
    CollectionArray& database = GetCurrentDoc()->GetDatabase();
    // Both references are checked before GetTargetGroup uses them; a pick of another kind arrives
    // here as null.
    if (!beginRef || !endRef || !database.IsValidBlobRef(*beginRef) || !database.IsValidBlobRef(*endRef))
        return false;
    const Container* begin = database.GetTargetGroup(*beginRef);
    const Container* end = database.GetTargetGroup(*endRef);
    if (!begin || !end)
        return false;
    CDWordArray added;
    for (unsigned long e = 0; e < end->GetTargets().GetSize(); ++e) {
        for (unsigned long b = 0; b < begin->GetTargets().GetSize(); ++b) {
            // Every end point is compared with every begin point, and a pair is passed over when
            // NameCompare gives zero. An end point that matches two begin points therefore gets
            // two callouts.
            if (!StringHelper::NameCompare(end->GetTargets().GetAt(e)->GetName(),
                                           begin->GetTargets().GetAt(b)->GetName()))
                continue;
            auto* callout = new CalloutPointCompare;
            // The loop counters become the target indices, so each reference points into the group
            // that was just walked.
            callout->m_target = TargetRef(*endRef, TargetIndex(ArrayIndex(int(e))));
            callout->m_target2 = TargetRef(*beginRef, TargetIndex(ArrayIndex(int(b))));
            // Of the six name flags only the one for the end point's own name stays on.
            callout->m_showCollection = callout->m_showGroup = 0;
            callout->m_showTarget = 1;
            callout->m_showCollection2 = callout->m_showGroup2 = callout->m_showTarget2 = 0;
            added.Add(DWORD(page->m_callouts.GetSize()));
            AppendCallout(*page, callout);
        }
    }
    return LayOutNewCallouts<DCalloutGroupCompareLayout>(*page, added);
}

bool CalloutWrapper::AddVectorCallouts()
{
    CTDoc* document = GetCurrentDoc();
    const BKWObArray<VectorRef>* vectors = document ? &Selection().vectorPicks : nullptr;
    CalloutPageView* page = PageForPicks(vectors ? int(vectors->GetSize()) : 0, 1);
    if (!page)
        return false;
    CDWordArray added;
    for (unsigned long i = 0; i < vectors->GetSize(); ++i) {
        // The smart pointer frees a callout whose vector cannot be found; release gives it up only
        // when the page's list takes it over.
        auto callout = std::make_unique<CalloutVector>();
        callout->m_vector = *vectors->GetAt(i);
        if (!callout->FindVector())
            continue;
        added.Add(DWORD(page->m_callouts.GetSize()));
        AppendCallout(*page, callout.release());
    }
    return LayOutNewCallouts<DCalloutVectorsLayout>(*page, added);
}
