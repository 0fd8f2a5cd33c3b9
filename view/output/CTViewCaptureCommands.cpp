// The capture commands of the File, View and Reports menus: the screen to a printer or a file, the
// view to a printer or the Word job report, and the AVI recorder's four commands; the direct print
// command of the command line, which prints the view.
#include "app/CTApp.h"
#include "app/ImageCaptureWrapper.h"
#include "platform/ui/CCmdUI.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/output/ImageCapture.h"

namespace
{
struct AviCommand {
    UINT id;
    int (ImageCaptureWrapper::*run)();
    // Enabled in the recorder's state (file open, recording).
    bool (*enabled)(bool open, bool recording);
};

const AviCommand kAviCommands[] = {
    {ID_VIEW_AVI_NEW_FILE, &ImageCaptureWrapper::NewFile, [](bool open, bool) { return !open; }},
    {ID_VIEW_AVI_START_RECORDING, &ImageCaptureWrapper::StartRecording,
     [](bool open, bool recording) { return open && !recording; }},
    {ID_VIEW_AVI_STOP_RECORDING, &ImageCaptureWrapper::StopRecording,
     [](bool open, bool recording) { return open && recording; }},
    {ID_VIEW_AVI_CLOSE_FILE, &ImageCaptureWrapper::CloseFile, [](bool open, bool) { return open; }},
};
} // namespace

void CTView::MapCaptureCommands()
{
    MapCommand(ID_FILE_CAPTURE_SCREEN_TO_PRINTER, [this] {
        PrintScreenCapture();
        RecordLastCommand(TRUE);
    });
    MapCommand(ID_FILE_CAPTURE_SCREEN_TO_FILE, [this] {
        SaveScreenCaptureAs();
        RecordLastCommand(TRUE);
    });
    MapCommand(ID_FILE_CAPTURE_GRAPHICS_TO_PRINTER, &CTView::PrintView);
    MapCommand(ID_FILE_PRINT, [this] { OnFilePrintPreview(); });
    MapCommand(ID_FILE_PRINT_DIRECT, &CTView::PrintViewDirect);
    MapCommand(ID_REPORT_WORD_ADD_GRAPHICS, [this] {
        RecordLastCommand(TRUE);
        if (CTApp* app = GetTheApp())
            app->GetWordReport(true, true);
        AddViewImageToWordReport(CString(), 100);
    });
    for (const AviCommand& command : kAviCommands) {
        MapCommand(command.id, [this, &command] {
            RecordLastCommand(TRUE);
            if (g_pImageCapture)
                (g_pImageCapture->*command.run)();
        });
        Handlers().AddUpdate(command.id, command.id, [&command](CCmdUI* cmdUI) {
            cmdUI->Enable(g_pImageCapture &&
                          command.enabled(g_pImageCapture->IsFileOpen(), g_pImageCapture->IsRecording()));
        });
    }
}
