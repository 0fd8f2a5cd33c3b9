#pragma once

#include "gdtengine/model/Feature.h"
#include "gdtengine/model/FeatureAspects.h"

#include <vector>

namespace GDTAnalysis
{

// A feature made of member features (not owned); everything it answers is derived from them.
class IGDTPattern : public IGDTFeature
{
public:
    // Appends, through nested patterns, the members that are not excluded and answer `id`.
    virtual bool GetMembersSupporting(int id, std::vector<IGDTObject*>& out) = 0;
    // Appends the linked objects that are not excluded and answer `id`.
    virtual bool GetLinksSupporting(int id, std::vector<IGDTObject*>& out);
    // Appends the members with nested patterns flattened, excluded members included.
    virtual bool GetLeafFeatures(std::vector<IGDTFeature*>& out) = 0;
    // The type id every member shares, or the pattern's own when they differ.
    virtual int GetMemberTypeId() = 0;
    // The nominal circle through a circular pattern of parallel axes, its normal along the
    // first member's axis; false for anything else.
    virtual bool GetMemberCircle(CCircle& circle) = 0;
};

// The pattern serving as one datum.
class ISupportDatumPattern : public CGDTSupports
{
public:
    // The nominal axis of the members: a fitted line through their axis points and points.
    virtual void GetNominalDatumAxis(CLine& line) = 0;
    // Whether every member is an axis and, then, whether they are parallel and coaxial.
    virtual void ClassifyAxes(bool& allAxes, bool& parallel, bool& coaxial) = 0;
};

class CGDTPattern : public IGDTPattern, public IGDTSubFeatures, public ISupportDatumPattern
{
public:
    CGDTPattern() = default;
    CGDTPattern(const CGDTPattern&) = delete;
    CGDTPattern& operator=(const CGDTPattern&) = delete;
    // Unlinks the members, which would otherwise keep pointing at the pattern.
    ~CGDTPattern() override { SetSubFeatures({}); }

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    void Reset() override { SetSolved(false); }
    void ReleaseObject(IGDTObject* dying) override { RemoveSubFeature(dying); }
    void CollectReferences(std::vector<IGDTObject*>& out) override;
    // Solves every unsolved member, also after one fails.
    bool Solve() override;

    bool GetMembersSupporting(int id, std::vector<IGDTObject*>& out) override;
    bool GetLeafFeatures(std::vector<IGDTFeature*>& out) override;
    int GetMemberTypeId() override;
    bool GetMemberCircle(CCircle& circle) override;
    // The actual circle through the members' axis points, not oriented.
    bool FitActualMemberCircle(CCircle& circle);

    void GetNominalDatumAxis(CLine& line) override;
    void ClassifyAxes(bool& allAxes, bool& parallel, bool& coaxial) override;
};

// The pattern a feature is, or null.
IGDTPattern* AsPattern(IGDTObject* feature);
} // namespace GDTAnalysis
