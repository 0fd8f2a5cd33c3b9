#pragma once
// Makes the function keys that a dialog's button captions name ("Save MP [F2]") press those buttons.
#include "platform/loop/Msg.h"

#include <map>

class CWnd;

class CDialogHotkeyHelper
{
public:
    // Learns the function key of each button of the dialog whose caption names one in brackets.
    void Init(CWnd* dialog);
    // A key down of a learned key presses its button, while that is shown and enabled; true when the
    // key was one of them (the message is then taken, pressed or not).
    bool ProcessMessage(const MSG* msg);

private:
    CWnd* m_dialog = nullptr;
    std::map<UINT, int> m_buttons; // virtual key, button id
};
