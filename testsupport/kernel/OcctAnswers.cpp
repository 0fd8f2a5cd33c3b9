/*
 * Answers closest-point and line-intersection questions about an IGES or STEP file with Open
 * CASCADE. Each call reads the file once, then returns one answer per input in the same order. An
 * input without a result, or a file that cannot be read, still gets its entry, with found never
 * set.
 */
#include "OcctAnswers.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepIntCurveSurface_Inter.hxx>
#include <IGESControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Lin.hxx>

#include <cmath>

namespace sample {
namespace {

// Gives a null shape when the file cannot be read; both callers test for that before querying.
TopoDS_Shape ReadShape(const std::string& path, Format format)
{
    if (format == Format::Iges) {
        IGESControl_Reader reader;
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
            return {};
        reader.TransferRoots();
        return reader.OneShape();
    }
    STEPControl_Reader reader;
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
        return {};
    reader.TransferRoots();
    return reader.OneShape();
}

gp_Pnt Pnt(const IwVector3d& v) { return gp_Pnt(v.x, v.y, v.z); }
IwVector3d Vec(const gp_Pnt& p) { return IwVector3d(p.X(), p.Y(), p.Z()); }

} // namespace

std::vector<PointAnswer> ClosestPointsInFile(const std::string& path, Format format,
                                             const std::vector<IwVector3d>& points)
{
    // Distances to the faces, not into the solids they bound (a point inside a solid is 0 from it).
    const TopoDS_Shape read = ReadShape(path, format);
    // Stays null until MakeCompound runs, so the IsNull test in the loop below also covers a
    // failed read. A file without faces gives an empty compound instead, for which the search has
    // no solution to offer.
    TopoDS_Compound shape;
    if (!read.IsNull()) {
        BRep_Builder builder;
        builder.MakeCompound(shape);
        for (TopExp_Explorer it(read, TopAbs_FACE); it.More(); it.Next())
            builder.Add(shape, it.Current());
    }
    std::vector<PointAnswer> answers;
    for (const IwVector3d& p : points) {
        PointAnswer answer;
        if (!shape.IsNull()) {
            BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(Pnt(p)).Vertex(), shape);
            if (distance.IsDone() && distance.NbSolution() > 0) {
                answer.found = true;
                answer.distance = distance.Value();
                // Solutions count from 1, and the file's shape was the second argument, hence
                // PointOnShape2. Where several points are equally near, the first is taken.
                answer.point = Vec(distance.PointOnShape2(1));
            }
        }
        answers.push_back(answer);
    }
    return answers;
}

std::vector<PointAnswer> RayHitsInFile(const std::string& path, Format format,
                                       const std::vector<std::pair<IwVector3d, IwVector3d>>& rays)
{
    const TopoDS_Shape shape = ReadShape(path, format);
    std::vector<PointAnswer> answers;
    for (const auto& [from, through] : rays) {
        PointAnswer answer;
        const IwVector3d d = through - from;
        // Two equal points give no direction, and gp_Dir throws on a zero vector, so such a pair
        // is left unanswered.
        if (!shape.IsNull() && d.Length() > 0.0) {
            BRepIntCurveSurface_Inter hits;
            double best = 1e300;
            // gp_Lin is unbounded both ways and through only sets its direction. W is the signed
            // distance from the start, as the direction is a unit vector, so the nearest hit may
            // lie behind: of hits at -2 and 5, the one at -2 is kept with distance 2.
            for (hits.Init(shape, gp_Lin(Pnt(from), gp_Dir(d.x, d.y, d.z)), 1e-7); hits.More(); hits.Next())
                if (std::fabs(hits.W()) < best) {
                    best = std::fabs(hits.W());
                    answer.found = true;
                    answer.point = Vec(hits.Pnt());
                    answer.distance = best;
                }
        }
        answers.push_back(answer);
    }
    return answers;
}

} // namespace sample
