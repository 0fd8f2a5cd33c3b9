#pragma once
// Shows the class library's progress displays through the UI host: each open BKWProgress is a
// progress view of the host, and its Stop button sets StopNow. The program installs one at start-up
// (ProgressSink::Install).
#include "olmarek/ProgressSink.h"

#include <memory>
#include <unordered_map>

namespace platform {
class ProgressView;
}

class UiProgressSink : public ProgressSink {
public:
    UiProgressSink();
    ~UiProgressSink() override;

    void OnProgressOpened(const BKWProgress& progress) override;
    void OnProgressChanged(const BKWProgress& progress) override;
    void OnProgressClosed(const BKWProgress& progress) override;

private:
    std::unordered_map<const BKWProgress*, std::unique_ptr<platform::ProgressView>> m_views;
};
