// CTDoc: renaming points and point groups, and writing named points with the replace question.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DPointExists.h"
#include "document/editing/DRenameGroup.h"
#include "document/editing/DRenamePoint.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

namespace
{
const bool g_renameBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditRenameSinglePoint",
                              [](SelectionBodyCall& call) { call.doc.RenamePointCommand(); });
    SelectionBodies::Register("CTDoc::OnEditRenameGroupOfPoints",
                              [](SelectionBodyCall& call) { call.doc.RenameGroupCommand(); });
    return true;
}();

// Longest collection name the replace check takes.
constexpr int kMaxCollectionName = 300;

Container& GroupOf(CollectionBlobs& blobs, const BlobIndex& index)
{
    return *static_cast<Container*>(blobs.GetAt(index));
}
} // namespace

void CTDoc::RenamePointCommand()
{
    const auto* point = m_pSelection->GetSelectedCount() > 0
                            ? dynamic_cast<const TargetRef*>(m_pSelection->GetSelectedRef(0))
                            : nullptr;
    if (point && m_pCollections->IsValidTargetRef(*point))
        RenamePoint(TargetRef(*point));
    EndSelectionMode();
}

int CTDoc::RenamePoint(const TargetRef& point)
{
    DRenamePoint dialog;
    dialog.m_strCurrentCollection = dialog.m_strNewCollection = m_pCollections->GetCollection(point)->GetName();
    dialog.m_strCurrentGroup = dialog.m_strNewGroup = m_pCollections->GetTargetGroup(point)->GetName();
    dialog.m_strCurrentPoint = dialog.m_strNewPoint = m_pCollections->GetTarget(point)->GetName();
    DlgFontCode::PreModalWithFont(&dialog, DRenamePoint::IDD);
    if (dialog.DoModal() != IDOK)
        return 0;
    ApplyPointRename(dialog.m_strNewCollection, dialog.m_strNewGroup, dialog.m_strNewPoint, point);
    UpdateTreeAndView();
    return 1;
}

int CTDoc::ApplyPointRename(const CString& collection, const CString& group, const CString& name,
                            const TargetRef& point)
{
    const bool newCollection = !StringHelper::NameCompare(collection, m_pCollections->GetCollection(point)->GetName());
    const bool newGroup = !StringHelper::NameCompare(group, m_pCollections->GetTargetGroup(point)->GetName());
    const bool newName = !StringHelper::NameCompare(name, m_pCollections->GetTarget(point)->GetName());
    if (!newCollection && !newGroup && !newName) {
        AfxMessageBox(BKWLang.Get("New names match existing names.  No changed made!"), MB_OK);
        return 0;
    }
    TargetRef existing;
    if (m_pCollections->FindTarget(collection, group, name, existing)) {
        AfxMessageBox(BKWLang.Get("New target name in use, no changes made"), MB_OK);
        return 0;
    }
    if (newName && !m_pCollections->GetTargetGroup(point)->RenameTarget(point.GetTargetIndex(), name)) {
        AfxMessageBox(BKWLang.Get("Error changing point name."), MB_OK);
        return 0;
    }
    if (newCollection || newGroup) {
        Collection* destination = m_pCollections->GetCollection(m_pCollections->FindOrCreateCollection(collection));
        const BlobIndex groupIndex = destination->GetBlobs().FindOrCreateGroup(group, true);
        BKWObArray<TargetRef> moved;
        moved.Add(new TargetRef(point));
        if (!m_pCollections->MoveTargets(moved, GroupOf(destination->GetBlobs(), groupIndex).GetRef())) {
            AfxMessageBox(BKWLang.Get("Error moving point to destination group."), MB_OK);
            return 0;
        }
    }
    return 1;
}

void CTDoc::RenameGroupCommand()
{
    const auto* group =
        m_pSelection->GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(m_pSelection->GetSelectedRef(0)) : nullptr;
    if (group && m_pCollections->IsValidGroupRef(*group))
        RenameGroup(BlobRef(*group));
    EndSelectionMode();
}

int CTDoc::RenameGroup(const BlobRef& group)
{
    DRenameGroup dialog;
    dialog.m_strCurrent = m_pCollections->GetTargetGroup(group)->GetName();
    DlgFontCode::PreModalWithFont(&dialog, DRenameGroup::IDD);
    if (dialog.DoModal() != IDOK)
        return 0;
    return ApplyGroupRename(dialog.m_strNew, group);
}

int CTDoc::ApplyGroupRename(const CString& name, const BlobRef& group)
{
    if (!m_pCollections->RenameGroup(group, name)) {
        AfxMessageBox(BKWLang.Get("New group  name in use, no changes made"), MB_OK);
        return 0;
    }
    Container& renamed = *m_pCollections->GetTargetGroup(group);
    renamed.UpdateTreeLabel();
    renamed.RefreshPropertiesDialog();
    Container::RefreshAllGroups();
    UpdateTreeAndView();
    return 1;
}

void CTDoc::ResetReplaceAnswers()
{
    m_bReplaceSkipAll = false;
    m_bReplaceAll = false;
}

int CTDoc::CheckNameForReplace(const CString& group, const CString& name, const Vector& position, int& answer,
                               const CString* collection)
{
    CString collectionName = collection ? collection->Left(kMaxCollectionName) : CString();
    StringHelper::StripSpaces(collectionName);
    CollectionBlobs& blobs =
        m_pCollections->GetCollection(m_pCollections->FindOrCreateCollection(collectionName))->GetBlobs();
    BlobIndex groupIndex;
    TargetIndex pointIndex;
    const bool exists =
        blobs.FindGroup(group, groupIndex) && GroupOf(blobs, groupIndex).GetTargets().FindTarget(name, pointIndex);
    if (exists) {
        if (m_bReplaceSkipAll)
            return 0;
        if (!m_bReplaceAll) {
            DPointExists dialog;
            dialog.m_strLine1.Format("%s::%s %s", group, name, BKWLang.Get("already exists."));
            dialog.m_strLine2 = BKWLang.Get("Do you want to replace it?");
            DlgFontCode::PreModalWithFont(&dialog, DPointExists::IDD);
            dialog.DoModal();
            answer = dialog.m_nChoice;
            if (answer == DPointExists::kSkip || answer == DPointExists::kAbort)
                return 0;
            if (answer == DPointExists::kSkipAll) {
                m_bReplaceSkipAll = true;
                return 0;
            }
            if (answer == DPointExists::kReplaceAll)
                m_bReplaceAll = true;
        }
    } else {
        groupIndex = blobs.FindOrCreateGroup(group, true);
        pointIndex = GroupOf(blobs, groupIndex).GetTargets().FindOrAddTarget(name);
    }
    Container& container = GroupOf(blobs, groupIndex);
    Target& point = *container.GetTargets().GetTarget(pointIndex);
    *point.GetPosition() = position;
    point.SetMeasured(false);
    m_pCollections->NotifyBlobChanged(container.GetRef());
    return 1;
}

int CTDoc::AddPointWithUniqueNames(CString& group, CString& name, const Vector& position, bool makeGroupUnique)
{
    CollectionBlobs& blobs = m_pCollections->GetActiveCollection()->GetBlobs();
    const CString askedGroup = group;
    const CString askedName = name;
    if (makeGroupUnique && blobs.HasGroup(group))
        group = blobs.MakeUniqueGroupName(group, FALSE);
    Container& container = GroupOf(blobs, blobs.FindOrCreateGroup(group, true));
    name = container.GetTargets().MakeUniqueTargetName(name);
    Target& point = *container.GetTargets().GetTarget(container.GetTargets().FindOrAddTarget(name));
    *point.GetPosition() = position;
    point.SetMeasured(false);
    UpdateTreeAndView();
    return askedGroup == group && askedName == name ? 1 : 0;
}

TargetRef& CTDoc::SetPointInActiveCollection(TargetRef& point, const CString& group, const CString& name,
                                             const Vector& position)
{
    CollectionBlobs& blobs = m_pCollections->GetActiveCollection()->GetBlobs();
    Container& container = GroupOf(blobs, blobs.FindOrCreateGroup(group, true));
    point = TargetRef(container.GetRef(), container.SetOrAddTarget(position, name));
    return point;
}
