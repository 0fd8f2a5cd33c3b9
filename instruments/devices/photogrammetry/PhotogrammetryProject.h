#pragma once
// The photogrammetry project exchanged with the photogrammetry software: one camera definition with
// its stations (camera positions) and their image points, and the object points, each with the
// matrix the software fills (the adjusted point's covariance).
//
// File: text lines. "CPF 1" first and "END" last; between them, in this order of nesting,
//     CAMERA <focal> <c1> <c2> <c3> <c4> <c5> <pixel size> <pixels x> <pixels y>|<description>
//     STATION <e1> .. <e6> <rows> <cols> <rows x cols values, row by row>
//     IMAGE <x> <y>|<point name>
//     OBJECT <X> <Y> <Z> <rows> <cols> <rows x cols values>|<point name>
// A STATION belongs to the CAMERA before it, an IMAGE to the STATION before it. Names run from the first
// '|' to the end of the line. A file is read as untrusted: any malformed line, an out-of-range matrix
// size or a missing end fails the whole read and leaves the project unchanged.
#include "platform/core/CString.h"

#include <vector>

struct GImagePoint {
    CString name;
    double x = 0.0;
    double y = 0.0;
};

struct GStationParameters {
    double exterior[6] = {};
    int rows = 4;
    int columns = 4;
    std::vector<double> pose = std::vector<double>(16, 0.0);
    std::vector<GImagePoint> imagePoints;
};

struct GCameraParameters {
    CString description;
    double focalLength = 0.0;
    double calibration[5] = {};
    double pixelSize = 0.0;
    int pixelsX = 0;
    int pixelsY = 0;
    std::vector<GStationParameters> stations;
};

struct GObjectPoint {
    CString name;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    int rows = 0;
    int columns = 0;
    std::vector<double> matrix;
};

class GPhotogrammetryProject
{
public:
    // Largest matrix side accepted; the largest file read.
    static constexpr int kMaxMatrixSide = 16;
    static constexpr long long kMaxFileBytes = 256LL * 1024 * 1024;

    // Writes the whole file beside the path and puts it in the path's place; false, with the reason in
    // error when given, when it could not (the file there, if any, stays as it was).
    bool Write(const CString& path, CString* error = nullptr) const;
    // False, with the project unchanged, when the file cannot be read or is not a well-formed project.
    bool Read(const CString& path);

    std::vector<GCameraParameters> cameras;
    std::vector<GObjectPoint> objectPoints;
};
