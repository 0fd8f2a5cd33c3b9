#pragma once
// The editing a plan's upgrade does on one old step: stages that move its catalogue version forward,
// and argument insertions, removals and replacements that keep references to its arguments right.
// An argument that a stage needs and the step lacks makes the read fail as a damaged record.
#include "platform/core/CString.h"

#include <memory>

class MPArguement;
class MPStep;
class MPWrapper;

class StepUpgrade
{
public:
    StepUpgrade(MPWrapper& plan, MPStep& step) : m_plan(plan), m_step(step) {}

    int Version() const;
    // Runs body when the version is below `below`, then sets the version to `to`.
    template <class Body> void Stage(int below, int to, Body body)
    {
        if (Version() < below)
            Run(to, body);
    }
    // Runs body when the version is exactly `at`, then sets the version to `to`.
    template <class Body> void StageAt(int at, int to, Body body)
    {
        if (Version() == at)
            Run(to, body);
    }
    // Whether any stage ran.
    bool Ran() const { return m_ran; }

    // Binds the argument to the plan and step and puts it at index, moving references to it and to
    // later arguments up by one.
    void Insert(int index, std::unique_ptr<MPArguement> argument);
    void Append(std::unique_ptr<MPArguement> argument);
    // Deletes the argument; references to it are cleared.
    void Remove(int index);
    // The argument takes the old one's place; references are left as they are.
    void Replace(int index, std::unique_ptr<MPArguement> argument);
    void Name(int index);
    void NameList(int index);
    void InstrumentList(int index, const CString& label);
    void FilePath(int version);
    // The argument at index; a damaged record when the step has none there.
    MPArguement& At(int index);
    int ArgumentCount() const;
    MPStep& Step() { return m_step; }
    MPWrapper& Plan() { return m_plan; }

private:
    template <class Body> void Run(int to, Body body)
    {
        body();
        SetVersion(to);
        m_ran = true;
    }
    void SetVersion(int version);

    MPWrapper& m_plan;
    MPStep& m_step;
    bool m_ran = false;
};

// Throws the archive exception of a step saved with fewer arguments than its command then had.
[[noreturn]] void ThrowDamagedStep(const MPStep& step);

// Applies the rule of the step's command; false when it has none or no stage ran.
bool ApplyUpgradeRule(StepUpgrade& upgrade);
