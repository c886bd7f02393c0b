/*
 * Exports thermal pictures as report files. run first checks the folder. It then either builds one
 * report from all paths (runReport, which hands off to runTemplateReport when a user's template
 * replaces the built-in PDF and ODT) or writes one file per picture and format (runPerPicture).
 * Every file goes through PendingFile: it is written through WriteGuard to a hidden temporary
 * beside its target, synced, then renamed to a free name, so no existing file is replaced.
 * Progress counts steps through step() against a total set before the first emit, the cancelled
 * flag is checked between steps, and ExportResult gathers written paths and failures.
 */
#include "exportengine.h"

#include "atomicfilewriter.h"
#include "analysissettings.h"
#include "reportdocument.h"
#include "reportitem.h"
#include "reportsetup.h"
#include "reportwriter.h"
#include "templatereport.h"
#include "xlsxreport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <memory>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Why a write failed: the device's own words, else the system's.
QString writeError(QIODevice *device, int systemError)
{
    const auto *file = qobject_cast<QFileDevice *>(device);
    // Qt's generic "Unknown error" carries no information, so the errno captured around the write
    // is used instead; with errno 0 the device's own string is the last resort.
    if (file && file->error() != QFileDevice::NoError && file->errorString() != QLatin1String("Unknown error"))
        return file->errorString();
    return systemError ? QString::fromLocal8Bit(strerror(systemError)) : device->errorString();
}


// Passes writes on to a file and remembers the first failure: writers such
// as the PDF engine close their device at the end, and closing a file
// forgets a failed write when the last flush succeeds.
class WriteGuard : public QIODevice
{
public:
    // The guard does not own the file; PendingFile keeps both alive together.
    explicit WriteGuard(QFile *target) : file(target) {}

    bool failed = false;
    QString reason;

    // Both positions move, the guard's own and the file's, so a writer that seeks back writes at
    // the same place in the file.
    bool seek(qint64 position) override { return QIODevice::seek(position) && file->seek(position); }
    qint64 size() const override { return file->size(); }

protected:
    // Write-only: every read fails.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        // Cleared so that an errno left from an earlier call is not blamed for this write.
        errno = 0;
        const qint64 written = file->write(data, length);
        // Only the first failure is kept, since later ones tend to follow from it; the short count
        // is still returned so the writer sees it too.
        if (written != length && !failed) {
            failed = true;
            reason = writeError(file, errno);
        }
        return written;
    }

private:
    QFile *file;
};

// Puts a written file on the disk before it is renamed to its final name:
// otherwise a power cut can leave the final name on an empty file. Returns
// the system's error, 0 when done or when the file system cannot sync.
int syncToDisk(int fd)
{
#ifdef Q_OS_WIN
    // _commit flushes a Windows file descriptor to disk.
    if (_commit(fd) == 0)
        return 0;
#else
    // EINVAL, EROFS and ENOTSUP mean this file system cannot sync, which counts as done.
    if (::fsync(fd) == 0 || errno == EINVAL || errno == EROFS || errno == ENOTSUP)
        return 0;
#endif
    return errno;
}

int syncPath(const QString &path)
{
    QFile file(path);
    // Never made anew here: an empty file must not take the final name.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return 0;   // what cannot be opened shows in the rename
    // Syncs through a fresh handle to the same file.
    return syncToDisk(file.handle());
}

// A file written under a temporary name beside its final place and renamed
// there once complete; removed when it is given up or fails.
class PendingFile
{
public:
    PendingFile(const QString &folder, const QString &base, const QString &suffix)
        : folder(folder), base(base), suffix(suffix)
        , temp(QDir(folder).filePath(QStringLiteral(".%1.XXXXXX.part").arg(base)))
    {
        // Any path that does not reach a successful rename deletes the temporary when the
        // PendingFile is destroyed.
        temp.setAutoRemove(true);
    }

    bool open(QString *error)
    {
        // All writes go through the guard, which is opened only once the temporary itself is open.
        if (temp.open() && guard.open(QIODevice::WriteOnly))
            return true;
        *error = temp.errorString();
        return false;
    }

    QIODevice *device() { return &guard; }
    // Why writing failed.
    QString failure() const { return guard.failed ? guard.reason : temp.errorString(); }
    QString tempPath() const { return temp.fileName(); }

    // For writers that open the path themselves: the name stays reserved.
    bool reserve(QString *error)
    {
        if (!open(error))
            return false;
        // Closing keeps the file on disk, because auto-removal happens only at destruction, so the
        // name stays taken while another writer opens it.
        temp.close();
        return true;
    }

    // Moves the complete file to a free name; *path is where it went.
    bool commit(QString *path, QString *error)
    {
        // A short write recorded by the guard fails the commit before anything is synced or
        // renamed.
        if (guard.failed) {
            *error = guard.reason;
            return false;
        }
        if (temp.isOpen()) {
            errno = 0;
            if (!temp.flush() || temp.error() != QFileDevice::NoError) {
                *error = writeError(&temp, errno);
                return false;
            }
            // Synced while the handle is still open, before close.
            if (const int failed = syncToDisk(temp.handle())) {
                *error = QString::fromLocal8Bit(strerror(failed));
                return false;
            }
            temp.close();
            // Closing can fail on its own, for example a last write-back.
            if (temp.error() != QFileDevice::NoError) {
                *error = writeError(&temp, errno);
                return false;
            }
        } else if (const int failed = syncPath(temp.fileName())) {
            // A writer that opened the path itself has closed it by now.
            *error = QString::fromLocal8Bit(strerror(failed));
            return false;
        }
        // A name taken meanwhile is skipped, never replaced.
        for (int attempt = 0; attempt < 1000; ++attempt) {
            const QString candidate = ExportEngine::freePath(folder, base, suffix);
            // QFile::rename does not overwrite, so a candidate taken between freePath and the
            // rename fails here and the loop picks the next free name, as in "report.pdf" →
            // "report_1.pdf".
            if (QFile::rename(temp.fileName(), candidate)) {
                // The file now lives under its final name, and nothing must be removed when this
                // object is destroyed.
                temp.setAutoRemove(false);
                // A temporary file is private to its owner; the result is not.
                QFile::setPermissions(candidate, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ReadGroup | QFileDevice::ReadOther);
                *path = candidate;
                return true;
            }
            // A failure while the candidate is still absent has another cause, so retrying is
            // pointless.
            if (!QFileInfo::exists(candidate))
                break;
        }
        *error = QCoreApplication::translate("ExportEngine", "无法重命名临时文件 %1").arg(QDir::toNativeSeparators(temp.fileName()));
        return false;
    }

private:
    QString folder;
    QString base;
    QString suffix;
    QTemporaryFile temp;
    // Declared after temp, so temp already exists when the guard takes its address.
    WriteGuard guard{&temp};
};

// The page's report from a user's template: loaded, checked and filled
// with one picture.
bool fillForOne(TemplateReport *report, const QString &templatePath, const ReportItem &item,
                const ExportOptions &options, QString *error)
{
    // The loader ignores its index and returns the one item, because the count is 1.
    return report->loadChecked(templatePath, error)
        && ExportEngine::fillTemplate(report, options, 1, [&item](int) { return item; }, error);
}

} // namespace

ExportOptions ExportOptions::fromSettings()
{
    // Only folder, unit, palette, template, header and logo come from the settings; mode, formats
    // and report name keep their defaults.
    ExportOptions options;
    options.folder = AnalysisSettings::pdfPath();
    options.unit = AnalysisSettings::temperatureUnit();
    options.palette = AnalysisSettings::palette();
    options.templateName = AnalysisSettings::pdfExcel();
    options.header = ReportHeader::load();
    options.logoPath = AnalysisSettings::reportLogo();
    return options;
}

// One report offers PDF, ODT and XLSX; per picture offers PDF, XLSX, PNG and CSV, so a format
// outside the mode's set does not count.
bool ExportOptions::anyFormat() const
{
    if (mode == OneReport)
        return pdf || odt || xlsx;
    return pdf || xlsx || png || csv;
}

// Several lines: counts, each written file name, then each failure with its reason.
QString ExportResult::summary(const QString &folder) const
{
    QStringList lines;
    if (cancelled)
        lines << QCoreApplication::translate("ExportEngine", "导出已取消。");
    if (written.isEmpty())
        lines << QCoreApplication::translate("ExportEngine", "没有写入任何文件。");
    else
        lines << QCoreApplication::translate("ExportEngine", "已写入 %1 个文件到 %2：").arg(written.size()).arg(QDir::toNativeSeparators(folder));
    for (const QString &path : written)
        lines << QStringLiteral("  ") + QFileInfo(path).fileName();
    if (!failed.isEmpty())
        lines << QCoreApplication::translate("ExportEngine", "%1 项失败：").arg(failed.size());
    for (const auto &failure : failed)
        lines << QStringLiteral("  %1: %2").arg(failure.first, failure.second);
    return lines.join(QLatin1Char('\n'));
}

// One line of counts only, without names.
QString ExportResult::headline(const QString &folder) const
{
    QStringList parts;
    if (cancelled)
        parts << QCoreApplication::translate("ExportEngine", "导出已取消。");
    if (written.isEmpty())
        parts << QCoreApplication::translate("ExportEngine", "没有写入任何文件。");
    else
        parts << QCoreApplication::translate("ExportEngine", "已写入 %1 个文件到 %2：").arg(written.size()).arg(QDir::toNativeSeparators(folder));
    if (!failed.isEmpty())
        parts << QCoreApplication::translate("ExportEngine", "%1 项失败：").arg(failed.size());
    return parts.join(QLatin1Char(' '));
}

// Failures first, then written file names, each without the folder.
QStringList ExportResult::details() const
{
    QStringList lines;
    for (const auto &failure : failed)
        lines << QStringLiteral("%1: %2").arg(failure.first, failure.second);
    for (const QString &path : written)
        lines << QFileInfo(path).fileName();
    return lines;
}

ExportEngine::ExportEngine(const QStringList &pathList, const ExportOptions &exportOptions, QObject *parent)
    : QObject(parent)
    , paths(pathList)
    , options(exportOptions)
{
}

// An empty result means the folder is usable. Checks run in order: blank, an existing non-folder,
// creation of any missing folders, then a real write.
QString ExportEngine::folderProblem(const QString &folder)
{
    if (folder.trimmed().isEmpty())
        return QCoreApplication::translate("ExportEngine", "没有选择文件夹。");
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QCoreApplication::translate("ExportEngine", "%1 不是文件夹。").arg(QDir::toNativeSeparators(folder));
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("ExportEngine", "无法创建文件夹 %1。").arg(QDir::toNativeSeparators(folder));
    // The only sure test: write a file there.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".velk-write-test.XXXXXX")));
    if (!probe.open())
        return QCoreApplication::translate("ExportEngine", "无法在文件夹 %1 中写入文件：%2").arg(QDir::toNativeSeparators(folder), probe.errorString());
    return QString();
}

QString ExportEngine::freePath(const QString &folder, const QString &base, const QString &suffix)
{
    const QDir dir(folder);
    QString candidate = dir.filePath(base + QLatin1Char('.') + suffix);
    // For example, base "a" with suffix "pdf" tries a.pdf, a_1.pdf, a_2.pdf…; a dangling symlink
    // counts as taken, because exists() follows the link and reports false.
    for (int number = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++number)
        candidate = dir.filePath(QStringLiteral("%1_%2.%3").arg(base).arg(number).arg(suffix));
    return candidate;
}

bool ExportEngine::fillTemplate(TemplateReport *report, const ExportOptions &options, int count,
                                const std::function<ReportItem(int)> &loadItem, QString *error)
{
    // Filled in the settings' locale, not in any display's.
    return report->fill(options.header, options.logoPath, TemplateReport::settingsLocale(), count, loadItem, error);
}

// Returns the written path, or an empty string with *error set. A template report is built in
// memory and then written through a PendingFile; otherwise the built-in PDF is written straight to
// the guard.
QString ExportEngine::writePictureReport(const ReportItem &item, const ExportOptions &options, QString *error)
{
    const QString problem = folderProblem(options.folder);
    if (!problem.isEmpty()) {
        *error = problem;
        return QString();
    }
    const QString name = QFileInfo(item.path).completeBaseName();
    const QString templatePath = ReportSetup::userTemplatePath(options.templateName);
    if (!templatePath.isEmpty()) {
        TemplateReport report;
        if (!fillForOne(&report, templatePath, item, options, error))
            return QString();
        const QByteArray bytes = report.bytes(error);
        // A file named like ".jpg" has no complete base name, so "report" is used.
        PendingFile file(options.folder, name.isEmpty() ? QStringLiteral("report") : name, TemplateReport::suffix(report.format()));
        QString path;
        if (!bytes.isEmpty() && file.open(error) && file.device()->write(bytes) == bytes.size() && file.commit(&path, error))
            return path;
        // Steps that fail without naming a reason fall back to the file's own failure.
        if (error->isEmpty())
            *error = file.failure();
        return QString();
    }
    PendingFile file(options.folder, name.isEmpty() ? QStringLiteral("report") : name, QStringLiteral("pdf"));
    ReportDocument document(options.header, options.templateName);
    document.setLogo(ReportDocument::loadLogo(options.logoPath));
    document.addPicture(item);
    QString path;
    if (file.open(error) && document.writePdf(file.device(), ReportDocument::Progress(), error)
        && file.commit(&path, error))
        return path;
    return QString();
}

// Writes to the exact path given, for a path the user chose, instead of picking a free name.
bool ExportEngine::writePictureReportTo(const ReportItem &item, const ExportOptions &options, const QString &path,
                                        QString *error)
{
    const QString templatePath = ReportSetup::userTemplatePath(options.templateName);
    if (!templatePath.isEmpty()) {
        TemplateReport report;
        if (!fillForOne(&report, templatePath, item, options, error))
            return false;
        const QFileInfo target(path);
        const bool pdf = target.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
        // LibreOffice converts a file: the document goes beside the PDF.
        const QString document = pdf ? freePath(target.absolutePath(), target.completeBaseName(),
                                                TemplateReport::suffix(report.format()))
                                     : path;
        if (!report.write(document, error))
            return false;
        if (!pdf || TemplateReport::convertToPdf(document, path, error))
            return true;
        *error += QLatin1Char('\n') + QCoreApplication::translate("ExportEngine", "已写入文档：%1").arg(QDir::toNativeSeparators(document));
        return false;
    }
    ReportDocument document(options.header, options.templateName);
    document.setLogo(ReportDocument::loadLogo(options.logoPath));
    document.addPicture(item);
    AtomicFileWriter file(path);
    if (!file.open()) {
        *error = file.errorString();
        return false;
    }
    if (!document.writePdf(file.device(), ReportDocument::Progress(), error))
        return false;
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void ExportEngine::step(const QString &current)
{
    ++done;
    // done can pass total while the PDF page count is not yet known, so the reported count is
    // capped.
    emit progress(qMin(done, total), total, current);
}

ExportResult ExportEngine::run()
{
    ExportResult result;
    // Reset so that a second run starts counting from zero.
    done = 0;
    const QString problem = folderProblem(options.folder);
    if (!problem.isEmpty()) {
        // A folder problem is reported under the folder's native path, and no progress is emitted.
        result.failed << qMakePair(QDir::toNativeSeparators(options.folder), problem);
        return result;
    }
    if (options.mode == ExportOptions::OneReport)
        runReport(result);
    else
        runPerPicture(result);
    // Copied here because both runs return early on cancel.
    result.cancelled = cancelled;
    return result;
}

void ExportEngine::runReport(ExportResult &result)
{
    const QString base = options.reportName.isEmpty() ? QStringLiteral("report") : options.reportName;
    // A user's template takes the place of the built-in PDF and ODT; one
    // that cannot be filled stops the export before anything is written.
    const QString templatePath = ReportSetup::userTemplatePath(options.templateName);
    // XLSX alone never uses the template; it needs PDF or ODT as well.
    const bool own = !templatePath.isEmpty() && (options.pdf || options.odt);
    TemplateReport filled;
    if (own) {
        QString error;
        if (!filled.loadChecked(templatePath, &error)) {
            // A template that fails to load stops the whole export, including any XLSX.
            result.failed << qMakePair(options.templateName, error);
            return;
        }
    }
    const bool pdf = options.pdf && !own;
    const bool odt = options.odt && !own;
    // Loading each picture is a step; so is each page printed and each
    // further document. The page count is known once the pictures are in.
    const int templateSteps = own ? paths.size() + 1 + (options.pdf ? 1 : 0) : 0;
    // For example, 3 pictures with PDF and XLSX and no template give 3 loads + 1 workbook + 3
    // pages = 7, where one page per picture is assumed until writePdf reports the real count.
    total = paths.size() + (odt ? 1 : 0) + (options.xlsx ? 1 : 0) + (pdf ? paths.size() : 0) + templateSteps;
    emit progress(0, total, QString());
    if (own) {
        runTemplateReport(filled, base, result);
        // After a template report only the workbook still needs the picture loop, and it reads the
        // pictures again.
        if (cancelled || !options.xlsx)
            return;
    }

    std::unique_ptr<ReportDocument> document;
    if (pdf || odt) {
        document = std::make_unique<ReportDocument>(options.header, options.templateName);
        document->setLogo(ReportDocument::loadLogo(options.logoPath));
    }
    // The file outlives the workbook: an unfinished workbook writes its
    // temporary path when it is freed, and the file then removes it.
    std::unique_ptr<PendingFile> workbookFile;
    std::unique_ptr<XlsxReport> workbook;
    QString workbookError;
    if (options.xlsx) {
        workbookFile = std::make_unique<PendingFile>(options.folder, base, QStringLiteral("xlsx"));
        workbook = std::make_unique<XlsxReport>(options.header);
        // The workbook opens the reserved path itself. If either step fails, the workbook is
        // dropped and its error is kept for the end, while PDF and ODT go on.
        if (!workbookFile->reserve(&workbookError) || !workbook->open(workbookFile->tempPath(), &workbookError)) {
            workbook.reset();
            if (workbookError.isEmpty())
                workbookError = QCoreApplication::translate("ExportEngine", "无法创建工作簿");
        }
    }

    for (const QString &path : paths) {
        if (cancelled)
            return;
        // Each picture is loaded once and fed to both the document and the workbook.
        const ReportItem item = ReportItem::load(path, options.unit, options.palette);
        if (document)
            document->addPicture(item);
        // A workbook that fails once is dropped; workbookError is reported when the XLSX step
        // comes.
        if (workbook && !workbook->addPicture(item, &workbookError))
            workbook.reset();
        step(QFileInfo(path).fileName());
    }

    if (pdf) {
        PendingFile file(options.folder, base, QStringLiteral("pdf"));
        QString error, finalPath;
        const int before = done;
        const bool written = file.open(&error)
            && document->writePdf(file.device(), [this, before](int page, int pages) {
                   // Once the page count is known, total is recomputed. For example, before = 3
                   // and page 2 of 5 give done 5 after step, out of 3 + 5 + further documents.
                   total = paths.size() + pages + (options.odt ? 1 : 0) + (options.xlsx ? 1 : 0);
                   done = before + page - 1;
                   step(QCoreApplication::translate("ExportEngine", "第 %1 页，共 %2 页").arg(page).arg(pages));
                   // Returning false stops printing once cancelled.
                   return !cancelled;
               }, &error)
            && file.commit(&finalPath, &error);
        // Nothing is recorded on cancel; the PendingFile's destructor removes the temporary.
        if (cancelled)
            return;
        if (written)
            result.written << finalPath;
        else
            result.failed << qMakePair(QFileInfo(freePath(options.folder, base, QStringLiteral("pdf"))).fileName(), error);
    }
    if (odt && !cancelled) {
        PendingFile file(options.folder, base, QStringLiteral("odt"));
        QString error, finalPath;
        step(base + QStringLiteral(".odt"));
        if (file.open(&error) && document->writeOdt(file.device(), &error) && file.commit(&finalPath, &error))
            result.written << finalPath;
        else
            result.failed << qMakePair(base + QStringLiteral(".odt"), error);
    }
    if (options.xlsx && !cancelled) {
        step(base + QStringLiteral(".xlsx"));
        QString finalPath;
        // A workbook dropped earlier fails here. close writes the file by its path, so commit
        // syncs it by path before the rename.
        if (workbook && workbook->close(&workbookError) && workbookFile->commit(&finalPath, &workbookError))
            result.written << finalPath;
        else
            result.failed << qMakePair(base + QStringLiteral(".xlsx"), workbookError);
        workbook.reset();
    }
}

void ExportEngine::runTemplateReport(TemplateReport &report, const QString &base, ExportResult &result)
{
    const QString suffix = TemplateReport::suffix(report.format());
    const QString name = base + QLatin1Char('.') + suffix;
    // The summary of findings reads the pictures twice: a step per picture once.
    int loaded = 0;
    const auto loadItem = [this, &loaded](int index) {
        // Steps count only the first time an index is reached, so the second read for the summary
        // of findings adds none.
        if (index >= loaded) {
            loaded = index + 1;
            step(QFileInfo(paths.at(index)).fileName());
        }
        // Once cancelled the rest is thrown away: no need to read it.
        return cancelled ? ReportItem() : ReportItem::load(paths.at(index), options.unit, options.palette);
    };
    QString error;
    if (!fillTemplate(&report, options, paths.size(), loadItem, &error)) {
        // A fill stopped by cancelling is not reported as a failure.
        if (!cancelled)
            result.failed << qMakePair(name, error);
        return;
    }
    if (cancelled)
        return;
    step(name);
    const QByteArray bytes = report.bytes(&error);
    PendingFile file(options.folder, base, suffix);
    QString document;
    if (bytes.isEmpty() || !file.open(&error) || file.device()->write(bytes) != bytes.size()
        || !file.commit(&document, &error)) {
        // Steps that fail without setting error, such as a short write, take the file's reason.
        if (error.isEmpty())
            error = file.failure();
        result.failed << qMakePair(name, error);
        return;
    }
    result.written << document;
    if (!options.pdf || cancelled)
        return;
    step(base + QStringLiteral(".pdf"));
    // The PDF is converted from the committed document, under a name picked only now.
    const QString pdfPath = freePath(options.folder, base, QStringLiteral("pdf"));
    if (TemplateReport::convertToPdf(document, pdfPath, &error))
        result.written << pdfPath;
    else
        result.failed << qMakePair(QFileInfo(pdfPath).fileName(), error);
}

void ExportEngine::runPerPicture(ExportResult &result)
{
    struct Format { bool wanted; const char *suffix; };
    const Format formats[] = {{options.pdf, "pdf"}, {options.xlsx, "xlsx"}, {options.png, "png"}, {options.csv, "csv"}};
    int perPicture = 0;
    for (const Format &f : formats)
        perPicture += f.wanted ? 1 : 0;
    // For example, 4 pictures with PDF and PNG give 8 steps; each step is counted before its
    // write, even for a picture that cannot be read.
    total = paths.size() * perPicture;
    emit progress(0, total, QString());

    for (const QString &path : paths) {
        if (cancelled)
            return;
        const QFileInfo info(path);
        const QString base = info.completeBaseName().isEmpty() ? QStringLiteral("picture") : info.completeBaseName();
        // Loaded once for all of its formats.
        const ReportItem item = ReportItem::load(path, options.unit, options.palette);
        for (const Format &f : formats) {
            if (!f.wanted)
                continue;
            if (cancelled)
                return;
            const QString suffix = QLatin1String(f.suffix);
            const QString what = base + QLatin1Char('.') + suffix;
            step(what);
            if (!item.isReadable()) {
                // An unreadable picture fails every wanted format, its reason flattened so each
                // failure fits on one summary line.
                result.failed << qMakePair(what, item.problemText().replace(QLatin1Char('\n'), QLatin1Char(' ')));
                continue;
            }
            PendingFile file(options.folder, base, suffix);
            QString error, finalPath;
            bool ok = false;
            if (suffix == QLatin1String("xlsx")) {
                XlsxReport workbook(options.header);
                // The workbook writer opens the path itself, so the temporary is reserved, not
                // opened.
                ok = file.reserve(&error) && workbook.open(file.tempPath(), &error)
                    && workbook.addPicture(item, &error) && workbook.close(&error);
            } else if (file.open(&error)) {
                if (suffix == QLatin1String("pdf")) {
                    ReportDocument document(options.header, options.templateName);
                    document.setLogo(ReportDocument::loadLogo(options.logoPath));
                    document.addPicture(item);
                    // The progress callback serves only to stop on cancel.
                    ok = document.writePdf(file.device(), [this](int, int) { return !cancelled; }, &error);
                } else if (suffix == QLatin1String("png")) {
                    QByteArray png;
                    ok = AtomicFileWriter::encodeImage(item.shownPicture(2), "PNG", &png, &error);
                    // A short write takes the guard's recorded reason.
                    if (ok && !(ok = file.device()->write(png) == png.size()))
                        error = file.failure();
                } else {
                    // The CSV holds the frame's values as the item's display shows them.
                    const QByteArray csv = ReportWriter::csvText(item.frame, item.display());
                    ok = file.device()->write(csv) == csv.size();
                    if (!ok)
                        error = file.failure();
                }
            }
            // A file finished when cancel came is never committed; its temporary is removed.
            if (cancelled)
                return;
            if (ok && file.commit(&finalPath, &error))
                result.written << finalPath;
            else
                result.failed << qMakePair(what, error);
        }
    }
}
