// The CAD writer checked through the kernel's own readers: every kind of entity, its name and
// colour, the header and the length unit come back as they were handed over.
#include "SampleModels.h"
#include "kernel/HwCadWriters.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwContext.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace {

struct Read
{
    std::string kind; // point, line, curve, frame, brep
    IwVector3d a, b;  // the point, a line's ends, a frame's origin and x axis
    HwAttributes attributes;
};

struct Collector : HwTSLibReceptacleInterface
{
    int GetFormatCode() const override { return 1; }
    IwStatus PassHeader(const HwHeader& h) override { header = h; return IW_SUCCESS; }
    IwStatus PassEntityCounts(long, long, long, long) override { return IW_SUCCESS; }
    IwStatus PassPoint(long, const IwVector3d& p, const HwAttributes& a) override { return Keep({"point", p, {}, a}); }
    IwStatus PassLine(long, const IwVector3d& s, const IwVector3d& e, const HwAttributes& a) override
    {
        return Keep({"line", s, e, a});
    }
    IwStatus PassCircle(long, const IwVector3d&, const IwVector3d&, const IwVector3d&, double, double,
                        const HwAttributes& a) override
    {
        return Keep({"circle", {}, {}, a});
    }
    IwStatus PassCurve(long, IwBSplineCurve* curve, const HwAttributes& a) override
    {
        std::unique_ptr<IwBSplineCurve> owned(curve);
        double first = 0, last = 0;
        owned->GetNaturalInterval(first, last);
        return Keep({"curve", owned->EvaluatePoint(first), owned->EvaluatePoint(last), a});
    }
    IwStatus PassCoordinateSystem(long, const IwVector3d& o, const IwVector3d& x, const IwVector3d&, const IwVector3d&,
                                  const HwAttributes& a) override
    {
        return Keep({"frame", o, x, a});
    }
    IwStatus PassBrep(long, IwBrep* brep, const HwAttributes& a) override
    {
        models.emplace_back(brep);
        return Keep({"brep", {}, {}, a});
    }
    IwStatus PassException(const std::string&) override { return IW_SUCCESS; }
    IwStatus Keep(Read entity)
    {
        entities.push_back(std::move(entity));
        return IW_SUCCESS;
    }
    HwHeader header;
    std::vector<Read> entities;
    std::vector<std::unique_ptr<IwBrep>> models;
};

HwAttributes Named(const std::string& name, double r, double g, double b)
{
    HwAttributes attributes;
    attributes.name = name;
    attributes.hasColor = true;
    attributes.red = r, attributes.green = g, attributes.blue = b;
    return attributes;
}

const Read* Find(const Collector& read, const std::string& name)
{
    for (const Read& entity : read.entities)
        if (entity.attributes.name == name || entity.attributes.label == name)
            return &entity;
    return nullptr;
}

double Distance(const IwVector3d& a, const IwVector3d& b) { return (a - b).Length(); }

} // namespace

TEST(HwCadWriter, EveryEntityComesBackWithItsNameColourAndPlace)
{
    ScratchFolder folder;
    auto plate = sample::PlateWithHole();
    auto line = IwBSplineCurve::CreateLineSegment({1, 2, 3}, {4, 6, 3});
    for (int format : {3, 1}) {
        const std::string path = folder / (format == 1 ? "all.igs" : "all.stp");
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

        IwContext context;
        Collector read;
        ASSERT_EQ(IW_SUCCESS, format == 1 ? hwiges_ReadIges(context, path, 0, logger, read)
                                          : HwTSLibStepRead(context, path, logger, read));
        SCOPED_TRACE(path);
        EXPECT_EQ(0, read.header.unitCode);
        EXPECT_EQ("Veltrane", read.header.softwareSource);
        EXPECT_EQ("Veltrane PP2.00", read.header.preprocessor);

        const Read* point = Find(read, "P1");
        ASSERT_NE(nullptr, point);
        EXPECT_EQ("point", point->kind);
        EXPECT_LT(Distance(point->a, {7, 8, 9}), 1e-9);
        EXPECT_TRUE(point->attributes.hasColor);
        EXPECT_NEAR(1.0, point->attributes.red, 1e-6);

        const Read* segment = Find(read, "L1");
        ASSERT_NE(nullptr, segment);
        EXPECT_LT(Distance(segment->a, {1, 2, 3}), 1e-9);
        EXPECT_LT(Distance(segment->b, {4, 6, 3}), 1e-9);
        EXPECT_NEAR(1.0, segment->attributes.green, 1e-6);

        // IGES readers take a solid face by face; its colour survives in STEP only.
        const Read* brep = Find(read, "PLATE");
        ASSERT_NE(nullptr, brep);
        if (format == 3) {
            EXPECT_NEAR(1.0, brep->attributes.blue, 1e-6);
        }
        double total = 0;
        for (const auto& model : read.models) {
            double area = 0, volume = 0;
            ASSERT_EQ(IW_SUCCESS, model->ComputePreciseMassProperties(1e-6, area, volume));
            total += area;
        }
        const double pi = std::numbers::pi;
        EXPECT_NEAR(2 * (6000 - pi * 100) + 2 * (100 + 60) * 5 + 2 * pi * 10 * 5, total, 1e-3);

        const Read* frame = Find(read, "PLANE1");
        if (format == 1) {
            ASSERT_NE(nullptr, frame);
            EXPECT_LT(Distance(frame->a, {1, 1, 1}), 1e-9);
            EXPECT_LT(Distance(frame->b, {0, 1, 0}), 1e-9);
        } else {
            EXPECT_EQ(nullptr, frame);
        }
    }
}

TEST(HwCadWriter, FormatsWithoutWriterAndUnwritablePathsFail)
{
    ScratchFolder folder;
    HwMessageLogger logger("", false);
    for (int format : {2, 4}) {
        HwTSLibViaNlibExporter exporter(format, logger);
        EXPECT_EQ(IW_ERR_NOT_SUPPORTED, exporter.Prelude(folder / "x"));
        EXPECT_FALSE(exporter.PutPoint({}, {}));
        EXPECT_NE(IW_SUCCESS, exporter.Postlude());
    }
    HwTSLibViaNlibExporter exporter(3, logger);
    ASSERT_EQ(IW_SUCCESS, exporter.Prelude(""));
    EXPECT_TRUE(exporter.PutPoint({1, 2, 3}, {}));
    ASSERT_EQ(IW_SUCCESS, exporter.Postlude());
    EXPECT_EQ(IW_ERR_FILE, exporter.Write(""));
    EXPECT_EQ(IW_ERR_FILE, exporter.Write(folder / "missing/folder/x.stp"));
}
