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

} // namespace

int CTDoc::MPImportFile(MPStep& step, FileImport importer)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    PlanInputFile input;
    if (!input.Open(*this, step, 0, file.value))
        return StepFailedWithoutText(step);
    return importer(*this, step, input.GetPath());
}

namespace
{
const MPCommandRegistration importIges(2104, &DocumentMember<&CTDoc::MPImportFile, &IgesImport>);
const MPCommandRegistration importStep(2103, &DocumentMember<&CTDoc::MPImportFile, &StepImport>);
const MPCommandRegistration importVda(2105, &DocumentMember<&CTDoc::MPImportFile, &VdaImport>);
const MPCommandRegistration importCatiaV4(2110, &DocumentMember<&CTDoc::MPImportFile, &NativeImport<2>>);
const MPCommandRegistration importCatiaV5(2111, &DocumentMember<&CTDoc::MPImportFile, &NativeImport<3>>);
const MPCommandRegistration importUnigraphics(2112, &DocumentMember<&CTDoc::MPImportFile, &NativeImport<5>>);
const MPCommandRegistration importCatiaCgr(2113, &DocumentMember<&CTDoc::MPImportFile, &NativeImport<23>>);
const MPCommandRegistration importJob(2108, &DocumentMember<&CTDoc::MPImportFile, &JobMerge>);
} // namespace
