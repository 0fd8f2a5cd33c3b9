// The colour-map legends of the view: the scene draws each bar right after its object, the overlay
// pass of the same frame writes their texts; both walk the shown objects in the same order.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/PolySurf.h"
#include "objects/VectorContainer.h"
#include "view/CTView.h"
#include "view/render/Painter2D.h"
#include "view/render/RenderContext2D.h"

ColorObVX* CTView::ShownLegendOf(Blob& object, bool& percentages, bool& fractions)
{
    if (auto* vectors = DYNAMIC_DOWNCAST(VectorContainer, &object); vectors && vectors->m_bShowColorBar) {
        percentages = vectors->m_bShowPercentages;
        fractions = vectors->m_bShowFractions;
        return &vectors->GetColorScale();
    }
    if (auto* mesh = DYNAMIC_DOWNCAST(PolySurf, &object); mesh && mesh->IsColorMapped() && mesh->IsLegendShownInView()) {
        percentages = mesh->AreLegendPercentagesShown();
        fractions = mesh->AreLegendFractionsShown();
        return &mesh->GetColorLegend();
    }
    return nullptr;
}

void CTView::ForEachShownLegend(const std::function<void(ColorObVX&, bool percentages, bool fractions)>& visit)
{
    CollectionArray& database = GetDocument()->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            Blob* object = objects.GetAt(i);
            if (!IsObjectShown(object))
                continue;
            bool percentages = false, fractions = false;
            if (ColorObVX* legend = ShownLegendOf(*object, percentages, fractions))
                visit(*legend, percentages, fractions);
        }
    }
}

void CTView::DrawLegendTexts(render::Painter2D& painter, const RenderContext2D& context)
{
    ForEachShownLegend([&](ColorObVX& legend, bool percentages, bool fractions) {
        legend.DrawLabels(painter, context, percentages, fractions);
    });
}
