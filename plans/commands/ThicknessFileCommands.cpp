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

// The thickness file of an input argument, extracted when embedded; false after failing the step
// (the extraction's text, or the path and "file not found!").
bool OpenThicknessInput(CTDoc& doc, MPStep& step, PlanInputFile& input)
{
    auto* file = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!file)
        return false;
    if (!input.Open(doc, step, 0, file->m_value)) {
        StepFailedWithoutText(step);
        return false;
    }
    if (!input.IsEmbedded() && !CTDoc::FileExists(input.GetPath())) {
        FailStep(doc, step, FileNotFoundText(input.GetPath()));
        return false;
    }
    return true;
}

int OpenThicknessFile(CTDoc& doc, MPStep& step)
{
    PlanInputFile input;
    if (!OpenThicknessInput(doc, step, input))
        return 0;
    VectorContainer* groups[3] = {};
    Collection* collection = doc.GetDatabase().GetActiveCollection();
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
    doc.DeferUpdateAll(); // vectors appended before an error stay
    switch (read) {
    case ThicknessReadResult::CannotOpen:
        return FailStep(doc, step, BKWLang.Get("Could not open thickness file."));
    case ThicknessReadResult::NoPartName:
        return FailStep(doc, step, BKWLang.Get("Error Reading thickness file."));
    case ThicknessReadResult::EndedEarly:
        return FailStep(doc, step, BKWLang.Get("Error Reading thickness file"));
    case ThicknessReadResult::Read:
        break;
    }
    return StepSucceeded(step);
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

int WriteThicknessFilesStep(CTDoc& doc, MPStep& step)
{
    PlanInputFile input;
    if (!OpenThicknessInput(doc, step, input))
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
    ThicknessWriteRequest request;
    request.input = input.GetPath().str();
    // A plain output is used as typed; an embedded one is written beside its temporary copy, and so is
    // its exception file, which is then embedded under the output's name with "x" appended.
    request.output = embedded ? temporary.GetPathName().str() : output->m_value.str();
    request.exceptions = request.output + "x";
    request.jobPath = doc.GetPathName().str();
    request.tolerance = tolerance->m_value;
    request.bias = bias->m_value;
    if (!embedded)
        std::remove(request.output.c_str());
    VectorContainer* thickness = VectorGroupByName(doc, step, thicknessName->m_value);
    if (!thickness || !VectorGroupByName(doc, step, sideAName->m_value))
        return 0;
    bool exceptions = false;
    CString error;
    if (!WriteThicknessFiles(request, *thickness, exceptions, error)) {
        std::remove(request.exceptions.c_str());
        return FailStep(doc, step, error);
    }
    if (exceptions)
        AfxMessageBox("Thickness Exception file created:" + CString(request.exceptions.c_str()), MB_OK);
    if (!embedded)
        return StepSucceeded(step);
    if (exceptions) {
        CString embedError;
        const bool stored = plan.EmbedFile(output->m_value + "x", request.exceptions.c_str(), embedError);
        std::remove(request.exceptions.c_str());
        if (!stored)
            return FailStep(doc, step, BKWLang.Get(embedError));
    }
    return FinishOutputFile(doc, step, true, output->m_value, request.output.c_str());
}

const MPCommandRegistration openThicknessFile(10010, &WithDocument<OpenThicknessFile>);
const MPCommandRegistration writeThicknessFiles(10020, &WithDocument<WriteThicknessFilesStep>);

} // namespace
