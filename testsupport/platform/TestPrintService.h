#pragma once
// A print service of the test's own: cupsd on a private folder, listening on a socket in it, with
// queues whose printer is a file of that folder (a filter that passes the PDF through, as a PDF
// printer's driver does). While it lives the test process asks it (CUPS_SERVER). When cupsd cannot
// start (not installed, or refused), IsRunning is false and Why says why: tests then skip.
// NoPrintService points the process at a socket nobody answers on: no printers at all.
// HeldPrintService accepts every connection and answers none (a wedged or slow service) until it is
// released, when the service behind it answers.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestPrintService
{
public:
    struct QueueSpec {
        std::string name;
        std::string paper = "A4"; // "A4" or "Letter": the queue's default paper
        bool isDefault = false;
    };

    explicit TestPrintService(std::vector<QueueSpec> queues);
    ~TestPrintService();
    TestPrintService(const TestPrintService&) = delete;
    TestPrintService& operator=(const TestPrintService&) = delete;

    bool IsRunning() const { return m_pid > 0; }
    const std::string& Why() const { return m_why; }
    // The file the queue's printer wrote, once a whole PDF is in it; empty when none came in time.
    std::string WaitForPrinted(const std::string& queue, std::chrono::seconds timeout = std::chrono::seconds(20)) const;
    // The path of the queue's printer file.
    std::string PrinterFile(const std::string& queue) const;
    // The documents the service took so far (each job's is kept in its spool).
    int JobCount() const;

private:
    bool Start(const std::vector<QueueSpec>& queues);

    std::string m_folder;
    std::string m_oldServer;
    bool m_hadServer = false;
    int m_pid = -1;
    std::string m_why;
};

class NoPrintService
{
public:
    NoPrintService();
    ~NoPrintService();
    NoPrintService(const NoPrintService&) = delete;
    NoPrintService& operator=(const NoPrintService&) = delete;

private:
    std::string m_oldServer;
    bool m_hadServer = false;
};

// A print service that accepts every connection and answers none while it holds them. Released, it
// passes every connection, the held ones too, on to the service CUPS_SERVER named when it was made
// (a TestPrintService's), or ends them when that names none. Going, it waits until every program it
// held has let go of its connection.
class HeldPrintService
{
public:
    HeldPrintService();
    ~HeldPrintService();
    HeldPrintService(const HeldPrintService&) = delete;
    HeldPrintService& operator=(const HeldPrintService&) = delete;

    bool IsRunning() const { return m_listener >= 0; }
    const std::string& Why() const { return m_why; }
    // The connections taken so far.
    int Accepted() const { return m_accepted; }
    void Release();
    // Connections from now on are held again; those passed on stay so.
    void Hold() { m_released = false; }

private:
    void Serve();

    std::string m_folder;
    std::string m_behind; // the service the connections reach once released; empty: none
    std::string m_oldServer;
    bool m_hadServer = false;
    std::string m_why;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::atomic<int> m_accepted{0};
    std::atomic<bool> m_released{false};
    std::atomic<bool> m_ending{false};
    std::thread m_thread;
};
