#include "windowgeometry.h"
#include "zanthermal.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // On a 2x screen Qt scales the layout and picks the @2x or vector icons;
    // both must be set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    ZanThermal *window = new ZanThermal;
    WindowGeometry::restore(window);
    window->show();
    return app.exec();
}
