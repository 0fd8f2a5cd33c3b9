/*
 * Keeps two combo boxes, the strings behind them and the document's current group name in step
 * while points are entered. Choice is passed by value but holds references, so each assignment to
 * its strings reaches the dialog's own members. Choosing a collection refills the group box, and
 * adding a point refills both boxes because the database may have grown. A successful add makes
 * its group the current one, which steers the next starting choice.
 */
#include "document/constructions/PointEntryChoice.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"

namespace point_entry
{
namespace
{
constexpr const char* kPlacementSection = "windows";
constexpr int kPlacementKind = 9;

void FillCollections(CTDoc& document, Choice choice, CStringArray& collectionNames)
{
    // Emptied first, so that repeated calls do not pile up names; the list then follows the
    // database order.
    collectionNames.RemoveAll();
    const CollectionArray& database = document.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        collectionNames.Add(database.GetAt(c)->GetName());
    choice.collectionBox.ResetContent();
    for (INT_PTR i = 0; i < collectionNames.GetSize(); ++i)
        choice.collectionBox.AddString(collectionNames[i]);
    // ResetContent also clears the edit part of a combo box, so the current name is written back.
    choice.collectionBox.SetWindowText(choice.collection);
}

void FillGroups(CTDoc& document, Choice choice, const CollectionRef& collection)
{
    CStringArray names;
    document.ListPointGroups(names, nullptr, &collection);
    choice.groupBox.ResetContent();
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        choice.groupBox.AddString(names[i]);
    choice.groupBox.SetWindowText(choice.group);
}
} // namespace

void ChooseStartingCollection(CTDoc& document, Choice choice, CStringArray& collectionNames)
{
    FillCollections(document, choice, collectionNames);
    CollectionArray& database = document.GetDatabase();
    Collection* chosen = database.GetActiveCollection();
    // The first match in database order wins, even over the active collection: with the group in
    // collections 1 and 2 and collection 2 active, collection 1 is chosen.
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        if (database.GetAt(c)->GetBlobs().HasGroup(document.m_strCurrentGroupName)) {
            chosen = database.GetAt(c);
            break;
        }
    // Only the string changes here; the collection box was filled earlier and shows this name
    // after the next UpdateData(FALSE).
    choice.collection = chosen->GetName();
    choice.group = document.m_strCurrentGroupName;
    FillGroups(document, choice, chosen->GetRef());
}

void OnCollectionChanged(CTDoc& document, Choice choice)
{
    // Reads the other fields first, or the UpdateData(FALSE) at the end would overwrite what the
    // user has typed.
    choice.dialog.UpdateData(TRUE);
    // During a selection change the edit part can still hold the old text, so the name is taken
    // from the selected list entry.
    if (choice.collectionBox.GetCurSel() >= 0)
        choice.collectionBox.GetLBText(choice.collectionBox.GetCurSel(), choice.collection);
    CollectionRef collection;
    // A name that matches no collection leaves the group list as it was.
    if (document.GetDatabase().FindCollection(choice.collection, collection))
        FillGroups(document, choice, collection);
    choice.dialog.UpdateData(FALSE);
}

bool AddPoint(CTDoc& document, Choice choice, CStringArray& collectionNames, Checks checks, const Vector& position,
              TargetRef& result)
{
    const bool strict = checks == Checks::Ask;
    // A group name of one space is refused under Ask but passes under Direct, which tests the
    // length alone.
    if (strict ? StringHelper::IsBlank(choice.group) : choice.group.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Blank group names are not allowed!"));
        return false;
    }
    if (strict ? StringHelper::IsBlank(choice.name) : choice.name.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Blank point names are not allowed!"));
        return false;
    }
    CollectionArray& database = document.GetDatabase();
    if (StringHelper::IsBlank(choice.collection))
        choice.collection = database.GetActiveCollection()->GetName();
    const CollectionRef collectionRef = database.FindOrCreateCollection(choice.collection);
    // Refilled before the remaining checks, because a collection created just above stays even if
    // one of them refuses the point.
    FillCollections(document, choice, collectionNames);
    CollectionBlobs& blobs = database.GetCollection(collectionRef)->GetBlobs();
    if (strict && !blobs.HasGroup(choice.group)) {
        CString question;
        question.Format("%s%s%s", BKWLang.Get("Group, '").GetString(), choice.group.GetString(),
                        BKWLang.Get("', does not exist.\nWould you like to add it?").GetString());
        if (AfxMessageBox(question, MB_YESNO) != IDYES) {
            choice.dialog.GotoDlgCtrl(&choice.groupBox);
            return false;
        }
    }
    const BlobIndex groupIndex = blobs.FindOrCreateGroup(choice.group, true);
    FillGroups(document, choice, collectionRef);
    auto* group = static_cast<Container*>(blobs.GetAt(groupIndex));
    TargetIndex existing;
    // Names have to be unique within one group only; the same name in another group does not stop
    // the add.
    if (group->GetTargets().FindTarget(choice.name, existing)) {
        AfxMessageBox(
            BKWLang.Get("Point name already used in this group.\nPlease choose another point name or group."));
        return false;
    }
    const TargetIndex added = group->AddTarget(position, choice.name, 0.0);
    // Set only after the point is in, so a refused entry leaves the current group unchanged.
    document.m_strCurrentGroupName = choice.group;
    result = TargetRef(group->GetRef(), added);
    return true;
}

void RestorePlacement(CDialog& dialog, const char* key)
{
    // The key keeps the placements of different dialogs apart within the shared section; saving
    // and restoring must use the same one.
    PersistentWnd::RestoreWndRect(kPlacementSection, key, &dialog, kPlacementKind);
}

void SavePlacement(CDialog& dialog, const char* key)
{
    PersistentWnd::SaveWndRect(kPlacementSection, key, &dialog, kPlacementKind);
}

} // namespace point_entry
