#pragma once

#include "gdtengine/model/GDTObject.h"

namespace GDTAnalysis
{

// The part: lists of features and annotations that it refers to but does not own.
class IGDTPart : public IGDTObject
{
public:
    IGDTPart() = default;
    IGDTPart(const IGDTPart& other);
    ~IGDTPart() override;

    virtual std::vector<IGDTObject*> GetFeatures() { return m_features; }
    virtual std::vector<IGDTObject*> GetAnnotations() { return m_annotations; }
    virtual void SetFeatures(const std::vector<IGDTObject*>& features) { Replace(m_features, features); }
    virtual void SetAnnotations(const std::vector<IGDTObject*>& annotations) { Replace(m_annotations, annotations); }

    void ReleaseObject(IGDTObject* dying) override;
    void CollectReferences(std::vector<IGDTObject*>& out) override;

private:
    void Replace(std::vector<IGDTObject*>& list, const std::vector<IGDTObject*>& replacement);

    std::vector<IGDTObject*> m_features;
    std::vector<IGDTObject*> m_annotations;
};

class CGDTPart : public IGDTPart
{
public:
    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    bool Reset() override { return true; }
};

// The process's one part, created on first use together with the registration switch, which is
// off and stays off; never destroyed.
CGDTPart* GetPart();
// Called by the feature and annotation constructors: creates the part on first use and, when
// the switch is on, appends the object to the part's feature or annotation list.
void OfferToPart(IGDTObject& object, bool isFeature);
} // namespace GDTAnalysis
