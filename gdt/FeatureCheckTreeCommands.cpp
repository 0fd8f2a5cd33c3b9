// What a feature check does for the job tree: its node and label, its popup and commands, point
// association and measurement trapping.
#include "gdt/FeatureCheckBase.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/display/PresetView.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "document/tree/JobTreePopup.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckRef.h"
#include "gdt/TrapNames.h"
#include "instruments/Measurement.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"
#include "view/CTView.h"

#include <vector>

namespace
{
// The check the finished pick mode works for, or null when it no longer exists.
FeatureCheckBase* AssociationCheck(SelectionBodyCall& call)
{
    FeatureCheckRef check;
    CollectionArray& database = call.doc.GetDatabase();
    // The selection holds a reference rather than a pointer, so a check deleted while the operator
    // was picking is caught by the validity test before the lookup.
    if (!call.doc.m_pSelection->GetFeatureCheckRef(check) || !database.IsValidFeatureCheckRef(check))
        return nullptr;
    return database.GetFeatureCheck(check);
}

// The constant exists for its initializer, which registers both bodies while static objects are
// built. They are registered under text names, so renaming one here also means changing whatever
// asks for it by that name.
const bool g_checkPickBodiesRegistered = [] {
    SelectionBodies::Register("FeatureCheckBase::TakePointPicks", [](SelectionBodyCall& call) {
        FeatureCheckBase* check = AssociationCheck(call);
        if (!check)
            return;
        // Points picked in the view or the tree are the selection's point picks.
        check->SetCurrentBucketTargets(call.doc.m_pSelection->pointPicks);
    });
    SelectionBodies::Register("FeatureCheckBase::TakeCloudPicks", [](SelectionBodyCall& call) {
        FeatureCheckBase* check = AssociationCheck(call);
        if (!check)
            return;
        const SelectionWrapper& selection = *call.doc.m_pSelection;
        // The array holds bare pointers to the selection's references, so it is meant for
        // immediate use in the call below and not for keeping.
        CObArray picks;
        for (int i = 0; i < selection.GetSelectedCount(); ++i)
            picks.Add(selection.GetSelectedRef(i));
        check->SetCurrentBucketObjects(picks);
    });
    return true;
}();

// Replaces a plain entry by a popup of one entry per bucket, named after the buckets.
void SplitByBucket(CMenu& popup, UINT entry, UINT firstId, PointBucketArray& buckets)
{
    // The caption is read first because the popup that replaces the entry has to carry it. A menu
    // without the entry is left as it is.
    CString text;
    if (!popup.GetMenuString(entry, text, MF_BYCOMMAND))
        return;
    CMenu perBucket;
    perBucket.CreatePopupMenu();
    // Entry i gets the id firstId + i, up to firstId + 9. With twelve buckets the last two get no
    // entry.
    for (unsigned long i = 0; i < buckets.GetBucketCount() && i < 10; ++i)
        perBucket.AppendMenu(MF_STRING, firstId + i, buckets.GetBucket(int(i))->GetName());
    // On success the popup belongs to the parent menu, and Detach keeps the CMenu destructor from
    // destroying it. On failure the destructor cleans it up.
    if (popup.ModifyMenu(entry, MF_BYCOMMAND | MF_POPUP, reinterpret_cast<UINT_PTR>(perBucket.GetSafeHmenu()), text))
        perBucket.Detach();
}
} // namespace

// Joins the point counts of the buckets with slashes. For a check named Hole A with buckets of 3,
// 0 and 5 points the sum is 8 and the label is "Hole A (3/0/5 meas)", with "meas" translated. When
// the sum is 0, the name stands alone.
CString FeatureCheckBase::GetTreeLabel() const
{
    CString counts;
    unsigned long sum = 0;
    for (unsigned long i = 0; i < m_measuredPoints->GetBucketCount(); ++i) {
        const unsigned long n = m_measuredPoints->GetBucket(int(i))->GetPointCount();
        CString part;
        part.Format("%s%lu", i ? "/" : "", n);
        counts += part;
        sum += n;
    }
    if (sum == 0)
        return m_name;
    CString label;
    label.Format("%s (%s %s)", m_name.GetString(), counts.GetString(), BKWLang.Get("meas").GetString());
    return label;
}

void FeatureCheckBase::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (m_treeItem && tree)
        tree->SetItemText(m_treeItem, GetTreeLabel());
}

void FeatureCheckBase::InsertTreeItem(HTREEITEM parent)
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!tree)
        return;
    const int image = IsTrapTarget() ? 31 : 0;
    // An existing node gets a new image and no second node is made, so the method can be called
    // again when the trap state changes. The label of an existing node is left to UpdateTreeLabel.
    if (m_treeItem)
        tree->SetItemImage(m_treeItem, image, image);
    else
        m_treeItem = DatabaseItem::InsertTreeItem(parent, TVI_LAST, GetTreeLabel(), image, this, false);
}

int FeatureCheckBase::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup jobTreePopup("GDTCheck");
    CMenu* popup = jobTreePopup.Get();
    if (!screenPos || !popup)
        return 0;
    popup->CheckMenuItem(ID_HIGHLIGHT, CheckFlags(IsHighlighted()));
    popup->CheckMenuItem(ID_INCLUDE_IN_COMPOSITE, CheckFlags(IsInCompositeReport()));
    popup->CheckMenuItem(ID_TRAP_MEASUREMENTS, CheckFlags(IsTrapTarget()));
    // With a single bucket the plain entries stay. With more, each of the three entries becomes a
    // submenu whose ids tell the buckets apart.
    if (m_measuredPoints->GetBucketCount() > 1) {
        SplitByBucket(*popup, ID_ASSOCIATE_CLOUDS, ID_ASSOCIATE_CLOUDS_MEMBER_FIRST, *m_measuredPoints);
        SplitByBucket(*popup, ID_ASSOCIATE_POINTS, ID_ASSOCIATE_POINTS_MEMBER_FIRST, *m_measuredPoints);
        SplitByBucket(*popup, ID_TRAP_MEASUREMENTS, ID_TRAP_MEASUREMENTS_MEMBER_FIRST, *m_measuredPoints);
    }
    return jobTreePopup.Track(*screenPos, tree);
}

void FeatureCheckBase::QuickReport()
{
    if (CTDoc* doc = GetDocument())
        doc->QuickReportItem(this, 0, 0);
}

void FeatureCheckBase::ToggleHighlight()
{
    // The new state is read once, before SetActive, so that the check and its measured points get
    // the same value.
    const bool highlighted = !IsHighlighted();
    SetActive(highlighted);
    m_measuredPoints->SetHighlighted(highlighted);
    if (CTDoc* doc = GetDocument())
        doc->RepaintTreeAndUpdateView();
}

void FeatureCheckBase::Delete()
{
    CString question;
    question.Format("%s%s'?", BKWLang.Get("Are you sure you want to DELETE\nFeature Check, '").GetString(),
                    m_name.GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES)
        return;
    // The database removes the check by reference. This is the last step, so no member is used
    // after the removal.
    if (CTDoc* doc = GetDocument())
        doc->GetDatabase().RemoveFeatureCheck(GetFeatureCheckRef());
}

void FeatureCheckBase::AssociatePoints(int bucket)
{
    CTDoc* doc = GetDocument();
    CTView* view = GetCurrentView();
    if (!doc || !view)
        return;
    // Picking ends long after this method returns, and SetCurrentBucketTargets then fills
    // whichever bucket is current. The choice therefore has to be made here.
    m_measuredPoints->SetCurrentIndex(bucket);
    view->BeginSelection(SelectionMode::FeatureCheckPoints, nullptr, FALSE);
    // Set after the start, which clears the selection state.
    const FeatureCheckRef target = GetFeatureCheckRef();
    doc->m_pSelection->SetFeatureCheckRef(&target);
}

void FeatureCheckBase::AssociateClouds(int bucket)
{
    CTDoc* doc = GetDocument();
    CTView* view = GetCurrentView();
    if (!doc || !view)
        return;
    m_measuredPoints->SetCurrentIndex(bucket);
    view->BeginSelection(SelectionMode::FeatureCheckClouds, nullptr, FALSE);
    // AssociationCheck reads this reference back when the cloud picks are taken, so it must be set
    // after BeginSelection here too.
    const FeatureCheckRef target = GetFeatureCheckRef();
    doc->m_pSelection->SetFeatureCheckRef(&target);
}

// The picks replace the bucket's points instead of adding to them, so an empty pick list empties
// the bucket. The reports and the label come last because they have to reflect the new points.
void FeatureCheckBase::SetCurrentBucketTargets(const BKWObArray<TargetRef>& targets)
{
    PointBucket* bucket = m_measuredPoints->GetCurrentBucket();
    bucket->DeleteAll();
    bucket->AddTargets(targets);
    UpdateQuickReports();
    UpdateTreeLabel();
}

void FeatureCheckBase::SetCurrentBucketObjects(const CObArray& references)
{
    PointBucket* bucket = m_measuredPoints->GetCurrentBucket();
    bucket->DeleteAll();
    bucket->AddReferences(references);
    UpdateQuickReports();
    UpdateTreeLabel();
}

void FeatureCheckBase::ClearAssociations()
{
    if (AfxMessageBox(BKWLang.Get("Are you sure you want to clear all point associations for this Feature Check?"),
                      MB_YESNO) != IDYES)
        return;
    // Clears all buckets, not just the current one, which is why the question speaks of all
    // associations.
    for (unsigned long i = 0; i < m_measuredPoints->GetBucketCount(); ++i)
        m_measuredPoints->GetBucket(int(i))->DeleteAll();
    UpdateQuickReports();
    UpdateTreeLabel();
}

void FeatureCheckBase::TrapMeasurements(bool start, int bucket)
{
    // The base class handles both start and stop. What follows concerns a start only: the bucket
    // is made current because AddAssociation adds trapped points to the current one.
    DatabaseItem::TrapMeasurements(start, bucket);
    if (!start)
        return;
    m_measuredPoints->SetCurrentIndex(bucket);
    if (CTView* view = GetCurrentView())
        view->BeginSelection(SelectionMode::TrapMeasurementsInstrumentToMeasure, nullptr, FALSE);
}

// The group name and point prefix are emptied at start and again at stop, so
// FileTrappedMeasurement is not handed names left over from an earlier run.
void FeatureCheckBase::OnTrapStart()
{
    m_trapGroupName.Empty();
    m_trapPointPrefix.Empty();
    SetActive(true);
    if (CTDoc* doc = GetDocument())
        doc->UpdateTreeAndView();
}

void FeatureCheckBase::OnTrapStop()
{
    m_trapGroupName.Empty();
    m_trapPointPrefix.Empty();
    SetActive(false);
    if (CTDoc* doc = GetDocument())
        doc->UpdateTreeAndView();
}

void FeatureCheckBase::AddTrappedMeasurement(Measurement* measurement)
{
    // The lead is passed as a callable, so TrapLead runs when FileTrappedMeasurement asks for it
    // and not on each measurement as a matter of course.
    if (measurement)
        FileTrappedMeasurement(*measurement, GetDocument() ? GetDocument() : GetCurrentDoc(), [this] { return TrapLead(); },
                               m_trapGroupName, m_trapPointPrefix);
}

// Uses the check's name unless ItemsSharingAFeature finds something; then the lead is built from
// the feature identifiers. Identifiers "12,15" and "20" join to "12,15,20" and give
// "SFM_12-15-20". Replacing after joining also converts commas inside an identifier.
CString FeatureCheckBase::TrapLead()
{
    CString lead = m_name;
    if (!ItemsSharingAFeature(*this).empty()) {
        CString ids;
        for (unsigned long i = 0; i < m_features.GetSize(); ++i)
            ids += (i ? "," : "") + m_features[i].GetIdentifier();
        ids.Replace(",", "-");
        lead = "SFM_" + ids;
    }
    return lead;
}

void FeatureCheckBase::AddAssociation(const CollectionRef& item)
{
    // Items that are not point targets are ignored without a message.
    const auto* point = dynamic_cast<const TargetRef*>(&item);
    if (!point)
        return;
    m_measuredPoints->GetCurrentBucket()->AddTarget(*point);
    UpdateTreeLabel();
    for (DatabaseItem* other : ItemsSharingAFeature(*this)) {
        if (auto* datum = dynamic_cast<DatumBase*>(other))
            datum->GetMeasuredPoints().AddTarget(*point);
        else if (auto* check = dynamic_cast<FeatureCheckBase*>(other)) {
            // A check with several buckets does not receive the point, since nothing here tells
            // which bucket it belongs in. Its label is still refreshed below.
            if (check->GetMeasuredPoints().GetBucketCount() == 1)
                check->GetMeasuredPoints().AddTarget(*point);
        }
        other->UpdateTreeLabel();
    }
    UpdateQuickReports();
}

// For the check at index 2 of five, how values 0, 1, 2 and 3 give the targets 1, 3, 0 and 4; other
// values do nothing. As MoveInList exchanges two checks, sending D to the front of A B C D gives D
// B C A, not D A B C.
void FeatureCheckBase::ChangeOrder(int how)
{
    if (!m_owner)
        return;
    const int own = m_ownIndex->GetIndex(), last = int(m_owner->GetSize()) - 1;
    switch (how) {
    case 0:
        MoveInList(own - 1);
        break;
    case 1:
        MoveInList(own + 1);
        break;
    case 2:
        MoveInList(0);
        break;
    case 3:
        MoveInList(last);
        break;
    default:
        break;
    }
}

void FeatureCheckBase::MoveInList(int target)
{
    // An exchange with the check at the target; the list refuses indices outside it.
    const FeatureCheckIndex own = *m_ownIndex;
    // Moving the first check up yields the target -1, which is stopped here, as is a move onto its
    // own place.
    if (m_owner && target != -1 && target != own.GetIndex())
        m_owner->Swap(own, FeatureCheckIndex(target));
}

void FeatureCheckBase::OnTreeSelect()
{
    if (CTView* view = GetCurrentView())
        view->Invalidate(TRUE);
}

void FeatureCheckBase::ApplyCheckView(DatabaseItem* item)
{
    PresetView view;
    // The call is ignored for another item and for a check that yields no preset view.
    if (item != this || !GetPresetView(view))
        return;
    if (CTView* current = GetCurrentView())
        current->ApplyPresetView(view, TRUE, TRUE);
}
