#ifndef TEMPLATEREPORT_H
#define TEMPLATEREPORT_H

#include "imageanalysisk52_global.h"
#include "reportheader.h"
#include "ziparchive.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ReportItem;

// A report in the customer's own layout: an OpenDocument text or a Word
// document with {{fields}}, filled from the pictures. The header's fields
// anywhere; a section from {{#pictures}} to {{/pictures}} repeated per
// picture; one from {{#findings}} to {{/findings}} per picture with a
// finding, the worst first. A field the word processor split over several
// runs or spans is joined before it is read. No widgets; works off the GUI
// thread.
class IMAGEANALYSISK52_EXPORT TemplateReport
{
public:
    enum Format { Odt, Docx };

    TemplateReport();
    ~TemplateReport();
    TemplateReport(const TemplateReport &) = delete;
    TemplateReport &operator=(const TemplateReport &) = delete;

    // Reads a template (.odt or .docx, by its content). False with *error.
    bool load(const QString &path, QString *error);
    bool loadBytes(const QByteArray &bytes, QString *error);
    // load() and then problem(): false with the reason when the template
    // cannot be filled, so nothing gets written for it.
    bool loadChecked(const QString &path, QString *error);
    Format format() const { return documentFormat; }
    static QString suffix(Format format);

    // Every field the template holds, in order, each once.
    QStringList fields() const { return found; }
    QStringList unknownFields() const;
    // What is wrong with the template's structure (unknown fields, a
    // section not closed, a picture's field outside its section); empty
    // when it can be filled. Names the fields and lists the known ones.
    QString problem() const;

    // Fills the template. Items are loaded one at a time by loadItem(i)
    // for i in [0, count), so a long report never holds all pictures.
    bool fill(const ReportHeader &header, const QString &logoPath, const QLocale &locale, int count,
              const std::function<ReportItem(int)> &loadItem, QString *error);
    // The filled document, written atomically.
    bool write(const QString &path, QString *error) const;
    QByteArray bytes(QString *error) const;

    // The interface language of the settings as a locale (dates).
    static QLocale settingsLocale();

    // LibreOffice's program, empty when it is not installed.
    static QString officeProgram();
    // The document as PDF through LibreOffice, headless, with a profile
    // folder of its own; written atomically. False with *error.
    static bool convertToPdf(const QString &document, const QString &pdf, QString *error);

private:
    struct Private;
    std::unique_ptr<Private> d;
    Format documentFormat = Odt;
    QStringList found;
};

#endif // TEMPLATEREPORT_H
