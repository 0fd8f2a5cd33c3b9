#pragma once

#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"

// The operator's Stop on the first progress step: installed for its lifetime, counting the progress
// windows opened meanwhile.
class StopOnFirstStep : public ProgressSink
{
public:
    StopOnFirstStep() { Install(this); }
    ~StopOnFirstStep() override
    {
        Install(nullptr);
        StopNow = 0;
    }
    void OnProgressOpened(const BKWProgress&) override { ++opened; }
    void OnProgressChanged(const BKWProgress&) override { StopNow = 1; }
    void OnProgressClosed(const BKWProgress&) override {}
    int opened = 0;
};
