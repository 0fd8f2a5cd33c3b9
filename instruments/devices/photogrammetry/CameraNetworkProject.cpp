// The camera network's project for the photogrammetry software, and the adjusted project read back.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/NetworkElement.h"
#include "instruments/devices/photogrammetry/PhotogrammetryProject.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "instruments/devices/xyz/UncertXyzNetworkShot.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"

#include <cmath>
#include <map>

namespace
{
constexpr double kPixelSizeMm = 0.01;
constexpr int kMillimetres = 2;
constexpr int kInches = 4;
constexpr int kSensitivitySamples = 1000;

// The name ties a record to its point in the project: WriteAnalysisProject uses it for object
// points and image points, and ReadSensitivityResults finds the record's result by it. Collection
// A, group G and target P1 give "A_G_P1". A change of format affects both directions.
CString ProjectPointName(const Measurement& record)
{
    CString name;
    name.Format("%s_%s_%s", (LPCTSTR)record.GetCollectionName(), (LPCTSTR)record.GetGroupName(),
                (LPCTSTR)record.GetTargetName());
    return name;
}
} // namespace

// Builds the whole project in memory and writes it once, so the result is what Write returns.
// Object points come from the records and stations from the network elements; without a document
// the object points are left out, but the stations are still written.
bool CameraXYZNetworkDevice::WriteAnalysisProject(const CString& path, CString* error)
{
    BKWProgress progress(BKWLang.Get("Generating VSTARS Analysis File..."));
    CTDoc* document = GetDocument();
    GPhotogrammetryProject project;
    GCameraParameters camera;
    camera.description = "Veltrane V-STARS Photogrammetry System";
    const double mm = CTDoc::UnitConversionFactor(kInches, kMillimetres);
    camera.focalLength = m_focalLength * mm;
    camera.pixelSize = kPixelSizeMm;
    // Rounded up so that a partial pixel still counts: 12.7127 mm at 0.01 mm per pixel is 1271.27,
    // so 1272 pixels.
    camera.pixelsX = int(std::ceil(m_ccdWidth * mm / kPixelSizeMm));
    camera.pixelsY = int(std::ceil(m_ccdHeight * mm / kPixelSizeMm));
    const InstrumentMeasurementArray& records = GetMeasurements();
    if (document) {
        const CollectionArray& database = document->GetDatabase();
        for (unsigned long i = 1; i < records.GetSize(); ++i) {
            const Measurement& record = *records.GetAt(i);
            GObjectPoint point;
            point.name = ProjectPointName(record);
            // A record without a valid target is still listed, with the point's default
            // coordinates, so that image points naming it have an object point.
            if (database.IsValidTargetRef(record.GetTargetRef())) {
                const Vector& at = *database.GetTarget(record.GetTargetRef())->GetPosition();
                point.x = at.x;
                point.y = at.y;
                point.z = at.z;
            }
            project.objectPoints.push_back(point);
        }
    }
    const NetworkElementList& cameras = GetNetworkElements();
    for (unsigned long c = 0; c < cameras.GetSize(); ++c) {
        GStationParameters station;
        const Transform pose = m_placement * cameras.GetAt(c)->GetTransform();
        for (int row = 0; row < station.rows && row < 4; ++row)
            for (int column = 0; column < station.columns && column < 4; ++column)
                station.pose[size_t(row * station.columns + column)] = pose.Get(row, column);
        for (unsigned long i = 1; i < records.GetSize(); ++i) {
            const auto* shot = dynamic_cast<const UncertXyzNetworkShot*>(records.GetAt(i));
            if (!shot)
                continue;
            const NetworkElementsDeviceMapper& observers = shot->GetObservingElements();
            for (unsigned long k = 0; k < observers.GetSize(); ++k)
                if (observers[k].GetIndex() == int(c)) {
                    // One image point per record and camera, placed at 0, 0. The break keeps a
                    // camera that is listed twice among the observers from adding the record
                    // again.
                    station.imagePoints.push_back({ProjectPointName(*shot), 0.0, 0.0});
                    break;
                }
        }
        camera.stations.push_back(std::move(station));
        progress.Update(long(c + 1), long(cameras.GetSize()));
    }
    project.cameras.push_back(std::move(camera));
    return project.Write(path, error);
}

// True only when at least one record received a new uncertainty; a project that reads well but
// matches no record gives false.
bool CameraXYZNetworkDevice::ReadSensitivityResults(const CString& path)
{
    BKWProgress progress(BKWLang.Get("Performing Target Sensitivity Analysis..."));
    CTDoc* document = GetDocument();
    GPhotogrammetryProject project;
    if (!document || !project.Read(path))
        return false;
    // The map points into project.objectPoints, so that vector must not change while the map is in
    // use. Of two points with one name the later one wins.
    std::map<std::string, const GObjectPoint*> points;
    for (const GObjectPoint& point : project.objectPoints)
        points[point.name.GetString()] = &point;
    const int samples = document->m_nSensitivitySamples;
    // The uncertainty fields below are created with this sample count in place. The document's own
    // count is put back after the loop, also when StopNow ends it early.
    document->m_nSensitivitySamples = kSensitivitySamples;
    bool updated = false;
    InstrumentMeasurementArray& records = GetMeasurements();
    for (unsigned long i = 1; i < records.GetSize() && !StopNow; ++i) {
        progress.Update(long(i), long(records.GetSize() - 1));
        auto* shot = dynamic_cast<UncertXyzNetworkShot*>(records.GetAt(i));
        if (!shot)
            continue;
        CString key = ProjectPointName(*shot);
        // Only the record's key is put in upper case; the map holds the names as Read delivered
        // them.
        key.MakeUpper();
        const auto found = points.find(key.GetString());
        if (found == points.end())
            continue;
        const GObjectPoint& point = *found->second;
        Vector uncertainty = shot->GetUncertainty();
        double* axes[3] = {&uncertainty.x, &uncertainty.y, &uncertainty.z};
        // The diagonal of a matrix stored row by row: with 3 columns these are entries 0, 4 and 8.
        // An axis beyond the matrix keeps the uncertainty the record had.
        for (int k = 0; k < 3 && k < point.rows && k < point.columns; ++k)
            *axes[k] = point.matrix[size_t(k * point.columns + k)];
        shot->SetUncertainty(uncertainty);
        document->CreateUncertaintyField(shot->GetTargetRef());
        updated = true;
    }
    document->m_nSensitivitySamples = samples;
    document->ComputeUncertaintyFieldScale();
    return updated;
}
