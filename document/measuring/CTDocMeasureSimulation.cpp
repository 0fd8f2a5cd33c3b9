// CTDoc: measurements fabricated without a real observation, and Monte Carlo uncertainty fields of
// points built by recomputing them from perturbed measurements.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "platform/ui/CWinApp.h"
#include "uncertainty/UncertaintyStatistics.h"

namespace
{

// Photogrammetry camera networks measure a whole point list themselves.
bool IsCameraNetwork(const Instrument& instrument)
{
    const CRuntimeClass* camera = CRuntimeClass::FromName("CameraXYZNetworkDevice");
    return camera && instrument.GetRuntimeClass()->IsDerivedFrom(camera);
}

// Calls the operation on every usable record of the point.
template <typename Call> void ForEachRecord(CollectionArray& database, const Target& point, Call call)
{
    const TargetShotList& measurements = point.GetMeasurementList();
    for (unsigned long i = 0; i < measurements.GetSize(); ++i)
        if (database.IsValidMeasurementRef(*measurements.GetAt(i)))
            call(*database.GetMeasurement(*measurements.GetAt(i)));
}

const bool g_simulationBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnAnalysisMeasurementSimulationFabricateMeasurements",
                              [](SelectionBodyCall& call) { call.doc.FabricateMeasurements(); });
    return true;
}();

} // namespace

void CTDoc::FabricateMeasurements()
{
    const SelectionWrapper& selection = *m_pSelection;
    BKWObArray<InstrumentRef> instruments;
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        if (const auto* instrument = dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(i)))
            instruments.Add(new InstrumentRef(*instrument));
    BKWObArray<TargetRef> points;
    for (unsigned long i = 0; i < selection.pointPicks.GetSize(); ++i)
        points.Add(new TargetRef(*selection.pointPicks.GetAt(i)));
    bool anyCamera = false, anyOther = false;
    ClassifyInstruments(instruments, anyCamera, anyOther);
    bool addError = false;
    if (anyOther)
        addError =
            AfxMessageBox(BKWLang.Get("Do you wish to inject random error using\nthe instrument uncertainty values?"),
                          MB_YESNO) == IDYES;
    SimulateMeasurements(instruments, points, addError);
}

int CTDoc::ClassifyInstruments(const BKWObArray<InstrumentRef>& instruments, bool& anyCamera, bool& anyOther)
{
    anyCamera = anyOther = false;
    CollectionArray& database = GetDatabase();
    for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
        if (!database.IsValidInstrumentRef(*instruments.GetAt(i)))
            continue;
        (IsCameraNetwork(*database.GetInstrument(*instruments.GetAt(i))) ? anyCamera : anyOther) = true;
    }
    return int(instruments.GetSize());
}

void CTDoc::SimulateMeasurements(const BKWObArray<InstrumentRef>& instrumentRefs, const BKWObArray<TargetRef>& points,
                                 bool addError)
{
    CollectionArray& database = GetDatabase();
    std::vector<Instrument*> instruments;
    for (unsigned long i = 0; i < instrumentRefs.GetSize(); ++i)
        if (database.IsValidInstrumentRef(*instrumentRefs.GetAt(i)))
            instruments.push_back(database.GetInstrument(*instrumentRefs.GetAt(i)));
    bool anyCamera = false, anyOther = false;
    ClassifyInstruments(instrumentRefs, anyCamera, anyOther);
    if (anyOther) {
        BKWProgress progress(BKWLang.Get("Simulating Measurements..."));
        for (unsigned long p = 0; p < points.GetSize(); ++p) {
            const TargetRef& point = *points.GetAt(p);
            if (!database.IsValidTargetRef(point))
                continue;
            const Vector position = *database.GetTarget(point)->GetPosition();
            for (Instrument* instrument : instruments) {
                if (IsCameraNetwork(*instrument))
                    continue;
                // Storing a record recomputes the point: every instrument observes the same position.
                *database.GetTarget(point)->GetPosition() = position;
                const unsigned long before = instrument->GetMeasurements().GetSize();
                instrument->FabricateMeasurement(point);
                if (addError && instrument->GetMeasurements().GetSize() > before) {
                    Measurement& record = *instrument->GetMeasurements().GetAt(before);
                    record.SaveReading();
                    record.PerturbReading();
                }
            }
            ComputeTargetFromMeasurements(*database.GetTarget(point), nullptr, true);
            progress.Update(long(p + 1), long(points.GetSize()));
            if (StopNow)
                break;
        }
    }
    // Camera networks simulate what their cameras see.
    if (anyCamera)
        for (Instrument* instrument : instruments)
            if (auto* camera = dynamic_cast<CameraXYZNetworkDevice*>(instrument))
                camera->SimulateMeasurementsOfTargets(points, true);
    for (Instrument* instrument : instruments)
        instrument->UpdateModelPose();
    UpdateTreeAndView();
}

bool CTDoc::CreateUncertaintyField(const TargetRef& point)
{
    if (!GetDatabase().IsValidTargetRef(point))
        return false;
    TarvoUncertaintyField& field = GetDatabase().GetTarget(point)->GetUncertaintyField();
    field.DeleteAll();
    return BuildUncertaintyField(point, field);
}

bool CTDoc::BuildUncertaintyField(const TargetRef& pointRef, TarvoUncertaintyField& field)
{
    CollectionArray& database = GetDatabase();
    if (!database.IsValidTargetRef(pointRef))
        return false;
    Target& point = *database.GetTarget(pointRef);
    if (!point.HasMeasurements())
        return false;
    ForEachRecord(database, point, [](Measurement& record) { record.SaveReading(); });
    Target scratch;
    for (int i = 0; i < m_nSensitivitySamples; ++i) {
        ForEachRecord(database, point, [](Measurement& record) { record.PerturbReading(); });
        if (ComputeTargetFromMeasurements(point, &scratch, false))
            field.AddSample(*scratch.GetPosition() - *point.GetPosition());
    }
    ForEachRecord(database, point, [](Measurement& record) { record.RestoreReading(); });
    return true;
}

void CTDoc::DeleteAllUncertaintyFields()
{
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long g = 0; g < objects.GetSize(); ++g)
            if (auto* group = DYNAMIC_DOWNCAST(Container, objects.GetAt(BlobIndex(int(g)))))
                group->ClearUncertaintyFields();
    }
}

bool CTDoc::GetUncertaintyStatistics(const TarvoUncertaintyField& field, UncertaintyStatistics& statistics) const
{
    if (!field.ComputeStatistics(statistics, m_workingTransformInverse))
        return false;
    statistics.Scale(GetConfidenceFactor());
    return true;
}

bool CTDoc::GetUncertaintyStatisticsPolar(const Vector& point, const TarvoUncertaintyField& field,
                                          UncertaintyStatistics& statistics, int type) const
{
    if (!field.ComputeStatisticsPolar(point, statistics, m_workingTransformInverse, type))
        return false;
    statistics.Scale(GetConfidenceFactor());
    return true;
}
