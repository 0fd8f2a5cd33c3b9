/*
 * Connects a plan stored in the job with the plan objects loaded from it for checking, viewing,
 * editing and running. Checking and viewing use a temporary plan on the stack, while editing hands
 * a heap plan to its editor and remembers it in m_editedPlan. The links run both ways, the plan
 * knowing its source item and the item its edited plan, so the destructor has to cut them before
 * the item goes.
 */
#include "plans/EmbeddedMP.h"

#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/tree/JobTreePopup.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/MPWrapper.h"
#include "plans/editor/DMPDetails.h"
#include "plans/editor/DMPEditor.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/WindowList.h"
#include "res/resource.h"

#include <memory>

IMPLEMENT_SERIAL(EmbeddedMP, EmbeddedFile, 0)

EmbeddedMP::~EmbeddedMP()
{
    // Editors opened on this item otherwise (a Run Subroutine step's "Edit Subroutine") keep their
    // plan without it, so that nothing saves into the deleted item.
    for (CWnd* window : platform::AllWindows()) {
        auto* editor = dynamic_cast<DMPEditor*>(window);
        if (editor && editor->GetPlan().GetEmbeddedSource() == this && &editor->GetPlan() != m_editedPlan)
            editor->GetPlan().ReleaseEmbeddedSource();
    }
    // The edited plan's editor closes, which deletes the plan; a current plan run from this item
    // keeps running without it.
    if (m_editedPlan) {
        // The link goes first, so that the editor no longer has this item to save into while it
        // closes.
        m_editedPlan->ReleaseEmbeddedSource();
        if (DMPEditor* editor = m_editedPlan->GetEditor())
            editor->DestroyWindow();
    }
    const CTApp* app = GetTheApp();
    if (MPWrapper* current = app ? app->GetCurrentMP() : nullptr; current && current->GetEmbeddedSource() == this)
        current->ReleaseEmbeddedSource();
}

int EmbeddedMP::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup("MP");
    if (!screenPos || !popup.Get())
        return 0;
    return popup.Track(*screenPos, tree);
}

bool EmbeddedMP::CanEdit()
{
    // The plan serves only this test and is dropped on return. When loading fails, the password
    // check is not reached.
    MPWrapper plan;
    return plan.LoadFromEmbeddedFile(this) && plan.CheckPassword();
}

void EmbeddedMP::ChangeOrder(int code)
{
    const CollectionEmbeddedFiles* list = GetOwnerList();
    if (!list)
        return;
    const int own = m_index.GetIndex();
    const int last = int(list->GetSize()) - 1;
    switch (code) {
    case 0:
        MoveTo(own - 1);
        break;
    // With five plans last is 4: from 3 this passes 4, but from 4 it passes -1, as code 0 does
    // from index 0.
    case 1:
        MoveTo(own + 1 > last ? -1 : own + 1);
        break;
    case 2:
        MoveTo(0);
        break;
    case 3:
        MoveTo(last);
        break;
    default:
        break;
    }
}

void EmbeddedMP::EditAssociation()
{
    auto plan = std::make_unique<MPWrapper>();
    if (!plan->LoadFromEmbeddedFile(this))
        return;
    // The source is set before the editor opens, and release gives up ownership here. m_editedPlan
    // is set only on success, since after a refusal it would point to a deleted plan.
    plan->SetEmbeddedSource(this);
    MPWrapper* edited = plan.release();
    if (edited->OpenEditor()) // deletes the plan when the password is refused
        m_editedPlan = edited;
}

void EmbeddedMP::ViewDetails()
{
    MPWrapper plan;
    if (!plan.LoadFromEmbeddedFile(this) || !plan.CheckPassword())
        return;
    DMPDetails details(plan, false);
    if (DlgFontCode::PreModalWithFont(&details, IDD_MP_DETAILS))
        details.DoModal();
}

void EmbeddedMP::ToggleShow()
{
    if (CTDoc* document = GetCurrentDoc())
        document->RunEmbeddedMP(this, 0);
}

COLORREF EmbeddedMP::GetTreeTextColor()
{
    return IsSubroutine() ? RGB(127, 127, 127) : EmbeddedFile::GetTreeTextColor();
}

void EmbeddedMP::InsertUnder(DatabaseItem* parent)
{
    const CTDoc* document = GetCurrentDoc();
    if (IsSubroutine() && document && document->GetHideSubroutines())
        RemoveFromTree();
    else
        EmbeddedFile::InsertUnder(parent);
}

void EmbeddedMP::Serialize(CArchive& ar)
{
    EmbeddedFile::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_subroutine;
        return;
    }
    BYTE version;
    ar >> version;
    // A version 0 record carries no flag, so m_subroutine keeps its value, 0 in a new item.
    if (version >= 1)
        ar >> m_subroutine;
}
