#include "app/VXCommandLine.h"

void VXCommandLine::ParseParam(const char* param, BOOL flag, BOOL last)
{
    const CString text(param);
    if (flag) {
        if (text == "?") {
            m_bShowHelp = true;
            return;
        }
        if (text.CompareNoCase("MP") == 0) {
            m_bExpectMP = TRUE;
            return;
        }
        if (text.CompareNoCase("MPE") == 0) {
            m_bExpectMPE = TRUE;
            return;
        }
        if (text.CompareNoCase("QUICK") == 0) {
            m_bExpectQuick = true;
            return;
        }
        ParseDevOption(text); // a developer option also goes on to the framework, which ignores it
    } else if (m_bExpectMP) {
        m_bRunMP = TRUE;
        m_strPlanName = text;
        m_bExpectMP = FALSE;
        return;
    } else if (m_bExpectMPE) {
        m_bRunEmbeddedMP = TRUE;
        m_strPlanName = text;
        m_bExpectMPE = FALSE;
        return;
    } else if (m_bExpectQuick) {
        m_bQuickStart = true;
        m_strQuickInstrument = text;
        m_bExpectQuick = false;
        return;
    }
    CCommandLineInfo::ParseParam(param, flag, last);
}

void VXCommandLine::ParseDevOption(const CString& param)
{
    if (!m_pDevOptions || param.GetLength() < 5 || param.Left(4).CompareNoCase("DEV:") != 0)
        return;
    const CString rest = param.Mid(4);
    const int equals = rest.Find('=');
    CString key = equals < 0 ? rest : rest.Left(equals);
    const CString value = equals < 0 ? CString() : rest.Mid(equals + 1);
    key.MakeUpper();
    m_pDevOptions->SetAt(key, value);
}

CString VXCommandLine::GetOptionList()
{
    return "VX Command Line Options:\n"
           "/? for help\n"
           "\"filename.dov\" - open an VX file\n"
           "/MP \"filename.mp\" - run MP from disk\n"
           "/MPE \"a:embedded.mp\" - run embedded MP from VX file\n"
           "/QUICK \"Leica Tracker\" - quick start by adding an instrument and starting its interface.";
}
