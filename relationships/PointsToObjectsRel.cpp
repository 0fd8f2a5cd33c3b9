/*
 * Measures how far a set of points lies from a set of objects and reduces the deviations to
 * statistics, result lines and a report table. Evaluate drives the flow: it prepares the object
 * index if needed, gathers and thins the points, computes raw deviations, passes them through the
 * constraint and the outlier rejection, then fills the statistics. Three reference lists feed it,
 * and the handlers for deleted, moved or changed items keep them current. Replacing or dropping
 * objects resets the index, while a change to the points alone needs only a new evaluation,
 * because the index is built from the objects.
 */
#include "relationships/PointsToObjectsRel.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRemoval.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"
#include "relationships/AutoRelationshipVectorGroupWrapper.h"
#include "relationships/DPtsToObjsProperties.h"
#include "relationships/ReferenceLists.h"
#include "relationships/RelationshipPicks.h"
#include "reports/DReportOptionsPtsToObjs.h"
#include "reports/GReportTable.h"
#include "res/resource.h"

#include <cmath>

// The schema number stays 0 because the format is versioned by the byte that Serialize writes
// itself. MFC stores the class name in the archive, so renaming the class would stop existing
// documents from loading.
IMPLEMENT_SERIAL(PointsToObjectsRel, Relationship, 0)

namespace
{
// Versions up to 2: object indices of collection 0, and points packed with the group in the low
// 16 bits and the point in the high 16 bits.
void ReadOldReferences(CArchive& ar, BKWObArray<BlobRef>& groups, BKWObArray<TargetRef>& points,
                       BKWObArray<BlobRef>& objects)
{
    // All three arrays are read before any is converted, since they lie one after the other in the
    // archive. A point word of 0x00050002 becomes group 2, point 5: the mask keeps the low half
    // and the shift brings down the high half.
    CDWordArray groupWords, pointWords, objectWords;
    groupWords.Serialize(ar);
    pointWords.Serialize(ar);
    objectWords.Serialize(ar);
    for (INT_PTR i = 0; i < groupWords.GetSize(); ++i)
        groups.Add(new BlobRef(CollectionIndex(0), BlobIndex(int(groupWords[i]))));
    for (INT_PTR i = 0; i < pointWords.GetSize(); ++i)
        points.Add(new TargetRef(CollectionIndex(0), BlobIndex(int(pointWords[i] & 0xFFFF)),
                                 TargetIndex(int(pointWords[i] >> 16))));
    for (INT_PTR i = 0; i < objectWords.GetSize(); ++i)
        objects.Add(new BlobRef(CollectionIndex(0), BlobIndex(int(objectWords[i]))));
}

} // namespace

PointsToObjectsRel::PointsToObjectsRel()
{
    // Both flags are inherited members, so they are set in the body and not in an initializer
    // list.
    m_memoryPrepared = 0;
    m_trapAllowed = 1;
}

// Storing writes the current layout without conditions; loading takes each block only if the
// version byte says it is there. A new field therefore goes at the end, with a higher kVersion and
// its own version test, or older archives would be read out of step.
void PointsToObjectsRel::Serialize(CArchive& ar)
{
    Relationship::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion;
        m_projectionOptions.Serialize(ar);
        ar << m_summaryRows << m_pointRows;
        m_pointGroups.SerializeObArray(ar);
        m_points.SerializeObArray(ar);
        m_objects.SerializeObArray(ar);
        m_constraint.Serialize(ar);
        m_resultTolerance.Serialize(ar);
        m_rejector.Serialize(ar);
        m_subSampler.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    // A block that the archive is too old to hold is skipped, and its member keeps the value it
    // had before loading. A version 3 record, for example, has options, row flags and references,
    // but no constraint, tolerance, rejection or sub-sampling.
    if (version >= 1)
        m_projectionOptions.Serialize(ar);
    if (version > 1)
        ar >> m_summaryRows >> m_pointRows;
    // The lists are emptied first because the branch for old versions only adds entries and would
    // otherwise extend what is already there.
    m_pointGroups.DeleteAll();
    m_points.DeleteAll();
    m_objects.DeleteAll();
    if (version > 2) {
        m_pointGroups.SerializeObArray(ar);
        m_points.SerializeObArray(ar);
        m_objects.SerializeObArray(ar);
    } else {
        ReadOldReferences(ar, m_pointGroups, m_points, m_objects);
    }
    if (version >= 4)
        m_constraint.Serialize(ar);
    if (version > 4)
        m_resultTolerance.Serialize(ar);
    if (version > 5)
        m_rejector.Serialize(ar);
    if (version >= 7)
        m_subSampler.Serialize(ar);
    // The index is not part of the record, so it has to be rebuilt from the loaded objects before
    // the next evaluation.
    InvalidateIndex();
}

// ---- References and the index ----

void PointsToObjectsRel::SetReferences(const BKWObArray<BlobRef>& groups, const BKWObArray<TargetRef>& points,
                                       const BKWObArray<BlobRef>& objects)
{
    m_pointGroups.Copy(groups);
    m_points.Copy(points);
    // An entry of the object list can be a TargetRef behind a BlobRef pointer, and later code
    // tells the two apart with dynamic_cast. A copy that lost the derived type would turn a single
    // point into its whole group.
    CopyReferenceList(objects, m_objects);
    InvalidateIndex();
    SetNeedsEvaluation();
}

void PointsToObjectsRel::SetPointsAndObjects(const BKWObArray<BlobRef>& groups, const BKWObArray<BlobRef>& objects)
{
    // The empty point list replaces the current one, so single points set earlier are dropped.
    SetReferences(groups, BKWObArray<TargetRef>(), objects);
}

// Labels line up with the result values because both start from GatherPoints, which yields the
// same order for the same references and sub-sampling.
void PointsToObjectsRel::GetPointLabels(CStringArray& labels)
{
    labels.RemoveAll();
    BKWObArray<TargetRef> points;
    GatherPoints(points);
    const CTDoc* doc = GetDocument();
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        labels.Add(doc ? doc->GetTargetName(*points.GetAt(i)) : CString());
}

// Every consumer of the evaluated points calls this again and does not keep a list, so results,
// labels, report rows and vectors match by position only while the order here stays fixed. Without
// a document the output is empty.
void PointsToObjectsRel::GatherPoints(BKWObArray<TargetRef>& points)
{
    points.DeleteAll();
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    CollectionArray& database = doc->GetDatabase();
    BKWObArray<TargetRef> all;
    for (unsigned long i = 0; i < m_pointGroups.GetSize(); ++i) {
        // A reference that no longer names a valid group is passed over, so one stale entry does
        // not stop the others from being used.
        if (database.IsValidGroupRef(*m_pointGroups.GetAt(i)))
            database.GetTargetGroup(*m_pointGroups.GetAt(i))->GetTargets().GetTargetRefs(all);
    }
    // Nothing is compared here for duplicates: a single point that also lies in a listed group
    // enters the list twice before thinning. AddAssociation avoids this by asking CoversPoint
    // first.
    all.Append(m_points);
    m_subSampler.Thin(all, points);
}

bool PointsToObjectsRel::BuildIndex()
{
    // Repeated calls cost nothing once the index stands; InvalidateIndex is what makes the next
    // call build again.
    if (m_indexBuilt)
        return true;
    // Whatever goes wrong while the index is made (memory, the kernel) leaves it empty and answers false.
    try {
        CTDoc* doc = GetDocument();
        // The tolerance is handed over before Build so that the new index is made with the
        // document's current surface tolerance.
        if (doc)
            m_cluster.SetTolerance(doc->m_dSurfaceTolerance);
        m_cluster.Clear();
        m_cluster.SetObjects(doc, m_objects);
        if (!m_cluster.Build()) {
            m_cluster.Clear();
            return false;
        }
    } catch (...) {
        m_cluster.Clear();
        return false;
    }
    // Set only after a successful build, so a failed attempt is tried again on the next call.
    m_indexBuilt = 1;
    return true;
}

// Clears m_memoryPrepared along with the index. Evaluate looks only at that flag, and if it stayed
// set the evaluation would run against an empty cluster.
void PointsToObjectsRel::InvalidateIndex()
{
    m_indexBuilt = 0;
    m_memoryPrepared = 0;
    m_cluster.Clear();
    m_needsEvaluation = 1;
}

bool PointsToObjectsRel::PrepareMemory()
{
    // A failure is shown to the operator in a message box and leaves m_memoryPrepared at 0, so the
    // next evaluation tries again.
    if (!BuildIndex()) {
        AfxMessageBox(BKWLang.Get("Error loading relationship memory structures, too big for current memory"), MB_OK);
        return false;
    }
    m_memoryPrepared = 1;
    return true;
}

bool PointsToObjectsRel::CoversPoint(const TargetRef& point) const
{
    for (unsigned long i = 0; i < m_pointGroups.GetSize(); ++i) {
        // Converting the point to a BlobRef drops its target index, which leaves the group it lies
        // in; a listed group thus covers each of its points.
        if (*m_pointGroups.GetAt(i) == BlobRef(point))
            return true;
    }
    for (unsigned long i = 0; i < m_points.GetSize(); ++i) {
        if (*m_points.GetAt(i) == point)
            return true;
    }
    return false;
}

bool PointsToObjectsRel::LacksReferences() const
{
    // Counts references, not points: a listed group that happens to be empty still counts as
    // having points.
    return (m_pointGroups.GetSize() == 0 && m_points.GetSize() == 0) || m_objects.GetSize() == 0;
}

// ---- Evaluation ----

void PointsToObjectsRel::ComputeDeviations(GenVec& deviations, std::vector<BYTE>& flags)
{
    // The points are gathered afresh, so edits to groups since the last run are picked up. Without
    // a document both outputs are left untouched.
    BKWObArray<TargetRef> points;
    GatherPoints(points);
    if (CTDoc* doc = GetDocument())
        doc->ComputePointsToObjectsDeviations(points, m_cluster, m_projectionOptions, deviations, flags);
}

int PointsToObjectsRel::Evaluate()
{
    // The lock is held until the method returns. If it cannot be had, the method leaves before
    // changing any result, so the earlier lines and statistics remain.
    ProcessLocker lock(*this);
    if (!lock.Acquired())
        return 0;
    // The index is built on first use and kept between runs; a change to the points alone does not
    // pay for a rebuild.
    if (!m_memoryPrepared)
        PrepareMemory();
    m_resultLines.RemoveAll();
    const bool noPoints = m_pointGroups.GetSize() == 0 && m_points.GetSize() == 0;
    if (noPoints)
        m_resultLines.Add(BKWLang.Get("No Points Specified."));
    if (m_objects.GetSize() == 0)
        m_resultLines.Add(BKWLang.Get("No Objects Specified."));
    // Both messages can be present at once. Old statistics are cleared here so that they are not
    // shown beside a message saying there is nothing to evaluate.
    if (noPoints || m_objects.GetSize() == 0) {
        ClearResults();
        return 0;
    }

    // A stop before the computation began leaves the previous values: they are processed again.
    std::vector<BYTE> flags;
    ComputeDeviations(m_values, flags);
    // The counts must start from zero for this run, because the loop feeds the filter and
    // ComputeStatistics later reads the counts to correct the RMS.
    m_rejector.ResetCounts();
    m_residuals.Create(m_values.GetSize());
    for (int i = 0; i < m_values.GetSize(); ++i) {
        // The size test covers a flag list shorter than the values; a value without a flag counts
        // as not excluded. Excluded points bypass the rejector, so they are not among the values
        // it is given.
        const bool excluded = std::size_t(i) < flags.size() && flags[std::size_t(i)] == kExcluded;
        const double final = excluded ? 0.0 : m_rejector.Filter(m_constraint.Excess(m_values[i]));
        // The raw deviation is overwritten, so from here on m_values and m_residuals both hold the
        // final number for each point.
        m_values[i] = m_residuals[i] = final;
    }
    ComputeStatistics();

    const int decimals = GetDocument()->m_nDecimalPlaces;
    CString line;
    line.Format(BKWLang.Get("AbsMax: %.*f, RMS: %.*f"), decimals, AdjustDoubleForRounding(m_absMax), decimals,
                AdjustDoubleForRounding(m_rms));
    m_resultLines.Add(line);
    line.Format(BKWLang.Get("Max: %.*f, Min: %.*f"), decimals, AdjustDoubleForRounding(m_max), decimals,
                AdjustDoubleForRounding(m_min));
    m_resultLines.Add(line);
    if (m_resultTolerance.IsSet())
        m_resultLines.Add(m_resultTolerance.GetStatusText());
    if (m_subSampler.IsOn())
        m_resultLines.Add(m_subSampler.GetDescription());
    if (!m_constraint.IsNominal())
        m_resultLines.Add(m_constraint.GetStatusText());
    if (m_rejector.IsSet())
        m_resultLines.Add(m_rejector.GetStatusText());
    // Filled after the statistics and before the base class finishes the evaluation, and only
    // while the automatic vectors are switched on.
    if (GetAutoVectors().IsEnabled()) {
        if (VectorContainer* group = GetAutoVectors().GetVectorGroup(*this))
            FillVectorGroup(*group);
    }
    Relationship::Evaluate();
    return 1;
}

// AbsMax, Max, Min and RMS over every final value (excluded and rejected ones as 0), the RMS then
// taken over the values the rejection kept; every final value is given to the result tolerance.
void PointsToObjectsRel::ComputeStatistics()
{
    m_absMax = m_values.AbsMax();
    m_max = m_values.Max();
    m_min = m_values.Min();
    m_rms = m_values.RMS();
    m_evaluatedCount = m_values.GetSize();
    int processed = 0, rejected = 0;
    m_rejector.GetCounts(processed, rejected);
    // Undoes the plain mean and divides by the kept values only. Final values 3, 3, 3 and a
    // rejected 0 give a plain mean square of 27 / 4; with 4 processed and 1 rejected, 4 * 6.75 / 3
    // = 9, so the RMS is 3. When everything was rejected the result is 0, which avoids dividing by
    // zero.
    if (rejected > 0)
        m_rms = processed > rejected ? std::sqrt(m_evaluatedCount * m_rms * m_rms / (processed - rejected)) : 0.0;

    // The tallies live in the tolerance object and are reset for each run, or they would add up
    // over successive evaluations.
    m_resultTolerance.m_nEvaluated = m_resultTolerance.m_nOutOfTolerance = 0;
    m_resultTolerance.m_dWorstValue = m_resultTolerance.m_dWorstExcess = 0.0;
    for (int k = 0; k < m_values.GetSize(); ++k) {
        double excess = 0.0;
        ++m_resultTolerance.m_nEvaluated;
        if (m_resultTolerance.Check(m_values[k], &excess) == 0)
            continue;
        ++m_resultTolerance.m_nOutOfTolerance;
        // Sizes are compared without sign, and the strict test keeps the first of equals: excesses
        // of -0.3, 0.2 and 0.3 leave -0.3 as the worst, along with the value it came from.
        if (std::abs(excess) > std::abs(m_resultTolerance.m_dWorstExcess)) {
            m_resultTolerance.m_dWorstExcess = excess;
            m_resultTolerance.m_dWorstValue = m_values[k];
        }
    }
}

bool PointsToObjectsRel::GetToleranceRange(double& range)
{
    return ToleranceRange(m_resultTolerance, range);
}

int PointsToObjectsRel::GetDeviation(double& value, double& magnitude)
{
    // The single figure reported is the largest deviation by size, so it carries no sign; the
    // second output is the RMS.
    value = m_absMax;
    magnitude = m_rms;
    return 1;
}

int PointsToObjectsRel::GetDeviationRange(double& high, double& low, double& rms)
{
    high = m_max;
    low = m_min;
    rms = m_rms;
    return 1;
}

void PointsToObjectsRel::ScaleLengths(double factor)
{
    Relationship::ScaleLengths(factor);
    m_resultTolerance.Scale(factor);
    m_constraint.Scale(factor);
    m_rejector.Scale(factor);
    // The stored statistics are scaled along with the limits, so they already read in the new unit
    // before the next evaluation.
    m_absMax *= factor;
    m_rms *= factor;
    m_max *= factor;
    m_min *= factor;
    m_cluster.Scale(factor);
    InvalidateIndex();
    m_projectionOptions.Scale(factor);
}

bool PointsToObjectsRel::GetReportTable(GReportTable& table)
{
    // Brings the values up to date first, because the rows below read m_values and the tolerance
    // count directly.
    EvaluateIfNeeded();
    CTDoc* doc = GetDocument();
    table.decimals = doc ? doc->m_nDecimalPlaces : table.decimals;
    table.widthPercent = 50;
    table.title = GetReportTitle();
    UINT row = 0;
    auto summaryRow = [&](const char* label, auto value) {
        table.AddTextCell(row, 0, BKWLang.Get(label), 2);
        // An int argument gets a whole-number cell and other values a decimal one, so the type of
        // the expression passed in decides how the row is shown.
        if constexpr (std::is_same_v<decltype(value), int>)
            table.AddIntCell(row, 2, value, 2);
        else
            table.AddDoubleCell(row, 2, value, 2);
        ++row;
    };
    if (m_summaryRows) {
        // The plain statistics of the result values, without the outlier correction of the RMS.
        summaryRow("Max Abs. Deviation", m_values.AbsMax());
        summaryRow("Max Deviation", m_values.Max());
        summaryRow("Min Deviation", m_values.Min());
        summaryRow("RMS Deviation", m_values.RMS());
        summaryRow("Number of Points", m_values.GetSize());
        if (m_resultTolerance.IsSet())
            summaryRow("Number Out of Tol.", m_resultTolerance.m_nOutOfTolerance);
        if (m_rejector.IsSet()) {
            int processed = 0, rejected = 0;
            m_rejector.GetCounts(processed, rejected);
            summaryRow("Outlier Rejection ON:", rejected);
        }
        // The counter already stands one past the last summary row, hence row - 1. At least five
        // rows precede it, so the unsigned subtraction cannot wrap.
        table.SetCellBorders(row - 1, 0, 2);
        table.SetCellBorders(row - 1, 2, 2);
        if (m_pointRows) {
            table.AddTextCell(row, 0, " ");
            table.AddTextCell(row, 2, " ");
            ++row;
        }
    }
    if (m_pointRows) {
        table.AddTextCell(row, 0, BKWLang.Get("Point Name"), 2);
        table.AddTextCell(row, 2, BKWLang.Get("Point Deviations"), 2);
        for (UINT column : {0u, 2u}) {
            table.SetCellAlignment(row, column, 1);
            table.SetCellBorders(row, column, 2);
        }
        ++row;
        BKWObArray<TargetRef> points;
        // Gathered again to name the rows; the order is the one used for the evaluation, so value
        // i belongs to point i.
        GatherPoints(points);
        if (points.GetSize() == 0)
            table.AddTextCell(row++, 0, BKWLang.Get("No Points in Group"), 2);
        for (unsigned long i = 0; i < points.GetSize(); ++i, ++row) {
            CString name;
            if (doc)
                doc->FormatTargetName(*points.GetAt(i), name);
            table.AddTextCell(row, 0, name, 2);
            // A point beyond the end of the values, as after an evaluation that produced none, is
            // listed with 0 instead of reading past the array.
            const double value = long(i) < m_values.GetSize() ? m_values[int(i)] : 0.0;
            table.AddDoubleCell(row, 2, value, 2, m_resultTolerance.Check(value) != 0);
        }
    }
    // Left, left, right.
    table.SetColumnAlignment(0, 0);
    table.SetColumnAlignment(1, 0);
    table.SetColumnAlignment(2, 2);
    return true;
}

void PointsToObjectsRel::ShowReportOptions()
{
    DReportOptionsPtsToObjs dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DReportOptionsPtsToObjs::IDD);
    dialog.DoModal();
    Update(true);
    if (CTDoc* doc = GetDocument())
        doc->UpdateView();
}

void PointsToObjectsRel::ShowProperties()
{
    // The automatic vector switch belongs to another object, so it is copied into the dialog here
    // and written back after it closes.
    DPtsToObjsProperties dialog(*this);
    dialog.m_bAutoVectors = GetAutoVectors().IsEnabled() ? 1 : 0;
    dialog.DoModal();
    // After Cancel the box still holds the preset value.
    GetAutoVectors().SetEnabled(dialog.m_bAutoVectors != 0);
    UpdateTreeLabel();
    Update(true);
}

// Each limits dialog is followed by a re-evaluation, whatever the operator chose.
void PointsToObjectsRel::EditTolerance()
{
    m_resultTolerance.EditDialog();
    Update(true);
}

void PointsToObjectsRel::EditFitConstraints()
{
    m_constraint.EditDialog();
    Update(true);
}

void PointsToObjectsRel::EditOutlierRejection()
{
    m_rejector.EditDialog();
    Update(true);
}

// Sets the highlight on every referenced item that is still valid; nothing here clears it. The
// tree and view are refreshed once at the end, not for each item.
void PointsToObjectsRel::ToggleHighlight()
{
    CTDoc* doc = GetDocument();
    if (!doc)
        return;
    CollectionArray& database = doc->GetDatabase();
    for (unsigned long i = 0; i < m_pointGroups.GetSize(); ++i) {
        if (database.IsValidBlobRef(*m_pointGroups.GetAt(i)))
            database.GetBlob(*m_pointGroups.GetAt(i))->SetHighlighted(true);
    }
    for (unsigned long i = 0; i < m_points.GetSize(); ++i) {
        if (database.IsValidTargetRef(*m_points.GetAt(i)))
            database.GetTarget(*m_points.GetAt(i))->SetHighlighted(true);
    }
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i) {
        const BlobRef& object = *m_objects.GetAt(i);
        // The point test has to come first, because a TargetRef is also a BlobRef and would
        // otherwise highlight the whole group.
        if (const auto* point = dynamic_cast<const TargetRef*>(&object)) {
            if (database.IsValidTargetRef(*point))
                database.GetTarget(*point)->SetHighlighted(true);
        } else if (database.IsValidBlobRef(object)) {
            database.GetBlob(object)->SetHighlighted(true);
        }
    }
    doc->RepaintTreeAndUpdateView();
}

void PointsToObjectsRel::AddAssociation(const CollectionRef& item)
{
    const auto* point = dynamic_cast<const TargetRef*>(&item);
    // Items that are not single points are ignored, as are points already listed or lying in a
    // listed group, which would otherwise count twice.
    if (!point || CoversPoint(*point))
        return;
    m_points.Add(*point);
    Update(true);
}

void PointsToObjectsRel::HandleCommand(int& commandId)
{
    // The command is remembered because the picks arrive later, in SetFromSelection, which uses it
    // to decide which list they replace.
    if (BeginPointsAndObjectsRepick(*this, commandId))
        m_pendingCommand = commandId;
}

bool PointsToObjectsRel::HandleContextMenu(UINT commandId, CMenu* menu)
{
    return AttachPickMenu(menu, commandId, "Points to Objects");
}

bool PointsToObjectsRel::SetFromSelection(const std::vector<const CollectionRef*>& picks, int command)
{
    // A command of -1 means that the one stored by HandleCommand applies; any other value replaces
    // it.
    if (command != -1)
        m_pendingCommand = command;
    if (m_pendingCommand == int(ID_REPICK_FIRST) || m_pendingCommand == int(ID_REPICK_SECOND)) {
        // Both point lists are emptied whichever point command is pending, so picking single
        // points also discards the groups, and the other way round. Picks of the wrong kind are
        // skipped.
        m_points.DeleteAll();
        m_pointGroups.DeleteAll();
        for (const CollectionRef* pick : picks) {
            const auto* point = dynamic_cast<const TargetRef*>(pick);
            const auto* group = dynamic_cast<const BlobRef*>(pick);
            if (m_pendingCommand == int(ID_REPICK_FIRST) && point)
                m_points.Add(*point);
            else if (m_pendingCommand == int(ID_REPICK_SECOND) && group && !point)
                m_pointGroups.Add(*group);
        }
    } else if (m_pendingCommand == int(ID_REPICK_OBJECTS)) {
        // Points are copied as TargetRef and everything else as BlobRef, so a single point used as
        // an object keeps its target index.
        m_objects.DeleteAll();
        for (const CollectionRef* pick : picks) {
            if (const auto* point = dynamic_cast<const TargetRef*>(pick))
                m_objects.Add(new TargetRef(*point));
            else if (const auto* object = dynamic_cast<const BlobRef*>(pick))
                m_objects.Add(new BlobRef(*object));
        }
        InvalidateIndex();
    }
    // The command is used up, so a later call with -1 and no new command changes no list.
    m_pendingCommand = -1;
    Update(true);
    return true;
}

// ---- Reference upkeep ----

template <class Fn> bool PointsToObjectsRel::DropLost(Fn lost, bool& anyLost)
{
    // Walks backwards, because deleting entry i shifts only the entries after it, which have been
    // visited already. Going forwards would skip the neighbour of each deleted entry.
    auto drop = [&](auto& list) {
        bool dropped = false;
        for (unsigned long i = list.GetSize(); i-- > 0;) {
            if (lost(*list.GetAt(i))) {
                list.DeleteAt(i);
                dropped = true;
            }
        }
        return dropped;
    };
    // Three separate calls, not one chained with ||, since the function passed in also adjusts
    // references that survive. Stopping at the first loss would leave the remaining lists
    // unadjusted.
    const bool groups = drop(m_pointGroups), points = drop(m_points), objects = drop(m_objects);
    anyLost = groups || points || objects;
    if (anyLost)
        m_needsEvaluation = 1;
    // Only the loss of an object is returned, as that is what makes the callers reset the index;
    // lost points are covered by the evaluation flag.
    return objects;
}

bool PointsToObjectsRel::OnCollectionDeleted(const CollectionRef& removed)
{
    if (Relationship::OnCollectionDeleted(removed))
        return true;
    bool anyLost = false;
    if (DropLost([&](CollectionRef& ref) { return ref.AdjustForRemovedCollection(removed); }, anyLost))
        InvalidateIndex();
    // True tells the caller that the relationship has no points or no objects left to compare.
    return LacksReferences();
}

bool PointsToObjectsRel::OnObjectDeleted(const BlobRef& removed)
{
    Relationship::OnObjectDeleted(removed);
    bool anyLost = false;
    if (DropLost([&](BlobRef& ref) { return ref.AdjustForRemovedItem(removed); }, anyLost))
        InvalidateIndex();
    return LacksReferences();
}

bool PointsToObjectsRel::OnTargetDeleted(const TargetRemoval& removed)
{
    bool designatedObject = false;
    for (unsigned long i = m_points.GetSize(); i-- > 0;) {
        if (removed.Adjust(*m_points.GetAt(i))) {
            m_points.DeleteAt(i);
            m_needsEvaluation = 1;
        }
    }
    for (unsigned long i = m_objects.GetSize(); i-- > 0;) {
        // Entries that are whole objects give null here and stay, since losing one point does not
        // remove the object it lies in.
        auto* point = dynamic_cast<TargetRef*>(m_objects.GetAt(i));
        if (point && removed.Adjust(*point)) {
            m_objects.DeleteAt(i);
            designatedObject = true;
        }
    }
    if (designatedObject)
        InvalidateIndex();
    // A listed group keeps its reference when one of its points goes, but its set of points is now
    // different, so the values must be computed again.
    for (unsigned long k = 0; k < removed.GetCount(); ++k) {
        for (unsigned long i = 0; i < m_pointGroups.GetSize(); ++i) {
            if (*m_pointGroups.GetAt(i) == BlobRef(removed.GetAt(k)))
                m_needsEvaluation = 1;
        }
    }
    return LacksReferences();
}

void PointsToObjectsRel::OnTargetRenumbered(const TargetRef& group, const TargetIndex& index)
{
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        m_points.GetAt(i)->AdjustForSwappedTargets(group, index);
}

void PointsToObjectsRel::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    Relationship::OnObjectMoved(from, to);
    for (unsigned long i = 0; i < m_pointGroups.GetSize(); ++i)
        m_pointGroups.GetAt(i)->Replace(from, to);
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        m_points.GetAt(i)->Replace(from, to);
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        m_objects.GetAt(i)->Replace(from, to);
}

void PointsToObjectsRel::RemapReferences(MergeHelper& tables)
{
    Relationship::RemapReferences(tables);
    for (unsigned long i = 0; i < m_pointGroups.GetSize(); ++i)
        tables.ConvertCollectionRef(*m_pointGroups.GetAt(i));
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        tables.ConvertCollectionRef(*m_points.GetAt(i));
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        tables.ConvertCollectionRef(*m_objects.GetAt(i));
}

void PointsToObjectsRel::OnObjectChanged(const BlobRef& changed)
{
    Relationship::OnObjectChanged(changed);
    if (m_needsEvaluation)
        return;
    for (unsigned long i = 0; i < m_pointGroups.GetSize(); ++i) {
        if (*m_pointGroups.GetAt(i) == changed) {
            m_needsEvaluation = 1;
            return;
        }
    }
    for (unsigned long i = 0; i < m_points.GetSize(); ++i) {
        // Reduced to its group before comparing, so a change to the group also marks the single
        // points taken from it.
        if (BlobRef(*m_points.GetAt(i)) == changed) {
            m_needsEvaluation = 1;
            return;
        }
    }
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i) {
        // A point entry equals the group it lies in.
        if (BlobRef(*m_objects.GetAt(i)) == changed) {
            InvalidateIndex();
            return;
        }
    }
}

void PointsToObjectsRel::OnTargetChanged(const TargetRef& changed)
{
    if (m_needsEvaluation)
        return;
    if (CoversPoint(changed)) {
        m_needsEvaluation = 1;
        return;
    }
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i) {
        const auto* point = dynamic_cast<const TargetRef*>(m_objects.GetAt(i));
        // A point entry matches only that exact point, while a whole-object entry matches a change
        // to any point inside it.
        if (point ? *point == changed : *m_objects.GetAt(i) == BlobRef(changed)) {
            InvalidateIndex();
            return;
        }
    }
}
