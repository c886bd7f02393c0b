#ifndef IMAGEANALYSISK52_H
#define IMAGEANALYSISK52_H

#include "imageanalysisk52_global.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QStringList>

#include <cstddef>
#include <functional>

class AnalysisView;
class QVBoxLayout;
class QWidget;

// One analysis of one file, shown in a layout that the host gives. The
// host makes one object per opened file and keeps none: once a later
// analysis has replaced its view, an object that was made with new is
// deleted, and the later view takes over the widgets of the page.
class IMAGEANALYSISK52_EXPORT ImageAnalysisK52 : public QObject
{
    Q_OBJECT

public:
    ImageAnalysisK52(QWidget *parent, QVBoxLayout *layout, QString path);
    ~ImageAnalysisK52() override;

    // Only objects made with new are ours to release; a caller may keep one
    // on its stack.
    static void *operator new(std::size_t size);
    static void operator delete(void *pointer);

    // Removes every analysis view from the layout, whichever object made it.
    void closeImageAnalysis();
    // Shows the analysis of the file in the layout.
    void CreatImageAnalysis();

    QString filePath() const { return path; }
    // Handed to the view this object shows (AnalysisView::setTargetSelection).
    void setTargetSelection(std::function<QStringList()> selection);
    // Stored set-ups replaced elsewhere; the view follows if it shows one.
    void storedSetupsChanged(const QStringList &files);
    // The view this object shows; null before CreatImageAnalysis and after
    // the view was closed or replaced.
    QWidget *view() const;

signals:
    // Configuration change codes: 1 temperature unit, 2 language, 3 distance
    // unit.
    void loadConfigAnalysisSignals(quint8 configType);

private:
    void onConfigChanged(quint8 configType);
    void releaseEarlierAnalyses();

    QPointer<QWidget> page;
    QPointer<QVBoxLayout> layout;
    QString path;
    QPointer<QWidget> currentView; // an AnalysisView, or a VideoView for a video
    std::function<QStringList()> targetSelection;
};

#endif // IMAGEANALYSISK52_H
