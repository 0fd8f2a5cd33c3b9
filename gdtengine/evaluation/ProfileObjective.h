#pragma once

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/ProfileZones.h"
#include "gdtengine/numerics/ObjectiveFunction.h"

#include <vector>

namespace GDTAnalysis
{

// How badly the points of one group of profile zones fit their zones when the nominal side is
// moved by a candidate transform within the freedoms the datums leave. Mode 0 (minimax): the
// largest excess, or with every point inside the largest width needed minus the tolerance;
// mode 1: the sum of squared residuals about the zones' mid offsets. Groups lie one after
// another in the zone list; each is fitted by itself.
class CProfileObjectiveFunction : public CObjectiveFunction
{
public:
    // Takes the zones; `counts` gives the size of each group. The tolerance is the widest zone.
    CProfileObjectiveFunction(int mode, CDatumEvaluator* evaluator, const std::vector<int>& counts, ProfileZones zones,
                              int group);

    double Evaluate(const double* parameters) override;
    // Keeps the evaluator's free motions that move the datum check or some zone of the group.
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int count, const bool* flags) override;
    double EvaluateAtTransform(const CTransform& transform) override;
    double GetTolerance() override { return m_tolerance; }
    void SetTolerance(double tolerance) override { m_tolerance = tolerance; }

    const ProfileZones& GetZones() const { return m_zones; }
    int GetGroup() const { return m_group; }
    void SetMode(int mode) { m_mode = mode; }
    int GetMode() const { return m_mode; }
    std::vector<int> GetGroupSizes() const { return m_counts; }
    // Freedoms the fit never uses, whatever the datums leave (a line element stays in its plane).
    void HoldFreedoms(const FreedomFlags& held) { m_held = held; }
    // Selects the group to evaluate and widens the lateral bound by its zones.
    void SelectGroup(int group);
    // Zones in the selected group.
    int GetGroupZoneCount() const;
    double GetMaxLateralDistance(const CTransform& transform);
    double GetMinExcess(const CTransform& transform);
    // Deviation minus mid offset of zone `index` of the group.
    double GetResidual(int index, const CTransform& transform);
    // The transform of the free parameters, constrained by the datum check.
    CTransform TransformFromParameters(const double* parameters);
    // Per zone of the group: its feature, deviation and needed width at the parameters.
    void FillResults(const std::vector<double>& parameters, CTransform& fit, std::vector<IGDTFeature*>& features,
                     std::vector<double>& deviations, std::vector<double>& widths);

private:
    CTransform MakeTransform(const double* parameters) const;
    CProfileZone& Zone(int index) const { return *m_zones[static_cast<size_t>(m_first + index)]; }

    int m_mode;
    CDatumEvaluator* m_evaluator;
    std::vector<int> m_counts;
    ProfileZones m_zones;
    FreedomFlags m_free = {true, true, true, true, true, true};
    FreedomFlags m_held = {false, false, false, false, false, false};
    int m_active = 6;
    double m_lateralBound = -1.0;
    int m_group = 0;
    int m_first = 0;
    double m_tolerance = 0.0;
};
} // namespace GDTAnalysis
