// The property grid rows that every feature check shows, and the test whether they still match
// the job.
#include "controls/properties/CBKWPropertyValue.h"
#include "document/CTDoc.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/FeaturePickers.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/PlacementProperties.h"
#include "gdt/editors/CommonTextHeight.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"

#include <algorithm>
#include <utility>

namespace
{
// The text is the key TypeChoice passes to BKWLang.Get, and the number is the code offered for
// m_checkKind. Array order is the order in which choices are added, so code 9 comes third; moving
// an entry changes the list, while changing its number changes which kind it picks.
const std::pair<const char*, int> kGDTCheckTypes[] = {
    {"Diameter", 4},          {"Radius", 5},           {"Distance Between", 9},
    {"Angle Between", 16},    {"Angularity", 1},       {"Perpendicularity", 2},
    {"Parallelism", 3},       {"Circularity", 6},      {"Concentricity", 7},
    {"Cylindricity", 8},      {"Straightness", 10},    {"Surface Profile", 11},
    {"Composite Surface Profile", 12}, {"Flatness", 13}, {"True Position", 14},
    {"Composite True Position", 15}};
// These codes overlap the ones above: 1 is Angularity for a GDTCheckBase but Hole here, so a code
// has meaning only together with the class of the check.
const std::pair<const char*, int> kOwnCheckTypes[] = {{"Hole", 1}, {"Points to Objects", 2}, {"Thickness", 3}};

// Taking the array by reference lets N be deduced, so a table can grow without a separate count.
// The row receives the address of the check's own field, not a copy of its value.
template <size_t N>
CBKWPropertyValueEnumeration* TypeChoice(int* kind, const std::pair<const char*, int> (&options)[N])
{
    auto* value = new CBKWPropertyValueEnumeration(BKWLang.Get("Type"), BKWLang.Get("The check type"), kind);
    for (const auto& [text, code] : options)
        value->AddOption(BKWLang.Get(text), code);
    return value;
}

// A check without a document falls back to the current one. The result is null when neither
// exists, and it is passed on in that state to the PlacementProperties functions.
const PresetViewArray* PresetViews(const FeatureCheckBase& check)
{
    const CTDoc* doc = check.GetDocument() ? check.GetDocument() : GetCurrentDoc();
    return doc ? &doc->m_presetViews : nullptr;
}
} // namespace

void FeatureCheckBase::BuildPropertyStore(int)
{
    // Starting from a new store keeps the rows of an earlier build from appearing twice. It must
    // come before AddCommonProperties, which dereferences the store.
    m_propertyStore.Recreate().m_filled = TRUE;
    AddCommonProperties();
}

bool FeatureCheckBase::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    return PlacementProperties::ShowInGrid(*GetPropertyStore(), grid);
}

void FeatureCheckBase::AddCommonProperties()
{
    CBKWPropertyStore& store = *m_propertyStore.Get();
    const CString identifier = BKWLang.Get("(Identifier)");
    // With a selectable type the two casts are tried independently, and a check of neither class
    // gets no type row. Otherwise the type name is shown as a constant.
    if (m_typeSelectable) {
        if (auto* gdt = dynamic_cast<GDTCheckBase*>(this))
            store.AddValue(store, TypeChoice(&gdt->m_checkKind, kGDTCheckTypes), 1, identifier);
        if (auto* own = dynamic_cast<BKWFeatureCheckBase*>(this))
            store.AddValue(store, TypeChoice(&own->m_checkKind, kOwnCheckTypes), 1, identifier);
    } else {
        CString type;
        GetTypeName(type);
        store.AddValue(store, new CBKWPropertyValueStringConstant(BKWLang.Get("Type"), BKWLang.Get("The check type"), type),
                       1, identifier);
    }
    store.AddValue(store, new CBKWPropertyValueString(BKWLang.Get("Name"), BKWLang.Get("The name of the check"), &m_name), 1, identifier);
    store.AddValue(store,
                   new CBKWPropertyValueString(
                       BKWLang.Get("MeasurementProfileName"),
                       BKWLang.Get("The name of the measurement profile to use when inspecting this feature"),
                       &m_measurementProfileName),
                   1, BKWLang.Get("Inspection"));
    // The row and its picker must match: m_objectPicker fills m_objectsText and m_facePicker fills
    // m_facesText, the strings these rows are bound to.
    if (dynamic_cast<BKWCheckPointsToObjects*>(this))
        store.AddValue(store,
                       new CBKWPropertyValueStringCustomPrompt(BKWLang.Get("VX Objects"),
                                                               BKWLang.Get("Objects to Associate with this Annotation"),
                                                               &m_objectsText, 1, 0, m_objectPicker.get()),
                       1, BKWLang.Get("Features"));
    else
        store.AddValue(store,
                       new CBKWPropertyValueStringCustomPrompt(BKWLang.Get("CAD Faces"),
                                                               BKWLang.Get("CAD Faces to Associate with this Annotation"),
                                                               &m_facesText, 1, 0, m_facePicker.get()),
                       1, BKWLang.Get("Features"));

    // PropertiesOutOfDate later tests the same view index and names against the preset views, so
    // both places must use the same fields.
    PlacementProperties::AddViewAndTextRows(store, PresetViews(*this), m_annotationViewIndex, m_annotationViewNames,
                                            m_textHeight, m_textRotation);
    const CString extra = BKWLang.Get("Extra Text");
    store.AddValue(store,
                   new CBKWPropertyValueString(BKWLang.Get("TextAbove"), BKWLang.Get("Extra Text Displayed Above the Annotation"),
                                               &m_textAbove),
                   1, extra);
    store.AddValue(store,
                   new CBKWPropertyValueString(BKWLang.Get("TextBelow"), BKWLang.Get("Extra Text Displayed Below the Annotation"),
                                               &m_textBelow),
                   1, extra);

    // The first cylinder decides and ends the loop, so there is at most one mode row. For a plane,
    // a hole and then an outer cylinder, the feature at index 1 sets the mode to 1. The mode is
    // derived again from the feature on each build.
    for (unsigned long i = 0; i < m_features.GetSize(); ++i)
        if (auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(&m_features[i])) {
            m_cylinderMode = cylinder->IsHole() ? 1 : 0;
            PlacementProperties::AddCylinderModeRow(store, m_cylinderMode);
            break;
        }

    if (UsesDatumReferenceFrame())
        AddDatumProperties();
}

// Returns 1 as soon as the view rows differ, without looking at the datum rows. Those are tested
// under the same condition that made AddCommonProperties add them.
int FeatureCheckBase::PropertiesOutOfDate()
{
    if (PlacementProperties::ViewRowsOutOfDate(PresetViews(*this), m_annotationViewIndex, m_annotationViewNames))
        return 1;
    return UsesDatumReferenceFrame() ? DatumPropertiesOutOfDate() : 0;
}

void FeatureCheckBase::AdoptPrevailingAnnotationSize()
{
    const CTDoc* document = GetDocument() ? GetDocument() : GetCurrentDoc();
    double height = 0.0;
    // A common height of 0.0 counts as none, and m_textHeight then keeps its value, as it does
    // without a document.
    if (document && FindCommonTextHeight(*document, height) && height != 0.0)
        m_textHeight = height;
}

bool FeatureCheckBase::IsPickingFeatures() const
{
    return m_facePicker->IsPending();
}

bool FeatureCheckBase::IsPickingObjects() const
{
    return m_objectPicker->IsPending();
}
