#pragma once
// The program's own check of measured points against nominal objects: each point is projected onto
// the nearest object of the check, and per object three statistics (maximum, average, RMS) of
// seven deviation components are judged against twenty-one tolerances.
#include "document/settings/Tolerance.h"
#include "gdt/BKWFeatureCheckBase.h"
#include "olmarek/Transform.h"

#include <array>

class ObjectCluster;

class BKWCheckPointsToObjects : public BKWFeatureCheckBase
{
    DECLARE_SERIAL(BKWCheckPointsToObjects)
public:
    // The seven deviation components; tolerance 7 * statistic (max, avg, RMS) + component.
    enum Component { Magnitude, X, Y, Z, RadialMagnitude, ThetaAngle, PhiAngle };
    static constexpr int ComponentCount = PhiAngle + 1;
    static constexpr int ToleranceCount = 21; // index 7 * statistic (max, avg, RMS) + component

    // What one object of the check received in the last evaluation.
    class BlobResult : public CObject
    {
    public:
        // Statistic i (0 to 20), 0 for any other index.
        double GetStatistic(int index) const;

        BKWObArray<PointBucketPoint> Points;
        BKWObArray<Vector> MeasuredPositions; // probe-compensated, aligned, world coordinates
        BKWObArray<Vector> NominalPositions;  // projections onto the object
        CStringArray Messages;
        std::array<double, ToleranceCount> Statistics{};
    };

    BKWCheckPointsToObjects();
    // The kind's settings: the common part, the symmetric switch and the tolerances; the grid's
    // switch takes the copied one.
    BKWCheckPointsToObjects& operator=(const BKWCheckPointsToObjects& other);
    virtual void CopyFrom(const BKWCheckPointsToObjects& other) { *this = other; }

    // The kind's common part, version byte 0, the symmetric switch and the 21 tolerances; the grid's
    // switch takes the stored one's value.
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override;
    // 1 when the status became passed or failed; 0 with the reasons in the messages.
    int Evaluate() override;
    void UpdateAnnotation(AnnotationTextRecord& record) override;

    // Property grid (BKWCheckPointsToObjectsProperties.cpp): the kind's common store, then the
    // tolerances, per statistic (max, avg, RMS) the seven components.
    void BuildPropertyStore(int argument) override;
    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override;
    // Applies a pending symmetric switch, then adds "SymmetricTolerances" and the 21 tolerance rows.
    void DefineToleranceProperties();
    // Also 1 when the symmetric switches differ or a tolerance was not in its form (it is now).
    int PropertiesOutOfDate() override;

    // Reports of the last evaluation (BKWCheckPointsToObjectsReports.cpp): one block per object with
    // its statistics, and the messages, the points per object and the datum alignment.
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;
    bool HasDetailReportTable() override { return true; }
    bool GetDetailReportTable(GReportTable& table) override;

    // The worst of one statistic over the objects against its tolerance; false when the
    // tolerance is not used.
    bool FormatWorstResult(Tolerance& tolerance, int statistic, const CString& prefix, CString& value,
                           CString& excess, int& status);

    Tolerance& GetTolerance(int index) { return m_tolerances[size_t(index)]; }
    int GetSymmetric() const { return m_symmetric; }
    void SetSymmetric(int symmetric) { m_symmetric = symmetric; }
    int GetSymmetricProperty() const { return m_symmetricProperty; }
    void SetSymmetricProperty(int symmetric) { m_symmetricProperty = symmetric; }
    BKWObArray<BlobResult>& GetResults() { return m_results; }
    const Transform& GetAlignmentTransform() const { return m_alignmentTransform; }
    int IsAlignmentValid() const { return m_alignmentValid; }

    // The seven component values of one deviation (working-frame coordinates); angles in degrees,
    // folded to 0..90.
    static std::array<double, ComponentCount> Components(const Vector& deviation);

private:
    // Projects the gathered points onto the objects and fills the results; false when an object
    // received no point.
    bool AssignPoints(ObjectCluster& cluster);
    void ComputeStatistics();
    // One statistic row of an object's block when the tolerance is used; clears inTolerance when the
    // value lies outside it.
    static void AddToleranceRow(GReportTable& table, int& row, const Tolerance& tolerance, const CString& label,
                                const BlobResult& result, int statistic, bool& inTolerance);

    int m_symmetric = 1;
    std::array<Tolerance, ToleranceCount> m_tolerances;
    int m_symmetricProperty = 1;
    BKWObArray<BlobResult> m_results;
    Transform m_alignmentTransform;
    int m_alignmentValid = 0;
    CBKWPropertyStoreHolder m_pointsCheckStore;
};
