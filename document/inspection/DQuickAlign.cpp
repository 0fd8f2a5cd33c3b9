/*
 * Shows the pairs and the resulting motion of a surface alignment in a modeless window and keeps
 * track of what the alignment moves. The document does the calculation and hands results to
 * ShowResult or ClearResult, which store them and refill the controls. The window holds its own
 * copies of the moving references, and the On...Removed and On...Moved methods keep these and the
 * selection's pick lists valid when the job changes. Both ways of closing report to the document
 * first and then destroy the window, which deletes the object.
 */
#include "document/inspection/DQuickAlign.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionRef.h"
#include "document/selection/References.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// Constructing this static object registers the template under the dialog's IDD. The list needs
// the report style, since its columns are shown in that view only.
const platform::DialogRegistration quickAlignDialog([] {
    return platform::DialogTemplate(DQuickAlign::IDD, "Quick Align", CRect(0, 0, 300, 210))
        .ListView(IDC_QUICK_ALIGN_PAIRS, 0x1 /* report */, CRect(7, 7, 286, 120))
        .Static(IDC_QUICK_ALIGN_MOTION, "", 0, CRect(7, 126, 286, 160))
        .Button(IDC_QUICK_ALIGN_REMOVE_LAST, "Remove Last Pair")
        .DefButton(IDOK, "Accept")
        .Button(IDCANCEL, "Cancel");
});

// The values serve both as insertion positions and as subitem indices, so they must stay
// consecutive from 0.
enum Column { kPointColumn = 0, kOffsetColumn = 1, kDeviationColumn = 2 };

// Entries are later cast to InstrumentRef or BlobRef, so they are duplicated through CopyReference
// rather than copied as plain CollectionRef objects.
void CopyReferences(const BKWObArray<CollectionRef>& from, BKWObArray<CollectionRef>& to)
{
    for (unsigned long i = 0; i < from.GetSize(); ++i)
        to.Add(CopyReference(*from.GetAt(i)));
}
} // namespace

DQuickAlign::DQuickAlign(ModelessDialogTracker* tracker, const BKWObArray<CollectionRef>& instruments,
                         const BKWObArray<CollectionRef>& objects, CTDoc& document)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_document(document)
{
    CopyReferences(instruments, m_instruments);
    CopyReferences(objects, m_objects);
    MapCommand(IDC_QUICK_ALIGN_REMOVE_LAST, [this] { RemoveLastPair(); });
}

void DQuickAlign::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_QUICK_ALIGN_PAIRS, m_list);
}

BOOL DQuickAlign::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(kPointColumn, BKWLang.Get("Point Name"), LVCFMT_LEFT, 140);
    m_list.InsertColumn(kOffsetColumn, BKWLang.Get("Target Offset"), LVCFMT_RIGHT, 80);
    m_list.InsertColumn(kDeviationColumn, BKWLang.Get("Deviation"), LVCFMT_RIGHT, 80);
    // A result may arrive before the window exists; FillList then skips the controls, and this
    // call displays what was stored.
    FillList();
    return TRUE;
}

void DQuickAlign::ShowResult(const std::vector<Pair>& pairs, const Transform& motion, const Vector& translation,
                             const Vector& rotation)
{
    m_pairs = pairs;
    m_motion = motion;
    const int decimals = m_document.m_nDecimalPlaces;
    // Tabs separate the figures and a newline the two rows. With 3 decimals, a translation of 1.5,
    // 0, -2 reads 1.500, 0.000, -2.000.
    m_motionText.Format("%s\t%.*f\t%.*f\t%.*f\n%s\t%.*f\t%.*f\t%.*f", BKWLang.Get("Translation").GetString(), decimals,
                        translation.x, decimals, translation.y, decimals, translation.z,
                        BKWLang.Get("Rotation").GetString(), decimals, rotation.x, decimals, rotation.y, decimals,
                        rotation.z);
    FillList();
}

void DQuickAlign::ClearResult()
{
    m_pairs.clear();
    m_motion = Transform();
    m_motionText.Empty();
    FillList();
}

void DQuickAlign::FillList()
{
    // The list and the window are tested separately, so a call without either handle changes
    // nothing on screen.
    if (m_list.m_hWnd) {
        m_list.DeleteAllItems();
        const int decimals = m_document.m_nDecimalPlaces;
        for (size_t i = 0; i < m_pairs.size(); ++i) {
            // The row returned by the insertion is used for the other columns, as a list control
            // may place an item elsewhere than asked.
            const int row = m_list.InsertItem(int(i), m_pairs[i].point);
            CString number;
            number.Format("%.*f", decimals, m_pairs[i].offset);
            m_list.SetItemText(row, kOffsetColumn, number);
            number.Format("%.*f", decimals, m_pairs[i].deviation);
            m_list.SetItemText(row, kDeviationColumn, number);
        }
    }
    if (m_hWnd)
        SetDlgItemText(IDC_QUICK_ALIGN_MOTION, m_motionText);
}

// Leaves the rows alone; they change only when ShowResult or ClearResult is called.
bool DQuickAlign::RemoveLastPair()
{
    return m_document.RemoveLastSurfaceAlignmentPair();
}

// Returns pointers to the live lists, so edits act on the originals. The selection's two lists
// join only in the quick align mode, as in other modes they do not belong to this alignment.
std::vector<BKWObArray<CollectionRef>*> DQuickAlign::Lists()
{
    std::vector<BKWObArray<CollectionRef>*> lists = {&m_instruments, &m_objects};
    SelectionWrapper& selection = *m_document.m_pSelection;
    if (selection.mode == SelectionMode::QuickAlignFromSurfacePicks) {
        lists.push_back(&selection.firstStagePicks);
        lists.push_back(&selection.secondStagePicks);
    }
    return lists;
}

void DQuickAlign::OnCollectionRemoved(const CollectionRef& removed)
{
    for (BKWObArray<CollectionRef>* list : Lists())
        for (unsigned long i = list->GetSize(); i-- > 0;)
            if (list->GetAt(i)->AdjustForRemovedCollection(removed))
                list->DeleteAt(i);
}

void DQuickAlign::OnInstrumentRemoved(const InstrumentRef& removed)
{
    for (BKWObArray<CollectionRef>* list : Lists())
        for (unsigned long i = list->GetSize(); i-- > 0;)
            if (auto* instrument = dynamic_cast<InstrumentRef*>(list->GetAt(i)); instrument && instrument->AdjustForRemoval(removed))
                list->DeleteAt(i);
}

void DQuickAlign::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    for (BKWObArray<CollectionRef>* list : Lists())
        for (unsigned long i = 0; i < list->GetSize(); ++i)
            if (auto* instrument = dynamic_cast<InstrumentRef*>(list->GetAt(i)))
                instrument->Redirect(from, to);
}

void DQuickAlign::OnObjectRemoved(const BlobRef& removed)
{
    for (BKWObArray<CollectionRef>* list : Lists())
        for (unsigned long i = list->GetSize(); i-- > 0;)
            if (auto* object = dynamic_cast<BlobRef*>(list->GetAt(i)); object && object->AdjustForRemovedItem(removed))
                list->DeleteAt(i);
}

void DQuickAlign::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    for (BKWObArray<CollectionRef>* list : Lists())
        for (unsigned long i = 0; i < list->GetSize(); ++i)
            if (auto* object = dynamic_cast<BlobRef*>(list->GetAt(i)))
                object->Replace(from, to);
}

// The document gets a reference to this window, so it must be called before DestroyWindow, which
// ends in delete this. CDialog::OnOK is not called, because it would merely end a modal loop and
// hide a modeless window.
void DQuickAlign::OnOK()
{
    m_document.EndSurfaceAlignment(*this, true);
    DestroyWindow();
}

void DQuickAlign::OnCancel()
{
    m_document.EndSurfaceAlignment(*this, false);
    DestroyWindow();
}

// The object deletes itself as its last act, so it must be created with new, and no member may be
// touched afterwards.
void DQuickAlign::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
