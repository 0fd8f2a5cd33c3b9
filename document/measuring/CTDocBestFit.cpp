// Best fit of a measured point group to a nominal one, the application of its motion to the group, to
// picked objects and instruments or to new frames, and its undo.
#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "fitting/DBestFitPoints.h"
#include "fitting/DGenBFTOptions.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/ui/CWinApp.h"

namespace
{
// Registers the three pick handlers of the best fit. BestFitPointsToPoints pairs and fits the
// points, puts motion, scale and choices into the job's best-fit record, and starts a further
// selection if objects or instruments are to follow. TransformSelectedObjects and
// TransformSelectedInstruments apply that recorded motion to their picks and add them to the
// record, from which UndoLastBestFit knows what to put back.
const bool g_bestFitBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnAnalysisBestFitTransformationPointsToPoints",
                              [](SelectionBodyCall& call) { call.doc.BestFitPointsToPoints(); });
    SelectionBodies::Register("CTDoc::TransformSelectedObjects",
                              [](SelectionBodyCall& call) { call.doc.TransformSelectedObjects(); });
    SelectionBodies::Register("CTDoc::OnSelectInstrumentsToTransform",
                              [](SelectionBodyCall& call) { call.doc.TransformSelectedInstruments(); });
    return true;
}();

constexpr int kAnimationSteps = 10;

bool UsableWeights(const CTDoc& doc, Container* group)
{
    // Weights are given per axis of the frame they were entered in, so they count only while that
    // same frame is the working frame.
    return group->GetWeights().HasWeights() && group->GetWeights().m_frame == doc.GetWorkingFrameRef();
}

// The working frame's name with a suffix, unique among the frames of the active collection.
CString FrameName(CTDoc& doc, const char* suffix)
{
    CString name;
    name.Format("%s %s", doc.m_strWorkingFrameName, BKWLang.Get(suffix));
    return doc.GetDatabase().GetActiveCollection()->GetBlobs().MakeUniqueName(name, RUNTIME_CLASS(Frame), TRUE);
}
} // namespace

// Fills the dialog with one item for each nominal point that has an actual point of the same name,
// both in working-frame coordinates. Names without a partner are left out. On false the dialog
// must not be run, though it may already hold a pair or two.
bool CTDoc::BuildBestFitPairs(DBestFitPoints& dialog, Container* nominals, Container* actuals,
                              bool announceRecalledWeights)
{
    if (IsWorkingLeftHanded()) {
        AfxMessageBox(BKWLang.Get("Cannot perform Best-Fit with a Left-Handed frame as the working frame."), MB_OK);
        return false;
    }
    const bool nominalWeights = UsableWeights(*this, nominals), actualWeights = UsableWeights(*this, actuals);
    bool recalled = false;
    const ContainerTargetArray& nominalTargets = nominals->GetTargets();
    const ContainerTargetArray& actualTargets = actuals->GetTargets();
    for (unsigned long i = 0; i < nominalTargets.GetSize(); ++i) {
        const Target* nominal = nominalTargets.BKWObArray<Target>::GetAt(i);
        if (!nominal)
            continue;
        const Target* actual = nullptr;
        // The search stops at the first actual point with a matching name; later ones of that name
        // are ignored.
        for (unsigned long j = 0; j < actualTargets.GetSize() && !actual; ++j) {
            const Target* candidate = actualTargets.BKWObArray<Target>::GetAt(j);
            if (candidate && StringHelper::NameCompare(nominal->GetName(), candidate->GetName()))
                actual = candidate;
        }
        if (!actual)
            continue;
        auto* pair = new DBestFitPoints::BestFitItem;
        pair->m_name = nominal->GetName();
        ToWorking(*nominal->GetPosition(), pair->m_nominal);
        ToWorking(*actual->GetPosition(), pair->m_actual);
        // The current position starts at the measured one, as no motion has been fitted yet.
        pair->m_current = pair->m_actual;
        // The actual group's weights decide when both groups carry usable ones.
        for (Container* source : {nominalWeights ? nominals : nullptr, actualWeights ? actuals : nullptr}) {
            if (!source)
                continue;
            const WeightSet* weights = source->GetWeights().FindWeightSet(pair->m_name);
            // A group with usable weights but no set for this name writes 1, 1, 1. Just a set
            // really found counts as recalled for the message below.
            pair->m_weights = weights ? Vector(weights->x, weights->y, weights->z) : Vector(1.0, 1.0, 1.0);
            recalled = recalled || weights;
        }
        dialog.m_pairs.Add(pair);
    }
    // Three pairs are the least that can fix a rigid motion. This refusal gives no message, unlike
    // the left-handed one.
    if (dialog.m_pairs.GetSize() < 3)
        return false;
    if (recalled && announceRecalledWeights)
        AfxMessageBox(BKWLang.Get("Previously saved Best-Fit Weights recalled from point sets."), MB_OK);
    return true;
}

// Keeps what the fit dialog asked to keep: the nominals as a new group, and the weights with
// either or both groups. What was done is gathered in one summary, shown at the end if it is not
// empty.
void CTDoc::StoreBestFitNominalsAndWeights(DBestFitPoints& dialog, Container* nominals, Container* actuals)
{
    CString summary;
    // Weights for the nominals go to this group: the new one when it was made, otherwise the
    // picked one.
    Container* nominalSide = nominals;
    if (dialog.m_makeNewGroup) {
        CollectionBlobs& blobs = GetDatabase().GetActiveCollection()->GetBlobs();
        const CString name = blobs.MakeUniqueGroupName(dialog.m_newGroupName, TRUE);
        nominalSide = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, true)));
        // The pairs hold working-frame coordinates, so the working transform takes them back to
        // world terms before they are stored.
        for (unsigned long i = 0; nominalSide && i < dialog.m_pairs.GetSize(); ++i)
            nominalSide->AddTarget(GetWorkingTransform() * dialog.m_pairs[i].m_nominal, dialog.m_pairs[i].m_name, 0.0);
        CString line;
        line.Format(BKWLang.Get("Nominals stored in new group: %s\n"), name);
        summary += line;
        if (!nominalSide)
            nominalSide = nominals;
    }
    // Old sets are dropped first, so that names missing from this fit keep no stale weights. The
    // stamped frame is what UsableWeights compares when the weights are recalled.
    auto startWeights = [this](Container* group) {
        group->GetWeights().Clear();
        group->GetWeights().m_frame = GetWorkingFrameRef();
    };
    if (dialog.m_storeWeightsWithNominals) {
        startWeights(nominalSide);
        summary += BKWLang.Get("Weights stored with Nominals.\n");
    }
    if (dialog.m_storeWeightsWithActuals) {
        startWeights(actuals);
        summary += BKWLang.Get("Weights stored with Actuals.\n");
    }
    for (unsigned long i = 0; i < dialog.m_pairs.GetSize(); ++i) {
        const DBestFitPoints::BestFitItem& pair = dialog.m_pairs[i];
        // Unit weights are not stored, because BuildBestFitPairs already assumes 1, 1, 1 for a
        // name without a set.
        if (pair.m_weights == Vector(1.0, 1.0, 1.0))
            continue;
        for (Container* group : {dialog.m_storeWeightsWithNominals ? nominalSide : nullptr,
                                 dialog.m_storeWeightsWithActuals ? actuals : nullptr}) {
            if (!group)
                continue;
            // Two groups may be storing weights for this pair, so each gets a WeightSet object of
            // its own.
            auto* set = new WeightSet;
            set->m_name = pair.m_name;
            set->Set(pair.m_weights.x, pair.m_weights.y, pair.m_weights.z);
            group->GetWeights().m_sets.Add(set);
        }
    }
    if (!summary.IsEmpty())
        AfxMessageBox(summary, MB_OK);
}

// Runs the points-to-points fit from picks 0 (nominals) and 1 (actuals). The fit dialog yields the
// motion and the options dialog says what it is applied to. The later selections run after this
// method has returned, so all they need must be in the record by then.
void CTDoc::BestFitPointsToPoints()
{
    CollectionArray& database = GetDatabase();
    BlobRef* nominalPick = m_pSelection->GetSelectedBlobRef(0);
    BlobRef* actualPick = m_pSelection->GetSelectedBlobRef(1);
    Container* nominals = nominalPick ? database.GetTargetGroup(*nominalPick) : nullptr;
    Container* actuals = actualPick ? database.GetTargetGroup(*actualPick) : nullptr;
    AutoSaveBeforeAction();
    BestFitOperationWrapper& record = GetBestFitOperation();
    // The record is reset before the picks are checked, so a refused or cancelled run does not
    // keep the previous fit's record either.
    record.Reset();
    EndSelectionMode();
    UpdateView();
    if (!nominals || !actuals)
        return;

    DBestFitPoints dialog(*this);
    if (!BuildBestFitPairs(dialog, nominals, actuals, true))
        return;
    if (dialog.DoModal() != IDOK)
        return;
    // Groups and weights are stored as soon as the fit is accepted; cancelling the options dialog
    // below does not take them back.
    StoreBestFitNominalsAndWeights(dialog, nominals, actuals);
    dialog.GetMotionInFrame(record.m_transform, record.m_scale, m_workingTransformInverse);
    record.m_description = dialog.m_scaleText;

    DGenBFTOptions options;
    DlgFontCode::PreModalWithFont(&options, DGenBFTOptions::IDD);
    // Adjusting instrument scales is on offer only if the fit was allowed to scale or a scale was
    // set. The flag has to be in place before DoModal.
    options.m_scaleAdjustmentAllowed = dialog.m_allowScale || dialog.m_scaleWasSet;
    if (options.DoModal() != IDOK)
        return;
    record.m_adjustInstrumentScale = options.m_adjustInstrumentScale ? 1 : 0;
    // TransformSelectedObjects reads this flag to decide whether an instrument selection follows
    // its own.
    record.m_instrumentsMoved = options.m_moveInstruments ? 1 : 0;

    if (options.m_moveGroup) {
        actuals->BeginMove();
        // Entering the group in the record lets UndoLastBestFit restore it and makes
        // TransformSelectedObjects pass over it if it is picked again.
        record.m_objects.Add(new BlobRef(actuals->GetRef()));
        // The group travels to its place in steps, each from the placement saved by BeginMove.
        Vector axis;
        double angle = 0.0;
        record.m_transform.GetRotation(axis, angle);
        const Vector translation = record.m_transform.GetTranslation();
        // With 10 steps, i runs from 0 to 8 and t from 0 to 8/9. For a 90 degree turn, i = 3 gives
        // t = 1/3, so 30 degrees and a third of the translation. The scale is applied in full from
        // the first step.
        for (int i = 0; i < kAnimationSteps - 1; ++i) {
            const double t = double(i) / double(kAnimationSteps - 1);
            Transform partial;
            partial.SetRotation(axis, angle * t);
            partial.SetTranslation(translation * t);
            actuals->MoveScaledFromOriginal(partial, record.m_scale, Vector());
            UpdateView();
            ProcessWaitingMessages();
        }
        // The loop stops at 8/9 of the way; this call sets the exact final placement, again from
        // the saved one, so the steps add up no rounding error.
        actuals->MoveScaledFromOriginal(record.m_transform, record.m_scale, Vector());
    }
    // One selection runs at a time. If both objects and instruments are to move, the objects come
    // first and TransformSelectedObjects starts the instrument selection.
    if (options.m_moveObjects || options.m_moveInstruments) {
        ViewHint::SelectionStart start(options.m_moveObjects ? SelectionMode::TransformSelectedObjects
                                                             : SelectionMode::SelectInstrumentsToTransform,
                                       nullptr);
        UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
    }
    BlobRef added;
    // With motion M and working frame W, this frame is inverse(M) * W. An unmoved point p has the
    // coordinates inverse(W) * M * p in it, which, scale aside, are those the moved point has in
    // the working frame.
    if (options.m_alternateFrame)
        AddNamedFrame(added, record.m_transform.GetInverse() * GetWorkingTransform(),
                      FrameName(*this, "(alt. reference)"));
    // This copy of the working frame travels with the motion: scale aside, a moved point has the
    // same coordinates in it as the unmoved point has in the working frame.
    if (options.m_copyWorkingFrame)
        AddNamedFrame(added, record.m_transform * GetWorkingTransform(), FrameName(*this, "(transformed)"));
    UpdateTreeAndView();
}

// Applies the recorded motion to the picked objects. An empty selection is allowed and goes
// straight on to the instruments, if those were asked for.
void CTDoc::TransformSelectedObjects()
{
    BestFitOperationWrapper& record = GetBestFitOperation();
    if (m_pSelection->GetSelectedCount() != 0) {
        EndSelectionMode();
        CollectionArray& database = GetDatabase();
        std::vector<Blob*> moving;
        // A pick the record moved already (the moved group among them) leaves the selection.
        for (int i = 0; i < m_pSelection->GetSelectedCount();) {
            BlobRef* pick = m_pSelection->GetSelectedBlobRef(i);
            bool moved = false;
            for (unsigned long j = 0; pick && j < record.m_objects.GetSize() && !moved; ++j)
                moved = record.m_objects[j] == *pick;
            if (moved) {
                m_pSelection->picks.DeleteAt(static_cast<unsigned long>(i));
                // The index stays put after a deletion, because the next pick has slid into this
                // position.
                continue;
            }
            if (Blob* object = pick ? database.GetBlob(*pick) : nullptr) {
                // Recording the object at once also catches a second pick of it later in the same
                // selection, so it is not moved twice.
                record.m_objects.Add(new BlobRef(*pick));
                moving.push_back(object);
            }
            ++i;
        }
        if (!moving.empty()) {
            AddLogEntry(BKWLang.Get("Transforming Selected Objects:"), LogEntry::eOperation);
            // BeginMove saves the placement that MoveScaledFromOriginal starts from and that
            // CancelMove returns to, so it must come before the move.
            for (Blob* object : moving) {
                object->BeginMove();
                AddLogEntry(object->GetFullName(), LogEntry::eOperation);
            }
            const Vector workingOrigin = GetWorkingTransform().GetTranslation();
            for (Blob* object : moving)
                object->MoveScaledFromOriginal(record.m_transform, record.m_scale, workingOrigin);
            UpdateTreeAndView();
        }
    }
    if (record.m_instrumentsMoved) {
        ViewHint::SelectionStart start(SelectionMode::SelectInstrumentsToTransform, nullptr);
        UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
    }
}

// Adds the picked instruments to the record, then moves the recorded ones by the fitted motion
// and, if chosen, multiplies their scale factors.
void CTDoc::TransformSelectedInstruments()
{
    BestFitOperationWrapper& record = GetBestFitOperation();
    EndSelectionMode();
    AddLogEntry(BKWLang.Get("Transforming Selected Instruments:"), LogEntry::eOperation);
    for (int i = 0; i < m_pSelection->GetSelectedCount(); ++i)
        if (InstrumentRef* pick = m_pSelection->GetSelectedInstrumentRef(i))
            record.m_instruments.Add(new InstrumentRef(*pick));
    // An instrument listed twice would have its scale factor multiplied twice: a fit scale of
    // 1.001 would count as 1.002001.
    record.RemoveDuplicateInstruments();
    CollectionArray& database = GetDatabase();
    std::vector<Instrument*> instruments;
    for (unsigned long i = 0; i < record.m_instruments.GetSize(); ++i)
        if (Instrument* instrument = database.GetInstrument(record.m_instruments[i]))
            instruments.push_back(instrument);
    for (Instrument* instrument : instruments) {
        instrument->BeginMove();
        AddLogEntry(instrument->GetFullName(), LogEntry::eOperation);
    }
    if (record.m_adjustInstrumentScale)
        for (Instrument* instrument : instruments) {
            // The fit's scale multiplies the factor the instrument already has: 1.0002 with a fit
            // scale of 1.0001 becomes 1.00030002.
            instrument->SetScaleFactor(instrument->GetScaleFactor() * record.m_scale);
            if (!record.m_description.IsEmpty())
                instrument->GetLog().AddEntry(record.m_description, LogEntry::eDataChange);
        }
    for (Instrument* instrument : instruments)
        instrument->ApplyMoveScaled(record.m_transform, record.m_scale, Vector());
    UpdateTreeAndView();
}

// Puts back what the last fit moved, as listed in the record. Frames, new groups and stored
// weights are not touched.
void CTDoc::UndoLastBestFit()
{
    BestFitOperationWrapper& record = GetBestFitOperation();
    CollectionArray& database = GetDatabase();
    for (unsigned long i = 0; i < record.m_instruments.GetSize(); ++i) {
        // The record holds references rather than pointers, so an instrument deleted since the fit
        // is simply skipped.
        if (!database.IsValidInstrumentRef(record.m_instruments[i]))
            continue;
        Instrument* instrument = database.GetInstrument(record.m_instruments[i]);
        instrument->GetLog().AddEntry(BKWLang.Get("Undo of Last Best-Fit Transform"), LogEntry::eHistory);
        instrument->CancelMove();
        // If the job does not move objects along with instruments, the measured points are
        // recomputed from the restored placement.
        if (!m_bMoveObjectsWithInstrument)
            instrument->RecomputeMeasuredTargets();
    }
    for (unsigned long i = 0; i < record.m_objects.GetSize(); ++i)
        if (Blob* object = database.GetBlob(record.m_objects[i]))
            object->CancelMove();
    UpdateTreeAndView();
}
