#pragma once
// The surveying software's public interface reached over a TCP connection that speaks the line protocol
// of the simulator (tools/diderire_simulator): requests and their answers, and frame events that a
// reader thread of its own delivers. Lines are tokens separated by spaces; names hold no spaces.
//   requests: CONNECT | NETWORK | FRAME name | LISTEN name | UNLISTEN name
//   answers:  OK | ERR text | FRAMES n, n frame lines, TRANSMITTERS m, m transmitter lines
//   frame line: FRAME name status error uncertainty selector(- for none) x y z a b c x y z a b c
//   transmitter line: TRANSMITTER name error x y z a b c
//   events:   EVENT UPDATE <frame line> | EVENT BUTTON name number
// The port of the server address may be replaced by the environment variable SURVEYLINK_DIDERIRE_PORT
// (a simulator on another port).
#include "surveylink/diderire/DiderireInterface.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace diderire
{

class DiderireSocketClient : public IDiderirePublicInterface
{
public:
    // Seconds an answer may take.
    static constexpr int kAnswerTimeoutMs = 5000;

    DiderireSocketClient() = default;
    // Closes the connection and joins the reader.
    ~DiderireSocketClient() override;

    void SetServerAddress(const CString& address) override;
    bool Connect(const CString& argument) override;
    IDiderireNetwork ReadNetwork() override;
    IFrameHandle GetFrame(const CString& name) override;
    IFrame GetFrameState(const IFrameHandle& handle) override;
    std::unique_ptr<EventConnection> Advise(const IFrameHandle& handle, IFrameEvents& events) override;
    void SetConnectionLostHandler(std::function<void()> handler) override;

    // A frame line's tokens after "FRAME" (or its event's); false when they do not read.
    static bool ParseFrame(const std::vector<std::string>& tokens, std::size_t first, IFrame& frame);
    static bool ParseTransmitter(const std::vector<std::string>& tokens, std::size_t first, ITransmitter& item);

private:
    class Connection;
    using Lines = std::vector<std::string>;

    // Sends the request and returns its first answer line; raises on a lost link or time-out.
    std::string Request(const std::string& request);
    std::string NextAnswer();
    void ExpectOk(const std::string& answer, const char* what);
    void ReadLoop();
    void Dispatch(const std::vector<std::string>& tokens);
    // The software stops sending the name's events when its last listener goes: StopListening raises
    // when it refuses (the listener kept), Unadvise removes the listener first and asks no answer.
    void StopListening(const std::string& name, IFrameEvents* events);
    void Unadvise(const std::string& name, IFrameEvents* events);
    void RemoveListener(const std::string& name, IFrameEvents* events);

    std::string m_host = "127.0.0.1";
    int m_port = 55556;
    int m_socket = -1;
    std::thread m_reader;
    std::mutex m_requestMutex; // one request at a time

    std::mutex m_mutex; // guards what follows
    std::condition_variable m_answered;
    std::deque<std::string> m_answers;
    bool m_closed = false;
    std::multimap<std::string, IFrameEvents*> m_listeners;
    std::function<void()> m_lost;
};

} // namespace diderire
