/*
 * Passes the built programs to the launcher and returns its status.
 */
#include "launcher/launcher.hpp"

int main(int argc, char** argv) { return launcher::launch(argc, argv, launcher::builtPrograms()); }
