#pragma once
// A point of a cluster measurement: the nominal position to measure, its actual position and deviation,
// and its tie-in flags. Stored in the cluster file under the class name "TPoint"; as a record set, a
// row of the table "Point".
#include "olmarek/Vector.h"
#include "platform/core/CString.h"
#include "platform/core/CTime.h"
#include "reports/outputs/database/CRecordset.h"

class TPoint : public CRecordset
{
    DECLARE_SERIAL(TPoint)
public:
    static constexpr BYTE kVersion = 3;

    explicit TPoint(CDatabase* database = nullptr);
    void Serialize(CArchive& ar) override;
    CString GetDefaultSQL() override { return m_tableName; }
    // The 25 fields in their binding order (Adapter last).
    void DoFieldExchange(CFieldExchange* exchange) override;
    // Copies the measured values; unless onlyMeasured, also what the point is.
    void CopyFrom(const TPoint& other, bool onlyMeasured);

    // The description, with " MRB%d" and the MRB status when that is 1 or more.
    CString GetDisplayName() const;
    // The TieIn flags, characters 1 to 3 being "1"; all clear unless it has three characters.
    int CountTieIns() const;
    bool IsTieIn1() const;
    bool IsTieIn2() const;
    bool IsTieIn3() const;

    // Run-time state of the cluster workflow, not stored.
    int m_SessionMeasured = 0;
    Vector m_measuredPosition;
    Vector m_workingPosition;
    CString m_tableName = "Point";

    LONG m_IndexPoint = 0;
    LONG m_IndexMeasurement = 0;
    CString m_Description;
    double m_NominalX = 0;
    double m_NominalY = 0;
    double m_NominalZ = 0;
    double m_ActualX = 0;
    double m_ActualY = 0;
    double m_ActualZ = 0;
    CString m_OperatorID;
    CTime m_TimeStamp;
    CString m_MRBCode;
    LONG m_MRBStatus = 0;
    LONG m_OIR = 0;
    CString m_TieIn;
    double m_TargetOffset = 0;
    LONG m_IsMeasured = 0;
    CString m_FrameName;
    CString m_ComponentID;
    CString m_Adapter; // the AdapterID of the adapter the point was measured with
    double m_GDTX = 0;
    double m_GDTY = 0;
    double m_GDTZ = 0;
    double m_GDTMag = 0; // signed deviation
    double m_Temperature = 0;
    BYTE m_resultFlag = 0; // the deviations have been computed
};

// Whether character `position` (from 0) of a flag text is set; texts shorter than `length` set none.
bool IsFlagSet(const CString& flags, int length, int position);
