/*
 * Turns a step's arguments into strings or into references to objects of the current job. The list
 * lookups check the argument first and clear both flags, then resolve the entries one by one: a
 * hit is appended and sets found, anything else sets missing and the loop goes on. A mixed list
 * therefore sets both flags and an empty list neither. The return value tells whether the argument
 * could be read, not whether an object was found. The reads are quiet, so reporting a failed step
 * is left to the caller.
 */
#include "plans/MPStep.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstrumentRef.h"
#include "objects/TargetRef.h"
#include "objects/VectorRef.h"
#include "plans/arguments/MPArgReturnArgList.h"

#include <cstdio>

bool MPStep::GetStringList(int index, int typeCode, CStringArray& lines)
{
    MPArgReturn* value = nullptr;
    // The caller's type code comes first and counts only when the value really is a reference
    // list; otherwise the same argument is tried as a plain text list.
    if (GetArgument(index, typeCode, value, true)) {
        // The comma operator makes the answer true whatever the list's own call does.
        if (auto* list = dynamic_cast<MPArgReturnArgList*>(value))
            return list->GetStringList(lines), true;
    }
    for (int textList : {112, 141}) {
        if (GetArgument(index, textList, value, true)) {
            // The cast is unchecked and relies on codes 112 and 141 requiring this class in
            // GetArgument. Copy replaces what the array held, where the object lists further down
            // append.
            lines.Copy(static_cast<MPArgReturnStringList*>(value)->m_value);
            return true;
        }
    }
    return false;
}

MPArgReturnArgList* MPStep::ReadList(int index, int typeCode, bool& found, bool& missing)
{
    MPArgReturn* value = nullptr;
    // On a failed read the flags keep the caller's values, so they mean something only after a
    // non-null return.
    if (!GetArgument(index, typeCode, value, true))
        return nullptr;
    found = false;
    missing = false;
    // Unchecked as well: a type code passed to this method must be one whose required class is the
    // reference list.
    return static_cast<MPArgReturnArgList*>(value);
}

bool MPStep::GetPointNameList(int index, BKWObArray<TargetRef>& points, bool& found, bool& missing)
{
    MPArgReturnArgList* list = ReadList(index, 143, found, missing);
    if (!list)
        return false;
    CTDoc* document = GetCurrentDoc();
    for (unsigned long i = 0; i < list->m_entries.GetSize(); ++i) {
        auto* name = dynamic_cast<MPArgReturnPointName*>(list->m_entries[i].GetValue());
        TargetRef point;
        // An entry whose value is null or not a point name fails the cast and counts as missing.
        // Without a current document every entry does, and the method still returns true.
        if (name && document &&
            document->FindTarget(name->m_value.m_collection, name->m_value.m_group, name->m_value.m_target, nullptr,
                                 &point)) {
            points.Add(point);
            found = true;
        } else {
            missing = true;
        }
    }
    return true;
}

namespace
{

// The vector name an entry gives; a point name's collection, group and target read as collection,
// vector group and vector (a vector name list may be a point name list).
bool VectorNameOf(MPArgReturn* value, MPVectorName& name)
{
    // A real vector name is taken as it is. A point name with collection A, group G and target P3
    // gives vector P3 in vector group G of collection A; a value of any other class gives no name,
    // and its entry counts as missing.
    if (auto* vector = dynamic_cast<MPArgReturnVectorName*>(value)) {
        name.CopyFrom(vector->m_value);
        return true;
    }
    auto* point = dynamic_cast<MPArgReturnPointName*>(value);
    if (!point)
        return false;
    name.m_collection = point->m_value.m_collection;
    name.m_group = point->m_value.m_group;
    name.m_vector = point->m_value.m_target;
    return true;
}

} // namespace

bool MPStep::GetVectorNameList(int index, BKWObArray<VectorRef>& vectors, bool& found, bool& missing)
{
    MPArgReturnArgList* list = ReadList(index, 371, found, missing);
    if (!list)
        return false;
    CTDoc* document = GetCurrentDoc();
    for (unsigned long i = 0; i < list->m_entries.GetSize(); ++i) {
        MPVectorName name;
        VectorRef vector;
        // The order of the tests matters: the name is filled by the first and used by the last.
        if (VectorNameOf(list->m_entries[i].GetValue(), name) && document &&
            document->FindVectorByMPName(name, &vector)) {
            vectors.Add(vector);
            found = true;
        } else {
            missing = true;
        }
    }
    return true;
}

// The function passed in sets the class to look for and can refuse an entry by returning false.
// Being a template, the definition has to be visible to the two callers below that instantiate it.
template <class KindOf>
bool MPStep::ResolveObjectList(MPArgReturnArgList& list, KindOf kindOf, BKWObArray<BlobRef>& objects, bool& found,
                               bool& missing)
{
    CTDoc* document = GetCurrentDoc();
    for (unsigned long i = 0; i < list.m_entries.GetSize(); ++i) {
        auto* name = dynamic_cast<MPArgReturnCollectionObjectName*>(list.m_entries[i].GetValue());
        BlobRef object;
        const CRuntimeClass* kind = nullptr;
        // Evaluated left to right, so the class is set before the lookup uses it.
        if (name && document && kindOf(name->m_value, kind) &&
            document->FindObject(name->m_value.m_collection, name->m_value.m_object, kind, object)) {
            objects.Add(object);
            found = true;
        } else {
            missing = true;
        }
    }
    return true;
}

bool MPStep::GetObjectList(int index, int typeCode, const char* className, BKWObArray<BlobRef>& objects, bool& found,
                           bool& missing)
{
    MPArgReturnArgList* list = ReadList(index, typeCode, found, missing);
    const CRuntimeClass* named = CRuntimeClass::FromName(className);
    return list && ResolveObjectList(
                       *list,
                       [named](const MPObjectName&, const CRuntimeClass*& kind) {
                           kind = named;
                           // An unknown class name must refuse the entry. Passed on as null, it
                           // would stand for every kind, and the list would accept objects of the
                           // wrong class.
                           return named != nullptr;
                       },
                       objects, found, missing);
}

bool MPStep::GetObjectNameList(int index, BKWObArray<BlobRef>& objects, bool& found, bool& missing)
{
    MPArgReturnArgList* list = ReadList(index, 198, found, missing);
    return list && ResolveObjectList(
                       *list,
                       [](const MPObjectName& name, const CRuntimeClass*& kind) {
                           // Here a null class is wanted, so the function accepts the entry in
                           // either case.
                           kind = CTDoc::RuntimeClassFromTypeName(name.m_type); // none: every kind
                           return true;
                       },
                       objects, found, missing);
}

bool MPStep::GetGroupList(int index, BKWObArray<BlobRef>& groups, bool& found, bool& missing)
{
    return GetObjectList(index, 503, "Container", groups, found, missing);
}

bool MPStep::GetFrameList(int index, BKWObArray<BlobRef>& frames, bool& found, bool& missing)
{
    return GetObjectList(index, 505, "Frame", frames, found, missing);
}

bool MPStep::GetVectorGroupList(int index, BKWObArray<BlobRef>& groups, bool& found, bool& missing)
{
    return GetObjectList(index, 507, "VectorContainer", groups, found, missing);
}

namespace
{

// The instrument that a collection name and an instrument id name, the id read with "%d" (text after
// its digits ignored); false, and the reference unchanged, when the collection, the number or the
// instrument is not there.
bool FindInstrumentOfStepEntry(CTDoc& document, const MPObjectName& name, InstrumentRef& instrument)
{
    CollectionRef collection;
    int number = -1;
    // "12abc" gives 12, while "abc" converts nothing and is refused. A negative number such as
    // "-2" is stopped here, before an instrument index is made from it.
    if (std::sscanf(name.m_object, "%d", &number) != 1 || number < 0 ||
        !document.GetDatabase().FindCollection(name.m_collection, collection))
        return false;
    const InstrumentRef found(collection, InstrumentIndex(int(number)));
    if (!document.GetDatabase().IsValidInstrumentRef(found))
        return false;
    // Assigned only after the check, which is what leaves the caller's reference alone on failure.
    instrument = found;
    return true;
}

} // namespace

bool MPStep::GetInstrumentRef(int index, InstrumentRef& instrument)
{
    MPArgReturn* value = nullptr;
    CTDoc* document = GetCurrentDoc();
    // The cast is reached only once the quiet read has succeeded; until then the value is still
    // null or of an unchecked class.
    return document && GetArgument(index, 197, value, true) &&
           FindInstrumentOfStepEntry(*document, static_cast<MPArgReturnCollectionObjectName*>(value)->m_value, instrument);
}

bool MPStep::GetInstrumentList(int index, BKWObArray<InstrumentRef>& instruments, bool& found, bool& missing)
{
    MPArgReturn* value = nullptr;
    if (!GetArgument(index, 501, value, true))
        return false;
    // Unlike ReadList this checks the class again, so a value that is not a reference list returns
    // false before the flags are touched.
    auto* list = dynamic_cast<MPArgReturnArgList*>(value);
    if (!list)
        return false;
    found = false;
    missing = false;
    CTDoc* document = GetCurrentDoc();
    for (unsigned long i = 0; i < list->m_entries.GetSize(); ++i) {
        auto* name = dynamic_cast<MPArgReturnCollectionObjectName*>(list->m_entries[i].GetValue());
        InstrumentRef instrument;
        // Entries that name the same instrument are each added; nothing here looks for duplicates.
        if (name && document && FindInstrumentOfStepEntry(*document, name->m_value, instrument)) {
            instruments.Add(instrument);
            found = true;
        } else {
            missing = true;
        }
    }
    return true;
}
