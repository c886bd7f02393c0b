/*
 * Builds a settings row from a push button and a check box, where a click on either one flips the
 * box and every flip is written straight to ArchiveOptions. The constructor reads the stored value
 * before it connects any signals, so the first setChecked writes nothing back. retranslate sets
 * the texts once at construction and again on each LanguageChange event.
 */
#include "archiveoptionrow.h"

#include "archiveoptions.h"
#include "settingstyles.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

ArchiveOptionRow::ArchiveOptionRow(QWidget *parent)
    : QWidget(parent)
    , name(new QPushButton(this))
    , value(new QCheckBox(this))
{
    setObjectName(QStringLiteral("archiveOptionRow"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    name->setObjectName(QStringLiteral("showVideosN"));
    name->setMinimumSize(132, 50);
    // Longer than the other rows' names in some languages: no width cap,
    // the check box beside it gives way.
    name->setMaximumHeight(50);
    name->setCursor(Qt::PointingHandCursor);
    name->setIcon(QIcon(QStringLiteral(":/images/ic_dk_01.png")));
    name->setIconSize(QSize(60, 30));
    name->setStyleSheet(QString::fromLatin1(settingNameStyle));

    value->setObjectName(QStringLiteral("showVideosV"));
    value->setMinimumHeight(50);
    value->setMinimumWidth(1);
    // Expanding width with a minimum of 1 lets the box take whatever room the name leaves and
    // shrink almost to nothing, rather than widening the row.
    value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    value->setCursor(Qt::PointingHandCursor);
    value->setLayoutDirection(Qt::RightToLeft); // the box at the right end, as the other values
    value->setStyleSheet(QString::fromLatin1(settingValueStyle)
                         + QStringLiteral("padding-right: 20px;"));
    // This runs before the toggled connection below, so loading the stored state does not store it
    // again.
    value->setChecked(ArchiveOptions::showVideosAndBitmaps());

    layout->addWidget(name);
    layout->addWidget(value);

    // The name forwards its click to toggle, so the single toggled connection saves the change
    // from either target.
    connect(name, &QPushButton::clicked, value, &QCheckBox::toggle);
    connect(value, &QCheckBox::toggled, this, [](bool on) { ArchiveOptions::setShowVideosAndBitmaps(on); });
    retranslate();
}

void ArchiveOptionRow::changeEvent(QEvent *event)
{
    // The base handler runs first, so ordinary change handling is kept for every event type.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ArchiveOptionRow::retranslate()
{
    name->setText(tr("显示视频和位图"));
    value->setToolTip(tr("在档案页的照片中列出相机的视频(.avi)和位图(.bmp)"));
}
