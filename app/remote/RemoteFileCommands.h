#pragma once
// The plan commands on files and the program, which a remote client runs only when it may run file
// commands: every command of the catalogue's "File Operations..." and "Excel Direct Connect..."
// branches, every command with a file, folder or program path argument, and the commands that write
// a file no argument names (a report template generated into its output file, the Office report
// closed into the file it was begun with).
class MPWrapper;

// The command at the node of the plan's catalogue.
bool IsFileOrProgramCommand(const MPWrapper& plan, int node);
