#pragma once
// The framework's command-line object: the shell command the program was started for and the
// file it names. The application's ParseCommandLine hands it every argument in order.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <vector>

class CCommandLineInfo : public CObject
{
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 };

    CCommandLineInfo() = default;
    ~CCommandLineInfo() override = default;

    // One argument: flag is true when it began with "/" or "-", which is stripped; last is true
    // for the last argument.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    int m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    // The framework's switches: /p, /pt, /dde, /Register, /Regserver, /Unregister, /Unregserver,
    // /Embedding, /Automation; others are ignored.
    void ParseParamFlag(const char* param);
    // The first plain argument is the file, to be opened unless another shell command was given;
    // after /pt the next three are printer, driver and port.
    void ParseParamNotFlag(const char* param);
};

namespace platform
{

// The program's arguments after its name, as the application's ParseCommandLine reads them.
void SetCommandLineArguments(std::vector<CString> arguments);
const std::vector<CString>& GetCommandLineArguments();

// Whether an argument is a switch. Besides "-" and "/" switches, an argument that begins with "/"
// but is an absolute path (a further "/" before any ":" or "=") is a plain argument.
bool IsCommandLineFlag(const CString& argument);

// Hands every argument to the command-line object as the framework does.
void ParseCommandLineArguments(const std::vector<CString>& arguments, CCommandLineInfo& info);

} // namespace platform
