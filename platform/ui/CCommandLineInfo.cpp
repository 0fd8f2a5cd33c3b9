#include "platform/ui/CCommandLineInfo.h"

#include <utility>

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL)
{
    if (flag)
        ParseParamFlag(param);
    else
        ParseParamNotFlag(param);
}

void CCommandLineInfo::ParseParamFlag(const char* param)
{
    const CString name(param);
    if (name.CompareNoCase("pt") == 0) {
        m_nShellCommand = FilePrintTo;
    } else if (name.CompareNoCase("p") == 0) {
        m_nShellCommand = FilePrint;
    } else if (name.CompareNoCase("Register") == 0 || name.CompareNoCase("Regserver") == 0) {
        m_nShellCommand = AppRegister;
    } else if (name.CompareNoCase("Unregister") == 0 || name.CompareNoCase("Unregserver") == 0) {
        m_nShellCommand = AppUnregister;
    } else if (name.CompareNoCase("dde") == 0) {
        m_nShellCommand = FileDDE;
    } else if (name.CompareNoCase("Embedding") == 0) {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (name.CompareNoCase("Automation") == 0) {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    }
}

void CCommandLineInfo::ParseParamNotFlag(const char* param)
{
    if (m_strFileName.IsEmpty()) {
        m_strFileName = param;
        if (m_nShellCommand == FileNew)
            m_nShellCommand = FileOpen;
    } else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty()) {
        m_strPrinterName = param;
    } else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty()) {
        m_strDriverName = param;
    } else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty()) {
        m_strPortName = param;
    }
}

namespace platform
{

namespace
{
std::vector<CString>& Arguments()
{
    static std::vector<CString> arguments;
    return arguments;
}
} // namespace

void SetCommandLineArguments(std::vector<CString> arguments)
{
    Arguments() = std::move(arguments);
}

const std::vector<CString>& GetCommandLineArguments()
{
    return Arguments();
}

bool IsCommandLineFlag(const CString& argument)
{
    if (argument.IsEmpty())
        return false;
    if (argument[0] == '-')
        return true;
    if (argument[0] != '/')
        return false;
    const std::string& text = argument.str();
    std::size_t end = text.find_first_of(":=");
    std::size_t slash = text.find('/', 1);
    return slash == std::string::npos || (end != std::string::npos && slash > end);
}

void ParseCommandLineArguments(const std::vector<CString>& arguments, CCommandLineInfo& info)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const CString& argument = arguments[i];
        const bool flag = IsCommandLineFlag(argument);
        const CString param = flag ? argument.Mid(1) : argument;
        info.ParseParam(param, flag ? TRUE : FALSE, i + 1 == arguments.size() ? TRUE : FALSE);
    }
}

} // namespace platform
