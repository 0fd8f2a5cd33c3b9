#pragma once

#include "gdtengine/model/Annotation.h"
#include "gdtengine/model/Transform.h"

#include <array>
#include <vector>

namespace GDTAnalysis
{

class CDatumEvaluator;
class IGDTDatum;

// A tolerance evaluated in a datum reference frame: its datum labels in precedence order, each
// level a list with a material-condition modifier per label (0 none, 1 MMC, 2 LMC, 3 RFS), and the
// client's overrides: custom free motions with their limits, or two finished frames.
class IGDTWithDatums : public IGDTAnnotation
{
public:
    IGDTWithDatums();
    // The copy names the same datums, and each label links it too.
    IGDTWithDatums(const IGDTWithDatums& other);
    // Every label forgets this tolerance.
    ~IGDTWithDatums() override;

    // False, changing nothing, when the lists differ in length.
    virtual bool SetPrimaryDatums(const std::vector<IGDTDatum*>& datums, const std::vector<int>& modifiers);
    virtual bool SetSecondaryDatums(const std::vector<IGDTDatum*>& datums, const std::vector<int>& modifiers);
    virtual bool SetTertiaryDatums(const std::vector<IGDTDatum*>& datums, const std::vector<int>& modifiers);
    virtual void SetDatumShiftFlag(bool shift) { m_datumShift = shift; }
    virtual void SetDegreesOfFreedom(bool custom, bool tx, bool ty, bool tz, bool rx, bool ry, bool rz);
    // Lower and upper limit of Tx, Ty, Tz, Rx, Ry, Rz in turn.
    virtual void SetLimitValues(double txLow, double txHigh, double tyLow, double tyHigh, double tzLow, double tzHigh,
                                double rxLow, double rxHigh, double ryLow, double ryHigh, double rzLow, double rzHigh);
    virtual void SetOverrideDRF(bool override, const CTransform& frame0, const CTransform& frame1);
    virtual std::vector<IGDTDatum*> GetPrimaryDatums() { return m_levels[0].datums; }
    virtual std::vector<int> GetPrimaryModifiers() { return m_levels[0].modifiers; }
    virtual std::vector<IGDTDatum*> GetSecondaryDatums() { return m_levels[1].datums; }
    virtual std::vector<int> GetSecondaryModifiers() { return m_levels[1].modifiers; }
    virtual std::vector<IGDTDatum*> GetTertiaryDatums() { return m_levels[2].datums; }
    virtual std::vector<int> GetTertiaryModifiers() { return m_levels[2].modifiers; }
    virtual void GetDegreesOfFreedom(bool* custom, bool* tx, bool* ty, bool* tz, bool* rx, bool* ry, bool* rz);
    // The twelve values in the order of the setter.
    virtual void GetLimitValues(double* txLow, double* txHigh, double* tyLow, double* tyHigh, double* tzLow,
                                double* tzHigh, double* rxLow, double* rxHigh, double* ryLow, double* ryHigh,
                                double* rzLow, double* rzHigh);
    virtual void GetOverrideDRF(bool* override, CTransform* frame0, CTransform* frame1);

    void ReleaseObject(IGDTObject* dying) override;
    void CollectReferences(std::vector<IGDTObject*>& out) override;

    bool GetDatumShiftFlag() const { return m_datumShift; }
    // Hands the datum features (a pattern where a level names several) and the override frames
    // to the evaluator.
    bool SetUpDatumEvaluator(CDatumEvaluator& evaluator);
    // The origin and Z axis of the nominal datum reference frame, and whether the primary is an axis.
    bool GetPrimaryDatumAxis(CPoint& origin, CUnitVector& direction, bool& isAxis);
    bool GetPrimaryDatumDirection(CUnitVector& direction, bool& isAxis);
    // The datum references can form the nominal frame (and, when required, include a primary).
    bool CheckDatums(bool requirePrimary);
    // False, with an error, when the feature is one of this tolerance's datum features.
    bool CheckNotDatum(IGDTFeature* feature);

private:
    struct Level {
        std::vector<IGDTDatum*> datums;
        std::vector<int> modifiers;
    };
    bool SetLevel(int level, const std::vector<IGDTDatum*>& datums, const std::vector<int>& modifiers);

    Level m_levels[3];
    bool m_datumShift = false;
    // Custom, then Tx, Ty, Tz, Rx, Ry, Rz.
    bool m_freedoms[7] = {false, false, false, false, false, false, false};
    bool m_override = false;
    CTransform m_overrideFrames[2];
    std::array<double, 12> m_limits;
};

} // namespace GDTAnalysis
