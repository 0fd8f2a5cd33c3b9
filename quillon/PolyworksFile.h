#pragma once
// Polyworks point files written for the inspection software: a text file of points in millimetres.
// The exporter is built with the millimetres per length unit of the points it is given.
#include "olmarek/VectorArray.h"
#include "platform/core/CString.h"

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
