// CTApp: the developer options collected from the command line.
#include "app/CTApp.h"

#include <cstdlib>

namespace
{
CString UpperKey(const char* key)
{
    CString upper(key);
    upper.MakeUpper();
    return upper;
}
} // namespace

bool CTApp::HasDevOption(const char* key) const
{
    CString value;
    return m_devOptions.Lookup(UpperKey(key), value);
}

bool CTApp::GetDevOption(const char* key, CString& text) const
{
    text.Empty();
    return m_devOptions.Lookup(UpperKey(key), text);
}

bool CTApp::GetDevOptionInt(const char* key, int& n) const
{
    CString text;
    const bool given = GetDevOption(key, text);
    n = int(std::strtol(text, nullptr, 10));
    return given;
}

bool CTApp::GetDevOptionDouble(const char* key, double& x) const
{
    CString text;
    const bool given = GetDevOption(key, text);
    x = std::strtod(text, nullptr);
    return given;
}

CString CTApp::FormatDevOptionsStatus() const
{
    CString status("DEV FLAGS: ");
    POSITION position = m_devOptions.GetStartPosition();
    bool first = true;
    while (position) {
        CString key;
        CString value;
        m_devOptions.GetNextAssoc(position, key, value);
        if (!first)
            status += ", ";
        first = false;
        if (value.IsEmpty()) {
            status += key;
        } else {
            CString option;
            option.Format("%s=%s", key, value);
            status += option;
        }
    }
    return status;
}
