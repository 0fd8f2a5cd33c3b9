// A double click on a node: the item's own action, or the item offered as the pick of the
// interactive selection's current step.
#include "controls/CVXTree.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionRef.h"
#include "document/database/DatabaseItem.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"
#include "objects/Line.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "view/CTView.h"
#include "view/selection/PickKind.h"

namespace {

// The class a pick kind accepts from the tree, and whether its step is open-ended (the pick is
// appended and the step stays).
struct TreePickKind {
    PickKind kind;
    const char* className;
    bool openEnded;
};

constexpr TreePickKind TreePickKinds[] = {
    {PickKind::Line, "Line", false},
    {PickKind::Circle, "Circle", false},
    {PickKind::Frame, "Frame", false},
    {PickKind::Plane, "Plane", false},
    {PickKind::Cylinder, "Cylinder", false},
    {PickKind::Curve, "BaseCurve", false},
    {PickKind::Surface, "TrimmedSurf", false},
    {PickKind::Sphere, "Ball", false},
    {PickKind::Paraboloid, "Paraboloid", false},
    {PickKind::Cone, "Cone", false},
    {PickKind::VectorGroup, "VectorContainer", false},
    {PickKind::Perimeter, "Perimeter", false},
    {PickKind::Cloud, "Cloud", false},
    {PickKind::BSpline, "BSCurve", false},
    {PickKind::PolySurface, "PolySurf", false},
    {PickKind::Collection, "Collection", false},
    {PickKind::Relationship, "Relationship", false},
    {PickKind::Curves, "BaseCurve", true},
    {PickKind::Surfaces, "TrimmedSurf", true},
    {PickKind::VectorGroups, "VectorContainer", true},
    {PickKind::Clouds, "Cloud", true},
    {PickKind::BSplines, "BSCurve", true},
    {PickKind::Lines, "Line", true},
    {PickKind::Frames, "Frame", true},
};

const TreePickKind* FindPickKind(PickKind kind)
{
    for (const TreePickKind& entry : TreePickKinds)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

// Classes are looked up by name, so a kind whose class is not part of the program accepts nothing.
bool IsOfClass(DatabaseItem* item, const char* className)
{
    const CRuntimeClass* wanted = CRuntimeClass::FromName(className);
    return wanted && item->IsKindOf(wanted);
}

bool IsToggledOnDoubleClick(DatabaseItem* item)
{
    return IsOfClass(item, "EmbeddedMP") || IsOfClass(item, "CalloutPageView");
}

} // namespace

void CVXTree::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 1; // handled: a double click never expands or collapses the node
    if (!SelectItemAtCursor() || !GetCurrentView())
        return;
    ActOnDoubleClick(*m_currentItem);
}

void CVXTree::ActOnDoubleClick(DatabaseItem& item)
{
    item.UpdateTreeLabel();
    if (IsToggledOnDoubleClick(&item)) {
        item.ToggleShow();
        return;
    }
    if (item.OnDoubleClick()) {
        item.UpdateQuickReports();
        return;
    }
    OfferItemAsPick(&item);
}

void CVXTree::OfferItemAsPick(DatabaseItem* item)
{
    CTView* view = GetCurrentView();
    CTDoc* document = GetCurrentDoc();
    if (!view || !document || !document->m_pSelection)
        return;
    const TreePickKind* kind = FindPickKind(PickKindOf(view->GetExpectedPickKind()));
    if (!kind)
        return;
    if (!IsOfClass(item, kind->className)) {
        AfxMessageBox(BKWLang.Get("Invalid selection."), MB_OK);
        return;
    }
    CollectionRef* reference = nullptr;
    if (!item->NewRef(reference) || !reference)
        return;
    SelectionWrapper& selection = *document->m_pSelection;
    // A line picked in the tree counts as picked at its start end.
    if (auto* line = DYNAMIC_DOWNCAST(Line, item); line && kind->kind == PickKind::Line)
        line->m_pickedEnd = 0;
    if (kind->openEnded) {
        selection.picks.Add(reference);
    } else {
        selection.SetSelectedRefAt(selection.step, *reference);
        delete reference;
    }
    if (auto* object = dynamic_cast<Blob*>(item))
        object->SetHighlighted(true);
    document->RepaintTreeAndUpdateView();
    if (!kind->openEnded)
        view->AdvanceSelection(1);
}
