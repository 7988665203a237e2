/*
 * Hands the command line to desktop::Run and exits with its status.
 */
#include "desktop/run.h"

int main(int argc, char** argv) {
  return desktop::Run(argc, argv);
}
