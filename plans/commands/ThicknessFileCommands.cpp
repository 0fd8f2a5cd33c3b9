// Plan commands for thickness files: one builds the side A, side B and thickness vector groups of the
// walls a file lists; the other writes the file again with the measured thicknesses and an exception
// file of the walls out of tolerance.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/surfaces/ThicknessFile.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "platform/ui/CWinApp.h"

#include <cstdio>

namespace
{

// The thickness file of an input argument, extracted when embedded (the plan records the copy as its
// current extracted file); false after failing the step (the extraction's text, or the path and
// "file not found!").
bool OpenThicknessInput(CTDoc& doc, MPStep& step, PlanInputFile& input)
{
    auto* file = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!file)
        return false;
    if (!input.Open(doc, step, 0, file->m_value)) {
        StepFailedWithoutText(step);
        return false;
    }
    if (input.IsEmbedded()) {
        step.GetWrapper()->SetCurrentExtractedFile(input.GetPath());
    } else if (!CTDoc::FileExists(input.GetPath())) {
        FailStep(doc, step, FileNotFoundText(input.GetPath()));
        return false;
    }
    return true;
}

// The vector group of the name in the active collection; null after failing the step with
// "<name> - Vector Group Not Found!".
VectorContainer* VectorGroupByName(CTDoc& doc, MPStep& step, const CString& name)
{
    BlobRef found;
    if (!doc.FindObjectInActiveCollection(name, RUNTIME_CLASS(VectorContainer), found)) {
        CString text;
        text.Format("%s - %s", name.GetString(), BKWLang.Get("Vector Group Not Found!").GetString());
        FailStep(doc, step, text);
        return nullptr;
    }
    return dynamic_cast<VectorContainer*>(doc.GetDatabase().GetBlob(found));
}

} // namespace

int CTDoc::MPOpenThicknessFile(MPStep& step)
{
    PlanInputFile input;
    if (!OpenThicknessInput(*this, step, input))
        return 0;
    VectorContainer* groups[3] = {};
    Collection* collection = GetDatabase().GetActiveCollection();
    for (int i = 0; i < 3; ++i) {
        auto* name = step.GetArgumentAs<MPArgReturnString>(i + 1, 103);
        if (!name)
            return 0;
        if (!collection)
            return StepFailedWithoutText(step);
        CollectionBlobs& blobs = collection->GetBlobs();
        groups[i] = dynamic_cast<VectorContainer*>(blobs.GetAt(blobs.FindOrCreateVectorGroup(name->m_value)));
        if (!groups[i])
            return StepFailedWithoutText(step);
    }
    const ThicknessReadResult read = ReadThicknessFile(input.GetPath().str(), *groups[0], *groups[1], *groups[2]);
    switch (read) {
    case ThicknessReadResult::CannotOpen:
        return FailStep(*this, step, BKWLang.Get("Could not open thickness file."));
    case ThicknessReadResult::NoPartName:
        return FailStep(*this, step, BKWLang.Get("Error Reading thickness file."));
    case ThicknessReadResult::EndedEarly:
        return FailStep(*this, step, BKWLang.Get("Error Reading thickness file"));
    case ThicknessReadResult::Read:
        break;
    }
    DeferUpdateAll();
    return StepSucceeded(step);
}

int CTDoc::MPWriteThicknessFiles(MPStep& step)
{
    PlanInputFile input;
    if (!OpenThicknessInput(*this, step, input))
        return 0;
    auto* output = step.GetArgumentAs<MPArgReturnString>(1, 103);
    auto* thicknessName = output ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    auto* sideAName = thicknessName ? step.GetArgumentAs<MPArgReturnString>(3, 103) : nullptr;
    auto* tolerance = sideAName ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    auto* bias = tolerance ? step.GetArgumentAs<MPArgReturnDouble>(5, 101) : nullptr;
    if (!bias)
        return 0;
    MPWrapper& plan = *step.GetWrapper();
    const bool embedded = plan.IsEmbeddedFileValue(output->m_value, step.GetArgumentAt(1)->GetMode(), true);
    const CTempFile temporary("mp", "thk", true);
    // A plain output is used as typed; an embedded one is written beside its temporary copy, and so is
    // its exception file, which is then embedded under the output's name with "x" appended.
    const CString path = embedded ? temporary.GetPathName() : output->m_value;
    const CString exceptionPath = path + "x";
    if (!embedded)
        std::remove(path);
    VectorContainer* thickness = VectorGroupByName(*this, step, thicknessName->m_value);
    if (!thickness || !VectorGroupByName(*this, step, sideAName->m_value))
        return 0;
    if (!WriteThicknessFiles(input.GetPath(), path, exceptionPath, *thickness, tolerance->m_value, bias->m_value))
        return StepFailedWithoutText(step);
    if (!embedded)
        return StepSucceeded(step);
    if (FileExists(exceptionPath)) {
        CString embedError;
        const bool stored = plan.EmbedFile(output->m_value + "x", exceptionPath, embedError);
        std::remove(exceptionPath);
        if (!stored)
            return FailStep(*this, step, BKWLang.Get(embedError));
    }
    return FinishOutputFile(*this, step, true, output->m_value, path);
}

bool CTDoc::WriteThicknessFiles(const CString& input, const CString& output, const CString& exceptions,
                                const VectorContainer& thickness, double tolerance, double bias)
{
    ThicknessWriteRequest request;
    request.input = input.str();
    request.output = output.str();
    request.exceptions = exceptions.str();
    request.jobPath = GetPathName().str();
    request.tolerance = tolerance;
    request.bias = bias;
    bool outOfTolerance = false;
    CString error;
    if (!::WriteThicknessFiles(request, thickness, outOfTolerance, error)) {
        std::remove(exceptions);
        ReportMPError(error); // the writer's texts stand untranslated
        return false;
    }
    if (outOfTolerance)
        AfxMessageBox("Thickness Exception file created:" + exceptions, MB_OK);
    return true;
}

namespace
{

const MPCommandRegistration openThicknessFile(10010, &DocumentMember<&CTDoc::MPOpenThicknessFile>);
const MPCommandRegistration writeThicknessFiles(10020, &DocumentMember<&CTDoc::MPWriteThicknessFiles>);

} // namespace
