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
#include "gdt/GDTCheckSurfaceProfileComposite.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/PlacementProperties.h"
#include "gdt/editors/CommonTextHeight.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"

#include <algorithm>
#include <utility>

namespace
{
const std::pair<const char*, int> kGDTCheckTypes[] = {
    {"Diameter", 4},          {"Radius", 5},           {"Distance Between", 9},
    {"Angle Between", 16},    {"Angularity", 1},       {"Perpendicularity", 2},
    {"Parallelism", 3},       {"Circularity", 6},      {"Concentricity", 7},
    {"Cylindricity", 8},      {"Straightness", 10},    {"Surface Profile", 11},
    {"Composite Surface Profile", 12}, {"Flatness", 13}, {"True Position", 14},
    {"Composite True Position", 15}};
const std::pair<const char*, int> kOwnCheckTypes[] = {{"Hole", 1}, {"Points to Objects", 2}, {"Thickness", 3}};
const char* const kDatumCompartmentWords[3] = {"Primary", "Secondary", "Tertiary"};

template <size_t N>
CBKWPropertyValueEnumeration* TypeChoice(int* kind, const std::pair<const char*, int> (&options)[N])
{
    auto* value = new CBKWPropertyValueEnumeration(BKWLang.Get("Type"), BKWLang.Get("The check type"), kind);
    for (const auto& [text, code] : options)
        value->AddOption(BKWLang.Get(text), code);
    return value;
}

// The lower-tier datum flags of a composite check; null for another check.
int* LowerTierDatumFlags(FeatureCheckBase& check)
{
    if (auto* position = dynamic_cast<GDTCheckTruePositionComposite*>(&check))
        return position->m_datumFlags;
    if (auto* profile = dynamic_cast<GDTCheckSurfaceProfileComposite*>(&check))
        return profile->m_datumFlags;
    return nullptr;
}

// A lower tier repeats a datum only together with the datums of higher precedence.
bool LowerTierFlagsConsistent(const int flags[3])
{
    return !(flags[2] && (!flags[0] || !flags[1])) && !(flags[1] && !flags[0]);
}

const PresetViewArray* PresetViews(const FeatureCheckBase& check)
{
    const CTDoc* doc = check.GetDocument() ? check.GetDocument() : GetCurrentDoc();
    return doc ? &doc->m_presetViews : nullptr;
}
} // namespace

void FeatureCheckBase::BuildPropertyStore(int)
{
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
    if (m_typeSelectable) {
        if (auto* gdt = dynamic_cast<GDTCheckBase*>(this))
            store.AddValue(store, TypeChoice(&gdt->m_checkKind, kGDTCheckTypes), {identifier});
        if (auto* own = dynamic_cast<BKWFeatureCheckBase*>(this))
            store.AddValue(store, TypeChoice(&own->m_checkKind, kOwnCheckTypes), {identifier});
    } else {
        CString type;
        GetTypeName(type);
        store.AddValue(store, new CBKWPropertyValueStringConstant(BKWLang.Get("Type"), BKWLang.Get("The check type"), type),
                       {identifier});
    }
    store.AddValue(store, new CBKWPropertyValueString(BKWLang.Get("Name"), BKWLang.Get("The name of the check"), &m_name), {identifier});
    store.AddValue(store,
                   new CBKWPropertyValueString(
                       BKWLang.Get("MeasurementProfileName"),
                       BKWLang.Get("The name of the measurement profile to use when inspecting this feature"),
                       &m_measurementProfileName),
                   {BKWLang.Get("Inspection")});
    // The object picker is not in the program yet: that row is edited as text.
    if (dynamic_cast<BKWCheckPointsToObjects*>(this))
        store.AddValue(store,
                       new CBKWPropertyValueStringCustomPrompt(BKWLang.Get("VX Objects"),
                                                               BKWLang.Get("Objects to Associate with this Annotation"),
                                                               &m_objectsText, 1, 0, nullptr),
                       {BKWLang.Get("Features")});
    else
        store.AddValue(store,
                       new CBKWPropertyValueStringCustomPrompt(BKWLang.Get("CAD Faces"),
                                                               BKWLang.Get("CAD Faces to Associate with this Annotation"),
                                                               &m_facesText, 1, 0, m_facePicker.get()),
                       {BKWLang.Get("Features")});

    PlacementProperties::AddViewAndTextRows(store, PresetViews(*this), m_annotationViewIndex, m_annotationViewNames,
                                            m_textHeight, m_textRotation);
    const CString extra = BKWLang.Get("Extra Text");
    store.AddValue(store,
                   new CBKWPropertyValueString(BKWLang.Get("TextAbove"), BKWLang.Get("Extra Text Displayed Above the Annotation"),
                                               &m_textAbove),
                   {extra});
    store.AddValue(store,
                   new CBKWPropertyValueString(BKWLang.Get("TextBelow"), BKWLang.Get("Extra Text Displayed Below the Annotation"),
                                               &m_textBelow),
                   {extra});

    for (unsigned long i = 0; i < m_features.GetSize(); ++i)
        if (auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(&m_features[i])) {
            m_cylinderMode = cylinder->IsHole() ? 1 : 0;
            PlacementProperties::AddCylinderModeRow(store, m_cylinderMode);
            break;
        }

    if (!UsesDatumReferenceFrame())
        return;
    for (int c = 0; c < 3; ++c) {
        m_datumCount[c] = std::clamp(m_datumCount[c], 0, 10);
        CString name;
        name.Format("# %s %s", BKWLang.Get(kDatumCompartmentWords[c]).GetString(), BKWLang.Get("Datums").GetString());
        store.AddValue(store, new CBKWPropertyValueInteger(name, name, &m_datumCount[c]), {BKWLang.Get("Datums")});
    }
    if (int* flags = LowerTierDatumFlags(*this)) {
        const char* const names[3] = {"PrimaryLowerTier", "SecondaryLowerTier", "TertiaryLowerTier"};
        const char* const help[3] = {"Apply primary datums to the lower tier", "Apply secondary datums to the lower tier",
                                     "Apply tertiary datums to the lower tier"};
        for (int c = 0; c < 3; ++c)
            store.AddValue(store, new CBKWPropertyValueBoolean(BKWLang.Get(names[c]), BKWLang.Get(help[c]), &flags[c]),
                           {BKWLang.Get("Datums")});
        if (flags[2])
            flags[0] = flags[1] = 1;
        else if (flags[1])
            flags[0] = 1;
    }
}

int FeatureCheckBase::PropertiesOutOfDate()
{
    if (PlacementProperties::ViewRowsOutOfDate(PresetViews(*this), m_annotationViewIndex, m_annotationViewNames))
        return 1;
    if (UsesDatumReferenceFrame())
        for (int c = 0; c < 3; ++c)
            if (m_datumCount[c] < 0 || m_datumCount[c] > 10 || m_datumCount[c] != m_datums.GetTier(c).GetCount())
                return 1;
    if (const int* flags = LowerTierDatumFlags(*this); flags && !LowerTierFlagsConsistent(flags))
        return 1;
    return 0;
}

void FeatureCheckBase::AdoptCommonTextHeight()
{
    const CTDoc* document = GetDocument() ? GetDocument() : GetCurrentDoc();
    double height = 0.0;
    if (document && FindCommonTextHeight(*document, height))
        m_textHeight = height;
}

bool FeatureCheckBase::IsPickingFaces() const
{
    return m_facePicker->IsPending();
}
