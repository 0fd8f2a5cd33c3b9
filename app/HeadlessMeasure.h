#pragma once
// A step of a headless run: an XYZ instrument joins the open job and its interface program is started
// as for any instrument added with its interface; the points are measured through that program, the
// job is saved and the measured points are printed.
#include "platform/core/CString.h"

#include <iosfwd>
#include <vector>

class CTDoc;

class HeadlessMeasure
{
public:
    // The points measured, in this order, into this point group of the active collection.
    static const std::vector<CString>& PointNames();
    static constexpr const char* kGroupName = "Measured";

    // The job is saved to the path once every point is measured.
    explicit HeadlessMeasure(CString jobPath) : m_jobPath(std::move(jobPath)) {}

    // 0 when every point was measured and the job saved, the points printed to out; otherwise 1, with
    // the reason on err.
    int Run(CTDoc* job, std::ostream& out, std::ostream& err) const;

private:
    CString m_jobPath;
};
