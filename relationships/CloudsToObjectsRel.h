#pragma once
// Points-to-objects over point clouds: the sampled cloud points (at most 200 by default) compared
// with the objects; the evaluation, statistics and settings are those of the base.
#include "relationships/PointsToObjectsRel.h"

class CloudsToObjectsRel : public PointsToObjectsRel
{
    DECLARE_SERIAL(CloudsToObjectsRel)
public:
    static constexpr BYTE kVersion = 0;

    CloudsToObjectsRel();

    // The base record, then version byte 0. The sub-sampling read is the stored one.
    void Serialize(CArchive& ar) override;
    CString GetTypeName() const override { return "Point Clouds To Objects Relationship"; }
    // Deviations of the sampled cloud points, in iteration order.
    void ComputeDeviations(GenVec& deviations, std::vector<BYTE>& flags) override;
    // "p0", "p1", ... per deviation.
    void GetPointLabels(CStringArray& labels) override;
    // The automatic group refilled in place from the sampled cloud points.
    void FillVectorGroup(VectorContainer& group) override;
    // Vector groups named from the group name in the active collection; no point groups.
    bool MakeVectorGroupNamed(const CString& collection, const CString& group, bool showProperties) override;
    bool GetReportTable(GReportTable& table) override;
    void HandleCommand(int& commandId) override;
    bool HandleContextMenu(UINT commandId, CMenu* menu) override;
    // Point clouds (33746) or objects (33747) replace their list, also by an empty pick.
    bool SetFromSelection(const std::vector<const CollectionRef*>& picks, int command) override;

    const BKWObArray<BlobRef>& GetClouds() const { return GetPointGroups(); }

private:
    int m_pendingCommand = -1;
};
