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

    std::vector<IGDTObject*> GetFeatures() const { return m_features; }
    std::vector<IGDTObject*> GetAnnotations() const { return m_annotations; }
    void SetFeatures(const std::vector<IGDTObject*>& features) { Replace(m_features, features); }
    void SetAnnotations(const std::vector<IGDTObject*>& annotations) { Replace(m_annotations, annotations); }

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
    void Reset() override {}
};
} // namespace GDTAnalysis
