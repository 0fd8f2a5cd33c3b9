#include "fitting/DRelFitCollections.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "fitting/RelationshipPopup.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipWrapper.h"

#include <cstdio>

namespace
{
constexpr UINT kCollectionFitButtons[] = {IDC_RELFIT_RUN, IDC_RELFIT_RUN_DIRECT, IDOK, IDCANCEL};
constexpr const char* kPlacementSection = "windows";
constexpr const char* kPlacementEntry = "DRelFitCollections";

const platform::DialogRegistration collectionFitDialog([] {
    return platform::DialogTemplate(IDD_RELFIT_COLLECTIONS, "Move Collections to Minimize Relationships",
                                    CRect(0, 0, 480, 330))
        .ListView(IDC_RELFIT_COLLECTION_LIST, 0x1 /* report */, CRect(5, 5, 475, 110))
        .ListView(IDC_RELFIT_COLLECTION_RELATIONSHIPS, 0x1 /* report */, CRect(5, 115, 475, 270))
        .Static(IDC_RELFIT_COLLECTION_SUMMARY, "", 0, CRect(5, 274, 475, 286))
        .Button(IDC_RELFIT_RUN, "Run Optimization", 0, CRect(5, 290, 155, 304))
        .Button(IDC_RELFIT_RUN_DIRECT, "Run Direct Search Optimization", 0, CRect(160, 290, 320, 304))
        .DefButton(IDOK, "OK - Accept transformations", 0, CRect(5, 310, 235, 325))
        .Button(IDCANCEL, "Cancel - Restore original transformations", 0, CRect(245, 310, 475, 325));
});

CString Rounded(const CTDoc& doc, double value)
{
    CString text;
    text.Format("%.*f", doc.m_nDecimalPlaces, AdjustDoubleForRounding(value));
    return text;
}

CString Weight(double weight)
{
    CString text;
    text.Format("%.4f", weight);
    return text;
}
} // namespace

DRelFitCollections::DRelFitCollections(CTDoc& doc, const BKWObArray<CollectionRef>& collections)
    : CDialog(IDD), m_doc(doc), m_fit(std::make_unique<RelationshipFitUsingCollectionsForDialog>(doc, *this)),
      m_collectionList(*this), m_relationshipList(*this)
{
    m_fit->SetCollections(collections);
    MapCommand(IDC_RELFIT_RUN, [this] { Run(false); });
    MapCommand(IDC_RELFIT_RUN_DIRECT, [this] { Run(true); });
    for (UINT id : {ID_RELFIT_COLLECTION_RESTORE, ID_RELFIT_COLLECTION_MOVE_MANUALLY, ID_RELFIT_COLLECTION_DOF})
        MapCommand(id, [this, id] { RunCollectionCommand(id); });
    for (UINT id : relpop::kCommands)
        MapCommand(id, [this, id] { RunRelationshipCommand(id); });
}

// The bodies' transform dialogs close with the fit.
DRelFitCollections::~DRelFitCollections() = default;

BOOL DRelFitCollections::OnInitDialog()
{
    BKWProgress progress(BKWLang.Get("Initializing relationships..."));
    m_collectionList.SubclassDlgItem(IDC_RELFIT_COLLECTION_LIST, this);
    m_relationshipList.SubclassDlgItem(IDC_RELFIT_COLLECTION_RELATIONSHIPS, this);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_fit->EvaluateRelationships(false);
    const DWORD styles = LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_FLATSB;
    m_collectionList.SetExtendedStyle(styles);
    m_collectionList.InsertColumn(0, BKWLang.Get("Collection (check=moving)"), LVCFMT_LEFT, 200);
    const char* motion[] = {"dX", "dY", "dZ", "Rx", "Ry", "Rz"};
    for (int column = 0; column < 6; ++column)
        m_collectionList.InsertColumn(column + 1, BKWLang.Get(motion[column]), LVCFMT_RIGHT, 66);
    m_relationshipList.SetExtendedStyle(styles);
    m_relationshipList.InsertColumn(0, BKWLang.Get("Weight (check=ON)"), LVCFMT_LEFT, 75);
    m_relationshipList.InsertColumn(1, BKWLang.Get("Relationship"), LVCFMT_LEFT, 150);
    m_relationshipList.InsertColumn(2, BKWLang.Get("Objective ABS(MAX)"), LVCFMT_LEFT, 120);
    m_relationshipList.InsertColumn(3, BKWLang.Get("Objective RMS"), LVCFMT_LEFT, 120);
    FillCollectionList();
    FillRelationshipList();
    return TRUE;
}

void DRelFitCollections::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kPlacementSection, kPlacementEntry, this, 9);
}

void DRelFitCollections::OnDestroy()
{
    PersistentWnd::SaveWndRect(kPlacementSection, kPlacementEntry, this, 9);
    CDialog::OnDestroy();
}

void DRelFitCollections::FillCollectionList()
{
    m_fillingCollections = true;
    m_collectionList.DeleteAllItems();
    for (int i = 0; i < m_fit->GetBodyCount(); ++i) {
        const RelationshipFitCollectionBody& body = m_fit->GetBody(i);
        const Collection* collection = body.GetCollection();
        const int row = m_collectionList.InsertItem(i, collection ? collection->GetName() : CString());
        m_collectionList.SetItemData(row, DWORD_PTR(i));
        m_collectionList.SetCheck(row, body.IsMoving());
        Vector translation, rotation;
        body.GetMotionInDOFFrame().GetTranslationRotation(translation, rotation);
        const double values[6] = {translation.x, translation.y, translation.z, rotation.x, rotation.y, rotation.z};
        for (int column = 0; column < 6; ++column)
            m_collectionList.SetItemText(row, column + 1, Rounded(m_doc, values[column]));
    }
    m_fillingCollections = false;
}

void DRelFitCollections::FillRelationshipList()
{
    // A manual move or a restore leaves the moved relationships to be evaluated again.
    m_fit->EvaluateRelationships(false);
    m_fillingRelationships = true;
    m_relationshipList.DeleteAllItems();
    m_rowRefs.clear();
    const std::vector<WORD> remembered = std::move(m_headerChecks);
    m_headerChecks.clear();
    const CollectionArray& database = m_doc.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const Collection& collection = *database.GetAt(c);
        const RelationshipWrapper& list = collection.GetRelationships();
        if (list.GetCount() == 0)
            continue;
        const int header = int(m_rowRefs.size());
        const bool checked = std::size_t(header) >= remembered.size() || remembered[std::size_t(header)] != 0;
        m_relationshipList.InsertItem(header, "");
        m_relationshipList.SetItemData(header, DWORD_PTR(header));
        m_relationshipList.SetItemText(header, 1, collection.GetName());
        m_relationshipList.SetCheck(header, checked);
        m_rowRefs.emplace_back(CollectionIndex(int(c)), RelationshipIndex(-1));
        m_headerChecks.push_back(WORD(checked ? 1 : 0));
        for (int i = 0; i < list.GetCount(); ++i) {
            const Relationship& relationship = *list.GetAt(i);
            const int row = int(m_rowRefs.size());
            m_relationshipList.InsertItem(row, Weight(relationship.GetFitWeight()));
            m_relationshipList.SetItemData(row, DWORD_PTR(row));
            m_relationshipList.SetCheck(row, relationship.IsIncludedInFit());
            m_relationshipList.SetItemText(row, 1, "  " + relationship.GetName());
            const GenVec& residuals = relationship.GetResiduals();
            if (relationship.IsActiveInFit() && residuals.GetSize() > 0) {
                m_relationshipList.SetItemText(row, 2, Rounded(m_doc, residuals.AbsMax()));
                m_relationshipList.SetItemText(row, 3, Rounded(m_doc, residuals.RMS()));
            }
            m_rowRefs.push_back(relationship.GetRef());
            m_headerChecks.push_back(0);
        }
    }
    CString summary;
    m_fit->BuildSummaryLine(summary);
    SetDlgItemText(int(IDC_RELFIT_COLLECTION_SUMMARY), summary);
    m_fillingRelationships = false;
}

void DRelFitCollections::RefreshAfterStep()
{
    m_fit->UpdateMoveDialogs();
    FillCollectionList();
    FillRelationshipList();
    m_doc.UpdateTreeAndView();
}

bool DRelFitCollections::IsHeaderRow(int row) const
{
    return row >= 0 && std::size_t(row) < m_rowRefs.size() && m_rowRefs[std::size_t(row)].GetRelationshipIndex().GetIndex() < 0;
}

Relationship* DRelFitCollections::RelationshipOfRow(int row) const
{
    if (row < 0 || std::size_t(row) >= m_rowRefs.size() || IsHeaderRow(row))
        return nullptr;
    return m_doc.GetDatabase().GetRelationship(m_rowRefs[std::size_t(row)]);
}

void DRelFitCollections::EnableButtons(bool enable)
{
    for (UINT id : kCollectionFitButtons)
        if (CWnd* button = GetDlgItem(int(id)))
            button->EnableWindow(enable);
}

void DRelFitCollections::Run(bool direct)
{
    UpdateData(TRUE);
    EnableButtons(false);
    m_fit->Fit(direct);
    FillCollectionList();
    FillRelationshipList();
    EnableButtons(true);
    m_doc.UpdateView();
}

void DRelFitCollections::OnCollectionCheck(int row, bool checked)
{
    if (m_fillingCollections || row < 0 || row >= m_fit->GetBodyCount())
        return;
    m_fit->GetBody(row).SetMoving(checked);
}

void DRelFitCollections::OnRelationshipCheck(int row, bool checked)
{
    if (m_fillingRelationships)
        return;
    if (IsHeaderRow(row)) {
        Collection* collection = m_doc.GetDatabase().GetCollection(m_rowRefs[std::size_t(row)]);
        if (collection)
            collection->GetRelationships().SetAllIncludedInFit(checked);
        m_headerChecks[std::size_t(row)] = WORD(checked ? 1 : 0);
        FillRelationshipList();
    } else if (Relationship* relationship = RelationshipOfRow(row)) {
        relationship->SetIncludedInFit(checked);
    }
}

void DRelFitCollections::OnWeightEdited(int row, const CString& text)
{
    if (IsHeaderRow(row)) {
        FillRelationshipList();
        return;
    }
    Relationship* relationship = RelationshipOfRow(row);
    if (!relationship)
        return;
    double weight = 0.0;
    if (std::sscanf(text, "%lf", &weight) == 1)
        relationship->SetFitWeight(weight);
    const int shown = m_relationshipList.GetItemFromRow(DWORD_PTR(row));
    if (shown >= 0)
        m_relationshipList.SetItemText(shown, 0, Weight(relationship->GetFitWeight()));
}

void DRelFitCollections::ShowCollectionMenu(CPoint screenPoint, int row)
{
    if (row < 0 || row >= m_fit->GetBodyCount())
        return;
    m_contextCollection = row;
    relpop::Show(*this, screenPoint, relpop::ColPop);
}

void DRelFitCollections::RunCollectionCommand(UINT command)
{
    if (m_contextCollection < 0 || m_contextCollection >= m_fit->GetBodyCount())
        return;
    RelationshipFitCollectionBody& body = m_fit->GetBody(m_contextCollection);
    switch (command) {
    case ID_RELFIT_COLLECTION_RESTORE:
        body.RestoreInitialTransformation();
        m_doc.UpdateView();
        FillCollectionList();
        FillRelationshipList();
        break;
    case ID_RELFIT_COLLECTION_MOVE_MANUALLY: body.OpenMoveDialog(); break;
    case ID_RELFIT_COLLECTION_DOF: body.EditDegreesOfFreedom(); break;
    default: break;
    }
}

void DRelFitCollections::ShowRelationshipMenu(CPoint screenPoint, int row)
{
    if (!RelationshipOfRow(row))
        return;
    m_contextRelationship = row;
    relpop::Show(*this, screenPoint);
}

void DRelFitCollections::RunRelationshipCommand(UINT command)
{
    Relationship* relationship = RelationshipOfRow(m_contextRelationship);
    if (relationship && relpop::Run(*relationship, command))
        FillRelationshipList();
}

void DRelFitCollections::OnOK()
{
    m_fit->Accept();
    CStringArray lines;
    m_fit->BuildReportLines(lines);
    m_doc.AddLogEntryWithLines(BKWLang.Get("Relationship Fit Accepted."), lines, LogEntry::eDataChange);
    CDialog::OnOK();
}

void DRelFitCollections::OnCancel()
{
    m_fit->RestoreInitialState();
    m_doc.AddLogEntry(
        BKWLang.Get("Relationship Fit Using Collections -- CANCELLED.  Original transforms restored"),
        LogEntry::eOperation);
    CDialog::OnCancel();
}

void DRelFitCollectionsList::OnCheckChange(int item, BOOL checked)
{
    m_dialog.OnCollectionCheck(item, checked != 0);
}

void DRelFitCollectionsList::OnRClick(CPoint screenPoint, int item, int column)
{
    FancyList::OnRClick(screenPoint, item, column);
    m_dialog.ShowCollectionMenu(screenPoint, item);
}

int DRelFitCollectionsRelList::GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background,
                                                     CFont*& font)
{
    FancyList::GetItemCustomDrawSpecs(item, column, text, background, font);
    if (const Relationship* relationship = m_dialog.RelationshipOfRow(item);
        relationship && !relationship->IsActiveInFit())
        text = RGB(190, 190, 190);
    return 1;
}

void DRelFitCollectionsRelList::OnCheckChange(int item, BOOL checked)
{
    m_dialog.OnRelationshipCheck(item, checked != 0);
}

void DRelFitCollectionsRelList::OnLabelEdited(int item, const CString& text)
{
    m_dialog.OnWeightEdited(item, text);
}

void DRelFitCollectionsRelList::OnRClick(CPoint screenPoint, int item, int column)
{
    FancyList::OnRClick(screenPoint, item, column);
    m_dialog.ShowRelationshipMenu(screenPoint, item);
}
