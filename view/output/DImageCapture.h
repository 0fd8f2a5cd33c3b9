#pragma once
// "Image Capture Options": the AVI recorder's source window, frame size, method, delay and playback
// rate. Choosing a source sets the frame size to that window's size at once.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class ImageCaptureWrapper;

class DImageCapture : public CDialog
{
public:
    static constexpr UINT IDD = IDD_IMAGE_CAPTURE;

    explicit DImageCapture(ImageCaptureWrapper& recorder);

    int m_nSource = 1;
    int m_nWidth = 0;
    int m_nHeight = 0;
    double m_dDelay = 2.0;
    int m_nPlaybackRate = 1;
    int m_nMethod = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // The chosen source goes into the recorder; width and height become its window's size.
    void TakeSourceSize();
    void OnSourceClicked();

    ImageCaptureWrapper& m_recorder;
};
