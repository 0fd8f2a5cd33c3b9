#pragma once
// The desktop shell's requests to a running copy of the program, in place of DDE: the running copy
// listens on a local socket in the user's runtime folder (AppFolder::Runtime), owner-only, and a
// later start that the shell made to open a file hands it the request ([open("path")]) there and
// ends. A request is answered at once: taken (the copy carries it out from its event loop) or
// refused (the copy cannot take it now); only requests of the user's own programs are read.
#include "platform/core/CString.h"

#include <chrono>
#include <functional>
#include <memory>

namespace platform
{

// Where the running copy listens.
CString ShellRequestSocketPath();

enum class ShellRequestHanded {
    NoRunningCopy, // nobody listens: the start goes on as a copy of its own
    Taken,
    Refused,
    NotAnswered, // a copy took the connection but gave no answer in time
};

// The later start's side: hands the request to the running copy and waits for its answer.
ShellRequestHanded HandShellRequest(const CString& request,
                                    std::chrono::milliseconds wait = std::chrono::seconds(30));

// The running copy's side, on the event loop: each whole request goes to the taker, whose answer
// (taken or not) goes back. Only one copy listens; another finds the socket taken and does not.
class ShellRequestListener
{
public:
    using Taker = std::function<bool(const CString& request)>;

    explicit ShellRequestListener(Taker taker);
    ~ShellRequestListener(); // the socket goes
    ShellRequestListener(const ShellRequestListener&) = delete;
    ShellRequestListener& operator=(const ShellRequestListener&) = delete;

    bool IsListening() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace platform
