#pragma once
// Test support for code that talks to the operator: a scripted UI host for the length of a test,
// whose unexpected prompts and unused answers fail the test.
#include "platform/ui/ScriptedUiHost.h"

#include <gtest/gtest.h>

namespace platform::testing {

class ScriptedUi : public ScriptedUiHost {
public:
    ScriptedUi()
    {
        SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }
    ~ScriptedUi() override { VerifyAllAnswersUsed(); }
};

} // namespace platform::testing
