/*
 * Implements the part of an annotation that does not draw: copying, versioned storage, lookup of
 * the owner, upkeep of references when the job changes, and translation between symbol characters
 * and codes. Ownership runs from the annotation through its list to the collection, the collection
 * array and the document, and a missing link yields an empty or null result. Merge, removal and
 * replacement calls edit the face ids, associated objects and index in place, so stored references
 * follow the job. The text services work on characters of the GD&T symbol font, both building
 * label text and reading the modifier text back into codes.
 */
#include "gdt/Annotation.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/files/MergeHelper.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumBucket.h"
#include "gdt/GDTSymbolFont.h"
#include "gdt/MCM.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"

// The schema number stays 0; differences in layout are told apart by the version byte that
// SerializeAnnotation writes first.
IMPLEMENT_SERIAL(Annotation, DatabaseItem, 0)

Annotation::Annotation() : m_datumBucket(std::make_unique<DatumBucket>()) {}

// Defined here because the header only forward-declares DatumBucket, and the unique_ptr needs the
// complete type to delete it.
Annotation::~Annotation()
{
    // An editor open for this annotation must not replace or restore it any more.
    if (CTDoc* document = GetCurrentDoc(); document && document->m_pGDTEditorMgr)
        document->m_pGDTEditorMgr->ForgetEditedAnnotation(this);
    m_datumBucket.reset();
    m_textLines.RemoveAll();
}

// The datum bucket is copied by value into the one this object already owns, so the two
// annotations never share a bucket.
Annotation& Annotation::operator=(const Annotation& other)
{
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_toleranceValue = other.m_toleranceValue;
    m_modifierText = other.m_modifierText;
    m_primaryDatum = other.m_primaryDatum;
    m_secondaryDatum = other.m_secondaryDatum;
    m_tertiaryDatum = other.m_tertiaryDatum;
    m_spareText = other.m_spareText;
    m_spareFlag = other.m_spareFlag;
    m_valueText = other.m_valueText;
    m_diameterSymbol = other.m_diameterSymbol;
    m_textHeight = other.m_textHeight;
    m_shown = other.m_shown;
    m_textLines.Copy(other.m_textLines);
    m_placement = other.m_placement;
    m_placement2 = other.m_placement2;
    m_anchorPointType = other.m_anchorPointType;
    m_materialCondition = other.m_materialCondition;
    m_active = other.m_active;
    m_faceIds.Copy(other.m_faceIds);
    m_textAbove = other.m_textAbove;
    m_textBelow = other.m_textBelow;
    m_prefixText = other.m_prefixText;
    m_suffixText = other.m_suffixText;
    m_frameStyle = other.m_frameStyle;
    for (int i = 0; i < 3; ++i)
        m_spareCodes[i] = other.m_spareCodes[i];
    *m_datumBucket = *other.m_datumBucket;
    m_associatedObjects.Copy(other.m_associatedObjects);
    m_measurementProfileName = other.m_measurementProfileName;
    m_holeFlag = other.m_holeFlag;
    return *this;
}

CString Annotation::GetTypeName() const
{
    return BKWLang.Get("GDT-Unknown");
}

// The base makes no check: it fills in the reason and reports failure, which is what a kind
// without an override gives its caller.
bool Annotation::CreateFeatureCheck(CString& message)
{
    message = BKWLang.Get("Feature Check creation not supported for this annotation type");
    return false;
}

// ---- Storage ----

void Annotation::Serialize(CArchive& ar)
{
    SerializeAnnotation(ar);
}

// Reading and writing must keep the same field order, since the stream carries no field names.
// When reading, a field newer than the stored version is skipped and keeps the value it had
// before, which is the header's default for a new object.
BYTE Annotation::SerializeAnnotation(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The two BYTE flags are widened to LONG here, and the reader takes them back through a
        // LONG; streaming the members directly would shift all that follows.
        ar << kVersion << m_name << m_toleranceValue << m_primaryDatum << m_secondaryDatum << m_tertiaryDatum
           << m_spareText << LONG(m_spareFlag ? 1 : 0) << m_valueText << LONG(m_diameterSymbol ? 1 : 0)
           << m_textHeight << m_shown;
        m_textLines.Serialize(ar);
        m_placement.Serialize(ar);
        m_placement2.Serialize(ar);
        m_leaderPoints.Serialize(ar);
        ar << m_anchorPointType << m_materialCondition << m_active;
        m_faceIds.Serialize(ar);
        ar << m_textAbove << m_textBelow << m_prefixText << m_suffixText << m_frameStyle;
        ar << m_spareCodes[0] << m_spareCodes[1] << m_spareCodes[2];
        m_datumBucket->Serialize(ar);
        ar << m_modifierText << m_measurementProfileName << m_holeFlag;
        m_associatedObjects.SerializeObArray(ar);
        return kVersion;
    }
    BYTE version = 0;
    LONG flag = 0;
    ar >> version >> m_name >> m_toleranceValue >> m_primaryDatum >> m_secondaryDatum >> m_tertiaryDatum >>
        m_spareText >> flag >> m_valueText;
    m_spareFlag = flag != 0;
    // Version 0 holds the diameter flag as a single byte, followed by a second value text that
    // replaces the one just read.
    if (version == 0) {
        ar >> m_diameterSymbol >> m_valueText;
    } else {
        ar >> flag;
        m_diameterSymbol = flag != 0;
    }
    ar >> m_textHeight >> m_shown;
    m_textLines.Serialize(ar);
    m_placement.Serialize(ar);
    m_placement2.Serialize(ar);
    if (version >= 1)
        m_leaderPoints.Serialize(ar);
    if (version >= 2) {
        ar >> m_anchorPointType >> m_materialCondition >> m_active;
        m_faceIds.Serialize(ar);
    }
    if (version >= 4)
        ar >> m_textAbove >> m_textBelow >> m_prefixText >> m_suffixText;
    if (version >= 5)
        ar >> m_frameStyle;
    if (version >= 6)
        ar >> m_spareCodes[0] >> m_spareCodes[1] >> m_spareCodes[2];
    if (version >= 7)
        m_datumBucket->Serialize(ar);
    if (version >= 8)
        ar >> m_modifierText;
    if (version >= 11)
        ar >> m_measurementProfileName;
    if (version >= 12)
        ar >> m_holeFlag;
    // Tested last although its version is lower, because the array stands at the end of the
    // stream. A version 11 record, for example, gives the modifier text and the profile name,
    // skips the hole flag and then reads the objects.
    if (version >= 10)
        m_associatedObjects.SerializeObArray(ar);
    return version;
}

// ---- Identity ----

AnnotationRef Annotation::GetAnnotationRef() const
{
    AnnotationRef ref;
    GetAnnotationRef(ref);
    return ref;
}

// Without an owning collection the reference carries a default collection part but still the
// annotation's index.
void Annotation::GetAnnotationRef(AnnotationRef& ref) const
{
    CollectionRef collection;
    if (m_ownerList && m_ownerList->GetCollection())
        collection = m_ownerList->GetCollection()->GetRef();
    ref = AnnotationRef(collection, m_index);
}

CString Annotation::GetQualifiedName() const
{
    CString collection;
    if (m_ownerList && m_ownerList->GetCollection())
        collection = m_ownerList->GetCollection()->GetName();
    CString text;
    text.Format("%s::%s", collection.GetString(), m_name.GetString());
    return text;
}

CTDoc* Annotation::GetOwnerDocument() const
{
    Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    return database ? database->GetDocument() : nullptr;
}

CTDoc* Annotation::GetJobDocument() const
{
    CTDoc* owner = GetOwnerDocument();
    return owner ? owner : GetCurrentDoc();
}

// ---- Reference upkeep ----

int Annotation::RemapReferencesForMerge(MergeHelper& tables)
{
    for (unsigned long i = 0; i < m_associatedObjects.GetSize(); ++i)
        tables.ConvertCollectionRef(*m_associatedObjects.GetAt(i));
    // Counts the associated objects visited, whether or not the merge changed them.
    return int(m_associatedObjects.GetSize());
}

// Face ids are pruned only when an owning document is found; the associated objects are adjusted
// either way.
bool Annotation::OnCollectionRemoved(const CollectionRef& removed)
{
    if (CTDoc* document = GetOwnerDocument())
        document->PruneFaceIds(m_faceIds);
    // The index advances only when the entry stays: after a deletion the next entry has moved into
    // the same slot, and stepping on would skip it.
    for (unsigned long i = 0; i < m_associatedObjects.GetSize();) {
        if (m_associatedObjects.GetAt(i)->AdjustForRemovedCollection(removed))
            m_associatedObjects.DeleteAt(i);
        else
            ++i;
    }
    return false;
}

bool Annotation::OnObjectRemoved(const BlobRef& removed)
{
    if (CTDoc* document = GetOwnerDocument())
        document->PruneFaceIds(m_faceIds);
    for (unsigned long i = 0; i < m_associatedObjects.GetSize();) {
        if (m_associatedObjects.GetAt(i)->AdjustForRemovedItem(removed))
            m_associatedObjects.DeleteAt(i);
        else
            ++i;
    }
    return false;
}

int Annotation::ReplaceObjectReference(const BlobRef& from, const BlobRef& to)
{
    for (unsigned long i = 0; i < m_associatedObjects.GetSize(); ++i)
        m_associatedObjects.GetAt(i)->Replace(from, to);
    return int(m_associatedObjects.GetSize());
}

bool Annotation::IsSameAnnotation(const AnnotationRef& removed)
{
    AnnotationRef own;
    GetAnnotationRef(own);
    // The qualified call compares only the collection parts; the indexes are left for the next
    // step, which may change m_index.
    if (own.CollectionRef::operator!=(removed))
        return false;
    return m_index.AdjustForRemoval(removed.GetAnnotationIndex());
}

// ---- Text services ----

namespace
{
// Looks the class up by its run-time name, so this file needs no header of the kinds. Derived
// classes match too, and an unregistered name gives false.
bool IsOfClass(const CObject& object, const char* className)
{
    const CRuntimeClass* wanted = CRuntimeClass::FromName(className);
    return wanted && object.IsKindOf(wanted);
}
} // namespace

CString Annotation::GetSymbolText(const Annotation& annotation, const int* typeOverride)
{
    static const int kSymbols[15] = {126, 231, 234, 237, 236, 232, 233, 229, 228, 227, 241, 243, 235, 239, 238};
    const int type = typeOverride ? *typeOverride : annotation.GetAnnotationType();
    // Types outside 1 to 14 fall back to code 126, which also keeps the index inside the table;
    // type 3 gives 237.
    const int symbol = type >= 1 && type <= 14 ? kSymbols[type] : 126;
    CString text = " " + GDTSymbolChar(symbol) + " ";
    // For these kinds the text built from the type, override included, is discarded. A hole check
    // ends up as blank, 163, blank, 165, blank.
    if (IsOfClass(annotation, "AnnotateBKWCheck")) {
        // The own-check sign in its blanks, then the kind's sign and a blank.
        text = " " + GDTSymbolChar(163) + " ";
        if (IsOfClass(annotation, "AnnotateBKWCheckHole"))
            text += GDTSymbolChar(165);
        else if (IsOfClass(annotation, "AnnotateBKWCheckPointsToObjects"))
            text += GDTSymbolChar(161);
        else if (IsOfClass(annotation, "AnnotateBKWCheckThickness"))
            text += GDTSymbolChar(230);
        text += " ";
    }
    return text;
}

// Codes without a symbol, such as 0 and 5, return false and leave out unchanged.
bool Annotation::GetMaterialConditionText(const int& code, CString& out)
{
    int symbol = 0;
    switch (code) {
    case 1: symbol = 246; break;
    case 2: symbol = 249; break;
    case 3: symbol = 251; break;
    case 4: symbol = 245; break;
    case 6: symbol = 252; break;
    default: return false;
    }
    out = " " + GDTSymbolChar(symbol);
    return true;
}

namespace
{
// The position of the first character that is one of the codes, and which one; -1 when none.
int FindFirstSymbol(const CString& text, std::initializer_list<int> codes, int& which)
{
    // Position decides, not the order of the codes: with 249 at position 2 and 246 at 5, the
    // result is 2 and which is 1. When nothing is found, which keeps the caller's value.
    int best = -1;
    int index = 0;
    for (int code : codes) {
        const int at = text.Find(GDTSymbolChar(code));
        if (at >= 0 && (best < 0 || at < best)) {
            best = at;
            which = index;
        }
        ++index;
    }
    return best;
}
} // namespace

int Annotation::ParseMaterialCondition(const CString& text)
{
    // Runs parallel to the symbol list below, so both must change together: 246 gives 1, 249 gives
    // 2 and 245 gives 4.
    static const int kCodes[3] = {1, 2, 4};
    int which = 0;
    return FindFirstSymbol(text, {246, 249, 245}, which) >= 0 ? kCodes[which] : 0;
}

int Annotation::GetZoneType() const
{
    const int diameter = m_modifierText.Find(GDTSymbolChar(226));
    if (diameter < 0)
        return 0;
    // The S must stand directly before the sign; with a blank between them the result is 1.
    // Testing for a position above 0 keeps the look back inside the text.
    return diameter > 0 && m_modifierText[diameter - 1] == 'S' ? 4 : 1;
}

// Leaves out untouched when the modifier text holds none of the parsed symbols.
bool Annotation::GetModifierCode(MCM& out) const
{
    const int kind = ParseMaterialCondition(m_modifierText);
    if (kind == 0)
        return false;
    out.SetKind(kind);
    return true;
}
