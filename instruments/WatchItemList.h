#pragma once
// The live read-outs an instrument (or the theodolite observer) feeds; the list owns them.
#include "instruments/WatchItem.h"
#include "olmarek/BKWObArray.h"

class WatchItemList : public BKWObArray<WatchItem>
{
};
