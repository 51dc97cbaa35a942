// Placeholder until the command is written.
#include "cli/commands.h"
namespace mg::cli {
void registerRender(CLI::App&, int&) {}
}
