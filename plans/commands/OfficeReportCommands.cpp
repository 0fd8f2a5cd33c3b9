// Plan commands that write the Word job report step by step: open it, type headings, notes, object
// reports and tables, add pictures of the view and picture files, break pages and sections, save an
// RTF copy and close it; and one that loads an RTF file as a document of the job.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionVXDocs.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"
#include "plans/arguments/MPReportTableArguement.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/editor/DMPMultiLineEditDlg.h"
#include "platform/doc/ReplacingFile.h"
#include "quillon/ReportTable.h"
#include "quillon/ReportWord.h"
#include "reports/outputs/rtf/CVXPadDocument.h"
#include "view/CTView.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace
{

ReportWord* OpenReport()
{
    CTApp* app = GetTheApp();
    return app ? app->GetWordReport(false, true) : nullptr;
}

int PageWidthPercentage(long long value)
{
    return int(std::clamp(value, 10LL, 100LL));
}

bool IsEmbedded(MPStep& step, int argument, const CString& value)
{
    return step.GetWrapper()->IsEmbeddedFileValue(value, step.GetArgumentAt(argument)->GetMode(), true);
}

void RemoveFile(const CString& path)
{
    if (!path.IsEmpty())
        std::remove(path);
}

// A blank line, then the layout call, whose own result does not count.
int AfterBlankLine(MPStep& step, bool (ReportWord::*layout)())
{
    ReportWord* report = OpenReport();
    if (!report || !report->AddBlankLine())
        return StepFailedWithoutText(step);
    (report->*layout)();
    return StepSucceeded(step);
}

// The value text of another step's argument; empty when the plan has no such step or argument.
CString ReferencedValueText(MPStep& step, long stepIndex, long argumentIndex)
{
    const MPWrapper* plan = step.GetWrapper();
    MPStep* referenced = plan && stepIndex >= 0 && stepIndex < plan->GetStepCount() ? plan->GetStepAt(int(stepIndex))
                                                                                    : nullptr;
    MPArguement* argument = referenced && argumentIndex >= 0 ? referenced->GetArgumentAt(int(argumentIndex)) : nullptr;
    return argument ? argument->GetValueText() : CString();
}

} // namespace

// "Initialize Office Report": a new report at the path (an embedded file is worked on in a temporary
// copy that "Close Office Report" stores back), from the template when one is named, with the title.
int CTDoc::MPInitializeOfficeReport(MPStep& step)
{
    auto* output = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!output)
        return 0;
    MPWrapper& plan = *step.GetWrapper();
    const bool embeddedOutput = IsEmbedded(step, 0, output->m_value);
    CString documentPath;
    if (embeddedOutput) {
        CString error;
        // A new report starts as an empty file; when there is one already, or the name is bad, the
        // extraction tells.
        plan.CreateEmbeddedFile(output->m_value, error);
        if (!plan.ExtractEmbeddedFile(output->m_value, documentPath, error))
            return FailStep(*this, step, BKWLang.Get(error));
    } else {
        documentPath = output->m_value;
        plan.ResolveRelativePath(documentPath);
    }
    const auto discardDocument = [&] {
        if (embeddedOutput)
            RemoveFile(documentPath);
    };
    auto* title = step.GetArgumentAs<MPArgReturnString>(1, 103);
    auto* templateName = title ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    if (!templateName) {
        discardDocument();
        return 0;
    }
    const bool embeddedTemplate = IsEmbedded(step, 2, templateName->m_value);
    CString typed = templateName->m_value;
    StringHelper::StripSpaces(typed);
    CString templatePath;
    if (!typed.IsEmpty() && embeddedTemplate) {
        CString error;
        if (!plan.ExtractEmbeddedFile(templateName->m_value, templatePath, error)) {
            discardDocument();
            return FailStep(*this, step, BKWLang.Get(error));
        }
    } else if (!typed.IsEmpty()) {
        templatePath = templateName->m_value; // used as typed
    }
    const auto discardBoth = [&] {
        discardDocument();
        if (embeddedTemplate)
            RemoveFile(templatePath);
    };
    CTApp* app = GetTheApp();
    if (!app || !app->OpenWordReport(documentPath, false, templatePath)) {
        discardBoth();
        return app ? FailStep(*this, step, WriteFailureText("The Word report cannot be made:", app->GetWordReportError()))
                   : StepFailedWithoutText(step);
    }
    ReportWord* report = OpenReport();
    if (!report || !report->AddBlankLine() || !report->AddTitle(title->m_value) || !report->AddBlankLine()) {
        discardBoth();
        return StepFailedWithoutText(step);
    }
    if (embeddedOutput) {
        report->m_bEmbeddedOutput = 1;
        report->m_strEmbeddedOutputName = output->m_value;
    }
    if (embeddedTemplate && !typed.IsEmpty()) {
        report->m_bEmbeddedTemplate = 1;
        report->m_strEmbeddedTemplateName = templateName->m_value;
    }
    return StepSucceeded(step);
}

int CTDoc::MPAddReportSectionHeading(MPStep& step)
{
    auto* heading = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* level = heading ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!level)
        return 0;
    ReportWord* report = OpenReport();
    if (!report || !report->AddBlankLine() || !report->SetTextStyle(level->m_value) ||
        !report->AddText(heading->m_value + "\n") || !report->SetTextStyle("Normal") || !report->AddBlankLine())
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

int CTDoc::MPInsertReportSectionBreak(MPStep& step)
{
    return AfterBlankLine(step, &ReportWord::AddNewSectionContinuous);
}

int CTDoc::MPInsertReportPageBreak(MPStep& step)
{
    return AfterBlankLine(step, &ReportWord::AddPageBreak);
}

int CTDoc::MPSetReportPageOrientation(MPStep& step)
{
    auto* portrait = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    if (!portrait)
        return 0;
    ReportWord* report = OpenReport();
    if (!report || !report->AddBlankLine())
        return StepFailedWithoutText(step);
    report->SetPageOrientation(portrait->m_value ? 0 : 1);
    return StepSucceeded(step);
}

int CTDoc::MPAddObjectsToReport(MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!ObjectListArgument(*this, step, 0, "No objects found", objects, missing))
        return 0;
    ReportWord* report = OpenReport();
    if (!report)
        return StepFailedWithoutText(step);
    bool written = true;
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        Blob* object = GetDatabase().GetBlob(objects[i]);
        written = object && object->WriteTextReport(*report) && written;
    }
    if (!written)
        return StepFailedWithoutText(step);
    if (missing) {
        step.ReportPartialSuccess();
        return 1;
    }
    return StepSucceeded(step);
}

int CTDoc::MPAddGraphicsViewToReport(MPStep& step)
{
    auto* caption = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* size = caption ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    if (!size)
        return 0;
    CTView* view = GetCurrentView();
    if (!OpenReport() || !view)
        return StepFailedWithoutText(step);
    MPWrapper& plan = *step.GetWrapper();
    ShowRunPanel(plan, false); // the view is drawn without the panel over it
    const int added = view->AddViewImageToWordReport(caption->m_value, PageWidthPercentage(size->m_value));
    ShowRunPanel(plan, true);
    return added ? StepSucceeded(step) : StepFailedWithoutText(step);
}

int CTDoc::MPInsertReportGraphicsFile(MPStep& step)
{
    auto* caption = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* size = caption ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    auto* file = size ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    if (!file)
        return 0;
    MPWrapper& plan = *step.GetWrapper();
    PlanInputFile picture;
    if (IsEmbedded(step, 2, file->m_value)) {
        if (!plan.EmbeddedFileExists(file->m_value)) {
            return FailStep(*this, step, FileNotFoundText(file->m_value));
        }
        if (!picture.Open(*this, step, 2, file->m_value))
            return StepFailedWithoutText(step);
    } else {
        picture.Open(*this, step, 2, file->m_value);
        if (!FileExists(picture.GetPath()))
            return FailStep(*this, step, BKWLang.Get("Graphic File not found"));
    }
    ReportWord* report = OpenReport();
    if (!report)
        return StepFailedWithoutText(step);
    if (!report->AddImageFromFile(picture.GetPath(), caption->m_value, PageWidthPercentage(size->m_value)))
        return FailStep(*this, step, BKWLang.Get("Error Adding Graphic File"));
    return StepSucceeded(step);
}

int CTDoc::MPAddUserInputNotesToReport(MPStep& step)
{
    DMPMultiLineEditDlg dialog;
    DlgFontCode::PreModalWithFont(&dialog, DMPMultiLineEditDlg::IDD);
    const CTApp* app = GetTheApp();
    const bool entered = dialog.DoModal() == IDOK && app && app->GetActiveMP();
    ReportWord* report = OpenReport();
    if (!entered || !report || !report->AddText(dialog.m_lines))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

int CTDoc::MPAddPresetNotesToReport(MPStep& step)
{
    CStringArray lines;
    if (!step.GetStringList(0, 112, lines))
        return StepFailedWithoutText(step);
    ReportWord* report = OpenReport();
    if (!report || !report->AddText(lines))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

int CTDoc::MPMakeReportTable(MPStep& step)
{
    auto* value = step.GetArgumentAs<MPArgReturnReportTable>(0, 220);
    if (!value)
        return 0;
    MPReportTableData data;
    data.CopyFrom(value->m_value);
    ReportTable table;
    const bool created = table.Create(data.GetMaxRow() + 1, data.GetMaxColumn() + 1);
    table.SetCaption(data.m_title);
    for (INT_PTR i = 0; i < data.m_columnWidths.GetSize(); ++i)
        table.SetColumnWidthPercentage(int(i), int(data.m_columnWidths[i]));
    for (unsigned long i = 0; i < data.m_entries.GetSize(); ++i) {
        const MPTableEntry& cell = data.m_entries[i];
        if (cell.m_referenceFlag)
            table.SetCell(int(cell.m_row), int(cell.m_column),
                          ReferencedValueText(step, cell.m_referenceStep, cell.m_referenceArgument));
        else if (cell.m_graphic)
            table.SetCell(int(cell.m_row), int(cell.m_column), cell.m_graphicPath, CString(), 50);
        else
            table.SetCell(int(cell.m_row), int(cell.m_column), cell.m_text);
    }
    ReportWord* report = OpenReport();
    if (!report)
        return FailStep(*this, step, BKWLang.Get("Problem creating MP report table - Word Doc not found"));
    report->SetTableHeaderFormatting(0);
    if (!created || !report->AddTable(table))
        return FailStep(*this, step, BKWLang.Get("Problem creating MP report table "));
    report->SetTableHeaderFormatting(1);
    return StepSucceeded(step);
}

int CTDoc::MPSaveOfficeReportAsRTF(MPStep& step)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    ReportWord* report = OpenReport();
    if (!report)
        return FailStep(*this, step, BKWLang.Get("No report to save"));
    // A file already there is replaced only once the copy is whole; one that cannot be replaced (a
    // folder, a file the operator may not write) is said so before anything is written.
    if (struct stat existing {}; !file.embedded && ::lstat(file.path, &existing) == 0)
        if (const platform::ReplacingFile probe(file.path); probe.Failed()) {
            CString text;
            text.Format("%s %s", BKWLang.Get("Unable to overwrite existing file ").GetString(), file.path.GetString());
            return FailStep(*this, step, text + ": " + probe.GetReason());
        }
    if (!report->SaveReport())
        return FailStep(*this, step, WriteFailureText("Error writing RTF file", report->GetLastError()));
    const CTempFile temporary("mp", "rtf", true);
    const CString target = file.embedded ? temporary.GetPathName() : file.path;
    if (target.IsEmpty() || !report->SaveReport(target, ReportWord::kRtf))
        return FailStep(*this, step, WriteFailureText("Error writing RTF file", report->GetLastError()));
    if (file.embedded) {
        CString error;
        if (!step.GetWrapper()->EmbedFile(file.value, target, error))
            return FailStep(*this, step, BKWLang.Get(error));
        DeferTreeUpdate();
    }
    report->SetDocFormat(ReportWord::kWordPackage);
    return StepSucceeded(step);
}

int CTDoc::MPCloseOfficeReport(MPStep& step)
{
    CString embeddedName, documentPath, templatePath, unsaved;
    if (ReportWord* report = OpenReport()) {
        if (report->m_bEmbeddedOutput) {
            embeddedName = report->m_strEmbeddedOutputName;
            documentPath = report->GetDocumentPath();
        }
        if (report->m_bEmbeddedTemplate)
            templatePath = report->GetTemplatePath();
        GetTheApp()->CloseWordReport(&unsaved);
    }
    RemoveFile(templatePath);
    if (!unsaved.IsEmpty()) {
        RemoveFile(documentPath);
        return FailStep(*this, step, WriteFailureText("The Word report cannot be saved:", unsaved));
    }
    if (!embeddedName.IsEmpty()) {
        CString error;
        const bool embedded = step.GetWrapper()->EmbedFile(embeddedName, documentPath, error);
        RemoveFile(documentPath);
        if (!embedded)
            return FailStep(*this, step, BKWLang.Get(error));
        DeferTreeUpdate();
    }
    return StepSucceeded(step);
}

int CTDoc::MPAddVXDocFromFile(MPStep& step)
{
    auto* file = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!file)
        return 0;
    PlanInputFile input;
    if (!input.Open(*this, step, 0, file->m_value))
        return StepFailedWithoutText(step);
    Collection* collection = GetDatabase().GetActiveCollection();
    if (!collection)
        return StepFailedWithoutText(step);
    CollectionVXDocs& documents = collection->GetVXDocs();
    file->m_value = documents.MakeUniqueName(file->m_value);
    auto document = std::make_unique<VXDoc>();
    document->SetName(file->m_value);
    if (!document->LoadContent(input.GetPath()))
        return StepFailedWithoutText(step);
    documents.Add(document.release());
    DeferTreeUpdate();
    return StepSucceeded(step);
}

namespace
{

const MPCommandRegistration initializeOfficeReport(4010, &DocumentMember<&CTDoc::MPInitializeOfficeReport>);
const MPCommandRegistration addSectionHeading(4058, &DocumentMember<&CTDoc::MPAddReportSectionHeading>);
const MPCommandRegistration insertSectionBreak(4059, &DocumentMember<&CTDoc::MPInsertReportSectionBreak>);
const MPCommandRegistration insertPageBreak(4063, &DocumentMember<&CTDoc::MPInsertReportPageBreak>);
const MPCommandRegistration setPageOrientation(4061, &DocumentMember<&CTDoc::MPSetReportPageOrientation>);
const MPCommandRegistration addObjectsToReport(4020, &DocumentMember<&CTDoc::MPAddObjectsToReport>);
const MPCommandRegistration insertGraphicsFile(4064, &DocumentMember<&CTDoc::MPInsertReportGraphicsFile>);
const MPCommandRegistration addGraphicsView(4030, &DocumentMember<&CTDoc::MPAddGraphicsViewToReport>);
const MPCommandRegistration addUserInputNotes(4040, &DocumentMember<&CTDoc::MPAddUserInputNotesToReport>);
const MPCommandRegistration addPresetNotes(4050, &DocumentMember<&CTDoc::MPAddPresetNotesToReport>);
const MPCommandRegistration makeReportTable(4055, &DocumentMember<&CTDoc::MPMakeReportTable>);
const MPCommandRegistration saveOfficeReportAsRtf(4012, &DocumentMember<&CTDoc::MPSaveOfficeReportAsRTF>);
const MPCommandRegistration closeOfficeReport(4011, &DocumentMember<&CTDoc::MPCloseOfficeReport>);
const MPCommandRegistration addVXDocFromFile(4013, &DocumentMember<&CTDoc::MPAddVXDocFromFile>);

} // namespace
