// A toolkit file reaching for torvino's commands: the toolkit knows no program.
#include "torvino/command.hpp"

torvino::Command lastCommand;
