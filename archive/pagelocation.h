#ifndef PAGELOCATION_H
#define PAGELOCATION_H

#include <QString>
#include <QtGlobal>

// Where the archive page stands: the folder it lists and what chose it.
// The listing and the host know the source by a code (sourceFlag): -1 for
// nothing chosen, PcSource for a PC folder, or the id of the camera folder
// button (0 is "ALL Photos").
struct PageLocation
{
    static constexpr qint8 NoSource = -1;
    static constexpr qint8 PcSource = -10;

    QString path;        // the folder listed; empty until a source is chosen
    QString folderName;  // the album folder button clicked last, if any
    qint8 source = NoSource;

    // An album folder (named) or any folder opened through the dialog.
    static PageLocation pcFolder(const QString &path, const QString &folderName = QString())
    {
        return PageLocation{path, folderName, PcSource};
    }
    static PageLocation cameraFolder(const QString &path, int button)
    {
        return PageLocation{path, QString(), qint8(button)};
    }

    bool isCamera() const { return source >= 0; }
    bool isPcFolder() const { return source == PcSource; }
};

#endif // PAGELOCATION_H
