// CTDoc: a scale bar between two picked points, of a type the operator chooses.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/dialogs/DPickScaleType.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"

#include <memory>

namespace
{
// The pick as a point that exists, or null.
const TargetRef* PickedPoint(const CTDoc& doc, int i)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    const auto* ref =
        i < selection.GetSelectedCount() ? dynamic_cast<const TargetRef*>(selection.GetSelectedRef(i)) : nullptr;
    return ref && doc.GetDatabase().IsValidTargetRef(*ref) ? ref : nullptr;
}

// The point's collection, group and point names.
void NamesOf(const CTDoc& doc, const TargetRef& point, CString& collection, CString& group, CString& name)
{
    const CollectionArray& database = doc.GetDatabase();
    collection = database.GetCollection(point)->GetName();
    group = database.GetTargetGroup(point)->GetName();
    name = database.GetTarget(point)->GetName();
}

// Picks: the bar's two end points. The bar takes the chosen type's length and uncertainty; without a
// choice nothing is added.
void ScaleBarFromPickedPoints(CTDoc& doc)
{
    const TargetRef* begin = PickedPoint(doc, 0);
    const TargetRef* end = PickedPoint(doc, 1);
    if (!begin || !end)
        return;
    auto bar = std::make_unique<ScaleBar>();
    NamesOf(doc, *begin, bar->m_strBeginCollection, bar->m_strBeginGroup, bar->m_strBeginPoint);
    NamesOf(doc, *end, bar->m_strEndCollection, bar->m_strEndGroup, bar->m_strEndPoint);
    DPickScaleType types(doc);
    if (types.DoModal() != IDOK)
        return;
    const BKWObArray<ScaleBarType>& known = doc.m_pScaleBars->m_types;
    if (types.m_nSelection < 0 || static_cast<unsigned long>(types.m_nSelection) >= known.GetSize())
        return;
    const ScaleBarType& type = known[static_cast<unsigned long>(types.m_nSelection)];
    bar->m_dLength = type.m_dLength;
    bar->m_dUncertainty = type.m_dUncertainty;
    doc.m_pScaleBars->m_bars.Add(bar.release());
    doc.UpdateTreeAndView();
}

const bool g_scaleBarFromPointsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructScaleBarPick2Points",
                              [](SelectionBodyCall& call) { call.doc.AddScaleBarFromPoints(); });
    return true;
}();
} // namespace

void CTDoc::AddScaleBarFromPoints() { ScaleBarFromPickedPoints(*this); }
