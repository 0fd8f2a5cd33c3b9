#pragma once
// How the last top-level plan run ended.
enum class PlanEnd {
    none,                  // no top-level run has ended yet
    completed,             // past its last step, every step successful
    completedWithFailures, // past its last step, some step failed or succeeded only in part
    endedEarly,            // ended before its last step (Done, or every plan ended)
};
