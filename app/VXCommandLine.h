#pragma once
// The program's command line: a job to open, a plan to run (/MP file, /MPE collection::plan), an
// instrument to quick-start (/QUICK name), the option list (/?) and developer options
// (/DEV:KEY=VALUE), collected only while a map is attached.
#include "platform/core/Maps.h"
#include "platform/ui/CCommandLineInfo.h"

class VXCommandLine : public CCommandLineInfo
{
public:
    VXCommandLine() = default;

    void ParseParam(const char* param, BOOL flag, BOOL last) override;

    // The six lines shown for "/?".
    static CString GetOptionList();

    BOOL m_bRunMP = FALSE;
    BOOL m_bRunEmbeddedMP = FALSE;
    CString m_strPlanName;
    bool m_bQuickStart = false;
    CString m_strQuickInstrument;
    bool m_bShowHelp = false;
    // Where developer options go (not owned); null: they are not collected.
    CMapStringToString* m_pDevOptions = nullptr;
    BOOL m_bExpectMP = FALSE;
    BOOL m_bExpectMPE = FALSE;
    bool m_bExpectQuick = false;

private:
    // "DEV:KEY=VALUE" into the attached map: the key upper-cased, the value after the first "=".
    void ParseDevOption(const CString& param);
};
