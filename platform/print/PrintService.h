#pragma once
// The system's print service (CUPS, through libcups, loaded at the first call): the queues it offers
// and the sending of a PDF file to one of them. libcups keeps its server and connection per thread:
// every call here runs on a thread of its own, so each one reads the service's address anew and a
// sending thread never shares a connection.
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <atomic>
#include <functional>
#include <vector>

namespace platform::print_service {

struct Queue {
    CString name;     // "name" or "name/instance"
    CString info;     // the description the service gives, may be empty
    CString location; // may be empty
    bool isDefault = false;
};

// The queues the service offers, its default one marked; empty when it offers none or does not
// answer.
std::vector<Queue> Queues();
// The paper the queue prints on by default, thousandths of an inch; 0 x 0 when it gives none.
CSize DefaultPaper(const CString& queue);

struct Job {
    CString queue;
    CString path;  // the PDF file to send
    CString title; // the job's name at the service
    CString media; // the paper, by its PWG name ("iso_a4_210x297mm"); the queue's own when empty
};

// Called on the sending thread with the bytes sent so far and the file's size.
using SendProgress = std::function<void(long long sent, long long total)>;

// Sends the file as one job, on the calling thread (the caller gives it a thread of its own). A
// stop seen between blocks cancels the job at the service. False, with why, when the file could
// not be read, the queue refused the job or the stop cancelled it.
bool Send(const Job& job, const SendProgress& progress, const std::atomic<bool>& stop, CString& error);

} // namespace platform::print_service
