#ifndef LOADCOVER_H
#define LOADCOVER_H

#include "thumbnaillistloader.h"

#include <memory>

class QWidget;
class WaitingBox;

// A folder load's waiting box over the main window, closed when the load
// is done with it. It takes the focus, so keys wait for the load too.
class LoadCover : public ThumbnailListLoader::Cover
{
public:
    // Over the main window, or over page's own window without one.
    static std::unique_ptr<ThumbnailListLoader::Cover> over(QWidget *page);

    ~LoadCover() override;
    void wait(int ms) override;

private:
    explicit LoadCover(WaitingBox *box) : box(box) {}

    WaitingBox *box;
};

#endif // LOADCOVER_H
