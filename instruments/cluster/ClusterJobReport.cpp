/*
 * Keeps one runner for the whole program, a later registration replacing the earlier one, and
 * forwards each report to it.
 */
#include "instruments/cluster/ClusterJobReport.h"

namespace
{
ClusterJobReport::Runner g_runner = nullptr;
} // namespace

void ClusterJobReport::RegisterRunner(Runner runner)
{
    g_runner = runner;
}

bool ClusterJobReport::Show(ClusterFile& cluster, CTDoc& document, CWnd* parent) const
{
    return g_runner && g_runner(*this, cluster, document, parent);
}
