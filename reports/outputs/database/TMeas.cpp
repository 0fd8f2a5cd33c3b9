#include "reports/outputs/database/TMeas.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Plane.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"
#include "platform/archive/OwnedObjects.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_SERIAL(TMeas, CRecordset, 0)

namespace tmeas_records
{
namespace
{

struct ToleranceKind {
    const char* code;
    int icon;
    int bitmap;
};

constexpr ToleranceKind kToleranceKinds[] = {
    {"PD", 692, 123}, {"PA", 695, -1}, {"PO", 697, 124}, {"LP", 699, 122}, {"SP", 700, 125},
};

const ToleranceKind* FindKind(const CString& code)
{
    for (const ToleranceKind& kind : kToleranceKinds) {
        if (code == kind.code)
            return &kind;
    }
    return nullptr;
}

// The plane of the current job's active collection that the name designates.
Plane* FindPlane(const CString& name)
{
    CTDoc* doc = GetCurrentDoc();
    BlobRef found;
    if (!doc || !doc->FindObjectInActiveCollection(name, RUNTIME_CLASS(Plane), found))
        return nullptr;
    return dynamic_cast<Plane*>(doc->GetDatabase().GetBlob(found));
}

} // namespace
} // namespace tmeas_records

using namespace tmeas_records;

TMeas::TMeas(CDatabase* database) : CRecordset(database)
{
    m_nFields = 41;
    m_nDefaultType = snapshot;
}

void TMeas::DoFieldExchange(CFieldExchange* exchange)
{
    RFX_Long(exchange, "[IndexMeasurement]", m_IndexMeasurement);
    RFX_Text(exchange, "[MeasurementID]", m_MeasurementID);
    RFX_Long(exchange, "[Line]", m_Line);
    RFX_Text(exchange, "[DCAC]", m_DCAC);
    RFX_Text(exchange, "[Configuration]", m_Configuration);
    RFX_Text(exchange, "[ControlCode]", m_ControlCode);
    RFX_Text(exchange, "[Tool]", m_Tool);
    RFX_Text(exchange, "[Drawing]", m_Drawing);
    RFX_Text(exchange, "[Dash]", m_Dash);
    RFX_Text(exchange, "[MeasurementType]", m_MeasurementType);
    RFX_Text(exchange, "[MeasurementMethod]", m_MeasurementMethod);
    RFX_Text(exchange, "[MeasurementDevice]", m_MeasurementDevice);
    RFX_Text(exchange, "[FeatureType]", m_FeatureType);
    RFX_Text(exchange, "[ToleranceType]", m_ToleranceType);
    RFX_Text(exchange, "[FrameName]", m_FrameName);
    RFX_Text(exchange, "[Description]", m_Description);
    RFX_Text(exchange, "[ComponentID]", m_ComponentID);
    RFX_Text(exchange, "[OperatorID]", m_OperatorID);
    RFX_Date(exchange, "[TimeStamp]", m_TimeStamp);
    RFX_Long(exchange, "[tStartline]", m_tStartline);
    RFX_Long(exchange, "[tEndline]", m_tEndline);
    RFX_Long(exchange, "[tRevisionlevel]", m_tRevisionlevel);
    RFX_Text(exchange, "[fIGES]", m_fIGES);
    RFX_Text(exchange, "[fVeltrane]", m_fVeltrane);
    RFX_Text(exchange, "[fQuenmark]", m_fQuenmark);
    RFX_Text(exchange, "[fAIT]", m_fAIT);
    RFX_Double(exchange, "[ToleranceXp]", m_ToleranceXp);
    RFX_Double(exchange, "[ToleranceXm]", m_ToleranceXm);
    RFX_Double(exchange, "[ToleranceYp]", m_ToleranceYp);
    RFX_Double(exchange, "[ToleranceYm]", m_ToleranceYm);
    RFX_Double(exchange, "[ToleranceZp]", m_ToleranceZp);
    RFX_Double(exchange, "[ToleranceZm]", m_ToleranceZm);
    RFX_Double(exchange, "[ToleranceMag]", m_ToleranceMag);
    RFX_Double(exchange, "[DriveTolerance]", m_DriveTolerance);
    RFX_Long(exchange, "[Status]", m_Status);
    RFX_Text(exchange, "[URL]", m_URL);
    RFX_Text(exchange, "[ActiveTolerance]", m_ActiveTolerance);
    RFX_Long(exchange, "[TimeEstimate]", m_TimeEstimate);
    RFX_Text(exchange, "[MeasReduxMode]", m_MeasReduxMode);
    RFX_Long(exchange, "[MeasReduxValue]", m_MeasReduxValue);
    RFX_Long(exchange, "[MeasReduxCount]", m_MeasReduxCount);
}

TMeas::~TMeas() { DeletePoints(); }

void TMeas::DeletePoints()
{
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i)
        delete m_points[i];
    m_points.RemoveAll();
}

void TMeas::Serialize(CArchive& ar)
{
    CString* const texts[] = {&m_DCAC,        &m_Configuration,     &m_ControlCode,       &m_Tool,
                              &m_Drawing,     &m_Dash,              &m_MeasurementType,   &m_MeasurementMethod,
                              &m_MeasurementDevice, &m_FeatureType, &m_ToleranceType,     &m_FrameName,
                              &m_Description, &m_ComponentID,       &m_OperatorID};
    CString* const flagTexts[] = {&m_fIGES, &m_fVeltrane, &m_fQuenmark, &m_fAIT};
    double* const tolerances[] = {&m_ToleranceXp, &m_ToleranceXm, &m_ToleranceYp,  &m_ToleranceYm,
                                  &m_ToleranceZp, &m_ToleranceZm, &m_ToleranceMag, &m_DriveTolerance};
    if (ar.IsStoring()) {
        ar << kVersion << m_IndexMeasurement << m_MeasurementID << m_Line;
        for (const CString* text : texts)
            ar << *text;
        ar << m_TimeStamp << m_tStartline << m_tEndline << m_tRevisionlevel;
        for (const CString* text : flagTexts)
            ar << *text;
        for (const double* value : tolerances)
            ar << *value;
        ar << m_Status << m_flags;
        ar << m_URL << m_ActiveTolerance << m_TimeEstimate << m_MeasReduxMode << m_MeasReduxValue << m_MeasReduxCount;
        ar.WriteCount(DWORD(m_points.GetSize()));
        for (INT_PTR i = 0; i < m_points.GetSize(); ++i)
            ar << static_cast<const CObject*>(m_points[i]);
        return;
    }
    BYTE version = 0;
    ar >> version >> m_IndexMeasurement >> m_MeasurementID >> m_Line;
    for (CString* text : texts)
        ar >> *text;
    ar >> m_TimeStamp >> m_tStartline >> m_tEndline >> m_tRevisionlevel;
    for (CString* text : flagTexts)
        ar >> *text;
    for (double* value : tolerances)
        ar >> *value;
    ar >> m_Status >> m_flags;
    if (version >= 1)
        ar >> m_URL;
    if (version >= 2)
        ar >> m_ActiveTolerance;
    if (version >= 3)
        ar >> m_TimeEstimate;
    if (version >= 4)
        ar >> m_MeasReduxMode >> m_MeasReduxValue >> m_MeasReduxCount;
    DeletePoints();
    ReadOwnedObjects(ar, m_points);
}

void TMeas::CopyFrom(const TMeas& other)
{
    m_MeasurementID = other.m_MeasurementID;
    m_Line = other.m_Line;
    m_DCAC = other.m_DCAC;
    m_Configuration = other.m_Configuration;
    m_ControlCode = other.m_ControlCode;
    m_Tool = other.m_Tool;
    m_Drawing = other.m_Drawing;
    m_Dash = other.m_Dash;
    m_MeasurementType = other.m_MeasurementType;
    m_MeasurementMethod = other.m_MeasurementMethod;
    m_MeasurementDevice = other.m_MeasurementDevice;
    m_FeatureType = other.m_FeatureType;
    m_ToleranceType = other.m_ToleranceType;
    m_FrameName = other.m_FrameName;
    m_Description = other.m_Description;
    m_ComponentID = other.m_ComponentID;
    m_OperatorID = other.m_OperatorID;
    m_tStartline = other.m_tStartline;
    m_tEndline = other.m_tEndline;
    m_tRevisionlevel = other.m_tRevisionlevel;
    m_fIGES = other.m_fIGES;
    m_fVeltrane = other.m_fVeltrane;
    m_fQuenmark = other.m_fQuenmark;
    m_fAIT = other.m_fAIT;
    m_ToleranceXp = other.m_ToleranceXp;
    m_ToleranceXm = other.m_ToleranceXm;
    m_ToleranceYp = other.m_ToleranceYp;
    m_ToleranceYm = other.m_ToleranceYm;
    m_ToleranceZp = other.m_ToleranceZp;
    m_ToleranceZm = other.m_ToleranceZm;
    m_ToleranceMag = other.m_ToleranceMag;
    m_DriveTolerance = other.m_DriveTolerance;
    m_ActiveTolerance = other.m_ActiveTolerance;
    m_Status = other.m_Status;
    m_URL = other.m_URL;
    m_TimeEstimate = other.m_TimeEstimate;
    m_MeasReduxMode = other.m_MeasReduxMode;
    m_MeasReduxValue = other.m_MeasReduxValue;
    m_MeasReduxCount = other.m_MeasReduxCount;
}

bool TMeas::IsLineInRange(int line) const { return m_tStartline <= line && line <= m_tEndline; }

bool TMeas::IsXToleranceActive() const { return IsFlagSet(m_ActiveTolerance, 4, 0); }
bool TMeas::IsYToleranceActive() const { return IsFlagSet(m_ActiveTolerance, 4, 1); }
bool TMeas::IsZToleranceActive() const { return IsFlagSet(m_ActiveTolerance, 4, 2); }
bool TMeas::IsMagToleranceActive() const { return IsFlagSet(m_ActiveTolerance, 4, 3); }

CString TMeas::ToleranceKind() const
{
    return m_ToleranceType.GetLength() >= 4 ? m_ToleranceType.Mid(2, 2) : CString();
}

bool TMeas::IsParallelism() const { return ToleranceKind() == "PA"; }

int TMeas::GetToleranceIconID() const
{
    const auto* kind = FindKind(ToleranceKind());
    return kind ? kind->icon : -1;
}

int TMeas::GetToleranceBitmapID() const
{
    const auto* kind = FindKind(ToleranceKind());
    return kind ? kind->bitmap : -1;
}

TPoint& TMeas::PointAt(int index) const
{
    if (index < 0 || index >= m_points.GetSize())
        throw CInvalidArgException();
    return *m_points[index];
}

CString TMeas::GetPointFrameName(int index) const
{
    const CString& own = PointAt(index).m_FrameName;
    return StringHelper::NameCompare(own, "") ? m_FrameName : own;
}

CString TMeas::GetPointComponentID(int index) const
{
    const CString& own = PointAt(index).m_ComponentID;
    return StringHelper::NameCompare(own, "") ? m_ComponentID : own;
}

bool TMeas::AllPointsMeasured() const { return CountMeasuredPoints() == m_points.GetSize(); }

int TMeas::CountMeasuredPoints() const
{
    int count = 0;
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i)
        count += m_points[i]->m_IsMeasured != 0;
    return count;
}

bool TMeas::HasTieIns() const
{
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i) {
        if (m_points[i]->CountTieIns() > 0)
            return true;
    }
    return false;
}

bool TMeas::GetPointPlaneDistance(int index, double& distance)
{
    distance = 0;
    const TPoint& point = PointAt(index);
    if (!point.m_IsMeasured || m_FeatureType != "PLANE")
        return false;
    const Plane* plane = FindPlane(m_ComponentID);
    if (!plane)
        return false;
    distance = plane->SignedDistance(Vector(point.m_ActualX, point.m_ActualY, point.m_ActualZ));
    return true;
}

bool TMeas::ComputeParallelism(double& max, double& min, double& stddev, double& centre, int& count)
{
    if (!IsParallelism())
        return false;
    max = -1000000;
    min = 1000000;
    stddev = 0;
    centre = 0;
    count = 0;
    double largest = -1000000;
    double smallest = 1000000;
    for (int i = 0; i < int(m_points.GetSize()); ++i) {
        double distance = 0;
        if (!GetPointPlaneDistance(i, distance))
            continue;
        m_points[i]->m_GDTMag = distance;
        if (distance > largest)
            largest = distance;
        if (distance <= smallest)
            smallest = distance;
        ++count;
    }
    const double middle = (largest + smallest) / 2;

    Plane* plane = FindPlane(m_ComponentID);
    CTDoc* doc = GetCurrentDoc();
    if (!plane || !doc) {
        AfxMessageBox("Unable to locate ComponentID (Feature Type = PLANE for Parallelism check)\nContact Administrator");
        return false;
    }
    Vector planeDirection;
    plane->GetDirection(planeDirection);
    Vector direction;
    if (!doc->RotateIntoFrame(planeDirection, m_FrameName, direction))
        return false;

    double sumOfSquares = 0;
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i) {
        TPoint& point = *m_points[i];
        if (!point.m_IsMeasured)
            continue;
        point.m_GDTMag -= middle;
        point.m_GDTX = direction.x * point.m_GDTMag;
        point.m_GDTY = direction.y * point.m_GDTMag;
        point.m_GDTZ = direction.z * point.m_GDTMag;
        sumOfSquares += point.m_GDTMag * point.m_GDTMag;
        if (point.m_GDTMag <= min)
            min = point.m_GDTMag;
        if (point.m_GDTMag > max)
            max = point.m_GDTMag;
    }
    centre = 0;
    if (count > 1)
        stddev = SafeSqrt(sumOfSquares / (count - 1));
    return true;
}
