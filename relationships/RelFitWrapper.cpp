/*
 * Fits one rigid motion to a set of objects and instruments by letting a solver move them in the
 * document and read the relationships' residuals after each move. The constructor begins a move on
 * every item, and Fit then starts from the motion reached so far, so it can be run again to
 * continue. The solver works on motions in the rotation frame, while items are moved by world
 * motions, and the two frame transforms convert between them. Each motion counts from the
 * placement at the start of the move, so candidates replace one another instead of adding up.
 */
#include "relationships/RelFitWrapper.h"

#include "app/ParallelProcessingWrapper.h"
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/GenVec.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/StopNow.h"
#include "olmarek/SystemWithHookeJeeves.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/ui/CWaitCursor.h"
#include "relationships/RelFitMotion.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipWrapper.h"

#include <vector>

namespace
{
double Rounded(double value)
{
    return AdjustDoubleForRounding(value);
}
} // namespace

// The solver system of an object fit; it lives for one call of RelFitWrapper::Fit.
class RelationshipFittingSystem : public SystemWithHookeJeeves
{
public:
    explicit RelationshipFittingSystem(RelFitWrapper& owner) : m_owner(owner) { m_showProgress = 0; }

    // Turns one candidate into residuals. The parameters describe a motion in the rotation frame,
    // and the inverse frame turns it into the world motion the items need. The relationships must
    // be evaluated after the move, or the solver would get the residuals of the previous
    // candidate.
    void ComputeResiduals(double* residuals) override
    {
        m_owner.m_parameterTransform = m_owner.MotionFromParameters(m_parameters.data());
        m_owner.ApplyMotion(m_owner.m_parameterTransform.GetMotionInAltFrame(m_owner.m_inverseRotationFrame));
        m_owner.EvaluateRelationships();
        m_owner.WriteResiduals(residuals, GetResidualCount());
    }

    // The owner's hook runs first; the returned value is the base class's own.
    int Update(double rms) override
    {
        m_owner.OnFitIteration();
        return SystemWithHookeJeeves::Update(rms);
    }

private:
    RelFitWrapper& m_owner;
};

RelFitWrapper::RelFitWrapper(CTDoc& doc, RelationshipWrapper& relationships, const BKWObArray<BlobRef>& objects,
                             const BKWObArray<InstrumentRef>& instruments)
    : m_objects(objects), m_instruments(instruments), m_doc(doc), m_relationships(relationships),
      m_constructionFrame(doc.GetWorkingTransform())
{
    CollectionArray& database = m_doc.GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i) {
        // References that no longer resolve are skipped here and in every later loop over the
        // items.
        if (Blob* blob = database.GetBlob(m_objects[i])) {
            blob->BeginMove();
            blob->ClearInstrumentAssociation();
        }
    }
    for (unsigned long i = 0; i < m_instruments.GetSize(); ++i) {
        if (Instrument* instrument = database.GetInstrument(m_instruments[i]))
            instrument->BeginMove();
    }
    // Relies on the copied lists and the construction frame set by the initializers. Rotation
    // about the centroid is on by default, so this first frame is already centred on the items.
    ComputeRotationFrame();
}

void RelFitWrapper::SetDegreesOfFreedom(int x, int y, int z, int rx, int ry, int rz, int rotateAboutCentroid)
{
    const int flags[6] = {x, y, z, rx, ry, rz};
    // Any non-zero flag becomes exactly 1, which CountProblemSize needs because it adds the bytes
    // up to count the free components. A changed centroid flag affects the frame at the next
    // ComputeRotationFrame, which Fit calls itself.
    for (int i = 0; i < 6; ++i)
        m_free[i] = BYTE(flags[i] ? 1 : 0);
    m_rotateAboutCentroid = BYTE(rotateAboutCentroid ? 1 : 0);
}

void RelFitWrapper::ComputeRotationFrame()
{
    // Only the origin is replaced below; the axes stay those of the construction frame. Without
    // the centroid option, or when no item resolves, the origin stays too.
    m_rotationFrame = m_constructionFrame;
    if (m_rotateAboutCentroid) {
        CollectionArray& database = m_doc.GetDatabase();
        VectorArray centres;
        for (unsigned long i = 0; i < m_objects.GetSize(); ++i) {
            Blob* blob = database.GetBlob(m_objects[i]);
            if (!blob)
                continue;
            Vector minimum(1000000, 1000000, 1000000), maximum(-1000000, -1000000, -1000000);
            blob->GetBounds(Transform(), minimum, maximum);
            // Each object adds one box centre whatever its size: a box from (0, 0, 0) to (4, 2, 6)
            // adds (2, 1, 3). Large objects therefore pull the centroid no more than small ones.
            centres.Add((minimum + maximum) * 0.5);
        }
        for (unsigned long i = 0; i < m_instruments.GetSize(); ++i) {
            if (const Instrument* instrument = database.GetInstrument(m_instruments[i]))
                centres.Add(instrument->GetPlacement().GetTranslation());
        }
        if (centres.GetSize() > 0)
            m_rotationFrame.SetTranslation(centres.Average());
    }
    // Must be renewed with every change of the frame, since ComputeResiduals uses it to get back
    // to world motions.
    m_inverseRotationFrame = m_rotationFrame.GetInverse();
    m_rotationFrame.Debug("Relationship fit rotation frame");
}

void RelFitWrapper::EvaluateRelationships()
{
    for (int i = 0; i < m_relationships.GetCount(); ++i) {
        Relationship* relationship = m_relationships.GetAt(i);
        if (relationship->IsActiveInFit())
            relationship->EvaluateIfNeeded();
    }
}

// Counts the residuals the relationships hold at this moment, so they must have been evaluated
// before. Three free components and active relationships with 7 and 4 residuals give 3 parameters
// and 11 equations.
void RelFitWrapper::CountProblemSize(int& parameters, int& equations) const
{
    parameters = 0;
    for (BYTE free : m_free)
        parameters += free;
    equations = 0;
    for (int i = 0; i < m_relationships.GetCount(); ++i) {
        const Relationship* relationship = m_relationships.GetAt(i);
        if (relationship->IsActiveInFit())
            equations += relationship->GetResiduals().GetSize();
    }
}

void RelFitWrapper::ApplyMotion(const Transform& motion)
{
    // Kept as the current world motion, from which the report and the next Fit start.
    m_motion = motion;
    CollectionArray& database = m_doc.GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i) {
        if (Blob* blob = database.GetBlob(m_objects[i]))
            blob->MoveFromOriginal(motion);
    }
    for (unsigned long i = 0; i < m_instruments.GetSize(); ++i) {
        if (Instrument* instrument = database.GetInstrument(m_instruments[i]))
            instrument->ApplyMove(motion);
    }
}

Transform RelFitWrapper::MotionFromParameters(const double* parameters) const
{
    // The helper advances the pointer it is given, which here is only this method's own copy.
    return relfit::MotionFromParameters(m_startMotion, m_free, parameters);
}

bool RelFitWrapper::WriteResiduals(double* residuals, int count)
{
    int k = 0;
    for (int i = 0; i < m_relationships.GetCount(); ++i) {
        const Relationship* relationship = m_relationships.GetAt(i);
        if (!relationship->IsActiveInFit())
            continue;
        const GenVec& components = relationship->GetResiduals();
        // The buffer holds count values, fixed when the solver was prepared. Components a
        // relationship has gained since then are dropped instead of written past its end.
        for (int c = 0; c < components.GetSize() && k < count; ++c)
            residuals[k++] = components[c] * relationship->GetFitWeight();
        // Handling the waiting messages between relationships gives a stop request the chance to
        // arrive during a long evaluation.
        ProcessWaitingMessages();
        if (StopNow)
            return false;
    }
    // A relationship that lost components since the count leaves zeros, not stale values.
    while (k < count)
        residuals[k++] = 0.0;
    return true;
}

bool RelFitWrapper::Fit(bool direct)
{
    CWaitCursor wait;
    // The items may have moved since the last call, so the centroid is taken again before the
    // start motion is expressed in the frame.
    ComputeRotationFrame();
    // CountProblemSize below reads the residual sizes that this evaluation produces.
    EvaluateRelationships();
    RelationshipFittingSystem system(*this);
    system.SetParameters(m_doc.m_optimizationParameters, 0);
    system.m_parallel = ParallelProcessingWrapper::Current().IsEnabled() ? 1 : 0;
    int parameters = 0, equations = 0;
    CountProblemSize(parameters, equations);
    if (equations < 1)
        return false;
    // Sizes the solver, and must come before AppendParameters, which fills the parameters by
    // index.
    system.Prepare(equations, parameters);
    // The start is the motion already reached, seen in the new rotation frame. Locked components
    // keep these start values during the whole fit, so locking X after an earlier fit freezes X
    // where it is, not at zero.
    m_startMotion = m_motion.GetMotionInAltFrame(m_rotationFrame);
    m_motion.Debug("Relationship fit motion");
    m_startMotion.Debug("Relationship fit start motion");
    Vector translation = m_startMotion.GetTranslation(), rotation;
    m_startMotion.GetRotation(rotation);
    const double start[6] = {translation.x, translation.y, translation.z, rotation.x, rotation.y, rotation.z};
    std::size_t next = 0;
    relfit::AppendParameters(system, next, start, m_free, m_doc.m_optimizationParameters);
    if (direct)
        system.SolveHookeAndJeeves();
    else
        system.Solve();
    // The stop flag is global; clearing it keeps a stop of this run from ending the next one.
    StopNow = 0;
    BuildReport();
    return true;
}

void RelFitWrapper::BuildReport()
{
    // The report is rebuilt after each fit and again on acceptance, so the old lines have to go
    // first.
    m_relationshipLines.RemoveAll();
    m_equationsLine.Empty();
    const int decimals = m_doc.m_nDecimalPlaces;
    m_relationshipLines.Add(BKWLang.Get("Name      AbsMax       RMS"));
    std::vector<double> all;
    for (int i = 0; i < m_relationships.GetCount(); ++i) {
        const Relationship* relationship = m_relationships.GetAt(i);
        if (!relationship->IsActiveInFit() || relationship->GetResiduals().GetSize() == 0)
            continue;
        // Collects unweighted residuals, whereas the solver minimizes weighted ones. With unequal
        // weights the reported RMS can therefore rise although the fit improved.
        relfit::AppendResiduals(*relationship, all);
        const GenVec& values = relationship->GetResiduals();
        CString line;
        line.Format("%s  %.*f  %.*f", relationship->GetName().GetString(), decimals, Rounded(values.AbsMax()),
                    decimals, Rounded(values.RMS()));
        m_relationshipLines.Add(line);
    }
    m_equationsLine = relfit::ObjectiveLine(all, decimals);
    Vector translation, rotation;
    // The logged translation and rotation refer to the rotation frame, so the same world motion
    // reads differently about another origin.
    GetMotionInRotationFrame().GetTranslationRotation(translation, rotation);
    m_translationLine.Format("Translation:  X %.*f, Y %.*f, Z %.*f", decimals, Rounded(translation.x), decimals,
                             Rounded(translation.y), decimals, Rounded(translation.z));
    m_rotationLine.Format("Rotation:     Rx %.*f, Ry %.*f, Rz %.*f", decimals, Rounded(rotation.x), decimals,
                          Rounded(rotation.y), decimals, Rounded(rotation.z));
}

void RelFitWrapper::Accept()
{
    // Brings the texts up to date first, because the log lines below are put together from them.
    BuildReport();
    CollectionArray& database = m_doc.GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i) {
        if (Blob* blob = database.GetBlob(m_objects[i])) {
            blob->EndMove();
            blob->RestoreInstrumentAssociation();
        }
    }
    CStringArray lines;
    lines.Add(BKWLang.Get("Moved objects by Minimizing Relationships."));
    lines.Add(m_equationsLine);
    lines.Add(m_translationLine);
    lines.Add(m_rotationLine);
    lines.Add(relfit::DegreesOfFreedomLine(m_free));
    lines.Add("");
    lines.Append(m_relationshipLines);
    lines.Add("");
    lines.Add(BKWLang.Get("Objects:"));
    m_doc.ListMovedObjects(m_objects, lines);
    lines.Add("");
    lines.Add(BKWLang.Get("Instruments:"));
    m_doc.ListMovedInstruments(m_instruments, lines);
    m_doc.AddLogLines(lines, LogEntry::eDataChange);
}

void RelFitWrapper::RestoreStartState()
{
    BKWProgress progress(BKWLang.Get("Restoring original state..."));
    CollectionArray& database = m_doc.GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i) {
        if (Blob* blob = database.GetBlob(m_objects[i])) {
            blob->CancelMove();
            blob->RestoreInstrumentAssociation();
        }
    }
    for (unsigned long i = 0; i < m_instruments.GetSize(); ++i) {
        if (Instrument* instrument = database.GetInstrument(m_instruments[i]))
            instrument->CancelMove();
    }
    // Runs after all items are back, so that the results belong to the restored placements.
    m_relationships.EvaluatePrepared();
    m_doc.UpdateTreeAndView();
}
