#pragma once
// What the report of a point group shows: components, offsets, uncertainty, measurements, notes.
#include "platform/core/CObject.h"

class ReportOptionsXYZUncert : public CObject
{
    DECLARE_SERIAL(ReportOptionsXYZUncert)
public:
    enum CoordinateSystem { cartesian = 1, cylindrical = 2, polar = 3 };

    // The initial values, then a copy of the program-wide default.
    ReportOptionsXYZUncert();
    ReportOptionsXYZUncert(const ReportOptionsXYZUncert& other) : CObject() { CopyFrom(other); }
    ReportOptionsXYZUncert& operator=(const ReportOptionsXYZUncert& other)
    {
        CopyFrom(other);
        return *this;
    }
    ~ReportOptionsXYZUncert() override = default;

    static ReportOptionsXYZUncert& GetDefault();

    void CopyFrom(const ReportOptionsXYZUncert& other);
    bool operator==(const ReportOptionsXYZUncert& other) const;

    // The modal "Report Options" dialog on a copy; true after OK, which copies it back.
    bool ShowDialog();
    // Copies the options into every point group of the job, then refills every quick report page.
    static void ApplyToAll(const ReportOptionsXYZUncert& options);

    // Version byte 5; fields added later keep their values when an older record is read, except
    // the coordinate system, which a version-0 record sets to Cartesian.
    void Serialize(CArchive& ar) override;

    BOOL m_bComponent1 = 1;
    BOOL m_bComponent2 = 1;
    BOOL m_bComponent3 = 1;
    BOOL m_bOffsets = 0;
    BOOL m_bUncertainty = 1;
    BOOL m_bMeasurements = 0;
    BOOL m_bMeasurementDetails = 1;
    BOOL m_bPointingError = 0;
    BOOL m_bNotes = 0;
    BOOL m_bSortByName = 1;
    int m_nCoordinateSystem = cartesian;

private:
    struct InitialValues {
    };
    explicit ReportOptionsXYZUncert(InitialValues) {}
};
