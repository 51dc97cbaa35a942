// The baseline of the start-up: a bare Qt Widgets program that shows one main window of
// the program's size, with a menu bar, and paints nothing of its own.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Soubor"));
    window.resize(960, 675);
    window.show();
    return app.exec();
}
