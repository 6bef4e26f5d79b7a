#pragma once

/// `beamora save …`: moves saved progress in and out of the store as a save code and restores
/// its backups. argv[0] names the command (`beamora save export` passes argc - 1 and argv + 1).
/// Returns the exit status: 0; 2 for a wrong command line, a refused code or a store or backup
/// that cannot be read; 1 when a file cannot be written.
int SaveMain(int argc, const char* const* argv);
