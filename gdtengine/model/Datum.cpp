#include "gdtengine/model/Datum.h"

#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/SupportInterfaces.h"

#include <string_view>

namespace GDTAnalysis
{

namespace
{
constexpr int InvalidDatumIdentifier = 21;
constexpr int InvalidDatumFeature = 25;
constexpr int InvalidDatumCharacters = 123;

ISupportGDTDatum* DatumSupport(IGDTFeature* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(ISupportGDTDatum::Id, &out) || !out)
        return nullptr;
    return static_cast<ISupportGDTDatum*>(static_cast<ISupportGDTBase*>(out));
}

bool LabelAllowed(std::string_view label, int standard)
{
    if (standard == 0)
        return label.size() <= 2 && label.find_first_not_of("ABCDEFGHJKLMNPRSTUVWXYZ") == std::string_view::npos;
    return label.size() == 1 && label.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos;
}
} // namespace

bool IGDTDatum::Validate()
{
    GetErrorList()->clear();
    IGDTFeature* feature = GetFeature();
    if (!feature || feature->IsExcluded())
    {
        GetErrorList()->emplace_back(ErrorCodes::NoToleranceFeature, GetName());
        return false;
    }
    bool result = false;
    if (ISupportGDTDatum* support = DatumSupport(feature))
        result = support->Check(this);
    else
        GetErrorList()->emplace_back(InvalidDatumFeature, feature->GetName());
    if (m_label.GetLength() == 0)
    {
        GetErrorList()->emplace_back(InvalidDatumIdentifier, GetName());
        result = false;
    }
    return result;
}

bool IGDTDatum::Evaluate()
{
    GetErrorList()->clear();
    if (!Validate() || !GetFeature())
        return false;
    if (!GetFeature()->IsSolved())
        GetFeature()->Solve();
    ISupportGDTDatum* support = DatumSupport(GetFeature());
    return support && support->Evaluate(this);
}

bool IGDTDatum::Prepare(int standard, int b)
{
    bool result = Validate();
    if (ISupportGDTDatum* support = result ? DatumSupport(GetFeature()) : nullptr)
        result = support->Prepare(this, standard, b);
    const std::string_view label(m_label.GetBuffer());
    if ((standard == 0 || standard == 1) && !label.empty() && !LabelAllowed(label, standard))
    {
        GetErrorList()->emplace_back(InvalidDatumCharacters, GetName());
        result = false;
    }
    return result;
}

bool CGDTDatum::QueryInterface(int id, void** out)
{
    if (id != GDTIds::Object && id != GDTIds::Annotation && id != GDTIds::DatumType)
        return false;
    *out = this;
    return true;
}

int CGDTDatum::GetTypeId()
{
    return GDTIds::DatumType;
}
} // namespace GDTAnalysis
