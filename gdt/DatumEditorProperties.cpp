// The rows the GD&T datum editor shows of its working datum, and their upkeep.
#include "controls/properties/CBKWPropertyValue.h"
#include "document/CTDoc.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "gdt/DatumBase.h"
#include "gdt/GDTFeatureCylinder.h"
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

void DatumBase::BuildPropertyStore(int)
{
    CBKWPropertyStore& store = m_propertyStore.Recreate();
    if (store.m_filled)
        return;
    store.m_filled = TRUE;
    store.AddValue(store, new CBKWPropertyValueString(BKWLang.Get("Name"), BKWLang.Get("The name of the datum"), &m_name),
                   {BKWLang.Get("(Identifier)")});
    store.AddValue(store,
                   new CBKWPropertyValueString(
                       BKWLang.Get("MeasurementProfileName"),
                       BKWLang.Get("The name of the measurement profile to use when inspecting this feature"),
                       &m_measurementProfileName),
                   {BKWLang.Get("Inspection")});
    // The face picker behind the prompt is not in the program yet.
    store.AddValue(store,
                   new CBKWPropertyValueStringCustomPrompt(BKWLang.Get("CAD Feature"),
                                                           BKWLang.Get("CAD Feature to Associate with this GD&T Datum"),
                                                           &m_cadFeatureText, 1, 0, nullptr),
                   {BKWLang.Get("CAD Feature")});

    const PresetViewArray* views = JobViews(*this);
    const int viewCount = views ? int(views->GetSize()) : 0;
    if (m_viewChoice < 0 || m_viewChoice >= viewCount + 1)
        m_viewChoice = 0;
    m_viewNames.RemoveAll();
    auto* view = new CBKWPropertyValueEnumeration(
        BKWLang.Get("View"), BKWLang.Get("The VX Preset View to use when orienting the annotation"), &m_viewChoice);
    CString current;
    current.Format("<%s>", BKWLang.Get("current view").GetString());
    view->AddOption(current, 0);
    m_viewNames.Add(current);
    for (int i = 0; i < viewCount; ++i) {
        view->AddOption(views->GetAt(i)->m_strName, i + 1);
        m_viewNames.Add(views->GetAt(i)->m_strName);
    }
    const CString placement = BKWLang.Get("Placement");
    store.AddValue(store, view, {placement});
    store.AddValue(store,
                   new CBKWPropertyValueDouble(BKWLang.Get("TextHeight"),
                                               BKWLang.Get("Text Height used when rendering the annotation"), &m_textHeight),
                   {placement});
    store.AddValue(store,
                   new CBKWPropertyValueDouble(
                       BKWLang.Get("TextRotation"),
                       BKWLang.Get("Rotation to apply when rendering the annotation, positive is clockwise (degs)"),
                       &m_textRotation),
                   {placement});
    if (auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(GetFeature())) {
        m_cylinderMode = cylinder->IsHole() ? 1 : 0;
        auto* mode = new CBKWPropertyValueEnumeration(BKWLang.Get("Cylinder Mode"),
                                                      BKWLang.Get("How to interpret cylindrical features"), &m_cylinderMode);
        mode->AddOption(BKWLang.Get("PIN"), 0);
        mode->AddOption(BKWLang.Get("HOLE"), 1);
        store.AddValue(store, mode, {BKWLang.Get("Cylinder")});
    }
}

bool DatumBase::FillPropertyGrid(CExtPropertyGridCtrl& grid, int flag)
{
    BuildPropertyStore(flag);
    CBKWPropertyStore* store = GetPropertyStore();
    store->UpdateValues();
    store->SetValueOwner(&grid);
    return grid.PropertyStoreSet(store);
}

int DatumBase::PropertiesOutOfDate()
{
    const PresetViewArray* views = JobViews(*this);
    const int n = views ? int(views->GetSize()) : 0;
    if (m_viewChoice < 0 || m_viewChoice >= n + 1 || int(m_viewNames.GetSize()) != n + 1)
        return 1;
    for (int i = 0; i < n; ++i)
        if (m_viewNames.GetAt(i + 1) != views->GetAt(i)->m_strName)
            return 1;
    return 0;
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
    // The document has no face-selection handler yet, so no pick of this datum can be running.
    return false;
}
