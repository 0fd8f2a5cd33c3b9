#pragma once
// Polyworks point files written for the inspection software: a text file of points in millimetres.
// The exporter and the importer are built with the millimetres per length unit of the points they
// are given or deliver.
#include "olmarek/VectorArray.h"
#include "platform/core/Arrays.h"
#include "platform/core/CString.h"

#include <vector>

// Reads a point file ("#" header lines, then "x y z" per point, further columns ignored) and hands
// each point to AddPoint in the importer's unit. The file is read whole first: a file that cannot
// be read, or holds a line that is neither header nor point, delivers no point.
class CPWFileImporterWrapper
{
public:
    explicit CPWFileImporterWrapper(double millimetresPerUnit);
    virtual ~CPWFileImporterWrapper() = default;

    // Nonzero when the file was read and every point delivered.
    int ImportNow();
    // What the last import read, or why it failed.
    void GetImportReport(CStringArray& lines) const;
    // The per-point callback; nonzero to go on.
    virtual int AddPoint(double x, double y, double z) = 0;

    CString m_strSourceFile;

private:
    double m_factor;
    CStringArray m_report;
};

class CPWFileExporterWrapper
{
public:
    explicit CPWFileExporterWrapper(double millimetresPerUnit);

    // Writes the points to the file: a header naming the format, the unit and the count, then one
    // "x y z" line per point in millimetres. Nonzero on success; 0 when the file cannot be written
    // (the file is written whole or not at all).
    int ExportNow(const VectorArray& points, const CString& path);

private:
    double m_factor;
};
