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

// Fails the step with the export's reason, or without a text when it gave none; false.
bool FailedWrite(CTDoc& doc, MPStep& step, const CString& failure)
{
    if (failure.IsEmpty())
        StepFailedWithoutText(step);
    else
        FailStep(doc, step, failure);
    return false;
}

// Writes through the export to the argument's path, or to a temporary file that is then embedded
// under the argument's name; false after failing the step with the export's reason.
bool WriteTo(CTDoc& doc, MPStep& step, const FileArgument& file, const Write& write)
{
    CString failure;
    if (!file.embedded)
        return write(file.path, failure) || FailedWrite(doc, step, failure);
    CString path;
    {
        const CTempFile name("mp", "tmp", true); // only its name is used
        path = name.GetPathName();
    }
    if (!write(path, failure)) {
        platform::DeleteFile(path);
        return FailedWrite(doc, step, failure);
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

} // namespace

int CTDoc::MPExportModel(MPStep& step, ModelExport exporter)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    if (!WriteTo(*this, step, file,
                 [&](const CString& path, CString& failure) { return (this->*exporter)(path, failure); }))
        return 0;
    return StepSucceeded(step);
}

int CTDoc::MPExportObjects(MPStep& step, ListExport exporter)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    BKWObArray<BlobRef> objects;
    bool found = false, missing = false;
    if (!step.GetObjectNameList(1, objects, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    if (objects.GetSize() == 0)
        return FailStep(*this, step, BKWLang.Get("No Objects Found"));
    if (!WriteTo(*this, step, file,
                 [&](const CString& path, CString& failure) { return (this->*exporter)(objects, path, failure); }))
        return 0;
    if (missing) {
        step.ReportPartialSuccess();
        return 1;
    }
    return StepSucceeded(step);
}

namespace
{
const MPCommandRegistration exportModelIges(2204, &DocumentMember<&CTDoc::MPExportModel, &CTDoc::ExportEntireIGESFile>);
const MPCommandRegistration exportModelVda(2210, &DocumentMember<&CTDoc::MPExportModel, &CTDoc::ExportEntireVDAFile>);
const MPCommandRegistration exportModelStep(2209, &DocumentMember<&CTDoc::MPExportModel, &CTDoc::ExportEntireSTEPFile>);
const MPCommandRegistration exportObjectsIges(2211, &DocumentMember<&CTDoc::MPExportObjects, &CTDoc::ExportIGESFile>);
const MPCommandRegistration exportObjectsIgesFirst(2222,
                                                   &DocumentMember<&CTDoc::MPExportObjects, &CTDoc::ExportIGESFile>);
const MPCommandRegistration exportObjectsVda(2213, &DocumentMember<&CTDoc::MPExportObjects, &CTDoc::ExportVDAFile>);
const MPCommandRegistration exportObjectsStep(2212, &DocumentMember<&CTDoc::MPExportObjects, &CTDoc::ExportSTEPFile>);
} // namespace
