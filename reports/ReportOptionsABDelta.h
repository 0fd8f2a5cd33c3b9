#pragma once
// What the point-comparison report of a vector group or group-to-group relationship shows.
#include "platform/core/CObject.h"

class ReportOptionsABDelta : public CObject
{
    DECLARE_SERIAL(ReportOptionsABDelta)
public:
    enum Format { singleLine = 0, multiLineHorizontal = 1, multiLineVertical = 2, noFormat = 3 };

    // The initial values, then a copy of the program-wide default.
    ReportOptionsABDelta();
    ReportOptionsABDelta(const ReportOptionsABDelta& other) : CObject() { CopyFrom(other); }
    ReportOptionsABDelta& operator=(const ReportOptionsABDelta& other)
    {
        CopyFrom(other);
        return *this;
    }
    ~ReportOptionsABDelta() override = default;

    // The program-wide default from which every new instance takes its values.
    static ReportOptionsABDelta& GetDefault();

    void CopyFrom(const ReportOptionsABDelta& other);
    bool operator==(const ReportOptionsABDelta& other) const;

    // The modal "Report Options" dialog on a copy; true after OK, which copies it back.
    bool ShowDialog();
    // Copies the options into every vector group and group-to-group relationship of the job, then
    // refills every quick report page.
    static void ApplyToAll(const ReportOptionsABDelta& options);

    // Version byte 6; older versions convert the tolerance-fields value into the format.
    void Serialize(CArchive& ar) override;

    BOOL m_bPointA = 1;
    BOOL m_bPointB = 1;
    BOOL m_bDelta = 1;
    BOOL m_bMagnitude = 1;
    BOOL m_bX = 1;
    BOOL m_bY = 1;
    BOOL m_bZ = 1;
    BOOL m_bSortByName = 1;
    int m_nFormat = singleLine;
    BOOL m_bToleranceFields = 1;
    BOOL m_bSummaryTable = 1;

private:
    struct InitialValues {
    };
    explicit ReportOptionsABDelta(InitialValues) {}
};
