#include "kernel/HwCadReadStream.h"

#include "kernel/BrepData.h"
#include "kernel/HwCadReaderBounds.h"
#include "kernel/CurveData.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <string_view>
#include <vector>

namespace
{

constexpr char kMagic[] = "VCRD1";
constexpr size_t kMagicLength = sizeof(kMagic) - 1;

enum Tag : char
{
    kHeader = 'H',
    kCounts = 'N',
    kPoint = 'P',
    kLine = 'L',
    kCircle = 'C',
    kCurve = 'U',
    kFrame = 'F',
    kBrep = 'B',
    kException = 'X',
    kLog = 'G',
    kNote = 'W',
    kEnd = 'Z',
};

class Writer
{
public:
    explicit Writer(std::string& out) : m_out(out) {}
    template <typename T> void Raw(T value) { m_out.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void Tag(char tag) { m_out.push_back(tag); }
    void Flag(bool value) { Raw<uint8_t>(value ? 1 : 0); }
    void Number(double value) { Raw(value); }
    void Integer(int64_t value) { Raw(value); }
    void Text(const std::string& text)
    {
        Raw<uint64_t>(text.size());
        m_out += text;
    }
    void Vector(const IwVector3d& v) { Number(v.x), Number(v.y), Number(v.z); }
    void Attributes(const HwAttributes& a)
    {
        Text(a.name);
        Text(a.label);
        Raw<uint64_t>(a.levels.size());
        for (int level : a.levels)
            Raw<int32_t>(level);
        Flag(a.blanked);
        Flag(a.hasColor);
        Number(a.red), Number(a.green), Number(a.blue);
        Flag(a.hasFaceColor);
        Number(a.faceRed), Number(a.faceGreen), Number(a.faceBlue);
        Flag(a.plane);
        Number(a.planeSize);
    }

private:
    std::string& m_out;
};

// Reads what a Writer wrote; any read past the end throws, so a short or damaged answer is refused whole.
class Reader
{
public:
    struct Damaged
    {};
    Reader(std::string_view in, size_t at) : m_in(in), m_at(at) {}
    bool AtEnd() const { return m_at == m_in.size(); }
    template <typename T> T Raw()
    {
        Need(sizeof(T));
        T value;
        std::memcpy(&value, m_in.data() + m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }
    char Tag() { return Raw<char>(); }
    bool Flag()
    {
        const auto value = Raw<uint8_t>();
        if (value > 1)
            throw Damaged{};
        return value == 1;
    }
    double Number() { return Raw<double>(); }
    int64_t Integer() { return Raw<int64_t>(); }
    std::string Text() { return std::string(Block()); }
    // A text where it stands in the answer.
    std::string_view Block()
    {
        const auto length = Raw<uint64_t>();
        Need(length);
        const std::string_view block = m_in.substr(m_at, length);
        m_at += length;
        return block;
    }
    IwVector3d Vector()
    {
        IwVector3d v;
        v.x = Number(), v.y = Number(), v.z = Number();
        return v;
    }
    HwAttributes Attributes()
    {
        HwAttributes a;
        a.name = Text();
        a.label = Text();
        const auto levels = Raw<uint64_t>();
        if (levels > (m_in.size() - m_at) / sizeof(int32_t))
            throw Damaged{};
        for (uint64_t i = 0; i < levels; ++i)
            a.levels.push_back(Raw<int32_t>());
        a.blanked = Flag();
        a.hasColor = Flag();
        a.red = Number(), a.green = Number(), a.blue = Number();
        a.hasFaceColor = Flag();
        a.faceRed = Number(), a.faceGreen = Number(), a.faceBlue = Number();
        a.plane = Flag();
        a.planeSize = Number();
        return a;
    }

private:
    void Need(uint64_t bytes) const
    {
        if (bytes > m_in.size() - m_at)
            throw Damaged{};
    }
    std::string_view m_in;
    size_t m_at;
};

// Bytes read as a stream where they stand, not copied.
class BlockBuffer : public std::streambuf
{
public:
    explicit BlockBuffer(std::string_view bytes)
    {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override
    {
        const char* base = from == std::ios_base::beg ? eback() : from == std::ios_base::cur ? gptr() : egptr();
        if (!(which & std::ios_base::in) || offset < eback() - base || offset > egptr() - base)
            return pos_type(off_type(-1));
        setg(eback(), const_cast<char*>(base) + offset, egptr());
        return pos_type(gptr() - eback());
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override
    {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }
};

void CountShape(const TopoDS_Shape& shape, HwCadReadCounts& counts)
{
    TopTools_IndexedMapOfShape faces, shells, solids;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    TopExp::MapShapes(shape, TopAbs_SHELL, shells);
    TopExp::MapShapes(shape, TopAbs_SOLID, solids);
    counts.faces += faces.Extent();
    counts.shells += shells.Extent();
    counts.solids += solids.Extent();
}

std::string Count(long count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::string HwCadReadCounts::Text() const
{
    std::string text = "Read " + Count(faces, "face", "faces");
    if (shells > 0)
        text += " in " + Count(shells, "shell", "shells");
    if (solids > 0)
        text += " (" + Count(solids, "solid", "solids") + ")";
    const std::pair<long, std::pair<const char*, const char*>> others[] = {
        {curves, {"curve", "curves"}}, {points, {"point", "points"}}, {frames, {"frame", "frames"}}};
    for (const auto& [count, words] : others)
        if (count > 0)
            text += ", " + Count(count, words.first, words.second);
    return text + ".";
}

struct HwCadReadRecorder::Shapes
{
    std::vector<TopoDS_Shape> list;
};

HwCadReadRecorder::HwCadReadRecorder(int formatCode, bool points, bool coordinateSystems, bool curves, bool surfaces)
    : m_formatCode(formatCode), m_points(points), m_coordinateSystems(coordinateSystems), m_curves(curves),
      m_surfaces(surfaces),
      m_shapes(std::make_unique<Shapes>())
{}

HwCadReadRecorder::~HwCadReadRecorder() = default;

IwStatus HwCadReadRecorder::PassHeader(const HwHeader& header)
{
    Writer out(m_calls);
    out.Tag(kHeader);
    out.Text(header.softwareSource), out.Text(header.preprocessor), out.Text(header.author);
    out.Text(header.organization);
    out.Flag(header.hasUnits);
    out.Integer(header.unitCode);
    out.Number(header.scaleModifier);
    out.Flag(header.hasTolerance);
    out.Number(header.tolerance);
    return IW_SUCCESS;
}

IwStatus HwCadReadRecorder::PassEntityCounts(long points, long curves, long surfaces, long breps)
{
    Writer out(m_calls);
    out.Tag(kCounts);
    out.Integer(points), out.Integer(curves), out.Integer(surfaces), out.Integer(breps);
    return IW_SUCCESS;
}

IwStatus HwCadReadRecorder::PassPoint(long id, const IwVector3d& point, const HwAttributes& attributes)
{
    Writer out(m_calls);
    out.Tag(kPoint);
    out.Integer(id);
    out.Vector(point);
    out.Attributes(attributes);
    return IW_SUCCESS;
}

IwStatus HwCadReadRecorder::PassLine(long id, const IwVector3d& start, const IwVector3d& end,
                                     const HwAttributes& attributes)
{
    Writer out(m_calls);
    out.Tag(kLine);
    out.Integer(id);
    out.Vector(start), out.Vector(end);
    out.Attributes(attributes);
    return IW_SUCCESS;
}

IwStatus HwCadReadRecorder::PassCircle(long id, const IwVector3d& centre, const IwVector3d& xAxis,
                                       const IwVector3d& yAxis, double radius, double sweep,
                                       const HwAttributes& attributes)
{
    Writer out(m_calls);
    out.Tag(kCircle);
    out.Integer(id);
    out.Vector(centre), out.Vector(xAxis), out.Vector(yAxis);
    out.Number(radius), out.Number(sweep);
    out.Attributes(attributes);
    return IW_SUCCESS;
}

IwStatus HwCadReadRecorder::PassCurve(long id, IwBSplineCurve* curve, const HwAttributes& attributes)
{
    std::unique_ptr<IwBSplineCurve> owned(curve);
    if (owned->Data().curve.IsNull())
        return IW_SUCCESS;
    Writer out(m_calls);
    out.Tag(kCurve);
    out.Integer(id);
    out.Integer(int64_t(m_shapes->list.size()));
    out.Attributes(attributes);
    m_shapes->list.push_back(BRepBuilderAPI_MakeEdge(owned->Data().curve).Edge());
    return IW_SUCCESS;
}

IwStatus HwCadReadRecorder::PassCoordinateSystem(long id, const IwVector3d& origin, const IwVector3d& xAxis,
                                                 const IwVector3d& yAxis, const IwVector3d& zAxis,
                                                 const HwAttributes& attributes)
{
    Writer out(m_calls);
    out.Tag(kFrame);
    out.Integer(id);
    out.Vector(origin), out.Vector(xAxis), out.Vector(yAxis), out.Vector(zAxis);
    out.Attributes(attributes);
    return IW_SUCCESS;
}

IwStatus HwCadReadRecorder::PassBrep(long id, IwBrep* brep, const HwAttributes& attributes)
{
    std::unique_ptr<IwBrep> owned(brep);
    Writer out(m_calls);
    out.Tag(kBrep);
    out.Integer(id);
    out.Integer(int64_t(m_shapes->list.size()));
    out.Attributes(attributes);
    m_shapes->list.push_back(owned->Data().shape);
    return IW_SUCCESS;
}

IwStatus HwCadReadRecorder::PassException(const std::string& report)
{
    Writer out(m_calls);
    out.Tag(kException);
    out.Text(report);
    return IW_SUCCESS;
}

std::string HwCadReadRecorder::Answer(const HwMessageLogger& logger, IwStatus status)
{
    std::string answer(kMagic, kMagicLength);
    answer += m_calls;
    Writer out(answer);
    for (const HwMessageLogger::Line& line : logger.Lines()) {
        out.Tag(line.note ? kNote : kLog);
        out.Text(line.text);
    }
    // One compound keeps the sub-shapes that several entities share shared.
    TopoDS_Compound all;
    BRep_Builder builder;
    builder.MakeCompound(all);
    for (const TopoDS_Shape& shape : m_shapes->list)
        builder.Add(all, shape);
    std::ostringstream shapes;
    BinTools::Write(all, shapes, false, false, BinTools_FormatVersion_CURRENT);
    out.Tag(kEnd);
    out.Integer(status);
    out.Integer(int64_t(m_shapes->list.size()));
    out.Text(shapes.str());
    return answer;
}

namespace
{

// One call of the answer, checked and ready to hand over.
struct Call
{
    char tag = kEnd;
    HwHeader header;
    int64_t id = 0, counts[4] = {};
    IwVector3d vectors[4];
    double radius = 0.0, sweep = 0.0;
    int64_t shape = -1;
    HwAttributes attributes;
    std::string text;
};

Call ReadCall(Reader& in, char tag)
{
    Call call;
    call.tag = tag;
    switch (tag) {
    case kHeader:
        call.header.softwareSource = in.Text(), call.header.preprocessor = in.Text(), call.header.author = in.Text();
        call.header.organization = in.Text();
        call.header.hasUnits = in.Flag();
        call.header.unitCode = int(in.Integer());
        call.header.scaleModifier = in.Number();
        call.header.hasTolerance = in.Flag();
        call.header.tolerance = in.Number();
        return call;
    case kCounts:
        for (int64_t& count : call.counts)
            count = in.Integer();
        return call;
    case kException:
    case kLog:
    case kNote: call.text = in.Text(); return call;
    default: break;
    }
    call.id = in.Integer();
    switch (tag) {
    case kPoint: call.vectors[0] = in.Vector(); break;
    case kLine: call.vectors[0] = in.Vector(), call.vectors[1] = in.Vector(); break;
    case kCircle:
        call.vectors[0] = in.Vector(), call.vectors[1] = in.Vector(), call.vectors[2] = in.Vector();
        call.radius = in.Number(), call.sweep = in.Number();
        break;
    case kFrame:
        for (IwVector3d& v : call.vectors)
            v = in.Vector();
        break;
    case kCurve:
    case kBrep: call.shape = in.Integer(); break;
    default: throw Reader::Damaged{};
    }
    call.attributes = in.Attributes();
    return call;
}

IwStatus Hand(const Call& call, const std::vector<TopoDS_Shape>& shapes, HwTSLibReceptacleInterface& receptacle,
              HwMessageLogger& logger, HwCadReadCounts& counts)
{
    const IwVector3d* v = call.vectors;
    switch (call.tag) {
    case kHeader: return receptacle.PassHeader(call.header);
    case kCounts: return receptacle.PassEntityCounts(call.counts[0], call.counts[1], call.counts[2], call.counts[3]);
    case kPoint: ++counts.points; return receptacle.PassPoint(call.id, v[0], call.attributes);
    case kLine: ++counts.curves; return receptacle.PassLine(call.id, v[0], v[1], call.attributes);
    case kCircle:
        ++counts.curves;
        return receptacle.PassCircle(call.id, v[0], v[1], v[2], call.radius, call.sweep, call.attributes);
    case kFrame: ++counts.frames; return receptacle.PassCoordinateSystem(call.id, v[0], v[1], v[2], v[3], call.attributes);
    case kCurve: {
        ++counts.curves;
        double first, last;
        auto curve = std::make_unique<IwBSplineCurve>();
        curve->Data().curve =
            Handle(Geom_BSplineCurve)::DownCast(BRep_Tool::Curve(TopoDS::Edge(shapes[size_t(call.shape)]), first, last));
        return receptacle.PassCurve(call.id, curve.release(), call.attributes);
    }
    case kBrep: {
        CountShape(shapes[size_t(call.shape)], counts);
        auto* brep = new IwBrep();
        brep->Data().SetShape(shapes[size_t(call.shape)]);
        return receptacle.PassBrep(call.id, brep, call.attributes);
    }
    case kException: return receptacle.PassException(call.text);
    case kNote: logger.Note(call.text); return IW_SUCCESS;
    default: logger.Log(call.text); return IW_SUCCESS;
    }
}

// A curve's shape must be an edge of a B-spline curve; a model's, any shape but an empty one.
bool FitsItsCall(const Call& call, const std::vector<TopoDS_Shape>& shapes)
{
    if (call.shape < 0 || uint64_t(call.shape) >= shapes.size())
        return false;
    const TopoDS_Shape& shape = shapes[size_t(call.shape)];
    if (shape.IsNull())
        return false;
    if (call.tag != kCurve)
        return true;
    if (shape.ShapeType() != TopAbs_EDGE)
        return false;
    double first, last;
    return !Handle(Geom_BSplineCurve)::DownCast(BRep_Tool::Curve(TopoDS::Edge(shape), first, last)).IsNull();
}

} // namespace

IwStatus HwReplayCadRead(std::string_view answer, HwTSLibReceptacleInterface& receptacle, HwMessageLogger& logger,
                         HwCadReadCounts& counts, std::string& error)
{
    std::vector<Call> calls;
    std::vector<TopoDS_Shape> shapes;
    IwStatus status = IW_ERR_FILE;
    try {
        if (answer.compare(0, kMagicLength, kMagic) != 0)
            throw Reader::Damaged{};
        Reader in(answer, kMagicLength);
        for (char tag = in.Tag(); tag != kEnd; tag = in.Tag())
            calls.push_back(ReadCall(in, tag));
        status = IwStatus(in.Integer());
        const int64_t count = in.Integer();
        BlockBuffer blockBytes(in.Block());
        std::istream block(&blockBytes);
        if (!in.AtEnd())
            throw Reader::Damaged{};
        TopoDS_Shape all;
        BinTools::Read(all, block);
        if (all.IsNull() || all.ShapeType() != TopAbs_COMPOUND)
            throw Reader::Damaged{};
        for (TopoDS_Iterator it(all, false, false); it.More(); it.Next())
            shapes.push_back(it.Value());
        if (int64_t(shapes.size()) != count)
            throw Reader::Damaged{};
        for (const Call& call : calls)
            if ((call.tag == kCurve || call.tag == kBrep) && !FitsItsCall(call, shapes))
                throw Reader::Damaged{};
    } catch (const Reader::Damaged&) {
        error = "The reader's answer is damaged";
        return IW_ERR_FILE;
    } catch (const Standard_Failure& failure) {
        error = std::string("The reader's shapes are damaged: ") + failure.GetMessageString();
        return IW_ERR_FILE;
    }
    // The lines are all logged; the calls stop at the first answer other than success, and where the
    // program's watch says so: it is asked before the first call, every few hundred and before each model.
    constexpr std::size_t kCallsBetweenWatches = 256;
    const HwCadReaderWatch& watch = HwGetCadReaderWatch();
    IwStatus answered = IW_SUCCESS;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Call& call = calls[i];
        if (answered == IW_SUCCESS && watch && (i % kCallsBetweenWatches == 0 || call.tag == kBrep))
            if (std::string stop = watch(); !stop.empty()) {
                error = std::move(stop);
                answered = IW_ERR_FILE;
            }
        if (call.tag == kLog || call.tag == kNote)
            Hand(call, shapes, receptacle, logger, counts);
        else if (answered == IW_SUCCESS)
            answered = Hand(call, shapes, receptacle, logger, counts);
    }
    return answered != IW_SUCCESS ? answered : status;
}
