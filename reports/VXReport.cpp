/*
 * Stores a report as an ordered list of instruction objects plus one output target, and fills such
 * a list from job items. The fill methods AddItem, AddItems and AddFitQueryResults first add an
 * empty title and summary. For items, the current view may follow, and AddItemInstructions then
 * turns each one into references, views and images, by its run-time type. The order of the list is
 * the order of the report, so pictures are added before the reference they belong to. Filling also
 * sets the report's name and the output's item name. Serialize reads older records too and turns
 * their fixed fields into the same list.
 */
#include "reports/VXReport.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/DatabaseBranchItem.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/display/PresetView.h"
#include "document/guide/Guide.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/tree/JobTreePopup.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTDatumAlignmentCheck.h"
#include "instruments/Instrument.h"
#include "objects/Blob.h"
#include "objects/PictureItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ObArrayHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/CalloutPageView.h"
#include "reports/ReportFitQueryResults.h"
#include "reports/ReportItem.h"
#include "reports/ReportOptions.h"
#include "reports/ReportView.h"
#include "reports/outputs/UserSummaryReportOptions.h"
#include "reports/templates/DVXReportTemplate.h"

// The schema number is 0; record layouts are told apart by the version byte that Serialize writes
// itself.
IMPLEMENT_SERIAL(VXReport, DatabaseItem, 0)

namespace
{
constexpr int kReportPopup = 26;

// A direct reference to the item, named for descriptions.
ReportItem* DirectReference(DatabaseItem* item, const CString& name, const CString& collection)
{
    auto* reference = new ReportItem(item);
    reference->m_strItem = name;
    reference->m_strCollection = collection;
    return reference;
}

CString CollectionName(Collection* collection)
{
    return collection ? CString(collection->GetName()) : CString();
}
} // namespace

// Unlike AssignFrom, this also takes over the owner list and index, so the copy names the same
// place in the collection as its source until SetOwnerList and SetIndex change that.
VXReport::VXReport(const VXReport& other)
    : DatabaseItem(other), m_name(other.m_name), m_ownerList(other.m_ownerList), m_index(other.m_index)
{
    m_output.CopyFrom(other.m_output);
    CopyInstructions(other);
}

// Appends a separate copy of each instruction in the same order and does not clear the list first.
// A ReportItem goes through its own copy constructor, while other kinds use the general object
// copy.
void VXReport::CopyInstructions(const VXReport& other)
{
    for (unsigned long i = 0; i < other.m_instructions.GetSize(); ++i) {
        const CObject* instruction = other.m_instructions.GetAt(i);
        if (const auto* reference = dynamic_cast<const ReportItem*>(instruction))
            m_instructions.Add(new ReportItem(*reference));
        else
            m_instructions.Add(ObArrayHelper::Copy(instruction));
    }
}

void VXReport::AssignFrom(const VXReport& other)
{
    // Without this check, assigning a report to itself would delete its instructions before they
    // could be copied.
    if (&other == this)
        return;
    m_name = other.m_name;
    m_output.CopyFrom(other.m_output);
    m_instructions.DeleteAll();
    CopyInstructions(other);
}

void VXReport::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(4) << m_name;
        m_output.Serialize(ar);
        m_instructions.SerializeObArray(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_name;
    // Reports before version 3 kept one title, summary, item and view in fixed fields.
    auto title = std::make_unique<CStringArray>();
    auto summary = std::make_unique<UserSummaryReportOptions>();
    auto item = std::make_unique<ReportItem>();
    auto view = std::make_unique<ReportView>();
    view->m_nKind = ReportView::None;
    if (version >= 1 && version <= 3)
        title->Serialize(ar);
    if (version >= 2 && version <= 3)
        summary->Serialize(ar);
    // The fixed fields come before the output in the stream, so they must be read even for version
    // 3, which holds both them and the list. There they only move the read position on: the list
    // is used and the fields are dropped.
    if (version <= 3) {
        item->Serialize(ar);
        view->Serialize(ar);
    }
    m_output.Serialize(ar);
    m_instructions.DeleteAll();
    if (version >= 3) {
        m_instructions.SerializeObArray(ar);
        return;
    }
    // Only fields that hold something become instructions, in the order title, summary, view,
    // item. A version 2 record with two title lines, no summary files, no view and one item gives
    // a list of two: title, then item. Each release() hands the object to the list, and whatever
    // is not released is freed on return.
    if (title->GetSize() > 0)
        m_instructions.Add(title.release());
    if (summary->HasLeftFile() || summary->HasRightFile())
        m_instructions.Add(summary.release());
    if (view->m_nKind != ReportView::None)
        m_instructions.Add(view.release());
    if (item->m_nKind != ReportItem::None)
        m_instructions.Add(item.release());
}

CString VXReport::GetDescription() const
{
    CString text;
    Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    text.Format("%s::%s", static_cast<const char*>(CollectionName(collection)), static_cast<const char*>(m_name));
    return text;
}

// Follows the owner list to its collection, the database and the document, and gives null as soon
// as one link is missing, as for a temporary report that was never put in a collection.
CTDoc* VXReport::GetDoc() const
{
    Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    return database ? database->GetDocument() : nullptr;
}

// ---- Job tree ----

void VXReport::InsertUnderFolder(DatabaseBranchItem* folder)
{
    // An existing node is kept, so repeated calls do not add a second one; without a job tree
    // nothing happens.
    if (!folder || m_treeItem || !GetTreeCtrl())
        return;
    m_treeItem = InsertTreeItem(folder->GetTreeItem(), TVI_LAST, m_name, 0, this, false);
}

void VXReport::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    // A report without a node leaves here, so the quick reports are updated only for one that is
    // shown in the tree.
    if (!m_treeItem || !tree)
        return;
    tree->SetItemText(m_treeItem, m_name);
    DatabaseItem::UpdateQuickReports();
}

int VXReport::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup(kReportPopup);
    if (!screenPos || !popup.Get())
        return 0;
    return popup.Track(*screenPos, tree);
}

void VXReport::ShowProperties()
{
    DVXReportTemplate dialog(this);
    DlgFontCode::PreModalWithFont(&dialog, DVXReportTemplate::IDD);
    dialog.DoModal();
    // Runs however the dialog was closed, since its result is not looked at; the label is simply
    // set from the current name.
    UpdateTreeLabel();
}

void VXReport::ToggleShow()
{
    Generate(0, 0);
}

void VXReport::Delete()
{
    if (!m_ownerList)
        return;
    CString question;
    question.Format("%s%s'?", static_cast<const char*>(BKWLang.Get("Are you sure you want to DELETE\nReport, '")),
                    static_cast<const char*>(GetDescription()));
    if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES)
        return;
    // GetDoc reads m_ownerList, so it has to run before DeleteAt destroys this object. Afterwards
    // only the local pointer is used.
    CTDoc* doc = GetDoc();
    m_ownerList->DeleteAt(m_index); // deletes this report
    if (doc)
        doc->UpdateTree();
}

// ---- Filling a temporary report ----

void VXReport::AddTitleAndSummary()
{
    // Without settings the output falls back to a report document. Each call appends another title
    // and summary pair, so a report should be filled by one Add call only.
    ReportOptions* options = ReportOptions::Get();
    m_output.m_nKind = options ? options->m_outputMethod : ReportOutput::ReportDocument;
    m_instructions.Add(new CStringArray);
    m_instructions.Add(new UserSummaryReportOptions);
}

namespace
{
// Datums and checks with a saved view of their own bring that view instead of the current one.
bool HasOwnView(DatabaseItem* item)
{
    // Serves only as a place for GetPresetView to write to; the caller needs just the yes or no.
    // Items that are neither datums nor checks, and null, give false.
    PresetView view;
    if (auto* datum = dynamic_cast<DatumBase*>(item))
        return datum->GetPresetView(view) != 0;
    if (auto* check = dynamic_cast<FeatureCheckBase*>(item))
        return check->GetPresetView(view);
    return false;
}

// The check's feature control frame with its status and results, measured and then drawn into an
// image; false when either drawing fails.
bool DrawResultBox(FeatureCheckBase& check, CDibSection& image)
{
    // The frame's size is known only after drawing it, so a first pass on a 1 x 1 context fills in
    // size. A result of 180 x 40 then gets a context and an image of exactly that size, while an
    // empty width or height ends here, before a context is made from it.
    CImageDC measuring(1, 1);
    CRect size;
    if (!check.DrawControlFrame(&measuring, size, 0, 1) || size.Width() <= 0 || size.Height() <= 0)
        return false;
    CImageDC drawn(size.Width(), size.Height());
    CRect area(0, 0, size.Width(), size.Height());
    if (!check.DrawControlFrame(&drawn, area, 1, 1) || !image.Create(size.Width(), size.Height()))
        return false;
    for (int y = 0; y < size.Height(); ++y)
        for (int x = 0; x < size.Width(); ++x)
            image.SetPixel(x, y, drawn.GetPixel(x, y));
    return true;
}

void AddCurrentView(BKWObArray<CObject>& instructions)
{
    ReportOptions* options = ReportOptions::Get();
    if (options && options->m_includeViewImage)
        instructions.Add(new ReportView); // the current view
}
} // namespace

bool VXReport::AddItem(DatabaseItem* item)
{
    AddTitleAndSummary();
    // Callout pages and pictures add a view of their own in AddItemInstructions, as do datums and
    // checks with a saved view, so the current view would be a second picture.
    const bool ownPicture = dynamic_cast<CalloutPageView*>(item) || dynamic_cast<PictureItem*>(item) ||
                            HasOwnView(item);
    if (!ownPicture)
        AddCurrentView(m_instructions);
    return AddItemInstructions(item);
}

bool VXReport::AddItems(const BKWObArray<DatabaseItem>& items)
{
    if (items.GetSize() == 0)
        return false;
    AddTitleAndSummary();
    bool ownPicture = false;
    // One picture anywhere in the list is enough to leave out the current view. A callout page or
    // a saved view does so only when it is the sole item: two datums with saved views still get
    // the current view first, then each its own.
    for (unsigned long i = 0; i < items.GetSize(); ++i)
        ownPicture = ownPicture || dynamic_cast<PictureItem*>(items.GetAt(i));
    if (items.GetSize() == 1)
        ownPicture = ownPicture || HasOwnView(items.GetAt(0)) || dynamic_cast<CalloutPageView*>(items.GetAt(0));
    if (!ownPicture)
        AddCurrentView(m_instructions);
    // Items of an unsupported type add nothing and do not stop the loop. Each named item
    // overwrites the report's name, so for blobs A and B followed by a picture the name ends as B,
    // because pictures leave it alone.
    for (unsigned long i = 0; i < items.GetSize(); ++i)
        AddItemInstructions(items.GetAt(i));
    return true;
}

bool VXReport::AddFitQueryResults()
{
    AddTitleAndSummary();
    m_instructions.Add(new ReportFitQueryResults);
    return true;
}

bool VXReport::AddItemInstructions(DatabaseItem* item)
{
    CString name;
    // The first matching type wins, so the order of these tests matters for an item that fits
    // several of them. An owner list that is missing only leaves the collection name empty.
    if (auto* relationship = dynamic_cast<Relationship*>(item)) {
        name = relationship->GetName();
        RelationshipWrapper* list = relationship->GetWrapper();
        m_instructions.Add(DirectReference(item, name, CollectionName(list ? list->GetCollection() : nullptr)));
    } else if (auto* picture = dynamic_cast<PictureItem*>(item)) {
        auto* view = new ReportView;
        view->m_nKind = ReportView::PictureImage;
        view->SetImage(picture->GetDibSection());
        m_instructions.Add(view);
        return true;
    } else if (auto* object = dynamic_cast<Blob*>(item)) {
        name = object->GetName();
        CollectionBlobs* list = object->GetOwnerList();
        m_instructions.Add(DirectReference(item, name, CollectionName(list ? list->GetCollection() : nullptr)));
    } else if (auto* callout = dynamic_cast<CalloutPageView*>(item)) {
        name = callout->GetName();
        CString collection = CollectionName(callout->GetOwnerList() ? callout->GetOwnerList()->GetCollection() : nullptr);
        auto* view = new ReportView;
        view->m_nKind = ReportView::Callout;
        view->m_strCollection = collection;
        view->m_strCalloutView = name;
        m_instructions.Add(view);
        m_instructions.Add(DirectReference(item, name, collection));
    } else if (auto* instrument = dynamic_cast<Instrument*>(item)) {
        CString label = instrument->GetFullName();
        auto* reference = new ReportItem;
        reference->m_nKind = ReportItem::Instrument;
        reference->m_strItem = label;
        reference->m_strCollection = CollectionName(
            instrument->GetOwnerList() ? instrument->GetOwnerList()->GetCollection() : nullptr);
        reference->SetObject(item);
        m_instructions.Add(reference);
        // The reference keeps the full label, while the report is named by the part after the
        // first "::". For "Main::Tracker" the separator is at 1, so Mid(3) gives "Tracker"; a
        // label without a separator is used whole.
        int separator = label.Find("::");
        name = separator < 0 ? label : label.Mid(separator + 2);
    } else if (auto* datum = dynamic_cast<DatumBase*>(item)) {
        name = datum->GetName();
        CString collection = CollectionName(datum->GetOwnerList() ? datum->GetOwnerList()->GetCollection() : nullptr);
        if (HasOwnView(datum)) {
            auto* view = new ReportView;
            view->m_nKind = ReportView::InspectionView;
            view->m_nInspectionTarget = ReportView::Datum;
            view->m_strInspectionCollection = collection;
            view->m_strInspectionItem = name;
            m_instructions.Add(view);
        }
        m_instructions.Add(DirectReference(item, name, collection));
    } else if (auto* alignment = dynamic_cast<GDTDatumAlignmentCheck*>(item)) {
        // Tested before the general check branch below: an item that fits both gets this fixed
        // name and a plain reference, with no evaluation, saved view or result image.
        name = "GD&T Datum Alignment Results";
        CollectionFeatureChecks* list = alignment->GetCollectionFeatureChecks();
        m_instructions.Add(DirectReference(item, name, CollectionName(list ? list->GetCollection() : nullptr)));
    } else if (dynamic_cast<Guide*>(item)) {
        name = "Quick Align Results";
        CTDoc* doc = GetCurrentDoc();
        m_instructions.Add(
            DirectReference(item, name, CollectionName(doc ? doc->GetDatabase().GetActiveCollection() : nullptr)));
    } else if (auto* check = dynamic_cast<FeatureCheckBase*>(item)) {
        name = check->GetName();
        CString collection = CollectionName(check->GetCollectionFeatureChecks() ? check->GetCollectionFeatureChecks()->GetCollection() : nullptr);
        if (HasOwnView(check)) {
            auto* view = new ReportView;
            view->m_nKind = ReportView::InspectionView;
            view->m_nInspectionTarget = ReportView::Check;
            view->m_strInspectionCollection = collection;
            view->m_strInspectionItem = name;
            m_instructions.Add(view);
        }
        // The report shows the check as its measurements make it now.
        check->Evaluate();
        // Drawn after Evaluate so that the frame shows the current results. If drawing fails, only
        // the image is left out and the reference is still added.
        CDibSection box;
        if (DrawResultBox(*check, box)) {
            auto* view = new ReportView;
            view->m_nKind = ReportView::CheckImage;
            view->SetImage(box);
            m_instructions.Add(view);
        }
        m_instructions.Add(DirectReference(item, name, collection));
    } else {
        return false;
    }
    m_output.m_strItem = name;
    m_name = name;
    return true;
}
