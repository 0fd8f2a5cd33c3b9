#include "gdtengine/model/GDTPart.h"

#include "gdtengine/model/InterfaceIds.h"

namespace GDTAnalysis
{

IGDTPart::IGDTPart(const IGDTPart& other) : IGDTObject(other)
{
    SetFeatures(other.m_features);
    SetAnnotations(other.m_annotations);
}

IGDTPart::~IGDTPart()
{
    SetFeatures({});
    SetAnnotations({});
}

void IGDTPart::Replace(std::vector<IGDTObject*>& list, const std::vector<IGDTObject*>& replacement)
{
    for (IGDTObject* old : list)
        old->RemoveLink(this);
    list = replacement;
    for (IGDTObject* added : list)
        added->AddLink(this);
}

void IGDTPart::ReleaseObject(IGDTObject* dying)
{
    for (auto* list : {&m_features, &m_annotations})
        for (size_t i = list->size(); i-- > 0;)
            if ((*list)[i] == dying)
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
}

void IGDTPart::CollectReferences(std::vector<IGDTObject*>& out)
{
    out.insert(out.end(), m_features.begin(), m_features.end());
    out.insert(out.end(), m_annotations.begin(), m_annotations.end());
}

bool CGDTPart::QueryInterface(int id, void** out)
{
    if (id != GDTIds::Object && id != GDTIds::Part)
        return false;
    *out = this;
    return true;
}

int CGDTPart::GetTypeId()
{
    return GDTIds::Part;
}

namespace
{
struct PartHolder {
    bool registering = false;
    CGDTPart part;
};

PartHolder& Holder()
{
    static PartHolder* holder = new PartHolder; // kept until the process ends
    return *holder;
}
} // namespace

CGDTPart* GetPart()
{
    return &Holder().part;
}

void OfferToPart(IGDTObject& object, bool isFeature)
{
    CGDTPart* part = GetPart();
    if (!Holder().registering)
        return;
    std::vector<IGDTObject*> list = isFeature ? part->GetFeatures() : part->GetAnnotations();
    list.push_back(&object);
    if (isFeature)
        part->SetFeatures(list);
    else
        part->SetAnnotations(list);
}
} // namespace GDTAnalysis
