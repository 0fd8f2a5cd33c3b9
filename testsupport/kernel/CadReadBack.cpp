/*
 * Runs one of the kernel's three readers on a file, with a Collector receiving its callbacks and
 * storing what arrives in a ReadBack under the entity's name. Entities of one name share one
 * record: curve pieces are joined, the faces of a model are summed, and otherwise the later entity
 * replaces the earlier. The Collector holds only a reference, so the ReadBack must outlive the
 * read. The UTF-8 check is independent of the readers.
 */
#include "CadReadBack.h"

#include "kernel/HwCadReaders.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwContext.h"

#include <memory>

namespace sample {
namespace {
struct Collector : HwTSLibReceptacleInterface
{
    explicit Collector(ReadBack& r) : read(r) {}
    int GetFormatCode() const override { return 1; }
    IwStatus PassHeader(const HwHeader& h) override
    {
        read.header = h;
        return IW_SUCCESS;
    }
    IwStatus PassEntityCounts(long, long, long, long) override { return IW_SUCCESS; }
    IwStatus PassPoint(long, const IwVector3d& p, const HwAttributes& a) override { return Keep({"point", p, {}, a}); }
    IwStatus PassLine(long, const IwVector3d& s, const IwVector3d& e, const HwAttributes& a) override
    {
        // Stored as a curve, so that Keep can join a line with other pieces of the same name.
        return Keep({"curve", s, e, a});
    }
    IwStatus PassCircle(long, const IwVector3d& centre, const IwVector3d& xAxis, const IwVector3d&, double radius,
                        double sweep, const HwAttributes& a) override
    {
        // The 0.0 fills area, which comes before radius and sweep in ReadEntity; the initialisers
        // go by position.
        return Keep({"circle", centre, xAxis, a, 0.0, radius, sweep});
    }
    IwStatus PassCurve(long, IwBSplineCurve* curve, const HwAttributes& a) override
    {
        // Takes ownership, so the curve is freed on return; only its two end points are kept.
        std::unique_ptr<IwBSplineCurve> owned(curve);
        double first = 0, last = 0;
        owned->GetNaturalInterval(first, last);
        return Keep({"curve", owned->EvaluatePoint(first), owned->EvaluatePoint(last), a});
    }
    IwStatus PassCoordinateSystem(long, const IwVector3d& o, const IwVector3d& x, const IwVector3d&,
                                  const IwVector3d&, const HwAttributes& a) override
    {
        return Keep({"frame", o, x, a});
    }
    IwStatus PassBrep(long, IwBrep* brep, const HwAttributes& a) override
    {
        std::unique_ptr<IwBrep> owned(brep);
        double area = 0, volume = 0;
        owned->ComputePreciseMassProperties(1e-6, area, volume);
        // Finds or creates the record, so that a model arriving face by face adds up: faces of
        // area 2 and 3 under one name give 5, and the box grows to hold both. The attributes are
        // those of the last face.
        ReadEntity& entity = read.entities[a.name];
        entity.kind = "brep";
        entity.attributes = a;
        entity.area += area;
        entity.box.Add(owned->CalculateBoundingBox());
        return IW_SUCCESS;
    }
    IwStatus PassException(const std::string&) override { return IW_SUCCESS; }
    IwStatus Keep(ReadEntity entity)
    {
        // entity is copied in, not moved, so it is still whole for the branches below when the
        // name is taken. Pieces running 0 to 1 and 1 to 2 become one curve from 0 to 2, which
        // relies on them arriving in order.
        auto [kept, added] = read.entities.try_emplace(entity.attributes.name, entity);
        if (!added && kept->second.kind == "curve" && entity.kind == "curve")
            kept->second.b = entity.b; // the next piece of the same curve
        else if (!added)
            kept->second = std::move(entity);
        return IW_SUCCESS;
    }
    ReadBack& read;
};
} // namespace

ReadBack ReadCadFile(const std::string& path, int format)
{
    ReadBack read;
    Collector collector(read);
    IwContext context;
    HwMessageLogger logger("", false);
    // Any format other than 1 or 2 is read as STEP.
    read.status = format == 1   ? hwiges_ReadIges(context, path, 0, logger, collector)
                  : format == 2 ? HwTSLibVdafsRead(context, path, logger, collector)
                                : HwTSLibStepRead(context, path, logger, collector);
    return read;
}

bool IsValidUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Length 0 marks a byte that cannot start a character: a continuation byte (0x80 to 0xBF),
        // 0xC0 or 0xC1, which could only begin overlong forms, or 0xF5 and above, past the end of
        // Unicode. 0xC3 gives 2.
        const size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
        // Tested before the continuation bytes are read, so the index below stays inside the text;
        // a character cut off at the end fails here.
        if (length == 0 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

} // namespace sample
