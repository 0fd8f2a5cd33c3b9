#include "view/output/DImageCapture.h"

#include "app/ImageCaptureWrapper.h"
#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

namespace
{
const platform::DialogRegistration imageCaptureDialog([] {
    return platform::DialogTemplate(IDD_IMAGE_CAPTURE, "Image Capture Options", CRect(0, 0, 260, 230))
        .Group("Capture Modes")
        .Radio(IDC_CAPTURE_ENTIRE_SCREEN, "Entire Screen", WS_GROUP)
        .Radio(IDC_CAPTURE_VX_WINDOW, "VX Window")
        .Radio(IDC_CAPTURE_GRAPHICS_WINDOW, "VX Graphics Window")
        .EndGroup()
        .Group("Output Size (pixels)")
        .Static(-1, "Width", WS_GROUP)
        .Edit(IDC_CAPTURE_WIDTH)
        .Static(-1, "Height")
        .Edit(IDC_CAPTURE_HEIGHT)
        .EndGroup()
        .Group("Capture Method")
        .Radio(IDC_CAPTURE_CONTINUOUS, "Continuous: Delay between frame captures (sec)", WS_GROUP)
        .Radio(IDC_CAPTURE_MOUSE_WHEEL, "Triggered: Capture when Mouse Wheel used")
        .Radio(IDC_CAPTURE_EVERY_REDRAW, "Triggered: Capture everytime the graphics window redraws")
        .Edit(IDC_CAPTURE_DELAY, WS_GROUP)
        .EndGroup()
        .Group("Frame Rate")
        .Static(-1, "Playback Rate (frames per second)", WS_GROUP)
        .Edit(IDC_CAPTURE_PLAYBACK_RATE)
        .EndGroup()
        .DefButton(IDOK, "Create AVI File")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DImageCapture::DImageCapture(ImageCaptureWrapper& recorder) : CDialog(IDD), m_recorder(recorder)
{
    for (UINT id : {IDC_CAPTURE_ENTIRE_SCREEN, IDC_CAPTURE_VX_WINDOW, IDC_CAPTURE_GRAPHICS_WINDOW})
        MapCommand(id, &DImageCapture::OnSourceClicked);
}

BOOL DImageCapture::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    TakeSourceSize();
    return TRUE;
}

void DImageCapture::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_CAPTURE_ENTIRE_SCREEN, m_nSource);
    DDX_Text(dx, IDC_CAPTURE_WIDTH, m_nWidth);
    DDX_Text(dx, IDC_CAPTURE_HEIGHT, m_nHeight);
    DDX_Radio(dx, IDC_CAPTURE_CONTINUOUS, m_nMethod);
    DDX_TextDouble(dx, IDC_CAPTURE_DELAY, m_dDelay);
    DDX_Text(dx, IDC_CAPTURE_PLAYBACK_RATE, m_nPlaybackRate);
    DDV_MinMaxInt(dx, m_nPlaybackRate, 1, 1000);
}

void DImageCapture::TakeSourceSize()
{
    m_recorder.m_nSource = m_nSource;
    CRect window;
    if (m_recorder.GetCaptureRect(window)) {
        m_nWidth = window.Width();
        m_nHeight = window.Height();
    }
    UpdateData(FALSE);
}

void DImageCapture::OnSourceClicked()
{
    UpdateData(TRUE);
    TakeSourceSize();
}
