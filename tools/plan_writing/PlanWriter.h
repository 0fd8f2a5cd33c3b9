#pragma once
// Appends steps of catalogue commands to a plan made in code, with their argument texts, and keeps the
// first value or command that is refused.
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArguement.h"

#include <string>
#include <vector>

class PlanWriter
{
public:
    explicit PlanWriter(MPWrapper& plan) : m_plan(plan) {}

    // A step of the command with its argument texts, in order (a value, or the name of a choice); an empty
    // text keeps the default. Null when the command or a value is refused.
    MPStep* Step(int command, const std::vector<std::string>& values, const char* comment)
    {
        int node = -1;
        if (!m_plan.FindCommandById(command, node))
            return Fail("no command " + std::to_string(command));
        auto* step = new MPStep(&m_plan);
        step->CreateArguments(node);
        step->m_comment = comment;
        m_plan.AddStep(step);
        int argument = 0;
        for (const std::string& value : values) {
            MPArguement* slot = step->GetArgumentAt(argument);
            if (!slot)
                return Fail("command " + std::to_string(command) + " has no argument " + std::to_string(argument));
            if (!value.empty() && !slot->SetValueText(value.c_str()) && !slot->SetChoice(value.c_str()))
                return Fail("command " + std::to_string(command) + " refuses \"" + value + "\" as argument " +
                            std::to_string(argument));
            ++argument;
        }
        return step;
    }

    // The index of the step added last.
    int LastStep() const { return m_plan.GetStepCount() - 1; }

    // Makes the step's argument stand for an argument of an earlier step; false when refused.
    bool Refer(MPStep* step, int argument, int fromStep, int fromArgument)
    {
        if (!step)
            return false;
        if (!step->GetArgumentAt(argument)->SetReference(fromStep, fromArgument)) {
            Fail("argument " + std::to_string(argument) + " cannot refer to step " + std::to_string(fromStep));
            return false;
        }
        return true;
    }

    bool Good() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

protected:
    MPStep* Fail(const std::string& error)
    {
        if (m_error.empty())
            m_error = error;
        return nullptr;
    }

    MPWrapper& m_plan;

private:
    std::string m_error;
};
