// Object type names, the object and group arguments, and the file tests of the command bodies.
#include "plans/commands/CommandFrame.h"

#include "document/CTDoc.h"

#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace
{

struct TypeNameRow {
    const char* typeName;
    const char* className; // null: any class
    bool nameOfClass;      // the name that the class gives back
};

// Tried in order; the first name that matches wins.
constexpr TypeNameRow kTypeNames[] = {
    {"Any", nullptr, false},
    {"Sphere", "Ball", true},
    {"Circle", "Circle", true},
    {"Cloud", "Cloud", true},
    {"Cone", "Cone", true},
    {"Curves", "BSCurve", false},
    {"Cylinder", "Cylinder", true},
    {"Ellipse", "Ellips", true},
    {"Frame", "Frame", true},
    {"Line", "Line", true},
    {"Paraboloid", "Paraboloid", true},
    {"Perimeter", "Perimeter", true},
    {"Plane", "Plane", true},
    {"Point Group", "Container", true},
    {"Spline", "BSCurve", false},
    {"B-Spline", "BSCurve", true},
    {"Poly Surface", "PolySurf", true},
    {"Surface", "TrimmedSurf", true},
    {"Vector Group", "VectorContainer", true},
    {"VX Report Template", "VXReport", true},
    {"VX Report", "VXReportDoc", true},
    {"VX Doc", "VXDoc", true},
};

// The order in which an item's class is tested for its name.
constexpr const char* kClassTestOrder[] = {"Ball",     "Circle",   "Cloud",           "Cone",     "BSCurve",
                                           "Cylinder", "Ellips",   "Frame",           "Line",     "Paraboloid",
                                           "Perimeter", "Plane",   "Container",       "PolySurf", "TrimmedSurf",
                                           "VectorContainer", "VXReport", "VXReportDoc", "VXDoc"};

bool FindNamedObject(CTDoc& doc, MPStep& step, int argument, MPObjectName& name, const CRuntimeClass* kind,
                     const char* what, BlobRef& found)
{
    auto* value = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!value)
        return false;
    name.m_collection = value->m_value.m_collection;
    name.m_object = value->m_value.m_object;
    if (doc.FindObject(name.m_collection, name.m_object, kind, found))
        return true;
    CString text;
    text.Format("%s %s::%s %s", BKWLang.Get(what), name.m_collection, name.m_object, BKWLang.Get(" not found"));
    doc.ReportMPError(text);
    return false;
}

} // namespace

const CRuntimeClass* CTDoc::RuntimeClassFromTypeName(const CString& typeName)
{
    for (const TypeNameRow& row : kTypeNames) {
        if (StringHelper::NameCompare(typeName, row.typeName))
            return row.className ? CRuntimeClass::FromName(row.className) : nullptr;
    }
    return nullptr;
}

void CTDoc::TypeNameFromObject(const CObject* item, CString& typeName)
{
    typeName = "Any";
    for (const char* className : kClassTestOrder) {
        const CRuntimeClass* kind = CRuntimeClass::FromName(className);
        if (!item || !kind || !item->IsKindOf(kind))
            continue;
        for (const TypeNameRow& row : kTypeNames) {
            if (row.nameOfClass && row.className && std::string_view(row.className) == className) {
                typeName = row.typeName;
                return;
            }
        }
    }
}

bool CTDoc::GetGroupFromArgument(MPStep& step, int argument, MPObjectName& name, Container*& group)
{
    BlobRef found;
    if (!FindNamedObject(*this, step, argument, name, RUNTIME_CLASS(Container), "Group", found))
        return false;
    group = GetDatabase().GetTargetGroup(found);
    return group != nullptr;
}

bool CTDoc::GetObjectFromArgument(MPStep& step, int argument, MPObjectName& name, Blob*& object,
                                  const CRuntimeClass* kind)
{
    BlobRef found;
    if (!FindNamedObject(*this, step, argument, name, kind, "Object", found))
        return false;
    object = GetDatabase().GetBlob(found);
    return object != nullptr;
}

bool CTDoc::CanOpenFile(const CString& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(static_cast<const char*>(path), error);
    if (error || !std::filesystem::exists(status) || std::filesystem::is_directory(status))
        return false;
    // A pipe or device is there; opening it could wait for a writer.
    if (!std::filesystem::is_regular_file(status))
        return true;
    return std::ifstream(static_cast<const char*>(path), std::ios::binary).is_open();
}

bool CTDoc::FileExists(const CString& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(static_cast<const char*>(path), error))
        return false;
    return std::ifstream(static_cast<const char*>(path), std::ios::binary).is_open();
}

bool NominalGroupArgument(CTDoc& doc, MPStep& step, int argument, BlobRef& group)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!name)
        return false;
    if (doc.FindObject(name->m_value.m_collection, name->m_value.m_object, RUNTIME_CLASS(Container), group))
        return true;
    CString text;
    text.Format("%s %s %s", BKWLang.Get("Nominal Group"), name->m_value.m_object, BKWLang.Get("Not Found"));
    FailStep(doc, step, text);
    return false;
}

Collection* ActualsGroupArgument(CTDoc& doc, MPStep& step, int argument, BOOL increment, CString& name)
{
    auto* actuals = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!actuals)
        return nullptr;
    CollectionArray& database = doc.GetDatabase();
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(actuals->m_value.m_collection));
    actuals->m_value.m_collection = collection->GetName();
    actuals->m_value.m_object = collection->GetBlobs().MakeUniqueGroupName(actuals->m_value.m_object, increment);
    name = actuals->m_value.m_object;
    return collection;
}

Collection* NewObjectCollection(CTDoc& doc, MPObjectName& name, const CRuntimeClass* kind)
{
    CollectionArray& database = doc.GetDatabase();
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(name.m_collection));
    if (!collection)
        return nullptr;
    name.m_collection = collection->GetName();
    name.m_object = collection->GetBlobs().MakeUniqueName(name.m_object, kind, TRUE);
    return collection;
}

bool ObjectListArgument(CTDoc& doc, MPStep& step, int argument, const char* noneFound, BKWObArray<BlobRef>& objects,
                        bool& missing)
{
    bool found = false;
    if (!step.GetObjectNameList(argument, objects, found, missing)) {
        FailStep(doc, step, BKWLang.Get("Error reading List Argument"));
        return false;
    }
    if (!found) {
        FailStep(doc, step, BKWLang.Get(noneFound));
        return false;
    }
    return true;
}

bool CTDoc::ResolveObjectNameArgument(MPStep& step, int argument, MPObjectName& name, Blob*& object,
                                      const CRuntimeClass* kind)
{
    auto* value = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!value)
        return false;
    name.CopyFrom(value->m_value);
    BlobRef found;
    if (!FindObject(name.m_collection, name.m_object, kind, found)) {
        CString text;
        text.Format("%s %s::%s %s", BKWLang.Get("Object").GetString(), name.m_collection.GetString(),
                    name.m_object.GetString(), BKWLang.Get(" not found").GetString());
        ReportMPError(text);
        return false;
    }
    object = GetDatabase().GetBlob(found);
    return true;
}

Blob* NamedObjectArgument(CTDoc& doc, MPStep& step, int argument, const CRuntimeClass* kind, const char* notFound)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!name)
        return nullptr;
    BlobRef found;
    if (!doc.FindObject(name->m_value.m_collection, name->m_value.m_object, kind, found)) {
        FailStep(doc, step, NotFoundText(notFound, name->m_value.m_object));
        return nullptr;
    }
    return doc.GetDatabase().GetBlob(found);
}
