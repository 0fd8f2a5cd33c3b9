/*
 * Writes the measured points of datums and feature checks into a TDF model as a new measurement
 * piece. The calls share m_model and build on each other: CreateCadModel makes it,
 * OpenTDFForExport reads the TDF into it, ExportCollection adds a piece and WriteTDF writes the
 * result; without a model the last three return 0. ExportCollection finds the plan feature of each
 * item by name, then records a point, a fitted cylinder or single surface points, depending on the
 * feature's type. Points stay in document units until they are handed over, when m_unitFactor
 * scales them to the unit of the TDF.
 */
#include "cad/AimsWrapper.h"

#include "app/CTApp.h"
#include "cad/AimsLibrary.h"
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "gdt/Annotation.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumRef.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/FeatureCheckRef.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/PointBucket.h"
#include "gdt/PointBucketPoint.h"
#include "instruments/Instrument.h"
#include "objects/Cylinder.h"
#include "olmarek/VectorArray.h"

#include <cmath>
#include <ctime>
#include <map>

namespace
{
// The narrow text the library takes.
const char* Narrow(const CString& text)
{
    // The pointer belongs to the string passed in, so it may be used only while that string lives
    // unchanged. A temporary is fine as an argument, since it lasts until the full call ends.
    return text.GetString();
}

Vector Normalised(Vector v)
{
    // Works on its own copy, so the caller's vector keeps its length.
    v.Normalize();
    return v;
}

// The point's time as the C library's ctime text ("Wed Jan  1 12:00:00 2025\n", local time), whose
// names of days and months are English in every locale.
CString TimeText(LONGLONG time)
{
    const std::time_t seconds = std::time_t(time);
    // ctime_r needs room for at least 26 characters. It returns null for a time it cannot express,
    // and the text is then empty.
    char buffer[64] = {0};
    if (!ctime_r(&seconds, buffer))
        buffer[0] = '\0';
    return CString(buffer);
}

AIMSVec3d ToLibrary(const Vector& v)
{
    return AIMSVec3d(v.x, v.y, v.z);
}

// What one list entry resolves to. The pointers are borrowed from the job database. They are
// either all null, when the entry was not found, or filled together with exactly one of datum and
// check set.
struct ExportedItem {
    PointBucket* bucket = nullptr;
    const CloudThinner* thinner = nullptr;
    AnnotationRef* annotation = nullptr;
    DatumBase* datum = nullptr;
    FeatureCheckBase* check = nullptr;
};

// A count from the library, 0 when negative or past any list a TDF can hold.
int Bounded(int count)
{
    // An implausible count drops the whole list instead of cutting it short: -1 gives 0,
    // kMaxListCount is kept and kMaxListCount + 1 gives 0.
    return count < 0 || count > AimsWrapper::kMaxListCount ? 0 : count;
}

// The first geometry item of the feature of that kind, or null.
const AIMSCadPrimitive* FirstGeometry(const AIMSMeasurementFeature& feature, int kind)
{
    const int count = Bounded(feature.getNumGeometry());
    for (int i = 0; i < count; ++i)
        if (const AIMSCadPrimitive* geometry = feature.getGeometryFromList(i); geometry && geometry->getPrimType() == kind)
            return geometry;
    return nullptr;
}
} // namespace

AimsWrapper::~AimsWrapper()
{
    FreeModel();
    EmptyMaps();
}

void AimsWrapper::FreeModel()
{
    if (m_model) {
        // The model goes back to the library that made it; it is not deleted here. Clearing the
        // pointer lets the destructor and CreateCadModel call this repeatedly.
        AIMSCadModel::freeAIMSModel(m_model);
        m_model = nullptr;
    }
}

int AimsWrapper::CreateCadModel()
{
    // The old model is given up before the new one is asked for, so a failed creation leaves no
    // model at all, not the previous one.
    FreeModel();
    int error = 0;
    m_model = AIMSCadModel::createCadModel(&error);
    return m_model ? 1 : 0;
}

int AimsWrapper::OpenTDFForExport(const CString* directory)
{
    if (!directory || !m_model)
        return 0;
    // The library reports success as 0 and this class as 1, so the result is turned round here and
    // in WriteTDF.
    return m_model->readTDFFile(Narrow(*directory), nullptr) == 0 ? 1 : 0;
}

int AimsWrapper::WriteTDF()
{
    return m_model && m_model->writeTDFFile() == 0 ? 1 : 0;
}

void AimsWrapper::MakeUniquePieceName(CString& name)
{
    if (!m_model)
        return;
    CString candidate = name;
    int error = 0;
    // A piece found under the candidate name means the name is taken. The number is put after the
    // original name, not after the last candidate: with "Part" and "Part2" taken, the result is
    // "Part3".
    for (int n = 2; m_model->findPiece(Narrow(candidate), &error); ++n) {
        CString number;
        number.Format("%d", n);
        candidate.Format("%s%s", name.GetString(), number.GetString());
    }
    name = candidate;
}

CString AimsWrapper::FindPlanFeatureName(const CString* gdtName)
{
    if (!gdtName || !m_model)
        return CString();
    AIMSMeasurementPlan* plan = m_model->getMasterMeasurementPlan();
    if (!plan)
        return CString();
    const int operations = Bounded(plan->getNumOperations());
    for (int o = 0; o < operations; ++o) {
        const AIMSMeasurementOperation* operation = plan->getOperationFromList(o);
        const int gdtCount = operation ? Bounded(operation->getNumGDTFeatures()) : 0;
        for (int g = 0; g < gdtCount; ++g) {
            const AIMSGDTFeature* gdt = operation->getGDTFeatureFromList(g);
            if (!gdt || !gdt->getGDTFeatureName() || CString(gdt->getGDTFeatureName()) != *gdtName)
                continue;
            const int features = Bounded(gdt->getNumFeatures());
            // The first feature that is not null decides, even if it has no name, which gives an
            // empty text. A GD&T feature that matches by name but holds no feature does not end
            // the search; later ones of the same name are still tried.
            for (int f = 0; f < features; ++f)
                if (const AIMSMeasurementFeature* feature = gdt->getFeatureFromList(f))
                    return CString(feature->getFeatureName() ? feature->getFeatureName() : "");
        }
    }
    return CString();
}

// Adds one piece holding the measurements of the listed datums and checks. Entries that cannot be
// resolved, have no points or match no plan feature are skipped silently. So 1 means that the
// piece was created, not that it holds a measurement; 0 means that nothing was added.
int AimsWrapper::ExportCollection(const BKWObArray<CollectionRef>& items, const CString* collectionName)
{
    if (!collectionName || items.GetSize() == 0 || !m_model)
        return 0;
    // The metric belongs to the TDF read last, so the TDF has to be opened before the export. A
    // unit that is neither millimetres nor inches leaves the coordinates unscaled.
    const int metric = AIMSCadModel::getMeasMetric();
    m_unitFactor = metric == AIMS_METRIC_MILLIMETRES ? CTDoc::UnitConversionFactor(m_doc.m_nUnits, 2)
                   : metric == AIMS_METRIC_INCHES    ? CTDoc::UnitConversionFactor(m_doc.m_nUnits, 4)
                                                     : 1.0;
    CString pieceName = *collectionName;
    MakeUniquePieceName(pieceName);
    AIMSMeasurementPiece* piece = m_model->createPiece(Narrow(pieceName), 0, nullptr, nullptr);
    if (!piece)
        return 0;

    CollectionArray& job = m_doc.GetDatabase();
    // Points written per instrument, keyed by collection index and instrument index. The counts
    // choose the device named on the piece at the end; points without a valid instrument reference
    // are exported but not counted.
    std::map<std::pair<int, int>, int> tally;
    std::map<std::pair<int, int>, InstrumentRef> instruments;
    auto count = [&](const PointBucketPoint& point) {
        if (!job.IsValidInstrumentRef(point.m_instrument))
            return;
        const std::pair<int, int> key(int(point.m_instrument.GetCollectionIndex().GetIndex()),
                                      int(point.m_instrument.GetInstrumentIndex().GetIndex()));
        ++tally[key];
        instruments[key] = point.m_instrument;
    };
    const double k = m_unitFactor;

    for (unsigned long i = 0; i < items.GetSize(); ++i) {
        ExportedItem item;
        if (const auto* datumRef = dynamic_cast<const DatumRef*>(items.GetAt(i))) {
            if (DatumBase* datum = job.GetDatum(*datumRef)) {
                item = {&datum->GetMeasuredPoints(), &datum->GetCloudThinner(), &datum->GetAnnotationReference(),
                        datum, nullptr};
            }
        } else if (const auto* checkRef = dynamic_cast<const FeatureCheckRef*>(items.GetAt(i))) {
            if (FeatureCheckBase* check = job.GetFeatureCheck(*checkRef)) {
                item = {&check->GetMeasuredPoints(), &check->GetCloudThinner(), &check->GetAnnotationReference(),
                        nullptr, check};
            }
        }
        // The bucket is tested first because the annotation pointer is set only together with it.
        if (!item.bucket || item.bucket->GetPointCount() == 0 || !item.annotation->IsValid())
            continue;
        const Annotation* annotation = job.GetAnnotation(*item.annotation);
        if (!annotation)
            continue;
        CString featureName = annotation->GetAnnotationName();
        // For datums and GD&T checks the annotation carries the name of a GD&T feature, which the
        // plan translates into the name of its measurement feature. For other checks the
        // annotation name is looked up as it stands.
        if (item.datum || dynamic_cast<GDTCheckBase*>(item.check))
            featureName = FindPlanFeatureName(&featureName);
        AIMSMeasurementFeature* feature = piece->findFeature(Narrow(featureName));
        if (!feature)
            continue;
        // Comes before the addNew calls below, as these are not told which feature they measure.
        m_model->setCurrentFeature(feature);
        BKWObArray<PointBucketPoint> points;
        item.bucket->GatherPoints(points, item.thinner);
        // Tested again because the bucket may hold points while the gathering with the thinner
        // yields none.
        if (points.GetSize() == 0)
            continue;

        // Set by the point, hole and cylinder branches, whose points are stored together after the
        // branches. It stays null for surfaces, which store their points themselves, and for other
        // feature types, which are not exported.
        AIMSFeatureMeasurement* measurement = nullptr;
        const int type = feature->getFeatureType();
        if (type == AIMS_FEATURE_POINT) {
            if (AIMSPointMeasurement* pointMeasurement = piece->addNewPointMeas(false)) {
                Vector mean;
                for (unsigned long p = 0; p < points.GetSize(); ++p)
                    mean += points.GetAt(p)->m_position;
                // Averages and converts in one step: x values 1, 2 and 3 with k = 10 give 6 * (10
                // / 3) = 20.
                mean = mean * (k / double(points.GetSize()));
                pointMeasurement->setMeasuredPoint(mean.x, mean.y, mean.z);
                if (Bounded(feature->getNumGeometry()) > 0) {
                    const auto* nominal = dynamic_cast<const AIMSCadPoint*>(feature->getGeometryFromList(0));
                    if (nominal && nominal->getPrimType() == AIMS_PRIM_POINT) {
                        double x = 0, y = 0, z = 0;
                        nominal->getPoint(x, y, z);
                        pointMeasurement->setNomPoint(x, y, z);
                        // Both points are in the TDF's unit here, as the nominal one comes from
                        // the library. A mean of (1, 2, 5) against (1, 2, 3) gives deviation 2 and
                        // direction (0, 0, 1); the deviation itself carries no sign.
                        const Vector d = mean - Vector(x, y, z);
                        pointMeasurement->setDev(d.Length());
                        const Vector u = Normalised(d);
                        pointMeasurement->setDevVec(u.x, u.y, u.z);
                    }
                }
                measurement = pointMeasurement;
            }
        } else if (type == AIMS_FEATURE_HOLE || type == AIMS_FEATURE_CYLINDER) {
            const bool hole = type == AIMS_FEATURE_HOLE;
            const AIMSCadPrimitive* geometry = FirstGeometry(*feature, hole ? AIMS_PRIM_HOLE : AIMS_PRIM_CYLINDER);
            const auto* holeGeometry = hole ? dynamic_cast<const AIMSCadHoleACR*>(geometry) : nullptr;
            const auto* cylinderGeometry = hole ? nullptr : dynamic_cast<const AIMSCadCylinder*>(geometry);
            // At most one of the two pointers is set, so holeGeometry alone tells the cases apart
            // below. With neither, the feature gets no measurement.
            if (holeGeometry || cylinderGeometry) {
                Cylinder nominal;
                Transform placement;
                if (holeGeometry) {
                    placement.Set(Vector(holeGeometry->getCenterX(), holeGeometry->getCenterY(),
                                         holeGeometry->getCenterZ()) *
                                      (1.0 / k),
                                  Normalised(Vector(holeGeometry->getAxisX(), holeGeometry->getAxisY(),
                                                    holeGeometry->getAxisZ())));
                    // The nominal shape is brought into document units, because the points to be
                    // fitted are in them. With k = 25.4 a radius of 12.7 becomes a diameter of 1.
                    nominal.m_diameter = 2.0 * holeGeometry->getRadius() / k;
                    nominal.m_length = holeGeometry->getHeight() / k;
                } else {
                    placement.Set(Vector(cylinderGeometry->getBottomX(), cylinderGeometry->getBottomY(),
                                         cylinderGeometry->getBottomZ()) *
                                      (1.0 / k),
                                  Normalised(Vector(cylinderGeometry->getAxisX(), cylinderGeometry->getAxisY(),
                                                    cylinderGeometry->getAxisZ())));
                    nominal.m_diameter = 2.0 * cylinderGeometry->getRadius() / k;
                    nominal.m_length = cylinderGeometry->getHeight() / k;
                }
                nominal.SetTransform(placement);
                VectorArray positions;
                for (unsigned long p = 0; p < points.GetSize(); ++p)
                    positions.Add(points.GetAt(p)->m_position);
                Cylinder fitted;
                GDTFeatureCylinder::FitCylinderToPoints(nominal, positions, fitted, 1);
                // The way back to the TDF's unit: centre and diameter are lengths and take the
                // factor, the axis is a direction and does not.
                const Vector centre = fitted.GetTransform().GetTranslation() * k;
                const Vector axis = Normalised(fitted.GetTransform().GetZAxis());
                const AIMSVec3d empty;
                int error = 0;
                // Cylinders are recorded as hole measurements too. The nominal values go in just
                // as the library gave them, since they are already in its unit; only the measured
                // ones are converted.
                AIMSHoleMeasurement* holeMeasurement =
                    holeGeometry ? piece->addNewHoleMeas(holeGeometry->getCenter(), holeGeometry->getAxis(), empty,
                                                         holeGeometry->getDiameter(), ToLibrary(centre),
                                                         ToLibrary(axis), empty, fitted.m_diameter * k, &error, false)
                                 : piece->addNewHoleMeas(cylinderGeometry->getCenter(), cylinderGeometry->getAxis(),
                                                         empty, cylinderGeometry->getDiameter(), ToLibrary(centre),
                                                         ToLibrary(axis), empty, fitted.m_diameter * k, &error, false);
                if (holeMeasurement)
                    holeMeasurement->setCalculatedAttributes();
                measurement = holeMeasurement;
            }
        } else if (type == AIMS_FEATURE_SURFACE) {
            for (unsigned long p = 0; p < points.GetSize(); ++p) {
                const PointBucketPoint& point = *points.GetAt(p);
                // These starting values stand if the search leaves them untouched: the nominal
                // point is then the measured one and the deviation 0.
                Vector nominalPoint = point.m_position;
                Vector normal(0, 0, 1);
                double distance = 0.0;
                int flag = 0;
                if (item.datum)
                    item.datum->FindClosestFeaturePoint(point.m_position, distance, nominalPoint, normal, flag);
                else
                    item.check->FindClosestFeaturePoint(point.m_position, distance, nominalPoint, normal, flag);
                // The search ran in document units, so the deviation is taken anew from the two
                // scaled points and not from distance.
                const Vector nominal = nominalPoint * k;
                const Vector measured = point.m_position * k;
                int error = 0;
                AIMSSurfaceMeasurement* surface =
                    piece->addNewSurfaceMeas(ToLibrary(nominal), ToLibrary(Normalised(normal)), ToLibrary(measured),
                                             &error, false);
                if (!surface)
                    continue;
                const Vector d = measured - nominal;
                surface->setDev(d.Length());
                const Vector u = Normalised(d);
                surface->setDevVec(u.x, u.y, u.z);
                AIMSMeasPoints* list = surface->getMeasPoints();
                if (!list)
                    list = surface->addNewMeasPoints();
                if (list) {
                    // Allocated for each point and not deleted here, because the library keeps the
                    // pointer; the address of a local vector would not do.
                    list->addNewMeasPoint(new AIMSVec3d(measured.x, measured.y, measured.z));
                    count(point);
                    surface->setTimeStamp(Narrow(TimeText(point.m_time)));
                }
            }
        }

        if (measurement) {
            AIMSMeasPoints* list = measurement->getMeasPoints();
            if (!list)
                list = measurement->addNewMeasPoints();
            if (list) {
                for (unsigned long p = 0; p < points.GetSize(); ++p) {
                    const Vector position = points.GetAt(p)->m_position * k;
                    list->addNewMeasPoint(new AIMSVec3d(position.x, position.y, position.z));
                    count(*points.GetAt(p));
                }
                // One time stands for the whole measurement, that of the first point. There is
                // one, as empty lists were skipped above.
                measurement->setTimeStamp(Narrow(TimeText(points.GetAt(0ul)->m_time)));
            }
        }
    }

    CString deviceId = "N/A";
    CString deviceName = "simulated";
    const CTApp* app = GetTheApp();
    // The program's name and version, as its title carries them.
    CString software = app ? app->GetTitle() : CString();
    software.Trim();
    int most = 0;
    for (const auto& [key, n] : tally)
        if (n > most)
            if (Instrument* instrument = job.GetInstrument(instruments[key])) {
                most = n;
                deviceId = instrument->GetFullName();
                deviceName = instrument->GetName();
            }
    piece->setMeasurementDeviceID(Narrow(deviceId));
    piece->setMeasurementDeviceName(Narrow(deviceName));
    piece->setMeasurementDeviceSoftware(Narrow(software));
    piece->setMeasurementDeviceAccuracy(0.0);
    return 1;
}
