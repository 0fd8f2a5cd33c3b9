#pragma once
// The surface of the older NURBS objects: a rational B-spline patch held as its control net, its
// knot vectors (every knot listed as often as its multiplicity) and its parameter ranges. Evaluates
// points, normals and partial derivatives, exchanges the net through a plain text file, and
// projects points through a point-to-surface least-squares system.
#include "objects/ControlPoint.h"
#include "objects/PtToSurfSystem.h"
#include "olmarek/GenVec.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <vector>

class NurbsComp : public CObject
{
    DECLARE_SERIAL(NurbsComp)
public:
    NurbsComp();
    ~NurbsComp() override;
    NurbsComp(const NurbsComp&) = delete;
    NurbsComp& operator=(const NurbsComp&) = delete;

    void Serialize(CArchive& ar) override;
    // Deletes every control point and row; the counts stay.
    void ClearNet();
    // A bicubic 4 x 4 patch over [-3, 3] x [-3, 3] that bulges up in the middle.
    void InitDefaultGrid();
    // Into a component with an empty net: the counts, orders, ranges, flags, knots and a deep copy of
    // the net.
    void CopyFrom(const NurbsComp& source);

    // Cox-de Boor: the n basis values of order k at t over the k + n knots, with their first
    // derivatives when dN is given. False when the knot vector does not hold k + n entries.
    static bool BasisFunctions(double t, int k, const GenVec& knots, int n, std::vector<double>& N,
                               std::vector<double>* dN);
    // The point at (u, v) (clamped into the ranges, the upper ends just inside); with normal the
    // (not unit) normal Su x Sv, with du and dv the partial derivatives. False when the net, orders
    // and knots do not fit each other or the weights sum to zero.
    bool Evaluate(double u, double v, Vector& point, Vector* normal = nullptr, Vector* du = nullptr,
                  Vector* dv = nullptr) const;
    bool EvaluateFromBasis(const std::vector<double>& Nu, const std::vector<double>& dNu, const std::vector<double>& Nv,
                           const std::vector<double>& dNv, Vector& point, Vector* normal, Vector* du, Vector* dv) const;

    // The NURBS text file; false (after a message) when it cannot be opened or a control point's
    // indices lie outside the net.
    bool WriteTextFile(const CString& path) const;
    bool ReadTextFile(const CString& path);

    // Moves (u, v) to the surface point closest to point; returns the signed distance (positive on
    // the normal's side) minus the offset.
    double ProjectPoint(const Vector& point, double& u, double& v, Vector& closest, double offset);
    // One row per (u, v) pair: the products N(k) N(l) of the basis values, k outer. Returns the
    // number of pairs.
    int FillDesignMatrix(const std::vector<std::pair<double, double>>& parameters, GenVec& matrix) const;

    // The net fits the counts, the orders are at least 1 and the knot vectors are non-decreasing and
    // of count + order entries.
    bool IsConsistent() const;

    unsigned short uCount = 0;
    unsigned short vCount = 0;
    unsigned short uOrder = 4;
    unsigned short vOrder = 4;
    double uMin = 0.0, uMax = 1.0;
    double vMin = 0.0, vMax = 1.0;
    double tolerance = 0.0001;
    int closedU = 1, closedV = 1;
    int periodicU = 0, periodicV = 0;
    int polynomial = 0;
    // Row i holds the points (i, 0) to (i, vCount - 1).
    std::vector<std::vector<ControlPoint>> controlNet;
    GenVec uKnots, vKnots;

private:
    PtToSurfSystem m_fitSystem;
};
