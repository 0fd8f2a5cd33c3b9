/*
 * Turns the vectors of a group into chart items with one or two numbers each. FillChartData walks
 * the list in order and has Component compute each number from a component code. GetComponentName
 * gives the text for the same codes, and AskChartDataSets lets the user choose them in a dialog.
 */
#include "objects/VectorGroupChartData.h"

#include "document/CTDoc.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "reports/Wiggle.h"
#include "reports/charts/DChartVGData.h"
#include "reports/charts/WiggleData.h"

namespace
{
double Component(const CTDoc* doc, const GVector& vector, int component)
{
    // Codes outside X to Z, the magnitude and kNoComponent among them, give the signed length,
    // which needs no frame.
    if (component < kComponentX || component > kComponentZ)
        return vector.GetSignedLength();
    Vector working = vector.m_vector;
    if (doc)
        doc->ToWorkingRot(vector.m_vector, working);
    return component == kComponentX ? working.x : component == kComponentY ? working.y : working.z;
}
} // namespace

bool VectorContainer::FillChartData(Wiggle& chart, int primary, int auxiliary) const
{
    WiggleData& items = chart.GetData();
    // Clearing comes before the test, so a false return leaves the chart empty rather than with
    // its earlier items.
    items.DeleteAll();
    if (primary == kNoComponent && auxiliary == kNoComponent)
        return false;
    const CTDoc* doc = GetDoc();
    const auto& vectors = GetVectors();
    for (int i = 0; i < vectors.GetCount(); ++i) {
        const GVector& vector = *vectors.GetVector(VectorIndex(i));
        auto* item = new WiggleDataItem;
        item->label = vector.m_name;
        // The auxiliary value has a slot only when it is wanted: primary Y alone gives one value,
        // primary Y with auxiliary X gives two, Y first.
        item->values.Create(auxiliary == kNoComponent ? 1 : 2);
        item->values[0] = Component(doc, vector, primary);
        if (auxiliary != kNoComponent)
            item->values[1] = Component(doc, vector, auxiliary);
        items.Add(item);
    }
    return true;
}

bool VectorContainer::AskChartDataSets(int* primary, int* auxiliary)
{
    return DChartVGData::Ask(*primary, *auxiliary);
}

CString VectorContainer::GetComponentName(int code)
{
    switch (code) {
    case kComponentX: return "X";
    case kComponentY: return "Y";
    case kComponentZ: return "Z";
    case kComponentMagnitude: return "Magnitude";
    default: return "";
    }
}
