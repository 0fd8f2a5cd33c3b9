// Plan commands that read points from text files of a predefined format and write points, point clouds
// and vector groups to text files (and vector groups to workbooks), on disk or embedded in the job.
#include "cad/VXTextImport.h"
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "platform/core/FileSystem.h"
#include "surfacing/Cloud.h"

namespace
{
// The code of an enumerated argument's text; a text of no choice gives the first code.
struct Choice {
    // Matched with StringHelper::NameCompare, so the spelling follows its rules of equality.
    const char* text;
    // Handed on unchanged to the export functions, so it has to stay the number they take for this
    // choice.
    int code;
};
// Returns false only when the argument can't be read, and callers then return 0 without a text of
// their own. The table's size is deduced, so a choice can be added without touching the loop.
template <size_t N> bool ChoiceArgument(MPStep& step, int argument, int typeCode, const Choice (&choices)[N], int& code)
{
    auto* text = step.GetArgumentAs<MPArgReturnString>(argument, typeCode);
    if (!text)
        return false;
    // Set before the search, so an unknown text is no error: with kDelimiters, "Semicolon" leaves
    // code at 0, the same as "Space".
    code = choices[0].code;
    for (const Choice& choice : choices)
        if (StringHelper::NameCompare(text->m_value, choice.text)) {
            code = choice.code;
            break;
        }
    return true;
}
// The first entry doubles as the fallback of ChoiceArgument, so the order matters here and in the
// tables below.
constexpr Choice kDelimiters[] = {{"Space", 0}, {"Comma", 1}};

// Fails the step when the output is there already: an embedded file by its value, a disk file by its path.
bool RefuseExisting(CTDoc& doc, MPStep& step, const FileArgument& file)
{
    CString text;
    if (file.embedded && step.GetWrapper()->EmbeddedFileExists(file.value))
        text.Format("%s %s", file.value, BKWLang.Get("already exists!"));
    else if (!file.embedded && CTDoc::CanOpenFile(file.path))
        text.Format("%s %s", BKWLang.Get("File already exists"), file.path);
    else
        return false;
    FailStep(doc, step, text);
    return true;
}

// The path a writer writes to: the disk path, or the name of a temporary file for an embedded output.
CString OutputPath(const FileArgument& file)
{
    if (!file.embedded)
        return file.path;
    // The object ends with this function and only the path string leaves it, so each caller that
    // writes an embedded output deletes the file at that path itself.
    const CTempFile name("mp", "txt", true); // only its name is used
    return name.GetPathName();
}

constexpr Choice kNameFormats[] = {{"Collection Group Target", 0}, {"Group Target", 1}, {"Target", 2}, {"None", 3}};
// Codes start at 1 here, unlike the other tables; MPExportAsciiPointsOfNames passes the literal 1
// for the same Cartesian axes.
constexpr Choice kCoordinateSystems[] = {{"Cartesian", 1}, {"Cylindric", 2}, {"Polar", 3}};
} // namespace

// Reads all arguments first, then settles the collection and a free object name, and only then
// sets up the importer. Format and units are looked up by name, and an unknown one fails the step
// with its own text instead of falling back to a default.
int CTDoc::MPImportAsciiPoints(MPStep& step)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    // Has to stay in scope until ImportNow has run, because the importer reads from this object's
    // path.
    PlanInputFile input;
    if (!input.Open(*this, step, 0, file.value))
        return StepFailedWithoutText(step);
    auto* format = step.GetArgumentAs<MPArgReturnString>(1, 170);
    // Each read depends on the one before, so the first unreadable argument stops the chain and
    // the single test of target covers all four. The cloud flag is argument 4 although it is read
    // before the target name, argument 3.
    auto* units = format ? step.GetArgumentAs<MPArgReturnString>(2, 175) : nullptr;
    auto* cloud = units ? step.GetArgumentAs<MPArgReturnBool>(4, 104) : nullptr;
    auto* target = cloud ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(3, 197) : nullptr;
    if (!target)
        return 0;
    CollectionArray& database = GetDatabase();
    // A collection that isn't there yet is created, so the target name may introduce a new one.
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(target->m_value.m_collection));
    if (!collection)
        return StepFailedWithoutText(step);
    MPObjectName& name = target->m_value; // only the object name is written back
    const CollectionBlobs& blobs = collection->GetBlobs();
    // Clouds and point groups have their names made unique by different calls, so this choice must
    // agree with m_bCloud below. As name refers to the argument's own value, the argument holds
    // the final name afterwards.
    name.m_object = cloud->m_value ? blobs.MakeUniqueName(name.m_object, RUNTIME_CLASS(Cloud), TRUE)
                                   : blobs.MakeUniqueGroupName(name.m_object, FALSE);

    VXTextImport import(collection);
    int formatIndex = 0;
    if (!import.FindFormatByName(format->m_value, formatIndex))
        return FailStep(*this, step, BKWLang.Get("Invalid Format Specified"));
    int unitsCode = 0;
    if (!TextImportUnitFromName(units->m_value, unitsCode))
        return FailStep(*this, step, BKWLang.Get("Invalid Units Specified"));
    import.SetFileDataSource(input.GetPath());
    import.m_nFormat = formatIndex;
    import.m_strObjectName = name.m_object;
    import.m_nUnits = unitsCode;
    import.m_bCloud = cloud->m_value != 0;
    import.m_bClipboard = false;
    import.m_bUniqueName = false; // made free above
    if (!import.ImportNow())
        return StepFailedWithoutText(step);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// Accepts a list of mixed objects and writes just the clouds among them. A list of three objects
// with one cloud writes that cloud; a list with none fails the same way as an empty list.
int CTDoc::MPExportAsciiClouds(MPStep& step)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    BKWObArray<BlobRef> objects;
    bool found = false, missing = false;
    if (!step.GetObjectNameList(1, objects, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading Object List Argument"));
    if (objects.GetSize() == 0)
        return FailStep(*this, step, BKWLang.Get("No Objects Found"));
    int delimiter = 0;
    if (!ChoiceArgument(step, 2, 195, kDelimiters, delimiter))
        return 0;
    auto* overwrite = step.GetArgumentAs<MPArgReturnBool>(3, 104);
    auto* progress = overwrite ? step.GetArgumentAs<MPArgReturnBool>(4, 104) : nullptr;
    if (!progress)
        return 0;
    BKWObArray<BlobRef> clouds;
    // DYNAMIC_DOWNCAST gives null for an object of another class, which drops it from the export
    // without a message. The kept references are copies, separate from those in objects.
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (DYNAMIC_DOWNCAST(Cloud, GetDatabase().GetBlob(*objects.GetAt(i))))
            clouds.Add(new BlobRef(*objects.GetAt(i)));
    if (clouds.GetSize() == 0)
        return FailStep(*this, step, BKWLang.Get("No Objects Found"));
    if (!overwrite->m_value && RefuseExisting(*this, step, file))
        return 0;
    const CString path = OutputPath(file);
    if (!WriteCloudsToText(path, clouds, delimiter, progress->m_value != 0, false)) {
        if (file.embedded)
            platform::DeleteFile(path);
        return StepFailedWithoutText(step);
    }
    // The result is kept so that the temporary file is deleted only after FinishOutputFile has had
    // its path.
    const int result = FinishOutputFile(*this, step, file.embedded, file.value, path);
    if (file.embedded)
        platform::DeleteFile(path);
    return result;
}

// Takes group names as plain strings and looks them up in the active collection, where
// MPExportAsciiPoints takes a list of group references.
int CTDoc::MPExportAsciiPointsOfNames(MPStep& step)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    // Starts from the argument's value and lets the plan, when there is one, resolve a relative
    // path.
    CString path = file.value;
    if (MPWrapper* plan = step.GetWrapper())
        plan->ResolveRelativePath(path);
    CStringArray names;
    if (!step.GetStringList(1, 151, names))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    int delimiter = 0, nameFormat = 0;
    if (!ChoiceArgument(step, 2, 195, kDelimiters, delimiter) || !ChoiceArgument(step, 3, 196, kNameFormats, nameFormat))
        return 0;
    BKWObArray<TargetRef> points;
    GetDatabase().GetActiveCollection()->GetBlobs().CollectTargetRefsOfGroups(names, points);
    // The seven false values are the options that MPExportAsciiPoints reads from its arguments,
    // append among them, so this command adds no extras and starts the file anew.
    if (!ExportPointsToTextFile(path, points, delimiter, nameFormat, 1, true, false, false, false, false, false, false,
                                false))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

// Has no overwrite argument and doesn't call RefuseExisting; the append flag alone decides what
// becomes of earlier content.
int CTDoc::MPExportAsciiPoints(MPStep& step)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    BKWObArray<BlobRef> groups;
    bool found = false, missing = false;
    if (!step.GetGroupList(1, groups, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    if (!found)
        return FailStep(*this, step, BKWLang.Get("No Objects Found"));
    int delimiter = 0, nameFormat = 0, axes = 1;
    if (!ChoiceArgument(step, 2, 195, kDelimiters, delimiter) || !ChoiceArgument(step, 3, 196, kNameFormats, nameFormat) ||
        !ChoiceArgument(step, 4, 287, kCoordinateSystems, axes))
        return 0;
    bool flags[7] = {}; // offsets, comments, timestamps, tolerances, uncertainties, axis comments, append
    // Flag i is argument 5 + i, so offsets come from argument 5 and append, flags[6], from
    // argument 11.
    for (int i = 0; i < 7; ++i) {
        auto* flag = step.GetArgumentAs<MPArgReturnBool>(5 + i, 104);
        if (!flag)
            return 0;
        flags[i] = flag->m_value != 0;
    }
    BKWObArray<TargetRef> points;
    // Targets of all groups gather in one array in list order; a reference that gives no group is
    // skipped.
    for (unsigned long i = 0; i < groups.GetSize(); ++i)
        if (Container* group = GetDatabase().GetTargetGroup(*groups.GetAt(i)))
            group->GetTargets().GetTargetRefs(points);
    CString path = file.path;
    if (file.embedded) {
        CString error;
        // Appending to an embedded file needs its present content on disk first, so it is
        // extracted and path becomes the copy. Without append, or when the extraction fails, as it
        // may for a file not embedded yet, a new temporary path is used and error is not reported.
        if (!flags[6] || !step.GetWrapper()->ExtractEmbeddedFile(file.value, path, error))
            path = OutputPath(file);
    }
    // The export function takes the flags in another order than the arguments: uncertainties,
    // flags[4], go before timestamps and tolerances, flags[2] and flags[3]. All are bool, so the
    // compiler won't notice a swap.
    const bool written = ExportPointsToTextFile(path, points, delimiter, nameFormat, axes, true, flags[0], flags[1],
                                                flags[4], flags[2], flags[3], flags[5], flags[6]);
    const int result =
        written ? FinishOutputFile(*this, step, file.embedded, file.value, path) : StepFailedWithoutText(step);
    // Reached after success and failure alike, so the temporary copy goes in both cases.
    if (file.embedded)
        platform::DeleteFile(path);
    return result;
}

int CTDoc::MPExportVectorGroupText(MPStep& step)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    MPObjectName name;
    Blob* group = nullptr;
    // The class argument restricts the object to a vector group, and group is used below only
    // after this call has succeeded.
    if (!GetObjectFromArgument(step, 1, name, group, RUNTIME_CLASS(VectorContainer)))
        return StepFailedWithoutText(step);
    auto* overwrite = step.GetArgumentAs<MPArgReturnBool>(2, 104);
    if (!overwrite)
        return 0;
    if (!overwrite->m_value && RefuseExisting(*this, step, file))
        return 0;
    const CString path = OutputPath(file);
    CString error;
    // The writer fills error, which becomes part of the step's failure text; a partly written
    // temporary file is removed first.
    if (!ExportVectorGroupToTextFile(group->GetRef(), path, &error)) {
        if (file.embedded)
            platform::DeleteFile(path);
        return FailStep(*this, step, WriteFailureText("Error writing ascii file", error));
    }
    const int result = FinishOutputFile(*this, step, file.embedded, file.value, path);
    if (file.embedded)
        platform::DeleteFile(path);
    return result;
}

int CTDoc::MPExportVectorGroupWorkbook(MPStep& step)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    auto* name = step.GetArgumentAs<MPArgReturnString>(1, 103);
    if (!name)
        return 0;
    BlobRef found;
    // Finds the group by bare name in the active collection, while the text export above takes an
    // object argument.
    if (!FindObjectInActiveCollection(name->m_value, RUNTIME_CLASS(VectorContainer), found))
        return FailStep(*this, step, NotFoundText("Unable to locate Vector Group", name->m_value));
    auto* overwrite = step.GetArgumentAs<MPArgReturnBool>(2, 104);
    if (!overwrite)
        return 0;
    if (!overwrite->m_value && RefuseExisting(*this, step, file))
        return 0;
    const CString path = OutputPath(file);
    // The static_cast relies on the lookup above having been limited to VectorContainer; widening
    // that class would make the cast invalid.
    const auto& group = *static_cast<const VectorContainer*>(GetDatabase().GetBlob(found));
    CString error;
    if (!group.ExportToExcel(path, &error)) {
        if (file.embedded)
            platform::DeleteFile(path);
        return FailStep(*this, step, WriteFailureText("Error writing excel file", error));
    }
    const int result = FinishOutputFile(*this, step, file.embedded, file.value, path);
    if (file.embedded)
        platform::DeleteFile(path);
    return result;
}

namespace
{
// These objects are constructed during static initialisation, and each pairs a command number with
// the document member that runs it. A changed number would no longer match plans that use the old
// one.
const MPCommandRegistration importAsciiPoints(2102, &DocumentMember<&CTDoc::MPImportAsciiPoints>);
const MPCommandRegistration exportAsciiClouds(2224, &DocumentMember<&CTDoc::MPExportAsciiClouds>);
const MPCommandRegistration exportAsciiPointsOfNames(2202, &DocumentMember<&CTDoc::MPExportAsciiPointsOfNames>);
const MPCommandRegistration exportAsciiPoints(2223, &DocumentMember<&CTDoc::MPExportAsciiPoints>);
const MPCommandRegistration exportVectorGroupWorkbook(2220, &DocumentMember<&CTDoc::MPExportVectorGroupWorkbook>);
const MPCommandRegistration exportVectorGroupText(2221, &DocumentMember<&CTDoc::MPExportVectorGroupText>);
} // namespace
