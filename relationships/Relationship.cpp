/*
 * Gives relationships their default behaviour: the leading part of the stored record, the
 * evaluation cycle, the job tree node with its result lines, the operator's commands, and the
 * upkeep of the reporting frame and auto vector references. Changes raise m_needsEvaluation;
 * Update then runs the virtual Evaluate if the result is on show, and opening the tree node runs
 * it through PopulateTreeChildren. Evaluation is expected to leave its text in m_resultLines,
 * which UpdateTreeItem copies to the child nodes. While m_processLock is held, Update and the
 * methods that build or refresh the node return without doing anything. Document and owner are
 * looked up on each call, so a relationship that is in no list yet still works.
 */
#include "relationships/Relationship.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "document/selection/SelectionMode.h"
#include "document/settings/Tolerance.h"
#include "document/tree/JobTreePopup.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ui/AskUser.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "relationships/AutoRelationshipVectorGroupWrapper.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutRelationship.h"
#include "reports/CalloutWrapper.h"
#include "reports/GReportTable.h"
#include "res/resource.h"
#include "view/CTView.h"

#include <cmath>

// The schema number stays 0 because the record carries its own version byte, which Serialize reads
// first.
IMPLEMENT_SERIAL(Relationship, DatabaseItem, 0)

namespace
{
// Tree image of the relationship that is the current trap target; the others get image 0.
constexpr int kTrapImage = 31;

} // namespace

// Both wrappers exist from construction on, so the rest of the class dereferences them without a
// null test.
Relationship::Relationship()
    : m_reportingFrame(std::make_unique<FrameOfReferenceWrapper>()),
      m_autoVectors(std::make_unique<AutoRelationshipVectorGroupWrapper>())
{
}

// Defined here because the header only forward-declares the two wrapper types, and unique_ptr
// needs them complete to delete them.
Relationship::~Relationship() = default;

void Relationship::Serialize(CArchive& ar)
{
    // Storing writes the newest layout only. A new field needs a higher kVersion and a matching
    // version test on the reading side, or older records would be read out of step.
    if (ar.IsStoring()) {
        ar << kVersion << m_name << m_shown << m_fitFlag << m_fitWeight;
        m_reportingFrame->Serialize(ar);
        m_autoVectors->Serialize(ar);
        m_extraLines.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_name;
    // Fields an older record lacks keep their member defaults: version 0 leaves the relationship
    // shown, and versions below 2 leave it in the fit with weight 1.0.
    if (version >= 1)
        ar >> m_shown;
    if (version >= 2)
        ar >> m_fitFlag >> m_fitWeight;
    // Version 3 alone kept the frame as a bare reference plus a flag. Both are read whatever the
    // flag says, so that the stream stands at the extra lines afterwards.
    if (version == 3) {
        BlobRef frame;
        LONG chosen;
        frame.Serialize(ar);
        ar >> chosen;
        if (chosen)
            m_reportingFrame->SetFrameRef(frame);
        else
            m_reportingFrame->UseWorkingFrame();
    }
    if (version >= 4)
        m_reportingFrame->Serialize(ar);
    if (version >= 5)
        m_autoVectors->Serialize(ar);
    // The extra lines close the base record in every version, hence no version test; a version 2
    // record, for example, goes from the fit weight straight to them.
    m_extraLines.Serialize(ar);
    // Results are not part of the record, so a loaded relationship has to be evaluated before it
    // can show any.
    m_needsEvaluation = 1;
}

// Goes from the owner through its collection and the collection array to the document; a null at
// any step falls back to the current document. Callers here still test the result for null.
CTDoc* Relationship::GetDocument() const
{
    // One that is being made belongs to no list yet: the job that makes it is the current one.
    Collection* collection = m_owner ? m_owner->GetCollection() : nullptr;
    CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    CTDoc* document = database ? database->GetDocument() : nullptr;
    return document ? document : GetCurrentDoc();
}

// The reference holds positions (collection index and index in the owner's list), so it is built
// afresh on each call rather than stored. Without an owner or collection it is invalidated and
// carries index -1.
RelationshipRef Relationship::GetRef() const
{
    RelationshipRef ref;
    if (!m_owner || !m_owner->GetCollection()) {
        ref.Invalidate();
        ref.SetRelationshipIndex(RelationshipIndex(-1));
        return ref;
    }
    ref.SetCollectionIndex(m_owner->GetCollection()->GetIndex());
    ref.SetRelationshipIndex(RelationshipIndex(m_owner->IndexOf(this)));
    return ref;
}

// Empty when there is no document or the frame reference does not lead to an object.
CString Relationship::GetReportingFrameName() const
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return "";
    const BlobRef frame = m_reportingFrame->GetFrameRef(*doc);
    CollectionArray& database = doc->GetDatabase();
    return database.IsValidBlobRef(frame) ? database.GetBlob(frame)->GetFullName() : CString();
}

CString Relationship::GetReportingFrameLine() const
{
    CString line;
    line.Format("%s %s",
                BKWLang
                    .Get(m_reportingFrame->UsesWorkingFrame() ? "Reported in Current Working Frame: "
                                                              : "Reported in Specific Frame: ")
                    .GetString(),
                GetReportingFrameName().GetString());
    return line;
}

// The type name doubles as the key for the language lookup, so a kind only has to override
// GetTypeName with its English text.
CString Relationship::GetTranslatedTypeName() const
{
    return BKWLang.Get(GetTypeName());
}

CString Relationship::GetReportTitle() const
{
    CString title;
    title.Format("%s - %s (%s %s)", GetTranslatedTypeName().GetString(), m_name.GetString(),
                 BKWLang.Get("Reported in").GetString(), GetReportingFrameName().GetString());
    return title;
}

// ---- Evaluation ----

int Relationship::Evaluate()
{
    m_needsEvaluation = 0;
    return 0;
}

// Empties the numbers only; the result lines and the needs-evaluation flag stay as they are.
void Relationship::ClearResults()
{
    m_values.Create(0);
    m_residuals.Create(0);
}

// The flag starts at 1, so EnsureMemoryPrepared gets here only after something has cleared it.
bool Relationship::PrepareMemory()
{
    m_memoryPrepared = 1;
    return true;
}

// The shown flag counts only together with open report windows. An open text window, a callout on
// the active page or an open tree node makes the result displayed even when the flag is 0.
bool Relationship::IsResultDisplayed()
{
    if (m_shown && m_owner && m_owner->HasOpenReportWindows())
        return true;
    return IsTextWindowOpen() || IsShownInCallouts() || IsNodeOpen();
}

bool Relationship::IsShownInCallouts() const
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return false;
    const CalloutWrapper& callouts = doc->GetCalloutManager();
    CollectionArray& database = doc->GetDatabase();
    if (!callouts.IsCalloutViewActive() || !database.IsValidCalloutViewRef(callouts.GetCurrentViewRef()))
        return false;
    const CalloutPageView* page = database.GetCalloutView(callouts.GetCurrentViewRef());
    const RelationshipRef self = GetRef();
    for (unsigned long i = 0; i < page->m_callouts.GetSize(); ++i) {
        // The cast gives null for callouts of other classes, which are passed over.
        auto* callout = DYNAMIC_DOWNCAST(CalloutRelationship, page->m_callouts.GetAt(i));
        if (callout && callout->m_relationship == self)
            return true;
    }
    return false;
}

// With the lock held nothing happens, not even the marking. If the result is not on show the flag
// stays raised, and the work is left to a later call.
void Relationship::Update(bool mark)
{
    if (m_processLock.IsLocked())
        return;
    if (mark)
        m_needsEvaluation = 1;
    if (!ShouldEvaluate())
        return;
    // Evaluation comes first because the label, text window and reports refreshed after it read
    // the new results.
    Evaluate();
    UpdateTreeLabel();
    RefreshTextWindow();
    OnRelationshipChanged();
}

void Relationship::OnRelationshipChanged()
{
    if (CTDoc* doc = GetDocument())
        doc->GetDatabase().RefreshRelationshipReports();
}

void Relationship::OnRelationshipEdited()
{
    if (CTDoc* doc = GetDocument())
        doc->SetModifiedFlag(TRUE);
    OnRelationshipChanged();
}

bool Relationship::QueryValue(int[2])
{
    return false;
}

bool Relationship::GetToleranceRange(double&)
{
    return false;
}

bool Relationship::ToleranceRange(const Tolerance& t, double& range)
{
    return t.GetRange(range);
}

// Zeroes the outputs and returns 0, so a kind without a deviation still leaves the caller defined
// values.
int Relationship::GetDeviation(double& value, double& magnitude)
{
    value = magnitude = 0.0;
    return 0;
}

int Relationship::GetDeviationRange(double& high, double& low, double& rms)
{
    high = low = rms = 0.0;
    return 0;
}

// ---- Job tree ----

bool Relationship::IsNodeOpen() const
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!tree || !m_treeItem)
        return false;
    HTREEITEM parent = tree->GetParentItem(m_treeItem);
    HTREEITEM grandparent = parent ? tree->GetParentItem(parent) : nullptr;
    if (!grandparent)
        return false;
    // A collapsed node at any of the three levels hides the result lines, so they then need no
    // refresh.
    for (HTREEITEM node : {m_treeItem, parent, grandparent}) {
        if (!(tree->GetItemState(node, TVIS_EXPANDED) & TVIS_EXPANDED))
            return false;
    }
    return true;
}

void Relationship::RemoveFromTree()
{
    DatabaseItem::RemoveFromTree();
    // Old child handles must go with the node; otherwise UpdateTreeItem would set text on them
    // instead of inserting lines under a new node.
    ClearChildItems();
}

static CString TreeLabel(const CTDoc* doc, const CString& name, double weight)
{
    CString label;
    // Digits follow the document's setting, or 4 without a document: weight 1.0 on "A" then gives
    // "A (1.0000)".
    label.Format("%s (%.*f)", name.GetString(), doc ? doc->m_nDecimalPlaces : 4, AdjustDoubleForRounding(weight));
    return label;
}

int Relationship::InsertIntoTree(HTREEITEM parent)
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (m_processLock.IsLocked() || !tree)
        return 0;
    const int image = IsTrapTarget() ? kTrapImage : 0;
    // A relationship already in the tree is refreshed in place rather than inserted twice;
    // evaluating first lets the label and text window show current results.
    if (m_treeItem) {
        tree->SetItemImage(m_treeItem, image, image);
        EvaluateIfShown();
        UpdateTreeLabel();
        RefreshTextWindow();
        return 0;
    }
    m_treeItem = InsertTreeItem(parent, TVI_LAST, TreeLabel(GetDocument(), m_name, m_fitWeight), image, this, true);
    return 0;
}

void Relationship::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (m_processLock.IsLocked() || !tree || !m_treeItem)
        return;
    tree->SetItemText(m_treeItem, TreeLabel(GetDocument(), m_name, m_fitWeight));
    if (IsNodeOpen())
        UpdateTreeItem();
    UpdateQuickReports();
}

void Relationship::PopulateTreeChildren()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (m_processLock.IsLocked() || !tree || !m_treeItem)
        return;
    // An expanded node already has its lines, which UpdateTreeLabel keeps current.
    if (tree->GetItemState(m_treeItem, TVIS_EXPANDED) & TVIS_EXPANDED)
        return;
    // Evaluates without asking IsResultDisplayed: the node is still collapsed here, so that test
    // could say no just when the lines are about to be needed.
    if (m_needsEvaluation) {
        CWaitCursor wait;
        Evaluate();
    }
    UpdateTreeItem();
}

void Relationship::UpdateTreeItem()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (m_processLock.IsLocked() || !tree || !m_treeItem)
        return;
    const std::size_t lines = std::size_t(m_resultLines.GetSize());
    for (std::size_t i = 0; i < lines; ++i) {
        const CString& line = m_resultLines.GetAt(INT_PTR(i));
        // Existing child items are reused and only the difference is inserted or deleted. With 2
        // items and 3 lines, two get new text and one is added; with 5 items and 3 lines, three
        // get new text and the last two are deleted.
        if (i < m_childItems.size())
            tree->SetItemText(m_childItems[i], line);
        else
            m_childItems.push_back(InsertTreeItem(m_treeItem, TVI_LAST, line, -1, this, false));
    }
    while (m_childItems.size() > lines) {
        tree->DeleteItem(m_childItems.back());
        m_childItems.pop_back();
    }
}

int Relationship::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup("Rel Item");
    CMenu* menu = popup.Get();
    if (!screenPos || !menu)
        return 0;
    menu->CheckMenuItem(ID_SHOW, CheckFlags(IsShown()));
    if (m_trapAllowed) {
        menu->CheckMenuItem(ID_TRAP_MEASUREMENTS, CheckFlags(IsTrapTarget()));
    } else {
        // The trap entries are removed, not greyed, for kinds that cannot trap.
        menu->DeleteMenu(ID_TRAP_MEASUREMENTS, MF_BYCOMMAND);
        menu->DeleteMenu(ID_STOP_TRAPPING, MF_BYCOMMAND);
    }
    if (!HandleContextMenu(ID_EDIT_ASSOCIATION, menu))
        menu->DeleteMenu(ID_EDIT_ASSOCIATION, MF_BYCOMMAND);
    return popup.Track(*screenPos, tree);
}

bool Relationship::HandleContextMenu(UINT, CMenu*)
{
    return false;
}

bool Relationship::SetFromSelection(const std::vector<const CollectionRef*>&, int)
{
    return false;
}

void Relationship::ShowProperties()
{
    AfxMessageBox(BKWLang.Get("This type of relationship has no special properties."));
}

void Relationship::ToggleShow()
{
    m_shown = m_shown ? 0 : 1;
    if (CTDoc* doc = GetDocument())
        doc->UpdateTreeAndView();
}

void Relationship::Delete()
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    CString question;
    question.Format(BKWLang.Get("Delete relationship: %s\nAre you sure?"), m_name.GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    // Its pages close while it still exists; removing deletes this relationship.
    doc->OnRelationshipDeleted(this);
    // The reference is taken while the relationship is still in its list. After this call no
    // member may be touched; only the local document pointer is used.
    doc->GetDatabase().RemoveRelationship(GetRef());
    doc->UpdateTreeAndView();
}

void Relationship::EditTolerance()
{
    AfxMessageBox(BKWLang.Get("Unavailable for this type of relationship."));
}

void Relationship::EditFitConstraints()
{
    AfxMessageBox(BKWLang.Get("Unavailable for this type of relationship."));
}

void Relationship::EditOutlierRejection()
{
    AfxMessageBox(BKWLang.Get("Unavailable for this type of relationship."));
}

bool Relationship::GetReportTable(GReportTable& table)
{
    CString title;
    title.Format("%s %s-%s %s", BKWLang.Get("Report Table for").GetString(), BKWLang.Get("Relationship").GetString(),
                 m_name.GetString(), BKWLang.Get("not implemented yet.").GetString());
    // The title is filled in even though the result is false, so the caller has a text saying why
    // there is no table.
    table.title = title;
    return false;
}

void Relationship::MoveToCollection()
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    // The active collection is the initial choice; cancelling the picker leaves the relationship
    // where it is.
    CollectionRef destination = doc->GetDatabase().GetActiveCollectionRef();
    if (!doc->PickCollection(destination))
        return;
    // The move marks the job changed.
    if (!doc->GetDatabase().MoveRelationship(this, destination)) {
        AfxMessageBox(BKWLang.Get("Unable to relocate relationship."), MB_OK);
        return;
    }
    OnRelationshipChanged();
    doc->UpdateTreeAndView();
}

void Relationship::Rename()
{
    CString name = m_name;
    if (!AskUser(BKWLang.Get("Relationship name:"), name))
        return;
    m_name = name;
    UpdateTreeLabel();
    OnRelationshipEdited();
}

void Relationship::MakeVectorGroup()
{
    AfxMessageBox(BKWLang.Get("Invalid Selection"));
}

void Relationship::EditFitWeight()
{
    double weight = m_fitWeight;
    if (!AskUser(BKWLang.Get("Fit Weight"), weight))
        return;
    m_fitWeight = weight;
    UpdateTreeLabel();
}

void Relationship::TrapMeasurements(bool start, int choice)
{
    DatabaseItem::TrapMeasurements(start, choice);
    if (start)
        if (CTView* view = GetCurrentView())
            view->BeginSelection(SelectionMode::TrapMeasurementsInstrumentToMeasure, nullptr, FALSE);
}

void Relationship::OnTrapStart()
{
    SetHighlight(true);
    if (CTDoc* doc = GetDocument())
        doc->UpdateTreeAndView();
}

void Relationship::OnTrapStop()
{
    SetHighlight(false);
    if (CTDoc* doc = GetDocument())
        doc->UpdateTreeAndView();
}

// The reference is allocated here and not kept, so releasing it is up to whoever receives it. It
// is a snapshot of the present position and does not follow later moves.
bool Relationship::NewRef(CollectionRef*& ref)
{
    ref = new RelationshipRef(GetRef());
    return true;
}

void Relationship::EditReportingFrame()
{
    CTDoc* doc = GetDocument();
    // Update evaluates at once only if the result is on show; otherwise the new frame takes effect
    // at the next evaluation.
    if (doc && m_reportingFrame->Edit(*doc))
        Update(true);
}

// ---- Reference upkeep ----

bool Relationship::OnCollectionDeleted(const CollectionRef& removed)
{
    m_reportingFrame->OnCollectionDeleted(removed);
    m_autoVectors->OnCollectionDeleted(removed);
    return false;
}

bool Relationship::OnObjectDeleted(const BlobRef& removed)
{
    m_reportingFrame->OnObjectDeleted(removed);
    m_autoVectors->OnObjectDeleted(removed);
    return false;
}

bool Relationship::OnTargetDeleted(const TargetRemoval&)
{
    return false;
}
void Relationship::OnTargetRenumbered(const TargetRef&, const TargetIndex&) {}

void Relationship::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    m_reportingFrame->OnObjectMoved(from, to);
    m_autoVectors->OnObjectMoved(from, to);
}

void Relationship::RemapReferences(MergeHelper& tables)
{
    m_reportingFrame->RemapReferences(tables);
    m_autoVectors->RemapReferences(tables);
}

void Relationship::OnObjectChanged(const BlobRef& changed)
{
    CTDoc* doc = GetDocument();
    // Only the reporting frame matters to the base, since results are expressed in it; kinds must
    // watch their own objects. The flag is tested first to spare the frame lookup when evaluation
    // is already due, and nothing is evaluated here.
    if (!m_needsEvaluation && doc && m_reportingFrame->GetFrameRef(*doc) == changed)
        m_needsEvaluation = 1;
}

void Relationship::OnTargetChanged(const TargetRef&) {}
void Relationship::CopySettingsFrom(Relationship*) {}
