#include "plans/EmbeddedMP.h"

#include "document/CTDoc.h"
#include "document/tree/JobTreePopup.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/MPWrapper.h"
#include "plans/editor/DMPDetails.h"
#include "platform/archive/CArchive.h"
#include "res/resource.h"

#include <memory>

IMPLEMENT_SERIAL(EmbeddedMP, EmbeddedFile, 0)

EmbeddedMP::~EmbeddedMP()
{
    if (m_editedPlan)
        m_editedPlan->ReleaseEmbeddedSource();
}

int EmbeddedMP::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup("MP");
    if (!screenPos || !popup.Get())
        return 0;
    // Waiting: Delete, Rename, Export, Properties, Change Order.
    popup.GreyWaiting({ID_DELETE, ID_RENAME, ID_ADD_WATCH_WINDOW, ID_PROPERTIES, ID_MOVE_UP,
                       ID_MOVE_DOWN, ID_MOVE_TOP, ID_MOVE_BOTTOM});
    return popup.Track(*screenPos, tree);
}

void EmbeddedMP::EditAssociation()
{
    auto plan = std::make_unique<MPWrapper>();
    if (!plan->LoadFromEmbeddedFile(this))
        return;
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

void EmbeddedMP::Serialize(CArchive& ar)
{
    EmbeddedFile::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_subroutine;
        return;
    }
    BYTE version;
    ar >> version;
    if (version >= 1)
        ar >> m_subroutine;
}
