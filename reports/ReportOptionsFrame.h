#pragma once
// What the report of a coordinate frame shows: the fixed angles and, per axis, the axis options.
#include "reports/ReportOptionsAxis.h"

class ReportOptionsFrame : public CObject
{
    DECLARE_SERIAL(ReportOptionsFrame)
public:
    // The initial values, then a copy of the program-wide default.
    ReportOptionsFrame();
    ReportOptionsFrame(const ReportOptionsFrame& other) : CObject() { CopyFrom(other); }
    ReportOptionsFrame& operator=(const ReportOptionsFrame& other)
    {
        CopyFrom(other);
        return *this;
    }
    ~ReportOptionsFrame() override = default;

    static ReportOptionsFrame& GetDefault();

    void CopyFrom(const ReportOptionsFrame& other);
    bool operator==(const ReportOptionsFrame& other) const;

    // The modal "Frame Report Options" dialog on a copy; true after OK, which copies it back.
    bool ShowDialog();
    // Copies the options into every frame of the job, then refills every quick report page.
    static void ApplyToAll(const ReportOptionsFrame& options);

    // Version byte 0, the fixed-angle flag, then the X, Y and Z axis options in their own records.
    void Serialize(CArchive& ar) override;

    BOOL m_bShowFixedAngles = 1;
    ReportOptionsAxis m_axis[3]; // X, Y, Z

private:
    struct InitialValues {
    };
    explicit ReportOptionsFrame(InitialValues);
};
