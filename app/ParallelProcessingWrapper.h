#pragma once
// The parallel-processing settings: whether work may be split over threads, and into how many.
// The application owns one; Current() finds it (a default one without an application).
class ParallelProcessingWrapper
{
public:
    // The application's settings, or switched off without an application.
    static const ParallelProcessingWrapper& Current();

    // Drops the values of an earlier form of the setting, reads "Parallel Processing"/"Enabled" (on
    // unless switched off) and takes the processor count the system reports.
    void ReadSettings();
    void WriteSettings() const;
    // Sets the flag and writes it at once.
    void SetEnabled(bool enabled);

    bool IsEnabled() const { return m_enabled != 0; }
    int GetProcessorCount() const { return m_processors; }
    // The processors when enabled, else 1: how many parallel jobs a computation may hand out.
    int GetProcessLimit() const { return IsEnabled() ? m_processors : 1; }

private:
    int m_enabled = 0;
    int m_processors = 1;
};
