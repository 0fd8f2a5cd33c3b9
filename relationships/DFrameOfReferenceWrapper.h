#pragma once
// "Frame of Reference": the working frame, or a frame object picked in the job, for a reporting
// frame. OK refuses "Use another frame" without a valid frame.
#include "document/database/BlobRef.h"
#include "olmarek/ui/CForceFitStatic.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;
class FrameOfReferenceWrapper;

class DFrameOfReferenceWrapper : public CDialog
{
public:
    static constexpr UINT IDD = IDD_FRAME_OF_REFERENCE;

    DFrameOfReferenceWrapper(CTDoc& doc, FrameOfReferenceWrapper& edited, CWnd* parent = nullptr);

    int m_choice = 0; // 0 working frame, 1 another frame
    BlobRef m_frame;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void ShowFrameName();
    bool IsValidFrame() const;

    CTDoc& m_doc;
    FrameOfReferenceWrapper& m_edited;
    // The chosen frame's full name, fitted to its control.
    CForceFitStatic m_frameName;
};
