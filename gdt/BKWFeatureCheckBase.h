#pragma once
// Base of the program's own feature checks (hole position, points to objects, thickness): the
// check kind, stored after the common part.
#include "gdt/FeatureCheckBase.h"

class GReportTable;

class BKWFeatureCheckBase : public FeatureCheckBase
{
    DECLARE_SERIAL(BKWFeatureCheckBase)
public:
    // Check kinds.
    enum { HolePosition = 1, PointsToObjects = 2, Thickness = 3 };

    BKWFeatureCheckBase();
    // The common settings and the kind.
    BKWFeatureCheckBase& operator=(const BKWFeatureCheckBase& other);

    // The common part, version byte 1 and the kind; version 0 carried no kind.
    void Serialize(CArchive& ar) override;
    int Evaluate() override { return FeatureCheckBase::Evaluate(); }
    int UsesDatumReferenceFrame() override { return 1; }
    // The common texts; the symbol becomes the program's own check symbol.
    void UpdateAnnotation(AnnotationTextRecord& record) override;
    // The own-check store: a copy of the common store, which the kinds with settings of their own
    // copy in turn.
    void BuildPropertyStore(int argument) override;
    bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument) override;

    // The other check's common settings and kind; no class test.
    virtual BKWFeatureCheckBase* CopySettingsFrom(const BKWFeatureCheckBase* other);
    // The picture that illustrates a row of the check's grid; 0 for none.
    virtual UINT GetPropertyBitmapId(const CExtPropertyValue* value) const;

    void GetDatumFitStatistics(int compartment, double& largest, double& average, double& deviation) const;

    int GetCheckKind() const { return m_checkKind; }

    // Appends "need measurements for Datum" with the name of every datum whose bucket is empty.
    void AddMessagesForDatumsWithoutPoints();
    // The datum alignment an evaluation works in: the identity without datums; with them the fit's
    // transform and the residual statistics, or the identity with "Datum Alignment Failed" appended.
    void AlignForEvaluation(Transform& transform, int& aligned);

    // An angle in radians as the deviation angles of the own checks show it: degrees folded onto
    // the undirected angle from 0 to 90.
    static double FoldedDegrees(double radians);
    // The same fold of an angle already in degrees; 359 and -359 both fold to 1.
    static double FoldAngle(double degrees);

protected:
    friend class FeatureCheckBase; // its property grid edits the check kind
    int m_checkKind = 0;
    // The store that the kinds without settings of their own show.
    CBKWPropertyStoreHolder m_ownCheckStore;

    // Shows a store in the grid as every layer does: variables shown, grid as owner.
    static bool ShowStore(CBKWPropertyStore& store, CExtPropertyGridCtrl& grid);
    // The datum alignment block of a results table from row on: its title, the alignment's motion
    // in the working frame, the compartments (their labels, or their datums' names) and the residual
    // statistics of each.
    void AddDatumAlignmentRows(GReportTable& table, int& row, const Transform& alignment, bool tierNames = false) const;
};
