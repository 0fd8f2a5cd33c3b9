#pragma once
// The 3-D view of a run without windows: drawn offscreen, never shown, made when a plan step or a
// report first asks for the current view, so that steps that set the view or take its picture, and
// reports' view pictures, work as at the desktop.
class CTDoc;

namespace headless_view
{
// The view is to be made on the job, in place of one made before (the job stays the program's
// one document, so one view serves the whole run).
void Open(CTDoc& job);
// Destroys the view; nothing when none was made.
void Close();
} // namespace headless_view
