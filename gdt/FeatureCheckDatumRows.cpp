// The "Datums" rows of a check's property grid: the datum counts of the three compartments, the
// lower-tier flags of a composite check and one datum choice (with its modifier) per pair.
#include "controls/properties/CBKWPropertyValue.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "gdt/DatumMaterialPair.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/GDTCheckSurfaceProfileComposite.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "olmarek/BKWLanguageSupport.h"

#include <algorithm>
#include <utility>

namespace
{
// Index c in these tables is the tier number passed to GetTier; the words are looked up through
// BKWLang before display.
const char* const kCompartmentWords[3] = {"Primary", "Secondary", "Tertiary"};
const char* const kLowerTierNames[3] = {"PrimaryLowerTier", "SecondaryLowerTier", "TertiaryLowerTier"};
const char* const kLowerTierHelp[3] = {"Apply primary datums to the lower tier",
                                       "Apply secondary datums to the lower tier",
                                       "Apply tertiary datums to the lower tier"};
// The number is what the grid stores in the modifier's kind field. The values are not consecutive,
// so an option cannot be identified by its position in the list.
const std::pair<const char*, int> kModifierChoices[] = {{"NoMCM", 0}, {"MMC", 1}, {"LMC", 2}, {"RFS", 4}};
constexpr int kMostDatumsPerCompartment = 10;

// The primary, secondary and tertiary lower-tier flags of a composite check; null for the others.
int* LowerTierFlags(FeatureCheckBase& check)
{
    // The pointer leads into the check's own array, so writing through it changes the check.
    // Callers use entries 0 to 2.
    if (auto* position = dynamic_cast<GDTCheckTruePositionComposite*>(&check))
        return position->m_datumFlags;
    if (auto* profile = dynamic_cast<GDTCheckSurfaceProfileComposite*>(&check))
        return profile->m_datumFlags;
    return nullptr;
}

// The labels of the job's datum feature symbols (targets left out), in collection and list order.
void CollectDatumLabels(const CTDoc* document, CStringArray& labels)
{
    labels.RemoveAll();
    // The list is already empty here, so a null document gives no labels rather than those of an
    // earlier call.
    if (!document)
        return;
    const CollectionArray& database = document->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const CollectionAnnotations& annotations = database.GetAt(c)->GetAnnotations();
        // Other kinds of annotation fail the cast and are skipped. Equal letters are not merged:
        // two symbols "A" give two entries.
        for (unsigned long i = 0; i < annotations.GetSize(); ++i)
            if (auto* symbol = dynamic_cast<const AnnotateDatum*>(annotations.GetAt(AnnotationIndex(int(i))));
                symbol && symbol->m_isTarget == 0)
                labels.Add(symbol->GetDatumLetter());
    }
}

// Gives the position that serves as a pair's name index, or -1 when the name is absent. With
// duplicates the first wins: in A, B, A the name "A" gives 0.
int FindLabel(const CStringArray& labels, const CString& name)
{
    for (INT_PTR i = 0; i < labels.GetSize(); ++i)
        if (labels[i] == name)
            return int(i);
    return -1;
}

// A pair that refers to a job datum shows that datum's label; the job's datum is not renamed from
// a check's grid.
bool RefersToJobDatum(const DatumMaterialPair& pair)
{
    return dynamic_cast<const DatumMaterialPairNoRef*>(&pair) == nullptr;
}
} // namespace

// Works from the pairs to the grid fields: the counts are taken from the pairs and each name is
// turned into its list position. AddDatumProperties goes the other way and makes the pairs follow
// the counts.
void FeatureCheckBase::MatchDatumRowsToPairs()
{
    CStringArray labels;
    CollectDatumLabels(GetDocument() ? GetDocument() : GetCurrentDoc(), labels);
    for (int c = 0; c < 3; ++c) {
        BKWObArray<DatumMaterialPair>& pairs = m_datums.GetTier(c).GetPairs();
        m_datumCount[c] = int(pairs.GetSize());
        // A name that is not among the job's labels leaves the pair's index as it was.
        for (unsigned long k = 0; k < pairs.GetSize(); ++k)
            if (const int at = FindLabel(labels, pairs.GetAt(k)->GetDatumName()); at >= 0)
                pairs.GetAt(k)->SetNameIndex(at);
    }
}

// The grid values are given the addresses of the check's own fields, so the counts, flags and
// pairs must be brought into line with each other here each time the rows are built.
void FeatureCheckBase::AddDatumProperties()
{
    CBKWPropertyStore& store = *m_propertyStore.Get();
    const CString datums = BKWLang.Get("Datums");
    for (int c = 0; c < 3; ++c) {
        // The count drives the two loops that trim and extend the pairs, so it is limited first:
        // 12 becomes 10 and -1 becomes 0.
        m_datumCount[c] = std::clamp(m_datumCount[c], 0, kMostDatumsPerCompartment);
        CString name;
        name.Format("# %s %s", BKWLang.Get(kCompartmentWords[c]).GetString(), datums.GetString());
        store.AddValue(store, new CBKWPropertyValueInteger(name, name, &m_datumCount[c]), 1, datums);
    }
    if (int* flags = LowerTierFlags(*this)) {
        for (int c = 0; c < 3; ++c)
            store.AddValue(store,
                           new CBKWPropertyValueBoolean(BKWLang.Get(kLowerTierNames[c]), BKWLang.Get(kLowerTierHelp[c]),
                                                        &flags[c]),
                           1, datums);
        // A lower-tier flag requires those before it: flags 0, 0, 1 become 1, 1, 1, and 0, 1, 0
        // become 1, 1, 0.
        if (flags[2])
            flags[0] = flags[1] = 1;
        else if (flags[1])
            flags[0] = 1;
    }

    const bool withModifier = dynamic_cast<GDTCheckBase*>(this) != nullptr;
    const CTDoc* document = GetDocument() ? GetDocument() : GetCurrentDoc();
    for (int c = 0; c < 3; ++c) {
        BKWObArray<DatumMaterialPair>& pairs = m_datums.GetTier(c).GetPairs();
        // The pairs are brought to the count before any row is made, because the rows take
        // addresses of fields inside the pairs. Trimming from the end keeps the earlier choices:
        // going from 3 to 1 drops the third, then the second.
        while (int(pairs.GetSize()) > m_datumCount[c])
            pairs.DeleteAt(pairs.GetSize() - 1);
        while (int(pairs.GetSize()) < m_datumCount[c]) {
            // A new slot gets a pair with a datum of its own, so it exists without any job datum.
            // Its name is set further down from the label its index selects.
            auto* pair = new DatumMaterialPairNoRef;
            pair->GetHeldDatum().Set(new DatumBase);
            pairs.Add(pair);
        }
        const CString compartment = BKWLang.Get(kCompartmentWords[c]);
        for (unsigned long k = 0; k < pairs.GetSize(); ++k) {
            DatumMaterialPair& pair = *pairs.GetAt(k);
            CString slot;
            slot.Format("%s %d", BKWLang.Get("Datum").GetString(), int(k) + 1);
            auto* choice =
                new CBKWPropertyValueEnumeration(BKWLang.Get("Datum"), BKWLang.Get("The Datum to use"), &pair.NameIndexField());
            CStringArray labels;
            CollectDatumLabels(document, labels);
            // m_datumNames must hold the same texts in the same order as the options, since
            // DatumPropertiesOutOfDate uses a pair's name index to look into it.
            m_datumNames.RemoveAll();
            for (INT_PTR i = 0; i < labels.GetSize(); ++i) {
                choice->AddOption(labels[i], int(i));
                m_datumNames.Add(labels[i]);
            }
            // The placeholder gives index 0 an entry even when the job has no datum symbols.
            if (labels.GetSize() == 0) {
                choice->AddOption(BKWLang.Get("<no datums created>"), 0);
                m_datumNames.Add(BKWLang.Get("<no datums created>"));
            }
            // With labels A, B, C, a pair referring to job datum "C" has its index set to 2, so
            // the name decides. For a pair with its own datum the index decides: index 1 renames
            // it to "B".
            if (RefersToJobDatum(pair)) {
                if (const int at = FindLabel(labels, pair.GetDatumName()); at >= 0)
                    pair.SetNameIndex(at);
            } else if (labels.GetSize() != 0 && pair.GetNameIndex() >= 0 && pair.GetNameIndex() < labels.GetSize()) {
                // The label chosen names the pair's own datum.
                auto& own = static_cast<DatumMaterialPairNoRef&>(pair);
                const CString& label = labels[pair.GetNameIndex()];
                // The pair and its held datum each carry the name, so both are changed together.
                if (own.GetDatum() && own.GetDatum()->GetName() != label) {
                    own.GetDatum()->SetName(label);
                    own.SetName(label);
                }
            }
            store.AddValue(store, choice, 3, datums, compartment, slot);
            if (withModifier) {
                auto* modifier = new CBKWPropertyValueEnumeration(BKWLang.Get("MaterialModifier"),
                                                                  BKWLang.Get("Material Modifier for the tolerance"),
                                                                  &pair.GetModifier().KindField());
                for (const auto& [text, kind] : kModifierChoices)
                    modifier->AddOption(BKWLang.Get(text), kind);
                store.AddValue(store, modifier, 3, datums, compartment, slot);
            }
        }
    }
}

// Returns 1 when the counts, pairs, names or flags differ from what AddDatumProperties leaves
// behind, and changes nothing itself.
int FeatureCheckBase::DatumPropertiesOutOfDate()
{
    // Without datum symbols the only choice is a placeholder, which names no datum.
    const bool labelled =
        !(m_datumNames.GetSize() == 1 && m_datumNames[0] == BKWLang.Get("<no datums created>"));
    for (int c = 0; c < 3; ++c) {
        const BKWObArray<DatumMaterialPair>& pairs = m_datums.GetTier(c).GetPairs();
        // A count edited from 2 to 3 is caught here, while there are still two pairs. This also
        // covers counts outside 0 to 10.
        if (m_datumCount[c] < 0 || m_datumCount[c] > kMostDatumsPerCompartment || m_datumCount[c] != int(pairs.GetSize()))
            return 1;
        for (unsigned long k = 0; k < pairs.GetSize(); ++k) {
            const DatumMaterialPair& pair = *pairs.GetAt(k);
            const int index = pair.GetNameIndex();
            // This range test must come before the lookup in m_datumNames below.
            if (index < 0 || index >= m_datumNames.GetSize())
                return 1;
            const CString name = pair.GetDatumName();
            // A job datum whose name is not in the list does not count as a mismatch: no index
            // could match it, so rebuilding the rows would never settle it. A pair with its own
            // datum can be renamed, so for it any difference counts.
            if (labelled && m_datumNames[index] != name &&
                (!RefersToJobDatum(pair) || FindLabel(m_datumNames, name) >= 0))
                return 1;
        }
    }
    // The same dependency that AddDatumProperties enforces: the third flag needs the first two,
    // and the second needs the first.
    if (const int* flags = LowerTierFlags(*this))
        if ((flags[2] && (!flags[0] || !flags[1])) || (flags[1] && !flags[0]))
            return 1;
    return 0;
}
