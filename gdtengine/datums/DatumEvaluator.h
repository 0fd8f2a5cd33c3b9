#pragma once

#include "gdtengine/model/GDTObject.h"
#include "gdtengine/model/Plane.h"
#include "gdtengine/model/Transform.h"

#include <array>
#include <functional>
#include <vector>

namespace GDTAnalysis
{

class CGDTPattern;
class IGDTWithDatums;
namespace FrameStages
{
struct NominalFrame;
}

// What a datum feature stands as.
enum DatumKind { NoDatum = 0, PlaneDatum = 1, AxisDatum = 2, PointDatum = 3, PatternDatum = 4, OtherDatum = 5 };

// Degrees of freedom in the order of the six-parameter transform.
enum Freedom { Tx = 0, Ty, Tz, Rx, Ry, Rz };
using FreedomFlags = std::array<bool, 6>;

// The datum-shift entries of one datum: per entry its shift radius, its feature and the
// reference points it holds (frame-1 coordinates; 4 for a plane, 2 for an axis, 1 for a point,
// none when the feature could not give them).
struct CDatumShiftEntries {
    std::vector<double> radii;
    std::vector<IGDTObject*> features;
    std::vector<std::vector<CPoint>> points;

    size_t Count() const { return radii.size(); }
    void Clear();
};

// The datum features of one evaluation, linked to the evaluator, and its override frames.
class IDatumEvaluator : public IGDTObject
{
public:
    IDatumEvaluator() = default;
    // Links the copy to the source's datums.
    IDatumEvaluator(const IDatumEvaluator& other);
    IDatumEvaluator& operator=(const IDatumEvaluator&) = delete;
    // Unlinks the datums.
    ~IDatumEvaluator() override;

    virtual void SetPrimaryDatum(IGDTObject* datum) { SetDatum(0, datum); }
    virtual void SetSecondaryDatum(IGDTObject* datum) { SetDatum(1, datum); }
    virtual void SetTertiaryDatum(IGDTObject* datum) { SetDatum(2, datum); }
    virtual IGDTObject* GetPrimaryDatum() { return m_datums[0]; }
    virtual IGDTObject* GetSecondaryDatum() { return m_datums[1]; }
    virtual IGDTObject* GetTertiaryDatum() { return m_datums[2]; }

    virtual bool EvaluatePass(int pass) = 0;
    // 1 when pass 0 and then pass 1 succeeded, else 0.
    virtual int EvaluateBothPasses() = 0;
    virtual bool IsPass0Done() = 0;
    virtual bool IsPass1Done() = 0;
    // Fills the datum-shift entries and parameter limits from the tolerance.
    virtual bool EvaluateTolerance(IGDTWithDatums& tolerance) = 0;
    virtual CTransform GetFrame0() = 0;
    virtual CTransform GetFrame1() = 0;
    virtual void SetFrame0(const CTransform& frame) = 0;
    virtual void SetFrame1(const CTransform& frame) = 0;
    virtual bool GetDOFFlags(bool flags[6]) = 0;
    virtual double GetDatumShift(CTransform& candidate) = 0;
    virtual double GetMaxEntryExcess(const CTransform& candidate) = 0;
    virtual void SetOrientationOnlyDatums(bool primary, bool secondary, bool tertiary) = 0;
    virtual bool HasDatumShift() = 0;
    virtual bool CanFitDatumShift() = 0;
    // The frame motion the datum shift allows a feature at `point` along `direction`: a
    // translation, with a turn about Z for a plane and two near-parallel axes that shift.
    virtual void ComputeShiftTransform(const CPoint& point, const CVector& direction, const CUnitVector& dir1,
                                       const CUnitVector& dir2, const CTransform& current, CTransform& result) = 0;
    virtual void GetDatumShiftVector(const CVector& direction, const CUnitVector& dir1, const CUnitVector& dir2,
                                     const CTransform& candidate, CVector& result) = 0;
    // The motion of the part relative to its datums that keeps every datum feature of size within
    // its allowance; identity and true when no datum has two shift entries. False when the
    // minimiser fails (identity) or the best motion found still exceeds (that motion).
    virtual bool FitDatumShift(CTransform& result) = 0;
    // Every datum named at maximum or least material condition is a feature of size that knows
    // that size (or a pattern of such); error 50 otherwise.
    virtual bool CheckDatumModifiers(IGDTWithDatums& tolerance) = 0;
    virtual void GetEntryExcesses(const CTransform& candidate, std::vector<IGDTObject*>& features,
                                  std::vector<double>& excesses) = 0;

    // With `override` set, each pass ends with its override frame and leaves nothing free.
    void SetOverrideFrames(bool override, const CTransform& frame0, const CTransform& frame1);

protected:
    IGDTObject* Datum(int level) const { return m_datums[level]; }
    // Forgets a dying datum without calling back into it.
    void DropDatum(IGDTObject* dying);

private:
    void SetDatum(int level, IGDTObject* datum);
    IGDTObject* m_datums[3] = {nullptr, nullptr, nullptr};

protected:
    bool m_override = false;
    CTransform m_overrideFrames[2];
};

// The datum reference frame of one tolerance evaluation: both passes' frames, the degrees of
// freedom the datums leave free and the datum shift that datum features of size allow.
class CDatumEvaluator : public IDatumEvaluator
{
public:
    CDatumEvaluator() = default;
    // Copies frames, flags and entries; owns no pattern.
    CDatumEvaluator(const CDatumEvaluator& other);
    ~CDatumEvaluator() override;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    // Forgets frame 1.
    bool Reset() override;
    void ReleaseObject(IGDTObject* dying) override;
    void CollectReferences(std::vector<IGDTObject*>& out) override;

    bool EvaluatePass(int pass) override;
    int EvaluateBothPasses() override;
    bool IsPass0Done() override { return m_passDone[0]; }
    bool IsPass1Done() override { return m_passDone[1]; }
    bool EvaluateTolerance(IGDTWithDatums& tolerance) override;
    CTransform GetFrame0() override { return m_frames[0]; }
    CTransform GetFrame1() override { return m_frames[1]; }
    void SetFrame0(const CTransform& frame) override { m_frames[0] = frame; }
    void SetFrame1(const CTransform& frame) override { m_frames[1] = frame; }
    bool GetDOFFlags(bool flags[6]) override;
    double GetDatumShift(CTransform& candidate) override;
    double GetMaxEntryExcess(const CTransform& candidate) override;
    void SetOrientationOnlyDatums(bool primary, bool secondary, bool tertiary) override;
    bool HasDatumShift() override;
    bool CanFitDatumShift() override;
    void ComputeShiftTransform(const CPoint& point, const CVector& direction, const CUnitVector& dir1,
                               const CUnitVector& dir2, const CTransform& current, CTransform& result) override;
    void GetDatumShiftVector(const CVector& direction, const CUnitVector& dir1, const CUnitVector& dir2,
                             const CTransform& candidate, CVector& result) override;
    bool FitDatumShift(CTransform& result) override;
    bool CheckDatumModifiers(IGDTWithDatums& tolerance) override;
    void GetEntryExcesses(const CTransform& candidate, std::vector<IGDTObject*>& features,
                          std::vector<double>& excesses) override;

    // The evaluator owns the pattern standing as that datum and deletes the one held before.
    void SetPrimaryPattern(CGDTPattern* pattern) { AdoptPattern(0, pattern); }
    void SetSecondaryPattern(CGDTPattern* pattern) { AdoptPattern(1, pattern); }
    void SetTertiaryPattern(CGDTPattern* pattern) { AdoptPattern(2, pattern); }

    void GetDatumKinds(int& primary, int& secondary, int& tertiary) const;
    void GetCombinationCase(int& combination, bool& axisParallel) const;

    // The combination case of the kinds (0 to 3 after patterns resolve) with the degrees of
    // freedom left free, or -1 after one error record.
    int ClassifyDatumCombination(int primary, int secondary, int tertiary, bool flags[6]);
    bool ComputePass(int pass);
    bool ComputeDatumFrame(int pass, int combination);
    // Sets the datum kinds from the nominal (pass 0) or actual definitions.
    bool ValidateDatums();
    bool ValidateActualDatums();
    // The kind of a datum feature by the first datum interface it answers, and whether its nominal
    // definition is usable (error 12), or error 25 when it answers none; a null feature passes.
    bool CheckNominalDatumFeature(IGDTObject* feature, int& kind);
    // Solves the feature when it is not solved, then tests every datum interface it answers
    // (error 13 for each one not usable); the last one gives the kind.
    bool CheckActualDatumFeature(IGDTObject* feature, int& kind);

    // A datum-shift entry in the lists of `precedence` for a datum feature of size the tolerance
    // names at the material condition, when it has an allowance; a pattern adds its members one by
    // one, up to the first that fails. Error 50 for any other feature. The secondary and tertiary
    // datums count only the feature's own tolerances to exactly the same datums.
    bool CollectDatumShift(IGDTWithDatums& tolerance, int precedence, int materialCondition, IGDTObject* feature,
                           std::vector<double>& radii, std::vector<IGDTObject*>& features,
                           std::vector<std::vector<CPoint>>& points);
    bool CheckDatumFeatureOfSize(IGDTWithDatums& tolerance, IGDTObject* feature, int materialCondition);
    // With custom freedoms: the scale of each axis at least the farthest constructed point of a
    // datum feature from that axis of the actual frame.
    void RaiseScalesToDatumPoints(IGDTWithDatums& tolerance);
    // Frees what the datum of `level` constrains beyond the datums above it: it may shift.
    void ReleaseShiftedFreedoms(int level);
    // The reference points of an entry of that kind, in frame-1 coordinates; none when the
    // feature cannot give them. Always true.
    bool AppendDatumFeaturePoints(IGDTObject* feature, int kind, std::vector<CPoint>& points);

    // How far one entry, or the worst entry of one datum, lies beyond its allowance under the
    // candidate; -9.999999e100 when it yields nothing.
    double GetEntryExcess(const CTransform& candidate, int level, double radius, IGDTObject* feature,
                          const std::vector<CPoint>& points);
    double GetDatumExcess(const CTransform& candidate, int level);

    // Limit the shift vector along d by the datum's entries of one kind; see GetDatumShiftVector.
    void ApplyPointShiftLimit(const CVector& d, const CUnitVector& dir1, const CUnitVector& dir2,
                              const CTransform& candidate, CVector& shift, int mode, const CDatumShiftEntries& entries);
    CPoint ApplyAxisShiftLimit(const CVector& d, const CUnitVector& dir1, const CUnitVector& dir2,
                               const CTransform& candidate, CVector& shift, int mode,
                               const CDatumShiftEntries& entries);
    void ApplyPlaneShiftLimit(const CVector& d, const CUnitVector& dir1, const CUnitVector& dir2,
                              const CTransform& candidate, CVector& shift, int mode, const CDatumShiftEntries& entries);

    const CDatumShiftEntries& GetShiftEntries(int level) const { return m_shift[level]; }

private:
    void AdoptPattern(int level, CGDTPattern* pattern);
    bool ValidateKinds(bool actual);
    bool ComputeFrameCase0(int pass);
    bool ComputeFrameCase11(int pass);
    bool ComputeFrameCase12(int pass);
    bool ComputeFrameCase13(int pass);
    bool ComputeFrameCase14(int pass);
    bool ComputeFrameCase15(int pass);
    bool ComputeFrameCase16(int pass);
    bool ComputeFrameCase17(int pass);
    bool ComputeFrameCase18(int pass);
    bool ComputeFrameCase19(int pass);
    bool ComputeFrameCase110(int pass);
    bool ComputeFrameCase111(int pass);
    bool ComputeFrameCase112(int pass);
    bool ComputeFrameCase113(int pass);
    bool ComputeFrameCase114(int pass);
    // Frames whose origin and Z a primary point and its secondary, or a primary axis and a
    // secondary point, fix: the turn about Z kept near the nominal frame's; X toward the point of
    // a level; X along the tertiary plane; X by the tertiary axis's direction, or its position
    // when it runs along Z.
    bool PointFreeTurnFrame(int pass, int primaryKind, int secondaryKind);
    bool PointTowardFrame(int pass, int primaryKind, int secondaryKind, int towardLevel);
    bool PointAndPlaneFrame(int pass, int primaryKind, int secondaryKind);
    bool PointAxisFrame(int pass, int primaryKind, int secondaryKind);
    bool ComputeFrameCase21(int pass);
    bool ComputeFrameCase22(int pass);
    bool ComputeFrameCase23(int pass);
    bool ComputeFrameCase24(int pass);
    bool ComputeFrameCase25(int pass);
    bool ComputeFrameCase26(int pass);
    bool ComputeFrameCase27(int pass);
    bool ComputeFrameCase28(int pass);
    bool ComputeFrameCase29(int pass);
    bool ComputeFrameCase210(int pass);
    bool ComputeFrameCase211(int pass);
    bool ComputeFrameCase212(int pass);
    bool ComputeFrameCase213(int pass);
    bool ComputeFrameCase214(int pass);
    bool ComputeFrameCase215(int pass);
    bool ComputeFrameCase216(int pass);
    bool ComputeFrameCase217(int pass);
    bool ComputeFrameCase218(int pass);
    bool ComputeFrameCase219(int pass);
    bool ComputeFrameCase220(int pass);
    // The secondary plane refit with its normal along the measured axis.
    CPlane RefitSecondarySquareTo(const CLine& axis);
    bool ComputeFrameCase31(int pass);
    bool ComputeFrameCase32(int pass);
    bool ComputeFrameCase33(int pass);
    bool ComputeFrameCase34(int pass);
    bool ComputeFrameCase35(int pass);
    bool ComputeFrameCase36(int pass);
    bool ComputeFrameCase37(int pass);
    bool ComputeFrameCase38(int pass);
    bool ComputeFrameCase39(int pass);
    bool ComputeFrameCase310(int pass);
    bool ComputeFrameCase311(int pass);
    bool ComputeFrameCase312(int pass);
    bool ComputeFrameCase313(int pass);
    bool ComputeFrameCase314(int pass);
    // The secondary axis refit along its nominal direction carried into the actual orientation.
    CLine RefitSecondaryAxis(const FrameStages::NominalFrame& nominal, const CVector& direction,
                             const CTransform& orientation);
    bool ComputeFrameCase315(int pass);
    bool ComputeFrameCase316(int pass);
    bool ComputeFrameCase317(int pass);
    bool ComputeFrameCase318(int pass);
    // The secondary plane refit square to the actual primary, as the nominal planes stand.
    CPlane RefitSecondaryPlane(const FrameStages::NominalFrame& nominal, const CVector& normal, const CPlane& primary,
                               const CTransform& orientation);
    // The origin that the tertiary gives on the line where the primary and secondary planes meet,
    // from the nominal or the actual definitions (with the secondary refit, and the nominal frame
    // and actual orientation to refit the tertiary); false when it has none.
    using PlanesOrigin =
        std::function<bool(bool actual, const CPlane& primary, const CPlane& secondary, const CLine& line,
                           const FrameStages::NominalFrame& nominal, const CTransform& orientation, CPoint& origin)>;
    bool ComputeTwoPlaneFrame(int pass, bool tertiaryUsable, const PlanesOrigin& originOf);
    // Stores a built frame with its pass flag.
    bool StoreFrame(int pass, const CTransform& frame, bool built = true);
    // Pass 0 of a two-stage frame: the nominal frame, the identity when it was not built, with its
    // built flag; the pass is done either way.
    bool StoreNominalFrame(const FrameStages::NominalFrame& nominal);
    // The candidate replaced by the frame at its image of the origin, clocked towards the datum
    // point, for the combinations whose clocking the datum shift decides.
    bool Reclocks() const;
    // The reference point of an entry in candidate coordinates.
    CPoint InCandidate(const CPoint& stored, const CTransform& candidate) const;

    CTransform m_frames[2];
    bool m_passDone[2] = {false, false};
    FreedomFlags m_free = {true, true, true, true, true, true};
    int m_combination = -1;
    bool m_axisParallel = false;
    CPoint m_datumPoint;
    std::array<double, 12> m_limits{};
    bool m_limitsInForce = false;
    int m_kinds[3] = {NoDatum, NoDatum, NoDatum};
    CDatumShiftEntries m_shift[3];
    CGDTPattern* m_patterns[3] = {nullptr, nullptr, nullptr};
    double m_rotationScale[3] = {1.0, 1.0, 1.0};
};

} // namespace GDTAnalysis
