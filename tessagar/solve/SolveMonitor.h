#pragma once
// Watches a running solve between its steps; answering false stops it.
namespace tessagar
{

class SolveMonitor
{
public:
    virtual ~SolveMonitor() = default;
    // Start index (of count) of a multi-start solve is about to run.
    virtual bool StartBegins(int index, int count) = 0;
    // iteration steps of at most maxIterations are done.
    virtual bool Iterated(int iteration, int maxIterations) = 0;
};

} // namespace tessagar
