#pragma once
// The temporary check through which the document aligns a job to its GD&T datums: a surface
// profile check in one of the two alignment modes, whose point transform after the evaluation is
// the alignment transform. It adds its two report tables and its job-log summary.
#include "gdt/GDTCheckSurfaceProfile.h"

class GDTDatumAlignmentCheck : public GDTCheckSurfaceProfile
{
    DECLARE_SERIAL(GDTDatumAlignmentCheck)
public:
    GDTDatumAlignmentCheck() = default;

    // The surface profile part, then a version byte (0; read and not used).
    void Serialize(CArchive& ar) override;
    bool HasReportTable() override { return true; }
    // The deviations: per datum its points and their residuals.
    bool GetReportTable(GReportTable& table) override;
    bool HasDetailReportTable() override { return true; }
    // The summary: fit transform, datums, residual statistics, what the alignment moves.
    bool GetDetailReportTable(GReportTable& table) override;
    // "GD&T Datum Alignment Performed" in the job log, with the datums, the transform, the
    // residuals and the objects and instruments the document moves.
    void LogAlignment();

    // The datums of the surface stage; the datum bucket holds those of the other stage.
    DatumBucket& GetAlignmentDatums() { return m_alignmentDatums; }
    // One entry list per feature, in feature order.
    BKWObArray<PointWithOffsetBucket>& GetFeaturePointSets() { return m_featurePointSets; }

private:
    // The tiers the alignment used: the alignment datums in the surface stage.
    const DatumBucket& UsedDatums() const;
};
