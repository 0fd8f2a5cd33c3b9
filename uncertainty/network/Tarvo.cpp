/*
 * Builds the network from the chosen job instruments and target groups, and moves its state to and
 * from the solver. Setup turns each usable source into an instrument, gathers observations under
 * shared point names, then weighs and places the points. PrepareSystem sizes the solver from the
 * free parameters and from the point and scale bar residuals. PutInstrumentParameters and
 * GetInstrumentParameters copy the adjustments out and back in the same order. RecomputePoints
 * refreshes the points and the scale bar errors from the current placements.
 */
#include "uncertainty/network/Tarvo.h"

#include "app/ParallelProcessingWrapper.h"
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/level/DigitalLevel.h"
#include "objects/Container.h"
#include "olmarek/VectorArray.h"
#include "uncertainty/network/TarvoInstrumentNom.h"
#include "uncertainty/network/TarvoInstrumentVX.h"
#include "uncertainty/network/TarvoInstrumentVXLevel.h"

Tarvo::Tarvo(CTDoc* document) : points(this), scaleBars(this), document(document), system(this)
{
    // Holds only until Setup copies the document's own parameters over it.
    parameters.m_lengthTolerance = 1e-8;
    confidenceFactor = document->GetConfidenceFactor(&confidenceText);
}

// The points, the instruments and the scale bars go in that order, then the uncertainty groups; the
// job instruments are the callers' to put back when they give up.
Tarvo::~Tarvo()
{
    points.DeleteAll();
    instruments.DeleteAll();
    scaleBars.DeleteAll();
    uncertGroups.DeleteAll();
}

bool Tarvo::Setup(const BKWObArray<InstrumentRef>& instrumentRefs, const BKWObArray<BlobRef>& groupRefs)
{
    SetWorkingFrame(document->GetWorkingTransform(), document->m_strWorkingFrameName);
    SetUnits(document->GetUnitsLabel(), document->InchesToUnitsFactor());
    parameters = document->m_optimizationParameters;
    ClearNetwork();

    CollectionArray& database = document->GetDatabase();
    for (unsigned long i = 0; i < instrumentRefs.GetSize(); ++i) {
        const InstrumentRef& ref = *instrumentRefs.GetAt(i);
        // The reference is checked first, because the instrument it gives is used below without a
        // null test.
        if (!database.IsValidInstrumentRef(ref))
            continue;
        Instrument* instrument = database.GetInstrument(ref);
        if (!instrument->GetMeasurements().HasActiveMeasurement())
            continue;
        if (instrument->IsKindOf(RUNTIME_CLASS(DigitalLevel))) {
            auto* level = new TarvoInstrumentVXLevel(this, instrument);
            // A level starts fixed, so it adds no placement parameters unless it is set moving
            // later.
            level->moving = 0;
            instruments.Add(level);
        } else {
            instruments.Add(new TarvoInstrumentVX(this, instrument));
        }
    }
    for (unsigned long g = 0; g < groupRefs.GetSize(); ++g) {
        Container* group = database.GetTargetGroup(*groupRefs.GetAt(g));
        if (!group)
            continue;
        auto* nominal = new TarvoInstrumentNom(this, group);
        // Group 0 stays fixed as the reference; later groups start free and are fitted to it.
        if (g == 0)
            nominal->moving = 0;
        instruments.Add(nominal);
    }
    if (groupRefs.GetSize() == 0)
        instruments.FixFirstIfAllMoving();

    for (int k = 0; k < instruments.GetCount(); ++k) {
        TarvoInstrument* instrument = instruments.GetAt(k);
        // The id must equal the list position: StoreParameters and LoadParameters test for id 0 to
        // find the datum instrument's scale.
        instrument->id = k;
        for (int i = 0; i < instrument->GetObservationCount(); ++i) {
            if (!instrument->IsObservationUsed(i))
                continue;
            // Observations meet by name alone, so two instruments that both saw P1 feed one point.
            TarvoPoint* point = points.FindOrAdd(instrument->GetObservationName(i));
            TargetRef target;
            if (instrument->GetObservationTargetRef(i, target))
                point->observations.Add(new TarvoObservationReference(point, instrument, i, target));
        }
    }
    // Runs in a second pass, when every point has the observations of all instruments.
    for (int p = 0; p < points.GetSize(); ++p)
        points.GetAt(p)->BuildInstrumentPattern();
    // The bars must exist before the average is taken, because their uncertainties enter it. The
    // initial placements must be captured before an adjustment is set, because job instruments
    // compose each adjustment with the captured placement.
    scaleBars.BuildFromJob();
    ComputeAverageSigma();
    instruments.CaptureInitialAll();
    points.ComputeInitialPositions();
    points.PrepareSystems();
    RecomputePoints();
    return true;
}

void Tarvo::ClearNetwork()
{
    // Observations point at their instruments, so the points go first.
    points.DeleteAll();
    instruments.DeleteAll();
}

void Tarvo::SetWorkingFrame(const Transform& frame, const CString& name)
{
    workingFrame = frame;
    // Kept beside the frame because WorkingFrameResidual needs the inverse for each observation;
    // the two must change together.
    workingFrameInverse = frame.GetInverse();
    workingFrameName = name;
}

void Tarvo::SetUnits(const CString& label, double factor)
{
    unitsLabel = label;
    unitsFactor = factor;
}

void Tarvo::ComputeAverageSigma()
{
    double sum = 0.0;
    int count = 0;
    for (int p = 0; p < points.GetSize(); ++p) {
        VectorArray sigmas;
        points.GetAt(p)->CollectComponentUncertainties(&sigmas);
        for (INT_PTR s = 0; s < sigmas.GetSize(); ++s)
            for (int k = 0; k < 3; ++k)
                if (Component(sigmas[s], k) > 0.0) {
                    sum += Component(sigmas[s], k);
                    ++count;
                }
    }
    for (unsigned long b = 0; b < scaleBars.GetSize(); ++b) {
        const TarvoScaleBar& bar = *scaleBars.GetAt(b);
        if (bar.IsActive() && bar.uncertainty != 0.0) {
            sum += bar.uncertainty;
            ++count;
        }
    }
    // Only positive components count. Sigmas of 0.002, 0 and 0.004 plus an active bar of 0.003
    // give 0.009 / 3 = 0.003. With nothing to average the result is 1.0. The component weights
    // follow at once, so that they match the new average.
    averageSigma = count ? sum / count : 1.0;
    for (int p = 0; p < points.GetSize(); ++p)
        points.GetAt(p)->ComputeComponentWeights();
}

int Tarvo::CountParameters() const
{
    // Must agree with the number of values StoreParameters writes. A fixed first instrument still
    // gives its scale if that is free: with two more instruments at six freedoms each, the count
    // is 1 + 6 + 6 = 13.
    const bool allMoving = instruments.AreAllMoving();
    int count = 0;
    for (int i = 0; i < instruments.GetCount(); ++i) {
        const TarvoInstrument& instrument = *instruments.GetAt(i);
        if (instrument.moving && !(allMoving && i == 0))
            count += instrument.mobility->CountFree();
        else if (i == 0 && instrument.mobility->scale)
            count += 1;
    }
    return count;
}

bool Tarvo::PrepareSystem()
{
    const int parameterCount = CountParameters();
    // The points' residual lists are read for the row count just below, so they are prepared
    // first.
    points.PrepareSystems();
    int residualCount = 0;
    for (int p = 0; p < points.GetSize(); ++p)
        residualCount += points.GetAt(p)->residuals.GetSize();
    scaleBars.ComputeErrors();
    residualCount += scaleBars.CountConstraints();
    if (!system.Prepare(residualCount, parameterCount))
        return false;
    system.m_parallel = ParallelProcessingWrapper::Current().IsEnabled() ? 1 : 0;
    return true;
}

void Tarvo::RecomputePoints()
{
    points.ComputeAllPoints(false);
    scaleBars.ComputeErrors();
}

void Tarvo::PutInstrumentParameters(SystemSolver& solver, bool positionOnly) const
{
    // The index runs on from one instrument to the next. GetInstrumentParameters must be called
    // with the same positionOnly and unchanged mobility, or values land in the wrong instrument.
    int index = 0;
    for (int i = 0; i < instruments.GetCount(); ++i)
        if (!positionOnly || instruments.GetAt(i)->IsPositionInstrument())
            instruments.GetAt(i)->StoreParameters(solver, index);
}

void Tarvo::GetInstrumentParameters(const SystemSolver& solver, bool positionOnly)
{
    int index = 0;
    for (int i = 0; i < instruments.GetCount(); ++i)
        if (!positionOnly || instruments.GetAt(i)->IsPositionInstrument())
            instruments.GetAt(i)->LoadParameters(solver, index);
}

void Tarvo::RebuildScaleBars()
{
    scaleBars.BuildFromJob();
}
