/*
 * Connects a job instrument to the network, with its measurements as observations. Each trial
 * adjustment is composed with the placement and scale taken by CaptureInitial and written straight
 * to the job instrument, so a rejected result has to be put back with RestoreInitial. Residuals
 * are expressed in the working frame or, with useInstrumentComponents, in the instrument's own
 * components. A simulation runs BeginSimulation, then PerturbObservations for each sample, then
 * EndSimulation.
 */
#include "uncertainty/network/TarvoInstrumentVX.h"

#include "document/CTDoc.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "olmarek/BKWLanguageSupport.h"
#include "uncertainty/network/Tarvo.h"

#include <cmath>
#include <numbers>

IMPLEMENT_DYNAMIC(TarvoInstrumentVX, TarvoInstrument)

namespace
{
// About 206264.8, so 0.0001 radian is roughly 20.6 arcseconds.
constexpr double kArcsecondsPerRadian = 3600.0 * 180.0 / std::numbers::pi;

bool IsKindByName(const Instrument* instrument, const char* className)
{
    // The lookup gives null when no class of that name is registered, and the answer is then
    // false.
    const CRuntimeClass* kind = CRuntimeClass::FromName(className);
    return kind && instrument->IsKindOf(kind);
}
} // namespace

CString TarvoInstrumentVX::GetLabel() const
{
    CString label;
    label.Format("%d: VX %s", id, instrument->GetFullName());
    return label;
}

bool TarvoInstrumentVX::GetObservationTargetRef(int i, TargetRef& ref) const
{
    // Observation i is measurement i + 1 throughout, because record 0 is not an observation. Five
    // records give observations 0 to 3, stored in records 1 to 4.
    ref = instrument->GetMeasurements().GetAt(MeasurementIndex(i + 1))->GetTargetRef();
    return true;
}

int TarvoInstrumentVX::GetObservationCount() const
{
    return int(instrument->GetMeasurements().GetSize()) - 1;
}

CString TarvoInstrumentVX::GetObservationName(int i) const
{
    return instrument->GetMeasurements().GetAt(MeasurementIndex(i + 1))->GetTargetName();
}

bool TarvoInstrumentVX::IsObservationUsed(int i) const
{
    return instrument->GetMeasurements().GetAt(MeasurementIndex(i + 1))->IsActive();
}

void TarvoInstrumentVX::SetObservationUsed(int i, bool used)
{
    // Changes the job's own measurement at once; RestoreInitial does not bring the flag back.
    instrument->GetMeasurements().GetAt(MeasurementIndex(i + 1))->SetActive(used);
}

bool TarvoInstrumentVX::ComputeObservedPoint(int i, Vector& point) const
{
    return weightFactor != 0.0 && instrument->PointAtTarget(MeasurementIndex(i + 1), point) != 0;
}

bool TarvoInstrumentVX::ComputeResidual(const Vector& position, TarvoObservationReference& observation) const
{
    // Emptied first, so that an observation that cannot be computed never feeds old values on.
    observation.residual = GenVec();
    observation.weightedResidual = GenVec();
    Vector observed;
    if (!ObservationCounts(observation) || !ComputeObservedPoint(observation.observationIndex, observed))
        return false;
    if (!useInstrumentComponents)
        return WorkingFrameResidual(observed, position, observation);

    // Observed minus computed, in job axes until it is split into components below.
    const Vector r = observed - position;
    const Transform& placement = instrument->GetPlacement();
    Vector components;
    if (IsXYZDevice()) {
        // Only the rotation is undone, as r is a difference and has no origin.
        components = placement.GetInverse().MultiplyRot(r);
    } else {
        // Line of sight: cross-track horizontal, cross-track vertical and radial parts of r.
        Vector u = observed - placement.GetTranslation();
        // The sight runs from the instrument to the observed point, not to the adjusted position.
        u.Normalize();
        const Vector h = placement.GetZAxis().Cross(u);
        const Vector v = u.Cross(h);
        components.Set(r.Dot(h), r.Dot(v), r.Dot(u));
    }
    observation.residual.Create(3);
    observation.weightedResidual.Create(3);
    const double factor = observation.weight * weightFactor;
    for (int k = 0; k < 3; ++k) {
        observation.residual[k] = Component(components, k);
        // Each component has its own weight and factor on top of the common one. A component of
        // 0.02 with component weight 3, component factor 1, observation weight 1 and instrument
        // factor 0.5 becomes 0.03.
        observation.weightedResidual[k] =
            Component(components, k) * Component(observation.componentWeight, k) * componentFactors[k] * factor;
    }
    return true;
}

void TarvoInstrumentVX::SetAdjustment(const Transform& theAdjustment, double scale)
{
    adjustment = theAdjustment;
    adjustmentScale = scale;
    // Starting from the captured placement each time keeps repeated trials from adding up. The
    // scale works likewise: an initial 1.002 and an adjustment of 1.001 give 1.003002.
    // CaptureInitial must have run before.
    instrument->SetPlacement(adjustment * initialPlacement);
    instrument->SetScaleFactor(initialScale * adjustmentScale);
}

void TarvoInstrumentVX::GetAdjustment(Transform& theAdjustment, double& scale) const
{
    // Gives back the stored adjustment as it was set, not one derived from the instrument's
    // placement.
    theAdjustment = adjustment;
    scale = adjustmentScale;
}

void TarvoInstrumentVX::CaptureInitial()
{
    initialPlacement = instrument->GetPlacement();
    initialScale = instrument->GetScaleFactor();
    // The current scale has just become the base, so the adjustment on top of it starts at 1.
    adjustmentScale = 1.0;
}

void TarvoInstrumentVX::RestoreInitial()
{
    instrument->SetPlacement(initialPlacement);
    instrument->SetScaleFactor(initialScale);
    // SetAdjustment leaves the model pose alone, so it is brought up to date here and in
    // ApplyToJob.
    instrument->UpdateModelPose();
}

bool TarvoInstrumentVX::LogScaling()
{
    // An exact comparison is enough, because an unsolved scale is assigned 1.0 and not computed.
    if (adjustmentScale == 1.0)
        return false;
    CString line;
    line.Format("%s: %.*f", BKWLang.Get("Tarvo Scaling"), 12, adjustmentScale);
    instrument->GetLog().AddEntry(line, LogEntry::eHistory);
    return true;
}

void TarvoInstrumentVX::ApplyToJob()
{
    instrument->UpdateModelPose();
    // The instrument already stands at its adjusted placement; this call hands the same adjustment
    // and scale to the document for the objects that go with it.
    network->document->MoveObjectsWithInstrument(instrument->GetRef(), adjustment, adjustmentScale);
}

bool TarvoInstrumentVX::HasComponentUncertainties() const
{
    return useInstrumentComponents && (IsEDMTheodolite() || IsXYZDevice());
}

bool TarvoInstrumentVX::GetObservationUncertainty(int i, Vector& uncertainty) const
{
    // Unlike HasComponentUncertainties this does not depend on useInstrumentComponents, so the
    // uncertainty can be had while residuals are in the working frame.
    if (!IsEDMTheodolite() && !IsXYZDevice())
        return false;
    return instrument->GetMeasurementUncertainty(MeasurementIndex(i + 1), uncertainty);
}

bool TarvoInstrumentVX::IsXYZDevice() const
{
    return instrument->IsKindOf(RUNTIME_CLASS(XYZDevice));
}

bool TarvoInstrumentVX::IsEDMTheodolite() const
{
    return IsKindByName(instrument, "EDMTheodolite");
}

bool TarvoInstrumentVX::GetComponentNames(CStringArray& names, CStringArray& units) const
{
    const CString unit = network->document->GetUnitsLabel();
    const char* const* chosen;
    static const char* const instrumentAxes[] = {"Instrument X", "Instrument Y", "Instrument Z"};
    static const char* const sightAxes[] = {"Horizontal Angle", "Vertical Angle", "Distance"};
    static const char* const frameAxes[] = {"Working Frame X", "Working Frame Y", "Working Frame Z"};
    CString unitTexts[3] = {unit, unit, unit};
    // The XYZ test comes first, as in ComputeResidual, so a device of both kinds would be named by
    // its axes.
    if (useInstrumentComponents && IsXYZDevice()) {
        chosen = instrumentAxes;
    } else if (useInstrumentComponents && IsEDMTheodolite()) {
        chosen = sightAxes;
        // The two angles are reported in arcseconds; the distance keeps the document's length
        // unit.
        unitTexts[0] = unitTexts[1] = "arcseconds";
    } else {
        chosen = frameAxes;
    }
    // Names and units are appended in step, so entry k of one belongs to entry k of the other if
    // both arrays came in with equal length.
    for (int k = 0; k < 3; ++k) {
        names.Add(chosen[k]);
        units.Add(unitTexts[k]);
    }
    return true;
}

int TarvoInstrumentVX::BuildResidualList()
{
    residuals.DeleteAll();
    if (weightFactor == 0.0)
        return 0;
    // Only sight residuals are turned into angles; those of an XYZ device are lengths along its
    // axes.
    const bool angles = useInstrumentComponents && IsEDMTheodolite() && !IsXYZDevice();
    for (int p = 0; p < network->points.GetSize(); ++p) {
        TarvoPoint& point = *network->points.GetAt(p);
        // A point that is not redundant has no independent check on its position, so it is not
        // listed.
        if (!point.IsRedundant())
            continue;
        for (unsigned long o = 0; o < point.observations.GetSize(); ++o) {
            TarvoObservationReference& observation = *point.observations.GetAt(o);
            Vector observed;
            if (observation.instrument != this || observation.weight == 0.0 ||
                !ComputeObservedPoint(observation.observationIndex, observed))
                continue;
            // Held by the unique_ptr until it joins the list, so the skips below free it.
            auto item = std::make_unique<VectorNamedColGrpTgt>();
            network->document->GetTargetNameParts(observation.targetRef, item->m_collection, item->m_group,
                                                  item->m_target);
            item->m_label.Format("%d", id);
            // Recomputed at the point's present position, which also refreshes the residual stored
            // in the observation.
            if (!ComputeResidual(point.position, observation))
                continue;
            const GenVec& r = observation.residual;
            if (angles) {
                // The conversion reads three components, so a shorter vector is skipped.
                if (r.GetSize() < 3)
                    continue;
                const Transform& placement = instrument->GetPlacement();
                const double length = (observed - placement.GetTranslation()).Length();
                double horizontal = 0.0, vertical = 0.0;
                if (length != 0.0) {
                    // The offset across the sight becomes an angle at the instrument: 0.001 at a
                    // length of 10 gives 0.0001 radian, about 20.6 arcseconds.
                    vertical = std::asin(r[1] / length) * kArcsecondsPerRadian;
                    const Vector local = placement.GetInverse() * observed;
                    const double flat = std::hypot(local.x, local.y);
                    // The horizontal angle turns about the instrument's Z axis, so it is taken
                    // over the distance from that axis. For a point on the axis the angle is
                    // undefined and 0 is reported.
                    horizontal = flat != 0.0 ? std::asin(r[0] / flat) * kArcsecondsPerRadian : 0.0;
                }
                item->Set(horizontal, vertical, r[2]);
            } else {
                item->Set(r[0], r[1], r[2]);
            }
            // The list takes over ownership from here.
            residuals.Add(item.release());
        }
    }
    return 0;
}

template <class Call> void TarvoInstrumentVX::ForEachUsedMeasurement(Call call)
{
    InstrumentMeasurementArray& measurements = instrument->GetMeasurements();
    // Starts at 1 to pass over record 0. The active flags must not change between BeginSimulation
    // and EndSimulation, or the readings restored would not be the ones saved.
    for (unsigned long m = 1; m < measurements.GetSize(); ++m)
        if (measurements.GetAt(m)->IsActive())
            call(*measurements.GetAt(m));
}

void TarvoInstrumentVX::BeginSimulation()
{
    // The solution is saved along with the readings, because each simulated solve overwrites it.
    savedAdjustment = adjustment;
    savedAdjustmentScale = adjustmentScale;
    ForEachUsedMeasurement([](Measurement& record) { record.SaveReading(); });
}

void TarvoInstrumentVX::PerturbObservations()
{
    // Each sample starts from the saved solution and not from the result of the sample before.
    adjustment = savedAdjustment;
    adjustmentScale = savedAdjustmentScale;
    ForEachUsedMeasurement([](Measurement& record) { record.PerturbReading(); });
}

void TarvoInstrumentVX::EndSimulation()
{
    // Puts back both the adjustment values and the readings, so the samples leave neither changed.
    adjustment = savedAdjustment;
    adjustmentScale = savedAdjustmentScale;
    ForEachUsedMeasurement([](Measurement& record) { record.RestoreReading(); });
}
