#pragma once
// The program's own check of hole positions: its cylinder features are the nominal holes, its
// plane features the faces they are drilled into. The measured points, aligned to the datums, are
// sorted per hole by a hole filter; each hole gets a fitted face plane and an actual cylinder, and
// nine errors (position, size, orientation) judged against nine tolerances.
#include "document/settings/Tolerance.h"
#include "gdt/BKWFeatureCheckBase.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/GDTFeaturePlane.h"
#include "olmarek/Transform.h"

#include <array>

class BKWCheckHole : public BKWFeatureCheckBase
{
    DECLARE_SERIAL(BKWCheckHole)
public:
    // The nine characteristics, in the order of the errors and tolerances.
    enum Characteristic { Magnitude, X, Y, Z, RadialMagnitude, ThetaAngle, PhiAngle, Diameter, NormalAngle };
    static constexpr int CharacteristicCount = NormalAngle + 1;

    // What one cylinder feature received and gave in the last association or evaluation.
    class HoleResult : public CObject
    {
    public:
        // Error 0 to 7; any other index gives the normal angle.
        double GetError(int index) const;

        BKWObArray<PointBucketPoint> HolePoints;    // aligned coordinates
        BKWObArray<PointBucketPoint> SurfacePoints; // aligned coordinates
        GDTFeatureCylinder NominalCylinder;
        int ActualComputed = 0;
        GDTFeatureCylinder ActualCylinder;
        int HasNominalPlane = 0;
        GDTFeaturePlane NominalPlane;
        int ActualPlaneFitted = 0;
        GDTFeaturePlane ActualPlane;
        std::array<double, CharacteristicCount> Errors{};
    };

    BKWCheckHole();
    // The common part, the symmetric switch, the nine tolerances and the four hole settings.
    BKWCheckHole& operator=(const BKWCheckHole& other);
    virtual void CopyFrom(const BKWCheckHole& other) { *this = other; }

    // The kind's common part, version byte 4, the symmetric switch, the four settings and the nine
    // tolerances; versions below 4 carried nine "enabled, a, b" records after the switch.
    void Serialize(CArchive& ar) override;
    void GetTypeName(CString& name) const override;
    // Rebuilds the records: the gathered points, aligned, sorted into each hole's wall and face points.
    void AssociatePointsToFeatures() override;
    // 1 when the status became passed or failed; 0 with the reasons in the messages.
    int Evaluate() override;
    void UpdateAnnotation(AnnotationTextRecord& record) override;
    // The common drawing, then each hole's filter volume when asked for.
    void DrawFeatures(CTView* view) override;

    // Property grid (BKWCheckHoleProperties.cpp): the kind's common store, then the tolerances.
    void BuildPropertyStore(int argument) override;
    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override;
    // Applies a pending symmetric switch, then adds "SymmetricTolerances" and the nine tolerance rows.
    void DefineToleranceProperties();
    // Also 1 when the symmetric switches differ or a tolerance was not in its form (it is now).
    int PropertiesOutOfDate() override;

    // Reports (BKWCheckHoleReports.cpp): per hole the features and the errors of the tolerances in
    // use; and the messages, the points per hole and the datum alignment.
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;
    bool HasDetailReportTable() override { return true; }
    bool GetDetailReportTable(GReportTable& table) override;

    Tolerance& GetTolerance(int index) { return m_tolerances[size_t(index)]; }
    const Tolerance& GetTolerance(int index) const { return m_tolerances[size_t(index)]; }
    int GetSymmetric() const { return m_symmetric; }
    void SetSymmetric(int symmetric) { m_symmetric = symmetric; }
    int GetSymmetricProperty() const { return m_symmetricProperty; }
    void SetSymmetricProperty(int symmetric) { m_symmetricProperty = symmetric; }
    int GetShowFilterVolume() const { return m_showFilterVolume; }
    void SetShowFilterVolume(int show) { m_showFilterVolume = show; }
    int GetUseSurfaceForNormal() const { return m_useSurfaceForNormal; }
    void SetUseSurfaceForNormal(int use) { m_useSurfaceForNormal = use; }
    int GetUseSurfaceForZPosition() const { return m_useSurfaceForZPosition; }
    void SetUseSurfaceForZPosition(int use) { m_useSurfaceForZPosition = use; }
    int GetPatternCenterAngles() const { return m_patternCenterAngles; }
    void SetPatternCenterAngles(int use) { m_patternCenterAngles = use; }
    BKWObArray<HoleResult>& GetResults() { return m_results; }
    const Transform& GetAlignmentTransform() const { return m_alignmentTransform; }
    int IsAlignmentValid() const { return m_alignmentValid; }

private:
    // The face plane of a record fitted to its surface points; the nominal cylinder's surface link set.
    void FitSurfacePlane(HoleResult& result);
    // The actual cylinder of a record; false when the engine gave none (the nominal stands in).
    bool BuildActualCylinder(HoleResult& result);
    void ComputeErrors(HoleResult& result, const Vector* patternCentre);

    int m_symmetric = 1;
    std::array<Tolerance, CharacteristicCount> m_tolerances;
    int m_showFilterVolume = 0;
    int m_useSurfaceForNormal = 1;
    int m_useSurfaceForZPosition = 1;
    int m_patternCenterAngles = 1;
    CBKWPropertyStoreHolder m_holeCheckStore;
    int m_symmetricProperty = 1;
    BKWObArray<HoleResult> m_results;
    Transform m_alignmentTransform;
    int m_alignmentValid = 0;
};
