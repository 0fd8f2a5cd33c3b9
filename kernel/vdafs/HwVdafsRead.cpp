/*
 * Reads VDA-FS text into kernel geometry and hands each piece to a receptacle. HwReadVdafsFile
 * maps a file into memory, HwReadVdafsText parses the text, and a Passer then goes through the
 * result: header and notes first, then counts, then the entities in file order. Faces that share a
 * set are gathered into one model, which is passed on at the set's last entity. An entity that
 * cannot be made is noted and the reading goes on, while an error status from the receptacle ends
 * it. Surfaces and boundary curves are made once per name, and a work budget drawn from the text's
 * size limits the making of faces.
 */
#include "kernel/vdafs/HwVdafsRead.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"
#include "kernel/HwFaceTools.h"
#include "kernel/IwBSplineSurface.h"
#include "kernel/IwContext.h"
#include "kernel/SurfaceData.h"
#include "kernel/vdafs/VdafsGeometry.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <Standard_Failure.hxx>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace
{

// Faces of one set are sewn where their edges lie this close, in millimetres.
constexpr double kSewTolerance = 1e-3;
// Whole gives this to BRepBuilderAPI_MakeFace, which uses it to tell when a side of the patch has
// shrunk to a point.
constexpr double kFaceTolerance = 1e-7;

std::string Upper(std::string text)
{
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // letters outside ASCII can have where char is signed.
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The value of the first header record "LABEL : value" whose label begins with one of the labels.
std::string HeaderValue(const std::vector<std::string>& records, std::initializer_list<const char*> labels)
{
    for (const std::string& record : records) {
        // Records without a colon carry no label and are skipped; only the first colon splits, so
        // a value may hold colons itself.
        const std::size_t colon = record.find(':');
        if (colon == std::string::npos)
            continue;
        // The label is compared in upper case, so the labels passed in must be upper case too. A
        // record " Sending system name : X1" gives the key "SENDING SYSTEM NAME ", which begins
        // with "SENDING SYSTEM", and the value "X1".
        std::string key = Upper(record.substr(0, colon));
        key.erase(0, key.find_first_not_of(" -"));
        for (const char* label : labels)
            if (key.rfind(label, 0) == 0) {
                std::string value = record.substr(colon + 1);
                value.erase(0, value.find_first_not_of(' '));
                // For a blank value find_last_not_of gives npos, and npos + 1 wraps to 0, so the
                // string simply stays empty.
                value.erase(value.find_last_not_of(' ') + 1);
                return value;
            }
    }
    return {};
}

HwHeader Header(const vdafs::File& file)
{
    HwHeader header;
    // The order of the labels does not matter: the earliest record that matches any of them wins.
    // A field without a matching record stays empty.
    header.softwareSource = HeaderValue(file.header, {"SENDING SYSTEM", "GENERATING SYSTEM", "ERZEUGENDES SYSTEM"});
    header.author = HeaderValue(file.header, {"CONTACT PERSON", "ANSPRECHPARTNER"});
    header.organization = HeaderValue(file.header, {"SENDER COMPANY", "SENDER FIRM", "SENDERFIRMA", "ABSENDER"});
    header.hasUnits = true;
    header.unitCode = 1; // the format's coordinates are millimetres
    return header;
}

// Scales a vector to length one. A vector without length gives a default vector instead of a
// division by zero, and PassCurve tests for that by its length.
IwVector3d Unit(const IwVector3d& v)
{
    const double length = v.Length();
    return length > 0.0 ? v * (1.0 / length) : IwVector3d();
}

// Copies an Open CASCADE spline surface into a kernel surface of the same degrees, poles and
// knots. Gives null when the kernel refuses the data, which SurfaceOf turns into a note.
std::unique_ptr<IwBSplineSurface> KernelSurface(const Handle(Geom_BSplineSurface) & spline)
{
    // Poles are numbered from 1 and are stored with v running fastest: (1,1), (1,2), ... then
    // (2,1). Swapping the two loops would transpose the surface.
    std::vector<IwVector3d> points;
    for (int i = 1; i <= spline->NbUPoles(); ++i)
        for (int j = 1; j <= spline->NbVPoles(); ++j)
            points.push_back(kernel::FromXYZ(spline->Pole(i, j).XYZ()));
    // Each distinct knot is listed once with its multiplicity beside it, so the count and knot
    // lists must stay the same length in each direction.
    std::vector<unsigned long> uCounts, vCounts;
    std::vector<double> uKnots, vKnots;
    for (int k = 1; k <= spline->NbUKnots(); ++k) {
        uKnots.push_back(spline->UKnot(k));
        uCounts.push_back((unsigned long)spline->UMultiplicity(k));
    }
    for (int k = 1; k <= spline->NbVKnots(); ++k) {
        vKnots.push_back(spline->VKnot(k));
        vCounts.push_back((unsigned long)spline->VMultiplicity(k));
    }
    auto surface = std::make_unique<IwBSplineSurface>();
    if (surface->SetCanonical(spline->UDegree(), spline->VDegree(), points, 0, uCounts, vCounts, uKnots, vKnots, 0,
                              {}) != IW_SUCCESS)
        return nullptr;
    return surface;
}

// A plane curve as a kernel curve whose z is unused.
std::unique_ptr<IwBSplineCurve> KernelPlaneCurve(const Handle(Geom2d_BSplineCurve) & spline)
{
    TColgp_Array1OfPnt poles(1, spline->NbPoles());
    for (int i = 1; i <= spline->NbPoles(); ++i)
        poles.SetValue(i, gp_Pnt(spline->Pole(i).X(), spline->Pole(i).Y(), 0.0));
    auto curve = std::make_unique<IwBSplineCurve>();
    // Knots, multiplicities and degree are taken over unchanged, so the kernel curve keeps the
    // parameters of the plane curve.
    curve->Data().curve = new Geom_BSplineCurve(poles, spline->Knots(), spline->Multiplicities(), spline->Degree());
    return curve;
}

// Reads the checked file into the receptacle.
class Passer
{
public:
    // The faces may take work in proportion to the text's size.
    Passer(const vdafs::File& file, std::size_t textSize, HwMessageLogger& logger,
           HwTSLibReceptacleInterface& receptacle)
        : m_file(file), m_logger(logger), m_receptacle(receptacle), m_workLeft(32.0 * double(textSize) + 1e6)
    {
        // A face left out still bounds its surface, and a curve on a surface left out still stands for an
        // edge: neither is read as a whole of its own.
        for (const vdafs::Entity& entity : file.entities) {
            // The map points into the file's entity list, so the file must outlive the Passer and
            // its list must not change. With emplace, the first entity of a name is kept if the
            // name comes twice.
            m_byName.emplace(entity.name, &entity);
            if (const auto* face = std::get_if<vdafs::Face>(&entity.geometry))
                m_facedSurfaces.insert(face->surface);
            else if (const auto* cons = std::get_if<vdafs::CurveOnSurface>(&entity.geometry))
                m_edgeCurves.insert(cons->curve);
        }
    }

    // Passes the whole file on. The header and the counts go to the receptacle before any
    // geometry, and the first status other than success stops the reading and is returned.
    IwStatus Run()
    {
        if (IwStatus status = m_receptacle.PassHeader(Header(m_file)); status != IW_SUCCESS)
            return status;
        for (const std::string& line : m_file.passedOver)
            m_logger.Note("The file's " + line + ".");
        for (const std::string& note : m_file.notes)
            m_logger.Note(note);
        if (IwStatus status = PassCounts(); status != IW_SUCCESS)
            return status;
        // A set is a run of neighbouring entities with the same set name, so its start and end are
        // found by comparing each entity with the one before and the one after.
        for (std::size_t i = 0; i < m_file.entities.size(); ++i) {
            const vdafs::Entity& entity = m_file.entities[i];
            if (!entity.set.empty() && (i == 0 || m_file.entities[i - 1].set != entity.set))
                NoteSetsOwnParts(i);
            // An entity left out is not passed, but the check for the set's end below still runs
            // for it; otherwise a set whose last entity is left out would never be passed on.
            IwStatus status = entity.leftOut ? IW_SUCCESS : Pass(entity);
            // A set's model is complete at its last entity.
            const bool setEnds =
                !entity.set.empty() && (i + 1 == m_file.entities.size() || m_file.entities[i + 1].set != entity.set);
            // The model is null when no face of the set could be made or surfaces are not wanted.
            // Moving it out leaves m_setModel null, so the next set starts afresh.
            if (status == IW_SUCCESS && setEnds && m_setModel)
                status = PassModel(std::move(m_setModel), entity.set);
            if (status != IW_SUCCESS)
                return status;
        }
        return IW_SUCCESS;
    }

private:
    // Says whether an entity becomes a face of a model: each face does, and a surface does only
    // when no face lies on it. Such a surface is read whole, over its natural domain.
    bool IsModelPart(const vdafs::Entity& entity) const
    {
        if (std::holds_alternative<vdafs::Face>(entity.geometry))
            return true;
        return std::holds_alternative<vdafs::Surface>(entity.geometry) && !m_facedSurfaces.count(entity.name);
    }
    bool IsFreeCurve(const vdafs::Entity& entity) const
    {
        return (std::holds_alternative<vdafs::Curve>(entity.geometry) ||
                std::holds_alternative<vdafs::Circle>(entity.geometry)) &&
               !m_edgeCurves.count(entity.name);
    }

    // Points and curves of a set are read under their own names: the set's name is not theirs.
    void NoteSetsOwnParts(std::size_t first)
    {
        const std::string& set = m_file.entities[first].set;
        for (std::size_t i = first; i < m_file.entities.size() && m_file.entities[i].set == set; ++i) {
            const vdafs::Entity& entity = m_file.entities[i];
            // One note for the whole set is enough, so the search ends at the first point or free
            // curve.
            if (!entity.leftOut && (std::holds_alternative<vdafs::Points>(entity.geometry) || IsFreeCurve(entity))) {
                m_logger.Note("The set " + set + " (record " + std::to_string(entity.record) +
                              ") holds points or curves: they are read under their own names, not the set's.");
                return;
            }
        }
    }

    // Tells the receptacle how much to expect, judged from the entities before anything is made: a
    // face that fails later is still counted.
    IwStatus PassCounts()
    {
        long points = 0, curves = 0, models = 0;
        std::set<std::string> sets;
        for (const vdafs::Entity& entity : m_file.entities) {
            if (entity.leftOut)
                continue;
            // Points are counted singly, so an entity of 500 points adds 500. A set adds one model
            // however many faces it has, because only the first insert of its name succeeds: three
            // faces in one set and one outside any set give two models.
            if (const auto* p = std::get_if<vdafs::Points>(&entity.geometry))
                points += long(p->points.size());
            else if (IsFreeCurve(entity))
                ++curves;
            else if (IsModelPart(entity) && (entity.set.empty() || sets.insert(entity.set).second))
                ++models;
        }
        return m_receptacle.PassEntityCounts(points, curves, 0, models);
    }

    // Passes one entity to the receptacle, or adds its face to the current set's model. Kinds the
    // receptacle does not want are skipped with success, before any work is spent on them.
    IwStatus Pass(const vdafs::Entity& entity)
    {
        HwAttributes attributes;
        attributes.name = entity.name;
        if (const auto* points = std::get_if<vdafs::Points>(&entity.geometry)) {
            if (!m_receptacle.WantsPoints())
                return IW_SUCCESS;
            // A set's points are named after it as a cloud's points are: Scan0, Scan1; Scan2-0, Scan2-1.
            const bool endsInDigit = std::isdigit(static_cast<unsigned char>(entity.name.back())) != 0;
            // The number runs from 0 and is added only for a set of points; PointName then makes
            // the result unique among the points read. The dash keeps a name that ends in a digit
            // apart from the number, since Scan2 with point 1 would otherwise read as Scan21.
            for (std::size_t i = 0; i < points->points.size(); ++i) {
                attributes.name = PointName(
                    points->set ? entity.name + (endsInDigit ? "-" : "") + std::to_string(i) : entity.name, entity);
                if (IwStatus status = m_receptacle.PassPoint(++m_id, points->points[i], attributes);
                    status != IW_SUCCESS)
                    return status;
            }
            return IW_SUCCESS;
        }
        if (IsFreeCurve(entity))
            return m_receptacle.WantsCurves() ? PassCurve(entity, attributes) : IW_SUCCESS;
        // Curves on surfaces, curves that stand for edges, and surfaces that carry faces also end
        // here: they are used only through the faces that name them.
        if (!IsModelPart(entity) || !m_receptacle.WantsSurfaces())
            return IW_SUCCESS;
        // Null means the face was not made; that is no error for the reading as a whole, and a
        // set's model simply lacks it.
        std::unique_ptr<IwBrep> face = MakeFace(entity);
        if (!face)
            return IW_SUCCESS;
        if (entity.set.empty())
            return PassModel(std::move(face), entity.name);
        // The set's first face made becomes the model and later ones are merged into it. They are
        // sewn together only once, in PassModel.
        if (!m_setModel)
            m_setModel = std::move(face);
        else
            m_setModel->MergeBrep(*face);
        return IW_SUCCESS;
    }

    // Passes a circle or a free curve on. A circle becomes an arc given by centre, two axes,
    // radius and sweep; other curves become a line or one or more splines.
    IwStatus PassCurve(const vdafs::Entity& entity, const HwAttributes& attributes)
    {
        if (const auto* circle = std::get_if<vdafs::Circle>(&entity.geometry)) {
            const IwVector3d v1 = Unit(circle->v1);
            // Takes out the part of v2 along v1, so the axes are square to each other: v1 =
            // (1,0,0) and v2 = (1,1,0) give (0,1,0). A v2 exactly along v1 leaves nothing and is
            // caught below.
            const IwVector3d v2 = Unit(circle->v2 - v1 * circle->v2.Dot(v1));
            // Written as a negated comparison so that a radius that is not a number is refused as
            // well.
            if (!(circle->radius > 0.0) || v1.Length() == 0.0 || v2.Length() == 0.0)
                return PassedOver(entity, "its radius or directions make no circle");
            constexpr double kTurn = 2.0 * std::numbers::pi;
            double sweep = circle->end - circle->start;
            // An end at or before the start is moved on by whole turns until the sweep is
            // positive: from 3π/2 to π/2 the difference is -π, one turn is added and the sweep is
            // π. The 1e-12 makes equal angles a full circle, as the ceiling of 0 alone would add
            // no turn.
            if (!(sweep > 0.0))
                sweep += kTurn * std::ceil(-sweep / kTurn + 1e-12);
            // An arc never runs more than once round: a difference of 5π is cut to 2π.
            sweep = std::fmin(sweep, kTurn);
            const double c = std::cos(circle->start), s = std::sin(circle->start);
            // The axes are turned by the start angle, so that the arc begins on the first axis and
            // only the sweep need be passed. With a start of π/2 they become v2 and -v1.
            return m_receptacle.PassCircle(++m_id, circle->centre, v1 * c + v2 * s, v2 * c - v1 * s, circle->radius,
                                           sweep, attributes);
        }
        std::vector<Handle(Geom_BSplineCurve)> splines;
        try {
            splines = vdafs::CurveSplines(std::get<vdafs::Curve>(entity.geometry));
        } catch (const Standard_Failure& failure) {
            return PassedOver(entity, failure.GetMessageString());
        }
        if (splines.size() > 1)
            m_logger.Note("CURVE " + entity.name + " has gaps between its segments: it is read as " +
                          std::to_string(splines.size()) + " curves.");
        for (const Handle(Geom_BSplineCurve) & spline : splines) {
            IwStatus status;
            // A single straight piece with two poles is passed as a line. Pieces of a curve with
            // gaps are all passed as curves, even straight ones, each with its own id but the same
            // name.
            if (splines.size() == 1 && spline->Degree() == 1 && spline->NbPoles() == 2) {
                status = m_receptacle.PassLine(++m_id, kernel::FromXYZ(spline->StartPoint().XYZ()),
                                               kernel::FromXYZ(spline->EndPoint().XYZ()), attributes);
            } else {
                auto curve = std::make_unique<IwBSplineCurve>();
                curve->Data().curve = spline;
                // release gives the curve up, so nothing here may use or delete it after the call.
                status = m_receptacle.PassCurve(++m_id, curve.release(), attributes);
            }
            if (status != IW_SUCCESS)
                return status;
        }
        return IW_SUCCESS;
    }

    // Sews a model of several faces and passes it on under the given name. A single face has
    // nothing to be sewn to, and a failed sewing is logged but does not keep the model back.
    IwStatus PassModel(std::unique_ptr<IwBrep> model, const std::string& name)
    {
        if (model->GetFaceCount() > 1 && model->SewFaces(kSewTolerance) != IW_SUCCESS)
            m_logger.Log("The faces of " + name + " could not be sewn; they are read as they are.");
        HwAttributes attributes;
        attributes.name = name;
        return m_receptacle.PassBrep(++m_id, model.release(), attributes);
    }

    // Notes why an entity was not read and returns success, so that a caller can return the result
    // directly and the reading goes on with the next entity.
    IwStatus PassedOver(const vdafs::Entity& entity, const std::string& why)
    {
        m_logger.Note(entity.keyword + " " + entity.name + " (record " + std::to_string(entity.record) +
                      ") was not read: " + why + ".");
        return IW_SUCCESS;
    }

    // The name wanted, or one with a number after it where a point read before has it (a point of a set
    // named like a POINT of the file).
    std::string PointName(const std::string& wanted, const vdafs::Entity& entity)
    {
        // Names are compared by key, without regard to case: where p1 has been read, P1 counts as
        // taken.
        if (m_pointNames.insert(Key(wanted)).second)
            return wanted;
        std::string name;
        // Numbers start at 2, so a second P1 becomes P1-2, or P1-3 if that is taken too. The
        // insert both tests and reserves the name.
        for (long n = 2;; ++n)
            if (name = wanted + "-" + std::to_string(n); m_pointNames.insert(Key(name)).second)
                break;
        constexpr int kMostNotes = 20;
        // The first 20 renamings are each noted, the 21st brings one closing note, and later ones
        // are silent, so a large cloud cannot flood the log.
        if (++m_renamedPoints <= kMostNotes)
            m_logger.Note("A point of " + entity.keyword + " " + entity.name + " (record " +
                          std::to_string(entity.record) + ") has the name of a point read before; it is read as " +
                          name + ".");
        else if (m_renamedPoints == kMostNotes + 1)
            m_logger.Note("More points have names of points read before; each is read with a number after it.");
        return name;
    }

    static std::string Key(const std::string& name)
    {
        std::string key = name;
        for (char& c : key)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return key;
    }

    // The surface of a name, made once; null after a note when it cannot be.
    const IwBSplineSurface* SurfaceOf(const vdafs::Entity& entity)
    {
        // A failed surface is kept as null, so it is neither tried nor noted again for the next
        // face on it. The map owns the surfaces, and the pointers given out are valid as long as
        // the Passer.
        if (const auto made = m_surfaces.find(entity.name); made != m_surfaces.end())
            return made->second.get();
        std::string why;
        std::unique_ptr<IwBSplineSurface> surface;
        try {
            // The entity must hold a surface, as std::get throws otherwise. Callers pass either
            // the surface a face names or a surface entity itself.
            if (Handle(Geom_BSplineSurface) spline =
                    vdafs::SurfaceSpline(std::get<vdafs::Surface>(entity.geometry), why);
                !spline.IsNull()) {
                surface = KernelSurface(spline);
                if (!surface)
                    why = "the kernel makes no surface of it";
            }
        } catch (const Standard_Failure& failure) {
            why = failure.GetMessageString();
        }
        if (!surface)
            PassedOver(entity, why);
        return (m_surfaces[entity.name] = std::move(surface)).get();
    }

    // The poles and coefficients a face takes: its surface's and those of each boundary use. Many faces
    // on one large surface, or many uses of one long curve, cannot make the reading take without end.
    bool TakeWork(const vdafs::Entity& entity, const IwBSplineSurface& surface, const vdafs::Face* face)
    {
        // A surface of 10 by 20 poles with one loop of four uses, each with one segment of order
        // 4, costs 200 + 16 = 216. A surface without a face has no loops and costs its poles
        // alone.
        double work = double(surface.GetControlPointCountU()) * double(surface.GetControlPointCountV());
        for (const auto& loop : face ? face->loops : std::vector<std::vector<vdafs::BoundaryUse>>())
            for (const vdafs::BoundaryUse& use : loop)
                for (const vdafs::PlaneSegment& segment :
                     std::get<vdafs::CurveOnSurface>(m_byName.at(use.curveOnSurface)->geometry).inPlane.segments)
                    work += double(segment.Order());
        // Once the budget is below zero each later face is refused here without a note, even a
        // small one. The note below is therefore given once, by the face that overran it; a face
        // that brings the budget to exactly 0 is still made.
        if (m_workLeft < 0.0)
            return false;
        m_workLeft -= work;
        if (m_workLeft >= 0.0)
            return true;
        PassedOver(entity, "the faces of the file would take more work than its size allows; so are those after it");
        return false;
    }

    // Makes the face of a face entity or of a whole surface, or notes the reason and gives null.
    // The work is charged before the building starts, because that is the costly part.
    std::unique_ptr<IwBrep> MakeFace(const vdafs::Entity& entity)
    {
        const auto* face = std::get_if<vdafs::Face>(&entity.geometry);
        const IwBSplineSurface* surface = SurfaceOf(face ? *m_byName.at(face->surface) : entity);
        if (!surface || !TakeWork(entity, *surface, face))
            return nullptr;
        std::string why;
        std::unique_ptr<IwBrep> made;
        // Open CASCADE reports trouble by throwing Standard_Failure; caught here, it costs one
        // face and not the rest of the file.
        try {
            made = face ? Bounded(*surface, *face, why) : Whole(*surface, why);
        } catch (const Standard_Failure& failure) {
            why = failure.GetMessageString();
            made.reset();
        }
        if (!made)
            PassedOver(entity, why);
        return made;
    }

    // The face facing along the surface's normal, as the file's faces do.
    static std::unique_ptr<IwBrep> Whole(const IwBSplineSurface& surface, std::string& why)
    {
        double u0, u1, v0, v1;
        surface.GetNaturalUVDomain(u0, u1, v0, v1);
        BRepBuilderAPI_MakeFace face(surface.Data().surface, u0, u1, v0, v1, kFaceTolerance);
        if (!face.IsDone()) {
            why = "the kernel makes no face of it";
            return nullptr;
        }
        auto brep = std::make_unique<IwBrep>();
        brep->Data().SetShape(face.Face());
        return brep;
    }

    // Builds a face trimmed by its loops. Each use of a boundary curve is cut to its range and
    // turned to its direction, the pieces of a loop form a trim loop on the surface, and the
    // assembler joins surface and loops. A null result comes with the reason in why, or from a
    // boundary curve that could not be had.
    std::unique_ptr<IwBrep> Bounded(const IwBSplineSurface& surface, const vdafs::Face& face, std::string& why)
    {
        HwTSLibSettings settings;
        settings.context = &m_context;
        settings.logger = &m_logger;
        // The loops are built on this holder. It is declared before them, so on an early return
        // they are destroyed first.
        auto holder = std::make_unique<HwTSLibSurface>(settings);
        if (holder->SetupSurface(surface) != IW_SUCCESS) {
            why = "its surface cannot be used";
            return nullptr;
        }
        std::vector<std::unique_ptr<HwTSLibTrimLoop2d>> loops;
        for (const auto& uses : face.loops) {
            std::vector<std::unique_ptr<IwBSplineCurve>> pieces;
            for (const vdafs::BoundaryUse& use : uses) {
                const Handle(Geom2d_BSplineCurve) whole = PlaneCurveOf(use.curveOnSurface, why);
                if (whole.IsNull())
                    return nullptr;
                const double low = std::fmin(use.from, use.to), high = std::fmax(use.from, use.to);
                const double first = whole->FirstParameter(), last = whole->LastParameter();
                // The slack grows with the curve's range but is at least 1e-9: parameters from 0
                // to 5 give 5e-9. A use that begins at -3e-9 is accepted and then clamped to 0
                // before the cut, while one at -1e-8 is refused.
                const double slack = 1e-9 * std::fmax(1.0, last - first);
                if (low < first - slack || high > last + slack) {
                    why = "it runs " + use.curveOnSurface + " outside its parameters";
                    return nullptr;
                }
                if (!(high - low > slack))
                    continue; // a use of no length
                // Segment and Reverse change a curve in place, and the whole curve is shared
                // through m_planeCurves, so the work must be done on a copy. Otherwise the next
                // use of the curve would find only this piece.
                Handle(Geom2d_BSplineCurve) piece = Handle(Geom2d_BSplineCurve)::DownCast(whole->Copy());
                piece->Segment(std::fmax(low, first), std::fmin(high, last));
                // A use from 3 to 1 is cut as 1 to 3 and then reversed, so that it runs the way
                // the loop goes.
                if (use.from > use.to)
                    piece->Reverse();
                pieces.push_back(KernelPlaneCurve(piece));
            }
            // These are borrowed pointers; pieces owns the curves and frees them at the end of
            // this pass of the loop.
            std::vector<const IwBSplineCurve*> curves;
            for (const auto& piece : pieces)
                curves.push_back(piece.get());
            auto loop = std::make_unique<HwTSLibTrimLoop2d>(*holder);
            if (loop->SetupTrimLoop(curves) != IW_SUCCESS) {
                why = "a loop of its boundary is empty";
                return nullptr;
            }
            loops.push_back(std::move(loop));
        }
        HwTSLibIwFaceAssembler assembler(m_context);
        // The steps must run in this order, and the first to fail skips the rest. Moving the
        // holder moves only its pointer, so the surface the loops were built on stays at the same
        // address.
        if (assembler.SetSurface(std::move(holder)) != IW_SUCCESS ||
            assembler.SetLoops(std::move(loops), true, true) != IW_SUCCESS || assembler.AdjustSurface() != IW_SUCCESS ||
            assembler.MakeFace() != IW_SUCCESS || assembler.CheckFace() != IW_SUCCESS) {
            why = "the kernel makes no sound face of its surface and boundary";
            return nullptr;
        }
        return assembler.TakeBrep();
    }

    // Gives the plane curve of a curve on a surface, converted once per name. The handle is shared
    // with the cache, so callers must not change the curve itself.
    Handle(Geom2d_BSplineCurve) PlaneCurveOf(const std::string& name, std::string& why)
    {
        if (const auto made = m_planeCurves.find(name); made != m_planeCurves.end())
            return made->second;
        std::string reason;
        Handle(Geom2d_BSplineCurve) spline =
            vdafs::PlaneCurveSpline(std::get<vdafs::CurveOnSurface>(m_byName.at(name)->geometry).inPlane, reason);
        if (spline.IsNull())
            why = "its boundary " + name + " is broken: " + reason;
        return m_planeCurves[name] = spline;
    }

    const vdafs::File& m_file;
    HwMessageLogger& m_logger;
    HwTSLibReceptacleInterface& m_receptacle;
    // Entities by name, used to follow the references from faces to surfaces and from boundary
    // uses to curves. The lookups use at, which throws if a name is missing.
    std::map<std::string, const vdafs::Entity*> m_byName;
    // Names of surfaces that carry a face and of curves that stand for an edge, filled in the
    // constructor. They must be complete before the first IsModelPart or IsFreeCurve, since a face
    // may come after its surface in the file.
    std::set<std::string> m_facedSurfaces, m_edgeCurves;
    std::map<std::string, std::unique_ptr<IwBSplineSurface>> m_surfaces;
    std::map<std::string, Handle(Geom2d_BSplineCurve)> m_planeCurves;
    // The model of the set being read; null outside a set and until the set's first face is made.
    std::unique_ptr<IwBrep> m_setModel;
    std::unordered_set<std::string> m_pointNames; // as keys
    int m_renamedPoints = 0;
    // What is left of the work budget, in poles and coefficients. A text of 100,000 bytes starts
    // with 3.2 million + 1 million = 4.2 million.
    double m_workLeft;
    IwContext m_context;
    // The last id given. It is raised before each pass, so ids start at 1 and run on through
    // points, curves and models alike.
    long m_id = 0;
};

} // namespace

// Parses the text and passes its entities on. Text that cannot be parsed, or that has no entities,
// is noted and gives IW_ERR_FILE before the receptacle is called at all.
IwStatus HwReadVdafsText(std::string_view text, HwMessageLogger& logger, HwTSLibReceptacleInterface& receptacle)
{
    vdafs::File file;
    std::string error;
    if (!vdafs::ReadFile(text, file, error)) {
        logger.Note("The file is not sound VDA-FS data: " + error + ".");
        return IW_ERR_FILE;
    }
    if (file.entities.empty()) {
        logger.Note("The file holds no geometry.");
        return IW_ERR_FILE;
    }
    // The Passer only refers to the file, which lives until this function returns and so outlasts
    // the run.
    return Passer(file, text.size(), logger, receptacle).Run();
}

IwStatus HwReadVdafsFile(const std::string& path, HwMessageLogger& logger, HwTSLibReceptacleInterface& receptacle)
{
    // The text is read where the file lies, not copied: a large file takes no more than its own size.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    // Only regular files are taken, since the mapping below depends on a size known beforehand; a
    // directory or a pipe is turned away here.
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0)
            close(fd);
        logger.Note("The file " + path + " could not be read.");
        return IW_ERR_FILE;
    }
    const std::size_t size = std::size_t(info.st_size);
    // mmap refuses a length of 0, so an empty file is not mapped: the pointer stays null, which
    // differs from MAP_FAILED, and the reader gets an empty text.
    void* mapped = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : nullptr;
    // The mapping stays valid after the descriptor is closed.
    close(fd);
    if (mapped == MAP_FAILED) {
        logger.Note("The file " + path + " could not be read: " + std::strerror(errno) + ".");
        return IW_ERR_FILE;
    }
    logger.Log("Reading " + path + " as VDA-FS.");
    const IwStatus status =
        HwReadVdafsText(std::string_view(static_cast<const char*>(mapped), mapped ? size : 0), logger, receptacle);
    // The text is a view into the mapping, so this may come only after the reading has finished.
    if (mapped)
        munmap(mapped, size);
    return status;
}
