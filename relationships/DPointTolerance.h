#pragma once
// "Point Tolerance": adds, deletes and edits a point's own tolerance, a vector tolerance relative to
// a chosen frame. Add and Delete act on the point at once; a tolerance added here is removed again
// unless OK stores it with a frame.
#include "document/database/BlobRef.h"
#include "objects/VectorTolerance.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;
class PointToleranceWrapper;

class DPointTolerance : public CDialog
{
public:
    static constexpr UINT IDD = IDD_POINT_TOLERANCE;

    DPointTolerance(CTDoc& doc, PointToleranceWrapper& wrapper, CWnd* parent = nullptr);

    BlobRef m_frame;
    VectorTolerance m_tolerance;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnAdd();
    void OnDelete();
    void ChooseFrame(const BlobRef& frame);
    void EnableProperties(bool enable);
    void ShowFrameName();

    CTDoc& m_doc;
    PointToleranceWrapper& m_wrapper;
    bool m_bAdded = false;
    bool m_bFrameChosen = false;
    bool m_bToleranceEdited = false;
};
