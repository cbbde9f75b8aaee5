/*
 * Passes the command line to RunMain, whose result becomes the exit code.
 */
#include "app/Runner.h"

int main(int argc, char** argv) { return toop::RunMain(argc, argv); }
