#pragma once
// Writes values to a settings file on a thread of its own, so that the caller does not wait for the disk.
// The values go through a store of its own, in one write that merges with what the program's other stores
// and other copies write meanwhile, as another copy's write would; the program's store sees them once it
// reads the file again. Wait (or the destructor) returns once the file holds them or the write failed.
#include "platform/core/CString.h"

#include <functional>
#include <thread>

namespace platform {

class SettingsStore;

class BackgroundSettingsWrite {
public:
    // write sets the values on the store it is given.
    BackgroundSettingsWrite(CString filePath, std::function<void(SettingsStore&)> write);
    ~BackgroundSettingsWrite() { Wait(); }
    BackgroundSettingsWrite(const BackgroundSettingsWrite&) = delete;
    BackgroundSettingsWrite& operator=(const BackgroundSettingsWrite&) = delete;

    void Wait();

private:
    std::thread m_thread;
};

} // namespace platform
