#pragma once

#include "gdtengine/model/Feature.h"

namespace GDTAnalysis
{

// A tolerance or datum label attached to one feature, with its measured value and status
// (0 not evaluated, 1 pass, 2 fail, 3 error).
class IGDTAnnotation : public IGDTObject
{
public:
    IGDTAnnotation();
    // Attaches the copy to the source's feature.
    IGDTAnnotation(const IGDTAnnotation& other);
    ~IGDTAnnotation() override;

    virtual void SetFeature(IGDTFeature* feature);
    virtual void SetMeasuredValue(double value) { m_measuredValue = value; }
    virtual void SetStatus(int status) { m_status = status; }
    virtual void SetFlag1(bool flag) { m_flag1 = flag; }
    virtual void SetFlag2(bool flag) { m_flag2 = flag; }
    virtual void SetFlag3(bool flag) { m_flag3 = flag; }
    virtual IGDTFeature* GetFeature() { return m_feature; }
    virtual double GetMeasuredValue() { return m_measuredValue; }
    virtual int GetStatus() { return m_status; }
    virtual bool Evaluate() = 0;
    virtual bool Validate() = 0;
    virtual bool Prepare(int a, int b) = 0;

    void ReleaseObject(IGDTObject* dying) override;
    void CollectReferences(std::vector<IGDTObject*>& out) override;

    bool GetFlag1() const { return m_flag1; }
    bool GetFlag2() const { return m_flag2; }
    bool GetFlag3() const { return m_flag3; }

protected:
    // Forgets the measured value and status (each kind's Reset calls it).
    void ResetResult();
    // The shared evaluation frame of every kind: the feature's support `supportId` checks,
    // prepares and evaluates; `invalidFeatureError` names a feature that lacks it; a missing or
    // excluded feature is named unless nameMissingFeature is false.
    bool ValidateWith(int supportId, int invalidFeatureError, bool nameMissingFeature = true);
    bool EvaluateWith(int supportId);
    bool PrepareWith(int supportId, int a, int b);

private:
    template <class Call>
    bool CallSupport(int supportId, Call call);

    IGDTFeature* m_feature = nullptr;
    double m_measuredValue = -1.0;
    int m_status = 0;
    bool m_flag1 = false;
    bool m_flag2 = false;
    bool m_flag3 = false;
};
} // namespace GDTAnalysis
