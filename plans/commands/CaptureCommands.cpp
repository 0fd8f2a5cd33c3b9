// Plan commands that capture pictures: the whole screen or the current 3-D view in an image file on
// disk or embedded in the job.
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "view/output/ImageCapture.h"

#include <string>

namespace
{
// The image format goes by the extension, so an embedded picture's temporary file takes the value's.
std::string Extension(const CString& value)
{
    const std::string text = value.GetString();
    const size_t dot = text.find_last_of('.');
    const size_t slash = text.find_last_of("/\\");
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? std::string() : text.substr(dot + 1);
}

// The sequence that both captures share; they differ only in the capture routine.
int CaptureToFile(CTDoc& doc, MPStep& step, bool (*capture)(const CString& path, CString* error))
{
    auto* output = step.GetArgumentAs<MPArgReturnString>(0, 120);
    if (!output)
        return 0;
    MPWrapper& plan = *step.GetWrapper();
    const bool embedded = plan.IsEmbeddedFileValue(output->m_value, step.GetArgumentAt(0)->GetMode(), true);
    const CTempFile temporary("", Extension(output->m_value).c_str(), true);
    CString path = embedded ? temporary.GetPathName() : output->m_value;
    if (!embedded)
        plan.ResolveRelativePath(path);
    ShowRunPanel(plan, false); // the screen is repainted without the run panel
    CString error;
    const bool captured = capture(path, &error);
    ShowRunPanel(plan, true);
    if (!captured)
        return FailStep(doc, step, WriteFailureText("Error Creating Image File", error));
    return FinishOutputFile(doc, step, embedded, output->m_value, path);
}

const MPCommandRegistration captureScreenToFile(2882, &DocumentMember<&CTDoc::MPCaptureScreenToFile>);
const MPCommandRegistration saveCurrentView(2883, &DocumentMember<&CTDoc::MPSaveCurrentView>);
} // namespace

int CTDoc::MPCaptureScreenToFile(MPStep& step)
{
    return CaptureToFile(*this, step, &SaveScreenToImageFile);
}

int CTDoc::MPSaveCurrentView(MPStep& step)
{
    return CaptureToFile(*this, step, &SaveViewToImageFile);
}
