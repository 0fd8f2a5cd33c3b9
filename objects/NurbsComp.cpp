/*
 * Holds a rational B-spline surface as a net of weighted control points, u row by v column, with a
 * knot vector and a parameter range for each direction. Evaluate limits the parameters, gets the
 * basis values from BasisFunctions and sums the net in EvaluateFromBasis. ProjectPoint lets the
 * fit system search for parameters and then evaluates there, while FillDesignMatrix tabulates the
 * same basis for many parameter pairs. Counts, orders, knots and net have to agree, which
 * IsConsistent tests before an evaluation. The surface can be kept in an archive or in a commented
 * text file.
 */
#include "objects/NurbsComp.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Lists.h"
#include "platform/ui/CWinApp.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <sys/stat.h>

IMPLEMENT_SERIAL(NurbsComp, CObject, 0)

NurbsComp::NurbsComp()
{
    // The fit system points back to its component, so it belongs to this object alone; CopyFrom
    // leaves it out.
    m_fitSystem.m_owner = this;
    m_fitSystem.Prepare(3, 2);
}

NurbsComp::~NurbsComp()
{
    ClearNet();
}

void NurbsComp::ClearNet()
{
    controlNet.clear();
}

void NurbsComp::InitDefaultGrid()
{
    uCount = vCount = 4;
    ClearNet();
    for (int i = 0; i < 4; ++i) {
        std::vector<ControlPoint>& row = controlNet.emplace_back();
        for (int j = 0; j < 4; ++j) {
            // The four inner points lie at z = 3 and the twelve on the border at -3, which makes a
            // dome. In x and y the points stand at -3, -1, 1 and 3.
            const bool inner = (i == 1 || i == 2) && (j == 1 || j == 2);
            ControlPoint& point = row.emplace_back();
            point.x = (i - 1.5) * 2;
            point.y = (j - 1.5) * 2;
            point.z = inner ? 3 : -3;
            point.w = 1;
        }
    }
    for (GenVec* knots : {&uKnots, &vKnots}) {
        knots->Create(8);
        // With the first four knots at 0 this gives 0, 0, 0, 0, 1, 1, 1, 1. Eight knots for four
        // points fit an order of 4, which is not set here.
        for (int k = 4; k < 8; ++k)
            (*knots)[k] = 1;
    }
}

void NurbsComp::CopyFrom(const NurbsComp& source)
{
    uCount = source.uCount;
    vCount = source.vCount;
    uOrder = source.uOrder;
    vOrder = source.vOrder;
    uMin = source.uMin;
    uMax = source.uMax;
    vMin = source.vMin;
    vMax = source.vMax;
    closedU = source.closedU;
    closedV = source.closedV;
    periodicU = source.periodicU;
    periodicV = source.periodicV;
    polynomial = source.polynomial;
    uKnots = source.uKnots;
    vKnots = source.vKnots;
    for (const std::vector<ControlPoint>& row : source.controlNet)
        controlNet.push_back(row);
}

namespace nurbs_comp
{
bool NonDecreasing(const GenVec& knots)
{
    // Equal neighbours are allowed, since repeated knots are normal: 0, 0, 1, 1 passes and 0, 2, 1
    // fails. The test for finite values also catches NaN, which the comparison alone would let
    // through.
    for (int i = 0; i < knots.GetSize(); ++i)
        if (!std::isfinite(knots[i]) || (i > 0 && knots[i] < knots[i - 1]))
            return false;
    return true;
}
} // namespace nurbs_comp

bool NurbsComp::IsConsistent() const
{
    if (uOrder < 1 || vOrder < 1 || uCount < 1 || vCount < 1 || controlNet.size() != uCount)
        return false;
    for (const std::vector<ControlPoint>& row : controlNet)
        if (row.size() != vCount)
            return false;
    // Each direction needs as many knots as points plus order, for example 8 knots for 4 points of
    // order 4. The summing loops and BasisFunctions index by these counts without further tests.
    return uKnots.GetSize() == uCount + uOrder && vKnots.GetSize() == vCount + vOrder &&
           nurbs_comp::NonDecreasing(uKnots) && nurbs_comp::NonDecreasing(vKnots);
}

bool NurbsComp::BasisFunctions(double t, int k, const GenVec& knots, int n, std::vector<double>& N,
                               std::vector<double>* dN)
{
    // Builds the basis by the Cox-de Boor recursion, with column r of the table holding the
    // functions of order r. For knots 0, 0, 1, 1, order 2 and t = 0.25, column 1 has its only 1 in
    // the second span, and column 2 turns it into the values 0.75 and 0.25 with the derivatives -1
    // and 1.
    const int m = k + n;
    if (k < 1 || n < 1 || knots.GetSize() != m)
        return false;
    auto knot = [&](int i) { return knots[i]; };
    // Q[i][r] and P[i][r] for i = 1..m, r = 1..k.
    std::vector<double> Q(size_t(m + 2) * size_t(k + 1), 0.0), P(dN ? Q.size() : 0, 0.0);
    // Row i, column r of a flat array with k + 1 entries a row; index 0 stays unused in both
    // directions.
    auto at = [k](int i, int r) { return size_t(i) * size_t(k + 1) + size_t(r); };
    // The spans are closed below and open above, so at most one contains t and a repeated knot
    // gives an empty one. A t equal to the last knot falls into none and all functions are zero,
    // which is why Evaluate stays just below the end.
    for (int i = 1; i <= m - 1; ++i)
        Q[at(i, 1)] = knot(i - 1) <= t && t < knot(i) ? 1.0 : 0.0;
    for (int r = 2; r <= k; ++r)
        for (int j = 1; j <= m - r; ++j) {
            const double a = knot(j + r - 2) - knot(j - 1);
            const double b = knot(j + r - 1) - knot(j);
            double q = 0.0, p = 0.0;
            // Spans this narrow count as repeated knots. Their term is dropped, which avoids a
            // division by zero.
            if (a > 1e-6) {
                q += (t - knot(j - 1)) * Q[at(j, r - 1)] / a;
                // Product rule on the line above: the factor (t - knot) contributes Q itself, and
                // P carries the derivative of the lower order. P starts at zero because the
                // functions of order 1 are constant within their span.
                if (dN)
                    p += ((t - knot(j - 1)) * P[at(j, r - 1)] + Q[at(j, r - 1)]) / a;
            }
            if (b > 1e-6) {
                q += (knot(j + r - 1) - t) * Q[at(j + 1, r - 1)] / b;
                if (dN)
                    p += ((knot(j + r - 1) - t) * P[at(j + 1, r - 1)] - Q[at(j + 1, r - 1)]) / b;
            }
            Q[at(j, r)] = q;
            if (dN)
                P[at(j, r)] = p;
        }
    N.assign(size_t(n), 0.0);
    if (dN)
        dN->assign(size_t(n), 0.0);
    for (int i = 0; i < n; ++i) {
        // The table counts functions from 1, the result from 0.
        N[size_t(i)] = Q[at(i + 1, k)];
        if (dN)
            (*dN)[size_t(i)] = P[at(i + 1, k)];
    }
    return true;
}

bool NurbsComp::Evaluate(double u, double v, Vector& point, Vector* normal, Vector* du, Vector* dv) const
{
    if (!IsConsistent())
        return false;
    // The upper end is drawn back a little, because the half-open last span does not contain it:
    // with a range of 0 to 1, u = 1 is evaluated at 1 - 1e-13. Values outside the range are moved
    // to its nearer end.
    if (u >= uMax)
        u = uMax - 1e-13;
    else if (u < uMin)
        u = uMin;
    if (v >= vMax)
        v = vMax - 1e-13;
    else if (v < vMin)
        v = vMin;
    std::vector<double> Nu, dNu, Nv, dNv;
    // Derivatives are worked out only when a normal is wanted.
    if (!BasisFunctions(u, uOrder, uKnots, uCount, Nu, normal ? &dNu : nullptr) ||
        !BasisFunctions(v, vOrder, vKnots, vCount, Nv, normal ? &dNv : nullptr))
        return false;
    return EvaluateFromBasis(Nu, dNu, Nv, dNv, point, normal, du, dv);
}

bool NurbsComp::EvaluateFromBasis(const std::vector<double>& Nu, const std::vector<double>& dNu,
                                  const std::vector<double>& Nv, const std::vector<double>& dNv, Vector& point,
                                  Vector* normal, Vector* du, Vector* dv) const
{
    // The basis vectors may be longer than the counts but not shorter; the derivative vectors
    // matter only with a normal.
    if (!IsConsistent() || Nu.size() < uCount || Nv.size() < vCount ||
        (normal && (dNu.size() < uCount || dNv.size() < vCount)))
        return false;
    Vector A, Au, Av;
    double W = 0.0, Wu = 0.0, Wv = 0.0;
    for (size_t i = 0; i < uCount; ++i)
        for (size_t j = 0; j < vCount; ++j) {
            const ControlPoint& P = controlNet[i][j];
            // A collects the weighted points and W the weights, and the surface point is A / W.
            // With all weights 1 the division changes nothing beyond rounding, as the basis values
            // then add up to 1 inside the knot range.
            const double c = Nu[i] * Nv[j] * P.w;
            A += P * c;
            W += c;
            if (normal) {
                const double cu = dNu[i] * Nv[j] * P.w;
                const double cv = Nu[i] * dNv[j] * P.w;
                Au += P * cu;
                Av += P * cv;
                Wu += cu;
                Wv += cv;
            }
        }
    // Refused before the division and before any output is written.
    if (W == 0.0 || !std::isfinite(W))
        return false;
    if (normal) {
        // Quotient rule for A / W, with the division by W * W left out. That factor is positive,
        // so the normal keeps its direction but is not of unit length; du and dv are divided and
        // are true derivatives. Both are filled only when a normal is asked for as well.
        const Vector Su = Au * W - A * Wu;
        const Vector Sv = Av * W - A * Wv;
        *normal = Su.Cross(Sv);
        if (du)
            *du = Su * (1.0 / (W * W));
        if (dv)
            *dv = Sv * (1.0 / (W * W));
    }
    point = A * (1.0 / W);
    return true;
}

void NurbsComp::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The reading branch takes the same fields in the same order and widths, so a change here
        // has to be made there too.
        ar << BYTE(0) << WORD(uCount) << WORD(vCount) << WORD(uOrder) << WORD(vOrder);
        ar << uMin << uMax << vMin << vMax;
        ar << LONG(closedU) << LONG(closedV) << LONG(periodicU) << LONG(periodicV) << LONG(polynomial);
        // Every row is a list object of its own; the lists live until the whole net is written, so
        // that no two rows share an address.
        std::deque<CObList> rows;
        ar.WriteCount(DWORD(controlNet.size()));
        for (std::vector<ControlPoint>& row : controlNet) {
            CObList& list = rows.emplace_back();
            for (ControlPoint& point : row)
                list.AddTail(&point);
            ar.WriteObject(&list);
        }
        uKnots.Serialize(ar);
        vKnots.Serialize(ar);
        return;
    }
    // Everything is read into locals and moved to the members at the end, so an exception on the
    // way leaves the component as it was.
    BYTE version;
    WORD counts[4];
    double ranges[4];
    LONG flags[5];
    ar >> version >> counts[0] >> counts[1] >> counts[2] >> counts[3];
    ar >> ranges[0] >> ranges[1] >> ranges[2] >> ranges[3];
    for (LONG& flag : flags)
        ar >> flag;
    std::vector<std::vector<ControlPoint>> net;
    {
        // The rows are read here and copied; their entries in the reference map go with them.
        std::deque<CObList> rowHolders;
        CArchive::DroppedObjects forget(ar);
        const DWORD rowCount = ar.ReadCount(2);
        for (DWORD r = 0; r < rowCount; ++r) {
            UINT schema = 0;
            DWORD tag = 0;
            const CRuntimeClass* cls = ar.ReadClass(RUNTIME_CLASS(CObList), &schema, &tag);
            // A null entry or a reference back to an earlier object is refused, because the writer
            // stores each row as a new list.
            if (!cls || cls != RUNTIME_CLASS(CObList))
                ar.ThrowError(CArchiveException::badClass, "A row of a NURBS net is not a list of its own.");
            // The list has to be entered as an object although only its points are kept, so that
            // later references in the archive count the same way as they did when written. A deque
            // does not move its elements when it grows at the end, so the mapped addresses hold.
            ar.MapObject(&rowHolders.emplace_back());
            const DWORD pointCount = ar.ReadCount(2);
            std::vector<ControlPoint>& row = net.emplace_back();
            row.reserve(pointCount);
            for (DWORD p = 0; p < pointCount; ++p)
                row.push_back(*ReadOwned<ControlPoint>(ar));
        }
    }
    GenVec uRead, vRead;
    uRead.Serialize(ar);
    vRead.Serialize(ar);
    uCount = counts[0];
    vCount = counts[1];
    uOrder = counts[2];
    vOrder = counts[3];
    uMin = ranges[0];
    uMax = ranges[1];
    vMin = ranges[2];
    vMax = ranges[3];
    closedU = flags[0] != 0;
    closedV = flags[1] != 0;
    periodicU = flags[2] != 0;
    periodicV = flags[3] != 0;
    polynomial = flags[4] != 0;
    controlNet = std::move(net);
    uKnots = uRead;
    vKnots = vRead;
}

namespace nurbs_comp
{
void CouldNotOpen()
{
    AfxMessageBox(BKWLang.Get("Could not open the NURBS file!"), MB_OK);
}

struct FileCloser {
    // unique_ptr calls this only for a file that was opened, so a failed fopen needs no special
    // case.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void SkipLine(std::FILE* file)
{
    // Ends after the line break or at the end of the file, so it is harmless to call when nothing
    // is left.
    for (int c = std::fgetc(file); c != EOF && c != '\n'; c = std::fgetc(file)) {
    }
}

// The first integer of the line; the rest of the line is ignored. The value stays when none is read.
void ReadIntLine(std::FILE* file, int& value)
{
    int read;
    if (std::fscanf(file, "%d", &read) == 1)
        value = read;
    SkipLine(file);
}

void ReadDouble(std::FILE* file, double& value)
{
    // Unlike ReadIntLine, this stays on the line, so that several numbers can be read in a row;
    // the caller finishes with SkipLine. When no number is found, the value is kept.
    double read;
    if (std::fscanf(file, " %lf", &read) == 1)
        value = read;
}
} // namespace nurbs_comp

bool NurbsComp::WriteTextFile(const CString& path) const
{
    nurbs_comp::File file(std::fopen(path.GetString(), "w"));
    if (!file) {
        nurbs_comp::CouldNotOpen();
        return false;
    }
    std::FILE* f = file.get();
    // ReadTextFile skips exactly three lines at the top, so this heading must stay three lines
    // long.
    std::fprintf(f, "// %s\n", CString(AfxGetAppName()).GetString());
    std::fprintf(f, "// Points Relative to Coordinate Frame \n");
    std::fprintf(f, "//Nurb Name\n");
    std::fprintf(f, "%d  // uOrder\n", int(uOrder));
    std::fprintf(f, "%d  // vOrder\n", int(vOrder));
    std::fprintf(f, "%d  //# of u Knots\n", uKnots.GetSize());
    for (int k = 0; k < uKnots.GetSize(); ++k)
        std::fprintf(f, "%f ", uKnots[k]);
    std::fprintf(f, "\n");
    std::fprintf(f, "%d  //# of v Knots\n", vKnots.GetSize());
    for (int k = 0; k < vKnots.GetSize(); ++k)
        std::fprintf(f, "%f ", vKnots[k]);
    std::fprintf(f, "\n");
    std::fprintf(f, "%d  //# of u CPs\n", int(uCount));
    std::fprintf(f, "%d  //# of v CPs\n", int(vCount));
    for (size_t i = 0; i < controlNet.size(); ++i)
        for (size_t j = 0; j < controlNet[i].size(); ++j) {
            const ControlPoint& p = controlNet[i][j];
            // Each point carries its indices, and the reader places it by them and not by the
            // order of the lines.
            std::fprintf(f, "%d %d %f %f %f %f\n", int(i), int(j), p.x, p.y, p.z, p.w);
        }
    std::fprintf(f, "%f %f  //Range of u\n", uMin, uMax);
    std::fprintf(f, "%f %f  //Range of v\n", vMin, vMax);
    std::fprintf(f, "%d  //1=Closed in U; 0=Open in U\n", closedU ? 1 : 0);
    std::fprintf(f, "%d  //1=Closed in V; 0=Open in V\n", closedV ? 1 : 0);
    std::fprintf(f, "%d  //0=NonPeriodic in U; 1=Periodic in U\n", periodicU ? 1 : 0);
    std::fprintf(f, "%d  //0=NonPeriodic in V; 1=Periodic in V\n", periodicV ? 1 : 0);
    std::fprintf(f, "%d  //0=Rational Nurbs ; 1=Polynomial Nurbs\n", polynomial ? 1 : 0);
    return true;
}

bool NurbsComp::ReadTextFile(const CString& path)
{
    nurbs_comp::File file(std::fopen(path.GetString(), "r"));
    if (!file) {
        nurbs_comp::CouldNotOpen();
        return false;
    }
    std::FILE* f = file.get();
    // Counts beyond what the file's bytes can hold are refused before anything is allocated: a
    // number takes at least two bytes, a control-point line at least twelve.
    struct stat status {
    };
    const long long bytes = fstat(fileno(f), &status) == 0 ? (long long)status.st_size : 0;
    for (int line = 0; line < 3; ++line)
        nurbs_comp::SkipLine(f);
    // Starts from the present order, which therefore stays when the line holds no number.
    int order = uOrder;
    nurbs_comp::ReadIntLine(f, order);
    const int readUOrder = order;
    order = vOrder;
    nurbs_comp::ReadIntLine(f, order);
    const int readVOrder = order;
    // The orders are kept as unsigned short, so larger values would be cut off by the casts below.
    if (readUOrder < 1 || readUOrder > 0xFFFF || readVOrder < 1 || readVOrder > 0xFFFF)
        return false;
    GenVec knots[2];
    for (GenVec& vector : knots) {
        int count = 0;
        nurbs_comp::ReadIntLine(f, count);
        // A file of 100 bytes can announce at most 50 knots.
        if (count < 0 || count > bytes / 2)
            return false;
        vector.Create(count);
        for (int k = 0; k < count; ++k)
            nurbs_comp::ReadDouble(f, vector[k]);
        nurbs_comp::SkipLine(f);
    }
    int rows = uCount, columns = vCount;
    nurbs_comp::ReadIntLine(f, rows);
    nurbs_comp::ReadIntLine(f, columns);
    // The product is formed in long long, since 65535 times 65535 does not fit an int. With 1200
    // bytes, 101 points are the limit.
    if (rows < 0 || rows > 0xFFFF || columns < 0 || columns > 0xFFFF || (long long)rows * columns > bytes / 12 + 1)
        return false;
    // The refusals above leave the component unchanged; its members are replaced from here on.
    uOrder = (unsigned short)readUOrder;
    vOrder = (unsigned short)readVOrder;
    uKnots = knots[0];
    vKnots = knots[1];
    uCount = (unsigned short)rows;
    vCount = (unsigned short)columns;
    ClearNet();
    controlNet.assign(size_t(rows), std::vector<ControlPoint>(size_t(columns)));
    int i = 0, j = 0;
    for (long long line = 0; line < (long long)rows * columns; ++line) {
        int read[2];
        if (std::fscanf(f, "%d %d", &read[0], &read[1]) == 2) {
            i = read[0];
            j = read[1];
        }
        // The indices come from the file and must be tested before they address the net. In a net
        // of 4 by 4, a line that begins with 4 0 stops the reading, and the message ends in "4,
        // 0."
        if (i < 0 || j < 0 || i >= rows || j >= columns) {
            CString message;
            message.Format(
                "%s%d, %d.",
                BKWLang.Get("File Parsing Error - Control Point Indices out of Range\n").GetString(), i, j);
            AfxMessageBox(message, MB_OK);
            return false;
        }
        ControlPoint& point = controlNet[size_t(i)][size_t(j)];
        nurbs_comp::ReadDouble(f, point.x);
        nurbs_comp::ReadDouble(f, point.y);
        nurbs_comp::ReadDouble(f, point.z);
        nurbs_comp::ReadDouble(f, point.w);
        nurbs_comp::SkipLine(f);
    }
    nurbs_comp::ReadDouble(f, uMin);
    nurbs_comp::ReadDouble(f, uMax);
    nurbs_comp::SkipLine(f);
    nurbs_comp::ReadDouble(f, vMin);
    nurbs_comp::ReadDouble(f, vMax);
    nurbs_comp::SkipLine(f);
    // A missing flag keeps its present value, and any value other than 0 becomes 1.
    for (int* flag : {&closedU, &closedV, &periodicU, &periodicV, &polynomial}) {
        nurbs_comp::ReadIntLine(f, *flag);
        *flag = *flag != 0 ? 1 : 0;
    }
    // Whether counts, orders and knots agree is not settled here; Evaluate asks IsConsistent.
    return true;
}

double NurbsComp::ProjectPoint(const Vector& point, double& u, double& v, Vector& closest, double offset)
{
    // On entry u and v are the start of the search, on return its result, so a start near the
    // expected place is worth passing.
    m_fitSystem.m_target = point;
    m_fitSystem.m_parameters[0] = u;
    m_fitSystem.m_parameters[1] = v;
    m_fitSystem.Solve();
    u = m_fitSystem.m_parameters[0];
    v = m_fitSystem.m_parameters[1];
    closest = m_fitSystem.m_lastPoint;
    Vector surfacePoint, normal;
    Evaluate(u, v, surfacePoint, &normal);
    // The distance is negative when the point lies on the side the normal points away from, and
    // the offset is subtracted after the sign: 5 in front with an offset of 2 gives 3, 5 behind
    // gives -7.
    const double sign = (point - surfacePoint).Dot(normal) < 0 ? -1.0 : 1.0;
    return sign * closest.Distance(point) - offset;
}

int NurbsComp::FillDesignMatrix(const std::vector<std::pair<double, double>>& parameters, GenVec& matrix) const
{
    // One row for each parameter pair and one column for each control point, at k * vCount + l: in
    // a net of 4 by 4, point (2, 3) has column 11. The entries are plain basis products without
    // weights, and the parameters are used as given, without the limits Evaluate applies.
    matrix.Create(int(parameters.size()), int(uCount) * int(vCount));
    for (size_t i = 0; i < parameters.size(); ++i) {
        std::vector<double> Nu, Nv;
        if (!BasisFunctions(parameters[i].first, uOrder, uKnots, uCount, Nu, nullptr) ||
            !BasisFunctions(parameters[i].second, vOrder, vKnots, vCount, Nv, nullptr))
            continue;
        for (int k = 0; k < uCount; ++k)
            for (int l = 0; l < vCount; ++l)
                matrix(int(i), k * vCount + l) = Nu[size_t(k)] * Nv[size_t(l)];
    }
    return int(parameters.size());
}
