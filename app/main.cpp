#include "windowgeometry.h"
#include "zanthermal.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // On a 2x screen Qt scales the layout and picks the @2x or vector icons;
    // both must be set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    // Starts the application (platform plug-in, libraries) and stops: how
    // an installed copy is checked.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
#ifndef VELK_VERSION
#define VELK_VERSION ""
#endif
        std::printf("VELKThermalCamera %s\n", VELK_VERSION);
        return 0;
    }
    ZanThermal *window = new ZanThermal;
    WindowGeometry::restore(window);
    window->show();
    return app.exec();
}
