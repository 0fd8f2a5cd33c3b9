// Evaluation of a GD&T check through the engine: iterations that move the measured points by the
// fitted datum frame until the fit settles.
#include "gdt/GDTCheckBase.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/settings/VXJobUnitsProfile.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumList.h"
#include "gdt/GDTDatumAlignmentCheck.h"
#include "gdt/GDTEvaluationCounter.h"
#include "gdt/GDTFeatureSurface.h"
#include "gdt/OstregaUnitsProfile.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/Feature.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/tolerances/ToleranceKind.h"
#include "gdtengine/tolerances/WithDatums.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/MonitorDuration.h"

#include <cmath>
#include <ctime>

namespace
{
// A datum frame's motion differs by more than this between iterations while the fit still moves.
constexpr double kSettledMotion = 0.0001;
// Iterations that always follow one another when the tolerance has a datum frame.
constexpr int kAlwaysRepeated = 3;

// Traces the transform's translation and rotation in the six places of `format`.
void TraceMotion(const char* format, const Transform& transform)
{
    if (!GDTFeatureBase::IsTracing())
        return;
    Vector translation, rotation;
    transform.GetTranslationRotation(translation, rotation);
    CString text;
    text.Format(format, translation.x, translation.y, translation.z, rotation.x, rotation.y, rotation.z);
    GDTFeatureBase::Trace(text);
}

// Lists the rotation rows with the translation as fourth column, then the six parameters, in
// engine units. The 17 significant digits of %.16e are enough to restore each double exactly.
CString EngineFrameText(const char* title, const GDTAnalysis::CTransform& frame)
{
    CString text = title, row;
    const GDTAnalysis::CVector t = frame.Translation();
    const double translation[3] = {t.GetX(), t.GetY(), t.GetZ()};
    for (int r = 0; r < 3; ++r) {
        row.Format("\t\t%.16e\t%.16e\t%.16e\t%.16e\n", frame.R(r, 0), frame.R(r, 1), frame.R(r, 2), translation[r]);
        text += row;
    }
    double tx, ty, tz, rx, ry, rz;
    frame.GetParameters(tx, ty, tz, rx, ry, rz);
    row.Format("\t\ttx=%.16e,ty=%.16e,tz=%.16e\n\t\trx=%.16e,ry=%.16e,rz=%.16e\n", tx, ty, tz, rx, ry, rz);
    return text + row;
}

// The text goes in as an argument rather than as part of the format, so a percent sign in a check
// name or engine message is printed as it stands.
void Trace(const char* format, const CString& name)
{
    if (!GDTFeatureBase::IsTracing())
        return;
    CString line;
    line.Format(format, name.GetString());
    GDTFeatureBase::Trace(line);
}

void TraceIteration(const char* format, const CString& name)
{
    if (!GDTFeatureBase::IsTracing())
        return;
    CString line;
    line.Format(format, name.GetString(), GDTEvaluationCounter);
    GDTFeatureBase::Trace(line);
}

// Prefers the check's own document and falls back to the current one. The answer can still be
// null, so callers test it.
CTDoc* DocumentOf(const FeatureCheckBase& check)
{
    CTDoc* doc = check.GetDocument();
    return doc ? doc : GetCurrentDoc();
}
} // namespace

// RestoreFeatureSets is virtual, but from this destructor the call reaches only the empty base
// version. A derived class that sets features aside has to put them back before its own part is
// destroyed.
GDTCheckBase::~GDTCheckBase()
{
    ReleaseEngineObjects();
}

// The frames stay in engine units, since AttachDatums hands them back to the engine unconverted.
// They remain in force until the next Evaluate clears the flag.
void GDTCheckBase::SetOverrideFrame(const GDTAnalysis::CTransform& nominal, const GDTAnalysis::CTransform& actual)
{
    m_overrideFrame = 1;
    m_overrideNominalFrame = nominal;
    m_overrideActualFrame = actual;
}

int GDTCheckBase::Evaluate()
{
    if (!FeatureCheckBase::Evaluate())
        return 0;
    CString timingName;
    timingName.Format("GD&T Evaluate [%s]", m_name.GetString());
    const MonitorDuration timing(timingName);
    if (GDTFeatureBase::IsTracing()) {
        Trace("************************ BEGIN Evaluate - \"%s\"\n", m_name);
        CString line;
        line.Format("evaluating %s: %s\n", GetRuntimeClass()->m_lpszClassName, m_name.GetString());
        GDTFeatureBase::Trace(line);
        char stamp[32];
        const std::time_t now = std::time(nullptr);
        std::strftime(stamp, sizeof stamp, "%Y.%m.%d @ %H:%M:%S", std::localtime(&now));
        line.Format("%s\n", stamp);
        GDTFeatureBase::Trace(line);
    }

    // These fields are cleared per run rather than per iteration. m_datumFrameFlag in particular
    // is only ever set by TakeDatumFrames, so without this reset the answer of an earlier run
    // would decide whether this one iterates.
    m_measuredValue = m_outOfTolerance = 0.0;
    m_hasOutOfTolerance = 0;
    m_lowerTierMeasuredValue = m_lowerTierOutOfTolerance = 0.0;
    m_lowerTierHasOutOfTolerance = 0;
    m_nominalDatumFrame.SetIdentity();
    m_actualDatumFrame.SetIdentity();
    m_fitTransform.SetIdentity();
    m_datumFrameFlag = 0;
    m_datumResiduals.clear();
    DeleteFeatureResults();
    m_overrideFrame = 0;
    // The counter numbers the iterations and appears in traces and debug names; the mark is the
    // count from which the repeat rule and the iteration limit are measured.
    GDTEvaluationCounter = GDTEvaluationMark = 0;
    // With m_keepPointTransform set, a transform given through SetPointTransform survives as the
    // starting position.
    if (!m_keepPointTransform)
        m_pointTransform.SetIdentity();
    m_previousMaxMotion = 0.0;
    CTDoc* doc = DocumentOf(*this);
    if (m_evaluationMode == OrdinaryCheck && doc)
        doc->ClearPointEntries();

    for (;;) {
        // The tracker has to start empty for each iteration, because ProcessIterationResults
        // compares this iteration's largest motion with that of the previous one.
        m_motionTracker.Clear();
        if (!EvaluateIteration() || m_messages.GetSize() != 0)
            break;
        ++GDTEvaluationCounter;
        // With the mark at 0, iterations run at counts 0 to 9. If the tenth still wants another,
        // the counter reaches 10 and the run ends with the message, which makes Evaluate answer 0.
        if (GDTEvaluationCounter - GDTEvaluationMark >= MaxIterations) {
            m_messages.Add(BKWLang.Get("Maximum number of GD&T evaluations run without settling on a result"));
            break;
        }
    }
    m_motionTracker.Clear();
    if (m_evaluationMode == OrdinaryCheck && doc)
        doc->ClearPointEntries();
    Trace("************************ END Evaluate - \"%s\"\n", m_name);
    if (GDTFeatureBase::IsDebugging() && doc)
        doc->UpdateTreeAndView();
    return m_messages.GetSize() != 0 ? 0 : m_pointsAssociated;
}

int GDTCheckBase::EvaluateIteration()
{
    // The name of the iteration's timing scope, or of one of its phases (a scope keeps the name's text).
    auto phaseName = [this](const char* format) {
        CString name;
        name.Format(format, m_name.GetString(), GDTEvaluationCounter);
        return name;
    };
    const CString iterationName = phaseName("GD&T Evaluate [%s] - EvaluateIteration %d");
    const MonitorDuration timing(iterationName);
    CTDoc* doc = DocumentOf(*this);

    // Before the first iteration of an ordinary check with datums, a separate datum alignment
    // supplies a starting transform, so that the iterations begin near the fit. If it fails, the
    // point transform stays as Evaluate left it and the check goes on; the alignment's messages
    // are traced but not added to the check's own.
    if (GDTEvaluationCounter == 0 && m_evaluationMode == OrdinaryCheck && m_datums.GetDatumCount() > 0 && doc) {
        const CString alignmentName = phaseName("GD&T Evaluate [%s] - EvaluateIteration %d - Initial Datum Alignment");
        const MonitorDuration alignmentTiming(alignmentName);
        CStringArray alignmentMessages;
        const GDTCheckBase* alignment =
            doc->AlignToDatums(m_datums, alignmentMessages, 1) ? doc->GetDatumAlignmentCheck() : nullptr;
        if (alignment) {
            m_pointTransform = alignment->m_pointTransform;
            TraceMotion("=> Initial Stand-Alone Datum Alignment succeeded; using the result as an initial point "
                        "transform for evaluation\n\ttx=%.16e,ty=%.16e,tz=%.16e\n\trx=%.16e,ry=%.16e,rz=%.16e\n",
                        m_pointTransform);
            // An override frame taken over here replaces the datum labels in AttachDatums and
            // makes ProcessIterationResults stop after one iteration.
            if (alignment->m_overrideFrame)
                SetOverrideFrame(alignment->m_overrideNominalFrame, alignment->m_overrideActualFrame);
            m_previousMaxMotion = alignment->m_previousMaxMotion;
            ++GDTEvaluationCounter;
        } else if (GDTFeatureBase::IsTracing()) {
            GDTFeatureBase::Trace("=> Initial Stand-Alone Datum Alignment failed; starting with identity point "
                                  "transform\n");
            for (INT_PTR i = 0; i < alignmentMessages.GetSize(); ++i)
                Trace("=> Ostrega Message: %s\n", alignmentMessages[i]);
        }
        // Moving the mark keeps the count used up by the alignment out of the limit. If the
        // counter stands at 5 here, the limit is reached at 15, and the iterations that repeat
        // unconditionally are 5, 6 and 7.
        GDTEvaluationMark = GDTEvaluationCounter;
    }
    TraceIteration("********************************** BEGIN EvaluateIteration - \"%s\" -- %d\n", m_name);

    // The check itself, then in an ordinary evaluation the other GD&T checks of its list.
    std::vector<GDTCheckBase*> checks{this};
    // This check must stay at index 0: the preparation below treats that entry as the one that has
    // to succeed, and only its tolerance is evaluated. The cast drops list entries that are not
    // GD&T checks.
    if (m_evaluationMode == OrdinaryCheck && m_owner)
        for (unsigned long i = 0; i < m_owner->GetSize(); ++i)
            if (auto* other = dynamic_cast<GDTCheckBase*>(m_owner->BKWObArray<FeatureCheckBase>::GetAt(i));
                other && other != this)
                checks.push_back(other);
    TraceMotion("Point Transform to be used for this iteration\n\ttx=%.16e,ty=%.16e,tz=%.16e\n\trx=%.16e,ry=%.16e,"
                "rz=%.16e\n",
                m_pointTransform);

    bool prepared = true;
    {
        const CString prepareName = phaseName("GD&T Evaluate [%s] - EvaluateIteration %d - Prepare Ostrega Objects");
        const MonitorDuration prepareTiming(prepareName);
        for (size_t i = 0; i < checks.size(); ++i) {
            // The other checks take this check's transform so that their points are moved in the
            // same way. A failure among them is ignored, and any message they add stays in their
            // own list.
            if (i > 0)
                checks[i]->m_pointTransform = m_pointTransform;
            if (!checks[i]->PrepareEngineObjects(i == 0) && i == 0) {
                prepared = false;
                break;
            }
        }
    }

    int another = 0;
    // Preparation can add a message and still report success; such a message also prevents the
    // evaluation.
    if (prepared && m_messages.GetSize() == 0) {
        const CString evaluateName = phaseName("GD&T Evaluate [%s] - EvaluateIteration %d - Ostrega Evaluate()");
        const MonitorDuration evaluateTiming(evaluateName);
        const bool evaluated = m_engineTolerance->Evaluate();
        GDTFeatureBase::LogFeaturePool();
        CStringArray engineMessages;
        CollectEngineMessages(engineMessages);
        if (GDTFeatureBase::IsTracing()) {
            Trace("=> Evaluate() returned %s\n", evaluated ? "TRUE" : "FALSE");
            for (INT_PTR i = 0; i < engineMessages.GetSize(); ++i)
                Trace("=> Ostrega Msg: %s\n", engineMessages[i]);
        }
        // Engine messages reach the check only when the evaluation fails. After a successful one
        // they are merely traced, because any message in m_messages ends the loop and makes
        // Evaluate answer 0.
        if (evaluated) {
            m_status = m_engineTolerance->GetStatus() == 1 ? passed : failed;
            Trace("=> Eval Status == %s\n", m_status == passed ? "PASSED" : "FAILED");
            another = ProcessIterationResults(m_engineTolerance);
        } else {
            m_messages.Append(engineMessages);
            m_status = incomplete;
        }
    }

    // Release comes after the results are read, because filing them needs the pool, and before the
    // pool is cleared, so that the tolerances let go of their features first. It also covers
    // checks that were skipped or failed to prepare, for which there is little or nothing to free.
    for (GDTCheckBase* check : checks)
        check->ReleaseEngineObjects();
    GDTFeatureBase::ClearFeaturePool();
    if (prepared)
        TraceIteration("********************************** END EvaluateIteration - \"%s\" -- %d\n", m_name);
    return another;
}

// Tells whether a secondary check can be built purely from features that are already in the pool.
// A reference without a datum, or a datum without a feature, counts as unavailable; a check with
// neither features nor datums passes.
bool GDTCheckBase::AllDependenciesPooled()
{
    for (unsigned long i = 0; i < m_features.GetSize(); ++i)
        if (!m_features[i].IsPooled())
            return false;
    const DatumList* tiers[3] = {&m_datums.GetPrimary(), &m_datums.GetSecondary(), &m_datums.GetTertiary()};
    for (const DatumList* tier : tiers)
        for (unsigned long i = 0; i < tier->GetPairs().GetSize(); ++i) {
            const DatumBase* datum = tier->GetPairs()[i].GetDatum();
            if (!datum || !datum->GetFeature() ||
                !datum->GetFeature()->IsPooled())
                return false;
        }
    return true;
}

// Runs in a fixed order: points are assigned to features, PrepareFeatureSets may then set a
// feature and its points aside, and only the remaining features are built into the engine feature.
// The first two failure exits free nothing themselves; EvaluateIteration releases every check at
// its end, which also restores the feature sets.
int GDTCheckBase::PrepareEngineObjects(bool first)
{
    // Skipping counts as success and leaves the check without engine objects. Only the checks that
    // accompany the evaluated one can be skipped.
    if (!first && !AllDependenciesPooled()) {
        Trace("=> skipping obj creation, one or more dependent features are not available, %s\n", m_name);
        return 1;
    }
    AssociatePointsToFeatures();
    if (!PrepareFeatureSets())
        return 0;
    m_engineTolerance = CreateEngineTolerance(m_messages);
    if (!m_engineTolerance) {
        m_messages.Add(BKWLang.Get("Unable to create GD&T Annotation object"));
        return 0;
    }
    const bool patternFailed = !BuildEngineFeature();
    // A check without features goes on with no engine feature. Otherwise the feature must exist
    // and the pattern must be complete: with two of three members built there is a pattern, but
    // the step still fails.
    if (m_features.GetSize() == 0 || (m_engineFeature && !patternFailed)) {
        if (m_engineFeature) {
            m_engineFeature->Solve();
            m_engineTolerance->SetFeature(m_engineFeature);
        }
        if (AttachDatums())
            return 1;
    } else {
        m_messages.Add(BKWLang.Get("Unable to create GD&T feature object(s)"));
    }
    ReleaseEngineObjects();
    return 0;
}

// Answers 0 only when a pattern lacks a member. Other failures answer 1 and leave m_engineFeature
// null, so the caller has to test both.
int GDTCheckBase::BuildEngineFeature()
{
    // A feature without a point set gets the shared empty list instead of an index past the end.
    const auto pointsOf = [this](unsigned long feature) -> const BKWObArray<PointBucketPoint>& {
        static const BKWObArray<PointBucketPoint> none;
        return feature < m_featurePointSets.GetSize() ? m_featurePointSets[feature].m_points : none;
    };
    const unsigned long count = m_features.GetSize();
    // A single feature is handed to the engine directly; a pattern is made only for two or more.
    if (count == 1) {
        m_engineFeature =
            m_features[0].BuildEngineFeature(pointsOf(0), m_pointTransform, m_motionTracker, m_messages, 0, false);
        return 1;
    }
    if (count == 0)
        return 1;

    int withoutPoints = 0;
    for (unsigned long i = 0; i < count; ++i)
        if (pointsOf(i).GetSize() == 0)
            ++withoutPoints;
    // One feature without points is enough to give up the whole pattern. With m_engineFeature left
    // null, the caller adds its own message after this one.
    if (withoutPoints > 0) {
        CString message;
        message.Format(BKWLang.Get("%d %s"), withoutPoints, BKWLang.Get("Features Failed to Associate with any Measurements"));
        m_messages.Add(message);
        return 1;
    }
    // The check owns the pattern but not its members: ReleaseEngineObjects deletes m_enginePattern
    // and merely clears m_engineFeature, which below is the pattern's own feature interface.
    m_enginePattern = new GDTAnalysis::CGDTPattern;
    std::vector<GDTAnalysis::IGDTObject*> members;
    for (unsigned long i = 0; i < count; ++i)
        if (GDTAnalysis::IGDTFeature* member =
                m_features[i].BuildEngineFeature(pointsOf(i), m_pointTransform, m_motionTracker, m_messages, 0, false))
            members.push_back(member);
    const int notBuilt = int(count - members.size());
    if (notBuilt > 0) {
        CString message;
        message.Format("%s %d %s", BKWLang.Get("Unable to create"), notBuilt, BKWLang.Get("sub-features in pattern"));
        m_messages.Add(message);
    }
    if (!members.empty()) {
        m_enginePattern->SetName(GDTAnalysis::CMyString(BKWLang.Get("Pattern").GetString()));
        m_enginePattern->SetSubFeatures(members);
        void* answer = nullptr;
        if (m_enginePattern->QueryInterface(GDTIds::Feature, &answer) && answer)
            m_engineFeature = GDTAnalysis::AsFeature(static_cast<GDTAnalysis::IGDTObject*>(answer));
    }
    return notBuilt == 0 ? 1 : 0;
}

// Asks the tolerance for the interface first and falls back on a cast of the tolerance itself.
// Null means that it takes no datums, which AttachDatums accepts as success.
GDTAnalysis::IGDTWithDatums* GDTCheckBase::FindDatumInterface() const
{
    if (!m_engineTolerance)
        return nullptr;
    void* answer = nullptr;
    if (m_engineTolerance->QueryInterface(GDTIds::WithDatums, &answer) && answer)
        return dynamic_cast<GDTAnalysis::IGDTWithDatums*>(GDTAnalysis::AsAnnotation(answer));
    return dynamic_cast<GDTAnalysis::IGDTWithDatums*>(m_engineTolerance);
}

int GDTCheckBase::AttachDatums()
{
    // A surface datum alignment is evaluated without datums even if its tolerance could take them.
    // That is why ProcessIterationResults looks the interface up again instead of testing
    // m_datumInterface.
    m_datumInterface = m_evaluationMode == SurfaceDatumAlignment ? nullptr : FindDatumInterface();
    if (!m_datumInterface)
        return 1;
    // The override frame stands in for the datums, so no labels are built and the label lists stay
    // empty.
    if (m_evaluationMode == OrdinaryCheck && m_overrideFrame) {
        GDTFeatureBase::Trace("=> Using Override DRF from surface datum alignment\n");
        m_datumInterface->SetOverrideDRF(true, m_overrideNominalFrame, m_overrideActualFrame);
        return 1;
    }
    const DatumList* tiers[3] = {&m_datums.GetPrimary(), &m_datums.GetSecondary(), &m_datums.GetTertiary()};
    std::vector<int> codes[3];
    for (int t = 0; t < 3; ++t)
        if (!BuildDatumLabels(*tiers[t], m_datumLabels[t], codes[t], m_labelOwners))
            return 0;
    // A tier the tolerance refuses (its labels and codes not in step) fails the step rather than
    // leaving the tolerance its old datums.
    if (!m_datumInterface->SetPrimaryDatums(CollectDatumInterfaces(m_datumLabels[0]), codes[0]) ||
        !m_datumInterface->SetSecondaryDatums(CollectDatumInterfaces(m_datumLabels[1]), codes[1]) ||
        !m_datumInterface->SetTertiaryDatums(CollectDatumInterfaces(m_datumLabels[2]), codes[2]))
        return 0;
    return 1;
}

int GDTCheckBase::BuildDatumLabels(const DatumList& list, std::vector<GDTAnalysis::CGDTDatum*>& labels,
                                   std::vector<int>& codes, std::map<GDTAnalysis::CGDTDatum*, DatumBase*>& owners)
{
    const bool alignment = dynamic_cast<const GDTDatumAlignmentCheck*>(this) != nullptr;
    for (unsigned long i = 0; i < list.GetPairs().GetSize(); ++i) {
        const DatumMaterialPair& reference = list.GetPairs()[i];
        DatumBase* datum = reference.GetDatum();
        if (!datum)
            return 0; // a datum deleted since the check named it
        // The label is recorded before it is built, so that ReleaseDatumLabels also frees one
        // whose build fails. Label and modifier code are added as a pair, which keeps both lists
        // in step by index.
        auto* label = new GDTAnalysis::CGDTDatum;
        owners[label] = datum;
        labels.push_back(label);
        codes.push_back(reference.GetModifier().GetEngineCode());
        if (!datum->BuildEngineDatum(label, m_pointTransform, m_motionTracker, m_messages, alignment ? 1 : 0))
            return 0;
    }
    return 1;
}

// A label that does not answer is left out. Three labels with one silent give two interfaces
// against three codes, a mismatch that AttachDatums relies on the tolerance to refuse.
std::vector<GDTAnalysis::IGDTDatum*>
GDTCheckBase::CollectDatumInterfaces(const std::vector<GDTAnalysis::CGDTDatum*>& labels)
{
    std::vector<GDTAnalysis::IGDTDatum*> interfaces;
    for (GDTAnalysis::CGDTDatum* label : labels) {
        void* answer = nullptr;
        if (label->QueryInterface(GDTIds::DatumType, &answer) && answer)
            interfaces.push_back(static_cast<GDTAnalysis::CGDTDatum*>(answer));
    }
    return interfaces;
}

void GDTCheckBase::ReleaseDatumLabels()
{
    for (std::vector<GDTAnalysis::CGDTDatum*>& tier : m_datumLabels) {
        for (GDTAnalysis::CGDTDatum* label : tier) {
            // The label is detached while it still exists; the owner map, keyed by the same
            // pointers, is emptied once all of them are deleted.
            DatumBase::DetachEngineDatum(label);
            delete label;
        }
        tier.clear();
    }
    m_labelOwners.clear();
    m_datumInterface = nullptr;
}

// Can run several times in a row: a failed preparation calls it, then EvaluateIteration, then the
// destructor. Pointers are therefore cleared after deletion, and an override of RestoreFeatureSets
// has to accept a call with nothing set aside.
void GDTCheckBase::ReleaseEngineObjects()
{
    RestoreFeatureSets();
    ReleaseDatumLabels();
    if (m_engineTolerance) {
        // The tolerance drops its feature before it is deleted, because the feature belongs to the
        // pattern or was built by a feature of the check.
        m_engineTolerance->SetFeature(nullptr);
        delete m_engineTolerance;
        m_engineTolerance = nullptr;
    }
    delete m_enginePattern;
    m_enginePattern = nullptr;
    m_engineFeature = nullptr;
}

int GDTCheckBase::ProcessIterationResults(GDTAnalysis::IGDTAnnotation* tolerance)
{
    m_measuredValue = 0.0;
    m_nominalDatumFrame.SetIdentity();
    m_actualDatumFrame.SetIdentity();
    m_fitTransform.SetIdentity();
    GDTAnalysis::CTransform nominal, actual, fit;
    double measured = 0.0;
    if (!ReadEngineResults(tolerance, nominal, actual, fit, measured)) {
        m_messages.Add(BKWLang.Get("Failed to extract results from GD&T check"));
        return 0;
    }
    int another = 0;
    // Without a datum frame there is no fit to refine, so the first iteration is final.
    if (m_datumFrameFlag) {
        const double maxMotion = m_motionTracker.GetMaxMotion();
        // What is tested is the change in the largest motion, not its size. Motions of 0.02130 and
        // then 0.02125 differ by 0.00005, which is below 0.0001 and settles the fit, although the
        // motion itself is larger.
        const double delta = std::fabs(maxMotion - m_previousMaxMotion);
        const bool tracing = GDTFeatureBase::IsTracing();
        if (tracing) {
            CString text;
            text.Format("Datum Fit Info\n\tMaxMotion (this iter) = %.16e\n\tMaxMotion (prev iter) = %.16e\n\tDelta = "
                        "%.16e\n",
                        maxMotion, m_previousMaxMotion, delta);
            GDTFeatureBase::Trace(text +
                                  "Datum Fit Info Generated from this Iteration (to be used for the next "
                                  "iteration)\n" +
                                  EngineFrameText("\tNominal Datum from Ostrega\n", nominal) +
                                  EngineFrameText("\tActual Datum from Ostrega\n", actual) +
                                  EngineFrameText("\tFit From Actual from Ostrega\n", fit));
        }
        const char* decision;
        if (m_overrideFrame) {
            // The change is first tested in the fourth iteration after the mark; the three before
            // it repeat even when the motion has already stopped changing.
            decision = "==> break iteration, override DRF in use, iteration not necessary\n";
        } else if (GDTEvaluationCounter - GDTEvaluationMark >= kAlwaysRepeated) {
            another = delta > kSettledMotion ? 1 : 0;
            decision = another ? "==> continue iteration, additional fit motion large enough to keep going\n"
                               : "==> break iteration, additional fit motion too small to continue\n";
        } else {
            another = 1;
            decision = "==> continue iteration\n";
        }
        GDTFeatureBase::Trace(decision);
        m_previousMaxMotion = maxMotion;
        m_nominalDatumFrame = ConvertEngineTransform(nominal);
        m_actualDatumFrame = ConvertEngineTransform(actual);
        m_fitTransform = ConvertEngineTransform(fit);
        // Read from the right: the current transform moves the point, the inverse actual frame
        // expresses it in datum coordinates, then the fit and the nominal frame place it. With
        // identity rotations and fit, the nominal frame at the origin and the actual one at x =
        // 0.5, points move by -0.5 in x. All factors must be in job units, hence the conversions
        // above.
        const Transform next =
            m_nominalDatumFrame * m_fitTransform * m_actualDatumFrame.GetInverse() * m_pointTransform;
        TraceMotion("=> Resultant Eval Point Transform generated from this evaluation\n\ttx=%.16e,ty=%.16e,tz=%.16e\n"
                    "\trx=%.16e,ry=%.16e,rz=%.16e\n",
                    next);
        CTDoc* doc = DocumentOf(*this);
        if (GDTFeatureBase::IsDebugging() && doc) {
            CString name;
            BlobRef added;
            name.Format("GDTDebug-Iter%d-Nominal", GDTEvaluationCounter);
            doc->AddNamedFrame(added, m_nominalDatumFrame, name);
            name.Format("GDTDebug-Iter%d-Actual", GDTEvaluationCounter);
            doc->AddNamedFrame(added, m_actualDatumFrame, name);
        }
        // The new transform is adopted only if another iteration will use it. After the last one
        // m_pointTransform stays the transform the results were obtained with, and the residuals
        // are computed with that same one.
        if (another) {
            m_pointTransform = next;
        } else {
            ComputeDatumResiduals();
            // Keeps the engine's unconverted frames, which the initial alignment step of an
            // ordinary check then copies as its override.
            if (m_evaluationMode == SurfaceDatumAlignment && FindDatumInterface())
                SetOverrideFrame(nominal, actual);
        }
    }
    // Results of an iteration that is not the last are dropped, since the next one files a new set
    // under the same features.
    if (another) {
        DeleteFeatureResults();
    } else {
        const VXJobUnitsProfile jobUnits;
        const OstregaUnitsProfile engineUnits;
        // The engine's measured value is an angle for an angle-between check and a length for the
        // others, so the conversion follows the check kind. Until the last iteration
        // m_measuredValue stays 0.
        m_measuredValue = m_checkKind == AngleBetween ? BKWUnits::Angle::Convert(measured, engineUnits, jobUnits)
                                                      : BKWUnits::Length::Convert(measured, engineUnits, jobUnits);
        // Marks the results as valid and becomes the return value of Evaluate.
        m_pointsAssociated = 1;
    }
    return another;
}

void GDTCheckBase::ComputeDatumResiduals()
{
    m_datumResiduals.clear();
    // A surface datum alignment keeps the datums it serves in m_alignmentDatums, so its residuals
    // come from there.
    const DatumBucket& source = m_evaluationMode == SurfaceDatumAlignment ? m_alignmentDatums : m_datums;
    const DatumList* tiers[3] = {&source.GetPrimary(), &source.GetSecondary(), &source.GetTertiary()};
    CTDoc* doc = DocumentOf(*this);
    for (int t = 0; t < 3; ++t) {
        DoubleArray values;
        for (unsigned long i = 0; i < tiers[t]->GetPairs().GetSize(); ++i) {
            const DatumBase* datum = tiers[t]->GetPairs()[i].GetDatum();
            // A datum that is gone or has no feature gets no entry, so entries are to be matched
            // by datum name rather than by position. A datum without points does get one, with an
            // empty list.
            if (!datum || !datum->GetFeature())
                continue;
            // A surface datum is measured against its faces as they are now.
            if (auto* surface = dynamic_cast<GDTFeatureSurface*>(datum->GetFeature()); surface && doc)
                surface->BuildAnalysisShape(*doc);
            std::vector<std::pair<CString, double>> residuals;
            const BKWObArray<PointBucketPoint>& points = datum->GetFeaturePoints();
            for (unsigned long p = 0; p < points.GetSize(); ++p) {
                Vector moved = m_pointTransform * points[p].m_position, closest, normal;
                double distance = 0.0;
                int onEdge = 0;
                datum->GetFeature()->ProjectPoint(moved, distance, closest, normal, onEdge);
                // Takes the point's offset off along the normal. Dividing by the length allows a
                // normal that is not of unit length, and the test avoids a division by zero. With
                // the closest point at z = 0, normal (0, 0, 2), offset 1.5 and the point at z =
                // 1.52, the shift is 2 * 0.75 = 1.5 and the residual 0.02.
                if (normal.Length() > 0.0)
                    moved = moved - normal * (points[p].m_offset1 / normal.Length());
                const double residual = moved.Distance(closest);
                residuals.emplace_back(points[p].m_name, residual);
                values.Add(residual);
            }
            m_datumResiduals.emplace_back(datum->GetName(), std::move(residuals));
        }
        // The statistics cover all points of a tier together, whereas m_datumResiduals keeps them
        // per datum. A tier without points reports zeros instead of statistics over an empty
        // array.
        const bool any = values.GetSize() != 0;
        m_datumResidualMax[t] = any ? values.AbsMax() : 0.0;
        m_datumResidualMean[t] = any ? values.AverageAbs() : 0.0;
        m_datumResidualStdDev[t] = any ? values.StandardDeviation() : 0.0;
    }
}

void GDTCheckBase::DeleteFeatureResults()
{
    for (unsigned long i = 0; i < m_features.GetSize(); ++i) {
        m_features[i].GetResults().DeleteAll();
        m_features[i].GetLowerTierResults().DeleteAll();
    }
}

void GDTCheckBase::CollectEngineMessages(CStringArray& messages)
{
    const CString engine = BKWLang.Get("GD&T");
    for (const GDTAnalysis::CErrorMessage& record : *GDTAnalysis::GetErrorList()) {
        CString message;
        message.Format("%s [%s]", record.GetText().GetBuffer(), engine.GetString());
        messages.Add(message);
    }
}

// Only the translation is a length and gets converted; the rotation entries have no unit. If one
// engine unit were 0.1 job units, a translation of 25 would become 2.5 with the rotation
// unchanged.
Transform GDTCheckBase::ConvertEngineTransform(const GDTAnalysis::CTransform& frame)
{
    const VXJobUnitsProfile jobUnits;
    const OstregaUnitsProfile engineUnits;
    const GDTAnalysis::CVector t = frame.Translation();
    const double translation[3] = {t.GetX(), t.GetY(), t.GetZ()};
    double matrix[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            matrix[r][c] = frame.R(r, c);
        matrix[r][3] = BKWUnits::Length::Convert(translation[r], engineUnits, jobUnits);
    }
    Transform converted(matrix);
    converted.Normalize();
    return converted;
}
