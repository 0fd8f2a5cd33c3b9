/*
 * Moves several collections as rigid bodies so that the active relationships of the whole job fit
 * as well as possible. SetCollections opens a move on each collection, Fit may then run
 * repeatedly, and Accept or RestoreInitialState closes the move. During a fit the solver system
 * turns its parameters into body motions, re-evaluates the relationships and reads back their
 * weighted residuals. Parameters and residuals are plain arrays without labels, so the loops that
 * lay them out and those that read them must walk bodies and relationships in the same order.
 */
#include "relationships/RelationshipFitUsingCollections.h"

#include "app/ParallelProcessingWrapper.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "fitting/DRelFitCollections.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/GenVec.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/StopNow.h"
#include "olmarek/SystemWithHookeJeeves.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/ui/CWaitCursor.h"
#include "relationships/RelFitMotion.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipWrapper.h"

// The solver system of a collection fit; it lives for one call of RelationshipFitUsingCollections::Fit.
class RelationshipFittingUsingCollectionsSystem : public SystemWithHookeJeeves
{
public:
    explicit RelationshipFittingUsingCollectionsSystem(RelationshipFitUsingCollections& owner) : m_owner(owner)
    {
        m_showProgress = 0;
    }

    // Called by the solver for a set of trial parameters. A stop returns early and leaves the
    // residuals unwritten for that call, while bodies already handled stay at their trial
    // placement.
    void ComputeResiduals(double* residuals) override
    {
        const double* parameters = m_parameters.data();
        for (auto& body : m_owner.m_bodies) {
            if (!body->IsMoving())
                continue;
            // Bodies are walked in the order, and with the same skipping of fixed ones, that Fit
            // used to append the parameters. With six free degrees on the first body, a fixed
            // second and two on the third, there are eight parameters: six for the first and two
            // for the third. A degree that is not free has no parameter and relies on
            // m_startMotion.
            body->m_parameterTransform = relfit::MotionFromParameters(body->m_startMotion, body->m_free, parameters);
            body->ApplyMotion(body->m_parameterTransform.GetMotionInAltFrame(body->m_inverseDOFFrame));
            ProcessWaitingMessages();
            if (StopNow)
                return;
        }
        ProcessWaitingMessages();
        if (StopNow)
            return;
        // Evaluation waits until all moving bodies are placed, because a relationship may join two
        // of them and would otherwise mix a new placement with an old one.
        m_owner.EvaluateRelationships(false);
        m_owner.WriteResiduals(residuals, GetResidualCount());
    }

    int Update(double rms) override
    {
        // Refreshes the owner's display first, then leaves the decision about the iteration to the
        // base class by returning its result.
        m_owner.OnFitIteration();
        return SystemWithHookeJeeves::Update(rms);
    }

private:
    RelationshipFitUsingCollections& m_owner;
};

void RelationshipFitUsingCollections::SetCollections(BKWObArray<CollectionRef> collections)
{
    ClearCollections();
    for (unsigned long i = 0; i < collections.GetSize(); ++i) {
        auto body = std::make_unique<RelationshipFitCollectionBody>(*this, CollectionRef(collections[i]));
        if (Collection* collection = body->GetCollection()) {
            // Opens the move that ApplyMotion works from. It has to be closed by Accept or
            // RestoreInitialState, both of which also restore the instrument associations cleared
            // here. A collection that is gone still gets a body, but has nothing to open.
            collection->BeginMoveAll();
            collection->GetBlobs().ClearInstrumentAssociations();
        }
        body->ComputeDOFFrame();
        m_bodies.push_back(std::move(body));
    }
}

// Visits the relationships of all collections in the job, not just of those being fitted, since
// one stored elsewhere can still refer to a moving object.
void RelationshipFitUsingCollections::ForEachRelationship(const std::function<void(Relationship&)>& visit) const
{
    const CollectionArray& database = m_doc.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const RelationshipWrapper& list = database.GetAt(c)->GetRelationships();
        for (int i = 0; i < list.GetCount(); ++i)
            visit(*list.GetAt(i));
    }
}

void RelationshipFitUsingCollections::EvaluateRelationships(bool all)
{
    ForEachRelationship([all](Relationship& relationship) {
        if (all || relationship.IsActiveInFit())
            relationship.EvaluateIfNeeded();
    });
}

// Counts the residuals that the relationships hold at this moment, so they must have been
// evaluated before. Both outputs are filled even when the answer is false, which means there is
// nothing to move or nothing to minimize.
bool RelationshipFitUsingCollections::CountProblemSize(int& parameters, int& equations) const
{
    parameters = 0;
    for (const auto& body : m_bodies)
        if (body->IsMoving())
            parameters += body->CountFreeDegrees();
    equations = 0;
    ForEachRelationship([&equations](Relationship& relationship) {
        if (relationship.IsActiveInFit())
            equations += relationship.GetResiduals().GetSize();
    });
    return parameters >= 1 && equations >= 1;
}

// Uses its own loops instead of ForEachRelationship because it must be able to leave midway on a
// stop. On false the rest of the buffer is not filled.
bool RelationshipFitUsingCollections::WriteResiduals(double* residuals, int count) const
{
    const CollectionArray& database = m_doc.GetDatabase();
    int k = 0;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const RelationshipWrapper& list = database.GetAt(c)->GetRelationships();
        for (int i = 0; i < list.GetCount(); ++i) {
            const Relationship& relationship = *list.GetAt(i);
            if (!relationship.IsActiveInFit())
                continue;
            const GenVec& components = relationship.GetResiduals();
            // The test on k protects the buffer when a relationship has gained components since
            // the count; the surplus is dropped. The weight scales the component itself, so in a
            // sum of squares a weight of 2 counts four times.
            for (int n = 0; n < components.GetSize() && k < count; ++n)
                residuals[k++] = components[n] * relationship.GetFitWeight();
            ProcessWaitingMessages();
            if (StopNow)
                return false;
        }
    }
    // A relationship that lost components since the count leaves zeros, not stale values.
    while (k < count)
        residuals[k++] = 0.0;
    return true;
}

// Returns false only when there is nothing to solve. The order matters: the frames come first
// because the start motions are expressed in them, and the evaluation comes before the count
// because the count reads its residuals.
bool RelationshipFitUsingCollections::Fit(bool direct)
{
    CWaitCursor wait;
    for (auto& body : m_bodies)
        body->ComputeDOFFrame();
    EvaluateRelationships(false);
    RelationshipFittingUsingCollectionsSystem system(*this);
    system.SetParameters(m_doc.m_optimizationParameters, 0);
    system.m_parallel = ParallelProcessingWrapper::Current().IsEnabled() ? 1 : 0;
    int parameters = 0, equations = 0;
    if (!CountProblemSize(parameters, equations))
        return false;
    // Prepare takes the equations first, the reverse of CountProblemSize; both are plain ints, so
    // the compiler would not notice a swap.
    system.Prepare(equations, parameters);
    std::size_t next = 0;
    for (auto& body : m_bodies) {
        if (!body->IsMoving())
            continue;
        // Starts from the body's current motion, so a fit continues from an earlier fit or a move
        // by hand instead of from the initial placement.
        body->m_startMotion = body->m_motion.GetMotionInAltFrame(body->m_dofFrame);
        Vector translation, rotation;
        body->m_startMotion.GetTranslationRotation(translation, rotation);
        const double start[6] = {translation.x, translation.y, translation.z, rotation.x, rotation.y, rotation.z};
        relfit::AppendParameters(system, next, start, body->m_free, m_doc.m_optimizationParameters);
    }
    if (direct)
        system.SolveHookeAndJeeves();
    else
        system.Solve();
    // Clears the stop so that it does not end later work that tests the same flag. A caller
    // therefore cannot learn from StopNow or from the return value that the fit was interrupted.
    StopNow = 0;
    return true;
}

// Keeps the collections where they are and closes the moves opened by SetCollections. The bodies
// themselves remain in the list.
void RelationshipFitUsingCollections::Accept()
{
    for (auto& body : m_bodies) {
        if (Collection* collection = body->GetCollection()) {
            collection->GetBlobs().RestoreInstrumentAssociations();
            collection->GetBlobs().EndMoveAll();
        }
    }
}

void RelationshipFitUsingCollections::RestoreInitialState()
{
    BKWProgress progress(BKWLang.Get("Restoring initial state..."));
    for (auto& body : m_bodies) {
        if (Collection* collection = body->GetCollection()) {
            collection->CancelMoveAll();
            collection->GetBlobs().RestoreInstrumentAssociations();
        }
    }
    // The view is refreshed once, after all collections are back, so no half-restored state is
    // drawn from here.
    m_doc.UpdateView();
}

void RelationshipFitUsingCollections::BuildReportLines(CStringArray& lines) const
{
    const int decimals = m_doc.m_nDecimalPlaces;
    auto rounded = [](double value) { return AdjustDoubleForRounding(value); };
    lines.Add(BKWLang.Get("Collections included in fit:"));
    for (const auto& body : m_bodies) {
        const Collection* collection = body->GetCollection();
        Vector translation, rotation;
        // These are the fit parameters in the body's DOF frame, not the world motion that was
        // applied to the collection.
        body->GetParameterTransform().GetTranslationRotation(translation, rotation);
        CString line;
        line.Format("(%s)  %s  XYZ %.*f,%.*f,%.*f  Rxyz %.*f,%.*f,%.*f",
                    BKWLang.Get(body->IsMoving() ? "Moving" : "FIXED").GetString(),
                    collection ? collection->GetName().GetString() : "", decimals, rounded(translation.x), decimals,
                    rounded(translation.y), decimals, rounded(translation.z), decimals, rounded(rotation.x), decimals,
                    rounded(rotation.y), decimals, rounded(rotation.z));
        lines.Add(line);
        lines.Add("       " + relfit::DegreesOfFreedomLine(body->GetFree()));
    }
    lines.Add("");
    lines.Add(BKWLang.Get("Relationships applied to the fit:"));
    const CollectionArray& database = m_doc.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const Collection& collection = *database.GetAt(c);
        const RelationshipWrapper& list = collection.GetRelationships();
        if (list.GetCount() == 0)
            continue;
        lines.Add(collection.GetName());
        for (int i = 0; i < list.GetCount(); ++i) {
            const Relationship& relationship = *list.GetAt(i);
            const GenVec& residuals = relationship.GetResiduals();
            CString line;
            // Relationships left out of the fit are listed too, with a blank in place of the X.
            // The maximum and RMS are taken from the residuals before weighting, and the weight
            // has four decimals whatever the job's setting is.
            line.Format("   %s %.*f  %s  %.*f  %.*f", relationship.IsIncludedInFit() ? "X" : " ", 4,
                        rounded(relationship.GetFitWeight()), relationship.GetName().GetString(), decimals,
                        rounded(residuals.AbsMax()), decimals, rounded(residuals.RMS()));
            lines.Add(line);
        }
    }
    lines.Add("");
    CString summary;
    BuildSummaryLine(summary);
    lines.Add(summary);
}

// Selects relationships with the same IsActiveInFit test as WriteResiduals, so the summary covers
// the set the solver works on.
void RelationshipFitUsingCollections::BuildSummaryLine(CString& line) const
{
    std::vector<double> components;
    ForEachRelationship([&components](Relationship& relationship) {
        if (relationship.IsActiveInFit())
            relfit::AppendResiduals(relationship, components);
    });
    line = relfit::ObjectiveLine(components, m_doc.m_nDecimalPlaces);
}

void RelationshipFitUsingCollections::UpdateMoveDialogs()
{
    for (auto& body : m_bodies)
        body->UpdateMoveDialog();
}

// Reached both from the solver's Update during a fit and from a body moved by hand in its own
// dialog, so the refresh has to work while a solve is still running.
void RelationshipFitUsingCollectionsForDialog::OnFitIteration()
{
    m_dialog.RefreshAfterStep();
}
