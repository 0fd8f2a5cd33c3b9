// F2 "select from a list": the running step's picks chosen by name in the job's item choosers, and
// the "Point Selection Tree-View" for the steps that pick points.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/BSCurve.h"
#include "objects/Ball.h"
#include "objects/BaseCurve.h"
#include "objects/Circle.h"
#include "objects/Cone.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Paraboloid.h"
#include "objects/Perimeter.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinMessages.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipRef.h"
#include "res/resource.h"
#include "surfacing/Cloud.h"
#include "view/CTView.h"
#include "view/selection/PickKind.h"

namespace
{
// Names which of the document's choosers a step opens. ChoiceOfKind maps the step's pick kind to
// one of these, ChooseStepItemsFromList opens it and TakeChoice stores the result. None sends F2
// on to the point selection tree.
enum class Chooser { None, Objects, Relationships, Instruments, Collections };

// A default-built ListChoice means "no list for this kind", so ChoiceOfKind can return {} for
// whatever it does not name. The filter is passed only to the object and relationship choosers. A
// null filter there, as for PickKind::Objects, names no class to restrict the list to.
struct ListChoice {
    Chooser chooser = Chooser::None;
    const CRuntimeClass* filter = nullptr;
    bool single = true;
};

// The chooser that fits a step's kind; points and the kinds without a chooser get none.
ListChoice ChoiceOfKind(PickKind kind)
{
    // Singular and plural kinds often share a class and differ only in the last field: Curve gives
    // {Objects, BaseCurve, true}, Curves gives {Objects, BaseCurve, false}. That flag later
    // decides whether the step advances by itself. Point and Points fall to the default and so get
    // Chooser::None.
    switch (kind) {
    case PickKind::PointGroup: return {Chooser::Objects, RUNTIME_CLASS(Container), true};
    case PickKind::Line: return {Chooser::Objects, RUNTIME_CLASS(Line), true};
    case PickKind::Circle: return {Chooser::Objects, RUNTIME_CLASS(Circle), true};
    case PickKind::Frame: return {Chooser::Objects, RUNTIME_CLASS(Frame), true};
    case PickKind::Object: return {Chooser::Objects, RUNTIME_CLASS(Blob), true};
    case PickKind::Plane: return {Chooser::Objects, RUNTIME_CLASS(Plane), true};
    case PickKind::Cylinder: return {Chooser::Objects, RUNTIME_CLASS(Cylinder), true};
    case PickKind::Curve: return {Chooser::Objects, RUNTIME_CLASS(BaseCurve), true};
    case PickKind::Surface: return {Chooser::Objects, RUNTIME_CLASS(TrimmedSurf), true};
    case PickKind::Sphere: return {Chooser::Objects, RUNTIME_CLASS(Ball), true};
    case PickKind::Perimeter: return {Chooser::Objects, RUNTIME_CLASS(Perimeter), true};
    case PickKind::Paraboloid: return {Chooser::Objects, RUNTIME_CLASS(Paraboloid), true};
    case PickKind::Cone: return {Chooser::Objects, RUNTIME_CLASS(Cone), true};
    case PickKind::VectorGroup: return {Chooser::Objects, RUNTIME_CLASS(VectorContainer), true};
    case PickKind::Cloud: return {Chooser::Objects, RUNTIME_CLASS(Cloud), true};
    case PickKind::Relationship: return {Chooser::Relationships, RUNTIME_CLASS(Relationship), true};
    case PickKind::Instrument: return {Chooser::Instruments, nullptr, true};
    case PickKind::Instruments: return {Chooser::Instruments, nullptr, false};
    case PickKind::Objects: return {Chooser::Objects, nullptr, false};
    case PickKind::Curves: return {Chooser::Objects, RUNTIME_CLASS(BaseCurve), false};
    case PickKind::Clouds: return {Chooser::Objects, RUNTIME_CLASS(Cloud), false};
    case PickKind::PointGroups: return {Chooser::Objects, RUNTIME_CLASS(Container), false};
    case PickKind::Surfaces: return {Chooser::Objects, RUNTIME_CLASS(TrimmedSurf), false};
    case PickKind::VectorGroups: return {Chooser::Objects, RUNTIME_CLASS(VectorContainer), false};
    case PickKind::Frames: return {Chooser::Objects, RUNTIME_CLASS(Frame), false};
    case PickKind::BSpline: return {Chooser::Objects, RUNTIME_CLASS(BSCurve), true};
    case PickKind::BSplines: return {Chooser::Objects, RUNTIME_CLASS(BSCurve), false};
    case PickKind::Collection: return {Chooser::Collections, nullptr, true};
    case PickKind::Collections: return {Chooser::Collections, nullptr, false};
    default: return {};
    }
}

// A single kind takes a copy of the first choice as the step's pick; a multiple kind hands every
// choice over to the picks.
template <class Ref> void TakeChoice(SelectionWrapper& selection, BKWObArray<Ref>& chosen, bool single)
{
    // chosen must not be empty, since chosen[0] is read unchecked; the callers test GetSize() > 0
    // before they come here.
    if (single) {
        selection.SetSelectedRefAt(selection.step, chosen[0]);
        return;
    }
    // chosen gives its references away here, so a caller that still needs them, for highlighting
    // say, has to use them before this call.
    chosen.MoveAllTo(selection.picks);
}

// The contents of every collection the references lie in (a collection reference is its own).
template <class Ref> void HighlightCollectionsOf(CollectionArray& database, const BKWObArray<Ref>& references)
{
    // A reference whose collection is not found is skipped. Several references in one collection
    // just set the same highlight again.
    for (unsigned long i = 0; i < references.GetSize(); ++i)
        if (Collection* collection = database.GetCollection(references[i]))
            collection->SetAllHighlighted(true);
}
} // namespace

// Plays the F2 key for the menu or tool bar. The 60 has to equal the flags OnKeyDown compares for
// F2; with another value the key would miss that branch and no list would open.
void CTView::OnSelectFromList() { OnKeyDown(VK_F2, 0, 60); }

// Returns whether the step has a chooser, not whether something was chosen. A cancelled chooser
// therefore still gives true, which keeps OnKeyDown from opening the point selection tree on top
// of it; false lets it do so.
bool CTView::ChooseStepItemsFromList()
{
    const ListChoice choice = ChoiceOfKind(PickKindOf(GetExpectedPickKind()));
    CTDoc* document = GetDocument();
    SelectionWrapper* selection = Selection();
    if (choice.chooser == Chooser::None || !document || !selection)
        return false;
    CollectionArray& database = document->GetDatabase();
    bool chosen = false;
    if (choice.chooser == Chooser::Objects) {
        BKWObArray<BlobRef> objects;
        // Confirming the chooser with nothing marked counts as a cancel, so TakeChoice gets at
        // least one reference.
        chosen = document->PickObjects(choice.filter, objects, choice.single) && objects.GetSize() > 0;
        if (chosen) {
            // The highlight loop runs before TakeChoice because a multiple choice is handed over
            // to the picks there. References that no longer lead to an object are passed over.
            for (unsigned long i = 0; i < objects.GetSize(); ++i)
                if (Blob* object = database.GetBlob(objects[i]))
                    object->SetHighlighted(true);
            TakeChoice(*selection, objects, choice.single);
        }
    } else if (choice.chooser == Chooser::Instruments) {
        BKWObArray<InstrumentRef> instruments;
        chosen = document->PickInstruments(instruments, choice.single) && instruments.GetSize() > 0;
        if (chosen) {
            // Chosen instruments get their model shown instead of a highlight.
            for (unsigned long i = 0; i < instruments.GetSize(); ++i)
                if (Instrument* instrument = database.GetInstrument(instruments[i]))
                    instrument->ShowModel(true);
            TakeChoice(*selection, instruments, choice.single);
        }
    } else if (choice.chooser == Chooser::Collections) {
        BKWObArray<CollectionRef> collections;
        chosen = document->PickCollections(collections, choice.single) && collections.GetSize() > 0;
        if (chosen) {
            HighlightCollectionsOf(database, collections);
            TakeChoice(*selection, collections, choice.single);
        }
    } else {
        BKWObArray<RelationshipRef> relationships;
        chosen = document->PickRelationships(choice.filter, relationships, choice.single) &&
                 relationships.GetSize() > 0;
        if (chosen) {
            // A relationship is not highlighted by itself: the whole collection it lies in is.
            HighlightCollectionsOf(database, relationships);
            TakeChoice(*selection, relationships, choice.single);
        }
    }
    // The repaint comes before the advance, because AdvanceSelection may finish the mode and run
    // its body. A single pick completes its step at once; after a multiple choice the step stays
    // open, so that more can be added before the operator finishes it.
    if (chosen) {
        document->RepaintTreeAndUpdateView();
        if (choice.single)
            AdvanceSelection(1);
    }
    // The chooser had the keyboard; without this the view might miss the Enter, Backspace or Esc
    // that follows. It runs after a cancel too.
    SetFocus();
    return true;
}

// Serves three cases: a step for many points fills pointPicks and stays open, a step for one point
// stores it and advances, and with no selection running the chosen point's information is shown.
void CTView::OnPointSelectionTree()
{
    CTDoc* document = GetDocument();
    SelectionWrapper* selection = Selection();
    if (!document || !selection)
        return;
    CollectionArray& database = document->GetDatabase();
    const auto highlight = [&database](const TargetRef& point) {
        if (Target* target = database.GetTarget(point))
            target->SetHighlighted(true);
    };
    // The -1 is the value GetExpectedPickKind itself gives when no pick is expected, so an idle
    // view falls through to the point information below.
    const PickKind kind = PickKindOf(selection->IsActive() ? GetExpectedPickKind() : -1);
    if (kind == PickKind::Points) {
        // The tree works directly on the running selection's pointPicks. Leaving it without a
        // choice returns before any highlight is touched.
        if (!document->SelectPointsFromTree(selection->pointPicks, false))
            return;
        // DatumPoints and FeatureCheckPoints keep the highlights that are already there. For the
        // other modes the old ones go first, and this must precede the loop below or it would wipe
        // the new ones as well.
        if (selection->mode != SelectionMode::DatumPoints && selection->mode != SelectionMode::FeatureCheckPoints)
            document->ClearHighlights();
        for (unsigned long i = 0; i < selection->pointPicks.GetSize(); ++i)
            highlight(selection->pointPicks[i]);
        document->RepaintTreeAndUpdateView();
        return;
    }
    // Reached by F2 as well: a kind without a chooser ends up here and the operator gets the
    // message instead of a tree.
    if (selection->IsActive() && kind != PickKind::Point) {
        AfxMessageBox(BKWLang.Get("This selection mode does not allow a list."), MB_OK);
        return;
    }
    BKWObArray<TargetRef> chosen;
    if (!document->SelectPointsFromTree(chosen, true))
        return;
    const TargetRef& first = chosen[0];
    highlight(first);
    document->RepaintTreeAndUpdateView();
    if (selection->IsActive()) {
        // The point is stored at the current step before AdvanceSelection changes that step; the
        // other way round it would land in the next step's place.
        selection->SetSelectedRefAt(selection->step, first);
        AdvanceSelection(1);
        return;
    }
    document->ShowPointInfo(first);
    selection->Clear();
    document->RepaintTreeAndUpdateView();
}
