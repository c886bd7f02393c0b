#include "imageanalysisk52.h"

#include "analysisview.h"
#include "videoview.h"

#include <QFileInfo>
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
    if (QFileInfo(path).suffix().compare(QLatin1String("avi"), Qt::CaseInsensitive) == 0)
        view = new VideoView(path, page);
    else
        view = new AnalysisView(path, page);
    layout->addWidget(view);
    view->show();
    currentView = view;
}

void ImageAnalysisK52::onConfigChanged(quint8 configType)
{
    // Language changes reach the view as a LanguageChange event.
    auto *analysis = qobject_cast<AnalysisView *>(currentView.data());
    if ((configType == 1 || configType == 3) && analysis)
        analysis->reloadUnits();
}
