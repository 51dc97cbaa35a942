// Maculograf: the desktop program for drawings of the solar photosphere.
#include "shell/application.h"

int main(int argc, char** argv) { return mg::RunMaculograf(argc, argv); }
