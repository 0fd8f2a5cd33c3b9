/*
 * Compares two point groups by pairing equally named points and treating each pair as a small
 * relationship of its own. Evaluate rebuilds the pairs, hands them the reporting frame and fit
 * constraint of the whole, and joins their values and residuals into one result. Tree lines,
 * reports and vector groups are then made from the same pair list. Since pairs point to their
 * targets by position, changes to either group flag a new evaluation, while deletions, moves and
 * merges are also passed on to the pairs.
 */
#include "relationships/GroupToGroupRel.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/files/MergeHelper.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRemoval.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ColorObOpt.h"
#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWaitCursor.h"
#include "relationships/AutoRelationshipVectorGroupWrapper.h"
#include "relationships/DRelGroupToGroupProp.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/RelationshipPicks.h"
#include "relationships/RelationshipVectorGroups.h"
#include "reports/GReportTable.h"
#include "reports/ReportHelperPointCompare.h"
#include "res/resource.h"

IMPLEMENT_SERIAL(GroupToGroupRel, ObjectToObjectRelationship, 0)

void GroupToGroupRel::Serialize(CArchive& ar)
{
    ObjectToObjectRelationship::Serialize(ar);
    if (ar.IsStoring()) {
        // The version byte follows the base record, so the base has to be read before the version
        // is known. The write order here must match the read order below.
        ar << kVersion;
        m_fitConstraint.Serialize(ar);
        m_reportOptions.Serialize(ar);
        m_groupTolerance.Serialize(ar);
        m_pairs.SerializeObArray(ar);
        return;
    }
    BYTE version;
    ar >> version;
    // Older records lack these parts, and the members then keep the values they had. Version 1 has
    // the fit constraint but no report options; version 0 has neither, and its tolerance follows
    // the version byte directly.
    if (version >= 1)
        m_fitConstraint.Serialize(ar);
    if (version >= 2)
        m_reportOptions.Serialize(ar);
    m_groupTolerance.Serialize(ar);
    m_pairs.SerializeObArray(ar);
}

// ---- Pairs and evaluation ----

void GroupToGroupRel::DetachPairNodes()
{
    // Only the stored handles are cleared; the tree lines themselves are deleted through
    // m_childItems or along with the parent node.
    for (int i = 0; i < GetPairCount(); ++i)
        GetPair(i).SetTreeItem(nullptr);
}

void GroupToGroupRel::DeletePairs()
{
    // Handles are dropped first, so no pair is destroyed while still tied to a tree line.
    DetachPairNodes();
    m_pairs.DeleteAll();
}

void GroupToGroupRel::BuildPairs()
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    // The old pairs go before the groups are looked up, so a reference that is not a point
    // container leaves an empty list instead of outdated pairs.
    DeletePairs();
    CollectionArray& database = doc->GetDatabase();
    auto* groupA = DYNAMIC_DOWNCAST(Container, database.GetBlob(m_first));
    auto* groupB = DYNAMIC_DOWNCAST(Container, database.GetBlob(m_second));
    if (!groupA || !groupB)
        return;
    const ContainerTargetArray& a = groupA->GetTargets();
    const ContainerTargetArray& b = groupB->GetTargets();
    // Every point of A is tested against every point of B, without stopping at the first match.
    // With A = {P1, P1, P2} and B = {P1, P3} this gives two pairs, (0,0) and (1,0); P2 and P3 have
    // no partner and are left out silently. The work grows with the product of the group sizes.
    for (unsigned long i = 0; i < a.GetSize(); ++i) {
        for (unsigned long j = 0; j < b.GetSize(); ++j) {
            if (!StringHelper::NameCompare(a[i].GetName(), b[j].GetName()))
                continue;
            auto* pair = new PointToPointRel;
            pair->SetName(a[i].GetName());
            // The pair keeps positions in the two groups, not names, so it is right only until
            // points are inserted, removed or renumbered.
            pair->SetPoints(TargetRef(m_first, TargetIndex(int(i))), TargetRef(m_second, TargetIndex(int(j))));
            m_pairs.Add(pair);
        }
    }
}

int GroupToGroupRel::Evaluate()
{
    // When the lock is not acquired, the call leaves the earlier results as they are and returns
    // 0.
    ProcessLocker lock(*this);
    if (!lock.Acquired())
        return 0;
    m_resultLines.RemoveAll();
    // Both sides are tested before returning, so two missing groups give two messages.
    const bool hasA = Resolves(m_first), hasB = Resolves(m_second);
    if (!hasA)
        m_resultLines.Add(BKWLang.Get("Group A Not Specified."));
    if (!hasB)
        m_resultLines.Add(BKWLang.Get("Group B Not Specified."));
    if (!hasA || !hasB) {
        // Pairs and results of an earlier evaluation are removed, so nothing is shown for groups
        // that no longer resolve.
        DeletePairs();
        ClearResults();
        return 0;
    }
    // All pairs are new objects after this, which is why frame and constraint are set on each one
    // in the loop below.
    BuildPairs();
    CString line;
    line.Format("%s %s %s", GetFirstObject()->GetFullName().GetString(), BKWLang.Get("to").GetString(),
                GetSecondObject()->GetFullName().GetString());
    m_resultLines.Add(line);
    line.Format("%s %d %s", BKWLang.Get("Group Contains").GetString(), GetPairCount(),
                BKWLang.Get("points").GetString());
    m_resultLines.Add(line);

    const BlobRef frame = GetReportingFrame().GetFrameRef(*GetDocument());
    std::vector<double> values, residuals;
    for (int i = 0; i < GetPairCount(); ++i) {
        PointToPointRel& pair = GetPair(i);
        pair.GetReportingFrame().SetFrameRef(frame);
        pair.GetConstraint() = m_fitConstraint;
        // A pair that yields nothing adds no numbers but stays in the list, so the pair count can
        // exceed the number of pairs behind the maximum and RMS.
        if (!pair.Evaluate())
            continue;
        // One loop serves both vectors: the source's address tells whether its numbers go to the
        // values or the residuals. Pair order is kept in both.
        for (const GenVec* source : {&pair.GetValues(), &pair.GetResiduals()}) {
            std::vector<double>& target = source == &pair.GetValues() ? values : residuals;
            for (int k = 0; k < source->GetSize(); ++k)
                target.push_back((*source)[k]);
        }
    }
    // The total length is known only after the last pair, so the numbers are collected first and
    // the result vector is then created at its final size.
    m_values.Create(int(values.size()));
    for (std::size_t k = 0; k < values.size(); ++k)
        m_values[int(k)] = values[k];
    m_residuals.Create(int(residuals.size()));
    for (std::size_t k = 0; k < residuals.size(); ++k)
        m_residuals[int(k)] = residuals[k];
    m_absMax = m_values.AbsMax();
    m_rms = m_values.RMS();
    if (GetAutoVectors().IsEnabled()) {
        // The automatic vector group is refilled on each successful evaluation, so it follows the
        // rebuilt pairs.
        if (VectorContainer* group = GetAutoVectors().GetVectorGroup(*this))
            FillVectorGroup(*group);
    }
    // Calls the root class directly and skips the object pair's own evaluation; it comes last,
    // when the results are complete.
    Relationship::Evaluate();
    return 1;
}

int GroupToGroupRel::GetDeviation(double& value, double& magnitude)
{
    // Hands out the stored figures without evaluating, so they are as current as the last
    // evaluation.
    value = m_absMax;
    magnitude = m_rms;
    return 1;
}

bool GroupToGroupRel::GetToleranceRange(double& range)
{
    // Only the magnitude entry of the group tolerance gives the range; the component tolerances
    // play no part.
    return ToleranceRange(m_groupTolerance.m_tolerance[VectorTolerance::magnitude], range);
}

void GroupToGroupRel::ScaleLengths(double factor)
{
    ObjectToObjectRelationship::ScaleLengths(factor);
    m_fitConstraint.Scale(factor);
    m_groupTolerance.Scale(factor);
    for (int i = 0; i < GetPairCount(); ++i)
        GetPair(i).ScaleLengths(factor);
    // The stored figures are lengths too, so scaling them keeps GetDeviation right without a new
    // evaluation: with factor 25.4, a maximum of 0.01 becomes 0.254.
    m_absMax *= factor;
    m_rms *= factor;
}

void GroupToGroupRel::SetShown(bool shown)
{
    ObjectToObjectRelationship::SetShown(shown);
    for (int i = 0; i < GetPairCount(); ++i)
        GetPair(i).SetShown(shown);
}

// ---- Job tree ----

void GroupToGroupRel::UpdateTreeLabel()
{
    Relationship::UpdateTreeLabel();
    // The base refreshes the child lines only while the node is open.
    if (!IsNodeOpen())
        UpdateTreeItem();
}

void GroupToGroupRel::RemoveFromTree()
{
    // The base call takes the child lines away with the node, so the pairs must let go of their
    // handles before it.
    DetachPairNodes();
    ObjectToObjectRelationship::RemoveFromTree();
}

void GroupToGroupRel::UpdateTreeItem()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (IsLocked() || !tree || !m_treeItem)
        return;
    // Pairs drop their handles before the lines are deleted, and the list is emptied before new
    // lines go in; otherwise a handle to a deleted line could be used again.
    DetachPairNodes();
    for (HTREEITEM child : m_childItems)
        tree->DeleteItem(child);
    m_childItems.clear();
    Relationship::UpdateTreeItem();
    m_childItems.push_back(InsertTreeItem(m_treeItem, TVI_LAST, GetReportingFrameLine(), -1, this, false));
    for (int i = 0; i < GetPairCount(); ++i) {
        PointToPointRel& pair = GetPair(i);
        const CStringArray& lines = pair.GetResultLines();
        CString label;
        // The last result line of the pair serves as its summary. A pair without result lines
        // shows just its name and the colon.
        label.Format("%s: %s", pair.GetName().GetString(),
                     lines.GetSize() > 0 ? lines[lines.GetSize() - 1].GetString() : "");
        HTREEITEM node = InsertTreeItem(m_treeItem, TVI_LAST, label, -1, this, false);
        m_childItems.push_back(node);
        pair.SetTreeItem(node);
    }
}

// ---- Reports ----

void GroupToGroupRel::FillPointCompare(ReportHelperPointCompare& compare)
{
    CTDoc* doc = GetDocument();
    const BlobRef frame = doc ? GetReportingFrame().GetFrameRef(*doc) : BlobRef();
    for (int i = 0; i < GetPairCount(); ++i) {
        PointToPointRel& pair = GetPair(i);
        // The frame is set again because the reporting frame can differ from the one used at the
        // last evaluation, and the coordinates read below are asked for in that frame.
        pair.GetReportingFrame().SetFrameRef(frame);
        auto* entry = new ReportHelperEntry;
        entry->m_name = pair.GetName();
        // The pair is named after its point in A, so B's name has to be looked up; it stays empty
        // when the point no longer resolves.
        if (doc && pair.GetPointB().IsValid() && doc->GetDatabase().IsValidTargetRef(pair.GetPointB()))
            entry->m_secondName = doc->GetDatabase().GetTarget(pair.GetPointB())->GetName();
        entry->m_pointA = pair.GetPointAInFrame();
        entry->m_pointB = pair.GetPointBInFrame();
        entry->m_delta = pair.GetDelta();
        entry->m_magnitude = pair.GetDelta().Length();
        VectorTolerance own;
        // The first tolerance found wins: that of the point in A, then that of the point in B,
        // then the group's. The second lookup runs only if the first one fails.
        const bool hasOwn = pair.GetPointTolerance(pair.GetPointA(), own) ||
                            pair.GetPointTolerance(pair.GetPointB(), own);
        entry->m_tolerance = hasOwn ? own : m_groupTolerance;
        double excesses[4] = {};
        entry->m_tolerance.Check(entry->m_delta, entry->m_outOfTolerance, excesses);
        // Check fills four excesses: the first three become the component vector, the fourth
        // belongs to the magnitude.
        entry->m_excess = Vector(excesses[0], excesses[1], excesses[2]);
        entry->m_magnitudeExcess = excesses[3];
        compare.m_entries.Add(entry);
    }
    compare.m_labelA = Resolves(m_first) ? GetFirstObject()->GetName() : BKWLang.Get("Group A Not Specified.");
    compare.m_labelB = Resolves(m_second) ? GetSecondObject()->GetName() : BKWLang.Get("Group B Not Specified.");
}

bool GroupToGroupRel::GetReportTable(GReportTable& table)
{
    // The table is built from the stored pairs, so they are brought up to date before the entries
    // are collected.
    EvaluateIfNeeded();
    table.title = GetReportTitle();
    ReportHelperPointCompare compare(m_reportOptions);
    FillPointCompare(compare);
    return compare.FillReportTable(table);
}

bool GroupToGroupRel::GetDetailReportTable(GReportTable& table)
{
    table.title.Format("Summary: %s - %s", GetTranslatedTypeName().GetString(), m_name.GetString());
    ReportHelperPointCompare compare(m_reportOptions);
    FillPointCompare(compare);
    return compare.FillSummaryTable(table);
}

// ---- Settings ----

void GroupToGroupRel::ShowProperties()
{
    DRelGroupToGroupProp dialog(*this);
    // The state before the dialog is kept to notice a switch from off to on. Only that change
    // calls Update; switching off or leaving it on does not.
    const bool before = GetAutoVectors().IsEnabled();
    dialog.m_autoVectors = before ? 1 : 0;
    if (dialog.DoModal() == IDOK) {
        GetAutoVectors().SetEnabled(dialog.m_autoVectors != 0);
        if (dialog.m_autoVectors && !before)
            Update(true);
    }
    if (CTDoc* doc = GetDocument())
        doc->DeferViewUpdate();
}

void GroupToGroupRel::EditTolerance()
{
    m_groupTolerance.Edit();
    OnRelationshipEdited();
}

void GroupToGroupRel::EditFitConstraints()
{
    m_fitConstraint.Edit();
    // Evaluate copies the constraint into every pair, so an edit takes effect only with the next
    // evaluation.
    SetNeedsEvaluation(true);
}

// ---- Vector groups ----

void GroupToGroupRel::FillVectorGroup(VectorContainer& group)
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    // Emptying first lets the same group be refilled again and again without doubling its vectors.
    group.RemoveAllVectors();
    CollectionArray& database = doc->GetDatabase();
    // The title entry takes the group names from the first pair, as all pairs join the same two
    // groups. Without pairs no entry is written.
    if (GetPairCount() > 0) {
        const PointToPointRel& first = GetPair(0);
        Blob* a = database.GetBlob(first.GetPointA());
        Blob* b = database.GetBlob(first.GetPointB());
        CString line;
        line.Format("%s: %s - %s", BKWLang.Get("Group to Group").GetString(), a ? a->GetFullName().GetString() : "",
                    b ? b->GetFullName().GetString() : "");
        group.GetHistory().AddEntry(line, LogEntry::eHistory);
    }
    for (int i = 0; i < GetPairCount(); ++i) {
        const PointToPointRel& pair = GetPair(i);
        // GetTarget is dereferenced below, so a pair whose points no longer resolve is passed
        // over.
        if (!database.IsValidTargetRef(pair.GetPointA()) || !database.IsValidTargetRef(pair.GetPointB()))
            continue;
        group.AddVectorBetweenPoints(pair.GetName(), *database.GetTarget(pair.GetPointA())->GetPosition(),
                                     *database.GetTarget(pair.GetPointB())->GetPosition(), 1);
    }
    const Tolerance& magnitude = m_groupTolerance.m_tolerance[VectorTolerance::magnitude];
    // The colour scale takes over the limits only if both are switched on; with one or none it
    // keeps its own.
    if (magnitude.m_bHighOn && magnitude.m_bLowOn) {
        ColorObOpt& legend = group.GetColorScale().GetOptions();
        legend.m_dHighTolerance = magnitude.m_dHigh;
        legend.m_dLowTolerance = magnitude.m_dLow;
        group.RebuildColorValues();
    }
    group.UpdateGeometry();
}

bool GroupToGroupRel::MakeVectorGroupNamed(const CString& collection, const CString& group, bool showProperties)
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return false;
    CollectionArray& database = doc->GetDatabase();
    // A collection of that name is made if there is none, and it remains even when creating the
    // vector group fails afterwards.
    Collection* owner = database.GetCollection(database.FindOrCreateCollection(collection));
    // The vectors come from the pairs, so an outdated relationship is evaluated before they are
    // drawn.
    if (NeedsEvaluation()) {
        CWaitCursor wait;
        Evaluate();
    }
    CString name = group;
    auto* vectors = DYNAMIC_DOWNCAST(VectorContainer, owner->GetBlobs().CreateVectorGroup(name));
    if (!vectors)
        return false;
    FillVectorGroup(*vectors);
    doc->UpdateTreeAndView();
    if (showProperties)
        vectors->ShowProperties();
    return true;
}

void GroupToGroupRel::MakeVectorGroup()
{
    MakeVectorGroupAskingName(*this);
}

// ---- Picks ----

void GroupToGroupRel::HandleCommand(int& commandId)
{
    // The command is remembered because the picks arrive later, in SetFromSelection. A negative id
    // just clears the pending command and starts no picking.
    m_pendingCommand = commandId;
    if (commandId < 0)
        return;
    BeginRelationshipPicks(*this, SelectionMode::RelationshipPointGroup);
}

bool GroupToGroupRel::HandleContextMenu(UINT commandId, CMenu* menu)
{
    AttachPickMenu(menu, commandId, "Group to Group");
    return true;
}

bool GroupToGroupRel::SetFromSelection(const std::vector<const CollectionRef*>& picks, int command)
{
    // A point reference is also an object reference, so it is ruled out by its dynamic type before
    // the group check.
    return TakePickedReference(picks, command, m_pendingCommand, [](CTDoc& doc, const BlobRef& picked) {
        return !dynamic_cast<const TargetRef*>(&picked) && doc.GetDatabase().IsValidGroupRef(picked);
    });
}

// ---- Reference upkeep ----

template <class Lost> void GroupToGroupRel::PrunePairs(Lost lost)
{
    // Runs from the end because DeleteAt moves later pairs down: deleting index 1 of 3 shifts only
    // pair 2, which was already tested. Testing before the decrement also ends the unsigned loop
    // at 0 without wrapping.
    for (unsigned long i = m_pairs.GetSize(); i-- > 0;) {
        if (lost(*m_pairs.GetAt(i))) {
            m_pairs.GetAt(i)->SetTreeItem(nullptr);
            m_pairs.DeleteAt(i);
            SetNeedsEvaluation(true);
        }
    }
}

bool GroupToGroupRel::OnCollectionDeleted(const CollectionRef& removed)
{
    ObjectToObjectRelationship::OnCollectionDeleted(removed);
    PrunePairs([&removed](PointToPointRel& pair) { return pair.OnCollectionDeleted(removed); });
    return false;
}

bool GroupToGroupRel::OnObjectDeleted(const BlobRef& removed)
{
    // When the base reports true, that answer is passed on at once and the pairs are left alone.
    if (ObjectToObjectRelationship::OnObjectDeleted(removed))
        return true;
    PrunePairs([&removed](PointToPointRel& pair) { return pair.OnObjectDeleted(removed); });
    return false;
}

bool GroupToGroupRel::IsInEitherGroup(const BlobRef& group) const
{
    // An unset side is excluded first, so it cannot match an argument that is equally unset.
    return (m_first.IsValid() && group == m_first) || (m_second.IsValid() && group == m_second);
}

bool GroupToGroupRel::OnTargetDeleted(const TargetRemoval& removed)
{
    // One removal can cover points of several groups, so each entry is tested. The pairs are not
    // touched here; the next evaluation rebuilds them from the remaining points.
    for (unsigned long i = 0; i < removed.GetCount(); ++i) {
        if (IsInEitherGroup(removed.GetAt(i)))
            SetNeedsEvaluation(true);
    }
    return false;
}

void GroupToGroupRel::OnTargetRenumbered(const TargetRef& group, const TargetIndex&)
{
    // The new index is not needed, because the rebuild finds the partners by name again.
    if (IsInEitherGroup(group))
        SetNeedsEvaluation(true);
}

void GroupToGroupRel::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    ObjectToObjectRelationship::OnObjectMoved(from, to);
    // Each pair holds its own copies of the group references, so changing only m_first and
    // m_second would leave the pairs pointing to the old object.
    for (int i = 0; i < GetPairCount(); ++i)
        GetPair(i).OnObjectMoved(from, to);
}

void GroupToGroupRel::RemapReferences(MergeHelper& tables)
{
    ObjectToObjectRelationship::RemapReferences(tables);
    // The pairs were stored with their own references and need the same remapping as the two
    // groups.
    for (int i = 0; i < GetPairCount(); ++i)
        GetPair(i).RemapReferences(tables);
}
