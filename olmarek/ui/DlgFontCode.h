#pragma once
// Dialogs made from their templates in the language's dialog font.
#include "platform/core/WinTypes.h"

class CDialog;
class CWnd;

class DlgFontCode {
public:
    // Prepares a modal run from the template in the font; DoModal then runs the dialog.
    static BOOL PreModalWithFont(CDialog* dialog, UINT templateId, const char* fontName, int fontSize);
    // The same in the language object's font.
    static BOOL PreModalWithFont(CDialog* dialog, UINT templateId);
    // Makes the modeless dialog's window from the template in the font; it stays hidden until shown.
    static BOOL PreModelessWithFont(CDialog* dialog, UINT templateId, const char* fontName, int fontSize,
                                    CWnd* parent = nullptr);
    static BOOL PreModelessWithFont(CDialog* dialog, UINT templateId, CWnd* parent = nullptr);
};
