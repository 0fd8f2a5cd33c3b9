// The CAD writer checked through the kernel's own readers: every kind of entity, its name and
// colour, the header and the length unit come back as they were handed over.
#include "CadReadBack.h"
#include "SampleModels.h"
#include "kernel/HwCadWriters.h"
#include "kernel/IwBSplineCurve.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>
#include <numbers>
#include <sstream>

namespace {

HwAttributes Named(const std::string& name, double r, double g, double b)
{
    HwAttributes attributes;
    attributes.name = name;
    attributes.hasColor = true;
    attributes.red = r, attributes.green = g, attributes.blue = b;
    return attributes;
}

double Distance(const IwVector3d& a, const IwVector3d& b) { return (a - b).Length(); }

} // namespace

TEST(HwCadWriter, EveryEntityComesBackWithItsNameColourAndPlace)
{
    ScratchFolder folder;
    auto plate = sample::PlateWithHole();
    auto line = IwBSplineCurve::CreateLineSegment({1, 2, 3}, {4, 6, 3});
    for (int format : {1, 3}) {
        const std::string path = folder / (format == 1 ? "all.igs" : "all.stp");
        SCOPED_TRACE(path);
        HwMessageLogger logger(folder / "writer.msg", false);
        HwTSLibViaNlibExporter exporter(format, logger);
        ASSERT_EQ(IW_SUCCESS, exporter.Prelude(path));
        HwHeader header;
        header.hasUnits = true;
        header.unitCode = 0; // inches
        header.hasTolerance = true;
        header.tolerance = 1e-6;
        header.softwareSource = "Veltrane";
        header.preprocessor = "Veltrane PP2.00";
        exporter.SetHeader(header);
        EXPECT_TRUE(exporter.PutPoint({7, 8, 9}, Named("P1", 1, 0, 0)));
        EXPECT_TRUE(exporter.PutCurve(*line, Named("L1", 0, 1, 0)));
        EXPECT_TRUE(exporter.PutBrep(*plate, Named("PLATE", 0, 0, 1)));
        EXPECT_EQ(format == 1, exporter.PutCoordinateSystem({1, 1, 1}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1},
                                                             Named("PLANE1", 1, 1, 0)));
        ASSERT_EQ(IW_SUCCESS, exporter.Postlude());
        ASSERT_EQ(IW_SUCCESS, exporter.Write(path));

        sample::ReadBack read = sample::ReadCadFile(path, format);
        ASSERT_EQ(IW_SUCCESS, read.status);
        EXPECT_EQ(0, read.header.unitCode);
        EXPECT_EQ("Veltrane", read.header.softwareSource);
        EXPECT_EQ("Veltrane PP2.00", read.header.preprocessor);

        ASSERT_EQ(1u, read.entities.count("P1"));
        const sample::ReadEntity& point = read.entities["P1"];
        EXPECT_EQ("point", point.kind);
        EXPECT_LT(Distance(point.a, {7, 8, 9}), 1e-9);
        EXPECT_NEAR(1.0, point.attributes.red, 1e-6);

        ASSERT_EQ(1u, read.entities.count("L1"));
        const sample::ReadEntity& segment = read.entities["L1"];
        EXPECT_LT(Distance(segment.a, {1, 2, 3}), 1e-9);
        EXPECT_LT(Distance(segment.b, {4, 6, 3}), 1e-9);
        EXPECT_NEAR(1.0, segment.attributes.green, 1e-6);

        // IGES readers take a solid face by face; its colour survives in STEP only.
        ASSERT_EQ(1u, read.entities.count("PLATE"));
        const sample::ReadEntity& brep = read.entities["PLATE"];
        if (format == 3) {
            EXPECT_NEAR(1.0, brep.attributes.blue, 1e-6);
        }
        const double pi = std::numbers::pi;
        EXPECT_NEAR(2 * (6000 - pi * 100) + 2 * (100 + 60) * 5 + 2 * pi * 10 * 5, brep.area, 1e-3);

        if (format == 1) {
            ASSERT_EQ(1u, read.entities.count("PLANE1"));
            EXPECT_LT(Distance(read.entities["PLANE1"].a, {1, 1, 1}), 1e-9);
            EXPECT_LT(Distance(read.entities["PLANE1"].b, {0, 1, 0}), 1e-9);
        } else {
            EXPECT_EQ(0u, read.entities.count("PLANE1"));
        }
    }
}

TEST(HwCadWriter, FormatsWithoutWriterAndUnwritablePathsFail)
{
    ScratchFolder folder;
    HwMessageLogger logger("", false);
    HwTSLibViaNlibExporter sat(4, logger);
    EXPECT_EQ(IW_ERR_NOT_SUPPORTED, sat.Prelude(folder / "x"));
    EXPECT_FALSE(sat.PutPoint({}, {}));
    EXPECT_NE(IW_SUCCESS, sat.Postlude());
    for (int format : {3, 2}) {
        SCOPED_TRACE(format);
        HwTSLibViaNlibExporter exporter(format, logger);
        ASSERT_EQ(IW_SUCCESS, exporter.Prelude(""));
        EXPECT_TRUE(exporter.PutPoint({1, 2, 3}, {}));
        ASSERT_EQ(IW_SUCCESS, exporter.Postlude());
        EXPECT_EQ(IW_ERR_FILE, exporter.Write(""));
        EXPECT_EQ(IW_ERR_FILE, exporter.Write(folder / "missing/folder/x"));
    }
}

// A model the kernel's check finds unsound is declined whole and taken face by face, every face
// under its name; a model without faces, or any model before the file is started, is taken neither way.
TEST(HwCadWriter, AnUnsoundModelGoesInFaceByFaceOnly)
{
    ScratchFolder folder;
    const auto open = sample::CylinderWithoutLid();
    ASSERT_NE(IW_SUCCESS, open->ValidatePointers());
    const auto curveOnly = sample::WavyCurve();
    HwMessageLogger logger(folder / "writer.msg", false);
    {
        HwTSLibViaNlibExporter unstarted(3, logger);
        EXPECT_FALSE(unstarted.PutBrep(*sample::Cylinder(), {}));
        EXPECT_FALSE(unstarted.PutBrepFaces(*sample::Cylinder(), {}));
    }
    for (int format : {1, 3}) {
        const std::string path = folder / (format == 1 ? "open.igs" : "open.stp");
        SCOPED_TRACE(path);
        HwTSLibViaNlibExporter exporter(format, logger);
        ASSERT_EQ(IW_SUCCESS, exporter.Prelude(path));
        exporter.SetHeader({});
        EXPECT_FALSE(exporter.PutBrep(*open, Named("OPEN", 0, 1, 0)));
        EXPECT_TRUE(exporter.PutBrepFaces(*open, Named("OPEN", 0, 1, 0)));
        EXPECT_FALSE(exporter.PutBrepFaces(*curveOnly, Named("CURVE", 0, 0, 1)));
        ASSERT_EQ(IW_SUCCESS, exporter.Postlude());
        ASSERT_EQ(IW_SUCCESS, exporter.Write(path));

        sample::ReadBack read = sample::ReadCadFile(path, format);
        ASSERT_EQ(IW_SUCCESS, read.status);
        ASSERT_EQ(1u, read.entities.count("OPEN"));
        EXPECT_NEAR(2 * std::numbers::pi * 10 * 30 + std::numbers::pi * 100, read.entities["OPEN"].area, 1e-3);
        EXPECT_EQ(0u, read.entities.count("CURVE"));
    }
}

namespace {
// Characters of three bytes each, 孔 and 位 in turn.
std::string Chinese(int characters)
{
    std::string text;
    for (int i = 0; i < characters; ++i)
        text += i % 2 ? "\xE5\xAD\x94" : "\xE4\xBD\x8D";
    return text;
}
} // namespace

// Names of many multi-byte characters pass the STEP writer's line breaks, the IGES 8-column labels
// and the IGES parameter records, which a name's string runs on through, whole: the file stays valid
// UTF-8 and every name reads back as it was written.
TEST(HwCadWriter, LongNonAsciiNamesComeBackWhole)
{
    ScratchFolder folder;
    const std::string chinese = Chinese(30);
    // The last spans three parameter records, its characters lining up with them.
    const std::vector<std::string> names = {chinese, "Bore " + chinese + " 'H1'", "ab" + chinese,
                                            Chinese(20) + "-" + Chinese(20) + "-" + Chinese(20)};
    for (int format : {1, 3}) {
        const std::string path = folder / (format == 1 ? "names.igs" : "names.stp");
        SCOPED_TRACE(path);
        HwMessageLogger logger(folder / "writer.msg", false);
        HwTSLibViaNlibExporter exporter(format, logger);
        ASSERT_EQ(IW_SUCCESS, exporter.Prelude(path));
        exporter.SetHeader({});
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_TRUE(exporter.PutPoint({double(i), 0, 0}, Named(names[i], 1, 0, 0)));
        ASSERT_EQ(IW_SUCCESS, exporter.Postlude());
        ASSERT_EQ(IW_SUCCESS, exporter.Write(path));

        const std::string file = ScratchFolder::Read(path);
        EXPECT_TRUE(sample::IsValidUtf8(file));
        std::istringstream lines(file);
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(sample::IsValidUtf8(line)) << line;
        sample::ReadBack read = sample::ReadCadFile(path, format);
        ASSERT_EQ(IW_SUCCESS, read.status);
        for (const std::string& name : names)
            EXPECT_EQ(1u, read.entities.count(name)) << name;
        // An IGES label is the name's first whole characters that fit its eight bytes.
        if (format == 1) {
            EXPECT_EQ("Bore \xE4\xBD\x8D", read.entities[names[1]].attributes.label);
            EXPECT_EQ("ab\xE4\xBD\x8D\xE5\xAD\x94", read.entities[names[2]].attributes.label);
        }
    }
}

// A string of three-byte characters across three records cannot line up with both of its record ends
// (64 bytes apart): it splits one character, not the two the translator's own records split, and reads
// back whole.
TEST(HwCadWriter, AnIgesNameThatCannotLineUpWithItsRecordsSplitsOneCharacterAndReadsBackWhole)
{
    ScratchFolder folder;
    const std::string path = folder / "long.igs";
    const std::string name = "ab" + Chinese(50);
    HwMessageLogger logger(folder / "writer.msg", false);
    HwTSLibViaNlibExporter exporter(1, logger);
    ASSERT_EQ(IW_SUCCESS, exporter.Prelude(path));
    exporter.SetHeader({});
    EXPECT_TRUE(exporter.PutPoint({1, 2, 3}, Named(name, 1, 0, 0)));
    ASSERT_EQ(IW_SUCCESS, exporter.Postlude());
    ASSERT_EQ(IW_SUCCESS, exporter.Write(path));

    std::istringstream lines(ScratchFolder::Read(path));
    int split = 0;
    for (std::string line; std::getline(lines, line);)
        split += !sample::IsValidUtf8(line);
    EXPECT_EQ(split, 2); // the record before the split character and the one after
    sample::ReadBack read = sample::ReadCadFile(path, 1);
    ASSERT_EQ(IW_SUCCESS, read.status);
    EXPECT_EQ(1u, read.entities.count(name));
}
