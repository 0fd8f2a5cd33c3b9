#pragma once
// A progress display: a title, a message line, a position out of a total and an estimate of the time left.
// It reports to the installed ProgressSink; with none it shows nothing. Opening the first display of an
// operation (while no other is open) clears StopNow, so that a stop of an earlier operation does not end
// this one.
#include "platform/core/CString.h"

#include <cstdint>

class ProgressSink;

class BKWProgress
{
public:
    // A closed display; Start opens it.
    BKWProgress();
    // An open display. stopButton: offer the operator a Stop button; stayOnTop: keep the display above
    // other windows.
    explicit BKWProgress(const char* title, int stopButton = 1, int stayOnTop = 0);
    ~BKWProgress();
    BKWProgress(const BKWProgress&) = delete;
    BKWProgress& operator=(const BKWProgress&) = delete;

    // Opens the display (again) with the title, position 0 and no message.
    void Start(const char* title);
    // Moves to position out of total; ignored while the display is closed.
    void Update(long position, long total);
    void SetMsg(const char* message);
    void ChangeTitle(const char* title);
    void SuppressTimeRemaining(BOOL suppress);
    void Kill();
    // Waits the seconds with a display titled by the message, serving the event loop meanwhile; the
    // display's Stop button ends the wait early. False when stopped.
    static bool DelayAndShowProgress(const char* message, double seconds);

    bool IsOpen() const { return m_open; }
    const CString& GetTitle() const { return m_title; }
    const CString& GetMsg() const { return m_message; }
    long GetPosition() const { return m_position; }
    long GetTotal() const { return m_total; }
    bool HasStopButton() const { return m_stopButton; }
    bool StaysOnTop() const { return m_stayOnTop; }
    // Seconds left at the pace so far, or -1 when not known or suppressed.
    double GetSecondsRemaining() const;

private:
    void Changed();

    CString m_title;
    CString m_message;
    long m_position = 0;
    long m_total = 0;
    bool m_stopButton = true;
    bool m_stayOnTop = false;
    bool m_suppressTimeRemaining = false;
    bool m_open = false;
    ProgressSink* m_sink = nullptr;
    std::int64_t m_startedNanoseconds = 0; // steady clock
};
