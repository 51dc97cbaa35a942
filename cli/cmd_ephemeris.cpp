// Placeholder until the command is written.
#include "cli/commands.h"
namespace mg::cli {
void registerEphemeris(CLI::App&, int&) {}
}
