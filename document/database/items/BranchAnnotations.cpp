#include "document/database/items/BranchAnnotations.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/MoveToCollection.h"
#include "document/database/items/CollectionAnnotations.h"
#include "gdt/AnnotationRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "res/resource.h"

namespace
{
// The command goes to the current 3-D view, the main frame's active view.
void RunViewCommand(UINT id)
{
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (CWnd* view = frame ? frame->GetActiveView() : nullptr)
        view->SendMessage(WM_COMMAND, id, 0);
}
} // namespace

BranchAnnotations::BranchAnnotations(Collection* collection)
    : BranchItemList(BKWLang.Get("Annotations"), 23, RUNTIME_CLASS(Annotation), collection)
{
}

BKWObArray<Annotation>& BranchAnnotations::Items() const
{
    return m_collection->GetAnnotations();
}

CString BranchAnnotations::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("Remove %d Annotations?", count);
    return question;
}

void BranchAnnotations::InsertItem(DatabaseItem& item, HTREEITEM node)
{
    static_cast<Annotation&>(item).InsertTreeItem(node);
}

void BranchAnnotations::ShowAll()
{
    SetAllShown(true);
}

void BranchAnnotations::HideAll()
{
    SetAllShown(false);
}

void BranchAnnotations::SetAllShown(bool shown)
{
    for (unsigned long i = 0; i < Items().GetSize(); ++i)
        Items().GetAt(i)->SetShown(shown);
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTreeAndUpdateView();
}

void BranchAnnotations::AdjustPopup(CMenu& popup)
{
    for (unsigned long i = 0; i < Items().GetSize(); ++i) {
        if (Items().GetAt(i)->CanMakeFeatureCheck())
            return;
    }
    popup.DeleteMenu(ID_MAKE_FEATURE_CHECK, MF_BYCOMMAND);
    for (int position = popup.GetMenuItemCount() - 1; position >= 0; --position) {
        const UINT state = popup.GetMenuState(UINT(position), MF_BYPOSITION);
        if ((state & MF_SEPARATOR) && !(state & MF_POPUP)) {
            popup.DeleteMenu(UINT(position), MF_BYPOSITION);
            return;
        }
    }
}

void BranchAnnotations::MakeFeatureCheck()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    BKWObArray<AnnotationRef> qualifying;
    for (unsigned long i = 0; i < Items().GetSize(); ++i)
        if (Items().GetAt(i)->CanMakeFeatureCheck())
            qualifying.Add(new AnnotationRef(Items().GetAt(i)->GetAnnotationRef()));
    if (qualifying.GetSize() != 0)
        doc->MakeFeatureChecksFromAnnotations(qualifying);
}

void BranchAnnotations::SetTextScale()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    double scale = Items().GetSize() > 0 ? Items().GetAt(0)->m_textHeight : 0.0;
    if (!AskUser(BKWLang.Get("Enter new text scale"), scale))
        return;
    for (unsigned long i = 0; i < Items().GetSize(); ++i)
        Items().GetAt(i)->m_textHeight = scale;
    doc->UpdateView();
}

void BranchAnnotations::CreateAnnotationForDatum()
{
    RunViewCommand(ID_GDT_DATUM_ANNOTATION);
}

void BranchAnnotations::CreateAnnotationForFeatureCheck()
{
    RunViewCommand(ID_GDT_FEATURE_CHECK_ANNOTATION);
}

void BranchAnnotations::CreateAnnotationForBKWFeatureCheck()
{
    RunViewCommand(ID_GDT_BKW_FEATURE_CHECK_ANNOTATION);
}

void BranchAnnotations::DeleteItems()
{
    CollectionArray* database = m_collection->GetCollectionArray();
    if (!database) {
        Items().DeleteAll();
        return;
    }
    while (Items().GetSize() > 0)
        database->RemoveAnnotation(AnnotationRef(m_collection->GetIndex(), AnnotationIndex(0)));
}

void BranchAnnotations::MoveToCollection()
{
    MoveAllToPickedCollection(GetCurrentDoc(), Items(), &CollectionArray::MoveAnnotation, true);
}
