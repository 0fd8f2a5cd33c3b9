#pragma once
// What the program does while a CAD reader program runs and while what it read is handed to the job
// (kernel/HwCadReaderBounds.h): it keeps its event loop going (clients, signals, the desktop) and stops
// the read once the program ends or a headless run's time is spent.
namespace cad_reader_watch
{

// From now on every read is watched so. Call once, on the loop thread.
void Install();

} // namespace cad_reader_watch
