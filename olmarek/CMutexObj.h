#pragma once
// A named mutex that tells other programs of the same user that a program runs: a lock file of
// that name in the program's temporary folder, held shared from construction to destruction, so
// that any number of running copies hold it together and a program that asks for it exclusively
// is refused while one runs. Nothing waits for it.
#include "platform/core/CString.h"

class CMutexObj
{
public:
    // Creates (or opens) the named lock and takes its shared hold; IsHeld tells whether that worked.
    explicit CMutexObj(const char* name);
    ~CMutexObj();
    CMutexObj(const CMutexObj&) = delete;
    CMutexObj& operator=(const CMutexObj&) = delete;

    bool IsHeld() const { return m_fd >= 0; }
    // Where the lock of that name lives.
    static CString PathOf(const char* name);

private:
    int m_fd = -1;
};
