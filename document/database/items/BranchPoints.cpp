#include "document/database/items/BranchPoints.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "platform/ui/CMenu.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(BranchPoints, BranchObject)

BranchPoints::BranchPoints(Collection* collection)
    : BranchObject(BKWLang.Get("Point Groups"), 5, RUNTIME_CLASS(Container), collection)
{
}

int BranchPoints::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    return ShowFolderPopup(41, true, screenPos, tree, [](CMenu& popup) {
        CTDoc* doc = GetCurrentDoc();
        popup.CheckMenuItem(ID_SHOW, MF_BYCOMMAND | (doc && doc->GetShowPoints() ? MF_CHECKED : MF_UNCHECKED));
    });
}

void BranchPoints::ToggleShow()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    doc->SetShowPoints(!doc->GetShowPoints());
    doc->RepaintTreeAndUpdateView();
}

void BranchPoints::ShowAll()
{
    SetAllShown(true);
}

void BranchPoints::HideAll()
{
    SetAllShown(false);
}

void BranchPoints::SetAllShown(bool shown)
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    BKWProgress progress(BKWLang.Get(shown ? "Showing All Groups and Points..." : "Hiding All Groups and Points..."));
    doc->SetShowPoints(true);
    CollectionBlobs& objects = m_collection->GetBlobs();
    const long total = long(objects.GetSize());
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        auto* group = DYNAMIC_DOWNCAST(Container, objects.BKWObArray<Blob>::GetAt(i));
        if (!group)
            continue;
        group->SetVisible(shown, false);
        ContainerTargetArray& targets = group->GetTargets();
        for (unsigned long t = 0; t < targets.GetSize(); ++t)
            targets.GetAt(t)->SetShown(shown);
        progress.Update(long(i), total);
    }
    progress.Kill();
    doc->RepaintTreeAndUpdateView();
}

void BranchPoints::RefreshTreeChildren()
{
    if (!GetCurrentDoc())
        return;
    Walk()([](DatabaseItem& group) { group.RefreshTreeChildren(); });
}
