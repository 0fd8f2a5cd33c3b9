#pragma once
// A plan result record, also the request and answer of a waiting instrument request: the request code
// (8001 aim, 8002 measure here, 8003 measure there, 8004 weather), the status (2 successful, 3 failure,
// 4 partial success), the plan step it belongs to (-1 none) and the id of the request it answers (0
// none), which an interface program copies from the request into its answer.
#include "olmarek/packets/VXPacket.h"

class MPResult : public VXPacket
{
    DECLARE_SERIAL(MPResult)
public:
    enum { kSuccessful = 2, kFailure = 3, kPartialSuccess = 4 };

    MPResult() = default;
    explicit MPResult(LONG code, LONG status = 0) : m_code(code), m_status(status) {}
    MPResult(const MPResult&) = default;
    MPResult& operator=(const MPResult&) = default;

    LONG GetCode() const { return m_code; }
    void SetCode(LONG code) { m_code = code; }
    LONG GetStatus() const { return m_status; }
    void SetStatus(LONG status) { m_status = status; }
    LONG GetStepIndex() const { return m_stepIndex; }
    void SetStepIndex(LONG index) { m_stepIndex = index; }
    DWORD GetRequestId() const { return m_requestId; }
    void SetRequestId(DWORD id) { m_requestId = id; }

    // The record: version BYTE (0 without a request id, 1 with), code, status and step index (32-bit
    // each), from version 1 the request id (32-bit).
    void Serialize(CArchive& ar) override;

private:
    LONG m_code = 0;
    LONG m_status = 0;
    LONG m_stepIndex = -1;
    DWORD m_requestId = 0;
};
