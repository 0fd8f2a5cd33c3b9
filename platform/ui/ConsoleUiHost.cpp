#include "platform/ui/ConsoleUiHost.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/MessageBoxTypes.h"

#include <iostream>

namespace platform {

namespace {

class ConsoleProgress : public ProgressView {
public:
    ConsoleProgress(std::ostream& out, const CString& title) : m_out(out), m_title(title)
    {
        m_out << m_title << "\n";
    }
    void SetText(const CString& text) override
    {
        if (text != m_text)
            m_out << m_title << ": " << text << "\n";
        m_text = text;
    }
    void SetProgress(long long, long long) override {}

private:
    std::ostream& m_out;
    CString m_title;
    CString m_text;
};

} // namespace

ConsoleUiHost::ConsoleUiHost(std::ostream* out) : m_out(out ? *out : std::cerr) {}

int ConsoleUiHost::DefaultButton(UINT type)
{
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},             // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},     // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},   // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},        // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},            // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},  // MB_RETRYCANCEL
    };
    const UINT set = type & MB_TYPEMASK;
    const UINT which = (type & MB_DEFMASK) >> 8;
    if (set > MB_RETRYCANCEL || which > 2)
        return IDOK;
    return buttons[set][which];
}

int ConsoleUiHost::MessageBox(const MessageBoxRequest& request)
{
    m_out << (request.caption.IsEmpty() ? CString("Message") : request.caption) << ": " << request.text << "\n";
    return DefaultButton(request.type);
}

void ConsoleUiHost::RunModal(CDialog& dialog)
{
    CString caption;
    dialog.GetWindowText(caption);
    const UINT button = UINT(dialog.GetDefID());
    m_out << "Dialog " << (caption.IsEmpty() ? CString("(untitled)") : caption) << ": default button\n";
    CWnd* control = button ? dialog.GetDlgItem(int(button)) : nullptr;
    if (button && (!control || control->IsWindowEnabled()))
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(button), BN_CLICKED), control ? LPARAM(control->m_hWnd) : 0);
    if (!dialog.HasEnded())
        dialog.EndDialog(IDCANCEL);
}

bool ConsoleUiHost::ChooseFile(FileDialogRequest& request)
{
    m_out << (request.title.IsEmpty() ? CString(request.open ? "Open" : "Save As") : request.title)
          << ": no file chosen\n";
    return false;
}

bool ConsoleUiHost::ChooseFolder(FolderRequest& request)
{
    m_out << (request.title.IsEmpty() ? CString("Folder") : request.title) << ": no folder chosen\n";
    return false;
}

bool ConsoleUiHost::ChooseColor(ColorRequest&) { return false; }

bool ConsoleUiHost::ChooseFont(FontRequest&) { return false; }

UINT ConsoleUiHost::TrackPopupMenu(const PopupMenuRequest&) { return 0; }

std::unique_ptr<ProgressView> ConsoleUiHost::OpenProgress(const ProgressRequest& request)
{
    return std::make_unique<ConsoleProgress>(m_out, request.title);
}

} // namespace platform
