#pragma once
// A plan command run by a remote client: the request names a catalogue command and the arguments to
// set; the reply carries the step's result code, message lines and every argument after the run.
#include "olmarek/BKWObArray.h"
#include "olmarek/packets/VXIPRemoteMPArgument.h"
#include "platform/core/Arrays.h"

class VXIPRemoteMPCommand : public VXPacket
{
    DECLARE_SERIAL(VXIPRemoteMPCommand)
public:
    VXIPRemoteMPCommand() = default;
    explicit VXIPRemoteMPCommand(const CString& stepName) : m_stepName(stepName) {}
    VXIPRemoteMPCommand(const VXIPRemoteMPCommand&) = delete;
    VXIPRemoteMPCommand& operator=(const VXIPRemoteMPCommand&) = delete;

    // The record: version BYTE 0, step name, result code (32-bit), message lines (a count and the
    // texts), arguments (a count and each argument's record in place).
    void Serialize(CArchive& ar) override;

    const CString& GetStepName() const { return m_stepName; }
    LONG GetMPResult() const { return m_result; }
    void SetMPResult(LONG result) { m_result = result; }
    const CStringArray& GetMPResultMessage() const { return m_message; }
    void SetMPResultMessage(const CStringArray& lines) { m_message.Copy(lines); }
    int GetArgumentCount() const { return int(m_arguments.GetSize()); }
    const VXIPRemoteMPArgument& GetArgument(int index) const { return *m_arguments.GetAt(static_cast<unsigned long>(index)); }
    // Takes the argument over.
    void AddArgument(VXIPRemoteMPArgument* argument) { m_arguments.Add(argument); }

private:
    CString m_stepName;
    LONG m_result = 0;
    CStringArray m_message;
    BKWObArray<VXIPRemoteMPArgument> m_arguments;
};
