#pragma once
// Point-comparison report tables: named pairs of points A and B with their delta, its tolerance and
// how far each component lies outside it, laid out by a copy of the item's report options as a
// detail table (single line, multi-line across or down) and a statistics summary.
#include "objects/VectorTolerance.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Vector.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"
#include "reports/ReportOptionsABDelta.h"

class GReportTable;

// One pair; the caller fills every member.
class ReportHelperEntry : public CObject
{
    DECLARE_SERIAL(ReportHelperEntry)
public:
    CString m_name;
    CString m_secondName;
    Vector m_pointA;
    Vector m_pointB;
    Vector m_delta;
    double m_magnitude = 0.0;
    // Out-of-tolerance flags for X, Y, Z and the magnitude.
    int m_outOfTolerance[4] = {};
    VectorTolerance m_tolerance;
    Vector m_excess;
    double m_magnitudeExcess = 0.0;
    int m_statusShown = 0;
    CString m_statusText;
    COLORREF m_statusColor = RGB(255, 255, 255);
};

class ReportHelperPointCompare : public CObject
{
    DECLARE_SERIAL(ReportHelperPointCompare)
public:
    explicit ReportHelperPointCompare(const ReportOptionsABDelta& options) : m_options(options) {}

    // The detail table in the options' layout; with format "None" the table stays untouched.
    virtual bool FillReportTable(GReportTable& table);
    // The statistics of the deltas; false for an empty list, untouched with the summary option off.
    virtual bool FillSummaryTable(GReportTable& table);

    // By numbered name; fewer than two entries stay as they are.
    void SortByName();
    // The value in the job's decimal places, or an empty text when not set.
    static CString FormatLimit(bool set, double value);
    // "count (share%)"; an empty text when total is 0.
    static CString FormatCountShare(int count, int total);

    ReportOptionsABDelta m_options;
    BKWObArray<ReportHelperEntry> m_entries;
    CString m_labelA = "A";
    CString m_labelB = "B";
    // The summary takes the magnitude's spread about zero instead of about the mean.
    bool m_aboutZero = false;

protected:
    // For the class registry: the default options.
    ReportHelperPointCompare() = default;

private:
    void FillSingleLine(GReportTable& table);
    void FillMultiLineAcross(GReportTable& table);
    void FillMultiLineDown(GReportTable& table);
};
