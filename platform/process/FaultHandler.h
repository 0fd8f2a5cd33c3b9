#pragma once
// A last word before the program dies of a fault: on SIGSEGV, SIGBUS, SIGILL, SIGFPE or SIGABRT
// the handler runs once, on a stack of its own so that a stack overflow can be handled too; then
// the signal takes its default action, so the program ends as it would have ended without the
// handler. A fault inside the handler ends the program at once.
namespace platform
{

using FaultHandler = void (*)(int signal);

// Installs the handler for the calling thread's faults (and every thread's aborts); null removes it.
void InstallFaultHandler(FaultHandler handler);

// Marks the fault as handled already, so that the abort that follows (std::terminate after an
// exception was reported) ends the program without the handler.
void SuppressFaultHandler();

} // namespace platform
