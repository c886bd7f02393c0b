#include "imageanalysisk52.h"

#include "analysispanels.h"
#include "analysisview.h"
#include "videoview.h"

#include <QFileInfo>
#include <QSet>
#include <QVBoxLayout>
#include <QWidget>

ImageAnalysisK52::ImageAnalysisK52(QWidget *parent, QVBoxLayout *hostLayout, QString filePath)
    : QObject(parent)
    , page(parent)
    , layout(hostLayout)
    , path(std::move(filePath))
{
    // The host re-emits its configuration changes through our signal.
    connect(this, &ImageAnalysisK52::loadConfigAnalysisSignals, this, &ImageAnalysisK52::onConfigChanged);
}

ImageAnalysisK52::~ImageAnalysisK52() = default;

namespace {

QSet<void *> &madeWithNew()
{
    static QSet<void *> objects;
    return objects;
}

} // namespace

void *ImageAnalysisK52::operator new(std::size_t size)
{
    void *object = ::operator new(size);
    madeWithNew().insert(object);
    return object;
}

void ImageAnalysisK52::operator delete(void *pointer)
{
    madeWithNew().remove(pointer);
    ::operator delete(pointer);
}

QWidget *ImageAnalysisK52::view() const
{
    // A view that another analysis closed is only waiting to be deleted.
    if (!layout || !currentView || layout->indexOf(currentView.data()) < 0)
        return nullptr;
    return currentView.data();
}

void ImageAnalysisK52::closeImageAnalysis()
{
    if (!layout)
        return;
    for (int i = layout->count() - 1; i >= 0; --i) {
        QWidget *old = layout->itemAt(i)->widget();
        if (!qobject_cast<AnalysisView *>(old) && !qobject_cast<VideoView *>(old))
            continue;
        layout->removeWidget(old);
        old->hide();
        // Later, not now: the view may be on the call stack (a click in it).
        old->deleteLater();
    }
    currentView.clear();
}

void ImageAnalysisK52::CreatImageAnalysis()
{
    if (!layout || !page)
        return;
    // The camera's videos are played; everything else is analysed. By the
    // last suffix: "clip.avi.jpg" is a picture.
    QWidget *view = nullptr;
    if (QFileInfo(path).suffix().compare(QLatin1String("avi"), Qt::CaseInsensitive) == 0) {
        view = new VideoView(path, page);
    } else {
        // The panels of a view that was closed and waits to be deleted.
        AnalysisPanels *panels = nullptr;
        const auto views = page->findChildren<AnalysisView *>(QString(), Qt::FindDirectChildrenOnly);
        for (AnalysisView *closed : views) {
            if (!panels && layout->indexOf(closed) < 0)
                panels = closed->releasePanels();
        }
        auto *analysis = new AnalysisView(path, page, panels);
        analysis->setTargetSelection(targetSelection);
        // A file that shows a message leaves the panels unused.
        if (panels && panels->parent() != analysis)
            delete panels;
        view = analysis;
    }
    layout->addWidget(view);
    view->show();
    currentView = view;
    releaseEarlierAnalyses();
}

void ImageAnalysisK52::releaseEarlierAnalyses()
{
    const auto analyses = page->findChildren<ImageAnalysisK52 *>(QString(), Qt::FindDirectChildrenOnly);
    for (ImageAnalysisK52 *earlier : analyses) {
        if (earlier != this && !earlier->view() && madeWithNew().contains(earlier))
            earlier->deleteLater();
    }
}

void ImageAnalysisK52::onConfigChanged(quint8 configType)
{
    // Language changes reach the view as a LanguageChange event.
    auto *analysis = qobject_cast<AnalysisView *>(currentView.data());
    if ((configType == 1 || configType == 3) && analysis)
        analysis->reloadUnits();
}

void ImageAnalysisK52::setTargetSelection(std::function<QStringList()> selection)
{
    targetSelection = std::move(selection);
    if (auto *analysis = qobject_cast<AnalysisView *>(currentView.data()))
        analysis->setTargetSelection(targetSelection);
}

void ImageAnalysisK52::storedSetupsChanged(const QStringList &files)
{
    if (auto *analysis = qobject_cast<AnalysisView *>(currentView.data()))
        analysis->storedSetupsChanged(files);
}
