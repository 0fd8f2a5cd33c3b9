/*
 * Gathers points, curves and models as polynomial entities in a vdafs::File held in memory, and
 * turns them into text on disk when Write is called. Prelude starts a fresh file and name table,
 * and SetHeader fixes the scale to millimetres that later Put calls apply, so it has to come
 * before them. Circles and lines pass through PutCurve, and geometry enters the file through Add,
 * which refuses numbers that are not finite. A point, curve or face that cannot be converted is
 * logged with the reason, and the session goes on with the next one.
 */
#include "kernel/vdafs/HwVdafsWriter.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "kernel/IwCircle.h"
#include "kernel/IwLine.h"
#include "kernel/vdafs/VdafsGeometry.h"
#include "kernel/vdafs/VdafsStatements.h"

#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <set>

namespace
{

// The name of the header and the trailer.
constexpr const char* kFileName = "VELTRANE";

// Millimetres per unit of a header unit code; an unspecified unit is taken as millimetres.
double MillimetresPerUnit(int code)
{
    // The factor multiplies lengths: a coordinate of 2 under code 0 goes out as 50.8. A code
    // without a case of its own is written unscaled.
    switch (code) {
    case 0:
        return 25.4;
    case 2:
        return 304.8;
    case 4:
        return 1000.0;
    case 8:
        return 10.0;
    default:
        return 1.0;
    }
}

// Names of at most eight capitals and digits, beginning with a capital, each given once.
class Names
{
public:
    // The file's own name is taken from the start, because HEADER and END carry it. An object
    // called "Veltrane" therefore becomes VELTRAN1.
    Names() { m_taken.insert(kFileName); }

    // Keeps the ASCII letters and digits of the wanted name as capitals and puts kind in front if
    // nothing is left or a digit comes first: "Bolt 12-a" gives BOLT12A, and "3rd" of kind C gives
    // C3RD. For the result to begin with a capital, kind must begin with one.
    std::string Unique(const std::string& wanted, const std::string& kind)
    {
        std::string base;
        for (char c : wanted)
            if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
                base += char(std::toupper(static_cast<unsigned char>(c)));
        if (base.empty() || !std::isalpha(static_cast<unsigned char>(base[0])))
            base = kind + base;
        // The name is cut before it is looked up, so names are compared as they will stand in the
        // file. "HousingLeft" and "HousingLid" both become HOUSINGL, and the second is then given
        // as HOUSING1.
        base.resize(std::min(base.size(), vdafs::kNameLength));
        if (m_taken.insert(base).second)
            return base;
        // The counter is kept per base name, so a name wanted many times does not try its old
        // numbers again. The base gives up a letter for each digit of the number, HOUSING9 being
        // followed by HOUSIN10, and a result that another base already took is skipped by the
        // insert.
        for (long& n = m_next[base];;) {
            const std::string suffix = std::to_string(++n);
            const std::string name = base.substr(0, vdafs::kNameLength - suffix.size()) + suffix;
            if (m_taken.insert(name).second)
                return name;
        }
    }

private:
    std::set<std::string> m_taken;
    std::map<std::string, long> m_next;
};

// Labels are padded to 18 columns so that the colons stand under each other; a longer label would
// be cut there. The value is added at its full length.
std::string Field(const char* label, const std::string& value)
{
    std::string record = label;
    record.resize(18, ' ');
    return record + ":  " + value;
}

// Centres the title in 71 columns, the width of the star records: PART DATA with its two blanks
// takes 11, leaving 30 dashes on either side. An odd dash goes to the right. A title of more than
// 69 characters would make the unsigned subtraction wrap.
std::string Rule(const char* title)
{
    std::string text = std::string(" ") + title + " ";
    const std::size_t left = (71 - text.size()) / 2;
    return std::string(left, '-') + text + std::string(71 - left - text.size(), '-');
}

class VdafsWriter : public HwCadWriterSession
{
public:
    explicit VdafsWriter(HwMessageLogger& logger) : m_logger(logger) {}

    IwStatus Prelude(const std::string& path) override
    {
        m_path = path;
        m_file = vdafs::File();
        m_file.name = kFileName;
        m_names = Names();
        return IW_SUCCESS;
    }

    void SetHeader(const HwHeader& header) override
    {
        m_header = header;
        // A header without units leaves the numbers as they are. Entities already in the file are
        // not rescaled by a later header.
        m_scale = header.hasUnits ? MillimetresPerUnit(header.unitCode) : 1.0;
    }

    bool PutPoint(const IwVector3d& point, const HwAttributes& attributes) override
    {
        vdafs::Points one;
        // The scaled value is what Add tests, so a finite coordinate can still be refused: 1e307
        // times 25.4 overflows to infinity.
        one.points.push_back(point * m_scale);
        if (!Add(m_names.Unique(attributes.name, "P"), "", std::move(one)))
            return Declined("The point " + attributes.name +
                            " could not be written: a coordinate is no finite number in millimetres.");
        return true;
    }

    bool PutCurve(const IwBSplineCurve& curve, const HwAttributes& attributes) override
    {
        if (curve.IsEmpty())
            return false;
        vdafs::Curve segments;
        // The conversion can throw from Open CASCADE. Catching it here costs the one curve and not
        // the whole export.
        try {
            if (!vdafs::CurveSegments(curve.Data().curve, m_scale, segments))
                return Declined("The curve " + attributes.name + " could not be approximated by polynomials.");
        } catch (const Standard_Failure& failure) {
            return Declined("The curve " + attributes.name + " could not be written: " + failure.GetMessageString());
        }
        if (!Add(m_names.Unique(attributes.name, "C"), "", std::move(segments)))
            return Declined("The curve " + attributes.name +
                            " could not be written: its polynomials hold numbers that are not finite.");
        return true;
    }

    // The format has no circles: an arc goes out as its curve, from the start of its interval.
    bool PutCircle(const IwCircle& circle, const HwAttributes& attributes) override
    {
        // The interval is in degrees. The two axes are turned by its lower end, so that the arc
        // begins on its own x axis and just the sweep is left to give: an interval of 90 to 180
        // turns x into y and y into minus x, with a sweep of 90.
        const double start = circle.GetInterval().min * M_PI / 180.0;
        const IwVector3d& x = circle.GetXAxis();
        const IwVector3d& y = circle.GetYAxis();
        const std::unique_ptr<IwBSplineCurve> arc = IwBSplineCurve::CreateArc(
            circle.GetOrigin(), x * std::cos(start) + y * std::sin(start), y * std::cos(start) - x * std::sin(start),
            circle.GetRadius(), circle.GetInterval().max - circle.GetInterval().min);
        return PutCurve(*arc, attributes);
    }

    // The format has no lines: a line goes out as its curve.
    bool PutLine(const IwLine& line, const HwAttributes& attributes) override
    {
        return PutCurve(*IwBSplineCurve::CreateLineSegment(line.GetStart(), line.GetEnd()), attributes);
    }

    bool PutCoordinateSystem(const IwVector3d&, const IwVector3d&, const IwVector3d&, const IwVector3d&,
                             const HwAttributes&) override
    {
        return false;
    }

    // Each face is written on its own, so one that fails costs the model just that face; the
    // result is true once one face is in. The set is no entity but a name its members carry, so a
    // model of which no face could be written leaves no empty set behind.
    bool PutBrep(const IwBrep& brep, const HwAttributes& attributes) override
    {
        const std::size_t before = m_file.entities.size();
        const std::string set = m_names.Unique(attributes.name, "S");
        bool written = false;
        for (int f = 0; f < brep.GetFaceCount(); ++f) {
            // PutFace adds the surface and the edges before it knows whether the whole face can be
            // made. Cutting the list back to this mark on failure keeps a half-written face, such
            // as a surface without its boundary, out of the file. The names it used stay taken.
            const std::size_t start = m_file.entities.size();
            std::string why;
            bool done = false;
            try {
                done = PutFace(brep.Data().Face(f), set, why);
            } catch (const Standard_Failure& failure) {
                why = failure.GetMessageString();
            }
            if (done) {
                written = true;
            } else {
                m_file.entities.resize(start);
                m_logger.Log("Face " + std::to_string(f + 1) + " of " + attributes.name +
                             " could not be written: " + why);
            }
        }
        if (!written)
            m_file.entities.resize(before);
        return written;
    }

    IwStatus Postlude() override { return IW_SUCCESS; }

    IwStatus Write(const std::string& path) override
    {
        // Built at this point so that the date is that of writing. Its file name comes from the
        // path given to Prelude.
        m_file.header = Header();
        const std::string text = vdafs::WriteFile(m_file);
        // Cleared so that an older error is not taken for this one, and saved below before fclose,
        // which may change it.
        errno = 0;
        FILE* out = std::fopen(path.c_str(), "wb");
        bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
        const int writeError = errno;
        // fclose flushes what is still buffered, so a full disk may show itself no earlier than
        // here.
        if (out && std::fclose(out) != 0)
            written = false;
        if (!written) {
            if (writeError)
                errno = writeError;
            m_logger.Log("The file " + path + " could not be written.");
            return IW_ERR_FILE;
        }
        return IW_SUCCESS;
    }

private:
    // False, and nothing added, for geometry with a number that is not finite: the file holds none.
    template <class Geometry> bool Add(const std::string& name, const std::string& set, Geometry geometry)
    {
        // Tested before anything is added, so a refusal needs no undoing. The test is chosen by
        // the geometry's type, and a new kind of entity needs an IsFinite of its own below.
        if (!IsFinite(geometry))
            return false;
        vdafs::Entity entity;
        entity.name = name;
        entity.set = set;
        entity.geometry = std::move(geometry);
        m_file.entities.push_back(std::move(entity));
        return true;
    }

    static bool IsFinite(const std::vector<double>& numbers)
    {
        for (double number : numbers)
            if (!std::isfinite(number))
                return false;
        return true;
    }
    static bool IsFinite(const IwVector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
    static bool IsFinite(const vdafs::Points& points)
    {
        for (const IwVector3d& point : points.points)
            if (!IsFinite(point))
                return false;
        return true;
    }
    static bool IsFinite(const vdafs::Curve& curve)
    {
        bool finite = IsFinite(curve.params);
        for (const vdafs::Segment& segment : curve.segments)
            finite = finite && IsFinite(segment.x) && IsFinite(segment.y) && IsFinite(segment.z);
        return finite;
    }
    static bool IsFinite(const vdafs::PlaneCurve& curve)
    {
        bool finite = IsFinite(curve.params);
        for (const vdafs::PlaneSegment& segment : curve.segments)
            finite = finite && IsFinite(segment.s) && IsFinite(segment.t);
        return finite;
    }
    static bool IsFinite(const vdafs::Surface& surface)
    {
        bool finite = IsFinite(surface.paramsS) && IsFinite(surface.paramsT);
        for (const vdafs::Patch& patch : surface.patches)
            finite = finite && IsFinite(patch.x) && IsFinite(patch.y) && IsFinite(patch.z);
        return finite;
    }
    static bool IsFinite(const vdafs::CurveOnSurface& cons)
    {
        return std::isfinite(cons.start) && std::isfinite(cons.end) && IsFinite(cons.inPlane);
    }
    static bool IsFinite(const vdafs::Face& face)
    {
        for (const auto& loop : face.loops)
            for (const vdafs::BoundaryUse& use : loop)
                if (!std::isfinite(use.from) || !std::isfinite(use.to))
                    return false;
        return true;
    }

    bool Declined(const std::string& why)
    {
        m_logger.Log(why);
        return false;
    }

    std::vector<std::string> Header() const
    {
        // Stays empty if the local time cannot be had; the date fields are then blank and the
        // header keeps its number of records.
        char date[16] = "";
        const std::time_t now = std::time(nullptr);
        if (std::tm local{}; localtime_r(&now, &local))
            std::strftime(date, sizeof date, "%d/%m/%Y", &local);
        const std::size_t slash = m_path.find_last_of('/');
        const std::string fileName = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
        const std::string stars(71, '*');
        return {stars,
                Field("VDAFS VERSION", "2.0"),
                Rule("SENDER DATA"),
                Field("SENDER COMPANY", m_header.organization),
                Field("CONTACT PERSON", m_header.author),
                Field("TELEPHONE NO.", ""),
                Field("ADDRESS", ""),
                Field("SENDING SYSTEM", m_header.softwareSource),
                Field("SENDING DATE", date),
                Field("FILE NAME", fileName),
                Rule("PART DATA"),
                Field("PROJECT NAME", ""),
                Field("OBJECT CODE", ""),
                Field("VARIANT", ""),
                Field("CONFIDENTIALITY", ""),
                Field("DATE EFFECTIVE", date),
                Rule("RECEIVER DATA"),
                Field("COMPANY NAME", ""),
                Field("RECEIVER NAME", ""),
                stars};
    }

    // Whether the face is its surface's whole parameter rectangle: one loop, each edge of it running
    // along one side.
    static bool IsWholeRectangle(const TopoDS_Face& face, double u0, double u1, double v0, double v1)
    {
        // A second wire is a hole, or another boundary, so the surface alone could not stand for
        // the face.
        int wires = 0;
        for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next())
            ++wires;
        if (wires != 1)
            return false;
        // The tolerance follows the range but never falls below 1e-9: a range of 1000 allows 1e-6,
        // a range of 0.5 allows 1e-9.
        const double du = 1e-9 * std::fmax(1.0, u1 - u0), dv = 1e-9 * std::fmax(1.0, v1 - v0);
        for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
            double first = 0.0, last = 0.0;
            const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(TopoDS::Edge(e.Current()), face, first, last);
            if (curve.IsNull())
                return false;
            // The edge is sampled at 17 points, both ends included, and a side stays true just as
            // long as each point so far lies on it. An edge that merely crosses or touches a side
            // thus ends with all four false.
            bool sides[4] = {true, true, true, true};
            for (int k = 0; k <= 16; ++k) {
                const gp_Pnt2d p = curve->Value(first + (last - first) * k / 16.0);
                sides[0] = sides[0] && std::fabs(p.X() - u0) <= du;
                sides[1] = sides[1] && std::fabs(p.X() - u1) <= du;
                sides[2] = sides[2] && std::fabs(p.Y() - v0) <= dv;
                sides[3] = sides[3] && std::fabs(p.Y() - v1) <= dv;
            }
            if (!sides[0] && !sides[1] && !sides[2] && !sides[3])
                return false;
        }
        return true;
    }

    bool PutFace(const TopoDS_Face& face, const std::string& set, std::string& why)
    {
        double u0, u1, v0, v1;
        BRepTools::UVBounds(face, u0, u1, v0, v1);
        const Handle(Geom_Surface) geometry = BRep_Tool::Surface(face);
        // Written as a negated comparison so that bounds that are not numbers are refused along
        // with empty ranges.
        if (geometry.IsNull() || !(u1 > u0) || !(v1 > v0)) {
            why = "it has no bounded surface";
            return false;
        }
        // The surface is trimmed to the face's range first, since a plane or a cylinder has no end
        // and could not be turned into a spline.
        const Handle(Geom_BSplineSurface) spline =
            GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(geometry, u0, u1, v0, v1));
        vdafs::Surface patches;
        if (spline.IsNull() || !vdafs::SurfacePatches(spline, m_scale, patches)) {
            why = "its surface could not be approximated by polynomials";
            return false;
        }
        // Exchanging s and t turns the normal round, as the cross product of the two derivatives
        // changes sign. The boundary curves live in the same parameters, so the flag goes on to
        // PutBoundary, which must exchange theirs as well.
        const bool swapped = face.Orientation() == TopAbs_REVERSED;
        if (swapped)
            vdafs::SwapParameters(patches);
        // An empty wish leaves the kind as the whole name, so surfaces are called SF, SF1, SF2 and
        // so on through the whole file.
        const std::string surfaceName = m_names.Unique("", "SF");
        if (!Add(surfaceName, set, std::move(patches))) {
            why = "its surface's polynomials hold numbers that are not finite";
            return false;
        }
        // Asked of the original face with its original bounds, so the exchange above does not
        // matter here. The SURF alone then stands for the face.
        if (IsWholeRectangle(face, u0, u1, v0, v1))
            return true;

        vdafs::Face bounded;
        bounded.surface = surfaceName;
        // The outer wire is put first and the others follow. IsSame disregards orientation, so the
        // outer wire is not added a second time when the explorer meets it.
        std::vector<TopoDS_Wire> wires{BRepTools::OuterWire(face)};
        for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next())
            if (!w.Current().IsSame(wires.front()))
                wires.push_back(TopoDS::Wire(w.Current()));
        for (const TopoDS_Wire& wire : wires) {
            std::vector<vdafs::BoundaryUse> loop;
            // This explorer follows the edges as they connect, which a plain TopExp_Explorer does
            // not promise; the loop has to be written in running order.
            for (BRepTools_WireExplorer edges(wire, face); edges.More(); edges.Next()) {
                vdafs::BoundaryUse use;
                if (!PutBoundary(edges.Current(), face, surfaceName, swapped, set, use, why))
                    return false;
                loop.push_back(use);
            }
            if (loop.empty()) {
                why = "a loop of its boundary has no edge";
                return false;
            }
            bounded.loops.push_back(std::move(loop));
        }
        if (!Add(m_names.Unique("", "FA"), set, std::move(bounded))) {
            why = "its boundary's parameters are not finite";
            return false;
        }
        return true;
    }

    // The edge as the face's boundary runs it: its curve on the surface and its curve in space.
    bool PutBoundary(const TopoDS_Edge& edge, const TopoDS_Face& face, const std::string& surfaceName, bool swapped,
                     const std::string& set, vdafs::BoundaryUse& use, std::string& why)
    {
        double first = 0.0, last = 0.0;
        const Handle(Geom2d_Curve) inPlane = BRep_Tool::CurveOnSurface(edge, face, first, last);
        if (inPlane.IsNull() || !(last > first)) {
            why = "an edge has no curve on its surface";
            return false;
        }
        vdafs::CurveOnSurface cons;
        const Handle(Geom2d_BSplineCurve) planeSpline =
            Geom2dConvert::CurveToBSplineCurve(new Geom2d_TrimmedCurve(inPlane, first, last));
        // No scale is passed: these coordinates are surface parameters, not lengths.
        if (planeSpline.IsNull() || !vdafs::PlaneSegments(planeSpline, cons.inPlane)) {
            why = "an edge's curve on its surface could not be approximated by polynomials";
            return false;
        }
        if (swapped)
            vdafs::SwapParameters(cons.inPlane);
        // An edge used backwards has both its curves reversed, here and below. Reversing one alone
        // would make the two run against each other.
        const bool reversed = edge.Orientation() == TopAbs_REVERSED;
        if (reversed)
            vdafs::Reverse(cons.inPlane);

        vdafs::Curve inSpace;
        double start = 0.0, end = 0.0;
        const Handle(Geom_Curve) spatial = BRep_Tool::Degenerated(edge) ? nullptr : BRep_Tool::Curve(edge, start, end);
        if (spatial.IsNull()) {
            // A degenerate edge (at a pole of its surface) stands for one point: a curve of order 1.
            gp_Pnt2d p;
            gp_Vec2d unused;
            // At a pole the surface gives the same point all along the edge, so its value at the
            // first parameter will do. The space curve takes the plane curve's interval and one
            // constant coefficient per coordinate.
            inPlane->D1(first, p, unused);
            const gp_Pnt point = BRep_Tool::Surface(face)->Value(p.X(), p.Y());
            inSpace.params = {first, last};
            inSpace.segments = {{{point.X() * m_scale}, {point.Y() * m_scale}, {point.Z() * m_scale}}};
        } else {
            const Handle(Geom_BSplineCurve) spaceSpline =
                GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(spatial, start, end));
            if (spaceSpline.IsNull() || !vdafs::CurveSegments(spaceSpline, m_scale, inSpace)) {
                why = "an edge's curve could not be approximated by polynomials";
                return false;
            }
        }
        if (reversed)
            vdafs::Reverse(inSpace);
        cons.surface = surfaceName;
        cons.curve = m_names.Unique("", "CV");
        // Two ranges are kept apart: the CONS holds that of the space curve, the FACE's use of it
        // that of the plane curve. Both are read after any reversal, and before the moves below
        // empty their sources.
        cons.start = inSpace.params.front();
        cons.end = inSpace.params.back();
        use.curveOnSurface = m_names.Unique("", "CN");
        use.from = cons.inPlane.params.front();
        use.to = cons.inPlane.params.back();
        // The CURVE goes in ahead of the CONS that names it. If the second is refused the first is
        // already in the list, and PutBrep takes it out again.
        if (!Add(cons.curve, set, std::move(inSpace)) || !Add(use.curveOnSurface, set, std::move(cons))) {
            why = "an edge's polynomials hold numbers that are not finite";
            return false;
        }
        return true;
    }

    HwMessageLogger& m_logger;
    HwHeader m_header;
    double m_scale = 1.0;
    std::string m_path;
    vdafs::File m_file;
    Names m_names;
};

} // namespace

// The session keeps a reference to the logger, which must therefore outlive it.
std::unique_ptr<HwCadWriterSession> HwMakeVdafsWriterSession(HwMessageLogger& logger)
{
    return std::make_unique<VdafsWriter>(logger);
}
