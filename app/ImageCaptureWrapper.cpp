#include "app/ImageCaptureWrapper.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CAVIFile.h"
#include "olmarek/CDibSection.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBeep.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WinSystem.h"
#include "view/CTView.h"
#include "view/output/DImageCapture.h"
#include "view/output/ImageCapture.h"

ImageCaptureWrapper* g_pImageCapture = nullptr;

namespace
{
// A window's rectangle where the desktop really shows it.
CRect ScreenRect(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    CPoint origin;
    if (platform::UiHost::Get().GetClientOrigin(window, origin))
        rect.OffsetRect(origin.x - rect.left, origin.y - rect.top);
    return rect;
}
} // namespace

ImageCaptureWrapper::ImageCaptureWrapper() = default;

ImageCaptureWrapper::~ImageCaptureWrapper()
{
    CloseFile();
    if (g_pImageCapture == this)
        g_pImageCapture = nullptr;
}

int ImageCaptureWrapper::CreateHiddenWindow()
{
    return CreateEx(0, nullptr, "Image Capture Wrapper", WS_POPUP, CRect(0, 0, 0, 0), nullptr, 0) ? 1 : 0;
}

bool ImageCaptureWrapper::GetCaptureRect(CRect& rect) const
{
    switch (m_nSource) {
    case entireScreen:
        rect = CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        return true;
    case mainWindow:
        if (CWnd* main = AfxGetMainWnd(); main && main->GetSafeHwnd()) {
            rect = ScreenRect(*main);
            return true;
        }
        return false;
    case graphicsWindow:
        if (CTView* view = GetCurrentView(); view && view->GetSafeHwnd()) {
            rect = ScreenRect(*view);
            return true;
        }
        return false;
    default:
        return false;
    }
}

int ImageCaptureWrapper::NewFile()
{
    if (m_bFileOpen) {
        m_pAviFile->CloseAVI();
        m_bFileOpen = 0;
    }
    CFileDialog fileDialog(FALSE, "avi", "*.avi", OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                           "AVI File (*.avi) | *.avi | All Files (*.*) | *.* ||");
    fileDialog.m_ofn.lpstrTitle = "Select AVI file";
    if (fileDialog.DoModal() != IDOK)
        return 0;
    m_strFilePath = fileDialog.GetPathName();
    DImageCapture dialog(*this);
    dialog.m_dDelay = m_dDelay;
    dialog.m_nWidth = m_nWidth;
    dialog.m_nHeight = m_nHeight;
    dialog.m_nSource = m_nSource;
    dialog.m_nPlaybackRate = m_nPlaybackRate;
    dialog.m_nMethod = m_nMethod;
    DlgFontCode::PreModalWithFont(&dialog, DImageCapture::IDD);
    if (dialog.DoModal() != IDOK)
        return 0;
    m_dDelay = dialog.m_dDelay;
    m_nWidth = dialog.m_nWidth;
    m_nHeight = dialog.m_nHeight;
    m_nSource = dialog.m_nSource;
    m_nPlaybackRate = dialog.m_nPlaybackRate;
    m_nMethod = dialog.m_nMethod;
    if (!m_pAviFile)
        m_pAviFile = std::make_unique<CAVIFile>();
    if (!m_pAviFile->OpenNewAVI(m_strFilePath, m_nPlaybackRate, m_nWidth, m_nHeight, 16, 1, 1)) {
        AfxMessageBox(BKWLang.Get("An error ocurred while trying to initialize the AVI file"), MB_OK);
        return 0;
    }
    m_bFileOpen = 1;
    if (m_nMethod == mouseWheel)
        StartRecording();
    return 1;
}

int ImageCaptureWrapper::StartRecording()
{
    m_bRecording = 1;
    if (m_nMethod == continuous)
        SetTimer(kTimerId, UINT(m_dDelay * 1000.0));
    return 1;
}

void ImageCaptureWrapper::OnTimer(UINT_PTR id)
{
    if (id != kTimerId || m_bCapturing)
        return;
    KillTimer(kTimerId);
    CaptureFrame();
    SetTimer(kTimerId, UINT(m_dDelay * 1000.0));
}

int ImageCaptureWrapper::CaptureFrame()
{
    CRect rect;
    if (!GetCaptureRect(rect) || !m_bRecording || !m_pAviFile || !m_bFileOpen)
        return 0;
    m_bCapturing = 1;
    CDibSection screen;
    if (GrabScreenPicture(screen))
        m_pAviFile->AppendFrame(screen, rect.left, rect.top, rect.Width(), rect.Height());
    MessageBeep(MB_ICONHAND);
    m_bCapturing = 0;
    return 1;
}

void ImageCaptureWrapper::OnWheelMessage()
{
    if (!m_bCapturing)
        CaptureFrame();
}

void ImageCaptureWrapper::OnViewRedrawn()
{
    if (m_bRecording && m_nMethod == everyRedraw && !m_bCapturing)
        CaptureFrame();
}

int ImageCaptureWrapper::StopRecording()
{
    KillTimer(kTimerId);
    m_bRecording = 0;
    return 1;
}

int ImageCaptureWrapper::CloseFile()
{
    if (!m_bFileOpen)
        return 0;
    StopRecording();
    m_pAviFile->CloseAVI();
    m_bFileOpen = 0;
    m_pAviFile.reset();
    return 1;
}
