// Plan commands that write the whole model, or the objects of a name list, to an IGES, VDA-FS or
// STEP file on disk or embedded in the job.
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "platform/core/FileSystem.h"

#include <functional>

namespace
{
using ModelExport = bool (CTDoc::*)(const CString&, CString&);
using ListExport = bool (CTDoc::*)(const BKWObArray<BlobRef>&, const CString&, CString&);
using Write = std::function<bool(const CString& path, CString& failure)>;

// Writes through the export to the argument's path, or to a temporary file that is then embedded
// under the argument's name; false after failing the step with the export's text, which names the
// file and why it was not written.
bool WriteTo(CTDoc& doc, MPStep& step, const FileArgument& file, const Write& write)
{
    CString failure;
    if (!file.embedded) {
        if (write(file.path, failure))
            return true;
        FailStep(doc, step, failure);
        return false;
    }
    CString path;
    {
        const CTempFile name("mp", "tmp", true); // only its name is used
        path = name.GetPathName();
    }
    if (!write(path, failure)) {
        platform::DeleteFile(path);
        FailStep(doc, step, failure);
        return false;
    }
    CString error;
    const bool embedded = step.GetWrapper()->EmbedFile(file.value, path, error);
    platform::DeleteFile(path);
    if (!embedded) {
        FailStep(doc, step, BKWLang.Get(error));
        return false;
    }
    doc.DeferTreeUpdate();
    return true;
}

template <ModelExport Export> int ExportModel(CTDoc& doc, MPStep& step)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    if (!WriteTo(doc, step, file, [&](const CString& path, CString& failure) { return (doc.*Export)(path, failure); }))
        return 0;
    return StepSucceeded(step);
}

template <ListExport Export> int ExportObjects(CTDoc& doc, MPStep& step)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    BKWObArray<BlobRef> objects;
    bool found = false, missing = false;
    if (!step.GetObjectNameList(1, objects, found, missing))
        return FailStep(doc, step, BKWLang.Get("Error reading List Argument"));
    if (objects.GetSize() == 0)
        return FailStep(doc, step, BKWLang.Get("No Objects Found"));
    if (!WriteTo(doc, step, file, [&](const CString& path, CString& failure) {
            return (doc.*Export)(objects, path, failure);
        }))
        return 0;
    if (missing) {
        step.ReportPartialSuccess();
        return 1;
    }
    return StepSucceeded(step);
}

const MPCommandRegistration exportModelIges(2204, &WithDocument<ExportModel<&CTDoc::ExportEntireIGESFile>>);
const MPCommandRegistration exportModelVda(2210, &WithDocument<ExportModel<&CTDoc::ExportEntireVDAFile>>);
const MPCommandRegistration exportModelStep(2209, &WithDocument<ExportModel<&CTDoc::ExportEntireSTEPFile>>);
const MPCommandRegistration exportObjectsIges(2211, &WithDocument<ExportObjects<&CTDoc::ExportIGESFile>>);
const MPCommandRegistration exportObjectsIgesFirst(2222, &WithDocument<ExportObjects<&CTDoc::ExportIGESFile>>);
const MPCommandRegistration exportObjectsVda(2213, &WithDocument<ExportObjects<&CTDoc::ExportVDAFile>>);
const MPCommandRegistration exportObjectsStep(2212, &WithDocument<ExportObjects<&CTDoc::ExportSTEPFile>>);
} // namespace
