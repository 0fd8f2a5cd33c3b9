// Plan commands that import CAD models and other jobs, from disk or from files embedded in the job.
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{
using FileImport = int (*)(CTDoc&, MPStep&, const CString&);

// Reads the path argument, makes it ready to read and hands it to the import; an import that
// returns false has shown or logged its own problems.
template <FileImport Import> int ImportFile(CTDoc& doc, MPStep& step)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    PlanInputFile input;
    if (!input.Open(doc, step, 0, file.value))
        return StepFailedWithoutText(step);
    return Import(doc, step, input.GetPath());
}

int Finish(MPStep& step, bool imported)
{
    return imported ? StepSucceeded(step) : StepFailedWithoutText(step);
}

// The import logs what the reader said and fails the step without a text; an unattended run also
// prints it.
int FinishCadImport(CTDoc& doc, MPStep& step, bool imported, const CString& report)
{
    if (!imported && !report.IsEmpty())
        doc.TellUnattendedRun(report);
    return Finish(step, imported);
}

int IgesImport(CTDoc& doc, MPStep& step, const CString& path)
{
    CString report;
    const bool imported = doc.ImportIGESFile(path, true, &report) != 0;
    return FinishCadImport(doc, step, imported, report);
}

// The options dialog is shown when asked for; cancelling it fails the step.
int StepImport(CTDoc& doc, MPStep& step, const CString& path)
{
    auto* filters = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    auto* residuals = filters ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    if (!residuals)
        return 0;
    CString report;
    const bool imported = doc.ImportSTEPFile(path, !filters->m_value, !residuals->m_value, &report) != 0;
    return FinishCadImport(doc, step, imported, report);
}

// The options dialog is always shown.
int VdaImport(CTDoc& doc, MPStep& step, const CString& path)
{
    return Finish(step, doc.ImportVDAFile(path, false) != 0);
}

// Translator format codes of the native imports.
template <int Format> int NativeImport(CTDoc& doc, MPStep& step, const CString& path)
{
    return Finish(step, doc.ImportNativeCADFile(path, true, Format) != 0);
}

int JobMerge(CTDoc& doc, MPStep& step, const CString& path)
{
    auto* selections = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    if (!selections)
        return 0;
    if (doc.MergeJob(path, selections->m_value != 0))
        return StepSucceeded(step);
    CString text;
    text.Format("%s%s", BKWLang.Get("Error Merging File: \n"), path);
    return FailStep(doc, step, text);
}

const MPCommandRegistration importIges(2104, &WithDocument<ImportFile<&IgesImport>>);
const MPCommandRegistration importStep(2103, &WithDocument<ImportFile<&StepImport>>);
const MPCommandRegistration importVda(2105, &WithDocument<ImportFile<&VdaImport>>);
const MPCommandRegistration importCatiaV4(2110, &WithDocument<ImportFile<&NativeImport<2>>>);
const MPCommandRegistration importCatiaV5(2111, &WithDocument<ImportFile<&NativeImport<3>>>);
const MPCommandRegistration importUnigraphics(2112, &WithDocument<ImportFile<&NativeImport<5>>>);
const MPCommandRegistration importCatiaCgr(2113, &WithDocument<ImportFile<&NativeImport<23>>>);
const MPCommandRegistration importJob(2108, &WithDocument<ImportFile<&JobMerge>>);
} // namespace
