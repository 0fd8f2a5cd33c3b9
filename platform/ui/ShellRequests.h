#pragma once
// The desktop shell's requests to a running copy of the program, in place of DDE: the running copy
// listens on a local socket in the user's runtime folder (AppFolder::Runtime), owner-only, and a
// later start that the shell made to open a file hands it the request ([open("path")]) there and
// ends. A request is answered at once: taken (the copy carries it out now), waiting (the copy
// carries it out once it can, with what it waits for) or refused (with the reason); only requests
// of the user's own programs are read.
#include "platform/core/CString.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace platform
{

// Where the running copy listens.
CString ShellRequestSocketPath();

// A request of the form [name("a","b",...)]: each argument in double quotes, a double quote inside
// one written twice.
CString ShellRequestText(const char* name, const std::vector<CString>& arguments);
// The name and the arguments of such a request; false when the text is not one.
bool ParseShellRequest(const CString& request, CString& name, std::vector<CString>& arguments);

enum class ShellRequestHanded {
    NoRunningCopy, // nobody listens: the start goes on as a copy of its own
    Taken,
    Waiting,       // carried out once the copy can take it
    Refused,
    NotAnswered, // a copy took the connection but gave no answer in time
};

// The running copy's answer: with what a waiting request waits for, or why it was refused.
struct ShellRequestAnswer {
    ShellRequestHanded kind = ShellRequestHanded::Taken;
    CString reason;
};

// The later start's side: hands the request to the running copy and waits for its answer; the
// answer's reason, when there is one, goes to `reason`.
ShellRequestHanded HandShellRequest(const CString& request, CString* reason = nullptr,
                                    std::chrono::milliseconds wait = std::chrono::seconds(30));

// The running copy's side, on the event loop: each whole request goes to the taker, whose answer
// (taken, waiting or refused) goes back. Only one copy listens; another finds the socket taken and
// does not.
class ShellRequestListener
{
public:
    using Taker = std::function<ShellRequestAnswer(const CString& request)>;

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
