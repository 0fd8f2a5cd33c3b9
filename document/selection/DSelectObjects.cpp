#include "document/selection/DSelectObjects.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/database/DatabaseBranchItem.h"
#include "document/database/items/BranchObject.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/ChooserTree.h"
#include "document/selection/DWildcardSel.h"
#include "instruments/Instrument.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinSystem.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/CalloutPageView.h"

#include <type_traits>

namespace
{
const platform::DialogRegistration selectObjectsDialog([] {
    return platform::DialogTemplate(DSelectObjects::IDD, "Object Selection", CRect(0, 0, 260, 300))
        .Group("Tree")
        .Button(IDC_SELECT_OBJECTS_EXPAND, "Expand")
        .Button(IDC_SELECT_OBJECTS_COLLAPSE, "Collapse")
        .EndGroup()
        .Tree(IDC_SELECT_OBJECTS_TREE, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
              CRect(7, 40, 180, 290))
        .Group("Selection", IDC_SELECT_OBJECTS_GROUP)
        .Button(IDC_SELECT_OBJECTS_ALL, "All")
        .Button(IDC_SELECT_OBJECTS_NONE, "None")
        .Button(IDC_SELECT_OBJECTS_WILDCARD, "By name using wildcards")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// Images of the job tree's strip.
constexpr int kRelationshipsImage = 21;
constexpr int kCalloutsImage = 24;
constexpr int kInstrumentsImage = 1;

template <class Ref>
bool Contains(const BKWObArray<Ref>& list, const Ref& reference)
{
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        if (*list.GetAt(i) == reference)
            return true;
    return false;
}
} // namespace

DSelectObjects::DSelectObjects(Kind kind, CollectionArray& database, CollectionFolder& root, CWnd* parent)
    : CDialog(IDD, parent), m_kind(kind), m_database(database), m_root(root), m_blobs(&m_ownBlobs),
      m_relationships(&m_ownRelationships), m_callouts(&m_ownCallouts), m_instruments(&m_ownInstruments),
      m_tree(std::make_unique<SelectionTreeCtrl>())
{
    MapCommand(IDC_SELECT_OBJECTS_ALL, &DSelectObjects::OnAll);
    MapCommand(IDC_SELECT_OBJECTS_NONE, &DSelectObjects::OnNone);
    MapCommand(IDC_SELECT_OBJECTS_WILDCARD, &DSelectObjects::OnWildcard);
    MapCommand(IDC_SELECT_OBJECTS_EXPAND, [this] { ChooserTree::ExpandAll(*m_tree, true); });
    MapCommand(IDC_SELECT_OBJECTS_COLLAPSE, [this] { ChooserTree::ExpandAll(*m_tree, false); });
    MapNotify(NM_DBLCLK, IDC_SELECT_OBJECTS_TREE, &DSelectObjects::OnDoubleClick);
}

DSelectObjects::DSelectObjects(CollectionArray& database, CollectionFolder& root, BKWObArray<BlobRef>* result,
                               CWnd* parent)
    : DSelectObjects(KindObjects, database, root, parent)
{
    m_blobs = result;
}

DSelectObjects::DSelectObjects(CollectionArray& database, CollectionFolder& root,
                               BKWObArray<RelationshipRef>* result, CWnd* parent)
    : DSelectObjects(KindRelationships, database, root, parent)
{
    m_relationships = result;
}

DSelectObjects::DSelectObjects(CollectionArray& database, CollectionFolder& root, BKWObArray<CalloutViewRef>* result,
                               CWnd* parent)
    : DSelectObjects(KindCalloutViews, database, root, parent)
{
    m_callouts = result;
}

DSelectObjects::DSelectObjects(CollectionArray& database, CollectionFolder& root, BKWObArray<InstrumentRef>* result,
                               CWnd* parent)
    : DSelectObjects(KindInstruments, database, root, parent)
{
    m_instruments = result;
}

DSelectObjects::~DSelectObjects() = default;

template <class F> void DSelectObjects::WithLists(F f)
{
    switch (m_kind) {
    case KindObjects: f(m_blobNodes, *m_blobs); break;
    case KindRelationships: f(m_relationshipNodes, *m_relationships); break;
    case KindCalloutViews: f(m_calloutNodes, *m_callouts); break;
    case KindInstruments: f(m_instrumentNodes, *m_instruments); break;
    }
}

void DSelectObjects::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SELECT_OBJECTS_TREE, *m_tree);
}

BOOL DSelectObjects::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ChooserTree::Prepare(*m_tree, m_images, m_single);
    if (m_single || m_kind != KindObjects)
        for (UINT id : {IDC_SELECT_OBJECTS_ALL, IDC_SELECT_OBJECTS_NONE, IDC_SELECT_OBJECTS_WILDCARD,
                        IDC_SELECT_OBJECTS_GROUP})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    const char* captions[] = {"Object Selection", "Relationship Selection", "Callout Selection",
                              "Instrument Selection"};
    SetWindowText(BKWLang.Get(captions[m_kind]));
    ChooserTree::AddFolder(*m_tree, m_database, m_root, TVI_ROOT,
                           [this](Collection& collection, HTREEITEM node) { AddCollectionItems(collection, node); });
    return TRUE;
}

template <class Ref>
void DSelectObjects::AddItemNode(HTREEITEM& category, HTREEITEM collection, const CString& categoryLabel,
                                 int categoryImage, const CString& label, int image, Ref* reference)
{
    if (!category)
        category = m_tree->InsertItem(categoryLabel, categoryImage, categoryImage, collection, TVI_LAST);
    HTREEITEM node = m_tree->InsertItem(label, image, image, category, TVI_LAST);
    m_tree->SetItemData(node, DWORD_PTR(reference));
    m_itemNodes.push_back(node);
    WithLists([&](auto& nodes, auto& result) {
        using List = std::remove_reference_t<decltype(nodes)>;
        if constexpr (std::is_same_v<List, BKWObArray<Ref>>) {
            nodes.Add(reference);
            if (Contains(result, *reference)) {
                if (m_single)
                    m_tree->SelectItem(node);
                else
                    m_tree->SetCheck(node, TRUE);
            }
        }
    });
}

void DSelectObjects::AddCollectionItems(Collection& collection, HTREEITEM node)
{
    const CollectionIndex index = collection.GetIndex();
    auto finishCategory = [this](HTREEITEM category) {
        if (category && m_single)
            m_tree->Expand(category, TVE_EXPAND);
    };
    switch (m_kind) {
    case KindObjects: {
        BKWObArray<DatabaseBranchItem>& branches = collection.GetBranches();
        CollectionBlobs& objects = collection.GetBlobs();
        for (unsigned long b = 0; b < branches.GetSize(); ++b) {
            DatabaseBranchItem& branch = *branches.GetAt(b);
            const CRuntimeClass* itemClass = branch.GetItemClass();
            if (!branch.IsKindOf(RUNTIME_CLASS(BranchObject)) || !itemClass ||
                (m_filter && !itemClass->IsDerivedFrom(m_filter)))
                continue;
            HTREEITEM category = nullptr;
            for (unsigned long i = 0; i < objects.GetSize(); ++i) {
                Blob* object = objects.GetAt(BlobIndex(int(i)));
                if (!object->IsKindOf(itemClass))
                    continue;
                // An object's node shows no image of its own (its tree image is unset): the strip's first.
                AddItemNode(category, node, branch.GetLabel(), branch.GetImage(), object->GetName(), 0,
                            new BlobRef(index, BlobIndex(int(i))));
            }
            finishCategory(category);
        }
        break;
    }
    case KindRelationships: {
        HTREEITEM category = nullptr;
        RelationshipWrapper& relationships = collection.GetRelationships();
        for (int i = 0; i < relationships.GetCount(); ++i)
            AddItemNode(category, node, BKWLang.Get("Relationships"), kRelationshipsImage,
                        relationships.GetAt(i)->GetName(), 0, new RelationshipRef(index, RelationshipIndex(i)));
        finishCategory(category);
        break;
    }
    case KindCalloutViews: {
        HTREEITEM category = nullptr;
        CollectionCallouts& callouts = collection.GetCallouts();
        for (unsigned long i = 0; i < callouts.GetSize(); ++i)
            AddItemNode(category, node, BKWLang.Get("Callout Views"), kCalloutsImage,
                        callouts.GetAt(CalloutViewIndex(int(i)))->GetName(), 0,
                        new CalloutViewRef(index, CalloutViewIndex(int(i))));
        finishCategory(category);
        break;
    }
    case KindInstruments: {
        HTREEITEM category = nullptr;
        BKWObArray<InstrumentRef> instruments;
        collection.GetInstruments().GetAllRefs(instruments);
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            AddItemNode(category, node, BKWLang.Get("Instruments"), kInstrumentsImage,
                        m_database.GetInstrument(*instruments.GetAt(i))->GetFullName(), 0,
                        new InstrumentRef(*instruments.GetAt(i)));
        finishCategory(category);
        break;
    }
    }
}

void DSelectObjects::OnOK()
{
    m_blobs->DeleteAll();
    m_relationships->DeleteAll();
    m_callouts->DeleteAll();
    m_instruments->DeleteAll();
    bool taken = true;
    WithLists([&](auto& nodes, auto& result) {
        if (m_single) {
            HTREEITEM selected = m_tree->GetSelectedItem();
            for (std::size_t i = 0; i < m_itemNodes.size(); ++i)
                if (m_itemNodes[i] == selected) {
                    result.Add(*nodes.GetAt(static_cast<unsigned long>(i)));
                    return;
                }
            taken = false; // no item node: the dialog stays open
            return;
        }
        for (std::size_t i = 0; i < m_itemNodes.size(); ++i)
            if (m_tree->GetCheck(m_itemNodes[i]))
                result.Add(*nodes.GetAt(static_cast<unsigned long>(i)));
    });
    if (taken)
        EndDialog(IDOK);
}

void DSelectObjects::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_single) {
        *result = 1;
        OnOK();
    }
}

void DSelectObjects::SetAllChecks(bool check)
{
    for (HTREEITEM node : m_itemNodes)
        m_tree->SetCheck(node, check);
}

void DSelectObjects::OnWildcard()
{
    DWildcardSel patterns(true);
    DlgFontCode::PreModalWithFont(&patterns, DWildcardSel::IDD);
    if (patterns.DoModal() != IDOK)
        return;
    BKWObArray<BlobRef> found;
    {
        CWaitCursor wait;
        const CRuntimeClass* cls = m_filter ? m_filter : RUNTIME_CLASS(Blob);
        m_database.FindObjectsByWildcard(patterns.m_collectionPattern, patterns.m_groupPattern, cls, found);
        if (patterns.m_inverse) {
            BKWObArray<BlobRef> all;
            m_database.GetAllObjectsOfClass(cls, all);
            for (unsigned long i = all.GetSize(); i-- > 0;)
                if (Contains(found, *all.GetAt(i)))
                    all.DeleteAt(i);
            found.Copy(all);
        }
        for (unsigned long i = 0; i < found.GetSize(); ++i)
            for (std::size_t n = 0; n < m_itemNodes.size(); ++n)
                if (*m_blobNodes.GetAt(static_cast<unsigned long>(n)) == *found.GetAt(i))
                    m_tree->SetCheck(m_itemNodes[n], TRUE);
    }
    if (found.GetSize() == 0) {
        AfxMessageBox(BKWLang.Get("No objects matched your wildcard inputs."), MB_OK);
        return;
    }
    CString message;
    message.Format("%d objects selected from wildcard search.", int(found.GetSize()));
    AfxMessageBox(message, MB_OK);
}

void DSelectObjects::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DSelectObjects", this, 9);
}

void DSelectObjects::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DSelectObjects", this, 9);
    CDialog::OnDestroy();
}
