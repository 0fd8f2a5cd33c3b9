#pragma once
// The pattern search for one cut plane that suits both tubes of a pipe-to-pipe relationship. Five
// parameters: the two polar angles of the plane normal (degrees), then x, y, z of a point on the
// plane (world coordinates). Fourteen residuals: each tube's seven cut residuals, weighted by the
// relationship.
#include "olmarek/SystemWithHookeJeeves.h"
#include "olmarek/Transform.h"

class RelPipeToPipe;

class PipeToPipeCutPlaneSystem : public SystemWithHookeJeeves
{
public:
    static constexpr int kResidualCount = 14;
    static constexpr int kParameterCount = 5;

    explicit PipeToPipeCutPlaneSystem(RelPipeToPipe& relationship);

    void ComputeResiduals(double* residuals) override;

    // The plane and the two feasibility answers of the last evaluation.
    const Transform& GetPlane() const { return m_plane; }
    bool IsFirstFeasible() const { return m_firstFeasible != 0; }
    bool IsSecondFeasible() const { return m_secondFeasible != 0; }

private:
    Transform m_plane;
    BYTE m_firstFeasible = 0;
    BYTE m_secondFeasible = 0;
    RelPipeToPipe& m_relationship;
};
