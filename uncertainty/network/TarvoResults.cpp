// Tarvo: residual groups, the covariance export, exclusions and the application of the results.
#include "uncertainty/network/Tarvo.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/DSelectTargets.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StringHelper.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CWinApp.h"
#include "uncertainty/dialogs/DTarvo.h"
#include "uncertainty/network/TarvoInstrumentVX.h"

#include <vector>

namespace
{
// The caller takes over the new group; both callers hand it to uncertGroups at once. Residuals and
// sigma are still to be filled in by AddResiduals and SetSigma.
TarvoUncertGroup* NewGroup(const TarvoInstrument& instrument)
{
    auto* group = new TarvoUncertGroup;
    group->labels.Add(instrument.GetLabel());
    instrument.GetComponentNames(group->componentNames, group->componentUnits);
    return group;
}

// Adds copies, because the same residual goes into the instrument's own group and into the group
// of its type, and each group holds its own objects.
void AddResiduals(TarvoUncertGroup& group, const TarvoInstrument& instrument)
{
    for (unsigned long r = 0; r < instrument.residuals.GetSize(); ++r)
        group.residuals.Add(new VectorNamedColGrpTgt(*instrument.residuals.GetAt(r)));
}

// Whether both stand for job instruments of one instrument type.
bool SameInstrumentType(const TarvoInstrument& a, const TarvoInstrument& b)
{
    const auto* first = dynamic_cast<const TarvoInstrumentVX*>(&a);
    const auto* second = dynamic_cast<const TarvoInstrumentVX*>(&b);
    return first && second && first->instrument->GetTypeCode() == second->instrument->GetTypeCode();
}

// Takes the deviation of the residuals present at this moment, so it must follow the last
// AddResiduals for the group. Later additions would not change sigma.
void SetSigma(TarvoUncertGroup& group)
{
    VectorArray vectors;
    for (unsigned long r = 0; r < group.residuals.GetSize(); ++r)
        vectors.Add(*group.residuals.GetAt(r));
    group.sigma = vectors.StandardDeviation();
}
} // namespace

// Two passes over the instruments: the first makes one group per instrument, the second one group
// per instrument type. In uncertGroups the single instruments come first, while in the text the
// type section stands on top. Earlier groups are deleted at the start, so pointers to them do not
// survive a new report.
void Tarvo::ReportResidualsByInstrument(CStringArray& lines, bool tables)
{
    uncertGroups.DeleteAll();
    lines.RemoveAll();
    for (int i = 0; i < instruments.GetCount(); ++i) {
        TarvoInstrument& instrument = *instruments.GetAt(i);
        // The second pass reads these lists without building them again, so this must run for
        // every instrument, including those skipped just below.
        instrument.BuildResidualList();
        if (instrument.residuals.GetSize() == 0)
            continue;
        TarvoUncertGroup* group = NewGroup(instrument);
        uncertGroups.Add(group);
        AddResiduals(*group, instrument);
        SetSigma(*group);
        group->AppendSummary(lines);
        if (tables)
            group->AppendTable(lines);
    }

    // Collected separately because it is filled last but shown first. The heading and the closing
    // blank line are there even when no instrument has residuals.
    CStringArray byType;
    byType.Add(BKWLang.Get("Network Residuals by Instrument Components (1 sigma uncertainty statement)"));
    // Marks instruments already placed in a type group. With types P, Q, P the first round takes
    // instruments 0 and 2, the second takes 1, and the third finds 2 marked and skips it.
    std::vector<bool> grouped(std::size_t(instruments.GetCount()), false);
    for (int k = 0; k < instruments.GetCount(); ++k) {
        const TarvoInstrument& first = *instruments.GetAt(k);
        if (grouped[std::size_t(k)] || first.residuals.GetSize() == 0)
            continue;
        grouped[std::size_t(k)] = true;
        TarvoUncertGroup* group = NewGroup(first);
        uncertGroups.Add(group);
        AddResiduals(*group, first);
        for (int m = k + 1; m < instruments.GetCount(); ++m) {
            const TarvoInstrument& other = *instruments.GetAt(m);
            // SameInstrumentType is false unless both are TarvoInstrumentVX, so any other kind of
            // instrument ends up in a group of its own.
            if (grouped[std::size_t(m)] || other.residuals.GetSize() == 0 || !SameInstrumentType(first, other))
                continue;
            grouped[std::size_t(m)] = true;
            group->labels.Add(other.GetLabel());
            AddResiduals(*group, other);
        }
        SetSigma(*group);
        byType.Add("");
        byType.Add(BKWLang.Get("Instrument Group:"));
        group->AppendSummary(byType);
        if (tables)
            group->AppendTable(byType);
    }
    byType.Add("");
    lines.InsertAt(0, &byType);
}

// Writes one row per network point, whatever its weight, after having all points computed afresh.
// The whole text is built in memory before the file is opened, so a failure up to there leaves the
// file untouched. Returns false if the file can't be opened or a CFileException comes up while
// writing.
bool Tarvo::ExportPointCovariance(const CString& fileName)
{
    BKWProgress progress(BKWLang.Get("Computing and Exporting Point Covariance Matrices...."));
    points.ComputeAllPoints(true);
    progress.Update(20, 100);
    CStringArray cells;
    // The empty headers match the blank cells that the rows add after the coordinates and after
    // each covariance row, which keeps the columns aligned.
    for (const char* header : {"Name", "X", "Y", "Z", "", "CoVar r1c1", "CoVar r1c2", "CoVar r1c3", "",
                               "CoVar r2c1", "CoVar r2c2", "CoVar r2c3", "", "CoVar r3c1", "CoVar r3c2", "CoVar r3c3"})
        cells.Add(header);
    CString text, row;
    StringHelper::SetCSVItemsIntoRow(cells, row);
    text += row + "\n";
    const int n = points.GetSize();
    for (int p = 0; p < n; ++p) {
        const TarvoPoint& point = *points.GetAt(p);
        cells.RemoveAll();
        cells.Add(point.name);
        CString value;
        for (double coordinate : {point.position.x, point.position.y, point.position.z}) {
            value.Format("%f", coordinate);
            cells.Add(value);
        }
        cells.Add("");
        for (int r = 0; r < point.covariance.GetRows(); ++r) {
            for (int c = 0; c < point.covariance.GetCols(); ++c) {
                value.Format("%f", point.covariance(r, c));
                cells.Add(value);
            }
            cells.Add("");
        }
        StringHelper::SetCSVItemsIntoRow(cells, row);
        text += row + "\n";
        // Counts the covariance computation as 0.2 n steps on top of the n rows. For n = 100 the
        // rows run from 20 to 119 of 120.
        progress.Update(long(p + 0.2 * n), long(1.2 * n));
    }
    CStdioFile file;
    if (!file.Open(fileName, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
        return false;
    try {
        file.WriteString(text);
        // Closed inside the try because closing can throw as well, for instance when buffered text
        // can't be written.
        file.Close();
    } catch (CFileException&) {
        return false;
    }
    return true;
}

// Scale bars hold plain pointers to network points. The removal may take points away, so the bars
// are rebuilt right after it, before anything follows those pointers.
void Tarvo::ExcludeTargets(const BKWObArray<TargetRef>& targets)
{
    points.RemoveObservationsOfTargets(targets);
    RebuildScaleBars();
}

void Tarvo::KeepObservationsInGroups(const BKWObArray<BlobRef>& groups)
{
    points.KeepObservationsInGroups(groups);
    RebuildScaleBars();
}

// Returns true only if observations were removed. Cancel, an empty selection or a "No" to the
// question leaves the network as it was. The chooser offers just the targets that the network's
// points refer to.
bool Tarvo::ExcludeMeasurements()
{
    BKWObArray<TargetRef> offered;
    points.CollectTargetRefs(offered);
    BKWObArray<TargetRef> picked;
    DSelectTargets chooser(document->GetDatabase(), document->GetRootFolder(), &picked);
    chooser.SetAllowedTargets(offered);
    DlgFontCode::PreModalWithFont(&chooser, DSelectTargets::IDD);
    if (chooser.DoModal() != IDOK || picked.GetSize() == 0)
        return false;
    CString question;
    question.Format("Exclude %d measurements from Tarvo?", int(picked.GetSize()));
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return false;
    points.RemoveObservationsOfTargets(picked);
    // Bars may have lost an end point.
    RebuildScaleBars();
    return true;
}

// The choices are read from the dialog object after its window has closed, also on Cancel. That
// does no harm, because ApplyResults acts on them only when the dialog was accepted.
bool Tarvo::EditAndApply()
{
    DTarvo dialog(*this);
    const bool accepted = ShowDialog(dialog);
    TarvoApplyChoices choices;
    choices.makeCompositeGroup = dialog.m_makeCompositeGroup != 0;
    choices.compositeGroupName = dialog.m_compositeGroupName;
    choices.copyUncertaintyFields = dialog.m_makeUncertaintyFields != 0;
    choices.applyTransforms = dialog.m_applyTransforms != 0;
    choices.deactivateZeroWeighted = dialog.m_deactivateZeroWeighted != 0;
    return ApplyResults(accepted, choices);
}

// Unlike EditAndApply, this writes nothing to the job: on OK the instruments keep their solved
// placement in the network, on Cancel they go back to the initial one. The two dialog flags must
// be set before ShowDialog, which runs the dialog to its end.
bool Tarvo::RunDialog(bool autoSolve)
{
    DTarvo dialog(*this);
    dialog.m_planMode = 1;
    dialog.m_autoSolve = autoSolve ? 1 : 0;
    const bool accepted = ShowDialog(dialog);
    if (!accepted) {
        instruments.RestoreInitialAll();
        document->UpdateTreeAndView();
    }
    return accepted;
}

// The network knows the dialog only while it is open. The pointer has to be cleared before
// returning, since the dialog lives on the caller's stack and would otherwise be left dangling.
// The caller can still read the dialog's members afterwards.
bool Tarvo::ShowDialog(DTarvo& dialog)
{
    SetDialog(&dialog);
    DlgFontCode::PreModalWithFont(&dialog, DTarvo::IDD);
    const bool accepted = dialog.DoModal() == IDOK;
    SetDialog(nullptr);
    return accepted;
}

// Instruments keep their solved placement only if the dialog was accepted and the transforms are
// wanted; in every other case they return to the initial one. A composite group can therefore be
// made from the solved points while the instruments go back. Scaling is logged before the
// transforms are applied to the job. Tree and view are refreshed in all cases, Cancel included.
bool Tarvo::ApplyResults(bool accepted, const TarvoApplyChoices& choices)
{
    if (accepted && choices.applyTransforms)
        instruments.LogScalingAll();
    else
        instruments.RestoreInitialAll();
    if (accepted) {
        CStringArray lines;
        if (choices.makeCompositeGroup) {
            MakeCompositeGroup(choices.compositeGroupName, choices.copyUncertaintyFields, nullptr);
            lines.Add("Composite group created,");
        }
        if (choices.applyTransforms) {
            ApplyInstrumentTransforms();
            lines.Add("Instrument transforms from Tarvo applied to instruments in job.");
        }
        if (choices.deactivateZeroWeighted) {
            lines.Add("Measurements weighted zero in Tarvo deactivated in VX job database:");
            DeactivateZeroWeightedMeasurements(lines);
        }
        // With no choice ticked there are no lines, and the log gets no entry.
        if (lines.GetSize() > 0)
            document->AddLogEntryWithLines(BKWLang.Get("Tarvo results applied."), lines, LogEntry::eDataChange);
    }
    document->UpdateTreeAndView();
    return accepted;
}

// Writes the network points of nonzero weight into a group, either replacing an existing one or
// making a new one. A blank name does nothing, nor does a null collection when there is no active
// one to stand in for it. With copyFields false, the targets of a replaced group lose their
// uncertainty fields.
void Tarvo::MakeCompositeGroup(const CString& name, bool copyFields, Collection* collection)
{
    CString trimmed = name;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return;
    if (!collection)
        collection = document->GetDatabase().GetActiveCollection();
    if (!collection)
        return;
    CollectionBlobs& blobs = collection->GetBlobs();
    BlobIndex existing;
    Container* group = nullptr;
    // The question comes up only if the group exists. After "No", group stays null and the code
    // below makes a new group under a free name.
    if (blobs.FindGroup(name, existing) &&
        AfxMessageBox(BKWLang.Get("Composite Group already exists.  Replace?\n(NO will make a new group)"),
                      MB_YESNO) == IDYES)
        group = static_cast<Container*>(blobs.GetAt(existing));

    // Returns the first point of nonzero weight whose name matches, or null. A target whose point
    // is weighted 0 thus counts as unmatched and is deleted from a replaced group.
    auto matchOf = [this](const CString& pointName) -> const TarvoPoint* {
        for (int p = 0; p < points.GetSize(); ++p)
            if (points.GetAt(p)->weight != 0.0 && StringHelper::NameCompare(pointName, points.GetAt(p)->name))
                return points.GetAt(p);
        return nullptr;
    };
    // Matching targets are overwritten in place rather than deleted and added again. Unmatched
    // ones are only noted during the walk and deleted after it, so that the indices stay valid
    // while the loop runs.
    if (group) {
        BKWObArray<TargetRef> unmatched;
        ContainerTargetArray& targets = group->GetTargets();
        for (unsigned long t = 0; t < targets.GetSize(); ++t) {
            Target& target = *targets.GetTarget(TargetIndex(int(t)));
            if (const TarvoPoint* match = matchOf(target.GetName())) {
                *target.GetPosition() = match->position;
                if (copyFields)
                    target.GetUncertaintyField() = match->uncertaintyField;
                else
                    target.GetUncertaintyField().DeleteAll();
            } else {
                unmatched.Add(new TargetRef(group->GetRef(), TargetIndex(int(t))));
            }
        }
        if (unmatched.GetSize() > 0)
            document->DeleteTargets(unmatched, false);
    } else {
        // Appends "*" until the name is free: if "Fit" and "Fit*" exist, the new group becomes
        // "Fit**".
        CString unique = name;
        BlobIndex found;
        while (blobs.FindGroup(unique, found))
            unique += "*";
        group = static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(unique, true)));
    }
    // Serves both branches. A new group receives all points of nonzero weight, a replaced one only
    // those it lacks, since points found by name were updated above.
    for (int p = 0; p < points.GetSize(); ++p) {
        const TarvoPoint& point = *points.GetAt(p);
        TargetIndex index;
        if (point.weight == 0.0 || group->GetTargets().FindTarget(point.name, index))
            continue;
        index = group->AddTarget(point.position, point.name, 0.0);
        if (copyFields)
            group->GetTargets().GetTarget(index)->GetUncertaintyField() = point.uncertaintyField;
    }
    // Needed with copyFields false too, because clearing or deleting targets also changes which
    // uncertainty fields exist.
    document->ComputeUncertaintyFieldScale();
}

// Returns the number of instruments in the network, not the number that moved.
int Tarvo::ApplyInstrumentTransforms()
{
    for (int i = 0; i < instruments.GetCount(); ++i)
        instruments.GetAt(i)->ApplyToJob();
    return instruments.GetCount();
}

// Adds its lines below the heading that ApplyResults has already put into the list.
void Tarvo::DeactivateZeroWeightedMeasurements(CStringArray& lines)
{
    points.ApplyExclusionsToJob(lines);
}
