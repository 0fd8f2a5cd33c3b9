#pragma once
// What the summary table of a feature hole check shows: eight switches.
#include "platform/core/CObject.h"

class ReportOptionsHoleCheck : public CObject
{
    DECLARE_SERIAL(ReportOptionsHoleCheck)
public:
    enum { Diameter, Radius, X, Y, Z, Magnitude, Angle, Statistics, SwitchCount };

    // Every switch on, then a copy of the program-wide default.
    ReportOptionsHoleCheck();
    ReportOptionsHoleCheck(const ReportOptionsHoleCheck& other) : CObject() { CopyFrom(other); }
    ReportOptionsHoleCheck& operator=(const ReportOptionsHoleCheck& other)
    {
        CopyFrom(other);
        return *this;
    }
    ~ReportOptionsHoleCheck() override = default;

    static ReportOptionsHoleCheck& GetDefault();
    void CopyFrom(const ReportOptionsHoleCheck& other);

    // The modal "Hole Check Report Options" dialog on a copy; true after OK, which copies it back.
    bool ShowDialog();

    // Version byte 0, then the eight switches in enum order.
    void Serialize(CArchive& ar) override;

    int m_show[SwitchCount] = {1, 1, 1, 1, 1, 1, 1, 1};

private:
    struct InitialValues {
    };
    explicit ReportOptionsHoleCheck(InitialValues) {}
};
