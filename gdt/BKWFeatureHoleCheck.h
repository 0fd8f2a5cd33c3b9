#pragma once
// The program's own check of one circular hole (or a pin puck standing in it): the measured points
// are sorted by a hole filter into face and wall points, the face plane and the hole circle are
// fitted, and the result is kept as the measured hole.
#include "gdt/BKWFeatureCheckBase.h"
#include "gdt/HoleFeature.h"
#include "gdt/HoleFilter.h"

#include <memory>

class HoleTolerance;
class ReportOptionsHoleCheck;

class BKWFeatureHoleCheck : public BKWFeatureCheckBase
{
    DECLARE_SERIAL(BKWFeatureHoleCheck)
public:
    // The measurement method.
    enum { SurfaceAndHoleProbing = 0, PinPuckMeasurement = 1 };

    BKWFeatureHoleCheck();
    ~BKWFeatureHoleCheck() override;

    // The common settings and kind, both holes, the filter, the method, the report switches and
    // the tolerance; not the point lists.
    BKWFeatureHoleCheck& Assign(const BKWFeatureHoleCheck& other);
    // Assign when the other is a hole feature check; otherwise 0 and nothing changes.
    BKWFeatureCheckBase* CopySettingsFrom(const BKWFeatureCheckBase* other) override;

    // The kind's common part, version byte 5, both holes, the filter, the method, the report
    // options and the tolerance; older versions stop earlier.
    void Serialize(CArchive& ar) override;
    // "Hole Feature Properties", modal; Cancel undoes whatever it changed.
    void ShowProperties() override;
    void EditTolerance() override;
    // Sorts the gathered points into face, wall and unassigned points.
    void AssociatePointsToFeatures() override;
    void ScaleLengths(double factor) override;
    // 1 with the measured hole fitted; 0 with messages when too few points lay on the face or wall.
    int Evaluate() override;
    void BuildPropertyStore(int argument) override;
    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override;
    // 1 once after each change of the method (the filter's rows depend on it).
    int PropertiesOutOfDate() override;
    UINT GetPropertyBitmapId(const CExtPropertyValue* value) const override;
    // "Hole Check Details": the title only.
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;
    // "Hole Check Summary": nominal, actual and deviation rows chosen by the report options, the
    // point counts, and the messages while the check is not evaluated.
    bool HasDetailReportTable() override { return true; }
    bool GetDetailReportTable(GReportTable& table) override;

    HoleFeature& GetNominalHole() { return m_nominalHole; }
    const HoleFeature& GetMeasuredHole() const { return m_measuredHole; }
    HoleFilter& GetFilter() { return m_filter; }
    HoleTolerance& GetTolerance() { return *m_tolerance; }
    ReportOptionsHoleCheck& GetReportOptions() { return *m_reportOptions; }
    // The tree command "Report Options": the options' dialog on this item's options.
    void ShowReportOptions() override;
    int GetHoleCheckType() const { return m_holeCheckType; }
    void SetHoleCheckType(int type) { m_holeCheckType = type; }
    const BKWObArray<PointBucketPoint>& GetFacePoints() const { return *m_facePoints; }
    const BKWObArray<PointBucketPoint>& GetHolePoints() const { return *m_holePoints; }
    int IsEvaluated() const { return m_pointsAssociated; }
    CBKWPropertyStore* GetHoleStore() const { return m_holeStore.Get(); }

private:
    void DefineHoleProperties();
    // Fits the face plane, then the circle of the wall points projected onto it.
    int EvaluateSurfaceAndHole();
    // Fits the circle of the pin puck's wall points as measured.
    int EvaluatePinPuck();
    // Fits the circle started at the nominal hole and keeps it as the measured hole.
    int FitCircle(const BKWObArray<PointBucketPoint>& points, const std::vector<Vector>& positions, bool pinPuck);

    std::unique_ptr<ReportOptionsHoleCheck> m_reportOptions;
    std::unique_ptr<HoleTolerance> m_tolerance;
    HoleFeature m_nominalHole;
    HoleFeature m_measuredHole;
    std::unique_ptr<BKWObArray<PointBucketPoint>> m_facePoints;
    std::unique_ptr<BKWObArray<PointBucketPoint>> m_holePoints;
    HoleFilter m_filter;
    int m_holeCheckType = SurfaceAndHoleProbing;
    CBKWPropertyStoreHolder m_holeStore;
    int m_typeAtLastQuery = -1;
};
