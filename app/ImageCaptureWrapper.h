#pragma once
// The AVI recorder: frames copied from the screen under the main window, the 3-D view or the whole
// screen into an AVI file, taken by a timer, by each mouse-wheel notch or after each redraw of the
// view. The application owns the one recorder; its hidden window runs the timer.
#include "platform/ui/CWnd.h"

#include <memory>

class CAVIFile;

class ImageCaptureWrapper : public CWnd
{
public:
    enum Source { entireScreen = 0, mainWindow = 1, graphicsWindow = 2 };
    enum Method { continuous = 0, mouseWheel = 1, everyRedraw = 2 };
    static constexpr UINT_PTR kTimerId = 10;

    ImageCaptureWrapper();
    ~ImageCaptureWrapper() override;

    // View > Create AVI Movie > New File: asks for the file and the options and opens the file.
    virtual int NewFile();
    virtual int StartRecording();
    // One frame from the screen under the capture window; 0 when none was taken.
    virtual int CaptureFrame();
    virtual int StopRecording();
    virtual int CloseFile();
    virtual int CreateHiddenWindow();

    // The screen rectangle of the chosen source; false when the source has no window.
    bool GetCaptureRect(CRect& rect) const;
    void OnTimer(UINT_PTR id) override;

    // A frame for a wheel notch or a finished redraw, when the method asks for one.
    bool TakesWheelMessages() const { return m_bRecording && m_nMethod == mouseWheel; }
    void OnWheelMessage();
    void OnViewRedrawn();

    bool IsFileOpen() const { return m_bFileOpen; }
    bool IsRecording() const { return m_bRecording; }

    int m_bRecording = 0;
    CString m_strFilePath;
    double m_dDelay = 2.0;
    int m_nPlaybackRate = 1;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nSource = mainWindow;
    int m_nMethod = mouseWheel;

private:
    std::unique_ptr<CAVIFile> m_pAviFile;
    int m_bFileOpen = 0;
    int m_bCapturing = 0;
};

// The application's recorder; null before start-up made it.
extern ImageCaptureWrapper* g_pImageCapture;
