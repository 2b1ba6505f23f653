// A program's file reaching for the terminal's key decoder: only a front-end may.
#include "pc/host/terminal/terminal_keys.hpp"

pc::terminal::TerminalKey lastKey;
