#ifndef PATHBUTTONELIDER_H
#define PATHBUTTONELIDER_H

#include "velkcore_global.h"

#include <QObject>

class QPushButton;

// A folder path on a button that may be narrower than it: the middle of the
// path gives way ("/home/…/Users Files"), both ends stay readable, the tool
// tip holds it whole. It follows the button's width.
class VELKCORE_EXPORT PathButtonElider : public QObject
{
    Q_OBJECT

public:
    static void setPath(QPushButton *button, const QString &path);
    // The path a button was given, whatever it shows.
    static QString path(const QPushButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PathButtonElider(QObject *parent) : QObject(parent) {}
    static void fit(QPushButton *button);
};

#endif // PATHBUTTONELIDER_H
