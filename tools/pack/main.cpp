/*
 * Hands the command line unchanged to pack::Main and returns its result as the exit status.
 */
#include "Pack.h"

int main(int argc, char** argv) { return pack::Main(argc, argv); }
