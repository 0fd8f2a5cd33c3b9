#pragma once
// A dialog-based program (the bridge) on the desktop: its start-up, which runs its main dialog modally,
// inside Qt.
class CWinApp;

namespace gui {

// Runs the application's start-up with the desktop host; returns its exit code.
int RunDialogProgram(CWinApp& app, int argc, char** argv);

} // namespace gui
