#pragma once
// The host of the bridge's headless runs: as the console host, except that the main dialog runs until it
// ends (the main program or the surveying software going away ends it) and that a question is answered
// No, so that nothing retries without an operator.
#include "platform/ui/ConsoleUiHost.h"

class SurveylinkConsoleHost : public platform::ConsoleUiHost
{
public:
    // The host of every prompt while it exists.
    SurveylinkConsoleHost() : m_previous(Install(this)) {}
    ~SurveylinkConsoleHost() override { Install(m_previous); }
    SurveylinkConsoleHost(const SurveylinkConsoleHost&) = delete;
    SurveylinkConsoleHost& operator=(const SurveylinkConsoleHost&) = delete;

    int MessageBox(const platform::MessageBoxRequest& request) override;
    void RunModal(CDialog& dialog) override;

private:
    UiHost* m_previous;
};
