#pragma once
// Reads the photogrammetry software's results report ("outstar"): the camera stations, each a pose and
// the name of its image file, and the list of point coordinates. Lines the report layout does not name
// are ignored. The caller owns both lists; what was read before a failure stays in them.
#include "instruments/NamedVectorArray.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"

// One camera station: its pose and name.
class VSCamera : public Transform
{
public:
    CString m_name;
};

class ImportVSTARSOutStarWorker : public CObject
{
public:
    ImportVSTARSOutStarWorker(const CString& fileName, BKWObArray<VSCamera>& cameras, NamedVectorArray& points)
        : m_fileName(fileName), m_cameras(cameras), m_points(points)
    {
    }
    // Empties the caller's point list: the caller takes the points before it lets the worker go.
    ~ImportVSTARSOutStarWorker() override { m_points.RemoveAll(); }
    ImportVSTARSOutStarWorker(const ImportVSTARSOutStarWorker&) = delete;
    ImportVSTARSOutStarWorker& operator=(const ImportVSTARSOutStarWorker&) = delete;

    // True when at least one station was read. False when the file cannot be read, a station's six
    // value lines are missing (the first must come within 500 lines of its header), a point section
    // does not end with an empty line, or the operator stops.
    bool Read();

    // Lines searched after a station header for its coordinate line.
    static constexpr int kMaxLinesToCoordinates = 500;
    static constexpr long long kMaxFileBytes = 256LL * 1024 * 1024;

private:
    CString m_fileName;
    BKWObArray<VSCamera>& m_cameras;
    NamedVectorArray& m_points;
};
