// The rows the GD&T datum editor shows of its working datum, and their upkeep.
#include "controls/properties/CBKWPropertyValue.h"
#include "document/CTDoc.h"
#include "document/display/PresetViewArray.h"
#include "gdt/DatumBase.h"
#include "gdt/FeaturePickers.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/PlacementProperties.h"
#include "gdt/editors/CommonTextHeight.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"

namespace
{
const PresetViewArray* JobViews(const DatumBase& datum)
{
    const CTDoc* document = datum.GetDocument() ? datum.GetDocument() : GetCurrentDoc();
    return document ? &document->m_presetViews : nullptr;
}
} // namespace

CBKWPropertyStore* DatumBase::BuildPropertyStore(int)
{
    CBKWPropertyStore& store = m_propertyStore.Recreate();
    if (store.m_filled)
        return nullptr;
    store.m_filled = TRUE;
    store.AddValue(store, new CBKWPropertyValueString(BKWLang.Get("Name"), BKWLang.Get("The name of the datum"), &m_name),
                   1, BKWLang.Get("(Identifier)"));
    store.AddValue(store,
                   new CBKWPropertyValueString(
                       BKWLang.Get("MeasurementProfileName"),
                       BKWLang.Get("The name of the measurement profile to use when inspecting this feature"),
                       &m_measurementProfileName),
                   1, BKWLang.Get("Inspection"));
    store.AddValue(store,
                   new CBKWPropertyValueStringCustomPrompt(BKWLang.Get("CAD Feature"),
                                                           BKWLang.Get("CAD Feature to Associate with this GD&T Datum"),
                                                           &m_cadFeatureText, 1, 0, m_featurePicker.get()),
                   1, BKWLang.Get("CAD Feature"));

    BuildViewProperties();
    return nullptr;
}

void DatumBase::BuildViewProperties()
{
    CBKWPropertyStore* rows = m_propertyStore.Get();
    if (!rows)
        return;
    CBKWPropertyStore& store = *rows;
    PlacementProperties::AddViewAndTextRows(store, JobViews(*this), m_viewChoice, m_viewNames, m_textHeight,
                                            m_textRotation);
    if (auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(GetFeature())) {
        m_cylinderMode = cylinder->IsHole() ? 1 : 0;
        PlacementProperties::AddCylinderModeRow(store, m_cylinderMode);
    }
}

bool DatumBase::FillPropertyGrid(CExtPropertyGridCtrl& grid, int flag)
{
    BuildPropertyStore(flag);
    return PlacementProperties::ShowInGrid(*GetPropertyStore(), grid);
}

int DatumBase::PropertiesOutOfDate()
{
    return PlacementProperties::ViewRowsOutOfDate(JobViews(*this), m_viewChoice, m_viewNames);
}

void DatumBase::AdoptCommonTextHeight()
{
    const CTDoc* document = GetDocument() ? GetDocument() : GetCurrentDoc();
    double height = 0.0;
    if (document && FindCommonTextHeight(*document, height) && height != 0.0)
        m_textHeight = height;
}

bool DatumBase::IsPickingFeature() const
{
    return m_featurePicker->IsPending();
}
