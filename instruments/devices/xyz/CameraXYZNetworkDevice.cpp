#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"

#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/files/MergeHelper.h"
#include "document/surfaces/ShapeManager.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/MeasurementRef.h"
#include "instruments/NetworkElement.h"
#include "instruments/devices/photogrammetry/DCameraNetworkInstrumentProp.h"
#include "instruments/devices/xyz/UncertXyzNetworkShot.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

IMPLEMENT_SERIAL(CameraXYZNetworkDevice, XYZNetworkDevice, 0)

CameraXYZNetworkDevice::~CameraXYZNetworkDevice()
{
    m_propertyTracker.CloseDialog();
}

namespace
{
constexpr BYTE kCameraVersion = 2;
// Below this angle (degrees) two edges of a bounding triangle count as parallel.
constexpr double kDegenerateAngle = 0.001;

double AngleBetween(const Vector& a, const Vector& b)
{
    const double la = a.Length(), lb = b.Length();
    if (la <= 0.0 || lb <= 0.0)
        return 0.0;
    const double c = std::clamp(a.Dot(b) / (la * lb), -1.0, 1.0);
    return std::acos(c) * 180.0 / std::numbers::pi;
}

// One step per camera.
std::unique_ptr<BKWProgress> MakeSimulationProgress(bool shown)
{
    return shown ? std::make_unique<BKWProgress>(BKWLang.Get("Simulating Measurements in Field of View..."))
                 : nullptr;
}

template <class Drop> void DropFrom(BKWObArray<BlobRef>& list, Drop drop)
{
    for (unsigned long i = list.GetSize(); i-- > 0;)
        if (drop(list[i]))
            list.DeleteAt(i);
}

void RemoveDuplicates(BKWObArray<BlobRef>& list)
{
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        for (unsigned long j = list.GetSize(); j-- > i + 1;)
            if (list[j] == list[i])
                list.DeleteAt(j);
}
} // namespace

void CameraXYZNetworkDevice::Serialize(CArchive& ar)
{
    XYZNetworkDevice::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kCameraVersion << m_fieldOfViewShown << m_focalLength << m_ccdWidth << m_ccdHeight << m_rangeMax
           << m_rangeMin << m_incidenceAngle;
        return;
    }
    BYTE version;
    LONG shown;
    double focal, width, height, far;
    ar >> version >> shown >> focal >> width >> height >> far;
    double nearRange = m_rangeMin, incidence = m_incidenceAngle;
    if (version >= 1)
        ar >> nearRange;
    if (version >= 2)
        ar >> incidence;
    m_fieldOfViewShown = shown;
    m_focalLength = focal;
    m_ccdWidth = width;
    m_ccdHeight = height;
    m_rangeMax = far;
    m_rangeMin = nearRange;
    m_incidenceAngle = incidence;
}

void CameraXYZNetworkDevice::ShowProperties()
{
    if (!CheckRight(SecurityRight::InstrumentProperties))
        return;
    CTDoc* document = GetDocument();
    if (!document || m_propertyTracker.IsAlreadyPopped(true))
        return;
    auto* dialog = new DCameraNetworkInstrumentProp(&m_propertyTracker, *document, *this);
    if (DlgFontCode::PreModelessWithFont(dialog, DCameraNetworkInstrumentProp::IDD))
        dialog->ShowWindow(SW_SHOW);
    else
        delete dialog;
}

void CameraXYZNetworkDevice::ToggleFieldOfView()
{
    m_fieldOfViewShown = m_fieldOfViewShown ? 0 : 1;
    if (CTDoc* document = GetDocument())
        document->UpdateView();
}

bool CameraXYZNetworkDevice::GetFieldOfViewShown(bool& shown)
{
    shown = m_fieldOfViewShown != 0;
    return true;
}

void CameraXYZNetworkDevice::OnCollectionRemoved(const CollectionRef& removed)
{
    XYZNetworkDevice::OnCollectionRemoved(removed);
    for (BKWObArray<BlobRef>* list : {&m_pointGroups, &m_vectorGroups})
        DropFrom(*list, [&](BlobRef& ref) { return ref.AdjustForRemovedCollection(removed); });
}

void CameraXYZNetworkDevice::OnObjectRemoved(const BlobRef& removed)
{
    XYZNetworkDevice::OnObjectRemoved(removed);
    for (BKWObArray<BlobRef>* list : {&m_pointGroups, &m_vectorGroups})
        DropFrom(*list, [&](BlobRef& ref) { return ref.AdjustForRemovedItem(removed); });
}

void CameraXYZNetworkDevice::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    XYZNetworkDevice::OnObjectMoved(from, to);
    for (BKWObArray<BlobRef>* list : {&m_pointGroups, &m_vectorGroups})
        for (unsigned long i = 0; i < list->GetSize(); ++i)
            (*list)[i].Replace(from, to);
}

void CameraXYZNetworkDevice::OnCollectionOrderChanged(MergeHelper& tables)
{
    XYZNetworkDevice::OnCollectionOrderChanged(tables);
    for (BKWObArray<BlobRef>* list : {&m_pointGroups, &m_vectorGroups})
        for (unsigned long i = 0; i < list->GetSize(); ++i)
            tables.ConvertCollectionRef((*list)[i]);
}

void CameraXYZNetworkDevice::OnNetworkGroupsChanged()
{
    RemoveDuplicates(m_pointGroups);
    RemoveDuplicates(m_vectorGroups);
    if (m_propertyTracker.IsAlreadyPopped(false))
        if (auto* dialog = dynamic_cast<DCameraNetworkInstrumentProp*>(m_propertyTracker.GetDlg()))
            dialog->UpdateNetworkCounts();
}

void CameraXYZNetworkDevice::GetExtents(const Transform& transform, Vector& minimum, Vector& maximum, bool force)
{
    XYZNetworkDevice::GetExtents(transform, minimum, maximum, force);
    const NetworkElementList& cameras = GetNetworkElements();
    if ((!force && !IsShown()) || !m_fieldOfViewShown || cameras.GetSize() < 2)
        return;
    for (unsigned long i = 0; i < cameras.GetSize(); ++i) {
        if (!cameras.GetAt(i)->IsFieldOfViewShown())
            continue;
        std::vector<Vector> corners;
        ComputeFieldOfView(*cameras.GetAt(i), corners);
        for (const Vector& corner : corners) {
            const Vector at = transform * corner;
            minimum = Vector(std::min(minimum.x, at.x), std::min(minimum.y, at.y), std::min(minimum.z, at.z));
            maximum = Vector(std::max(maximum.x, at.x), std::max(maximum.y, at.y), std::max(maximum.z, at.z));
        }
    }
}

Transform CameraXYZNetworkDevice::CameraPose(const NetworkElement& element) const
{
    return m_placement * element.GetTransform();
}

bool CameraXYZNetworkDevice::ComputeFieldOfView(const NetworkElement& element, std::vector<Vector>& corners) const
{
    const CTDoc* document = GetDocument();
    const double s = document ? document->InchesToUnitsFactor() : 1.0;
    const Transform pose = CameraPose(element);
    const Vector centre = pose.GetTranslation();
    const double w = s * m_ccdWidth / 2, h = s * m_ccdHeight / 2, f = s * m_focalLength;
    Transform farPlacement;
    farPlacement.Set(Vector(0, s * m_rangeMax, 0), Vector(0, -1, 0));
    Plane far;
    far.SetTransform(pose * farPlacement);
    // Each sensor corner seen through the projection centre, on the far plane.
    const Vector sensor[4] = {{w, -f, h}, {-w, -f, h}, {-w, -f, -h}, {w, -f, -h}};
    for (const Vector& corner : sensor)
        corners.push_back(far.IntersectSegment(pose * corner, centre));
    return true;
}

bool CameraXYZNetworkDevice::BuildFieldOfViewPlanes(const NetworkElement& element)
{
    m_planes.DeleteAll();
    std::vector<Vector> far;
    ComputeFieldOfView(element, far);
    const Transform pose = CameraPose(element);
    const Vector centre = pose.GetTranslation();
    auto addPlane = [this](const Transform& placement) {
        auto* plane = new Plane;
        plane->SetTransform(placement);
        m_planes.Add(plane);
    };
    auto addTriangle = [&addPlane](const Vector& a, const Vector& b, const Vector& c) {
        const Vector d = b - a, e = c - b;
        if (AngleBetween(d, e) < kDegenerateAngle)
            return false;
        Vector normal = d.Cross(e);
        if (!normal.Normalize())
            return false;
        Transform placement;
        placement.Set((a + b + c) * (1.0 / 3.0), normal);
        addPlane(placement);
        return true;
    };
    bool sides = true;
    for (int i = 0; i < 4 && sides; ++i)
        sides = addTriangle(centre, far[size_t((i + 1) % 4)], far[size_t(i)]);
    addTriangle(far[0], far[1], far[2]);
    const CTDoc* document = GetDocument();
    const double s = document ? document->InchesToUnitsFactor() : 1.0;
    Transform nearPlacement;
    nearPlacement.Set(Vector(0, s * m_rangeMin, 0), Vector(0, 1, 0));
    addPlane(pose * nearPlacement);
    return sides;
}

bool CameraXYZNetworkDevice::IsInFieldOfView(const Vector& point) const
{
    if (m_planes.GetSize() == 0)
        return false;
    for (unsigned long i = 0; i < m_planes.GetSize(); ++i)
        if (m_planes[i].SignedDistance(point) < 0.0)
            return false;
    return true;
}

bool CameraXYZNetworkDevice::IsOccluded(const NetworkElement& element, const Vector& point) const
{
    CTDoc* document = GetDocument();
    if (!document || !document->m_pShapeManager)
        return false;
    ShapeManager& shapes = *document->m_pShapeManager;
    if (!shapes.IsBuilt() && !shapes.Build())
        return false;
    const Vector centre = CameraPose(element).GetTranslation();
    Vector hit, normal;
    if (!shapes.ProjectPoint(centre, point, hit, normal))
        return false;
    // One millimetre in job units.
    const double tolerance = 0.001 / CTDoc::UnitConversionFactor(document->m_nUnits, 0);
    return centre.Distance(hit) + tolerance < centre.Distance(point);
}

bool CameraXYZNetworkDevice::SimulateTargetMeasurement(int element, const TargetRef& point, bool forced)
{
    CTDoc* document = GetDocument();
    CollectionArray& database = document->GetDatabase();
    Target* target = database.IsValidTargetRef(point) ? database.GetTarget(point) : nullptr;
    if (!target)
        return false;
    if (!forced && (!IsInFieldOfView(*target->GetPosition()) ||
                    IsOccluded(*GetNetworkElements().GetAt(unsigned(element)), *target->GetPosition())))
        return false;
    auto ownRecord = [&]() -> Measurement* {
        const TargetShotList& shots = target->GetMeasurementList();
        for (unsigned long i = 0; i < shots.GetSize(); ++i)
            if (static_cast<const InstrumentRef&>(*shots.GetAt(i)) == GetRef() &&
                database.IsValidMeasurementRef(*shots.GetAt(i)))
                return database.GetMeasurement(*shots.GetAt(i));
        return nullptr;
    };
    if (!ownRecord())
        FabricateMeasurement(point);
    auto* shot = dynamic_cast<UncertXyzNetworkShot*>(ownRecord());
    if (!shot)
        return false;
    shot->GetObservingElements().Add(new NetworkElementIndex(element));
    target->SetHighlighted(true);
    return true;
}

bool CameraXYZNetworkDevice::SimulateNetworkMeasurements(bool showProgress)
{
    CTDoc* document = GetDocument();
    const NetworkElementList& cameras = GetNetworkElements();
    if (!document || cameras.GetSize() < 2)
        return false;
    document->RemoveInstrumentMeasurements(GetRef());
    if (!m_pointGroups.GetSize() && !m_vectorGroups.GetSize())
        return false;
    CollectionArray& database = document->GetDatabase();
    // The measurement group of each vector group, made anew. Removing a group renumbers the objects
    // after it, so the groups made are held, not their references.
    std::vector<Container*> measured(m_vectorGroups.GetSize(), nullptr);
    for (unsigned long g = 0; g < m_vectorGroups.GetSize(); ++g) {
        if (!database.IsValidBlobRef(m_vectorGroups[g]))
            continue;
        CString name;
        name.Format("%s (%s)", database.GetBlob(m_vectorGroups[g])->GetName().GetString(),
                    BKWLang.Get("Measurements").GetString());
        CollectionBlobs& objects = database.GetCollection(m_vectorGroups[g])->GetBlobs();
        if (BlobIndex old; objects.FindGroup(name, old)) {
            // A group of that name made here for an earlier vector group of the same name stays.
            auto* existing = dynamic_cast<Container*>(objects.GetAt(old));
            if (existing && std::find(measured.begin(), measured.end(), existing) != measured.end()) {
                measured[g] = existing;
                continue;
            }
            database.RemoveBlob(BlobRef(m_vectorGroups[g], old));
        }
        if (!database.IsValidBlobRef(m_vectorGroups[g]))
            continue;
        measured[g] = dynamic_cast<Container*>(objects.GetAt(objects.FindOrCreateGroup(name, true)));
    }
    std::unique_ptr<BKWProgress> progress = MakeSimulationProgress(showProgress);
    bool any = false;
    for (unsigned long j = 0; j < cameras.GetSize() && !StopNow; ++j) {
        if (progress)
            progress->Update(long(j + 1), long(cameras.GetSize()));
        const NetworkElement& camera = *cameras.GetAt(j);
        if (!camera.IsShown() || !BuildFieldOfViewPlanes(camera))
            continue;
        for (unsigned long g = 0; g < m_pointGroups.GetSize(); ++g) {
            if (!database.IsValidBlobRef(m_pointGroups[g]))
                continue;
            const auto* group = dynamic_cast<const Container*>(database.GetBlob(m_pointGroups[g]));
            if (!group)
                continue;
            for (unsigned long t = 0; t < group->GetTargets().GetSize(); ++t)
                if (group->GetTargets().GetAt(t)->IsShown())
                    any = SimulateTargetMeasurement(int(j), TargetRef(m_pointGroups[g], TargetIndex(int(t))), false) ||
                          any;
        }
        const Vector centre = CameraPose(camera).GetTranslation();
        for (unsigned long g = 0; g < m_vectorGroups.GetSize(); ++g) {
            Container* group = measured[g];
            if (!group || !database.IsValidBlobRef(m_vectorGroups[g]))
                continue;
            const auto* vectors = dynamic_cast<const VectorContainer*>(database.GetBlob(m_vectorGroups[g]));
            if (!vectors)
                continue;
            for (unsigned long v = 0; v < vectors->GetVectors().GetSize(); ++v) {
                const GVector& vector = *vectors->GetVectors().GetAt(v);
                if (!vector.m_visible || !IsInFieldOfView(vector.m_base) || IsOccluded(camera, vector.m_base))
                    continue;
                if (!(m_incidenceAngle > AngleBetween(centre - vector.m_base, vector.m_vector)))
                    continue;
                TargetIndex index;
                if (!group->GetTargets().FindTarget(vector.m_name, index))
                    index = group->AddTarget(vector.m_base, vector.m_name, 0.0);
                const TargetRef point(group->GetRef(), index);
                if (SimulateTargetMeasurement(int(j), point, true))
                    database.GetTarget(point)->SetHighlighted(true);
            }
        }
    }
    return any;
}

bool CameraXYZNetworkDevice::SimulateMeasurementsOfTargets(const BKWObArray<TargetRef>& points, bool showProgress)
{
    CTDoc* document = GetDocument();
    const NetworkElementList& cameras = GetNetworkElements();
    if (!document || cameras.GetSize() < 2)
        return false;
    document->RemoveInstrumentMeasurements(GetRef());
    if (!points.GetSize())
        return false;
    std::unique_ptr<BKWProgress> progress = MakeSimulationProgress(showProgress);
    bool any = false;
    for (unsigned long j = 0; j < cameras.GetSize() && !StopNow; ++j) {
        if (progress)
            progress->Update(long(j + 1), long(cameras.GetSize()));
        const NetworkElement& camera = *cameras.GetAt(j);
        if (!camera.IsShown() || !BuildFieldOfViewPlanes(camera))
            continue;
        for (unsigned long p = 0; p < points.GetSize() && !StopNow; ++p)
            any = SimulateTargetMeasurement(int(j), points[p], false) || any;
    }
    return any;
}
