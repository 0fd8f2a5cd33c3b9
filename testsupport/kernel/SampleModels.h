#pragma once
// Small models made with Open CASCADE for the tests, the files its own writers make of them, and
// figures read from such files by Open CASCADE directly, to compare imports against.
#include "kernel/IwBrep.h"
#include "kernel/IwPolyBrep.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sample {

// A 100 x 60 x 5 plate with a hole of radius 10 through its middle (a solid, in millimetres).
std::unique_ptr<IwBrep> PlateWithHole();
// A 100 x 60 x 5 plate with three holes through it: of radius 10 about (20, 30) whose wall is made of
// `pieces` cylinder faces (1 to 3, split at angles from the X axis), of radius 4 about (60, 30) and a
// square of side 10 about (85, 30).
std::unique_ptr<IwBrep> PlateWithHoles(int pieces);
// A plate 18 * columns + 12 wide, 18 * rows + 12 deep and 10 thick, drilled from the top at every
// point of a grid of spacing 18: in turn a through hole of radius 2.5, a counterbored one, a
// countersunk one (a cone above a ledge) and a square pocket 3 deep (a solid, in millimetres).
std::unique_ptr<IwBrep> DrilledPlate(int rows, int columns);
// A solid cube of side 20 from the origin with a closed cubic void of side 10 in its middle: the
// solid's second shell bounds the void.
std::unique_ptr<IwBrep> CubeWithVoid();
// A solid cylinder of radius 10 and height 30 on the XY plane.
std::unique_ptr<IwBrep> Cylinder();
// That cylinder's solid without its lid: each face sound, the open solid not (its shell does not close).
std::unique_ptr<IwBrep> CylinderWithoutLid();
// One free-form face on a bicubic B-spline surface over about 50 x 50, trimmed inside its domain.
std::unique_ptr<IwBrep> BSplineFace();
// One face extruded 12 along Z from a B-spline profile in the XY plane: half a circle of radius 8
// about the origin, or (arc false) a wavy curve of the same span.
std::unique_ptr<IwBrep> Extrusion(bool arc);
// A wavy free-form curve in the plane z = 5 from (-8, 0, 5) to (8, 0, 5), held as a model of one edge.
std::unique_ptr<IwBrep> WavyCurve();
// Points of the model's first edge at n + 1 even steps of its parameter.
std::vector<IwVector3d> SampleEdge(const IwBrep& model, int n);
// The tolerance of each of the model's edges, in the kernel's order.
std::vector<double> EdgeTolerances(const IwBrep& model);

// The axis-aligned box between the corners as six square facets facing out.
std::unique_ptr<IwPolyBrep> BoxMesh(const IwVector3d& low, const IwVector3d& high);

// A sheet of rows x columns square faces, for sizing.
std::unique_ptr<IwBrep> FaceGrid(int rows, int columns);

enum class Format { Iges, Step };
// Writes the models with Open CASCADE's writer in millimetres; false when it fails.
bool Write(const std::vector<const IwBrep*>& models, const std::string& path, Format format);

// Writes the models to a STEP file with a colour on each (red, green, blue in 0..1), in
// millimetres, with Open CASCADE's writer of styled models; false when it fails.
bool WriteColouredStep(const std::vector<std::pair<const IwBrep*, IwVector3d>>& models, const std::string& path);

// Writes the models to a STEP file, each on the named layer, in millimetres, with Open CASCADE's
// writer of models with layers; false when it fails.
bool WriteLayeredStep(const std::vector<std::pair<const IwBrep*, std::string>>& models, const std::string& path);

// A coordinate system written as an IGES transformation matrix (form 0 or a coordinate-system form
// 10), with its short label (empty for none).
struct IgesFrame
{
    IwVector3d origin, xAxis, yAxis;
    int form = 0;
    std::string label;
};
// An unbounded IGES plane a x + b y + c z = d with its display symbol at `attach`, of `size`.
struct IgesPlane
{
    double a = 0.0, b = 0.0, c = 1.0, d = 0.0;
    IwVector3d attach;
    double size = 0.0;
    std::string label;
};
// Writes the models, the frames and the planes to an IGES file in millimetres; false when it fails.
bool WriteIgesWithFrames(const std::vector<const IwBrep*>& models, const std::vector<IgesFrame>& frames,
                         const std::string& path, const std::vector<IgesPlane>& planes = {});

struct FaceFigures
{
    double area = 0.0;
    IwExtent3d box;
};
// Every face of the file as Open CASCADE reads it directly, in millimetres.
std::vector<FaceFigures> ReadFaces(const std::string& path, Format format);
// Reads and transfers the STEP file as Open CASCADE's reader does alone, and calls `measure` while the
// reader and its shape are still held; the number of faces read.
long ReadStepAlone(const std::string& path, const std::function<void()>& measure);
// Figures of the faces of a model.
std::vector<FaceFigures> Faces(const IwBrep& model);

// Points of one face's surface on an n x n grid of its parameter range.
std::vector<IwVector3d> SampleFace(const IwBrep& model, int face, int n);

} // namespace sample
