// A feature check in the 3-D view: while it is active or is the job tree's current item, its
// features and its annotation are drawn highlighted; its extents.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "gdt/Annotation.h"
#include "gdt/AnnotationRef.h"
#include "gdt/FeatureCheckBase.h"
#include "platform/ui/CTreeCtrl.h"
#include "view/CTView.h"
#include "view/render/items/FeatureFaceExtents.h"

void FeatureCheckBase::DrawFeatures(CTView* view)
{
    if (!IsActive()) {
        const CTreeCtrl* tree = GetTreeCtrl();
        if (!tree || !GetTreeItem() || tree->GetSelectedItem() != GetTreeItem())
            return;
    }
    for (unsigned long i = 0; i < m_features.GetSize(); ++i) {
        GDTFeatureBase& feature = m_features[i];
        const bool highlighted = feature.IsHighlighted();
        feature.SetHighlighted(true);
        feature.Draw(view);
        feature.SetHighlighted(highlighted);
    }
    CTDoc* doc = view && view->GetDocument() ? view->GetDocument() : GetCurrentDoc();
    const AnnotationRef& reference = *m_annotationReference;
    if (m_features.GetSize() == 0 || !doc || !reference.IsValid() || !doc->GetDatabase().IsValidAnnotationRef(reference))
        return;
    if (Annotation* annotation = doc->GetDatabase().GetAnnotation(reference)) {
        const bool active = annotation->IsActive();
        annotation->SetActive(true);
        annotation->Draw(view);
        annotation->SetActive(active);
    }
}

void FeatureCheckBase::GetExtents(const Transform& transform, Vector& minimum, Vector& maximum)
{
    const CTDoc* doc = GetDocument() ? GetDocument() : GetCurrentDoc();
    const AnnotationRef& reference = *m_annotationReference;
    if (doc && reference.IsValid() && doc->GetDatabase().IsValidAnnotationRef(reference))
        doc->GetDatabase().GetAnnotation(reference)->GetExtents(transform, minimum, maximum);
    for (unsigned long i = 0; i < m_features.GetSize(); ++i)
        GrowByFeatureFaces(m_features[i], transform, minimum, maximum);
}
