#pragma once
// Programs started by tests take any free ports for their remote servers, so that tests running at
// the same time do not contend for the fixed ones. Call once the settings folder is redirected.
void UseAnyFreeServerPorts();
