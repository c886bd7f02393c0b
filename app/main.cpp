#include "windowgeometry.h"
#include "zanthermal.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ZanThermal *window = new ZanThermal;
    WindowGeometry::restore(window);
    window->show();
    return app.exec();
}
