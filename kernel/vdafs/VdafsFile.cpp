/*
 * Turns the text of a VDA-FS file into a File of entities and back. ReadFile takes one statement
 * after another from a StatementReader and lets a Values cursor check and unpack each; a malformed
 * header, set or geometry statement stops the reading with an error, while lesser oddities become
 * notes. When the statements are in, GiveNamesOnce settles the names and then CheckReferences ties
 * curves on surfaces and faces to the entities they name, flagging those that lead nowhere.
 * WriteFile lays the values out in the same order as the reading functions take them, so a change
 * to one side needs the same change on the other.
 */
#include "kernel/vdafs/VdafsFile.h"

#include "kernel/vdafs/VdafsStatements.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace vdafs
{
namespace
{

// Walks the values of one statement; every failure says which statement and what.
class Values
{
public:
    // Both arguments are held by reference, so the statement must stay as it is and the error text
    // must live for as long as the values are walked.
    Values(const Statement& statement, std::string& error) : m_statement(statement), m_error(error) {}

    // Takes the next value and moves on. The word in `what` goes into the message, as in "it ends
    // before its radius".
    bool Number(double& value, const char* what)
    {
        if (m_at >= m_statement.values.size())
            return Fail(std::string("it ends before its ") + what);
        const Value& next = m_statement.values[m_at++];
        if (next.IsName())
            return Fail(std::string("its ") + what + " is a name, not a number");
        value = next.number;
        return true;
    }
    // An integer of at least `least` that leaves at least perItem values for each of its items.
    bool Count(long& count, long least, std::size_t perItem, const char* what)
    {
        double value = 0.0;
        if (!Number(value, what))
            return false;
        // Numbers arrive as doubles, so a count such as 2.5 has to be refused here. The comparison
        // with its floor also refuses a value that is not a number, and the upper limit stops huge
        // ones before they are converted.
        if (value != std::floor(value) || value < double(least) || value > 1e12)
            return Fail(std::string("its ") + what + " " + Text(value) + " is no count of at least " +
                        std::to_string(least));
        count = long(value);
        // Callers size their lists by this count, so it is held against the values that are left
        // first: 1000 points at 3 values each are refused when 10 values remain. The product is
        // taken in doubles and cannot wrap. perItem must be the true minimum for an item, or good
        // statements would be refused; 0 skips the test.
        if (perItem > 0 && double(count) * double(perItem) > double(Left()))
            return Fail(std::string("its ") + what + " " + std::to_string(count) +
                        " asks for more values than it holds");
        return true;
    }
    bool Order(int& order)
    {
        long value = 0;
        if (!Count(value, 1, 0, "order"))
            return false;
        // Bounded before it is narrowed to int and before ReadSurface multiplies two orders with
        // each other.
        if (value > kMostOrder)
            return Fail("its order " + std::to_string(value) + " is above the highest read here (" +
                        std::to_string(kMostOrder) + ")");
        order = int(value);
        return true;
    }
    bool Numbers(std::size_t count, std::vector<double>& into, const char* what)
    {
        // Compared before the list is resized, so a false count cannot ask for a huge allocation.
        // After this, just a name among the numbers can still make the loop fail.
        if (count > Left())
            return Fail(std::string("it ends within its ") + what);
        into.resize(count);
        for (double& value : into)
            if (!Number(value, what))
                return false;
        return true;
    }
    // Parameter values, each above the one before.
    bool Increasing(std::size_t count, std::vector<double>& into)
    {
        if (!Numbers(count, into, "parameter values"))
            return false;
        // Negated so that equal values fail too: 0, 1, 1 is refused, as its second segment would
        // have no length.
        for (std::size_t i = 1; i < into.size(); ++i)
            if (!(into[i] > into[i - 1]))
                return Fail("its parameter values do not increase (" + Text(into[i - 1]) + ", " + Text(into[i]) + ")");
        return true;
    }
    bool Point(IwVector3d& point)
    {
        return Number(point.x, "coordinates") && Number(point.y, "coordinates") && Number(point.z, "coordinates");
    }
    bool Name(std::string& name, const char* what)
    {
        if (m_at >= m_statement.values.size())
            return Fail(std::string("it ends before its ") + what);
        const Value& next = m_statement.values[m_at++];
        if (!next.IsName())
            return Fail(std::string("its ") + what + " is a number, not a name");
        name = next.name;
        return true;
    }
    // Called last for a statement: values left over mean that its counts and its contents do not
    // agree.
    bool End() { return m_at == m_statement.values.size() || Fail("it holds more values than its counts give"); }
    std::size_t Left() const { return m_statement.values.size() - m_at; }

    // Returns false always, so a check can fail in one expression. The message carries the place
    // and the statement, for example "record 12: CURVE C1: it ends before its order".
    bool Fail(const std::string& why)
    {
        m_error = "record " + std::to_string(m_statement.record) + ": " + m_statement.keyword + " " + m_statement.name +
                  ": " + why;
        return false;
    }

private:
    static std::string Text(double value)
    {
        // %g writes a whole number without trailing zeros, 2 and not 2.000000, and its six digits
        // fit the buffer easily.
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }

    const Statement& m_statement;
    std::string& m_error;
    // Index of the next value to take. It never passes the end, so the subtraction in Left cannot
    // wrap.
    std::size_t m_at = 0;
};

bool ReadCurve(Values& values, Curve& curve)
{
    // A segment takes at least five values: a parameter, its order and one coefficient for each of
    // x, y and z. There is one parameter more than there are segments, so a single segment of
    // order 2 makes ten values: the count, two parameters, the order and six coefficients.
    long count = 0;
    if (!values.Count(count, 1, 5, "segment count") || !values.Increasing(std::size_t(count) + 1, curve.params))
        return false;
    curve.segments.resize(std::size_t(count));
    for (Segment& segment : curve.segments) {
        // The three coordinates share the segment's order and stand one after the other, all of x
        // before y and all of y before z.
        std::vector<double>* coefficients[] = {&segment.x, &segment.y, &segment.z};
        int order = 0;
        if (!values.Order(order))
            return false;
        for (std::vector<double>* c : coefficients)
            if (!values.Numbers(std::size_t(order), *c, "coefficients"))
                return false;
    }
    return values.End();
}

bool ReadPlaneCurve(Values& values, PlaneCurve& curve)
{
    // At least four values a segment here: a parameter, its order and one coefficient each for s
    // and t. End is left to the caller, because these values are the tail of a CONS statement.
    long count = 0;
    if (!values.Count(count, 1, 4, "segment count") || !values.Increasing(std::size_t(count) + 1, curve.params))
        return false;
    curve.segments.resize(std::size_t(count));
    for (PlaneSegment& segment : curve.segments) {
        int order = 0;
        if (!values.Order(order) || !values.Numbers(std::size_t(order), segment.s, "coefficients") ||
            !values.Numbers(std::size_t(order), segment.t, "coefficients"))
            return false;
    }
    return true;
}

bool ReadSurface(Values& values, Surface& surface)
{
    // Neither count can be judged alone, as the number of patches is their product; hence the 0
    // and the joint test below.
    long countS = 0, countT = 0;
    if (!values.Count(countS, 1, 0, "patch count along s") || !values.Count(countT, 1, 0, "patch count along t"))
        return false;
    // Each patch takes at least five values (two orders and a coefficient of each coordinate).
    if (double(countS) * double(countT) * 5.0 > double(values.Left()))
        return values.Fail("its " + std::to_string(countS) + " x " + std::to_string(countT) +
                           " patches ask for more values than it holds");
    if (!values.Increasing(std::size_t(countS) + 1, surface.paramsS) ||
        !values.Increasing(std::size_t(countT) + 1, surface.paramsT))
        return false;
    surface.patches.resize(std::size_t(countS) * std::size_t(countT));
    for (Patch& patch : surface.patches) {
        if (!values.Order(patch.orderS) || !values.Order(patch.orderT))
            return false;
        // A patch holds a coefficient for each pair of powers: orders 4 and 3 give 12 for each
        // coordinate, so 36 in all.
        const std::size_t terms = std::size_t(patch.orderS) * std::size_t(patch.orderT);
        if (!values.Numbers(terms, patch.x, "coefficients") || !values.Numbers(terms, patch.y, "coefficients") ||
            !values.Numbers(terms, patch.z, "coefficients"))
            return false;
    }
    return values.End();
}

bool ReadFace(Values& values, Face& face)
{
    // A loop takes at least four values: its curve count and one curve, which is a name and two
    // parameters. That is also why three are asked for each curve below.
    long loops = 0;
    if (!values.Name(face.surface, "surface name") || !values.Count(loops, 1, 4, "loop count"))
        return false;
    face.loops.resize(std::size_t(loops));
    for (std::vector<BoundaryUse>& loop : face.loops) {
        long uses = 0;
        if (!values.Count(uses, 1, 3, "curve count"))
            return false;
        loop.resize(std::size_t(uses));
        for (BoundaryUse& use : loop)
            if (!values.Name(use.curveOnSurface, "curve name") || !values.Number(use.from, "parameter values") ||
                !values.Number(use.to, "parameter values"))
                return false;
    }
    return values.End();
}

// The geometry of a statement of one of the kinds read; false with the reason.
bool ReadGeometry(const Statement& statement, Entity& entity, std::string& error)
{
    Values values(statement, error);
    const std::string& keyword = statement.keyword;
    if (keyword == "POINT") {
        Points points;
        points.points.resize(1);
        entity.geometry = points;
        return values.Point(std::get<Points>(entity.geometry).points[0]) && values.End();
    }
    if (keyword == "PSET" || keyword == "MDI") {
        // An MDI point is followed by a direction, so it takes six values where a PSET point takes
        // three. The direction is read merely to get past it and then dropped; two MDI points make
        // 13 values with the count.
        const bool directions = keyword == "MDI";
        long count = 0;
        if (!values.Count(count, 1, directions ? 6 : 3, "point count"))
            return false;
        Points points;
        // Tells a set that happens to hold one point from a plain POINT.
        points.set = true;
        points.points.resize(std::size_t(count));
        for (IwVector3d& point : points.points) {
            IwVector3d direction;
            if (!values.Point(point) || (directions && !values.Point(direction)))
                return false;
        }
        entity.geometry = std::move(points);
        return values.End();
    }
    if (keyword == "CIRCLE") {
        // Twelve values in a fixed order: centre, radius, two vectors, two angles. WriteFile puts
        // them out in the same order.
        Circle circle;
        if (!values.Point(circle.centre) || !values.Number(circle.radius, "radius") || !values.Point(circle.v1) ||
            !values.Point(circle.v2) || !values.Number(circle.start, "angles") ||
            !values.Number(circle.end, "angles") || !values.End())
            return false;
        entity.geometry = circle;
        return true;
    }
    if (keyword == "CURVE") {
        // The variant is given its kind first and filled in place, which saves copying the
        // coefficients. On failure the entity is left partly filled, and ReadFile gives up without
        // adding it.
        entity.geometry = Curve();
        return ReadCurve(values, std::get<Curve>(entity.geometry));
    }
    if (keyword == "SURF") {
        entity.geometry = Surface();
        return ReadSurface(values, std::get<Surface>(entity.geometry));
    }
    if (keyword == "CONS") {
        entity.geometry = CurveOnSurface();
        CurveOnSurface& cons = std::get<CurveOnSurface>(entity.geometry);
        // The && chain reads from left to right, so its order is the order of the values in the
        // statement.
        return values.Name(cons.surface, "surface name") && values.Name(cons.curve, "curve name") &&
               values.Number(cons.start, "parameter values") && values.Number(cons.end, "parameter values") &&
               ReadPlaneCurve(values, cons.inPlane) && values.End();
    }
    // Anything not matched above is taken for a FACE, so the keyword must have passed IsGeometry.
    entity.geometry = Face();
    return ReadFace(values, std::get<Face>(entity.geometry));
}

bool IsGeometry(const std::string& keyword)
{
    // A keyword added here needs its own branch in ReadGeometry, or its values would be read as
    // those of a FACE.
    static const std::set<std::string> kinds = {"POINT", "PSET", "MDI", "CIRCLE", "CURVE", "SURF", "CONS", "FACE"};
    return kinds.count(keyword) > 0;
}

std::string KindOf(const Entity& entity)
{
    // Indexed by the variant's position, so the list must keep the order of the geometry
    // alternatives. The entity's own keyword goes first, as it tells PSET and MDI from POINT,
    // which share one alternative.
    static const char* const kinds[] = {"POINT", "CIRCLE", "CURVE", "SURF", "CONS", "FACE"};
    return entity.keyword.empty() ? kinds[entity.geometry.index()] : entity.keyword;
}

std::string Key(const std::string& name)
{
    std::string key = name;
    for (char& c : key)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// Names of the file, as the program compares them (without regard to case), each given once: a name given
// before is read with the first number after it that no name of the file has.
class Names
{
public:
    explicit Names(const File& file)
    {
        // The names of the whole file are gathered before the first is given out, so that an
        // invented name cannot collide with one that comes later.
        for (const Entity& entity : file.entities) {
            m_all.insert(Key(entity.name));
            if (!entity.set.empty())
                m_all.insert(Key(entity.set));
        }
    }
    // The name to read: the one given, or the new one with a note.
    std::string Take(const std::string& name, const std::string& what, long record, std::vector<std::string>& notes)
    {
        if (m_taken.insert(Key(name)).second)
            return name;
        std::string renamed;
        // The first number tried is 2. With the names A, A and A-2 in the file, the second A
        // passes over A-2, which belongs to the third entity, and is read as A-3. The counter is
        // kept per name, so many repeats do not start again from 2.
        for (long& n = m_next[Key(name)];;) {
            renamed = name + "-" + std::to_string(++n + 1);
            if (!m_all.count(Key(renamed)) && m_taken.insert(Key(renamed)).second)
                break;
        }
        constexpr int kMostNotes = 20;
        // Past twenty notes the renamed names are merely counted; Finish reports the rest in one
        // line, so it must follow the last Take.
        if (++m_renamed <= kMostNotes)
            notes.push_back(what + " (record " + std::to_string(record) + ") has a name given before; it is read as " +
                            renamed + ".");
        return renamed;
    }
    void Finish(std::vector<std::string>& notes) const
    {
        constexpr int kMostNotes = 20;
        if (m_renamed > kMostNotes)
            notes.push_back(std::to_string(m_renamed - kMostNotes) + " more names given before are read with a "
                                                                     "number after them.");
    }

private:
    // m_all holds the names the file gives anywhere, m_taken those handed out so far, invented
    // ones included.
    std::unordered_set<std::string> m_all, m_taken;
    std::unordered_map<std::string, long> m_next;
    int m_renamed = 0;
};

// Each entity and set under a name no other has; sets keep theirs where they begin.
void GiveNamesOnce(File& file)
{
    Names names(file);
    std::string openSet, renamedSet;
    for (Entity& entity : file.entities) {
        // Compared with the name as the file gave it, since entity.set is overwritten below. The
        // set's name is taken once, when its first entity is met, and the members that follow
        // share the result.
        if (entity.set != openSet) {
            openSet = entity.set;
            // Sets and entities draw on the same names, and the set comes first: an entity PART
            // inside a set PART is read as PART-2.
            if (!openSet.empty())
                renamedSet = names.Take(openSet, "The set " + openSet, entity.record, file.notes);
        }
        if (!entity.set.empty())
            entity.set = renamedSet;
        entity.name = names.Take(entity.name, KindOf(entity) + " " + entity.name, entity.record, file.notes);
    }
    names.Finish(file.notes);
}

// A curve on a surface or a face whose names lead to nothing the file gives, of the kind it needs, is left
// out with a note; so is a face bounded by a curve on another surface, or by one left out. A name refers
// to the entity the program takes for it (compared without regard to case, the first of a name given
// twice), which the reference then names as it is read.
void CheckReferences(File& file)
{
    // The map points into file.entities, so nothing may be added to or removed from that list
    // while it is in use.
    std::unordered_map<std::string, Entity*> byName;
    for (Entity& entity : file.entities)
        byName.emplace(Key(entity.name), &entity);
    // The second argument serves just for its type: an entity of that name but another kind counts
    // as not found.
    auto find = [&](std::string& name, auto kind) -> Entity* {
        const auto found = byName.find(Key(name));
        if (found == byName.end() || !std::holds_alternative<decltype(kind)>(found->second->geometry))
            return nullptr;
        // The reference takes over the entity's own spelling. That is what lets the surface names
        // be compared as plain strings further down.
        name = found->second->name;
        return found->second;
    };
    auto leaveOut = [&](Entity& entity, const std::string& why) {
        // The entity is flagged and stays in the list, which keeps the pointers good and lets a
        // face see that its boundary was dropped.
        entity.leftOut = true;
        file.notes.push_back(KindOf(entity) + " " + entity.name + " (record " + std::to_string(entity.record) +
                             ") was not read: " + why + ".");
    };
    auto missing = [](const std::string& what, const std::string& name) {
        return "it refers to " + what + " " + name + ", which the file does not give";
    };
    // The curves on surfaces are settled in a pass of their own, since a face may stand in the
    // file before the curves that bound it, and it needs their leftOut flags.
    for (Entity& entity : file.entities)
        if (auto* cons = std::get_if<CurveOnSurface>(&entity.geometry)) {
            find(cons->curve, Curve()); // the curve it stands for, no entity of its own; the file may lack it
            if (!find(cons->surface, Surface()))
                leaveOut(entity, missing("the surface", cons->surface));
        }
    for (Entity& entity : file.entities) {
        auto* face = std::get_if<Face>(&entity.geometry);
        if (!face)
            continue;
        if (!find(face->surface, Surface())) {
            leaveOut(entity, missing("the surface", face->surface));
            continue;
        }
        std::string why;
        for (auto& loop : face->loops)
            for (BoundaryUse& use : loop) {
                // The first reason found is the one reported. The break leaves one loop, and the
                // test ends each following loop at its first curve.
                if (!why.empty())
                    break;
                const Entity* cons = find(use.curveOnSurface, CurveOnSurface());
                if (!cons)
                    why = missing("the curve on a surface", use.curveOnSurface);
                else if (cons->leftOut)
                    why = "its boundary " + use.curveOnSurface + " is not read";
                else if (std::get<CurveOnSurface>(cons->geometry).surface != face->surface)
                    why = "it bounds " + face->surface + " with " + use.curveOnSurface + ", which lies on another surface";
            }
        if (!why.empty())
            leaveOut(entity, why);
    }
}

} // namespace

bool ReadFile(std::string_view text, File& file, std::string& error)
{
    file = File();
    StatementReader reader(text);
    Statement statement;
    if (!reader.Next(statement, error)) {
        // Next also returns false at the plain end of the text, without an error; here that means
        // there was no statement at all.
        if (error.empty())
            error = "the file holds no statement";
        return false;
    }
    if (statement.keyword != "HEADER") {
        error = "record " + std::to_string(statement.record) + ": the file must begin with its HEADER, not " +
                statement.keyword;
        return false;
    }
    {
        Values values(statement, error);
        long count = 0;
        std::string shortHeader;
        // The header's records are free text and not statements, so they must be taken by their
        // count before Next is called again. Too few of them is a note, not an error.
        if (!values.Count(count, 0, 0, "record count") || !values.End() ||
            !reader.TakeRecords(count, file.header, shortHeader, error))
            return false;
        if (!shortHeader.empty())
            file.notes.push_back(shortHeader + ".");
    }
    file.name = statement.name;
    std::string set;
    // Ordered by keyword, so the list made from it comes out alphabetically.
    std::map<std::string, long> passedOver;
    bool ended = false;
    while (reader.Next(statement, error)) {
        const std::string& keyword = statement.keyword;
        const std::string at = "record " + std::to_string(statement.record) + ": ";
        // Reading stops at END, and whatever text follows it is not looked at.
        if (keyword == "END") {
            ended = true;
            break;
        }
        if (keyword == "HEADER") {
            error = at + "a second HEADER";
            return false;
        }
        if (keyword == "BEGINSET" || keyword == "ENDSET") {
            if (!statement.values.empty()) {
                error = at + keyword + " " + statement.name + " has values";
                return false;
            }
            // An empty string stands for no open set. Sets do not nest, so a second BEGINSET
            // before the ENDSET is an error, as is an ENDSET whose name differs from the open one.
            if (keyword == "BEGINSET" && !set.empty()) {
                error = at + "the set " + statement.name + " begins within the set " + set;
                return false;
            }
            if (keyword == "ENDSET" && set != statement.name) {
                error = at + "ENDSET " + statement.name + " closes no open set of that name";
                return false;
            }
            set = keyword == "BEGINSET" ? statement.name : std::string();
            continue;
        }
        // Statements of other kinds are no error: they are counted by keyword without a look at
        // their values and reported together, as in "3 GROUP statements not read".
        if (!IsGeometry(keyword)) {
            ++passedOver[keyword];
            continue;
        }
        Entity entity;
        entity.name = statement.name;
        entity.keyword = keyword;
        entity.set = set;
        entity.record = statement.record;
        if (!ReadGeometry(statement, entity, error))
            return false;
        if (keyword == "MDI")
            file.notes.push_back("MDI " + entity.name + " (record " + std::to_string(entity.record) +
                                 "): the directions of its points are not read, its points are.");
        file.entities.push_back(std::move(entity));
    }
    // The loop also ends when a statement could not be read, and the error text tells this from
    // the end of the file. It has to be tested before a missing END is put down as a mere note.
    if (!error.empty())
        return false;
    if (!ended)
        file.notes.push_back("The file ends without its END record; it is read to its end.");
    if (!set.empty())
        file.notes.push_back("The set " + set + " is not closed; it ends with the file.");
    for (const auto& [keyword, count] : passedOver)
        file.passedOver.push_back(std::to_string(count) + " " + keyword + " statement" + (count == 1 ? "" : "s") +
                                  " not read");
    // Names are settled first, because CheckReferences looks entities up by name and copies the
    // final spelling into the references.
    GiveNamesOnce(file);
    CheckReferences(file);
    return true;
}

namespace
{

void AddNumbers(std::vector<std::string>& values, const std::vector<double>& numbers)
{
    for (double number : numbers)
        values.push_back(StatementWriter::Number(number));
}

void AddPoint(std::vector<std::string>& values, const IwVector3d& point)
{
    AddNumbers(values, {point.x, point.y, point.z});
}

// The order is written once for all three coordinates, so x, y and z of a segment must be equally
// long, and there must be one parameter more than segments; ReadCurve would otherwise lose its
// place.
std::vector<std::string> CurveValues(const Curve& curve)
{
    std::vector<std::string> values{std::to_string(curve.segments.size())};
    AddNumbers(values, curve.params);
    for (const Segment& segment : curve.segments) {
        values.push_back(std::to_string(segment.Order()));
        AddNumbers(values, segment.x);
        AddNumbers(values, segment.y);
        AddNumbers(values, segment.z);
    }
    return values;
}

std::vector<std::string> SurfaceValues(const Surface& surface)
{
    // The patch counts come from the parameter lists, three values along s meaning two patches.
    // Each list must have at least one entry, or the subtraction wraps, and the patches must
    // number the product of the two counts.
    std::vector<std::string> values{std::to_string(surface.paramsS.size() - 1),
                                    std::to_string(surface.paramsT.size() - 1)};
    AddNumbers(values, surface.paramsS);
    AddNumbers(values, surface.paramsT);
    for (const Patch& patch : surface.patches) {
        values.push_back(std::to_string(patch.orderS));
        values.push_back(std::to_string(patch.orderT));
        AddNumbers(values, patch.x);
        AddNumbers(values, patch.y);
        AddNumbers(values, patch.z);
    }
    return values;
}

std::vector<std::string> CurveOnSurfaceValues(const CurveOnSurface& cons)
{
    // The two names and the space curve's range come first, then the plane curve laid out like a
    // CURVE with two coordinates.
    std::vector<std::string> values{cons.surface, cons.curve};
    AddNumbers(values, {cons.start, cons.end});
    values.push_back(std::to_string(cons.inPlane.segments.size()));
    AddNumbers(values, cons.inPlane.params);
    for (const PlaneSegment& segment : cons.inPlane.segments) {
        values.push_back(std::to_string(segment.Order()));
        AddNumbers(values, segment.s);
        AddNumbers(values, segment.t);
    }
    return values;
}

std::vector<std::string> FaceValues(const Face& face)
{
    std::vector<std::string> values{face.surface, std::to_string(face.loops.size())};
    for (const auto& loop : face.loops) {
        values.push_back(std::to_string(loop.size()));
        for (const BoundaryUse& use : loop) {
            values.push_back(use.curveOnSurface);
            AddNumbers(values, {use.from, use.to});
        }
    }
    return values;
}

} // namespace

std::string WriteFile(const File& file)
{
    StatementWriter writer;
    // The count is taken from the list itself, so header records can be added or dropped without a
    // change here.
    writer.Write(file.name, "HEADER", {std::to_string(file.header.size())});
    for (const std::string& record : file.header)
        writer.WriteRecord(record);
    std::string set;
    for (const Entity& entity : file.entities) {
        // Sets are opened and closed where the name changes from one entity to the next: entities
        // of sets A, A, none and B give A around the first two, the third on its own and B around
        // the last. Members of a set must therefore stand together, or the set would begin twice.
        if (entity.set != set) {
            if (!set.empty())
                writer.Write(set, "ENDSET");
            set = entity.set;
            if (!set.empty())
                writer.Write(set, "BEGINSET");
        }
        if (const auto* points = std::get_if<Points>(&entity.geometry)) {
            std::vector<std::string> values;
            // A single point is written as POINT, which has no count in front; any other number
            // becomes a PSET that starts with it.
            if (points->points.size() != 1)
                values.push_back(std::to_string(points->points.size()));
            for (const IwVector3d& point : points->points)
                AddPoint(values, point);
            writer.Write(entity.name, points->points.size() == 1 ? "POINT" : "PSET", values);
        } else if (const auto* circle = std::get_if<Circle>(&entity.geometry)) {
            std::vector<std::string> values;
            AddPoint(values, circle->centre);
            AddNumbers(values, {circle->radius});
            AddPoint(values, circle->v1);
            AddPoint(values, circle->v2);
            AddNumbers(values, {circle->start, circle->end});
            writer.Write(entity.name, "CIRCLE", values);
        } else if (const auto* curve = std::get_if<Curve>(&entity.geometry)) {
            writer.Write(entity.name, "CURVE", CurveValues(*curve));
        } else if (const auto* surface = std::get_if<Surface>(&entity.geometry)) {
            writer.Write(entity.name, "SURF", SurfaceValues(*surface));
        } else if (const auto* cons = std::get_if<CurveOnSurface>(&entity.geometry)) {
            writer.Write(entity.name, "CONS", CurveOnSurfaceValues(*cons));
        } else {
            writer.Write(entity.name, "FACE", FaceValues(std::get<Face>(entity.geometry)));
        }
    }
    // No change of name follows the last entity, so a set still open is closed here.
    if (!set.empty())
        writer.Write(set, "ENDSET");
    writer.Write(file.name, "END");
    return writer.Text();
}

} // namespace vdafs
