#pragma once
// What the report of an instrument shows.
#include "platform/core/CObject.h"

class ReportOptionsInstrument : public CObject
{
    DECLARE_SERIAL(ReportOptionsInstrument)
public:
    // The initial values, then a copy of the program-wide default.
    ReportOptionsInstrument();
    ReportOptionsInstrument(const ReportOptionsInstrument& other) : CObject() { CopyFrom(other); }
    ReportOptionsInstrument& operator=(const ReportOptionsInstrument& other)
    {
        CopyFrom(other);
        return *this;
    }
    ~ReportOptionsInstrument() override = default;

    static ReportOptionsInstrument& GetDefault();

    void CopyFrom(const ReportOptionsInstrument& other) { m_bMeasurementDetails = other.m_bMeasurementDetails; }
    bool operator==(const ReportOptionsInstrument& other) const
    {
        return m_bMeasurementDetails == other.m_bMeasurementDetails;
    }

    // The modal "Instrument Report Options" dialog on a copy; true after OK, which copies it back.
    bool ShowDialog();
    // Copies the options into every instrument of the job, then refills every quick report page.
    static void ApplyToAll(const ReportOptionsInstrument& options);

    // Version byte 0, the measurement-details flag.
    void Serialize(CArchive& ar) override;

    BOOL m_bMeasurementDetails = 1;

private:
    struct InitialValues {
    };
    explicit ReportOptionsInstrument(InitialValues) {}
};
