// Annotation: its node in the job tree and the tree's commands.
#include "gdt/Annotation.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionWrapper.h"
#include "document/tree/JobTreePopup.h"
#include "controls/CVXTree.h"
#include "document/tree/VXTreeBase.h"
#include "gdt/AnnotationRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/selection/TreePickWait.h"

void Annotation::InsertTreeItem(HTREEITEM parent)
{
    // An existing node handle blocks a second insertion, so repeated calls leave a single node.
    if (GetTreeCtrl() && !m_treeItem)
        m_treeItem = DatabaseItem::InsertTreeItem(parent, TVI_LAST, m_name, 0, this, false);
}

void Annotation::UpdateTreeLabel()
{
    if (CTreeCtrl* tree = GetTreeCtrl(); tree && m_treeItem)
        tree->SetItemText(m_treeItem, m_name);
    DatabaseItem::UpdateTreeLabel();
}

void Annotation::TakeOverTreeNode(Annotation& previous)
{
    // The handle is moved, not copied, so that two annotations never hold the same node.
    m_treeItem = previous.m_treeItem;
    previous.m_treeItem = nullptr;
    // The node still carries the previous object's address and must be pointed at this one. The
    // cast to DatabaseItem matters because the stored number has no type: whoever reads it back
    // must convert it to that same class.
    if (CTreeCtrl* tree = GetTreeCtrl(); tree && m_treeItem)
        tree->SetItemData(m_treeItem, DWORD_PTR(static_cast<DatabaseItem*>(this)));
    // The job tree remembers its current item by pointer, so that has to change over as well.
    if (VXTreeBase* jobTree = CVXTree::GetActiveTree(); jobTree && jobTree->GetCurrentItem() == &previous)
        jobTree->SetCurrentItem(this);
}

int Annotation::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup jobTreePopup("Annotation");
    CMenu* popup = jobTreePopup.Get();
    // Without a screen position or a menu nothing is shown and the result is 0. Entries that do
    // not apply to this annotation are removed below before the menu is tracked.
    if (!screenPos || !popup)
        return 0;
    popup->CheckMenuItem(ID_HIGHLIGHT, CheckFlags(IsActive()));
    popup->CheckMenuItem(ID_SHOW, CheckFlags(IsShown()));
    if (!HasProperties())
        popup->DeleteMenu(ID_PROPERTIES, MF_BYCOMMAND);
    if (!CanMakeFeatureCheck())
        popup->DeleteMenu(ID_MAKE_FEATURE_CHECK, MF_BYCOMMAND);
    return jobTreePopup.Track(*screenPos, tree);
}

void Annotation::ShowProperties()
{
    AfxMessageBox(BKWLang.Get("Properties not available for this annotation type."), MB_OK);
}

void Annotation::ToggleShow()
{
    SetShown(!IsShown());
    UpdateTreeLabel();
    if (CTDoc* document = GetOwnerDocument())
        document->UpdateView();
}

void Annotation::ToggleHighlight()
{
    SetActive(!IsActive());
    UpdateTreeLabel();
    if (CTDoc* document = GetCurrentDoc())
        document->UpdateView();
}

void Annotation::OnTreeSelect()
{
    // IsDrawnActive takes the tree's current item into account, so a new selection calls for a
    // repaint.
    if (CTView* view = GetCurrentView())
        view->Invalidate(TRUE);
}

int Annotation::OnDoubleClick()
{
    // The base class gets the double click first. After that it counts only if a command is
    // waiting for one annotation or several; 0 tells the caller that it was not used.
    if (DatabaseItem::OnDoubleClick())
        return 1;
    const auto wait = WaitingTreePick(PickKind::Annotation, PickKind::Annotations);
    if (!wait)
        return 0;
    SetActive(true);
    wait->document->m_pSelection->picks.Add(new AnnotationRef(GetAnnotationRef()));
    wait->document->RepaintTreeAndUpdateView();
    // A command that wants a single annotation moves on at once, while one that takes several
    // stays on this step for further picks.
    if (!wait->several)
        wait->view->AdvanceSelection(1);
    return 1;
}

void Annotation::Delete()
{
    CString question;
    // The translated text ends with the opening quote and the format supplies the closing one, so
    // a translation has to keep that quote.
    question.Format("%s%s'?", BKWLang.Get("Are you sure you want to DELETE\nAnnotation, '").GetString(),
                    GetQualifiedName().GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES)
        return;
    // The pointer is fetched into a local first, and the removal is the last statement because no
    // member may be touched after it.
    CTDoc* document = GetOwnerDocument();
    if (document)
        document->GetDatabase().RemoveAnnotation(GetAnnotationRef()); // deletes this annotation
}

void Annotation::Rename()
{
    // The user edits a copy, so cancelling leaves m_name as it was. OnRenamed runs after the new
    // name is in place.
    CString name = m_name;
    if (!AskUser(BKWLang.Get("Annotation name:"), name))
        return;
    m_name = name;
    OnRenamed();
}

void Annotation::MoveToCollection() {}

void Annotation::MakeFeatureCheck()
{
    CString message;
    CTDoc* document = GetOwnerDocument();
    // CreateFeatureCheck supplies the message for the failure path, where it is shown to the user
    // and then logged. A success is logged as a step, a failure as an operation.
    if (CreateFeatureCheck(message)) {
        if (document) {
            document->UpdateTreeAndView();
            document->AddLogEntry(BKWLang.Get("Make Feature Check from Annotation") + ": \"" + m_name + "\"", LogEntry::eStep);
        }
        return;
    }
    AfxMessageBox(message, MB_OK);
    if (document)
        document->AddLogEntry(BKWLang.Get("Make Feature Check FAILED for Annotation") + ": \"" + m_name + "\", " +
                                  BKWLang.Get("Error") + ": \"" + message + "\"",
                              LogEntry::eOperation);
}
