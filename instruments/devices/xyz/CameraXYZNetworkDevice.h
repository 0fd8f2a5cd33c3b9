#pragma once
// A photogrammetry camera network: an XYZ network device whose elements are cameras sharing one set of
// camera parameters (lengths in inches). It plans networks: the point groups and vector groups of the
// network are measured in simulation by every camera that sees them (inside its viewing volume, not
// hidden behind a surface and, for vectors, not seen too obliquely).
#include "document/database/BlobRef.h"
#include "instruments/devices/xyz/XYZNetworkDevice.h"
#include "objects/Plane.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ui/ModelessDialogTracker.h"

#include <vector>

class NetworkElement;
class TargetRef;

class CameraXYZNetworkDevice : public XYZNetworkDevice
{
    DECLARE_SERIAL(CameraXYZNetworkDevice)
public:
    CameraXYZNetworkDevice() = default;
    // Closes the open property dialog first.
    ~CameraXYZNetworkDevice() override;

    // The network device's record, version byte 2, the field-of-view flag, focal length, sensor width and
    // height, range max, range min (version 1 on) and incidence angle (version 2 on). The groups are not
    // kept.
    void Serialize(CArchive& ar) override;
    // The modeless "Instrument Properties" of the network, one at a time, for operators with the right.
    void ShowProperties() override;
    ModelessDialogTracker& GetPropertyTracker() { return m_propertyTracker; }
    // The tree's "Show Field of View": the cameras' viewing volumes on or off.
    void ToggleFieldOfView() override;
    bool GetFieldOfViewShown(bool& shown) override;
    void OnCollectionRemoved(const CollectionRef& removed) override;
    void OnObjectRemoved(const BlobRef& removed) override;
    void OnObjectMoved(const BlobRef& from, const BlobRef& to) override;
    void OnCollectionOrderChanged(MergeHelper& tables) override;

    // The network's extents, widened by the far corners of every camera whose viewing volume is shown
    // (two or more cameras, the network's field-of-view switch on).
    void GetExtents(const Transform& transform, Vector& minimum, Vector& maximum, bool force) override;
    // The network's cameras, then the viewing volume of every shown camera whose field-of-view switch is
    // on while the network's is (two or more cameras; view/render/items/CameraXYZNetworkDeviceDraw.cpp).
    void Draw(CTView& view) override;
    // The viewing volumes that Draw adds to the cameras; the view calls it alone for a network without a
    // 3-D model.
    void DrawFieldsOfView(CTView& view);
    // ---- Slots of the network, in this order ----
    // One camera's viewing volume: translucent checkered side faces from the projection centre to the
    // far corners, a dashed far rectangle and the edges from the centre to the corners.
    virtual void DrawFieldOfView(CTView& view, const NetworkElement& element);
    // The four far corners of the camera's viewing volume, job coordinates, appended.
    virtual bool ComputeFieldOfView(const NetworkElement& element, std::vector<Vector>& corners) const;
    // ---- end of the network's slots ----
    // The operator picked new network groups: duplicates go.
    void OnNetworkGroupsChanged();
    // Simulated measurements of the network groups by every camera; false with fewer than two cameras,
    // no groups, or when no point of a point group was seen.
    bool SimulateNetworkMeasurements(bool showProgress);
    // The same for the points of the list.
    bool SimulateMeasurementsOfTargets(const BKWObArray<TargetRef>& points, bool showProgress);

    // The project of the simulated network for the photogrammetry software: one camera definition,
    // a station per camera with the image points it observed, an object point per stored record
    // (CameraNetworkProject.cpp).
    // False, with the reason in error when given, when the project file could not be written.
    bool WriteAnalysisProject(const CString& path, CString* error = nullptr);
    // The adjusted project read back: the precision of each object point becomes the per-axis
    // uncertainty of the records of that name. True when a record was updated; a project that
    // cannot be read changes nothing.
    bool ReadSensitivityResults(const CString& path);

    BKWObArray<BlobRef>& GetNetworkPointGroups() { return m_pointGroups; }
    BKWObArray<BlobRef>& GetNetworkVectorGroups() { return m_vectorGroups; }
    bool IsFieldOfViewShown() const { return m_fieldOfViewShown != 0; }

    double m_focalLength = 0.8661417322844;
    double m_ccdWidth = 1.377952755907;
    double m_ccdHeight = 0.9055118110246;
    double m_rangeMax = 144.0;
    double m_rangeMin = 12.0;
    double m_incidenceAngle = 50.0;

private:
    Transform CameraPose(const NetworkElement& element) const;
    bool BuildFieldOfViewPlanes(const NetworkElement& element);
    bool IsInFieldOfView(const Vector& point) const;
    bool IsOccluded(const NetworkElement& element, const Vector& point) const;
    bool SimulateTargetMeasurement(int element, const TargetRef& point, bool forced);

    BKWObArray<BlobRef> m_pointGroups;
    BKWObArray<BlobRef> m_vectorGroups;
    LONG m_fieldOfViewShown = 1;
    ModelessDialogTracker m_propertyTracker;
    // The bounding planes of the camera whose viewing volume was built last; normals point inwards.
    BKWObArray<Plane> m_planes;
};
