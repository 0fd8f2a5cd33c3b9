// VDA-FS files: the kernel's curves, surfaces and models written and read again by the installed reader
// lie where they were; a file written by hand reads as its statements say; a damaged file passes nothing
// and says why.
#include "ReceptacleKeeper.h"
#include "SampleModels.h"
#include "kernel/HwCadReaderBounds.h"
#include "kernel/HwCadReaders.h"
#include "kernel/HwCadWriters.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBSplineSurface.h"
#include "kernel/IwCircle.h"
#include "kernel/BrepData.h"
#include "kernel/IwContext.h"
#include "kernel/SurfaceData.h"
#include "testsupport/platform/ScratchFolder.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <TopoDS_Shape.hxx>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <numbers>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tuple>
#include <vector>

// POSIX leaves the declaration of this variable to the program; ReaderPeakKilobytes hands it to
// posix_spawn so that the reader it starts gets the same environment as the tests.
extern char** environ;

namespace
{

double Distance(const IwVector3d& a, const IwVector3d& b)
{
    return (a - b).Length();
}

// The tests search this text for fragments, so a note is found whatever its place among the
// others; a failing check prints the whole of it.
std::string AllNotes(const HwMessageLogger& logger)
{
    std::string text;
    for (const std::string& note : logger.Notes())
        text += note + "\n";
    return text;
}

// Records of 72 columns with sequence numbers in columns 73 to 80.
std::string Records(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A copy, because the line is padded below. A line longer than 72 fails the test here, but
        // the resize then cuts it, so the sequence number still starts in column 73.
        std::string record = lines[i];
        EXPECT_LE(record.size(), 72u) << record;
        record.resize(72, ' ');
        char sequence[16];
        // Numbers go up by ten in eight digits: the first record ends in 00000010, the twelfth in
        // 00000120. With the 72 columns before them each record is 80 characters long.
        std::snprintf(sequence, sizeof sequence, "%08zu", (i + 1) * 10);
        text += record + sequence + "\n";
    }
    return text;
}

// A bicubic-by-biquadratic surface over uneven knots, curved in every direction.
std::unique_ptr<IwBSplineSurface> WavySurface()
{
    // 6 by 4 poles, the second index running fastest. The count has to fit the knots below:
    // 4+1+1+4 = 10 = 6 poles + degree 3 + 1 in the first direction, 3+1+3 = 7 = 4 poles + degree 2
    // + 1 in the second.
    std::vector<IwVector3d> points;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 4; ++j)
            points.push_back({12.0 * i, 9.0 * j + 0.5 * i * i, 3.0 * std::sin(i + 0.7 * j) + 0.4 * j * j});
    auto surface = std::make_unique<IwBSplineSurface>();
    // The surface runs over 0 to 2 in its first parameter and -1 to 2 in its second.
    // SurfacesAndCurvesComeBackWithinAMillionthAtEveryParameter has these ends built into its
    // sampling, so a change of knots here must be followed there.
    EXPECT_EQ(IW_SUCCESS, surface->SetCanonical(3, 2, points, 0, {4, 1, 1, 4}, {3, 1, 3}, {0.0, 0.3, 1.1, 2.0},
                                                {-1.0, 0.5, 2.0}, 0, {}));
    return surface;
}

std::unique_ptr<IwBSplineCurve> Spline(int degree, const std::vector<double>& knots, const std::vector<int>& counts)
{
    // A B-spline has as many poles as the sum of its knot multiplicities less the degree less one.
    // Counts {4, 1, 2, 1, 4} at degree 3 sum to 12 and give 8 poles; {6, 2, 6} at degree 5 sum to
    // 14 and give 8 as well.
    int poles = -degree - 1;
    for (int c : counts)
        poles += c;
    std::vector<IwVector3d> points;
    for (int i = 0; i < poles; ++i)
        points.push_back({5.0 * i, 4.0 * std::cos(1.3 * i), 2.0 * std::sin(0.9 * i) + 0.1 * i * i});
    std::unique_ptr<IwBSplineCurve> curve;
    // The curve is made over its whole knot range, first knot to last. Should the making fail, the
    // check records it but does not stop, and the caller gets whatever stands in the pointer.
    EXPECT_EQ(IW_SUCCESS, IwBSplineCurve::CreateCanonical(3, degree, points, counts, knots, {}, knots.front(),
                                                          knots.back(), curve));
    return curve;
}

HwAttributes Named(const std::string& name)
{
    HwAttributes attributes;
    attributes.name = name;
    return attributes;
}

// GoogleTest makes a new fixture for each test, so folder, logger and keeper start empty there.
// Within one test they gather: a test that reads several files has to replace the keeper between
// reads, and the logger holds the notes of all its reads through Read.
class VdafsFiles : public testing::Test
{
protected:
    // Writes with the exporter in the header's unit; the file's path.
    std::string Export(const std::function<void(HwTSLibViaNlibExporter&)>& put, int unitCode = 1,
                       const std::string& name = "out.vda")
    {
        const std::string path = folder / name;
        // A logger of its own keeps the writer's notes out of the fixture's, which the tests
        // search for what the reader said.
        HwMessageLogger logger("", false);
        HwTSLibViaNlibExporter exporter(2, logger);
        // The order of a whole export: Prelude, header, entities, Postlude, Write. The callback
        // comes after SetHeader, so the unit is known before any geometry is put.
        EXPECT_EQ(IW_SUCCESS, exporter.Prelude(path));
        HwHeader header;
        header.hasUnits = true;
        header.unitCode = unitCode;
        header.softwareSource = "Veltrane";
        header.organization = "Brackwater";
        exporter.SetHeader(header);
        put(exporter);
        EXPECT_EQ(IW_SUCCESS, exporter.Postlude());
        EXPECT_EQ(IW_SUCCESS, exporter.Write(path));
        return path;
    }
    IwStatus Read(const std::string& path) { return HwTSLibVdafsRead(context, path, logger, keeper); }
    std::string WriteText(const std::string& text, const std::string& name = "hand.vda")
    {
        const std::string path = folder / name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // when its path is returned. Binary mode keeps the line breaks as given. A second call
        // under the same name replaces the file, which the table-driven tests do for each case.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    ScratchFolder folder;
    IwContext context;
    HwMessageLogger logger{"", false};
    ReceptacleKeeper keeper;
};

// A B-spline surface and curves written in any unit come back in millimetres, at the same parameters,
// within a millionth of a millimetre of the originals; a face facing against its surface's normal comes
// back on the surface with its parameters exchanged, facing the same way.
TEST_F(VdafsFiles, SurfacesAndCurvesComeBackWithinAMillionthAtEveryParameter)
{
    const auto surface = WavySurface();
    // The double knot at 0.9 lowers the cubic to one continuous derivative there, and the
    // quintic's double knot at -1 lowers it to three. The quintic also begins at -2, so a reader
    // that started its parameters at zero would be found out.
    const auto cubic = Spline(3, {0.0, 0.2, 0.9, 1.5, 3.0}, {4, 1, 2, 1, 4});
    const auto quintic = Spline(5, {-2.0, -1.0, 4.0}, {6, 2, 6});
    // Unit code 1 is millimetres and 0 is inches, hence the factor of 25.4 by which the originals
    // are scaled before they are compared. The inch pass carries the reversed face as well.
    const struct
    {
        int unitCode;
        double millimetres;
        bool reversed;
    } cases[] = {{1, 1.0, false}, {0, 25.4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unitCode);
        IwBrep face;
        // The face covers the whole surface. Reverse turns only the orientation of the shape round
        // and leaves the surface beneath it as it was, so the originals can still be evaluated on
        // the surface itself.
        TopoDS_Shape made = BRepBuilderAPI_MakeFace(surface->Data().surface, 1e-7).Face();
        if (c.reversed)
            made.Reverse();
        face.Data().SetShape(made);
        // Without a new keeper the second pass would find the first pass's model and curves before
        // its own.
        keeper = ReceptacleKeeper();
        const std::string path = Export(
            [&](HwTSLibViaNlibExporter& exporter) {
                EXPECT_TRUE(exporter.PutBrep(face, Named("Wave")));
                EXPECT_TRUE(exporter.PutCurve(*cubic, Named("cubic")));
                EXPECT_TRUE(exporter.PutCurve(*quintic, Named("quintic")));
            },
            c.unitCode);
        ASSERT_EQ(IW_SUCCESS, Read(path)) << AllNotes(logger);
        // Code 1 in both passes: what the reader hands over is in millimetres, also when the file
        // was exported from inches.
        EXPECT_EQ(1, keeper.header.unitCode);
        EXPECT_EQ("Veltrane", keeper.header.softwareSource);
        EXPECT_EQ("Brackwater", keeper.header.organization);

        ASSERT_EQ(1u, keeper.models.size());
        EXPECT_EQ("WAVE", keeper.names[0]);
        ASSERT_EQ(1, keeper.models[0]->GetFaceCount());
        const auto read = keeper.models[0]->CopyFaceSurface(0);
        ASSERT_TRUE(read);
        double worst = 0.0, leastAgreement = 1.0;
        for (int i = 0; i <= 40; ++i)
            for (int j = 0; j <= 40; ++j) {
                // 41 by 41 samples with both ends of each range: u from 0 to 2, v from -1 to 2.
                // For i = 40 and j = 40 this is the corner (2, 2).
                const double u = 2.0 * i / 40, v = -1.0 + 3.0 * j / 40;
                // Exchanging the two parameters changes the sign of the cross product of the
                // derivatives and so turns the surface's normal round. That is how the reversed
                // face keeps its facing, and why its point at (u, v) is looked up at (v, u).
                const IwVector3d there = c.reversed ? read->EvaluatePoint(v, u) : read->EvaluatePoint(u, v);
                worst = std::fmax(worst, Distance(there, surface->EvaluatePoint(u, v) * c.millimetres));
                // Each face is asked for its normal at its own point: the original in its own
                // unit, the read one in millimetres. A face turned the wrong way would give a
                // product near -1, while the points alone would still agree.
                IwPointSolution original, back;
                ASSERT_EQ(IW_SUCCESS, face.ClosestPoint(surface->EvaluatePoint(u, v), original));
                ASSERT_EQ(IW_SUCCESS, keeper.models[0]->ClosestPoint(there, back));
                leastAgreement = std::fmin(leastAgreement, original.normal.Dot(back.normal));
            }
        EXPECT_LT(worst, 1e-6);
        EXPECT_GT(leastAgreement, 0.999);

        // An assertion that ends the test, since the loop below indexes both curves.
        ASSERT_EQ(2u, keeper.curves.size());
        EXPECT_EQ((std::vector<std::string>{"CUBIC", "QUINTIC"}), keeper.curveNames);
        for (std::size_t k = 0; k < 2; ++k) {
            const IwBSplineCurve& original = k == 0 ? *cubic : *quintic;
            double first, last, readFirst, readLast;
            original.GetNaturalInterval(first, last);
            keeper.curves[k]->GetNaturalInterval(readFirst, readLast);
            // The ends are compared apart from the points, because the samples below are taken at
            // the original's parameters and mean the same place only if both curves run over the
            // same interval.
            EXPECT_DOUBLE_EQ(first, readFirst);
            EXPECT_DOUBLE_EQ(last, readLast);
            double farthest = 0.0;
            for (int n = 0; n <= 400; ++n) {
                const double t = first + (last - first) * n / 400;
                farthest = std::fmax(
                    farthest, Distance(keeper.curves[k]->EvaluatePoint(t), original.EvaluatePoint(t) * c.millimetres));
            }
            EXPECT_LT(farthest, 1e-6) << k;
        }
    }
}

// A trimmed face and solids (their cylinder faces rational, so approximated) each come back as one model
// of as many faces: every point of the original's faces lies on it and every point of its faces on the
// original, and its faces face outward as the original's do.
TEST_F(VdafsFiles, TrimmedFacesAndSolidsComeBackBoundedAndFacingAsTheyWere)
{
    const auto trimmed = sample::BSplineFace();
    const auto plate = sample::PlateWithHole();
    const auto cylinder = sample::Cylinder(); // its caps are discs within their planes' rectangles
    const std::string path = Export([&](HwTSLibViaNlibExporter& exporter) {
        EXPECT_TRUE(exporter.PutBrep(*trimmed, Named("Free form")));
        EXPECT_TRUE(exporter.PutBrep(*plate, Named("Plate")));
        EXPECT_TRUE(exporter.PutBrep(*cylinder, Named("Cylinder")));
    });
    ASSERT_EQ(IW_SUCCESS, Read(path)) << AllNotes(logger);
    ASSERT_EQ(3u, keeper.models.size());
    // Names come back in capitals and without their blanks: "Free form" is read as FREEFORM. The
    // order is that of the puts, and the originals below are matched to the models by it.
    EXPECT_EQ((std::vector<std::string>{"FREEFORM", "PLATE", "CYLINDER"}), keeper.names);
    const IwBrep* originals[] = {trimmed.get(), plate.get(), cylinder.get()};
    for (std::size_t m = 0; m < 3; ++m) {
        SCOPED_TRACE(keeper.names[m]);
        const IwBrep& original = *originals[m];
        const IwBrep& read = *keeper.models[m];
        EXPECT_EQ(original.GetFaceCount(), read.GetFaceCount());
        // Both directions are needed. A read face that had lost its trimming would still contain
        // every point of the original; only its own points, held against the original, show the
        // surplus. A missing piece shows only the other way round. The flag serves the failure
        // message alone.
        for (const auto& [from, onto, facing] :
             {std::tuple{&original, &read, true}, std::tuple{&read, &original, false}})
            for (int f = 0; f < from->GetFaceCount(); ++f) {
                // The mesh serves as a supply of sample points. If it were empty, the loop over
                // its nodes would check nothing and the limits below would hold without meaning,
                // so that ends the test.
                const IwMesh mesh = from->TessellateFace(f, 0.5, 20.0);
                ASSERT_FALSE(mesh.nodes.empty());
                double farthest = 0.0, leastAgreement = 1.0;
                for (const IwVector3d& node : mesh.nodes) {
                    // The node is looked up on its own model too, to get the normal it has there.
                    // The normals are compared only where neither closest point lies on an edge:
                    // there two faces may meet, and the one found need not be the same on both
                    // models.
                    IwPointSolution there, here;
                    ASSERT_EQ(IW_SUCCESS, onto->ClosestPoint(node, there));
                    ASSERT_EQ(IW_SUCCESS, from->ClosestPoint(node, here));
                    farthest = std::fmax(farthest, Distance(there.point, node));
                    if (!there.onEdge && !here.onEdge)
                        leastAgreement = std::fmin(leastAgreement, there.normal.Dot(here.normal));
                }
                EXPECT_LT(farthest, 1e-6) << "face " << f << (facing ? " of the original" : " read");
                EXPECT_GT(leastAgreement, 0.999) << "face " << f;
            }
    }
}

// Points keep their names as far as the format's names go (eight capitals and digits, unique in the
// file); the points of a point set another system wrote among them are read as points named after the
// set as a cloud's points are; a straight curve reads as a line and an arc (rational) lies on its circle;
// a coordinate system has no entity of the format.
TEST_F(VdafsFiles, PointsLinesAndArcsComeBackUnderTheFormatsNames)
{
    // Two curves of different kinds: a straight segment, expected back through the keeper's lines,
    // and a rational arc of 135 degrees in the plane x = 10, expected back as a curve of
    // polynomials that approximate it.
    const auto segment = IwBSplineCurve::CreateLineSegment({1, 2, 3}, {4, 6, 3});
    const auto arc = IwBSplineCurve::CreateArc({10, 0, 0}, {0, 1, 0}, {0, 0, 1}, 5.0, 135.0);
    const std::vector<IwVector3d> cloud = {{0, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    const std::string path = Export([&](HwTSLibViaNlibExporter& exporter) {
        EXPECT_TRUE(exporter.PutPoint({1, 0, 0}, Named("p1")));
        EXPECT_TRUE(exporter.PutPoint({2, 0, 0}, Named("Point 2 (left)")));
        // The same name a second time, and after it a name that is a digit alone. The loop below
        // asks for a capital at the start and for four different names, so neither may go into the
        // file as it stands.
        EXPECT_TRUE(exporter.PutPoint({3, 0, 0}, Named("p1")));
        EXPECT_TRUE(exporter.PutPoint({4, 0, 0}, Named("7")));
        EXPECT_TRUE(exporter.PutCurve(*segment, Named("L1")));
        EXPECT_TRUE(exporter.PutCurve(*arc, Named("C1")));
        // The refusal concerns this one entity: the export goes on, and Postlude and Write still
        // succeed.
        EXPECT_FALSE(exporter.PutCoordinateSystem({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, Named("F1")));
    });
    // The point set goes in after the written points, before the curves.
    std::string text = ScratchFolder::Read(path);
    // The search takes the line break before the name and the blank after it, so it finds the
    // record that begins the L1 statement and not the same letters elsewhere.
    const std::size_t curves = text.find("\nL1 ");
    ASSERT_NE(curves, std::string::npos) << text;
    // One past the line break, so that the new record stands whole before L1. Its sequence number
    // starts again at 00000010 in the middle of the file, and the read is expected to succeed all
    // the same.
    text.insert(curves + 1, Records({"SCAN     = PSET / 3, 0., 0., 1., 0., 1., 1., 1., 1., 1."}));
    WriteText(text, "out.vda");
    ASSERT_EQ(IW_SUCCESS, Read(path)) << AllNotes(logger);
    // Four points put one by one and three of the set. They are read in file order, so the set's
    // begin at index 4.
    ASSERT_EQ(7u, keeper.points.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string& name = keeper.points[i].name;
        EXPECT_LE(name.size(), 8u) << name;
        // The casts matter: isupper and isdigit are undefined for a negative value, which a plain
        // char can hold.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        for (char c : name)
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)))
                << name;
        EXPECT_TRUE(names.insert(name).second) << name;
        // The points were put at x = 1, 2, 3 and 4, so the coordinate shows that name and place
        // still belong together.
        EXPECT_EQ(IwVector3d(1.0 + i, 0, 0).x, keeper.points[i].at.x);
    }
    EXPECT_EQ("P1", keeper.points[0].name);
    // "Point 2 (left)" loses its blanks and brackets, becomes POINT2LEFT in capitals and is cut to
    // eight characters.
    EXPECT_EQ("POINT2LE", keeper.points[1].name);
    for (std::size_t i = 0; i < cloud.size(); ++i) {
        // The points of a set are numbered from 0: SCAN0, SCAN1, SCAN2.
        EXPECT_EQ("SCAN" + std::to_string(i), keeper.points[4 + i].name);
        EXPECT_LT(Distance(cloud[i], keeper.points[4 + i].at), 1e-12);
    }
    ASSERT_EQ(1u, keeper.lines.size());
    EXPECT_EQ("L1", keeper.lines[0].name);
    EXPECT_LT(Distance(keeper.lines[0].start, {1, 2, 3}), 1e-12);
    EXPECT_LT(Distance(keeper.lines[0].end, {4, 6, 3}), 1e-12);
    ASSERT_EQ(1u, keeper.curves.size());
    double first, last;
    keeper.curves[0]->GetNaturalInterval(first, last);
    double offCircle = 0.0;
    for (int k = 0; k <= 200; ++k) {
        const IwVector3d p = keeper.curves[0]->EvaluatePoint(first + (last - first) * k / 200);
        // The distance from the circle's line within its plane plus the distance from the plane x
        // = 10, so an error in either direction counts.
        offCircle = std::fmax(offCircle, std::fabs(std::hypot(p.y, p.z) - 5.0) + std::fabs(p.x - 10.0));
    }
    EXPECT_LT(offCircle, 1e-6);
    EXPECT_LT(Distance(keeper.curves[0]->EvaluatePoint(first), {10, 5, 0}), 1e-6);
    // Angles are measured from the y axis towards z, so the end lies near (10, -3.5355, 3.5355).
    // The ends are checked on their own because a point can lie on the circle and the arc still be
    // too short or run the wrong way.
    const double end = 135.0 * std::numbers::pi / 180.0;
    EXPECT_LT(Distance(keeper.curves[0]->EvaluatePoint(last), {10, 5 * std::cos(end), 5 * std::sin(end)}), 1e-6);
}

// A circle is taken only while circle writing is on; the format has no circles, so the arc goes out as
// its curve from the start of its interval to its end.
TEST_F(VdafsFiles, AnArcGoesOutAsItsCurveWhileCircleWritingIsOn)
{
    IwExtent1d interval;
    ASSERT_EQ(IW_SUCCESS, interval.SetMinMax(30.0, 120.0));
    const IwCircle arc({10, 0, 0}, {0, 1, 0}, {0, 0, 1}, interval, 5.0);
    IwExtent1d backwards;
    // The interval is used below as this refused call leaves it: a circle over it must be turned
    // down even while circle writing is on.
    EXPECT_EQ(IW_ERR_INTERVAL, backwards.SetMinMax(0.0, -90.0));
    const IwCircle none({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, backwards, 5.0);
    const std::string path = Export([&](HwTSLibViaNlibExporter& exporter) {
        // The order of the puts is the test: the same arc is refused before the switch and taken
        // after it. The single curve read back shows that the two refused ones left nothing in the
        // file.
        EXPECT_FALSE(exporter.PutCurve(arc, Named("OFF")));
        exporter.SetWriteCircles(true);
        EXPECT_FALSE(exporter.PutCurve(none, Named("EMPTY")));
        EXPECT_TRUE(exporter.PutCurve(arc, Named("C1")));
    });
    ASSERT_EQ(IW_SUCCESS, Read(path)) << AllNotes(logger);
    ASSERT_EQ(1u, keeper.curves.size());
    double first, last;
    keeper.curves[0]->GetNaturalInterval(first, last);
    // The expected point at an angle in degrees, measured from the y axis towards z as the arc's
    // axes are given: at(30) is near (10, 4.3301, 2.5), at(120) near (10, -2.5, 4.3301).
    const auto at = [](double degrees) {
        const double a = degrees * std::numbers::pi / 180.0;
        return IwVector3d(10, 5 * std::cos(a), 5 * std::sin(a));
    };
    EXPECT_LT(Distance(keeper.curves[0]->EvaluatePoint(first), at(30)), 1e-6);
    EXPECT_LT(Distance(keeper.curves[0]->EvaluatePoint(last), at(120)), 1e-6);
    double offCircle = 0.0;
    for (int k = 0; k <= 100; ++k) {
        const IwVector3d p = keeper.curves[0]->EvaluatePoint(first + (last - first) * k / 100);
        offCircle = std::fmax(offCircle, std::fabs(std::hypot(p.y, p.z) - 5.0) + std::fabs(p.x - 10.0));
    }
    EXPECT_LT(offCircle, 1e-6);
}

// The writer's file is one its own reader takes: geometry whose numbers are not finite in millimetres (a
// curve of 1e308 whose polynomials overflow, a point of 1e308 inches) is left out with a line in the log,
// the largest finite number is written so that it reads as itself, and a file name with a line break
// keeps the header's records.
TEST_F(VdafsFiles, TheWritersFileIsOneItsOwnReaderTakes)
{
    std::unique_ptr<IwBSplineCurve> huge;
    // Each pole is finite, but the polynomial is not: the linear coefficient of a cubic over one
    // span is three times the difference of its first two poles, here 3e308, and a double ends
    // near 1.8e308.
    ASSERT_EQ(IW_SUCCESS, IwBSplineCurve::CreateCanonical(3, 3, {{0, 0, 0}, {1e308, 0, 0}, {-1e308, 1, 0}, {1e308, 2, 0}},
                                                          {4, 4}, {0.0, 1.0}, {}, 0.0, 1.0, huge));
    const auto segment = IwBSplineCurve::CreateLineSegment({0, 0, 0}, {1, 0, 0});
    // Divided by 25.4 so that the value, taken as inches, comes out at the top of a double's range
    // in millimetres. In the millimetre pass the same number, about 7.08e306, goes out unscaled.
    const double largest = std::numeric_limits<double>::max() / 25.4;
    for (const int unitCode : {1, 0}) { // millimetres, inches
        SCOPED_TRACE(unitCode);
        const std::string path = folder / "two\nlines.vda";
        // The steps are written out here instead of going through Export, because this test looks
        // into the writer's log and needs an organization with a line break.
        HwMessageLogger written("", false);
        HwTSLibViaNlibExporter exporter(2, written);
        ASSERT_EQ(IW_SUCCESS, exporter.Prelude(path));
        HwHeader header;
        header.hasUnits = true;
        header.unitCode = unitCode;
        header.organization = "Brackwater\nWorks";
        exporter.SetHeader(header);
        EXPECT_FALSE(exporter.PutCurve(*huge, Named("Huge")));
        exporter.SetWriteCircles(true);
        IwExtent1d quarter;
        quarter.SetMinMax(0.0, 90.0);
        // The radius itself is a finite number; it is the curve made from the circle whose
        // polynomials leave the range. It is refused in both units.
        EXPECT_FALSE(exporter.PutCurve(IwCircle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, quarter, 1e308), Named("Wide")));
        EXPECT_TRUE(exporter.PutCurve(*segment, Named("L1")));
        // As millimetres 1e308 is still a finite double; as inches it would be 2.54e309
        // millimetres, past the range, so the point is refused.
        EXPECT_EQ(unitCode == 1, exporter.PutPoint({1e308, 0, 0}, Named("Far")));
        EXPECT_TRUE(exporter.PutPoint({largest, -largest, 0}, Named("Largest")));
        ASSERT_EQ(IW_SUCCESS, exporter.Postlude());
        ASSERT_EQ(IW_SUCCESS, exporter.Write(path));
        std::string log;
        for (const HwMessageLogger::Line& line : written.Lines())
            log += line.text + "\n";
        // The log quotes the names as they were given to the exporter, not in the capitals the
        // file uses.
        for (const char* name : {"Huge", "Wide"})
            EXPECT_NE(log.find(std::string("The curve ") + name +
                               " could not be written: its polynomials hold numbers that are not finite."),
                      std::string::npos)
                << log;
        const std::string text = ScratchFolder::Read(path);
        EXPECT_EQ(text.find("NAN"), std::string::npos);
        EXPECT_EQ(text.find("INF"), std::string::npos);
        // The line break has become a blank. Left in, it would split this header record in two and
        // upset the count of records the header announces.
        EXPECT_NE(text.find("FILE NAME         :  two lines.vda"), std::string::npos) << text;

        keeper = ReceptacleKeeper();
        ASSERT_EQ(IW_SUCCESS, Read(path)) << AllNotes(logger);
        EXPECT_EQ("Brackwater Works", keeper.header.organization);
        ASSERT_EQ(1u, keeper.lines.size());
        EXPECT_EQ("L1", keeper.lines[0].name);
        // "Far" is there only in the millimetre pass. "Largest" was put last, so it is the last
        // point in both.
        ASSERT_EQ(unitCode == 1 ? 2u : 1u, keeper.points.size());
        const ReceptacleKeeper::Point& last = keeper.points.back();
        EXPECT_EQ("LARGEST", last.name);
        const double millimetres = unitCode == 1 ? 1.0 : 25.4;
        // Compared for equality, without a tolerance: the digits in the file have to be enough to
        // give back the very same double.
        EXPECT_EQ(largest * millimetres, last.at.x);
        EXPECT_EQ(-largest * millimetres, last.at.y);
    }
}

// The most resident memory the reader program takes to read the file, in kilobytes: the program of the
// build, started on its own as the keeper starts it.
long ReaderPeakKilobytes(const std::string& path)
{
    std::error_code error;
    // The link names the running test program, and the reader is looked for in the same folder.
    // posix_spawn does not search PATH, so the full path is needed.
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "veltrane_cadreader").string();
    // The arguments are kept in strings of their own because argv takes pointers to writable
    // characters; they have to live until the spawn has returned. The list must end with a null
    // pointer.
    std::string format = "2", receptacle = "2", wants = "1111", file = path;
    char* arguments[] = {const_cast<char*>(program.c_str()), format.data(), receptacle.data(), wants.data(),
                         file.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and standard error go to /dev/null: only the memory figure is wanted, and
    // nobody here would read a pipe.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t reader = 0;
    const int spawned = posix_spawn(&reader, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly instead of setting errno. Every failure
    // becomes -1, which the caller's checks for a figure above 0 turn into a failed test.
    if (spawned != 0)
        return -1;
    int status = 0;
    // wait4 reports on this one child. The figure getrusage gives for children is the largest of
    // all those waited for, in which an earlier and bigger reader would hide this one.
    rusage usage{};
    // The exit code is not looked at, since both files measured are refused; it is enough that the
    // program ended by itself and not by a signal. Linux gives ru_maxrss in kilobytes.
    if (wait4(reader, &status, 0, &usage) != reader || !WIFEXITED(status))
        return -1;
    return usage.ru_maxrss;
}

// A file of one line of 32 MB, its one bad number all but the whole of it, is refused saying so in a note
// of a few words, and its reader takes little more memory than the file's size: the text is read where
// the file lies, and the number is quoted by its beginning.
TEST_F(VdafsFiles, AOneLineFileIsRefusedWithinLittleMoreThanItsSize)
{
    constexpr std::size_t kSize = 32u << 20;
    // The bad number begins after 18 characters and runs to the end, so it is 33554432 - 18 =
    // 33554414 characters long. The x in the last place spoils it only at its very end.
    std::string text = "BIG = HEADER / 0, 1.5";
    text.resize(kSize, '5');
    text.back() = 'x';
    const std::string big = WriteText(text, "big.vda");
    // Gives the 32 MB back in this process; from here on the path is all that is needed.
    text.clear();
    text.shrink_to_fit();
    EXPECT_EQ(IW_ERR_FILE, Read(big));
    // The quotation is the first 40 characters of the number, "1.5" and 37 more fives, followed by
    // its full length.
    EXPECT_NE(AllNotes(logger).find("The file is not sound VDA-FS data: record 1: \"1.5" + std::string(37, '5') +
                                    "...\" (" + std::to_string(kSize - 18) + " characters) is no finite number."),
              std::string::npos)
        << AllNotes(logger).substr(0, 500);
    EXPECT_LT(AllNotes(logger).size(), 1000u);

    // The small file is refused for the same reason as the big one, so the difference of the two
    // peaks leaves out what the program takes in any case.
    const long small = ReaderPeakKilobytes(WriteText("SMALL = HEADER / 0, 1.5x\n", "small.vda"));
    const long large = ReaderPeakKilobytes(big);
    ASSERT_GT(small, 0);
    ASSERT_GT(large, 0);
    // The limit is 49152 kilobytes, one and a half times the file. Holding the text once takes
    // 32768 and passes; a second copy would make 65536 and fail.
    EXPECT_LT(large - small, long(kSize * 3 / 2 / 1024)) << "kilobytes above a small file's reader";
}

// The program's watch is asked while the points the reader read are handed over: once it says stop, no
// more are handed and the read fails with its reason, as it does while the reader runs.
TEST_F(VdafsFiles, TheWatchStopsTheHandingOfWhatWasRead)
{
    // One statement over 5001 records: each comma at a record's end carries it on to the next. The
    // first coordinate is the point's index.
    std::string text = "MANY = HEADER / 0\nP = PSET / 5000";
    for (int i = 0; i < 5000; ++i)
        text += ",\n " + std::to_string(i) + "., 1., 2.";
    const std::string path = WriteText(text + "\nMANY = END\n");
    int asked = 0;
    // The watch gives its reason only once a point has reached the keeper, so the stop falls in
    // the handing over and not in the time the reader runs.
    HwSetCadReaderWatch([&]() -> std::string {
        ++asked;
        return keeper.points.empty() ? "" : "The run is ending";
    });
    const IwStatus status = Read(path);
    // Taken away at once, before any check can leave the test: the watch refers to this test's
    // local counter and to its fixture, and must not be asked after they are gone.
    HwSetCadReaderWatch({});
    EXPECT_EQ(IW_ERR_FILE, status);
    EXPECT_NE(AllNotes(logger).find("The run is ending."), std::string::npos) << AllNotes(logger);
    EXPECT_FALSE(keeper.points.empty());
    // Well under the 5000 read, but with room for the points handed between two askings of the
    // watch: it need not be asked after each one.
    EXPECT_LT(keeper.points.size(), 1000u) << "points handed after the watch said stop";
    EXPECT_GT(asked, 0);
}

// A file written by hand, in records with sequence numbers and comments: every statement reads as the
// format describes it, checked against the polynomials evaluated here.
TEST_F(VdafsFiles, AFileWrittenByHandReadsAsItsStatementsSay)
{
    // A curve segment gives its order and then that many coefficients for x, y and z in turn, the
    // constant first. C1's second segment has x = 2 + u and y = u * u. PS1's second point tries
    // three ways of writing numbers: 1.5E+01, -2.5D-1 with the D exponent of Fortran, and .5
    // without a leading digit.
    const std::string path = WriteText(Records({
        "$$ written by hand",
        "DEMO     = HEADER / 3",
        "VDAFS VERSION     :  2.0",
        "SENDER COMPANY    :  HAND WORKS",
        "SENDING SYSTEM    :  TEXT EDITOR",
        "P1       = POINT / 1., 2., 3.",
        "PS1      = PSET / 2, 0., 0., 0., 1.5E+01, -2.5D-1, .5",
        "C1       = CURVE / 2, 0., 1., 3.,     $$ a line, then a parabola",
        "           2, 0., 2.,  0., 0.,  0., 0.,",
        "           3, 2., 1., 0.,  0., 0., 1.,  0., 0., 0.",
        "L1       = CURVE / 1, 0., 1., 2, 0., 5., 0., 0., 0., 0.",
        "CI1      = CIRCLE / 0., 0., 0., 2., 1., 0., 0., 0., 1., 0.,",
        "           0., 1.5707963267948966",
        "S1       = SURF / 2, 1, 0., 1., 2., 0., 1.,",
        "           2, 2, 0., 1., 0., 0.,  0., 0., 1., 0.,  0., 0., 0., 1.,",
        "           3, 2, 1., 1., 0., 0., 0., 0.,  0., 0., 0., 1., 0., 0.,",
        "                 0., 0., 1., 1., 0., 0.",
        "PART     = BEGINSET",
        "S2       = SURF / 1, 1, 0., 1., 0., 1.,",
        "           2, 2, 0., 10., 0., 0.,  0., 0., 10., 0.,  0., 0., 0., 0.",
        "C9       = CURVE / 1, 0., 1., 2, 2., 4., 2., 2., 0., 0.",
        "K1       = CONS / S2, C9, 0., 4., 4, 0., 1., 2., 3., 4.,",
        "           2, .2, .6, .2, 0.,  2, .8, 0., .2, .6,",
        "           2, .8, -.6, .8, 0.,  2, .2, 0., .8, -.6",
        "K2       = CONS / S2, C9, 0., 4., 4, 0., 1., 2., 3., 4.,",
        "           2, .4, 0., .4, .2,  2, .4, .2, .6, 0.,",
        "           2, .6, 0., .6, -.2,  2, .6, -.2, .4, 0.",
        "F1       = FACE / S2, 2, 1, K1, 0., 4., 1, K2, 0., 4.",
        "T1       = TOP / 1, F1, K1, 0., 1., F1, K1, 1., 2., 0",
        "PART     = ENDSET",
        "DEMO     = END",
    }));
    EXPECT_EQ(2, HwDetectCadFormat(path));
    ASSERT_EQ(IW_SUCCESS, Read(path)) << AllNotes(logger);
    EXPECT_EQ("TEXT EDITOR", keeper.header.softwareSource);
    EXPECT_EQ("HAND WORKS", keeper.header.organization);
    EXPECT_EQ(1, keeper.header.unitCode);
    // The statement the reader does not read is counted in a note and costs nothing else: the face
    // it refers to is still expected in the model below.
    EXPECT_NE(AllNotes(logger).find("1 TOP statement not read"), std::string::npos) << AllNotes(logger);

    ASSERT_EQ(3u, keeper.points.size());
    EXPECT_EQ("P1", keeper.points[0].name);
    EXPECT_LT(Distance(keeper.points[0].at, {1, 2, 3}), 1e-15);
    // A set whose name ends in a digit gets a hyphen before the number, so that PS1's first point
    // is not PS10; SCAN, ending in a letter, needs none.
    EXPECT_EQ("PS1-0", keeper.points[1].name);
    EXPECT_EQ("PS1-1", keeper.points[2].name);
    EXPECT_LT(Distance(keeper.points[2].at, {15, -0.25, 0.5}), 1e-15);

    ASSERT_EQ(1u, keeper.lines.size());
    EXPECT_EQ("L1", keeper.lines[0].name);
    EXPECT_LT(Distance(keeper.lines[0].end, {5, 0, 0}), 1e-15);

    ASSERT_EQ(1u, keeper.circles.size());
    const ReceptacleKeeper::Circle& circle = keeper.circles[0];
    EXPECT_EQ("CI1", circle.name);
    EXPECT_DOUBLE_EQ(2.0, circle.radius);
    // The statement gives the start angle as 0 and the end angle as 1.5707963267948966, so the
    // sweep is a quarter turn from the x axis to the y axis.
    EXPECT_DOUBLE_EQ(std::numbers::pi / 2, circle.sweep);
    EXPECT_LT(Distance(circle.xAxis, {1, 0, 0}) + Distance(circle.yAxis, {0, 1, 0}), 1e-15);

    // Only C1 is a curve of its own: C9 stands for edges.
    ASSERT_EQ(1u, keeper.curves.size());
    EXPECT_EQ("C1", keeper.curveNames[0]);
    for (int k = 0; k <= 30; ++k) {
        // Each segment has its own parameter from 0 to 1, whatever its length in the curve's. The
        // second runs from 1 to 3, so t = 2 is u = 0.5 and gives (2.5, 0.25, 0). At t = 1 both
        // formulas give (2, 0, 0).
        const double t = 3.0 * k / 30, u = (t - 1.0) / 2.0;
        const IwVector3d expected = t <= 1.0 ? IwVector3d(2 * t, 0, 0) : IwVector3d(2 + u, u * u, 0);
        EXPECT_LT(Distance(keeper.curves[0]->EvaluatePoint(t), expected), 1e-12) << t;
    }

    ASSERT_EQ(2u, keeper.models.size());
    // S1 stands by itself and becomes a model under its own name. S2 carries the face F1, so it
    // adds no model of its own, and the set gives its name to the model of what it holds.
    EXPECT_EQ((std::vector<std::string>{"S1", "PART"}), keeper.names);
    const auto surface = keeper.models[0]->CopyFaceSurface(0);
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 10; ++j) {
            // Within a patch the powers of the first parameter run fastest. The first patch gives
            // (s, t, s * t); the second, with order 3 in the first direction, gives (1 + u, t, t +
            // u * u). Along s = 1 both are (1, t, t), so the patches meet.
            const double s = 2.0 * i / 20, t = 1.0 * j / 10, u = s - 1.0;
            const IwVector3d expected = s <= 1.0 ? IwVector3d(s, t, s * t) : IwVector3d(1 + u, t, t + u * u);
            EXPECT_LT(Distance(surface->EvaluatePoint(s, t), expected), 1e-12) << s << " " << t;
        }
    // The square of side 6 with a hole of side 2.
    double area = 0.0, volume = 0.0;
    ASSERT_EQ(IW_SUCCESS, keeper.models[1]->ComputePreciseMassProperties(1e-9, area, volume));
    EXPECT_NEAR(32.0, area, 1e-9);
}

// What the kernel cannot make of a sound file is passed over with a note that names it; the rest reads.
TEST_F(VdafsFiles, GeometryTheKernelCannotMakeIsPassedOverWithANote)
{
    // G1's first patch ends at x = 1 and its second begins at x = 2; C1's first segment ends at x
    // = 1 and its second begins at x = 3. The same kind of gap has two outcomes: the surface is
    // left out, the curve is split at the gap.
    const std::string path = WriteText("GAPS = HEADER / 0\n"
                                       "G1 = SURF / 2, 1, 0., 1., 2., 0., 1.,\n"
                                       "  2, 2, 0., 1., 0., 0.,  0., 0., 1., 0.,  0., 0., 0., 0.,\n"
                                       "  2, 2, 2., 1., 0., 0.,  0., 0., 1., 0.,  0., 0., 0., 0.\n"
                                       "C1 = CURVE / 2, 0., 1., 2., 2, 0., 1., 0., 0., 0., 0.,\n"
                                       "  2, 3., 1., 0., 0., 0., 0.\n"
                                       "GAPS = END\n");
    ASSERT_EQ(IW_SUCCESS, Read(path)) << AllNotes(logger);
    EXPECT_TRUE(keeper.models.empty());
    const std::string notes = AllNotes(logger);
    EXPECT_NE(notes.find("SURF G1 (record 2) was not read: its patches do not meet"), std::string::npos) << notes;
    EXPECT_NE(notes.find("CURVE C1 has gaps between its segments: it is read as 2 curves."), std::string::npos)
        << notes;
    // The two pieces are straight, but the test does not fix whether they arrive as lines or as
    // curves, only that there are two.
    EXPECT_EQ(2u, keeper.lines.size() + keeper.curves.size());
}

// Every count, order, length and name is checked before anything is made: a damaged file passes nothing
// and the note says where and why.
TEST_F(VdafsFiles, ADamagedFilePassesNothingAndSaysWhy)
{
    const std::string head = "BAD = HEADER / 0\n";
    const std::string end = "BAD = END\n";
    // Each case has its own text and a part of the note it must cause. The header is record 1, so
    // the statement after it is record 2. The lengths quoted count the whole word: a 2, a million
    // fives and an x make 1000002 characters, of which the first 40 are shown.
    const struct {
        const char* name;
        std::string text;
        const char* said;
    } cases[] = {
        {"a point count past the values", head + "P = PSET / 1000000000, 1., 2., 3.\n" + end,
         "record 2: PSET P: its point count 1000000000 asks for more values than it holds"},
        {"a negative count", head + "P = PSET / -1, 1., 2., 3.\n" + end, "its point count -1 is no count"},
        {"a count that is no integer", head + "P = PSET / 1.5, 1., 2., 3.\n" + end, "its point count 1.5 is no count"},
        {"an order above the highest", head + "C = CURVE / 1, 0., 1., 27, 1., 2., 3.\n" + end,
         "its order 27 is above the highest read here (26)"},
        {"an order of none", head + "C = CURVE / 1, 0., 1., 0, 1., 2., 3.\n" + end,
         "its order 0 is no count of at least 1"},
        {"patches past the values", head + "S = SURF / 100000, 100000, 0., 1.\n" + end,
         "its 100000 x 100000 patches ask for more values than it holds"},
        {"parameters that do not increase", head + "C = CURVE / 2, 0., 1., 1., 2, 0., 1., 0., 0., 0., 0.\n" + end,
         "its parameter values do not increase"},
        {"a number that is not finite", head + "P = POINT / 1., 1E999, 3.\n" + end,
         "record 2: \"1E999\" is no finite number"},
        {"more values than counted", head + "P = POINT / 1., 2., 3., 4.\n" + end,
         "it holds more values than its counts give"},
        {"a header past the file", "BAD = HEADER / 20\nONE LINE\n",
         "the header announces 20 records, the file ends after 1"},
        {"no header", "P = POINT / 1., 2., 3.\n" + end, "the file must begin with its HEADER, not POINT"},
        {"a record without a statement", head + "1., 2., 3.\n" + end, "a statement must begin \"NAME = KEYWORD\""},
        {"an empty value", head + "P = POINT / 1.,, 3.\n" + end, "a value of P is empty"},
        {"a number of a million characters", head + "P = POINT / 1., 2" + std::string(1000000, '5') + "x, 3.\n" + end,
         "record 2: \"2555555555555555555555555555555555555555...\" (1000002 characters) is no finite number"},
        {"a name past the longest", head + std::string(100000, 'N') + " = POINT / 1., 2., 3.\n" + end,
         "record 2: \"NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN...\" (100000 characters) is no name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keeper = ReceptacleKeeper();
        // A logger for each case, so that a note from an earlier case can neither satisfy the
        // search nor add to the length checked below.
        HwMessageLogger said("", false);
        EXPECT_EQ(IW_ERR_FILE, HwTSLibVdafsRead(context, WriteText(c.text), said, keeper));
        // The count covers what the keeper was called for, not only geometry: a refused file hands
        // over nothing, even where sound statements stand before the damage.
        EXPECT_EQ(0, keeper.calls);
        EXPECT_NE(AllNotes(said).find(c.said), std::string::npos) << AllNotes(said);
        EXPECT_LT(AllNotes(said).size(), 1000u) << "a note quotes the file at length";
    }
}

// Files as senders write them: what the reader can take it takes, each thing it took otherwise than the
// file has it or left out named in a note of its own; the rest of the file reads as if it were not there.
TEST_F(VdafsFiles, WhatTheReaderCanTakeItTakesWithANoteForWhatItLeftOut)
{
    const std::string head = "PART = HEADER / 0\n";
    const std::string end = "PART = END\n";
    // One patch over 0 to 1 both ways with x = s, y = t and z = 0: the unit square.
    const std::string square = "1, 1, 0., 1., 0., 1., 2, 2, 0., 1., 0., 0.,  0., 0., 1., 0.,  0., 0., 0., 0.\n";
    // Both are the unit segment along the first axis. The second has no coefficients for a third
    // coordinate, as it stands for a curve in a surface's two parameters, at the end of a CONS
    // statement.
    const std::string side = "1, 0., 1., 2, 0., 1., 0., 0., 0., 0.\n", planeSide = "1, 0., 1., 2, 0., 1., 0., 0.\n";
    // Names are compared without regard to case: a face on q finds the surface Q, and l1 repeats
    // L1. A repeated name gets "-2", then "-3", the set S counting on from the two surfaces. A
    // surface that a face names gives no model of its own, even when that face is not read. The
    // notes on sets give the record after BEGINSET, where the first member stands: 3 for H, 9 for
    // S.
    const struct
    {
        const char* name;
        std::string text;
        std::vector<std::string> points, models, curves; // by name, in file order
        std::vector<const char*> notes;
    } cases[] = {
        {"no END record, as the format's published examples end",
         head + "P1 = POINT / 1., 2., 3.\nL1 = CURVE / " + side,
         {"P1"},
         {},
         {"L1"},
         {"The file ends without its END record; it is read to its end."}},
        {"a set still open at the end", head + "A = BEGINSET\nS = SURF / " + square, {}, {"A"}, {},
         {"The set A is not closed; it ends with the file."}},
        {"a face naming a boundary the file does not give",
         head + "P1 = POINT / 1., 2., 3.\nS = SURF / " + square + "F = FACE / S, 1, 1, K, 0., 1.\nT = SURF / " +
             square + end,
         {"P1"},
         {"T"},
         {},
         {"FACE F (record 4) was not read: it refers to the curve on a surface K, which the file does not give."}},
        {"a name that differs in case alone, as the program compares names",
         head + "Q = SURF / " + square + "F = FACE / q, 1, 1, K, 0., 1.\n" + end,
         {},
         {},
         {},
         {"FACE F (record 3) was not read: it refers to the curve on a surface K, which the file does not give."}},
        {"a boundary on a surface the file does not give",
         head + "S = SURF / " + square + "C = CURVE / " + side + "K = CONS / X, C, 0., 1., " + planeSide +
             "F = FACE / S, 1, 1, K, 0., 1.\n" + end,
         {},
         {},
         {},
         {"CONS K (record 4) was not read: it refers to the surface X, which the file does not give.",
          "FACE F (record 5) was not read: its boundary K is not read."}},
        {"names given twice, to entities and to a set",
         head + "P1 = POINT / 1., 2., 3.\nP1 = POINT / 4., 5., 6.\nS = SURF / " + square + "S = SURF / " + square +
             "L1 = CURVE / " + side + "l1 = CURVE / " + side + "S = BEGINSET\nQ = SURF / " + square + "S = ENDSET\n" +
             end,
         {"P1", "P1-2"},
         {"S", "S-2", "S-3"},
         {"L1", "l1-2"},
         {"POINT P1 (record 3) has a name given before; it is read as P1-2.",
          "SURF S (record 5) has a name given before; it is read as S-2.",
          "CURVE l1 (record 7) has a name given before; it is read as l1-2.",
          "The set S (record 9) has a name given before; it is read as S-3."}},
        {"point sets named after themselves, as a cloud's points are",
         head + "A1 = POINT / 0., 0., 0.\nA = PSET / 3, 1., 0., 0., 2., 0., 0., 3., 0., 0.\n" +
             "B2 = PSET / 2, 1., 1., 0., 2., 1., 0.\n" + end,
         {"A1", "A0", "A1-2", "A2", "B2-0", "B2-1"},
         {},
         {},
         {"A point of PSET A (record 3) has the name of a point read before; it is read as A1-2."}},
        {"an MDI's points without their directions",
         head + "M = MDI / 2, 1., 2., 3., 0., 0., 1., 4., 5., 6., 0., 1., 0.\n" + end,
         {"M0", "M1"},
         {},
         {},
         {"MDI M (record 2): the directions of its points are not read, its points are."}},
        {"a comment among the header records",
         "PART = HEADER / 2\n$$ written by hand\nSENDING SYSTEM : EDITOR\n$$ the sender's\nSENDER COMPANY : HAND\n"
         "P1 = POINT / 1., 2., 3.\n" +
             end,
         {"P1"},
         {},
         {},
         {}},
        {"a header of fewer records than it announces", "PART = HEADER / 3\nSENDING SYSTEM : EDITOR\nP1 = POINT / 1., 2., 3.\n" + end,
         {"P1"},
         {},
         {},
         {"The header announces 3 records, but its statements begin after 1 of them."}},
        {"points and curves of a set", head + "H = BEGINSET\nP1 = POINT / 1., 2., 3.\nH = ENDSET\n" + end, {"P1"},
         {}, {}, {"The set H (record 3) holds points or curves: they are read under their own names, not the set's."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keeper = ReceptacleKeeper();
        HwMessageLogger said("", false);
        ASSERT_EQ(IW_SUCCESS, HwTSLibVdafsRead(context, WriteText(c.text), said, keeper)) << AllNotes(said);
        std::vector<std::string> points, curves;
        for (const ReceptacleKeeper::Point& point : keeper.points)
            points.push_back(point.name);
        // The curves in these cases are all straight, so they arrive as lines; their names are
        // gathered from there.
        for (const ReceptacleKeeper::Line& line : keeper.lines)
            curves.push_back(line.name);
        EXPECT_EQ(c.points, points);
        EXPECT_EQ(c.models, keeper.names);
        EXPECT_EQ(c.curves, curves);
        for (const char* note : c.notes)
            EXPECT_NE(AllNotes(said).find(note), std::string::npos) << note << "\n" << AllNotes(said);
        // Where no note is expected the log may still hold something, but nothing may be reported
        // as not read or not given.
        if (c.notes.empty()) {
            EXPECT_EQ(AllNotes(said).find(" not "), std::string::npos) << AllNotes(said);
        }
    }
    // The header's text records, not its comments.
    keeper = ReceptacleKeeper();
    // The header announces 2 records and four lines follow: the two that begin with $$ are not
    // counted, so P1 is still found to be the first statement after the header.
    ASSERT_EQ(IW_SUCCESS, Read(WriteText("PART = HEADER / 2\n$$ by hand\nSENDING SYSTEM : EDITOR\n$$ the sender's\n"
                                         "SENDER COMPANY : HAND\nP1 = POINT / 1., 2., 3.\n" +
                                         end)));
    EXPECT_EQ("EDITOR", keeper.header.softwareSource);
    EXPECT_EQ("HAND", keeper.header.organization);
}

} // namespace
