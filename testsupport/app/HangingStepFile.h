#pragma once
// A STEP file that keeps its reader waiting for ever: a FIFO whose first reader (the program that checks
// the file's content) gets a STEP header and its end; the next (the reader program) waits for a writer
// that never comes.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

class HangingStepFile
{
public:
    explicit HangingStepFile(std::string path) : m_path(std::move(path))
    {
        EXPECT_EQ(mkfifo(m_path.c_str(), 0600), 0) << m_path;
        m_writer = std::thread([this] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            int fd = -1;
            while ((fd = open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && errno == ENXIO && !m_done &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (fd < 0)
                return;
            const std::string header = "ISO-10303-21;\nHEADER;\n";
            [[maybe_unused]] const ssize_t written = write(fd, header.data(), header.size());
            close(fd);
        });
    }
    ~HangingStepFile()
    {
        m_done = true;
        m_writer.join();
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::atomic<bool> m_done{false};
    std::thread m_writer;
};
