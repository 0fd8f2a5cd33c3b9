#pragma once
// Job notices for the watch items of every instrument, gathered afresh for each notice.
#include <functional>

class CTDoc;
class WatchItem;

void ForEachWatchItem(const CTDoc& document, const std::function<void(WatchItem&)>& notice);
