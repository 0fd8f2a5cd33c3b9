#pragma once
// The main dialog's picture buttons: a left click is the dialog's command; a right click steps the
// group or target name back by one.
#include "olmarek/ui/PictureButton.h"

class CSurveylinkDlg;

class GroupInc : public PictureButton
{
public:
    explicit GroupInc(CSurveylinkDlg& dialog) : m_dialog(dialog) {}
    void HandleRButton() override;

private:
    CSurveylinkDlg& m_dialog;
};

class TargInc : public PictureButton
{
public:
    explicit TargInc(CSurveylinkDlg& dialog) : m_dialog(dialog) {}
    void HandleRButton() override;

private:
    CSurveylinkDlg& m_dialog;
};

// Deletes the last measurement in the main program on a left click; the right click is the default.
class DeleteLastPtButton : public PictureButton
{
};
