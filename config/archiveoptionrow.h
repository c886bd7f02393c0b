#ifndef ARCHIVEOPTIONROW_H
#define ARCHIVEOPTIONROW_H

#include "velkcore_global.h"

#include <QWidget>

class QCheckBox;
class QPushButton;

// The settings page's row "Show videos and bitmaps": a name and a check
// box acting as one click target, stored at once in the archive's own
// group of the settings file. The archive page lists its folder again when
// it is shown, so the change needs no signal.
class VELKCORE_EXPORT ArchiveOptionRow : public QWidget
{
    Q_OBJECT

public:
    explicit ArchiveOptionRow(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QPushButton *name;
    QCheckBox *value;
};

#endif // ARCHIVEOPTIONROW_H
