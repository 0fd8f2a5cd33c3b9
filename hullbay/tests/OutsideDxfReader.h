#pragma once
// The hull bay's drawings as an outside DXF reader sees them: ezdxf, a Debian package of the system's
// Python (python3-ezdxf), run on a written file.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace outside_dxf_reader
{

// What ezdxf, an outside DXF reader, finds in a file: "error ..." lines for what its audit or its
// strict reading refuses, then each layer ("layer NAME") and each model-space entity ("TYPE LAYER",
// with "vertex X Y" lines for a polyline followed by "depth THICKNESS Z..." with its vertices'
// heights, "circle X Y RADIUS" for a circle and "text VALUE" for a text).
inline std::string ReadWithEzdxf(const std::string& path)
{
    static const char* const script = R"(
import sys, ezdxf
try:
    doc = ezdxf.readfile(sys.argv[1])
except Exception as error:
    print('error', type(error).__name__, error)
    sys.exit(0)
for problem in doc.audit().errors:
    print('error', problem.message)
for layer in doc.layers:
    print('layer', layer.dxf.name)
for entity in doc.modelspace():
    print(entity.dxftype(), entity.dxf.layer)
    if entity.dxftype() == 'POLYLINE':
        for v in entity.vertices:
            print('vertex %g %g' % (v.dxf.location.x, v.dxf.location.y))
        print('depth %g' % entity.dxf.thickness, ' '.join('%g' % v.dxf.location.z for v in entity.vertices))
    if entity.dxftype() == 'CIRCLE':
        print('circle %g %g %g' % (entity.dxf.center.x, entity.dxf.center.y, entity.dxf.radius))
    if entity.dxftype() == 'TEXT':
        print('text', entity.dxf.text)
)";
    const std::string scriptPath = path + ".py";
    {
        FILE* file = std::fopen(scriptPath.c_str(), "w");
        std::fputs(script, file);
        std::fclose(file);
    }
    std::string out;
    // Debian's ezdxf is a module of the system's Python, which another python3 on the PATH may hide.
    FILE* pipe = popen(("/usr/bin/python3 '" + scriptPath + "' '" + path + "' 2>&1").c_str(), "r");
    char buffer[4096];
    for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    if (pipe)
        pclose(pipe);
    return out;
}

inline std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& start)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0)
            lines.push_back(line);
    return lines;
}

// The lines the reader gives for the polylines on a layer: their vertices and depth lines.
inline std::vector<std::string> PolylinesOn(const std::string& found, const std::string& layer)
{
    std::vector<std::string> lines;
    std::istringstream in(found);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("vertex", 0) != 0 && line.rfind("depth", 0) != 0)
            inside = line == "POLYLINE " + layer;
        else if (inside)
            lines.push_back(line);
    }
    return lines;
}

} // namespace outside_dxf_reader
