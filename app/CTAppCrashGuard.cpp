// CTApp: the guard around the message loop. A crash or an exception that escapes it offers to save
// the job before the program ends.
#include "app/CTApp.h"

#include "app/CMainFrame.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/core/CTime.h"
#include "platform/process/FaultHandler.h"
#include "platform/ui/CFileDialog.h"

#include <exception>
#include <iostream>

namespace
{

constexpr int kEscapedExceptionCode = 64;
constexpr int kCrashCode = 128;
// An unattended run's exit status after an exception escaped the loop (an internal software error):
// whoever started it must not take the run for a success.
constexpr int kHeadlessExitAfterException = 70;

void OnProgramFault(int)
{
    if (CTApp* app = GetTheApp())
        app->OfferSaveBeforeExit(kCrashCode);
}

// The job's title as a file name.
CString TitleAsFileName(const CTDoc* document)
{
    CString title = document ? document->GetTitle() : CString();
    StringHelper::PurifyPathname(title);
    return StringHelper::IsBlank(title) ? CString("Untitled") : title;
}

// The name the save offers: the job's own file, else its title in the dialog's folder.
CString OfferedName(const CTDoc& document)
{
    return document.GetPathName().IsEmpty() ? TitleAsFileName(&document) + ".dov" : document.GetPathName();
}

[[noreturn]] void OnTerminate()
{
    platform::SuppressFaultHandler(); // the abort below is no second fault
    if (CTApp* app = GetTheApp())
        app->OfferSaveBeforeExit(kEscapedExceptionCode);
    std::abort();
}

} // namespace

int CTApp::Run()
{
    platform::InstallFaultHandler(OnProgramFault);
    const std::terminate_handler previousTerminate = std::set_terminate(OnTerminate);
    int result;
    try {
        result = CWinApp::Run();
    } catch (...) {
        OfferSaveBeforeExit(kEscapedExceptionCode);
        result = m_bHeadless ? kHeadlessExitAfterException : 0;
    }
    std::set_terminate(previousTerminate);
    platform::InstallFaultHandler(nullptr);
    return result;
}

void CTApp::OfferSaveBeforeExit(int code)
{
    // First, so that a second fault while saving does not lose it.
    if (auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd); frame && IsWindow(frame->m_hWnd))
        frame->SaveWindowPlace();
    CString question;
    question.Format(
        "System resource limitation encountered. (err:332-%d)\nDo you want to save your file before exiting?", code);
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CString path;
    if (m_bHeadless) {
        path = MakeRecoveryPath();
    } else {
        CFileDialog dialog(FALSE, "dov", OfferedName(*document), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                           "Veltrane File (*.dov)|*.dov|All Files (*.*)|*.*||");
        const CString title = BKWLang.Get("Save File before exiting...");
        dialog.m_ofn.lpstrTitle = title;
        if (dialog.DoModal() != IDOK)
            return;
        path = dialog.GetPathName();
    }
    if (!document->OnSaveDocument(path)) {
        AfxMessageBox("Unable to save file.");
        return;
    }
    AfxMessageBox("File saved successfully.");
    if (m_bHeadless)
        std::cerr << "The job was saved to the recovery file " << path << "\n";
}

CString CTApp::MakeRecoveryPath() const
{
    const CString title = TitleAsFileName(GetCurrentDoc());
    const CTime now = CTime::GetCurrentTime();
    CString path;
    path.Format("%s%s recovery %d-%d-%d_%d.%d.%d.dov", m_strBackupDir, title, now.GetYear(), now.GetMonth(),
                now.GetDay(), now.GetHour(), now.GetMinute(), now.GetSecond());
    return path;
}
