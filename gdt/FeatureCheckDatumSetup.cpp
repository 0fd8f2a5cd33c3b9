// A check's datum compartments filled from the datum texts of an annotation.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/Annotation.h"
#include "gdt/DatumMaterialPair.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "olmarek/StringHelper.h"

namespace
{
// The datum of that name in the collection.
bool FindCollectionDatum(Collection& collection, const CString& name, DatumRef& found)
{
    return collection.GetDatums().FindByName(name, found);
}

// The first datum annotation of the letter: in the collection, else in any collection.
AnnotateDatum* FindDatumSymbol(CollectionArray& database, Collection& preferred, const CString& letter)
{
    auto search = [&letter](Collection& collection) -> AnnotateDatum* {
        CollectionAnnotations& annotations = collection.GetAnnotations();
        AnnotationIndex found;
        return annotations.FindDatumAnnotation(letter, found) ? dynamic_cast<AnnotateDatum*>(annotations.GetAt(found))
                                                              : nullptr;
    };
    // The check's own collection takes precedence, so a letter used in several collections
    // resolves to the local symbol. The others follow in database order.
    if (AnnotateDatum* found = search(preferred))
        return found;
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        if (AnnotateDatum* found = search(*database.GetCollection(CollectionIndex(int(c)))))
            return found;
    return nullptr;
}

// The modifier of the first modifier glyph in the label (MMC 246, LMC 249, RFS 245); none without.
MCM MaterialModifierFromGlyphs(const CString& label)
{
    return MCM(Annotation::ParseMaterialCondition(label));
}
} // namespace

// Appends one label per part without clearing the list: "A-B" gives "A" and "B", and a text
// without a hyphen gives a single label.
void FeatureCheckBase::SplitDatumLabels(const CString& text, CStringArray& labels)
{
    CString rest = text, head, tail;
    while (StringHelper::SplitString(rest, "-", head, tail)) {
        labels.Add(head);
        rest = tail;
    }
    // The loop stores only what precedes a hyphen, so the last part is added here.
    labels.Add(rest);
}

// Fills tiers 0 to 2 in order and skips empty texts. Pairs are appended to what a tier already
// holds, and those added before a failure remain when false is returned.
bool FeatureCheckBase::SetDatumsFromAnnotation(const Annotation& annotation)
{
    const CString* texts[3] = {&annotation.m_primaryDatum, &annotation.m_secondaryDatum, &annotation.m_tertiaryDatum};
    for (int k = 0; k < 3; ++k) {
        if (texts[k]->IsEmpty())
            continue;
        CStringArray labels;
        SplitDatumLabels(*texts[k], labels);
        if (!AddDatumsFromLabels(annotation, labels, m_datums.GetTier(k)))
            return false;
    }
    return true;
}

// Each label becomes one pair, in label order. Outside the property editor a pair refers to a
// datum of the owning collection, which is created from its symbol if need be.
bool FeatureCheckBase::AddDatumsFromLabels(const Annotation& annotation, const CStringArray& labels,
                                           DatumList& compartment)
{
    Collection* collection = m_owner ? m_owner->GetCollection() : nullptr;
    CTDoc* document = GetCurrentDoc();
    for (INT_PTR i = 0; i < labels.GetSize(); ++i) {
        const MCM modifier = MaterialModifierFromGlyphs(labels[i]);
        // The first character is the datum's name. The modifier has to be read from the whole
        // label, since its glyph is lost in this cut.
        const CString letter = labels[i].Left(1);
        if (annotation.m_inPropertyEditor) {
            // A preview: the pair holds a datum of its own and the job is left alone.
            auto* pair = new DatumMaterialPairNoRef;
            pair->SetName(letter);
            auto* held = new DatumBase;
            held->SetName(letter);
            pair->GetHeldDatum().Set(held);
            pair->SetModifier(modifier);
            compartment.GetPairs().Add(pair);
            continue;
        }
        // Tested only after the preview branch, so a preview works for a check that has no owner
        // or document.
        if (!collection || !document)
            return false;
        DatumRef datum;
        // An existing datum is reused, so two checks naming the same letter refer to one datum.
        if (!FindCollectionDatum(*collection, letter, datum)) {
            AnnotateDatum* symbol = FindDatumSymbol(document->GetDatabase(), *collection, letter);
            CString message;
            // The tests run in this order: a symbol must exist, its feature check must be created,
            // and the second lookup must then find the datum in this collection. That lookup also
            // fills the reference used for the pair.
            if (!symbol || !symbol->CreateFeatureCheck(message) || !FindCollectionDatum(*collection, letter, datum))
                return false;
        }
        compartment.GetPairs().Add(new DatumMaterialPair(datum, modifier));
    }
    return true;
}
