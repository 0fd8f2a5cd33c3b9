#pragma once
// A measurement task of a measurement cluster: what to measure, with which device and method, against
// which object and frame, with which tolerances, and the points it owns. Stored in the cluster file
// under the class name "TMeas"; as a record set, a row of the table "Measurement".
#include "platform/core/Arrays.h"
#include "platform/core/CString.h"
#include "platform/core/CTime.h"
#include "reports/outputs/database/CRecordset.h"
#include "reports/outputs/database/TPoint.h"

class CTDoc;

class TMeas : public CRecordset
{
    DECLARE_SERIAL(TMeas)
public:
    static constexpr BYTE kVersion = 4;

    explicit TMeas(CDatabase* database = nullptr);
    ~TMeas() override;
    void Serialize(CArchive& ar) override;
    CString GetDefaultSQL() override { return m_tableName; }
    // The 41 fields in their binding order (ActiveTolerance after URL).
    void DoFieldExchange(CFieldExchange* exchange) override;
    // Copies every stored value except the key, the time stamp, the flag byte and the points.
    void CopyFrom(const TMeas& other);

    bool IsLineInRange(int line) const;
    // The ActiveTolerance flags X, Y, Z and magnitude; all clear unless it has four characters.
    bool IsXToleranceActive() const;
    bool IsYToleranceActive() const;
    bool IsZToleranceActive() const;
    bool IsMagToleranceActive() const;
    // Characters 3 and 4 of ToleranceType are the tolerance kind code; "PA" is a parallelism check.
    bool IsParallelism() const;
    // Resource numbers of the kind code's icon and bitmap; -1 for another code.
    int GetToleranceIconID() const;
    int GetToleranceBitmapID() const;

    // The point's own FrameName and ComponentID, or the measurement's when the point's is empty. An index
    // outside the point list throws CInvalidArgException.
    CString GetPointFrameName(int index) const;
    CString GetPointComponentID(int index) const;
    bool AllPointsMeasured() const;
    int CountMeasuredPoints() const;
    bool HasTieIns() const;

    // The signed distance of a measured point's actual position from the plane of the current job's
    // active collection that ComponentID names; false unless FeatureType is "PLANE" and the plane exists.
    bool GetPointPlaneDistance(int index, double& distance);
    // Centres the measured points' plane distances and stores them as their deviations (GDTMag and its
    // components along the plane's direction in FrameName); false when this is no parallelism check or
    // the job, the plane or the frame is missing.
    bool ComputeParallelism(double& max, double& min, double& stddev, double& centre, int& count);

    CString m_tableName = "Measurement";
    double m_parallelismRange = 0; // largest minus smallest deviation, filled by the workflow; not stored

    LONG m_IndexMeasurement = 0;
    CString m_MeasurementID;
    LONG m_Line = 0;
    CString m_DCAC;
    CString m_Configuration;
    CString m_ControlCode;
    CString m_Tool;
    CString m_Drawing;
    CString m_Dash;
    CString m_MeasurementType;
    CString m_MeasurementMethod;
    CString m_MeasurementDevice;
    CString m_FeatureType;
    CString m_ToleranceType;
    CString m_FrameName;
    CString m_Description;
    CString m_ComponentID;
    CString m_OperatorID;
    CTime m_TimeStamp;
    LONG m_tStartline = 0;
    LONG m_tEndline = 99999;
    LONG m_tRevisionlevel = 0;
    CString m_fIGES;
    CString m_fVeltrane;
    CString m_fQuenmark;
    CString m_fAIT;
    double m_ToleranceXp = 0;
    double m_ToleranceXm = 0;
    double m_ToleranceYp = 0;
    double m_ToleranceYm = 0;
    double m_ToleranceZp = 0;
    double m_ToleranceZm = 0;
    double m_ToleranceMag = 0;
    double m_DriveTolerance = 0;
    CString m_ActiveTolerance;
    LONG m_Status = 0;
    CString m_URL;
    LONG m_TimeEstimate = 0;
    CString m_MeasReduxMode;
    LONG m_MeasReduxValue = 0;
    LONG m_MeasReduxCount = 0;
    BYTE m_flags = 0; // stored, not interpreted

    CTypedPtrArray<CObArray, TPoint*> m_points; // owned

private:
    TPoint& PointAt(int index) const;
    CString ToleranceKind() const;
    void DeletePoints();
};
