// A check's datum compartments filled from the datum texts of an annotation.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionAnnotations.h"
#include "document/CollectionArray.h"
#include "document/CollectionFeatureChecks.h"
#include "document/CollectionGDTDatums.h"
#include "gdt/Annotation.h"
#include "gdt/DatumMaterialPair.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/annotations/AnnotateDatum.h"

namespace
{
// The datum of that name in the collection.
bool FindCollectionDatum(Collection& collection, const CString& name, DatumRef& found)
{
    DatumIndex index;
    if (!collection.GetDatums().FindByName(name, index))
        return false;
    found = DatumRef(collection.GetRef(), index);
    return true;
}

// The first datum feature symbol of the letter: in the collection, else in any collection.
AnnotateDatum* FindDatumSymbol(CollectionArray& database, Collection& preferred, const CString& letter)
{
    auto search = [&letter](Collection& collection) -> AnnotateDatum* {
        CollectionAnnotations& annotations = collection.GetAnnotations();
        for (unsigned long a = 0; a < annotations.GetSize(); ++a) {
            auto* datum = dynamic_cast<AnnotateDatum*>(annotations.BKWObArray<Annotation>::GetAt(a));
            if (datum && !datum->m_isTarget && datum->GetDatumLetter() == letter)
                return datum;
        }
        return nullptr;
    };
    if (AnnotateDatum* found = search(preferred))
        return found;
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        if (AnnotateDatum* found = search(*database.GetCollection(CollectionIndex(int(c)))))
            return found;
    return nullptr;
}

MCM ModifierOf(const CString& entry)
{
    MCM modifier;
    if (const int kind = Annotation::ParseMaterialCondition(entry))
        modifier.SetKind(kind);
    return modifier;
}
} // namespace

bool FeatureCheckBase::SetupDatumsFromAnnotation(const Annotation& annotation)
{
    const CString* texts[3] = {&annotation.m_primaryDatum, &annotation.m_secondaryDatum, &annotation.m_tertiaryDatum};
    DatumList* lists[3] = {&m_datums.GetPrimary(), &m_datums.GetSecondary(), &m_datums.GetTertiary()};
    Collection* collection = m_owner ? m_owner->GetCollection() : nullptr;
    CTDoc* document = GetCurrentDoc();
    for (int k = 0; k < 3; ++k) {
        if (texts[k]->IsEmpty())
            continue;
        int position = 0;
        for (CString entry = texts[k]->Tokenize("-", position); position >= 0; entry = texts[k]->Tokenize("-", position)) {
            const CString letter = entry.Left(1);
            const MCM modifier = ModifierOf(entry);
            if (annotation.m_inPropertyEditor) {
                auto* pair = new DatumMaterialPairNoRef;
                pair->SetName(letter);
                auto* held = new DatumBase;
                held->SetName(letter);
                pair->GetHeldDatum().Set(held);
                pair->SetModifier(modifier);
                lists[k]->GetPairs().Add(pair);
                continue;
            }
            if (!collection || !document)
                return false;
            DatumRef datum;
            if (!FindCollectionDatum(*collection, letter, datum)) {
                AnnotateDatum* symbol = FindDatumSymbol(document->GetDatabase(), *collection, letter);
                CString message;
                if (!symbol || !symbol->CreateFeatureCheck(message) || !FindCollectionDatum(*collection, letter, datum))
                    return false;
            }
            lists[k]->GetPairs().Add(new DatumMaterialPair(datum, modifier));
        }
    }
    return true;
}
