// Maculograf: the desktop program for drawings of the solar photosphere.
#include "app/drawingwindowmaker.h"
#include "shell/application.h"

int main(int argc, char** argv) {
    mg::DrawingWindowMaker drawings;
    return mg::RunMaculograf(argc, argv, drawings);
}
