#pragma once

// Starts the tool: creates the main window (its Load runs before it shows),
// shows it and runs the event loop until the program ends. Returns the exit
// status.
int StartUp(int argc, char** argv);

// Makes the embedded images reachable (":/chart", ":/logo.gif", ...); needed
// once before a window is built, also by tests.
void InitResources();
