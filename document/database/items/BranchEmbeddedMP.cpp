#include "document/database/items/BranchEmbeddedMP.h"

#include "document/CTDoc.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/EmbeddedMP.h"
#include "platform/ui/CMenu.h"
#include "res/resource.h"

BranchEmbeddedMP::BranchEmbeddedMP(Collection* collection, CollectionEmbeddedMPs* plans)
    : BranchEmbeddedFiles(BKWLang.Get("Measurement Plans"), 28, RUNTIME_CLASS(EmbeddedMP), collection, plans)
{
}

void BranchEmbeddedMP::AddNew()
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->EmbedMPFile(m_collection);
}

int BranchEmbeddedMP::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    return ShowFolderPopup(20, true, screenPos, tree, [](CMenu& popup) {
        const CTDoc* doc = GetCurrentDoc();
        popup.CheckMenuItem(ID_HIDE_ALL_SUBROUTINES,
                            MF_BYCOMMAND | (doc && doc->GetHideSubroutines() ? MF_CHECKED : MF_UNCHECKED));
    });
}
