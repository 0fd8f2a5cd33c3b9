#pragma once
// The program's own wall-thickness check: points measured on one side (primary) are paired with
// the points of the other side (secondary) nearest to the nominal surface's normal line, and the
// minimum, largest, average and RMS thickness errors are judged against four tolerances.
#include "document/settings/Tolerance.h"
#include "gdt/BKWFeatureCheckBase.h"
#include "olmarek/Transform.h"

#include <array>

class BKWCheckThickness : public BKWFeatureCheckBase
{
    DECLARE_SERIAL(BKWCheckThickness)
public:
    enum Statistic { Min = 0, Max = 1, Avg = 2, RMS = 3 };

    // One matched primary point.
    class ThicknessResult : public CObject
    {
    public:
        PointBucketPoint Primary;
        PointBucketPoint Secondary;
        double Thickness = 0.0;
        double Error = 0.0; // thickness minus nominal thickness
    };

    BKWCheckThickness();

    // The base's settings, the applied symmetric switch, the four tolerances and the radial
    // limit; not the property switch nor the results. Nothing for the check itself.
    virtual BKWCheckThickness* CopyFrom(const BKWCheckThickness* other);

    // The own-check part, version byte 1, the applied symmetric switch, the radial limit (from
    // version 1) and the four tolerances; the grid's switch takes the applied one's value.
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override;
    // The nearest point of the features' faces, each face id queried on its own.
    bool FindClosestFeaturePoint(const Vector& point, double& distance, Vector& closest, Vector& normal,
                                 int& onEdge) override;
    // 1 when the points were paired (status passed, failed, or incomplete without a pair); 0
    // with the reasons in the messages.
    int Evaluate() override;
    void BuildPropertyStore(int argument) override;
    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override;
    // Also 1 when the symmetric switches differ or a tolerance is not in the form of the applied
    // switch (which it is brought into).
    int PropertiesOutOfDate() override;
    void UpdateAnnotation(AnnotationTextRecord& record) override;
    // "BKW Thickness Details": every pair, then every primary point without one.
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;
    // "BKW Thickness Results": messages, nominal, the toleranced statistics and the alignment.
    bool HasDetailReportTable() override { return true; }
    bool GetDetailReportTable(GReportTable& table) override;

    Tolerance& GetTolerance(Statistic statistic) { return m_tolerances[size_t(statistic)]; }
    int GetSymmetric() const { return m_symmetric; }
    void SetSymmetric(int symmetric) { m_symmetric = symmetric; }
    int GetSymmetricProperty() const { return m_symmetricProperty; }
    void SetSymmetricProperty(int symmetric) { m_symmetricProperty = symmetric; }
    double GetOppositePtMaxRadialDistance() const { return m_oppositePtMaxRadialDistance; }
    void SetOppositePtMaxRadialDistance(double distance) { m_oppositePtMaxRadialDistance = distance; }
    double GetNominalThickness() const { return m_pickedValue; }
    void SetNominalThickness(double thickness) { m_pickedValue = thickness; }

    const BKWObArray<ThicknessResult>& GetResults() const { return m_results; }
    const BKWObArray<PointBucketPoint>& GetUnmatchedPoints() const { return m_unmatched; }
    // The error statistics (Statistic order), then the thickness statistics.
    double GetErrorStatistic(Statistic statistic) const { return m_errorStatistics[size_t(statistic)]; }
    double GetThicknessStatistic(Statistic statistic) const { return m_thicknessStatistics[size_t(statistic)]; }
    const Transform& GetAlignmentTransform() const { return m_alignmentTransform; }
    int IsAligned() const { return m_aligned; }

private:
    // The check's own rows after the copied ones.
    void DefineThicknessProperties();
    // Pairs the gathered points and fills the results and the unmatched points.
    void PairPoints(const BKWObArray<PointBucketPoint>& primary, const BKWObArray<PointBucketPoint>& secondary);
    void ComputeStatistics();

    int m_symmetric = 1;
    std::array<Tolerance, 4> m_tolerances;
    double m_oppositePtMaxRadialDistance = 0.0;
    CBKWPropertyStoreHolder m_thicknessStore;
    int m_symmetricProperty = 1;
    BKWObArray<ThicknessResult> m_results;
    BKWObArray<PointBucketPoint> m_unmatched;
    std::array<double, 4> m_errorStatistics{};
    std::array<double, 4> m_thicknessStatistics{};
    Transform m_alignmentTransform;
    int m_aligned = 0;
};
