#pragma once
// Base of the GD&T checks: a feature check whose tolerance the GD&T engine evaluates in the
// check's datum reference frame. Each check class builds its engine tolerance and reads the
// engine's results back into GDTResult records and the check's result fields.
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTResult.h"
#include "gdt/PointMotionTracker.h"
#include "gdtengine/model/Transform.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Transform.h"

#include <map>
#include <utility>
#include <vector>

namespace GDTAnalysis
{
class CGDTDatum;
class CGDTPattern;
class IGDTAnnotation;
class IGDTDatum;
class IGDTFeature;
class IGDTWithDatums;
} // namespace GDTAnalysis
class DatumBase;
class DatumList;

class GDTCheckBase : public FeatureCheckBase
{
    DECLARE_SERIAL(GDTCheckBase)
public:
    // The concrete class of a check.
    enum GDTCheckKind {
        Base = 0,
        Angularity = 1,
        Perpendicularity = 2,
        Parallelism = 3,
        Diameter = 4,
        Radius = 5,
        Circularity = 6,
        Concentricity = 7,
        Cylindricity = 8,
        DistanceBetween = 9,
        Straightness = 10,
        SurfaceProfile = 11,
        SurfaceProfileComposite = 12,
        Flatness = 13,
        TruePosition = 14,
        TruePositionComposite = 15,
        AngleBetween = 16,
    };
    enum EvaluationMode { OrdinaryCheck = 1, DatumAlignment = 2, SurfaceDatumAlignment = 3 };
    // The version this program writes; a later one reads as this one.
    static constexpr BYTE ArchiveVersion = 5;

    // Iterations of one evaluation at most.
    static constexpr int MaxIterations = 10;

    GDTCheckBase() { m_checkFamily = 1; }
    GDTCheckBase(const GDTCheckBase&) = delete;
    GDTCheckBase& operator=(const GDTCheckBase&) = delete;
    ~GDTCheckBase() override;

    // The feature check's part, then version 5 and nothing more; older versions carry a
    // dropped double, a datum bucket and a feature list.
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override { name = BKWLang.Get("Base GD&T Check"); }
    // Fills the datum and status texts, then one measured line per tier.
    void UpdateAnnotation(AnnotationTextRecord& record) override;
    // The check's points go to the bucket of the nearest feature (moved by the point transform).
    void AssociatePointsToFeatures() override;
    // Evaluates the tolerance through the engine in iterations until the datum fit settles;
    // nonzero with results and no message in the check's messages. The operator can stop it
    // between iterations.
    int Evaluate() override;
    // One iteration; nonzero when another is wanted.
    int EvaluateIteration();
    // Builds the check's engine feature, tolerance and datum labels; nonzero on success.
    int PrepareEngineObjects(bool first);
    void ReleaseEngineObjects();
    // Reads the results of a successful engine evaluation; nonzero when another iteration is wanted.
    int ProcessIterationResults(GDTAnalysis::IGDTAnnotation* tolerance);
    // Each record of the engine's error list as "text [GD&T]".
    static void CollectEngineMessages(CStringArray& messages);
    // The engine's frame in job units, normalised.
    static Transform ConvertEngineTransform(const GDTAnalysis::CTransform& frame);

    // The feature check's sheet copied into the check's own store, which the check classes copy
    // in turn before adding their tolerance entries; the grid shows the own store.
    void BuildPropertyStore(int argument) override;
    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override;
    CBKWPropertyStore* GetCheckPropertyStore() const { return m_checkStore.Get(); }

    // Report tables: the feature results, the check results, and for the lower tier the check
    // results (HasLowerTier) and the feature results (IsComposite).
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;
    bool HasDetailReportTable() override { return true; }
    bool GetDetailReportTable(GReportTable& table) override;

    virtual bool IsComposite() const { return false; }
    virtual bool AddFeatureResultsToReport(GReportTable& table);
    virtual bool HasLowerTier() const { return false; }
    virtual bool AddCheckResultsToReport(GReportTable& table);
    // Under the developer option GDTDEBUG: the debug objects of the check's datums and features in
    // the job, and the number of features; nothing and 0 otherwise.
    virtual int CreateDebugObjects();
    // 0 ends the iteration; the check adds its message first.
    virtual int PrepareFeatureSets() { return 1; }
    // A new engine tolerance of the check's kind with its values, or none; the base traces the
    // check and its features under the developer option GDTLOGGING.
    virtual GDTAnalysis::IGDTAnnotation* CreateEngineTolerance(CStringArray& messages);
    // Reads the frames, the measured value (engine units) and the per-feature results after an
    // evaluation; the base clears the outputs and answers whether a tolerance was given.
    virtual bool ReadEngineResults(GDTAnalysis::IGDTAnnotation* tolerance, GDTAnalysis::CTransform& nominalFrame,
                                   GDTAnalysis::CTransform& actualFrame, GDTAnalysis::CTransform& fitTransform,
                                   double& measured);
    virtual void RestoreFeatureSets() {}
    // The texts of the upper and lower tier's tolerance compartment.
    virtual void GetToleranceText(CString& upper, CString& lower) const;

    // Files a result under the check's feature whose identifier is the engine feature's; a result
    // whose feature the check does not hold is deleted.
    void FileFeatureResult(GDTResult* result, GDTAnalysis::IGDTFeature* feature);
    void FileLowerTierResult(GDTResult* result, GDTAnalysis::IGDTFeature* feature);
    static CString FormatValue(double value);
    static CString FormatValueWithModifier(double value, const CString& modifier);

    int GetCheckKind() const { return m_checkKind; }
    int GetEvaluationMode() const { return m_evaluationMode; }
    void SetEvaluationMode(int mode) { m_evaluationMode = mode; }
    double GetMeasuredValue() const { return m_measuredValue; }
    bool HasOutOfTolerance() const { return m_hasOutOfTolerance != 0; }
    double GetOutOfTolerance() const { return m_outOfTolerance; }
    void SetStatus(FeatureCheckStatus status) { m_status = status; }
    bool HasLowerTierOutOfTolerance() const { return m_lowerTierHasOutOfTolerance != 0; }
    double GetLowerTierMeasuredValue() const { return m_lowerTierMeasuredValue; }
    double GetLowerTierOutOfTolerance() const { return m_lowerTierOutOfTolerance; }
    int HasValidResults() const { return m_pointsAssociated; }
    const Transform& GetPointTransform() const { return m_pointTransform; }
    void SetPointTransform(const Transform& transform) { m_pointTransform = transform; }
    void SetKeepPointTransform(int keep) { m_keepPointTransform = keep; }
    const Transform& GetNominalDatumFrame() const { return m_nominalDatumFrame; }
    const Transform& GetActualDatumFrame() const { return m_actualDatumFrame; }
    const Transform& GetFitTransform() const { return m_fitTransform; }
    bool HasOverrideFrame() const { return m_overrideFrame != 0; }
    void SetOverrideFrame(const GDTAnalysis::CTransform& nominal, const GDTAnalysis::CTransform& actual);
    double GetPreviousMaxMotion() const { return m_previousMaxMotion; }
    // Per datum, in datum order: (point name, residual) of its measured points.
    const auto& GetDatumResiduals() const { return m_datumResiduals; }

protected:
    friend class FeatureCheckBase; // its property grid edits the check kind
    // A value in the current job's number format.
    static CString FormatNumber(double value);
    // A length from the job's units into the engine's, and back.
    static double ToEngineUnits(double length);
    static double ToJobUnits(double length);
    // The start of a check's reading: the base reading, `measured` from the tolerance, then the
    // tolerance's answer to `typeId`; null when there is no tolerance or no answer.
    GDTAnalysis::IGDTAnnotation* BeginEngineResults(GDTAnalysis::IGDTAnnotation* tolerance, int typeId,
                                                    GDTAnalysis::CTransform& nominalFrame,
                                                    GDTAnalysis::CTransform& actualFrame,
                                                    GDTAnalysis::CTransform& fitTransform, double& measured);
    // A result of an engine record's value and excess, both converted by `convert`: passed when
    // there is no excess (a NaN excess fails).
    template <class Convert> static GDTResult* NewExcessResult(double value, double excess, Convert convert)
    {
        auto* result = new GDTResult;
        result->m_value = convert(value);
        result->m_status = excess <= 0.0 ? passed : failed;
        result->m_hasOutOfTolerance = 1;
        result->m_outOfTolerance = convert(excess);
        return result;
    }
    // A result whose value is the check's measured value gives the check its out-of-tolerance
    // amount; a later equal one overwrites an earlier.
    void NoteMeasuredRecord(const GDTResult& result, double measuredInJobUnits)
    {
        if (result.m_value != measuredInJobUnits)
            return;
        m_hasOutOfTolerance = 1;
        m_outOfTolerance = result.m_outOfTolerance;
    }
    // The datum frames and best fit of a tolerance evaluated in the check's datum reference frame.
    template <class Evaluated>
    void TakeDatumFrames(Evaluated& evaluated, GDTAnalysis::CTransform& nominalFrame,
                         GDTAnalysis::CTransform& actualFrame, GDTAnalysis::CTransform& fitTransform)
    {
        nominalFrame = evaluated.GetDatumFrame();
        actualFrame = evaluated.GetActualDatumFrame();
        fitTransform = evaluated.GetBestFitTransform();
        m_datumFrameFlag = 1;
    }
    void FileResult(GDTResult* result, GDTAnalysis::IGDTFeature* feature, bool lowerTier);

    int BuildEngineFeature();
    int AttachDatums();
    // One label per datum reference of the list, with its modifier code and its owner, the datum
    // that builds its feature; 0 when a datum fails.
    int BuildDatumLabels(const DatumList& list, std::vector<GDTAnalysis::CGDTDatum*>& labels, std::vector<int>& codes,
                         std::map<GDTAnalysis::CGDTDatum*, DatumBase*>& owners);
    static std::vector<GDTAnalysis::IGDTDatum*>
    CollectDatumInterfaces(const std::vector<GDTAnalysis::CGDTDatum*>& labels);
    void ReleaseDatumLabels();
    // The datums' residuals and the tier statistics of the final iteration.
    void ComputeDatumResiduals();
    void DeleteFeatureResults();
    GDTAnalysis::IGDTWithDatums* FindDatumInterface() const;
    bool AllDependenciesPooled();

    // The report tables of either tier.
    void AddFeatureTables(GReportTable& table, bool lowerTier);
    void AddCheckTables(GReportTable& table, bool lowerTier);
    void AddFeatureSummary(GReportTable& table, int& row, const GDTResult& result) const;
    // `results` are the feature's results of the table's tier, shown point by point by a surface
    // profile; in the upper tier a surface feature's edge points are marked instead.
    void AddPointRows(GReportTable& table, int& row, const GDTFeatureBase& feature, const PointWithOffsetBucket& bucket,
                      const BKWObArray<GDTResult>& results, bool lowerTier) const;
    void AddDatumAlignmentRows(GReportTable& table, int& row) const;
    void AddToleranceRows(GReportTable& table, int& row, bool lowerTier);
    void AddFitResidualRows(GReportTable& table, int& row, bool lowerTier);
    // The check's type name, translated.
    CString GetTypeNameText() const;

    CBKWPropertyStore::CBKWPropertyStoreHolder m_checkStore;
    int m_checkKind = Base;
    int m_evaluationMode = OrdinaryCheck;
    DatumBucket m_alignmentDatums;
    int m_overrideFrame = 0;
    GDTAnalysis::CTransform m_overrideNominalFrame;
    GDTAnalysis::CTransform m_overrideActualFrame;
    PointMotionTracker m_motionTracker;
    double m_previousMaxMotion = 0.0;
    int m_datumFrameFlag = 0;
    Transform m_pointTransform;
    int m_keepPointTransform = 0;
    Transform m_nominalDatumFrame;
    Transform m_actualDatumFrame;
    Transform m_fitTransform;
    // Per datum, in datum order: (point name, residual) of its measured points.
    std::vector<std::pair<CString, std::vector<std::pair<CString, double>>>> m_datumResiduals;
    double m_measuredValue = 0.0;
    int m_hasOutOfTolerance = 0;
    double m_outOfTolerance = 0.0;
    double m_lowerTierMeasuredValue = 0.0;
    int m_lowerTierHasOutOfTolerance = 0;
    double m_lowerTierOutOfTolerance = 0.0;

    // Engine objects of the current iteration.
    GDTAnalysis::IGDTAnnotation* m_engineTolerance = nullptr;
    GDTAnalysis::IGDTFeature* m_engineFeature = nullptr;
    GDTAnalysis::CGDTPattern* m_enginePattern = nullptr;
    // Primary, secondary and tertiary.
    std::vector<GDTAnalysis::CGDTDatum*> m_datumLabels[3];
    std::map<GDTAnalysis::CGDTDatum*, DatumBase*> m_labelOwners;
    GDTAnalysis::IGDTWithDatums* m_datumInterface = nullptr;
};
