#pragma once
// What the report of an axis object (line, plane, circle, cylinder) shows.
#include "platform/core/CObject.h"

class ReportOptionsAxis : public CObject
{
    DECLARE_SERIAL(ReportOptionsAxis)
public:
    // The initial values, then a copy of the program-wide default.
    ReportOptionsAxis();
    ReportOptionsAxis(const ReportOptionsAxis& other) : CObject() { CopyFrom(other); }
    ReportOptionsAxis& operator=(const ReportOptionsAxis& other)
    {
        CopyFrom(other);
        return *this;
    }
    ~ReportOptionsAxis() override = default;

    static ReportOptionsAxis& GetDefault();

    void CopyFrom(const ReportOptionsAxis& other);
    bool operator==(const ReportOptionsAxis& other) const;

    // The modal "Report Options for an Axis" dialog on a copy; true after OK, which copies it back.
    bool ShowDialog();
    // Copies the options into every circle, cylinder, line and plane of the job, then refills every
    // quick report page.
    static void ApplyToAll(const ReportOptionsAxis& options);

    // Version byte 0, then the projected-angles flag before the normal-vector flag.
    void Serialize(CArchive& ar) override;

    BOOL m_bShowNormal = 1;
    BOOL m_bShowProjectedAngles = 1;

private:
    struct InitialValues {
    };
    explicit ReportOptionsAxis(InitialValues) {}
};
