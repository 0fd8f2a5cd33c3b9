#pragma once
// "Geometric Feature Comparison": the GD&T characteristics as picture buttons, each answered by an
// ordinary query or fit of the 3-D view; the button starts its selection mode and closes the
// dialog. The dialog reopens where it was last closed.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <memory>
#include <vector>

class PictureButton;
struct NMHDR;

class DGDT : public CDialog
{
public:
    static constexpr UINT IDD = IDD_GDT_COMPARISON;

    explicit DGDT(CWnd* parent = nullptr);
    ~DGDT() override;

    // The characteristics without a query: a message, and the dialog stays open.
    void OnNotImplemented();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    void OnToolTipText(UINT id, NMHDR* header, LRESULT* result);

    std::vector<std::unique_ptr<PictureButton>> m_buttons;
};
