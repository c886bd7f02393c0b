#ifndef REPORTSETTINGROWS_H
#define REPORTSETTINGROWS_H

#include "velkcore_global.h"

#include <QObject>

class QBoxLayout;
class QPushButton;
class QWidget;

// Two rows of the settings page for reports, made like the page's own
// rows (name, value, arrow as one click target): the company logo printed
// on every report page, and the severity scheme that grades differences.
class VELKCORE_EXPORT ReportSettingRows : public QObject
{
    Q_OBJECT

public:
    // Puts the two rows side by side into layout at index, styled like the
    // given row of the page.
    ReportSettingRows(QWidget *page, QBoxLayout *layout, int index, const QPushButton *name,
                      const QPushButton *value, const QPushButton *arrow);

    void retranslate();
    QPushButton *logoValue() const { return logoButtons[1]; }

    void chooseLogo();
    // Keeps path as the logo when it is a picture; otherwise says why.
    bool setLogo(const QString &path);
    void editScheme();

private:
    QWidget *page;
    QPushButton *logoButtons[3] = {};
    QPushButton *schemeButtons[3] = {};
};

#endif // REPORTSETTINGROWS_H
