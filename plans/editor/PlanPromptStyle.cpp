/*
 * Small helpers for plan prompts: a test of the job's special mode, a window style change and a
 * one-way instrument command.
 */
#include "plans/editor/PlanPromptStyle.h"

#include "document/CTDoc.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "olmarek/packets/VXIPOpCheck.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinStyles.h"

bool IsQolaMode(const CTDoc& document)
{
    return document.m_nPlanDialogOption && document.m_strPlanDialogText == "QOLA";
}

void DropCaptionAndFrame(CWnd& window)
{
    // Without SWP_FRAMECHANGED Windows would keep using the old, cached frame.
    window.ModifyStyle(WS_CAPTION | WS_THICKFRAME, 0, SWP_FRAMECHANGED);
}

void SendMotorsOff(Instrument& instrument)
{
    VXIPOpCheck packet;
    packet.m_command = "Motors Off";
    instrument.GetQuickSock().SendPacket(packet);
}
